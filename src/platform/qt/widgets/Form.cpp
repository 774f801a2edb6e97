#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>
#include <climits>
#include <utility>

#include "platform/qt/widgets/Buttons.h"
#include "platform/qt/widgets/Form.h"
#include "platform/qt/widgets/FramePosition.h"
#include "platform/qt/widgets/PageControl.h"
#include "platform/qt/widgets/Palette.h"

namespace {

// The windowed controls whose parent control is `container`, in TabOrder
// (those without one after, in creation order). Plain widgets in between,
// such as the stack a page control keeps its sheets in, are looked through.
std::vector<QWidget*> ChildControls(const QWidget* container) {
    // Each control with its place, read once: the order is a dynamic
    // property, slow to look up at every comparison.
    std::vector<std::pair<int, QWidget*>> placed;
    const auto place = [&placed](QWidget* w) {
        const int order = ControlTabOrder(w);
        placed.emplace_back(order < 0 ? INT_MAX : order, w);
    };
    for (QObject* child : container->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow()) continue;
        if (IsWinControl(w)) {
            place(w);
        } else {
            for (QWidget* inner : ChildControls(w)) place(inner);
        }
    }
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QWidget*> result;
    result.reserve(placed.size());
    for (const auto& [order, w] : placed) result.push_back(w);
    return result;
}

void AppendWalk(const QWidget* container, std::vector<QWidget*>& list) {
    for (QWidget* w : ChildControls(container)) {
        list.push_back(w);
        AppendWalk(w, list);
    }
}

QWidget* FocusTarget(QWidget* w) {
    while (w->focusProxy()) w = w->focusProxy();
    return w;
}

// Whether the control can take the focus at this moment: enabled, not hidden
// (itself or any container up to the window), and taking focus at all.
bool CanFocusNow(const QWidget* window, QWidget* w) {
    return w->isEnabled() && w->isVisibleTo(window) && FocusTarget(w)->focusPolicy() != Qt::NoFocus;
}

// Widgets that take typed characters, where a letter is text, not an
// accelerator.
bool TakesCharacters(const QWidget* w) {
    if (!w) return false;
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w))
        return true;
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) return combo->isEditable();
    return false;
}

// The letter or digit a key press names, independent of Shift and Alt.
QChar KeyLetter(const QKeyEvent* key) {
    const int k = key->key();
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return QChar(k);
    const QString text = key->text();
    return text.size() == 1 && text[0].isPrint() ? text[0].toUpper() : QChar();
}

}  // namespace

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setAutoFillBackground(true);
    SetColor(clBtnFace);
    SetFontColor(clWindowText);
    UpdateWindowFlags();
    // Keys are looked at before the focused control gets them: the Tab walk,
    // Ctrl+Tab, the arrow keys on buttons and the accelerators are the
    // window's, whichever control has the focus.
    qApp->installEventFilter(this);
}

TForm::~TForm() {
    if (qApp) qApp->removeEventFilter(this);
}

void TForm::SetClientSize(int width, int height) { setFixedSize(width, height); }

void TForm::SetBorderIcons(bool systemMenu, bool minimize, bool maximize) {
    FSystemMenu = systemMenu;
    FMinimize = minimize;
    FMaximize = maximize;
    UpdateWindowFlags();
}

void TForm::UpdateWindowFlags() {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (FSystemMenu) flags |= Qt::WindowSystemMenuHint;
    if (FMinimize) flags |= Qt::WindowMinimizeButtonHint;
    if (FMaximize) flags |= Qt::WindowMaximizeButtonHint;
    flags |= windowFlags() & Qt::WindowStaysOnTopHint;  // switched elsewhere
    if (flags == windowFlags()) return;
    const bool visible = isVisible();
    setWindowFlags(flags);  // hides a visible window
    if (visible) show();
}

