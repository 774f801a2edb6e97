/*
 * Drives a scroll bar and a track bar with simulated keys and mouse actions, then compares their
 * value, the events they raised and their pixels with what is expected. A fixture per control sets
 * the range and hooks OnChange to an EventLog, so a test mostly places the slider, clears the log
 * where the placing itself was counted, acts, and reads value and count. The two controls follow
 * different event rules: the scroll bar reports changes of position, the track bar reports user
 * actions, moved or not. Drawing tests compare pictures pixel by pixel, either two ways of drawing
 * or the window against a fresh painting.
 */
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>

#include <set>

#include "WidgetsTestSupport.h"
#include "platform/qt/widgets/Buttons.h"
#include "platform/qt/widgets/Form.h"
#include "platform/qt/widgets/Sliders.h"

namespace {

// Gives the tests the style option the controls draw and hit-test with.
template <class Control>
struct Probe : Control {
    // initStyleOption is protected in Qt's sliders, so the probe derives from the control to reach
    // it. The this-> is needed because the base class depends on the template parameter.
    QStyleOptionSlider Option() const {
        QStyleOptionSlider option;
        this->initStyleOption(&option);
        return option;
    }
    // The option is built anew on each call, so the rectangle fits the value, range and size of
    // that moment. Ask again after the slider has moved; an earlier rectangle no longer tells
    // where the thumb is.
    QRect SubControl(QStyle::ComplexControl cc, QStyle::SubControl sc) {
        const QStyleOptionSlider option = Option();
        return this->style()->subControlRect(cc, &option, sc, this);
    }
};

// A complex control drawn by the control's style, and drawn whole by the
// style below it on the parent's colour: the two pictures.
std::pair<QImage, QImage> DrawnBothWays(QWidget* control, QStyle::ComplexControl cc, const QStyleOptionSlider& option) {
    QImage kept(control->size(), QImage::Format_RGB32);
    kept.fill(Qt::magenta);  // the style must cover every pixel
    {
        // The inner scope ends the painter before the image is handed on; an image should not be
        // copied or returned while a painter is still active on it.
        QPainter painter(&kept);
        control->style()->drawComplexControl(cc, &option, &painter, control);
    }
    QImage whole(control->size(), QImage::Format_RGB32);
    // The style below may leave pixels unpainted, so this picture starts from the window colour.
    // The other starts magenta, so a pixel its style leaves out shows up as a difference.
    whole.fill(control->palette().color(QPalette::Window));
    {
        QPainter painter(&whole);
        // The cast gives null when the control's style is not a proxy. Both pictures then come
        // from the same style, and the comparison can only find pixels that were left uncovered.
        auto* proxy = qobject_cast<QProxyStyle*>(control->style());
        (proxy ? proxy->baseStyle() : control->style())->drawComplexControl(cc, &option, &painter, control);
    }
    return {kept, whole};
}

// ------------------------------------------------------------------ scroll bar

class ScrollBarTest : public ::testing::Test {
protected:
    // The minimum and the line step are not set here, but the tests count on 0 and 1: Key_Right
    // takes 100 to 101 and Key_Home goes to 0.
    void SetUp() override {
        bar.setGeometry(0, 0, 200, 16);
        bar.setMaximum(200);
        bar.setPageStep(20);
        bar.OnChange = log.Handler();
        ShowActive(&bar);
        bar.setFocus();
    }
    Probe<TScrollBar> bar;
    // The bar's handler holds a pointer to this log, so the log has to stay at its place in the
    // fixture while the bar can still raise events.
    EventLog log;
};

// Writes by the program count as well as the user's: 0 to 50 raises one event, 50 to 50 none.
// Tests that write a start value therefore clear the log before they act.
TEST_F(ScrollBarTest, AProgramWriteRaisesOnlyWhenThePositionChanges) {
    bar.setValue(50);
    EXPECT_EQ(log.Count(), 1);
    bar.setValue(50);
    EXPECT_EQ(log.Count(), 1);
}

// The clamped value decides: 300 becomes 200 and -5 becomes 0. Each differs from the value before
// it, which makes two events.
TEST_F(ScrollBarTest, AWriteOutsideTheRangeIsClamped) {
    bar.setValue(300);
    EXPECT_EQ(bar.value(), 200);
    bar.setValue(-5);
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(log.Count(), 2);
}

// A page from 190 would be 210 and is cut to 200, still one change and one event. The second key
// starts at 200, changes nothing and adds no event.
TEST_F(ScrollBarTest, PageDownNearTheEndStopsAtMaxAndRaisesOnce) {
    bar.setValue(190);
    log.Clear();
    QTest::keyClick(&bar, Qt::Key_PageDown);
    EXPECT_EQ(bar.value(), 200);
    EXPECT_EQ(log.Count(), 1);
    QTest::keyClick(&bar, Qt::Key_PageDown);
    EXPECT_EQ(bar.value(), 200);
    EXPECT_EQ(log.Count(), 1);
}

// One row of a key table, shared by both controls: the key pressed with the slider at from must
// leave it at to. Equal values stand for a key that cannot move the slider.
struct KeyStep {
    Qt::Key key;
    int from;
    int to;
};

// gtest finds this function through the namespace of KeyStep, so the two must stay together. A row
// prints as "Right from 100 to 101".
void PrintTo(const KeyStep& s, std::ostream* os) { *os << KeyText(s.key) << " from " << s.from << " to " << s.to; }

// ScrollBarTest derives from the plain gtest Test class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ScrollBarKeys : public ScrollBarTest, public ::testing::WithParamInterface<KeyStep> {};

TEST_P(ScrollBarKeys, MovesByTheStepAndRaisesOnlyOnAChange) {
    const KeyStep& s = GetParam();
    bar.setValue(s.from);
    log.Clear();
    QTest::keyClick(&bar, s.key);
    EXPECT_EQ(bar.value(), s.to);
    EXPECT_EQ(log.Count(), s.from == s.to ? 0 : 1);
}

// With page 20, PageDown takes 100 to 120, and PageUp from 10 would reach -10 and stops at 0. The
// last three rows start at the end they push against, so they expect no event.
INSTANTIATE_TEST_SUITE_P(Steps, ScrollBarKeys,
                         ::testing::Values(KeyStep{Qt::Key_Right, 100, 101}, KeyStep{Qt::Key_Down, 100, 101},
                                           KeyStep{Qt::Key_Left, 100, 99}, KeyStep{Qt::Key_Up, 100, 99},
                                           KeyStep{Qt::Key_PageDown, 100, 120}, KeyStep{Qt::Key_PageUp, 100, 80},
                                           KeyStep{Qt::Key_PageUp, 10, 0}, KeyStep{Qt::Key_Home, 100, 0},
                                           KeyStep{Qt::Key_End, 100, 200}, KeyStep{Qt::Key_Left, 0, 0},
                                           KeyStep{Qt::Key_Right, 200, 200}, KeyStep{Qt::Key_End, 200, 200}),
                         testsupport::TPrintedCaseName());

// The trough before the thumb is looked up after the first click, since that click moved the thumb
// from 100 to 120. The second click takes the page back to 100, two events in all.
TEST_F(ScrollBarTest, AClickInTheTroughIsAPageStep) {
    bar.setValue(100);
    log.Clear();
    const QRect addPage = bar.SubControl(QStyle::CC_ScrollBar, QStyle::SC_ScrollBarAddPage);
    // An empty rectangle has no usable centre, and the click would land on some other part of the
    // bar.
    ASSERT_FALSE(addPage.isEmpty());
    QTest::mouseClick(&bar, Qt::LeftButton, {}, addPage.center());
    EXPECT_EQ(bar.value(), 120);
    const QRect subPage = bar.SubControl(QStyle::CC_ScrollBar, QStyle::SC_ScrollBarSubPage);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, subPage.center());
    EXPECT_EQ(bar.value(), 100);
    EXPECT_EQ(log.Count(), 2);
}

