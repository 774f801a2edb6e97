#pragma once
// Captions and panels: the label and the panel, each raising OnClick.

#include <QFrame>
#include <QLabel>
#include <QStaticText>

#include <optional>

#include "platform/core/Color.h"
#include "platform/core/ControlProperties.h"
#include "platform/qt/widgets/ControlSettings.h"
#include "platform/qt/widgets/Events.h"

// A click as a label or panel takes it: the left button pressed and let go
// over the control. Both mouse events stop at the control, so that its
// parent sees no click on it.
class TClickTracker {
public:
    void Press(QMouseEvent* event);
    // Whether this release ends a click on `control`.
    bool Release(QMouseEvent* event, const QWidget* control);

private:
    bool FPressed = false;
};

// Opaque caption. With AutoSize (default) it takes the size of its caption
// in its font whenever caption, font or alignment change; a right-justified
// label keeps its right edge, any other its left edge. On a tab sheet not
// yet shown, that sizing waits for the sheet's first showing. SetBounds sets
// the place and size as given and drops a sizing still waiting, which would
// have overridden it (setGeometry alone keeps it). The background follows the
// parent's colour. The caption is plain text, drawn in the font colour once
// SetFontColor has set one, in the palette's text colour until then.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    void SetBounds(int left, int top, int width, int height);
    void SetAlignment(TAlignment alignment);
    void SetAutoSize(bool autoSize);
    // Sizes the label to its caption (when AutoSize is on): now, or when
    // its sheet is first shown.
    void AdjustBounds();
    void SetFontColor(TColor color);
    TColor FontColor() const { return FFontColor; }
    // The caption drawn in this colour instead of the font colour, which
    // stays as it is (a preview); nothing: in the font colour again.
    void SetPreviewFontColor(std::optional<TColor> color);

    // A click on the label raises this, and not the parent's OnClick.
    TNotifyEvent OnClick;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SizeToCaption();
    void ShowFontColor();
    TAlignment FAlignment = taLeftJustify;
    TColor FFontColor = clWindowText;
    bool FFontColorSet = false;
    std::optional<TColor> FPreviewColor;
    // The colour the caption is drawn in, once SetFontColor has set one;
    // until then the caption takes the palette's text colour.
    QColor FTextColor;
    // The caption laid out once for its font, drawn again at every paint.
    QStaticText FLayout;
    bool FLayoutValid = false;
    bool FAutoSize = true;
    bool FSizingWaits = false;  // queued on the sheet's first showing
    TClickTracker FClick;
};

// Panel with a one-pixel lowered bevel and a centred caption.
class TPanel : public QFrame, public TWinControlSettings<TPanel> {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    QString Caption() const { return FCaption; }
    // Children that follow their parent's colour repaint with it.
    void SetColor(TColor color);
    TColor Color() const { return FColor; }
    // The panel drawn in this colour instead of Color, which stays as it
    // is (a preview); nothing: in Color again.
    void SetPreviewColor(std::optional<TColor> color);

    // A click on the panel outside its child controls.
    TNotifyEvent OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ShowColor();
    QString FCaption;
    TColor FColor = clBtnFace;
    std::optional<TColor> FPreviewColor;
    QColor FShownColor;  // the colour the palette holds for the colour drawn
    TClickTracker FClick;
};