namespace {

// A Wayland compositor places windows itself and tells no client where they
// are; Qt then reports a position the window never had.
bool WindowSystemKnowsPositions() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

QPoint TForm::ScreenPosition() const {
    if (!WindowSystemKnowsPositions()) return QPoint(FPlacedLeft, FPlacedTop);
    if (FLeftPending || FTopPending) {
        const QPoint shown = frameGeometry().topLeft() * devicePixelRatioF();
        return QPoint(FLeftPending ? FPlacedLeft : shown.x(), FTopPending ? FPlacedTop : shown.y());
    }
    if (const std::optional<QPoint> frame = ScreenFramePosition(this)) return *frame;
    if (FLastFrame) return *FLastFrame;
    // Without device positions (the offscreen platform): Qt's own.
    return frameGeometry().topLeft() * devicePixelRatioF();
}

int TForm::Left() const { return ScreenPosition().x(); }
int TForm::Top() const { return ScreenPosition().y(); }
void TForm::SetLeft(int left) {
    FPlacedLeft = left;
    FLeftPending = !isVisible();
    move(LogicalFromScreen(this, QPoint(left, 0)).x(), pos().y());
}
void TForm::SetTop(int top) {
    FPlacedTop = top;
    FTopPending = !isVisible();
    move(pos().x(), LogicalFromScreen(this, QPoint(0, top)).y());
}

void TForm::setVisible(bool visible) {
    if (visible && !isVisible() && (FLeftPending || FTopPending)) {
        // The logical position given to Qt is only near the device pixel
        // set at a fractional scale: the window comes up at the set one.
        const QPoint frame = ScreenPosition();
        FLeftPending = FTopPending = false;
        PlaceScreenFrame(this, frame);
    }
    QWidget::setVisible(visible);
}

void TForm::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (const std::optional<QPoint> frame = ScreenFramePosition(this)) FLastFrame = frame;
}

void TForm::SetColor(TColor color) { SetPaletteColor(this, QPalette::Window, ToQColor(color)); }

void TForm::SetFontColor(TColor color) { SetPaletteColor(this, QPalette::WindowText, ToQColor(color)); }

void TForm::DoCreate() { RaiseEvent(OnCreate); }

void TForm::Show() {
    RaiseEvent(OnShow);
    show();
}

bool TForm::CloseQuery() {
    bool canClose = true;
    const bool ok = !OnCloseQuery || RaiseEvent([this, &canClose] { OnCloseQuery(canClose); });
    return ok && canClose;
}

void TForm::closeEvent(QCloseEvent* event) { event->setAccepted(CloseQuery()); }

std::vector<QWidget*> TForm::TabList() const {
    std::vector<QWidget*> list;
    AppendWalk(this, list);
    return list;
}

void TForm::ApplyTabOrder() {
    // Qt's own focus chain follows the walk too, so that whatever Qt does on
    // its own (first focus, focus after a hidden control) agrees with it.
    QWidget* previous = nullptr;
    for (QWidget* w : TabList()) {
        QWidget* target = FocusTarget(w);
        if (target->focusPolicy() == Qt::NoFocus) continue;
        if (previous) QWidget::setTabOrder(previous, target);
        previous = target;
    }
}

QWidget* TForm::ControlOf(QWidget* widget) const {
    for (QWidget* w = widget; w && w != this; w = w->parentWidget())
        if (IsWinControl(w)) return w;
    return nullptr;
}

QWidget* TForm::FindNextControl(QWidget* current, bool forward, bool checkTabStop) const {
    const std::vector<QWidget*> list = TabList();
    const int n = static_cast<int>(list.size());
    if (n == 0) return nullptr;
    QWidget* control = current ? ControlOf(current) : nullptr;
    int start = -1;
    for (int i = 0; i < n; ++i)
        if (list[i] == control) start = i;
    if (start < 0) start = forward ? -1 : n;
    for (int step = 1; step <= n; ++step) {
        const int i = ((start + (forward ? step : -step)) % n + n) % n;
        QWidget* w = list[i];
        if (w == control) break;
        if (checkTabStop && !ControlTabStop(w)) continue;
        if (CanFocusNow(this, w)) return w;
    }
    return nullptr;
}

QWidget* TForm::FirstTabStop() const { return FindNextControl(nullptr, true, true); }

