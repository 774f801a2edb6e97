#pragma once
// What a windowed control of the window keeps beyond Qt's own settings: its
// position in the Tab walk and whether Tab stops at it. Every event of the
// controls is raised through RaiseEvent (Events.h).
//
// Tab order and tab stops are kept as dynamic properties of each windowed
// control; the form walks them (TForm::FindNextControl). A control's place
// is Qt's geometry, in pixels relative to the parent's client area (a tab
// sheet's children relative to the sheet).

#include <QWidget>

class QMouseEvent;

// Position of a windowed control among its siblings for Tab and the arrow
// keys; controls without one follow those with one, in creation order.
void SetControlTabOrder(QWidget* control, int tabOrder);
int ControlTabOrder(const QWidget* control);  // -1 when none was set
// Whether Tab stops at the control. A control that is no tab stop still
// takes the focus by a click (Qt::ClickFocus) unless it never takes it. A
// control whose focus lies with a proxy (the page control's row of tabs) is
// clicked only through the proxy: a click on the rest of it (a sheet's empty
// space, a label on it) moves no focus.
void SetControlTabStop(QWidget* control, bool tabStop);
bool ControlTabStop(const QWidget* control);
// Buttons, check boxes and sliders take the focus when the left button is
// pressed on them and never by another button. Qt's click focus answers
// every button, so their policy leaves it out, and the press gives the
// focus through TakeLeftPress instead.
void SetFocusOnLeftPress(QWidget* control);
// Called at every press on such a control: a left press takes the focus.
// Returns whether the press is the left button's; the others work nothing.
bool TakeLeftPress(QWidget* control, const QMouseEvent* event);
// Whether the control is a windowed one, in the Tab walk: it carries a tab
// stop setting. Labels, images and Qt's own parts (a tab widget's stack) do
// not.
bool IsWinControl(const QWidget* control);

// Mixed into every windowed control class: the settings above as member
// functions.
template <class TSelf>
class TWinControlSettings {
public:
    void SetTabOrder(int tabOrder) { SetControlTabOrder(Self(), tabOrder); }
    void SetTabStop(bool tabStop) { SetControlTabStop(Self(), tabStop); }
    bool TabStop() const { return ControlTabStop(Self()); }

private:
    TSelf* Self() { return static_cast<TSelf*>(this); }
    const TSelf* Self() const { return static_cast<const TSelf*>(this); }
};
