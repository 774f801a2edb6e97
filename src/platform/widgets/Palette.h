#pragma once
// Conversions between TColor (0x00BBGGRR or a system colour) and QColor, and
// the system colour table filled from the toolkit's palette.

#include <QColor>
#include <QPalette>

#include "platform/core/Color.h"

class QWidget;

// The present RGB colour of a TColor; system colours are resolved through
// ColorToRGB.
QColor ToQColor(TColor color);

// The RGB TColor of a QColor (alpha ignored).
TColor FromQColor(const QColor& color);

// Fills the system colour table: COLOR_WINDOW from Base, COLOR_WINDOWTEXT
// from WindowText, COLOR_BTNFACE from Button.
void LoadSystemColors(const QPalette& palette);

// Gives the widget's own palette one colour; the widget's children that do
// not set that role themselves follow.
void SetPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);
