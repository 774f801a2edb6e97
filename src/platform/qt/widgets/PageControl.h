#pragma once
// Tabbed pages: the page control, its row of fixed-width tabs and its sheets.

#include <QRect>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/qt/widgets/ControlSettings.h"
#include "platform/qt/widgets/Events.h"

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
    static constexpr int kTabRowHeight = 21;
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
class TTabSheet : public QWidget {
    Q_OBJECT
public:
    TTabSheet(TPageControl* owner, const QString& caption);
    int PageIndex() const;

    // Whether work for this sheet's controls can wait for its first showing:
    // it has never been shown and is not the page its owner shows.
    bool Deferring() const;
    // Runs `work` when the sheet is first shown, before it paints: the faces
    // and text layout of a page nobody has looked at yet are not loaded
    // before the window's first frame. Runs at once if not Deferring().
    void WhenFirstShown(std::function<void()> work);

protected:
    bool event(QEvent* event) override;

private:
    void RunFirstShownWork();
    TPageControl* FOwner;
    bool FShown = false;
    std::vector<std::function<void()>> FFirstShownWork;
};

// The sheet `control` lies on, if any.
TTabSheet* SheetOf(const QWidget* control);
