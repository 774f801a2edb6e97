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
// from WindowText, COLOR_BTNFACE from Button, COLOR_HIGHLIGHT and
// COLOR_HIGHLIGHTTEXT from Highlight and HighlightedText.
void LoadSystemColors(const QPalette& palette);

// The colour a fixed text colour of the layout is drawn in on a background
// of the system's: itself, unless text and background are both dark or both
// light (a dark desktop's face under the layout's black captions), where the
// system's own text colour for that background takes its place. On the
// classic light colours every fixed colour stays as it is.
QColor LegibleTextColor(const QColor& text, const QColor& background, const QColor& systemText);

// Gives the widget's own palette one colour; the widget's children that do
// not set that role themselves follow.
void SetPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);
