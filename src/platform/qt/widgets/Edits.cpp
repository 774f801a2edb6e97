#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethod>

#include <algorithm>

#include "platform/core/EditMask.h"
#include "platform/qt/widgets/Accessible.h"
#include "platform/qt/widgets/ControlStyle.h"
#include "platform/qt/widgets/Edits.h"
#include "platform/qt/widgets/Palette.h"

namespace {

QString ApplyCharCase(const QString& text, TEditCharCase charCase) {
    switch (charCase) {
        case ecUpperCase: return text.toUpper();
        case ecLowerCase: return text.toLower();
        default: return text;
    }
}

}  // namespace

TMaskEdit::TMaskEdit(QWidget* parent) : QLineEdit(parent) {
    // The control style draws the frame from pixels kept for its size and
    // state, and fills the corners outside the frame in the parent's colour:
    // the field paints its whole rectangle, so nothing below it is repainted
    // when its text changes.
    setStyle(ControlStyle());
    setFrame(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextMargins(0, 0, 0, 0);
    SetControlTabStop(this, true);
    InstallAccessibleFactory();
}

void TMaskEdit::SetEditMask(const std::string& mask) {
    FEditMask = mask;
    SetText(text());
}

void TMaskEdit::SetText(const QString& text) {
    FWritten = ApplyCharCase(text, FCharCase);
    const QString shown =
        ApplyCharCase(QString::fromStdString(FormatMaskText(FEditMask, text.toStdString())), FCharCase);
    // The same text again changes nothing: no new layout, no repaint, and a
    // selection the user made stays.
    if (shown == this->text()) return;
    setText(shown);
}

void TMaskEdit::SetCharCase(TEditCharCase charCase) {
    FCharCase = charCase;
    FWritten = ApplyCharCase(FWritten, charCase);
    setText(ApplyCharCase(text(), charCase));
}

QString TMaskEdit::AccessibleText() const {
    const QString written = FWritten.trimmed();
    const bool holdsValue = std::any_of(written.begin(), written.end(), [](QChar c) { return c.isLetterOrNumber(); });
    return holdsValue ? written : text().trimmed();
}

void TMaskEdit::SetReadOnly(bool readOnly) {
    setReadOnly(readOnly);  // Qt resets the input method attribute here
    ApplyImeMode();
}

void TMaskEdit::SetMaxLength(int length) {
    // 0 means no limit: the longest text Qt's line edit takes.
    constexpr int kNoLimit = 32767;
    setMaxLength(length > 0 ? length : kNoLimit);
}

void TMaskEdit::SetImeMode(TImeMode mode) {
    FImeMode = mode;
    ApplyImeMode();
}

void TMaskEdit::ApplyImeMode() {
    if (FImeMode == imDontCare) return;
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setInputMethodHints(inputMethodHints() | Qt::ImhLatinOnly | Qt::ImhNoPredictiveText);
}

void TMaskEdit::focusInEvent(QFocusEvent* event) {
    ApplyImeMode();
    QLineEdit::focusInEvent(event);
    if (FImeMode != imDontCare) {
        // Drop any composition in progress and have the input method reread
        // that this field takes none.
        QInputMethod* im = QGuiApplication::inputMethod();
        im->reset();
        im->update(Qt::ImEnabled | Qt::ImHints);
    }
}

QVariant TMaskEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    // The input method asks the focused field whether it takes composed
    // text; with the input method switched off the answer is no.
    if (FImeMode != imDontCare) {
        if (query == Qt::ImEnabled) return false;
        if (query == Qt::ImHints)
            return static_cast<int>(inputMethodHints() | Qt::ImhLatinOnly | Qt::ImhNoPredictiveText);
    }
    return QLineEdit::inputMethodQuery(query);
}

void TMaskEdit::SetFontColor(TColor color) {
    const QPalette& system = QApplication::palette(this);
    SetPaletteColor(this, QPalette::Text,
                    LegibleTextColor(ToQColor(color), system.color(QPalette::Base), system.color(QPalette::Text)));
}

// ---------------------------------------------------------------------------

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    setFrame(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetControlTabStop(this, true);
    InstallAccessibleFactory();
}

void TEdit::SetBorderStyle(TBorderStyle style) { setFrame(style == bsSingle); }

void TEdit::SetParentColor(bool parentColor) {
    // Without a background of its own the parent's colour shows through,
    // and keeps showing when the parent's colour changes.
    SetPaletteColor(this, QPalette::Base,
                    parentColor ? QColor(Qt::transparent) : QApplication::palette(this).color(QPalette::Base));
    setAutoFillBackground(false);
}

void TEdit::SetFontColor(TColor color) { SetPaletteColor(this, QPalette::Text, ToQColor(color)); }