TEST_F(ScrollBarTest, AnArrowButtonIsALineStep) {
    bar.setValue(100);
    log.Clear();
    const QRect addLine = bar.SubControl(QStyle::CC_ScrollBar, QStyle::SC_ScrollBarAddLine);
    ASSERT_FALSE(addLine.isEmpty());
    QTest::mouseClick(&bar, Qt::LeftButton, {}, addLine.center());
    EXPECT_EQ(bar.value(), 101);
    EXPECT_EQ(log.Count(), 1);
}

// The exact positions depend on the style's geometry, so the test asks only for their order. Each
// movement to a new column adds one event; a move by one row, at the same column, adds none. The
// release adds none either, unlike on the track bar.
TEST_F(ScrollBarTest, DraggingTheThumbRaisesForEachNewPosition) {
    const QPoint start = bar.SubControl(QStyle::CC_ScrollBar, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(&bar, Qt::LeftButton, {}, start);
    QTest::mouseMove(&bar, start + QPoint(20, 0));
    const int afterFirst = bar.value();
    EXPECT_GT(afterFirst, 0);
    EXPECT_EQ(log.Count(), 1);
    QTest::mouseMove(&bar, start + QPoint(20, 1));  // same column: same position
    EXPECT_EQ(log.Count(), 1);
    QTest::mouseMove(&bar, start + QPoint(40, 0));
    EXPECT_GT(bar.value(), afterFirst);
    EXPECT_EQ(log.Count(), 2);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, start + QPoint(40, 0));
    EXPECT_EQ(log.Count(), 2);
}