void TForm::SelectNext(bool forward) {
    if (QWidget* next = FindNextControl(focusWidget(), forward, true))
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool TForm::focusNextPrevChild(bool next) {
    SelectNext(next);
    return true;
}

bool TForm::event(QEvent* event) {
    const bool result = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate && FFirstActivation) {
        FFirstActivation = false;
        if (QWidget* first = FirstTabStop()) first->setFocus(Qt::ActiveWindowFocusReason);
    }
    return result;
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ContextMenu) return false;
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || target->window() != this) return false;
    if (event->type() == QEvent::ContextMenu)
        return static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard &&
               TakesKey(QKeySequence(Qt::Key_Menu));
    // Only the first delivery: a key the focused control leaves unhandled is
    // passed on to its parents, and those deliveries come here again.
    QWidget* focus = QApplication::focusWidget();
    if (target != (focus ? focus : this)) return false;
    return HandleKey(focus && focus->window() == this ? focus : nullptr, static_cast<QKeyEvent*>(event));
}

bool TForm::HandleKey(QWidget* focus, QKeyEvent* key) {
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        const bool backward = key->key() == Qt::Key_Backtab || (mods & Qt::ShiftModifier);
        if (mods & Qt::AltModifier) return false;
        if (mods & Qt::ControlModifier) {
            if (TPageControl* pages = PageControlFor(focus)) pages->SelectNextPage(!backward);
            return true;
        }
        SelectNext(!backward);
        return true;
    }
    if (HandleWindowKey(focus, key)) return true;
    if (HandleArrow(focus, key)) return true;
    return HandleAccelerator(focus, key);
}

void TForm::AddWindowKey(const QKeySequence& keys, TKeyScope scope, std::function<void()> action) {
    FWindowKeys.push_back({keys, scope, std::move(action)});
}

bool TForm::TakesKey(const QKeySequence& keys) const {
    return std::any_of(FWindowKeys.begin(), FWindowKeys.end(), [&](const TWindowKey& k) { return k.Keys == keys; });
}

bool TForm::HandleWindowKey(QWidget* focus, QKeyEvent* key) {
    const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    for (const TWindowKey& k : FWindowKeys) {
        if (k.Keys != pressed || (k.Scope == TKeyScope::NotOverText && TakesCharacters(focus))) continue;
        k.Action();
        return true;
    }
    return false;
}

bool TForm::HandleArrow(QWidget* focus, QKeyEvent* key) {
    if (!qobject_cast<QAbstractButton*>(focus)) return false;
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    bool forward;
    switch (key->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down: forward = true; break;
        case Qt::Key_Left:
        case Qt::Key_Up: forward = false; break;
        default: return false;
    }
    QWidget* control = ControlOf(focus);
    if (!control || !control->parentWidget()) return false;
    // Siblings under the same parent control, tab stops or not.
    QWidget* parent = control->parentWidget();
    while (parent != this && !IsWinControl(parent)) parent = parent->parentWidget();
    const std::vector<QWidget*> siblings = ChildControls(parent);
    const int n = static_cast<int>(siblings.size());
    const int at = static_cast<int>(std::find(siblings.begin(), siblings.end(), control) - siblings.begin());
    for (int step = 1; step < n; ++step) {
        QWidget* w = siblings[((at + (forward ? step : -step)) % n + n) % n];
        if (CanFocusNow(this, w)) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    return true;
}

bool TForm::HandleAccelerator(QWidget* focus, QKeyEvent* key) {
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool alt = mods == Qt::AltModifier || mods == (Qt::AltModifier | Qt::ShiftModifier);
    const bool plain = mods == Qt::NoModifier || mods == Qt::ShiftModifier;
    if (!alt && !(plain && !TakesCharacters(focus))) return false;
    const QChar letter = KeyLetter(key);
    if (letter.isNull()) return false;
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
        if (!b->isEnabled() || !b->isVisibleTo(this)) continue;
        if (auto* button = qobject_cast<TButton*>(b); button && button->Accelerator() == letter) {
            button->click();
            return true;
        }
        if (auto* check = qobject_cast<TCheckBox*>(b); check && check->Accelerator() == letter) {
            check->setFocus(Qt::ShortcutFocusReason);
            check->click();
            return true;
        }
    }
    return false;
}

TPageControl* TForm::PageControlFor(QWidget* focus) const {
    for (QWidget* w = focus; w && w != this; w = w->parentWidget())
        if (auto* pages = qobject_cast<TPageControl*>(w)) return pages;
    return findChild<TPageControl*>();
}
