/*
 * Sizes labels to their captions, paints labels and panels, and turns a left press and release
 * over either into OnClick. Changes of caption, alignment, font or auto-sizing end in
 * AdjustBounds, which measures at once or queues the measuring on the tab sheet holding the label.
 * Colours take a similar path in both classes: a preview, while there is one, wins over the stored
 * colour, and an unchanged result costs no repaint. The label keeps the result for its paintEvent,
 * whereas the panel writes it into its palette.
 */
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

#include "platform/qt/widgets/Labels.h"
#include "platform/qt/widgets/PageControl.h"
#include "platform/qt/widgets/Palette.h"

void TClickTracker::Press(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) FPressed = true;
    event->accept();
}

// The release of another button leaves FPressed alone, so a right click made while the left button
// is held does not end the left one. The left release clears it before the position is tested:
// letting go outside the control drops the click.
bool TClickTracker::Release(QMouseEvent* event, const QWidget* control) {
    event->accept();
    if (event->button() != Qt::LeftButton || !FPressed) return false;
    FPressed = false;
    return control->rect().contains(event->position().toPoint());
}

// ---------------------------------------------------------------------------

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

void TLabel::SetBounds(int left, int top, int width, int height) {
    // The work already queued on the sheet cannot be taken back; with the flag down it returns
    // without touching the geometry given here.
    FSizingWaits = false;
    setGeometry(left, top, width, height);
}

void TLabel::AdjustBounds() {
    if (!FAutoSize) return;
    TTabSheet* sheet = SheetOf(this);
    if (!sheet || !sheet->Deferring()) {
        FSizingWaits = false;
        SizeToCaption();
        return;
    }
    // Measuring loads the font's face: a hidden page's labels are measured
    // when the page is first shown.
    if (FSizingWaits) return;
    // Several changes on a hidden page share one queued measuring, which reads the caption and
    // font as they are at the showing. If SetBounds lowered the flag in between, a second entry
    // may be queued; the first to run sizes the label and the other finds the flag down.
    FSizingWaits = true;
    // The label may be destroyed before its sheet is shown, hence the guarded pointer. FAutoSize
    // is read again below because it may have been turned off during the wait.
    sheet->WhenFirstShown([label = QPointer<TLabel>(this)] {
        if (!label || !label->FSizingWaits) return;
        label->FSizingWaits = false;
        if (label->FAutoSize) label->SizeToCaption();
    });
}

void TLabel::SizeToCaption() {
    const QFontMetrics metrics(font());
    const int w = metrics.horizontalAdvance(text());
    const int h = metrics.height();
    const QRect g = geometry();
    // The right edge is taken from the old geometry: at x 10 and width 100, a caption 60 wide
    // moves a right-justified label to x 50, and the edge stays at 110. A centred label keeps its
    // x like a left-justified one.
    const int left = FAlignment == taRightJustify ? g.x() + g.width() - w : g.x();
    setGeometry(left, g.y(), w, h);
}

void TLabel::SetFontColor(TColor color) {
    FFontColor = color;
    FFontColorSet = true;
    ShowFontColor();
}

void TLabel::SetPreviewFontColor(std::optional<TColor> color) {
    FPreviewColor = color;
    ShowFontColor();
}

void TLabel::ShowFontColor() {
    // Kept here and drawn by paintEvent, not put into the palette: a palette
    // change would go through Qt's whole propagation for every new colour.
    const QColor shown = FPreviewColor ? ToQColor(*FPreviewColor) : FFontColorSet ? ToQColor(FFontColor) : QColor();
    // An invalid colour stands for none set, so ending a preview on a label without a font colour
    // brings back the palette's text colour.
    if (shown == FTextColor) return;
    FTextColor = shown;
    update();
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The kept layout was prepared with the old font, and paintEvent compares only its text,
        // so a font change must be flagged here.
        FLayoutValid = false;
        AdjustBounds();
    }
}