// Qt's usual styles size the thumb by page / (range + page): 20/220 of the channel here, and
// 100/300 after the change. This bar must keep the same width for both.
TEST_F(ScrollBarTest, TheThumbDoesNotShowThePageSize) {
    const QRect thumb = bar.SubControl(QStyle::CC_ScrollBar, QStyle::SC_ScrollBarSlider);
    bar.setPageStep(100);
    EXPECT_EQ(bar.SubControl(QStyle::CC_ScrollBar, QStyle::SC_ScrollBarSlider).width(), thumb.width());
}

TEST_F(ScrollBarTest, TheThumbIsASquareAsLongAsTheBarIsThick) {
    for (const int thickness : {16, 20}) {
        bar.setGeometry(0, 0, 200, thickness);
        for (const int max : {200, 255})
            for (const int largeChange : {1, 10, 16, 20, 100}) {
                bar.setMaximum(max);
                bar.setPageStep(largeChange);
                // Both ends and the middle are tried, as rounding or clamping at an end could
                // shorten or shift the thumb. For a maximum of 255 the middle is 127.
                for (const int position : {0, max / 2, max}) {
                    bar.setValue(position);
                    const QRect thumb = bar.SubControl(QStyle::CC_ScrollBar, QStyle::SC_ScrollBarSlider);
                    EXPECT_EQ(thumb.size(), QSize(thickness, thickness))
                        << "max " << max << ", large change " << largeChange << ", position " << position;
                    EXPECT_EQ(thumb.top(), 0);
                }
            }
    }
}

// QRect::right() is left + width - 1, the last column inside. Thumb and channel are measured the
// same way, so equal edges mean that the thumb touches the channel's end.
TEST_F(ScrollBarTest, TheThumbMovesOverTheWholeChannel) {
    const QRect channel = bar.SubControl(QStyle::CC_ScrollBar, QStyle::SC_ScrollBarGroove);
    bar.setValue(0);
    EXPECT_EQ(bar.SubControl(QStyle::CC_ScrollBar, QStyle::SC_ScrollBarSlider).left(), channel.left());
    bar.setValue(200);
    EXPECT_EQ(bar.SubControl(QStyle::CC_ScrollBar, QStyle::SC_ScrollBarSlider).right(), channel.right());
}

TEST_F(ScrollBarTest, KeptPartsGiveThePixelsOfTheWholeDrawing) {
    struct Look {
        QStyle::SubControl active;
        QStyle::State state;
    };
    // The first row is the bar at rest; the others press or hover over one part, which a style may
    // draw differently.
    const Look looks[] = {{QStyle::SC_None, {}},
                          {QStyle::SC_ScrollBarSubLine, QStyle::State_Sunken},
                          {QStyle::SC_ScrollBarAddLine, QStyle::State_Sunken},
                          {QStyle::SC_ScrollBarSlider, QStyle::State_Sunken},
                          {QStyle::SC_ScrollBarSlider, QStyle::State_MouseOver},
                          {QStyle::SC_ScrollBarAddPage, QStyle::State_MouseOver}};
    // The steps next to both ends are taken one by one, because there the trough on one side is
    // empty or a few pixels long. The 16-pixel thumb travels at most 184 pixels over 200 steps, so
    // at position 3 the gap is under 3 pixels.
    for (const int position : {0, 1, 2, 3, 50, 100, 197, 198, 199, 200})
        for (const Look& look : looks) {
            bar.setValue(position);
            QStyleOptionSlider option = bar.Option();
            option.subControls = QStyle::SC_All;
            option.activeSubControls = look.active;
            // The flags are added to those the control set itself, such as enabled and focused, so
            // the rest of the look stays as in use.
            option.state |= look.state;
            // Twice: the first drawing fills the kept parts, the second uses them.
            for (int round = 0; round < 2; ++round) {
                // DifferentPixels gives -1 for pictures of unlike size, so comparing with 0 fails
                // on that too.
                const auto [kept, whole] = DrawnBothWays(&bar, QStyle::CC_ScrollBar, option);
                ASSERT_EQ(DifferentPixels(kept, whole), 0) << "position " << position << ", part " << look.active;
            }
        }
}

