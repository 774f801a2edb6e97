#pragma once
// The window's controls: small classes over Qt widgets that keep the stored
// settings of the layout and raise their events by the rules the window's
// code relies on. Every event is raised through RaiseEvent (Events.h).
//
// Geometry is in pixels relative to the parent's client area (a tab sheet's
// children relative to the sheet). Tab order and tab stops are kept as the
// dynamic properties "TabOrder" and "TabStop" of each windowed control; the
// form walks them (TForm::FindNextControl).

#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QStaticText>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/widgets/Events.h"

// ---------------------------------------------------------------------------
// Settings shared by every control.

// Place and size relative to the parent's client area.
void SetControlBounds(QWidget* control, int left, int top, int width, int height);
// Position of a windowed control among its siblings for Tab and the arrow
// keys; controls without one follow those with one, in creation order.
void SetControlTabOrder(QWidget* control, int tabOrder);
int ControlTabOrder(const QWidget* control);  // -1 when none was set
// Whether Tab stops at the control. A control that is no tab stop still
// takes the focus by a click (Qt::ClickFocus) unless it never takes it.
void SetControlTabStop(QWidget* control, bool tabStop);
bool ControlTabStop(const QWidget* control);

// Mixed into every control class: the settings above as member functions.
template <class Self>
class TControlSettings {
public:
    void SetBounds(int left, int top, int width, int height) {
        SetControlBounds(self(), left, top, width, height);
    }

protected:
    Self* self() { return static_cast<Self*>(this); }
    const Self* self() const { return static_cast<const Self*>(this); }
};

template <class Self>
class TWinControlSettings : public TControlSettings<Self> {
public:
    void SetTabOrder(int tabOrder) { SetControlTabOrder(this->self(), tabOrder); }
    void SetTabStop(bool tabStop) { SetControlTabStop(this->self(), tabStop); }
    bool TabStop() const { return ControlTabStop(this->self()); }
};

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
enum TImeMode { imDontCare, imClose, imDisable };
enum TBorderStyle { bsNone, bsSingle };

class TPageControl;

// ---------------------------------------------------------------------------
// The top-level window.
class TForm : public QWidget, public TControlSettings<TForm> {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    // Fixed client size: the user can neither resize nor maximise the window.
    void SetClientSize(int width, int height);
    // Which buttons the title bar shows (the close button always).
    void SetBorderIcons(bool systemMenu, bool minimize, bool maximize);
    // The outer frame's position on the screen. Where the window system
    // neither reports nor honours it (Wayland), the position last set.
    int Left() const;
    int Top() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetCaption(const QString& caption);
    QString Caption() const { return windowTitle(); }
    // Background colour of the client area (clBtnFace unless set).
    void SetColor(TColor color);
    // Colour of the window font, which children without their own inherit.
    void SetFontColor(TColor color);

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TCloseQueryEvent OnCloseQuery;

    // Raises OnCreate (the application object calls it after construction).
    void DoCreate();
    // Raises OnShow, then shows the window; an error in OnShow is reported
    // and the window still comes up.
    void Show();
    // Raises OnCloseQuery with CanClose true; returns CanClose, or false when
    // an error left the handler.
    bool CloseQuery();

    // Called once the layout has made all controls: fixes the order of the
    // Tab walk and Qt's focus chain to the stored TabOrder.
    void ApplyTabOrder();

    // The control that Tab (forward) or Shift+Tab (backward) reaches from
    // `current`: the walk over all windowed controls of the window, each
    // container followed by its own children, with wrap-around. With
    // checkTabStop only tab stops count. Only controls that can take the
    // focus now are returned; nullptr when there is none.
    QWidget* FindNextControl(QWidget* current, bool forward, bool checkTabStop) const;
    // The whole walk, focusable or not (for tests and diagnostics).
    std::vector<QWidget*> TabList() const;
    // Moves the focus as Tab/Shift+Tab does from the present focus.
    void SelectNext(bool forward);
    // The first control the focus goes to when the window is first activated.
    QWidget* FirstTabStop() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool HandleKey(QWidget* target, QKeyEvent* key);
    bool HandleAccelerator(QWidget* focus, QKeyEvent* key);
    bool HandleArrow(QWidget* focus, QKeyEvent* key);
    TPageControl* PageControlFor(QWidget* focus) const;
    QWidget* ControlOf(QWidget* widget) const;
    void UpdateWindowFlags();

