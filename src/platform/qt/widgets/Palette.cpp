/*
 * Moves colours between TColor and Qt: LoadSystemColors copies palette entries into the system
 * colour table, and ToQColor resolves a TColor to plain RGB before splitting it into channels.
 */
#include "platform/qt/widgets/Palette.h"

#include <QWidget>

QColor ToQColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TColor FromQColor(const QColor& color) {
    const QColor rgb = color.toRgb();
    return RGBToColor(rgb.red(), rgb.green(), rgb.blue());
}

void LoadSystemColors(const QPalette& palette) {
    // Naming the Active group keeps the palette's current group from affecting the table.
    SetSystemColor(COLOR_WINDOW, FromQColor(palette.color(QPalette::Active, QPalette::Base)));
    SetSystemColor(COLOR_WINDOWTEXT, FromQColor(palette.color(QPalette::Active, QPalette::WindowText)));
    SetSystemColor(COLOR_BTNFACE, FromQColor(palette.color(QPalette::Active, QPalette::Button)));
    SetSystemColor(COLOR_HIGHLIGHT, FromQColor(palette.color(QPalette::Active, QPalette::Highlight)));
    SetSystemColor(COLOR_HIGHLIGHTTEXT, FromQColor(palette.color(QPalette::Active, QPalette::HighlightedText)));
}

QColor LegibleTextColor(const QColor& text, const QColor& background, const QColor& systemText) {
    // Exactly 0.5 counts as light. Black (0) on white (1) differs, so text stays; black on a 0.2
    // grey gives systemText.
    const auto dark = [](const QColor& colour) { return colour.lightnessF() < 0.5; };
    return dark(text) == dark(background) ? systemText : text;
}

void SetPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget->palette();
    // With no group named, this sets the role for active, inactive and disabled alike.
    palette.setColor(role, color);
    widget->setPalette(palette);
}