TEST_F(ScrollBarTest, TheWindowShowsEveryStepAsTheBarDrawnAfresh) {
    bar.setValue(0);
    for (int i = 0; i <= 200; ++i) {
        // Keys 0 to 199 press Right and walk from 0 to 200; the last turn presses Home and jumps
        // back over the whole channel. Long and short moves leave different areas to repaint, and
        // a piece of the old thumb left in the window would show as a difference.
        QTest::keyClick(&bar, i < 200 ? Qt::Key_Right : Qt::Key_Home);
        // ASSERT ends the test at the first bad step; one stale patch would otherwise be reported
        // again at each step after it.
        ASSERT_EQ(DifferentPixels(Shown(&bar), Rendered(&bar)), 0) << "at " << bar.value();
    }
    QTest::keyClick(&bar, Qt::Key_End);
    EXPECT_EQ(DifferentPixels(Shown(&bar), Rendered(&bar)), 0);
}

// ------------------------------------------------------------------- track bar

class TrackBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        track.setGeometry(0, 0, 217, 22);
        track.setMaximum(360);
        track.setSingleStep(1);
        track.setPageStep(1);
        // The handler keeps the value at the moment of the event as well as the count. The value
        // read after an action could not tell whether the event came before or after the move.
        track.OnChange = [this] {
            log.Record();
            seen.push_back(track.value());
        };
        ShowActive(&track);
        track.setFocus();
    }
    Probe<TTrackBar> track;
    EventLog log;
    std::vector<int> seen;  // the position each OnChange saw
};

// The opposite of the scroll bar, where each of these writes would count. The other track bar
// tests rely on it: they place the bar with setValue and do not clear the log.
TEST_F(TrackBarTest, AProgramWriteRaisesNothing) {
    track.setValue(120);
    track.setValue(240);
    EXPECT_EQ(track.value(), 240);
    EXPECT_EQ(log.Count(), 0);
}

TEST_F(TrackBarTest, AKeyStepRaisesOnPressWithTheNewPositionAndAgainOnRelease) {
    track.setValue(100);
    QTest::keyPress(&track, Qt::Key_Right);
    EXPECT_EQ(seen, (std::vector<int>{101}));
    QTest::keyRelease(&track, Qt::Key_Right);
    EXPECT_EQ(seen, (std::vector<int>{101, 101}));
}

// End and Right both find the bar at 360 already. Each still reports its press and its release, so
// two keys give 2 × 2 = 4 events.
TEST_F(TrackBarTest, AStepThatCannotMoveStillRaises) {
    track.setValue(360);
    QTest::keyClick(&track, Qt::Key_End);
    QTest::keyClick(&track, Qt::Key_Right);
    EXPECT_EQ(track.value(), 360);
    EXPECT_EQ(log.Count(), 4);  // press and release of each
}

class TrackBarKeys : public TrackBarTest, public ::testing::WithParamInterface<KeyStep> {};

// The press alone must report the new position, once. The row that goes from 0 to 0 still expects
// that report, where the scroll bar would expect none.
TEST_P(TrackBarKeys, MovesByTheStep) {
    const KeyStep& s = GetParam();
    track.setValue(s.from);
    QTest::keyPress(&track, s.key);
    EXPECT_EQ(track.value(), s.to);
    EXPECT_EQ(seen, (std::vector<int>{s.to}));
    QTest::keyRelease(&track, s.key);
    EXPECT_EQ(log.Count(), 2);
}

