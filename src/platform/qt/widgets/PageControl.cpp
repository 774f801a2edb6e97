#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyleOptionTabWidgetFrame>

#include "platform/qt/widgets/PageControl.h"

TTabBar::TTabBar(QWidget* parent) : QTabBar(parent) {
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
}

void TTabBar::SetTabWidth(int width) {
    FTabWidth = width;
    updateGeometry();
    // Recompute the tab rectangles for the new width.
    setIconSize(iconSize());
    update();
}

QSize TTabBar::tabSizeHint(int index) const {
    const QSize hint = QTabBar::tabSizeHint(index);
    return QSize(FTabWidth > 0 ? FTabWidth : hint.width(), TPageControl::kTabRowHeight);
}

QSize TTabBar::minimumTabSizeHint(int index) const { return tabSizeHint(index); }

void TTabBar::wheelEvent(QWheelEvent* event) {
    // The wheel does not choose tabs.
    event->ignore();
}

void TTabBar::keyPressEvent(QKeyEvent* event) {
    // Up and Down choose like Left and Right; none wraps around.
    if (event->modifiers() == Qt::NoModifier && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        QKeyEvent horizontal(event->type(), event->key() == Qt::Key_Up ? Qt::Key_Left : Qt::Key_Right,
                             event->modifiers(), event->text(), event->isAutoRepeat());
        QTabBar::keyPressEvent(&horizontal);
        event->setAccepted(horizontal.isAccepted());
        return;
    }
    QTabBar::keyPressEvent(event);
}

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent), FTabBar(new TTabBar(this)) {
    // Runs before QTabWidget switches the sheets (it connects later): the
    // focus on a control of the sheet about to be hidden goes to the row of
    // tabs, not on to whatever Qt's focus chain offers next.
    connect(FTabBar, &QTabBar::currentChanged, this, [this](int) {
        QWidget* focus = QApplication::focusWidget();
        QWidget* leaving = currentWidget();
        if (focus && leaving && leaving->isAncestorOf(focus)) FTabBar->setFocus(Qt::OtherFocusReason);
    });
    setTabBar(FTabBar);
    FTabBar->setExpanding(false);  // setTabBar turns expanding tabs on
    SetControlTabStop(this, true);
    // Every change of the current tab that the program did not ask for is
    // the user's choice.
    connect(this, &QTabWidget::currentChanged, this, [this](int) {
        if (FSilent == 0) RaiseEvent(OnChange);
    });
}

TTabSheet* TPageControl::ActivePage() const { return qobject_cast<TTabSheet*>(currentWidget()); }

void TPageControl::SetActivePage(TTabSheet* page) {
    ++FSilent;
    if (page && indexOf(page) >= 0) setCurrentWidget(page);
    --FSilent;
}

TTabSheet* TPageControl::Pages(int index) const { return qobject_cast<TTabSheet*>(widget(index)); }

void TPageControl::SelectNextPage(bool goForward) {
    const int n = count();
    if (n < 2) return;
    int i = currentIndex();
    for (int step = 1; step < n; ++step) {
        const int next = ((i + (goForward ? step : -step)) % n + n) % n;
        if (isTabEnabled(next)) {
            setCurrentIndex(next);  // raises OnChange
            return;
        }
    }
}

void TPageControl::SetTabWidth(int width) {
    FTabBar->SetTabWidth(width);
    PlaceChildren();
}

QRect TPageControl::DisplayRect() const {
    // A two-pixel frame and two pixels of margin around the sheets; the
    // frame begins on the last line of the row of tabs (paintEvent), so the
    // sheets start three pixels below that row.
    constexpr int kSheetInset = 4;
    constexpr int kGapBelowTabs = 3;
    return QRect(kSheetInset, kTabRowHeight + kGapBelowTabs, std::max(0, width() - 2 * kSheetInset),
                 std::max(0, height() - kTabRowHeight - kGapBelowTabs - kSheetInset));
}

void TPageControl::AddSheet(TTabSheet* sheet, const QString& caption) {
    ++FSilent;
    addTab(sheet, caption);
    --FSilent;
}

void TPageControl::PlaceChildren() {
    // QTabWidget lays out its tab row and stack by the style's metrics; the
    // sheets are placed by fixed pixel geometry instead.
    FTabBar->setGeometry(2, 0, std::max(0, width() - 4), kTabRowHeight);
    const QRect display = DisplayRect();
    if (auto* stack = findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly)) stack->setGeometry(display);
    // The stack's layout sizes its pages only once it is shown; a sheet has
    // its size from the moment it is placed, so the layout can be read (and
    // children anchored to it placed) before the window comes up.
    for (int i = 0; i < count(); ++i) widget(i)->setGeometry(QRect(QPoint(0, 0), display.size()));
    update();
}

bool TPageControl::event(QEvent* event) {
    const bool result = QTabWidget::event(event);
    switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::LayoutRequest:
        case QEvent::StyleChange:
        case QEvent::FontChange:
        case QEvent::Polish: PlaceChildren(); break;
        default: break;
    }
    return result;
}

void TPageControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    option.rect = QRect(0, kTabRowHeight - 1, width(), height() - kTabRowHeight + 1);
    option.tabBarRect = FTabBar->geometry();
    if (currentIndex() >= 0) option.selectedTabRect = FTabBar->tabRect(currentIndex()).translated(FTabBar->pos());
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
}

void TPageControl::tabInserted(int index) {
    QTabWidget::tabInserted(index);
    PlaceChildren();
}

void TPageControl::tabRemoved(int index) {
    QTabWidget::tabRemoved(index);
    PlaceChildren();
}

TTabSheet::TTabSheet(TPageControl* owner, const QString& caption) : QWidget(nullptr), FOwner(owner) {
    setAutoFillBackground(true);
    SetControlTabOrder(this, owner->count());
    SetControlTabStop(this, false);
    setFocusPolicy(Qt::NoFocus);
    owner->AddSheet(this, caption);
}

int TTabSheet::PageIndex() const { return FOwner->indexOf(const_cast<TTabSheet*>(this)); }

bool TTabSheet::Deferring() const { return !FShown && !isVisible() && FOwner->currentWidget() != this; }

void TTabSheet::WhenFirstShown(std::function<void()> work) {
    if (!Deferring()) {
        work();
        return;
    }
    FFirstShownWork.push_back(std::move(work));
}

bool TTabSheet::event(QEvent* event) {
    // Show reaches the sheet and its children before any of them paints.
    if (event->type() == QEvent::Show && !FShown) RunFirstShownWork();
    return QWidget::event(event);
}

void TTabSheet::RunFirstShownWork() {
    FShown = true;
    // Work may queue more; it runs at once now.
    std::vector<std::function<void()>> work;
    work.swap(FFirstShownWork);
    for (const auto& step : work) step();
}

TTabSheet* SheetOf(const QWidget* control) {
    for (QWidget* w = control ? control->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* sheet = qobject_cast<TTabSheet*>(w)) return sheet;
    return nullptr;
}
