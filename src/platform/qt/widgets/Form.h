#pragma once
// The top-level window: fixed size, its title bar, the Tab walk over its
// controls, the accelerators and its creation, show and close events.

#include <QKeySequence>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Color.h"
#include "platform/qt/widgets/ControlSettings.h"
#include "platform/qt/widgets/Events.h"

class TPageControl;

// The top-level window.
class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    // Fixed client size: the user can neither resize nor maximise the window.
    void SetClientSize(int width, int height);
    // Which buttons the title bar shows (the close button always).
    void SetBorderIcons(bool systemMenu, bool minimize, bool maximize);
    // The outer frame's position on the screen, in the screen's device
    // pixels at every scale factor. Set before the window is shown, it is
    // where the window comes up; until then it reads as set. Where the window
    // system neither reports nor honours it (Wayland), the position last set.
    int Left() const;
    int Top() const;
    void SetLeft(int left);
    void SetTop(int top);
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

    // Where the window takes one of its own keys.
    enum class TKeyScope {
        Anywhere,     // whichever control has the focus
        NotOverText,  // only where the focus takes no typed text, as an accelerator's plain letter
    };
    // A key the window takes before the focused control sees it, which the
    // focus does not leave. While the Menu key is one, the context menu
    // request the window system sends after its press is dropped.
    void AddWindowKey(const QKeySequence& keys, TKeyScope scope, std::function<void()> action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void setVisible(bool visible) override;
    void moveEvent(QMoveEvent* event) override;

private:
    bool HandleKey(QWidget* target, QKeyEvent* key);
    bool HandleAccelerator(QWidget* focus, QKeyEvent* key);
    bool HandleWindowKey(QWidget* focus, QKeyEvent* key);
    bool TakesKey(const QKeySequence& keys) const;
    bool HandleArrow(QWidget* focus, QKeyEvent* key);
    TPageControl* PageControlFor(QWidget* focus) const;
    QWidget* ControlOf(QWidget* widget) const;
    void UpdateWindowFlags();
    QPoint ScreenPosition() const;

    bool FSystemMenu = true, FMinimize = true, FMaximize = true;
    int FPlacedLeft = 0, FPlacedTop = 0;  // the position last set
    // Which edges were set while the window was hidden, to be placed in
    // device pixels when it is shown.
    bool FLeftPending = false, FTopPending = false;
    // Where the frame was at the last move, for when the window system can
    // no longer be asked (the display went away).
    std::optional<QPoint> FLastFrame;
    bool FFirstActivation = true;
    struct TWindowKey {
        QKeySequence Keys;
        TKeyScope Scope;
        std::function<void()> Action;
    };
    std::vector<TWindowKey> FWindowKeys;
};
