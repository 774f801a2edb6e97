#pragma once
// The layout's fonts as GDI fonts at a screen's dpi.

#include "form/HSVFormLayout.h"
#include "form/LayoutScale.h"

#include <windows.h>

#include <map>
#include <string>

// The face GDI is asked for: the layout's face when it is installed, else the
// first installed face of its substitutes (platform/core/FontFaces.h), else
// the layout's face all the same (GDI then maps it as it does).
std::wstring InstalledFace(const char* face);

// The fonts of a window made in one go at one dpi: each face is looked up
// once (the window's few faces, not once for each of its controls).
class TFontMaker {
public:
    explicit TFontMaker(int dpi) : FDpi(dpi) {}
    // A font of the row's face, height (negative: the character height in
    // pixels at 96 dpi) scaled to the dpi (form/LayoutScale.h), and weight;
    // the caller owns it.
    HFONT Make(const TFontSpec& font);

private:
    int FDpi;
    std::map<std::string, std::wstring> FFaces;  // InstalledFace by the layout's face
};
