/*
 * Two click-raising widgets: a text label that can shrink or grow to fit its caption, and a framed
 * panel that paints its caption centred. Caption, alignment, auto-size and font changes of the
 * label all end in AdjustBounds, which works from the stored flags and the current font. Colours
 * are set in each widget's own palette. A left press sets FPressed, and the release reads it to
 * decide on OnClick.
 */
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Palette.h"

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    // Opaque: filled with the Window colour, which is left to follow the
    // parent's palette.
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
    setIndent(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(const QString& caption) {
    setText(caption);
    AdjustBounds();
}

void TLabel::SetAlignment(TAlignment alignment) {
    FAlignment = alignment;
    const Qt::Alignment horizontal = alignment == taRightJustify ? Qt::AlignRight
                                     : alignment == taCenter     ? Qt::AlignHCenter
                                                                 : Qt::AlignLeft;
    setAlignment(horizontal | Qt::AlignTop);
    AdjustBounds();
}

void TLabel::SetAutoSize(bool autoSize) {
    FAutoSize = autoSize;
    AdjustBounds();
}

// Fits the label to one line of its text, keeping the top edge. Right-justified text keeps its
// right edge too: at x 100 and width 50, a text 30 wide moves the label to x 120. Otherwise,
// centred text included, the left edge stays.
void TLabel::AdjustBounds() {
    if (!FAutoSize) return;
    const QFontMetrics metrics(font());
    const int w = metrics.horizontalAdvance(text());
    const int h = metrics.height();
    const QRect g = geometry();
    const int left = FAlignment == taRightJustify ? g.x() + g.width() - w : g.x();
    setGeometry(left, g.y(), w, h);
}

void TLabel::SetFontColor(TColor color) {
    FFontColor = color;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ToQColor(color));
    setPalette(p);
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // The text's size depends on the font, so a new font needs the bounds measured again.
    if (event->type() == QEvent::FontChange) AdjustBounds();
}

void TLabel::mousePressEvent(QMouseEvent* event) {
    // Taken here so that the parent does not see a click on the label.
    if (event->button() == Qt::LeftButton) FPressed = true;
    event->accept();
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !FPressed) return;
    FPressed = false;
    // Qt sends the release to the widget that took the press even when the pointer has left it, so
    // only a release inside counts as a click.
    if (rect().contains(event->position().toPoint())) RaiseEvent([this] { OnClick(this); });
}

// ---------------------------------------------------------------------------

TPanel::TPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    SetControlTabStop(this, false);
    SetColor(clBtnFace);
}

void TPanel::SetCaption(const QString& caption) {
    FCaption = caption;
    // The caption is drawn by paintEvent alone, so a new one shows only after a repaint.
    update();
}

void TPanel::SetColor(TColor color) {
    FColor = color;
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(color));
    setPalette(p);  // children that do not set Window themselves follow
}

void TPanel::SetFontColor(TColor color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ToQColor(color));
    setPalette(p);
}

void TPanel::paintEvent(QPaintEvent* event) {
    // The frame comes first; the caption is then centred in contentsRect, which leaves the frame's
    // width out.
    QFrame::paintEvent(event);
    if (FCaption.isEmpty()) return;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextSingleLine, FCaption);
}

void TPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) FPressed = true;
    event->accept();
}

void TPanel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !FPressed) return;
    FPressed = false;
    if (rect().contains(event->position().toPoint())) RaiseEvent([this] { OnClick(this); });
}