// The page is 1 here, so PageDown and PageUp do the same as the arrows: 100 to 101 and 100 to 99.
INSTANTIATE_TEST_SUITE_P(Steps, TrackBarKeys,
                         ::testing::Values(KeyStep{Qt::Key_Right, 100, 101}, KeyStep{Qt::Key_Down, 100, 101},
                                           KeyStep{Qt::Key_Left, 100, 99}, KeyStep{Qt::Key_Up, 100, 99},
                                           KeyStep{Qt::Key_PageDown, 100, 101}, KeyStep{Qt::Key_PageUp, 100, 99},
                                           KeyStep{Qt::Key_Home, 100, 0}, KeyStep{Qt::Key_End, 100, 360},
                                           KeyStep{Qt::Key_Left, 0, 0}),
                         testsupport::TPrintedCaseName());

TEST_F(TrackBarTest, OtherKeysRaiseNothing) {
    QTest::keyClick(&track, Qt::Key_A);
    QTest::keyClick(&track, Qt::Key_Space);
    EXPECT_EQ(log.Count(), 0);
}

// The click moves by one page, from 100 to 101, and does not carry the thumb to the pointer, which
// is 30 pixels past it. The release ends the action and reports 101 again.
TEST_F(TrackBarTest, AClickInTheChannelIsAPageStepAndEndsTheAction) {
    track.setValue(100);
    const QRect handle = track.SubControl(QStyle::CC_Slider, QStyle::SC_SliderHandle);
    // The minimum keeps the point inside the bar, at column 214 of 217 at most.
    const QPoint right(std::min(track.width() - 3, handle.right() + 30), handle.center().y());
    QTest::mousePress(&track, Qt::LeftButton, {}, right);
    EXPECT_EQ(seen, (std::vector<int>{101}));
    QTest::mouseRelease(&track, Qt::LeftButton, {}, right);
    EXPECT_EQ(seen, (std::vector<int>{101, 101}));
}

// The offsets count from the grip, not from the last point: +10 lies above 180, and -10 below it.
// A pixel is worth more than one position, since 360 positions share fewer than 217 pixels, so
// only the direction is checked. The release repeats the last position as a fourth report.
TEST_F(TrackBarTest, EveryDragMovementRaisesAlsoWithoutMoving) {
    track.setValue(180);
    const QPoint grip = track.SubControl(QStyle::CC_Slider, QStyle::SC_SliderHandle).center();
    QTest::mousePress(&track, Qt::LeftButton, {}, grip);
    EXPECT_EQ(log.Count(), 0);  // taking hold of the thumb is no step
    QTest::mouseMove(&track, grip + QPoint(10, 0));
    QTest::mouseMove(&track, grip + QPoint(10, 2));  // the same position again
    QTest::mouseMove(&track, grip + QPoint(-10, 0));
    // ASSERT, because the lines below index into seen, which may hold fewer than three entries if
    // this fails.
    ASSERT_EQ(log.Count(), 3);
    EXPECT_GT(seen[0], 180);
    EXPECT_EQ(seen[1], seen[0]);
    EXPECT_LT(seen[2], 180);
    QTest::mouseRelease(&track, Qt::LeftButton, {}, grip + QPoint(-10, 0));
    EXPECT_EQ(log.Count(), 4);
    EXPECT_EQ(seen[3], seen[2]);
}

TEST_F(TrackBarTest, TheKeptChannelIsTheStylesChannel) {
    for (const bool focus : {false, true}) {
        QStyleOptionSlider option = track.Option();
        option.subControls = QStyle::SC_SliderGroove;
        // Some styles fill the channel up to the thumb. With value and position at the minimum,
        // the picture of the channel alone does not vary with where the bar stands.
        option.sliderPosition = option.sliderValue = option.minimum;
        // SetUp gave the bar the focus, so the flag is set or cleared by hand to get both looks.
        option.state.setFlag(QStyle::State_HasFocus, focus);
        for (int round = 0; round < 2; ++round) {
            const auto [kept, whole] = DrawnBothWays(&track, QStyle::CC_Slider, option);
            ASSERT_EQ(DifferentPixels(kept, whole), 0) << "focus " << focus;
        }
    }
}