void TLabel::paintEvent(QPaintEvent*) {
    // The caption as QLabel draws plain text (the same place and pixels),
    // in the label's own colour. The background is already filled.
    QPainter painter(this);
    if (frameShape() != QFrame::NoFrame) drawFrame(&painter);
    const QString caption = text();
    // The tests of the first and last character further down rely on the caption not being empty.
    if (caption.isEmpty()) return;

    QStyleOption option;
    option.initFrom(this);
    const QColor systemText = option.palette.color(foregroundRole());
    // A caption on a panel is the sample's: exactly the program's colours.
    const bool onSample = qobject_cast<const TPanel*>(parentWidget()) != nullptr;
    painter.setPen(!FTextColor.isValid() ? systemText
                   : onSample            ? FTextColor
                              : LegibleTextColor(FTextColor, option.palette.color(backgroundRole()), systemText));

    const bool rightToLeft = caption.isRightToLeft();
    const int align =
        static_cast<int>(QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, alignment()).toInt());
    QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int inset = indent();
    // A negative indent on a framed label becomes half the width of an x less the margin: with an
    // x 8 wide and a margin of 1, the inset is 3. The constructor's zero indent gives no inset.
    if (inset < 0 && frameWidth()) inset = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
    if (inset > 0) {
        if (align & Qt::AlignLeft) r.setLeft(r.left() + inset);
        if (align & Qt::AlignRight) r.setRight(r.right() - inset);
        if (align & Qt::AlignTop) r.setTop(r.top() + inset);
        if (align & Qt::AlignBottom) r.setBottom(r.bottom() - inset);
    }

    // One line hung from the top, without blanks at its ends and in one
    // direction, is drawn from the layout kept; anything else is laid out
    // afresh for each paint.
    const bool oneLine = (align & Qt::AlignTop) && !rightToLeft && !wordWrap() && !caption.front().isSpace() &&
                         !caption.back().isSpace() && !caption.contains(u'\n') && !caption.contains(u'\t') &&
                         !caption.contains(QChar::LineSeparator);
    if (!oneLine) {
        painter.drawText(r,
                         align | (rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight) |
                             (wordWrap() ? Qt::TextWordWrap : 0),
                         caption);
        return;
    }
    // A new caption is noticed by this comparison, so SetCaption need not clear the flag.
    if (!FLayoutValid || FLayout.text() != caption) {
        FLayout.setTextFormat(Qt::PlainText);
        FLayout.setText(caption);
        FLayout.prepare(QTransform(), font());
        FLayoutValid = true;
    }
    // Static text is drawn from a point and not aligned in a rectangle, so x is worked out here:
    // in a width of 100, an advance of 60 starts 40 in when right-aligned and 20 in when centred.
    const qreal advance = FLayout.size().width();
    qreal x = r.x();
    if (align & Qt::AlignRight)
        x += r.width() - advance;
    else if (align & Qt::AlignHCenter)
        x += (r.width() - advance) / 2;
    painter.drawStaticText(QPointF(x, r.y()), FLayout);
}

void TLabel::mousePressEvent(QMouseEvent* event) { FClick.Press(event); }

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (FClick.Release(event, this)) RaiseEvent(OnClick);
}

// ---------------------------------------------------------------------------

TPanel::TPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    SetControlTabStop(this, false);
    // FColor already holds this value, but the palette does not yet; FShownColor starts invalid,
    // so this first call gets past the comparison in ShowColor.
    SetColor(clBtnFace);
}

void TPanel::SetCaption(const QString& caption) {
    FCaption = caption;
    update();
}

void TPanel::SetColor(TColor color) {
    FColor = color;
    ShowColor();
}

void TPanel::SetPreviewColor(std::optional<TColor> color) {
    FPreviewColor = color;
    ShowColor();
}

void TPanel::ShowColor() {
    const QColor shown = ToQColor(FPreviewColor.value_or(FColor));
    if (shown == FShownColor) return;
    FShownColor = shown;
    SetPaletteColor(this, QPalette::Window, shown);
}

void TPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (FCaption.isEmpty()) return;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextSingleLine, FCaption);
}

void TPanel::mousePressEvent(QMouseEvent* event) { FClick.Press(event); }

void TPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (FClick.Release(event, this)) RaiseEvent(OnClick);
}