    bool FSystemMenu = true, FMinimize = true, FMaximize = true;
    int FPlacedLeft = 0, FPlacedTop = 0;  // the position last set
    bool FFirstActivation = true;
};

// ---------------------------------------------------------------------------
class TTabSheet;

// The row of tabs with fixed-width tabs.
class TTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit TTabBar(QWidget* parent = nullptr);
    void SetTabWidth(int width);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int FTabWidth = 0;
};

class TPageControl : public QTabWidget, public TWinControlSettings<TPageControl> {
    Q_OBJECT
public:
    explicit TPageControl(QWidget* parent = nullptr);

    // Raised after the user chose another tab (click, arrow keys on the tab
    // row, Ctrl+Tab / Ctrl+Shift+Tab); the new sheet is already shown.
    // Never raised for SetActivePage.
    TNotifyEvent OnChange;

    TTabSheet* ActivePage() const;
    void SetActivePage(TTabSheet* page);  // raises nothing
    TTabSheet* Pages(int index) const;
    // The user's choice of the next or previous tab, with wrap-around;
    // raises OnChange.
    void SelectNextPage(bool goForward);
    // Fixed width of every tab; 0 sizes tabs to their captions.
    void SetTabWidth(int width);

    // Height of the row of tabs, and the display area the sheets fill.
    static constexpr int TabRowHeight = 21;
    QRect DisplayRect() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;

private:
    friend class TTabSheet;
    void AddSheet(TTabSheet* sheet, const QString& caption);
    void PlaceChildren();
    TTabBar* FTabBar;
    int FSilent = 0;
};

// One page of a TPageControl; appends itself to its owner.
class TTabSheet : public QWidget, public TControlSettings<TTabSheet> {
    Q_OBJECT
public:
    TTabSheet(TPageControl* owner, const QString& caption);
    int PageIndex() const;

private:
    TPageControl* FOwner;
};

// ---------------------------------------------------------------------------
// Horizontal slider. OnChange is raised for every notification while the user
// works it (each step, each movement during a drag, and the end of an
// action), also when the position did not move; never for a program write.
class TTrackBar : public QSlider, public TWinControlSettings<TTrackBar> {
    Q_OBJECT
public:
    explicit TTrackBar(QWidget* parent = nullptr);

    TNotifyEvent OnChange;

    int Position() const { return value(); }
    void SetPosition(int position);  // raises nothing
    void SetMax(int max);
    void SetLineSize(int size) { setSingleStep(size); }
    void SetPageSize(int size) { setPageStep(size); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void sliderChange(SliderChange change) override;

private:
    void Notify();
    void FlushActions();
    QRect ThumbRect() const;
    int FPendingActions = 0;
    bool FMouseAction = false;
    QRect FPaintedThumb;  // where the last paint put the thumb
};

// ---------------------------------------------------------------------------
// Horizontal scroll bar. OnChange is raised whenever the position really
// changes, by the user or by the program, and never otherwise. The thumb is a
// square as long as the bar is thick, whatever the range; LargeChange is only
// the step of Page Up/Down and of a click in the channel.
class TScrollBar : public QScrollBar, public TWinControlSettings<TScrollBar> {
    Q_OBJECT
public:
    explicit TScrollBar(QWidget* parent = nullptr);

    TNotifyEvent OnChange;

    int Position() const { return value(); }
    void SetPosition(int position);  // clamped; raises OnChange if it moved
    void SetMax(int max);
    int Max() const { return maximum(); }
    void SetLargeChange(int change) { setPageStep(change); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void initStyleOption(QStyleOptionSlider* option) const override;
    void paintEvent(QPaintEvent* event) override;
    void sliderChange(SliderChange change) override;

private:
    // What a new position can change in the picture: the thumb's place,
    // and whether it stands at either end.
    struct TThumbLook {
        QRect thumb;
        bool atMin = false, atMax = false;
        bool operator==(const TThumbLook&) const = default;
    };
    TThumbLook ThumbLook() const;
    TThumbLook FPaintedLook;  // as the last paint showed it
};

// ---------------------------------------------------------------------------
// Line edit with an edit mask (FormatMaskText), letter case and input
// method setting. Text() is the text it holds and shows, what a copy takes.
class TMaskEdit : public QLineEdit, public TWinControlSettings<TMaskEdit> {
    Q_OBJECT
public:
    explicit TMaskEdit(QWidget* parent = nullptr);