TEST_F(TrackBarTest, TheWindowShowsEveryStepAsTheBarDrawnAfresh) {
    track.setValue(0);
    for (int i = 0; i < 360; ++i) {
        QTest::keyClick(&track, Qt::Key_Right);
        ASSERT_EQ(DifferentPixels(Shown(&track), Rendered(&track)), 0) << "at " << track.value();
    }
    QTest::keyClick(&track, Qt::Key_Home);
    EXPECT_EQ(DifferentPixels(Shown(&track), Rendered(&track)), 0);
    // 360 steps to the right and one Home are 361 keys, and press and release make 2 × 361 = 722.
    EXPECT_EQ(seen.size(), 722u);  // every step was reported, press and release
}

// Beside its channel and its thumb the bar draws nothing but its background:
// no tick marks. Where the style is asked for tick marks, they show there.
TEST_F(TrackBarTest, HasNoTickMarks) {
    EXPECT_EQ(track.orientation(), Qt::Horizontal);
    // Counts the different colours outside the channel and the thumb. Both rectangles come from
    // the option that the picture was drawn with, because asking for tick marks can shift them.
    const auto coloursBeside = [this](const QImage& drawn, const QStyleOptionSlider& option) {
        const QRect channel =
            track.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, &track);
        const QRect thumb = track.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &track);
        std::set<QRgb> colours;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (!channel.contains(x, y) && !thumb.contains(x, y)) colours.insert(drawn.pixel(x, y));
        return colours.size();
    };
    track.clearFocus();  // the focus frame runs along the bar's edge
    track.setValue(180);
    const QImage drawn = Rendered(&track);
    EXPECT_EQ(coloursBeside(drawn, track.Option()), 1u);

    // The counter-test: the same bar with tick marks asked for must give more than one colour.
    // Without it, a count that looked at the wrong pixels would let the check above pass for
    // nothing.
    QStyleOptionSlider ticked = track.Option();
    ticked.tickPosition = QSlider::TicksBelow;
    ticked.subControls = QStyle::SC_All;
    QImage withTicks(track.size(), QImage::Format_RGB32);
    // Starts from the bar's own background, so that the background counts as one colour and
    // anything beyond it was drawn by the style.
    withTicks.fill(drawn.pixel(0, 0));
    {
        QPainter painter(&withTicks);
        track.style()->drawComplexControl(QStyle::CC_Slider, &ticked, &painter, &track);
    }
    EXPECT_GT(coloursBeside(withTicks, ticked), 1u) << "tick marks would pass unnoticed";
}

// ------------------------------------------------------------ keys × modifiers

enum class SliderKind { Track, Scroll };

struct KeyCase {
    SliderKind kind;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int from;
    int to;
};

// A row prints as "track Shift+Left from 2 to 1".
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << (c.kind == SliderKind::Track ? "track " : "scroll ") << KeyText(c.key, c.modifiers) << " from " << c.from
        << " to " << c.to;
}

class SliderKeys : public ::testing::TestWithParam<KeyCase> {};

// The key pressed on a slider inside a window that records what reaches it.
struct KeyWindow : QWidget {
    std::multiset<int> Reached;  // the keys the slider passed on (the modifiers' own too)
    // Qt hands a key event on to the parent when the child ignores it, so a key gets here only if
    // the slider let it pass. Accepting it ends its way.
    void keyPressEvent(QKeyEvent* event) override {
        Reached.insert(event->key());
        event->accept();
    }
};

