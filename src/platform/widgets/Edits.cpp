#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include "platform/EditMask.h"
#include "platform/widgets/ControlStyle.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Palette.h"

namespace {

QString ApplyCharCase(const QString& text, TEditCharCase charCase) {
    switch (charCase) {
    case ecUpperCase: return text.toUpper();
    case ecLowerCase: return text.toLower();
    default: return text;
    }
}

void SetRoleColor(QWidget* w, QPalette::ColorRole role, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(role, color);
    w->setPalette(p);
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
}

void TMaskEdit::SetEditMask(const std::string& mask) {
    FEditMask = mask;
    FFormatted = false;
    SetText(text());
}

void TMaskEdit::SetText(const QString& text) {
    if (FFormatted && text == FWritten && this->text() == FShown) return;
    const QString shown =
        ApplyCharCase(QString::fromStdString(FormatMaskText(FEditMask, text.toStdString())), FCharCase);
    FWritten = text;
    FShown = shown;
    FFormatted = true;
    // The same text again changes nothing: no new layout, no repaint, and a
    // selection the user made stays.
    if (shown == this->text()) return;
    setText(shown);
}

void TMaskEdit::SetCharCase(TEditCharCase charCase) {
    FCharCase = charCase;
    FFormatted = false;
    setText(ApplyCharCase(text(), charCase));
}

void TMaskEdit::SetReadOnly(bool readOnly) {
    setReadOnly(readOnly);  // Qt resets the input method attribute here
    ApplyImeMode();
}

void TMaskEdit::SetMaxLength(int length) {
    setMaxLength(length > 0 ? length : 32767);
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

// One text as QLineEdit lays it out and places it in the field.
struct TMaskEdit::TLaidText {
    QTextLayout layout;
    int ascent = 0;       // the line's ascent, rounded
    int fontAscent = 0;   // the font's
    int height = 0;       // the text's height, at least the font's: centred in the field
    int widthUsed = 0;    // the line's width and the pixel after it
    // The finished field showing this text, and the look it was finished in.
    QImage pixels;
    TFieldLook look;
};

namespace {
// Texts kept per field, a few KB each: a drag over a 0-360 range shows each
// value once.
constexpr qsizetype kKeptTexts = 400;

// Whether the field can be finished on an opaque image and copied: the
// corners outside the frame and the inside are solid colours, and the
// painter only moves what it draws.
bool Finishable(const QStyleOptionFrame& panel, const QPainter& painter) {
    const QBrush& behind = panel.palette.window();
    const QBrush& base = panel.palette.base();
    return behind.style() == Qt::SolidPattern && behind.isOpaque() && base.style() == Qt::SolidPattern &&
           base.isOpaque() && painter.transform().type() <= QTransform::TxTranslate;
}
}  // namespace

TMaskEdit::TLaidText& TMaskEdit::LaidText(const QString& text) {
    if (const auto found = FLaidTexts.constFind(text); found != FLaidTexts.cend()) return **found;
    if (FLaidTexts.size() >= kKeptTexts) FLaidTexts.clear();
    auto laid = std::make_shared<TLaidText>();
    laid->layout.setFont(font());
    laid->layout.setText(text);
    QTextOption option = laid->layout.textOption();
    option.setTextDirection(layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    laid->layout.setTextOption(option);
    laid->layout.setCacheEnabled(true);
    laid->layout.beginLayout();
    const QTextLine line = laid->layout.createLine();
    laid->layout.endLayout();
    laid->ascent = qRound(line.ascent());
    const QFontMetrics metrics = fontMetrics();
    laid->fontAscent = metrics.ascent();
    laid->height = qMax(metrics.boundingRect(text).height(), metrics.height());
    laid->widthUsed = qRound(line.naturalTextWidth()) + 1;
    return **FLaidTexts.insert(text, std::move(laid));
}

bool TMaskEdit::PaintStill() {
    const QString shown = text();
    if (!isReadOnly() || hasFocus() || hasSelectedText() || shown.isEmpty() || echoMode() != Normal ||
        !inputMask().isEmpty() || isClearButtonEnabled() || !actions().isEmpty() || style() != ControlStyle() ||
        alignment() != (Qt::AlignLeft | Qt::AlignVCenter) || layoutDirection() != Qt::LeftToRight ||
        textMargins() != QMargins())
        return false;
    // Printable ASCII only: QLineEdit shows other characters (controls, line
    // separators) replaced.
    for (const QChar c : shown)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;

    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    TLaidText& laid = LaidText(shown);
    // QLineEdit keeps two pixels free at the left and right of the line and
    // centres the line's height, rounding down; a text that does not fit
    // scrolls, and is left to it.
    const QRect line(contents.x() + 2, contents.y() + (contents.height() - laid.height + 1) / 2,
                     contents.width() - 4, laid.height);
    if (laid.widthUsed > line.width()) return false;

    const auto draw = [&](QPainter* painter) {
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, painter, this);
        painter->setClipRect(contents);
        painter->setPen(palette().text().color());
        // The baseline stays where the font's ascent puts it.
        laid.layout.draw(painter, line.topLeft() - QPoint(0, laid.ascent - laid.fontAscent), {}, contents);
    };
    QPainter painter(this);
    if (!Finishable(panel, painter)) {
        draw(&painter);
        return true;
    }
    // The glyphs are blended once per text and look; later paints copy the
    // finished field.
    const TFieldLook look{size(), painter.device()->devicePixelRatio(), panel.palette.cacheKey(),
                          static_cast<int>(panel.palette.currentColorGroup()), static_cast<quint64>(panel.state),
                          panel.lineWidth, static_cast<int>(panel.features)};
    if (laid.pixels.isNull() || !(laid.look == look)) {
        QImage pixels(size() * look.ratio, QImage::Format_RGB32);
        pixels.setDevicePixelRatio(look.ratio);
        pixels.fill(panel.palette.window().color());
        QPainter finishing(&pixels);
        draw(&finishing);
        finishing.end();
        laid.pixels = std::move(pixels);
        laid.look = look;
    }
    painter.drawImage(QPoint(0, 0), laid.pixels);
    return true;
}

void TMaskEdit::paintEvent(QPaintEvent* event) {
    if (!PaintStill()) QLineEdit::paintEvent(event);
}

void TMaskEdit::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange) FLaidTexts.clear();
    QLineEdit::changeEvent(event);
}

void TMaskEdit::SetFontColor(TColor color) { SetRoleColor(this, QPalette::Text, ToQColor(color)); }
void TMaskEdit::SetColor(TColor color) { SetRoleColor(this, QPalette::Base, ToQColor(color)); }

// ---------------------------------------------------------------------------

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    setFrame(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetControlTabStop(this, true);
}

void TEdit::SetBorderStyle(TBorderStyle style) {
    setFrame(style == bsSingle);
}

void TEdit::SetParentColor(bool parentColor) {
    // Without a background of its own the parent's colour shows through,
    // and keeps showing when the parent's colour changes.
    SetRoleColor(this, QPalette::Base,
                 parentColor ? QColor(Qt::transparent) : QApplication::palette(this).color(QPalette::Base));
    setAutoFillBackground(false);
}

void TEdit::SetFontColor(TColor color) { SetRoleColor(this, QPalette::Text, ToQColor(color)); }
