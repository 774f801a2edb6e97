#pragma once
// The layout's fonts as GDI fonts at a screen's dpi.

#include "form/HSVFormLayout.h"
#include "form/LayoutScale.h"

#include <windows.h>

#include <string>

// The face GDI is asked for: the layout's face when it is installed, else the
// first installed face of its substitutes (platform/core/FontFaces.h), else
// the layout's face all the same (GDI then maps it as it does).
std::wstring InstalledFace(const char* face);

// A font of the row's face, height (negative: the character height in
// pixels at 96 dpi) scaled to `dpi` (form/LayoutScale.h), and weight; the
// caller owns it.
HFONT MakeFont(const TFontSpec& font, int dpi);