// Shift or Ctrl held does what the key does alone; only the two ends differ
// from one line or page. With Alt the key is the window's: the slider
// neither moves nor reports, and passes the key on.
TEST_P(SliderKeys, ModifiersNeverReverseAStep) {
    const KeyCase& c = GetParam();
    // The window is declared before its children and so destroyed after them. They take themselves
    // out of it first, and it does not try to delete objects that live on the stack.
    KeyWindow window;
    window.setGeometry(0, 0, 240, 40);
    TTrackBar track(&window);
    TScrollBar bar(&window);
    EventLog log;
    QAbstractSlider* slider = nullptr;
    if (c.kind == SliderKind::Track) {
        track.setGeometry(0, 0, 217, 22);
        track.setMaximum(360);
        track.setSingleStep(1);
        track.setPageStep(1);
        track.OnChange = log.Handler();
        slider = &track;
    } else {
        bar.setGeometry(0, 0, 200, 16);
        bar.setMaximum(200);
        bar.setPageStep(20);
        bar.OnChange = log.Handler();
        slider = &bar;
    }
    slider->setValue(c.from);
    // The scroll bar has counted the write of the start value, unless that value was already its
    // own; the track bar has not. Clearing brings both to zero before the key.
    log.Clear();
    ShowActive(&window);
    slider->setFocus();
    QTest::keyClick(slider, c.key, c.modifiers);
    EXPECT_EQ(slider->value(), c.to);
    const bool alt = c.modifiers.testFlag(Qt::AltModifier);
    // For a key that moves the slider, the track bar reports twice, on press and release, and the
    // scroll bar once. The test therefore asks only whether there was a report at all.
    EXPECT_EQ(log.Count() == 0, alt) << log.Count() << " reports";
    // Counts the tested key alone, because the simulated Shift, Ctrl and Alt presses can reach the
    // window too.
    EXPECT_EQ(window.Reached.count(c.key), alt ? 1u : 0u) << "the key reached the window";
}

// Builds 128 rows: 4 sets of modifiers without Alt times 16 rows, and 4 sets with Alt times 8 keys
// times 2 sliders.
std::vector<KeyCase> KeyCases() {
    std::vector<KeyCase> cases;
    const Qt::KeyboardModifiers held[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                          Qt::ShiftModifier | Qt::ControlModifier};
    // From 2, a reversed step would give 3 in place of 1, and Home gives 0 where a single step
    // gives 1, so each kind of mistake shows in the value.
    for (const Qt::KeyboardModifiers m : held) {
        // The hue slider at 2: line and page are both 1.
        cases.push_back({SliderKind::Track, Qt::Key_Left, m, 2, 1});
        cases.push_back({SliderKind::Track, Qt::Key_Up, m, 2, 1});
        cases.push_back({SliderKind::Track, Qt::Key_Right, m, 2, 3});
        cases.push_back({SliderKind::Track, Qt::Key_Down, m, 2, 3});
        cases.push_back({SliderKind::Track, Qt::Key_PageUp, m, 2, 1});
        cases.push_back({SliderKind::Track, Qt::Key_PageDown, m, 2, 3});
        cases.push_back({SliderKind::Track, Qt::Key_Home, m, 2, 0});
        cases.push_back({SliderKind::Track, Qt::Key_End, m, 2, 360});
        // A scroll bar at 199 of 200, page 20.
        cases.push_back({SliderKind::Scroll, Qt::Key_Left, m, 199, 198});
        cases.push_back({SliderKind::Scroll, Qt::Key_Up, m, 199, 198});
        cases.push_back({SliderKind::Scroll, Qt::Key_Right, m, 199, 200});
        cases.push_back({SliderKind::Scroll, Qt::Key_Down, m, 199, 200});
        cases.push_back({SliderKind::Scroll, Qt::Key_PageUp, m, 199, 179});
        // This row and End start at 100: from 199 a page would be cut from 219 to 200, the same
        // result as one line, and the three could not be told apart.
        cases.push_back({SliderKind::Scroll, Qt::Key_PageDown, m, 100, 120});
        cases.push_back({SliderKind::Scroll, Qt::Key_Home, m, 199, 0});
        cases.push_back({SliderKind::Scroll, Qt::Key_End, m, 100, 200});
    }
    // Alt, alone or with the others: every key leaves either slider where
    // it stands, away from both ends.
    const Qt::KeyboardModifiers withAlt[] = {Qt::AltModifier, Qt::AltModifier | Qt::ShiftModifier,
                                             Qt::AltModifier | Qt::ControlModifier,
                                             Qt::AltModifier | Qt::ShiftModifier | Qt::ControlModifier};
    const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Up,       Qt::Key_Right, Qt::Key_Down,
                            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
    for (const Qt::KeyboardModifiers m : withAlt)
        for (const Qt::Key key : keys) {
            cases.push_back({SliderKind::Track, key, m, 100, 100});
            cases.push_back({SliderKind::Scroll, key, m, 100, 100});
        }
    return cases;
}