    void SetEditMask(const std::string& mask);
    // Shows what the mask makes of the text, in the letter case set.
    void SetText(const QString& text);
    QString Text() const { return text(); }
    // Converts the text held at once and every text written later.
    void SetCharCase(TEditCharCase charCase);
    // The user can select and copy, never change the text.
    void SetReadOnly(bool readOnly);
    void SetMaxLength(int length);
    // imClose and imDisable switch the input method off while the field has
    // the focus; imDontCare leaves it as Qt has it.
    void SetImeMode(TImeMode mode);
    void SetFontColor(TColor color);

protected:
    void focusInEvent(QFocusEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    void ApplyImeMode();
    std::string FEditMask;
    TEditCharCase FCharCase = ecNormal;
    TImeMode FImeMode = imDontCare;
};

// ---------------------------------------------------------------------------
// Plain line edit.
class TEdit : public QLineEdit, public TWinControlSettings<TEdit> {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);

    void SetText(const QString& text) { setText(text); }
    QString Text() const { return text(); }
    void SetBorderStyle(TBorderStyle style);
    void SetBorderNone() { SetBorderStyle(bsNone); }
    // True: the background is the parent's colour (and follows it).
    void SetParentColor(bool parentColor);
    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
    void SetFontColor(TColor color);
};

// ---------------------------------------------------------------------------
// Opaque caption. With AutoSize (default) it takes the size of its caption
// in its font whenever caption, font or alignment change; a right-justified
// label keeps its right edge, any other its left edge. SetBounds sets the
// place and size as given. The background follows the parent's colour. The
// caption is plain text, drawn in the font colour once SetFontColor has set
// one, in the palette's text colour until then.
class TLabel : public QLabel, public TControlSettings<TLabel> {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    void SetAlignment(TAlignment alignment);
    void SetAutoSize(bool autoSize);
    // Sizes the label to its caption now (when AutoSize is on).
    void AdjustBounds();
    void SetFontColor(TColor color);
    TColor FontColor() const { return FFontColor; }

    // A click on the label raises this, and not the parent's OnClick.
    TNotifyEvent OnClick;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TAlignment FAlignment = taLeftJustify;
    TColor FFontColor = clWindowText;
    // The colour the caption is drawn in, once SetFontColor has set one;
    // until then the caption takes the palette's text colour.
    QColor FTextColor;
    // The caption laid out once for its font, drawn again at every paint.
    QStaticText FLayout;
    bool FLayoutValid = false;
    bool FAutoSize = true;
    bool FPressed = false;
};

// ---------------------------------------------------------------------------
// Panel with a one-pixel lowered bevel and a centred caption.
class TPanel : public QFrame, public TWinControlSettings<TPanel> {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    // Children that follow their parent's colour repaint with it.
    void SetColor(TColor color);
    TColor Color() const { return FColor; }

    // A click on the panel outside its child controls.
    TNotifyEvent OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString FCaption;
    TColor FColor = clBtnFace;
    QColor FShownColor;  // the colour the palette holds for FColor
    bool FPressed = false;
};

// ---------------------------------------------------------------------------
// Push button; "&" in the caption marks the accelerator (handled by TForm).
// Never the default button: Enter clicks only the focused button, Escape
// clicks none.
class TButton : public QPushButton, public TWinControlSettings<TButton> {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    // The accelerator letter (upper case), or a null QChar.
    QChar Accelerator() const;

    // Mouse click, Space or Enter while focused, the accelerator.
    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// ---------------------------------------------------------------------------
// Two-state check box, box on the left; nothing raised.
class TCheckBox : public QCheckBox, public TWinControlSettings<TCheckBox> {
    Q_OBJECT
public:
    explicit TCheckBox(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    QChar Accelerator() const;
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }
};

// ---------------------------------------------------------------------------
// Picture; stretched without smoothing, each source pixel filling whole
// device pixels.
class TImage : public QWidget, public TControlSettings<TImage> {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);
    void SetStretch(bool stretch);
    bool Stretch() const { return FStretch; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage FPicture;
    bool FStretch = false;
};