// gtest builds these rows while registering the tests, before any of them runs, so KeyCases must
// not depend on a fixture or a widget.
INSTANTIATE_TEST_SUITE_P(Table, SliderKeys, ::testing::ValuesIn(KeyCases()), testsupport::TPrintedCaseName());

}  // namespace

namespace {

// Moving the focus from one scroll bar to the next shows on both.
TEST(ScrollBarFocus, TheBarWithTheFocusLooksDifferent) {
    QWidget window;
    window.resize(220, 60);
    // Declared after the window, so that they are destroyed first and leave it before it would
    // delete its children.
    Probe<TScrollBar> first, second;
    first.setParent(&window);
    second.setParent(&window);
    first.setGeometry(0, 0, 200, 16);
    second.setGeometry(0, 30, 200, 16);
    for (TScrollBar* bar : {static_cast<TScrollBar*>(&first), static_cast<TScrollBar*>(&second)}) {
        // The range comes first: a value set before it would be clamped to the old maximum.
        bar->setMaximum(200);
        bar->setValue(100);
    }
    ShowActive(&window);
    first.setFocus();
    // Each bar is pictured once with the focus and once without; its value stays at 100 in
    // between, so a difference can come only from the focus.
    const QImage firstFocused = Shown(&first), secondPlain = Shown(&second);
    second.setFocus();
    const QImage firstPlain = Shown(&first), secondFocused = Shown(&second);
    EXPECT_GT(DifferentPixels(firstFocused, firstPlain), 0);
    EXPECT_GT(DifferentPixels(secondFocused, secondPlain), 0);
    // The mark lies on the thumb; the rest of the bar stays as it was.
    const QRect thumb = first.SubControl(QStyle::CC_ScrollBar, QStyle::SC_ScrollBarSlider);
    // The pictures and the thumb rectangle both use the bar's own coordinates. The value is the
    // same in both pictures, so one rectangle serves for both.
    for (int y = 0; y < firstPlain.height(); ++y) {
        for (int x = 0; x < firstPlain.width(); ++x) {
            if (firstFocused.pixel(x, y) != firstPlain.pixel(x, y)) {
                ASSERT_TRUE(thumb.contains(x, y)) << x << "," << y << " outside the thumb";
            }
        }
    }
}

}  // namespace

// ------------------------------------------------------ buttons of the mouse

// Each slider beside a button that holds the focus: the middle and the right
// button neither move the slider nor take the focus; the left button's press
// takes it.
template <class Slider>
void CheckOnlyTheLeftButtonWorks(int max) {
    TForm form;
    form.SetClientSize(300, 80);
    auto* slider = new Slider(&form);
    slider->setGeometry(10, 10, 200, 22);
    slider->setMaximum(max);
    EventLog log;
    slider->OnChange = log.Handler();
    auto* button = new TButton(&form);
    button->setGeometry(10, 40, 80, 25);
    ShowActive(&form);
    // The button starts with the focus, so a slider that took it on a middle or right click would
    // be noticed.
    button->setFocus(Qt::TabFocusReason);
    // At 200 by 22 this is the point (150, 11), to the right of the thumb, which stands at 0. A
    // left click there must therefore raise the value.
    const QPoint channel(slider->width() * 3 / 4, slider->height() / 2);
    for (const Qt::MouseButton other : {Qt::MiddleButton, Qt::RightButton}) {
        QTest::mouseClick(slider, other, {}, channel);
        QTest::mouseClick(slider, other, {}, channel);
        EXPECT_EQ(slider->value(), 0) << other;
        EXPECT_EQ(log.Count(), 0) << other;
        EXPECT_EQ(QApplication::focusWidget(), button) << other;
    }
    // Press and release are sent apart, so that the focus is checked while the button is still
    // down: the press takes it, not the release.
    QTest::mousePress(slider, Qt::LeftButton, {}, channel);
    EXPECT_EQ(QApplication::focusWidget(), slider);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, channel);
    // The page step is not set in this test, so any value above 0 will do.
    EXPECT_GT(slider->value(), 0);  // the page step of the left button
}

TEST(SliderButtons, OnlyTheLeftButtonWorksTheScrollBar) { CheckOnlyTheLeftButtonWorks<TScrollBar>(200); }
TEST(SliderButtons, OnlyTheLeftButtonWorksTheTrackBar) { CheckOnlyTheLeftButtonWorks<TTrackBar>(360); }
