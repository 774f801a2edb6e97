/*
 * Checks TLabel and TPanel by sending mouse events to them and by comparing rendered pixels and
 * geometry. The sample fixture nests a label in a panel in a shown window and logs the clicks of
 * the two separately, so a test can tell which of them took a click. The parameterised suites
 * after it compare a caption with the one QLabel draws, then check when a new caption resizes the
 * label and when the bounds given by the program stay.
 */
#include <QFontMetrics>
#include <QLabel>

#include "WidgetsTestSupport.h"
#include "platform/qt/widgets/Fonts.h"
#include "platform/qt/widgets/Labels.h"
#include "platform/qt/widgets/Palette.h"

namespace {

// The sample: a panel with an opaque caption label in its middle.
class SampleTest : public ::testing::Test {
protected:
    // The label's bounds are set after its caption, because a label sizes itself to a new caption
    // unless told not to. The window is shown last, when both controls and their handlers are in
    // place.
    void SetUp() override {
        window.resize(297, 173);
        panel = new TPanel(&window);
        panel->setGeometry(120, 120, 169, 49);
        panel->SetCaption("BackColor");
        label = new TLabel(panel);
        label->setFont(MakeFont(kFontFaceArial, -21, true));
        label->SetCaption("Text Color");
        label->SetAlignment(taCenter);
        label->setGeometry(32, 13, 104, 24);
        label->SetFontColor(clBlack);
        panel->OnClick = panelClicks.Handler();
        label->OnClick = labelClicks.Handler();
        ShowActive(&window);
    }
    // The point is in the widget's own coordinates. A grab includes the child widgets, so a point
    // of the panel that lies under the label gives the label's pixel.
    QColor PixelAt(QWidget* w, QPoint p) { return w->grab().toImage().pixelColor(p); }

    // Parent of the panel, which is the parent of the label: the window deletes both, and the
    // pointers below own nothing.
    QWidget window;
    TPanel* panel = nullptr;
    TLabel* label = nullptr;
    EventLog panelClicks, labelClicks;
};

TEST_F(SampleTest, AClickOnTheLabelRaisesOnlyTheLabels) {
    // Qt passes a mouse event that a widget ignores on to its parent, so the panel's count of zero
    // matters here as much as the label's one.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(50, 12));
    EXPECT_EQ(labelClicks.Count(), 1);
    EXPECT_EQ(panelClicks.Count(), 0);
}

TEST_F(SampleTest, AClickOnThePanelBesideTheLabelRaisesOnlyThePanels) {
    // x 10 is left of the label, which begins at x 32 of the panel.
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(10, 25));
    EXPECT_EQ(panelClicks.Count(), 1);
    EXPECT_EQ(labelClicks.Count(), 0);
}

TEST_F(SampleTest, AReleaseOutsideIsNoClick) {
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(50, 12));
    // The point is outside both controls: x 150 is past the label's width of 104, and in the panel
    // it is 32 + 150 = 182, past the width of 169.
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(150, 12));
    EXPECT_EQ(labelClicks.Count(), 0);
    EXPECT_EQ(panelClicks.Count(), 0);
}

TEST_F(SampleTest, TheLabelFollowsThePanelsColour) {
    panel->SetColor(clWhite);
    EXPECT_EQ(panel->Color(), clWhite);
    EXPECT_EQ(PixelAt(label, QPoint(1, 1)), QColor(Qt::white));
    EXPECT_EQ(PixelAt(panel, QPoint(5, 5)), QColor(Qt::white));
    // A second colour shows that the label follows later changes too and did not just pick up the
    // first one.
    panel->SetColor(RGBToColor(255, 128, 0));
    EXPECT_EQ(PixelAt(label, QPoint(1, 1)), QColor(255, 128, 0));
}

TEST_F(SampleTest, TheCaptionIsDrawnInTheFontColour) {
    panel->SetColor(clWhite);
    label->SetFontColor(RGBToColor(0, 0, 255));
    EXPECT_EQ(label->FontColor(), RGBToColor(0, 0, 255));
    const QImage shot = label->grab().toImage();
    bool blue = false;
    // One pixel of exactly the font colour is enough and ends the search. Smoothed glyph edges are
    // mixed with the white background and do not count.
    for (int y = 0; y < shot.height() && !blue; ++y)
        for (int x = 0; x < shot.width() && !blue; ++x) blue = shot.pixelColor(x, y) == QColor(0, 0, 255);
    EXPECT_TRUE(blue);
}

TEST_F(SampleTest, ThePanelHasALoweredOnePixelBevel) {
    EXPECT_EQ(panel->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(panel->frameWidth(), 1);
    panel->SetColor(clWhite);
    const QImage shot = panel->grab().toImage();
    EXPECT_NE(shot.pixelColor(0, 20), QColor(Qt::white));  // the shadowed left edge
    // The frame is one pixel wide, so x 1 is already the panel's own background.
    EXPECT_EQ(shot.pixelColor(1, 20), QColor(Qt::white));
}

TEST_F(SampleTest, TheWindowShowsEachNewColourAsTheLabelDrawnAfresh) {
    // One colour comes twice in a row, so setting the colour the label already has is covered as
    // well.
    for (const TColor colour : {RGBToColor(255, 0, 0), RGBToColor(0, 128, 255), RGBToColor(0, 128, 255), clBlack}) {
        label->SetFontColor(colour);
        ASSERT_EQ(DifferentPixels(Shown(label), Rendered(label)), 0) << colour;
    }
}

// A caption drawn by TLabel and by a plain QLabel with the same settings and
// the same text colour: the same pixels.
struct CaptionCase {
    const char* caption;
    const char* face;
    // Negative in the cases below; PrintTo turns the sign, so -21 is printed as 21.
    int height;
    bool bold;
    Qt::Alignment alignment;
    QSize size;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// the struct. The first case prints as "Text Color Arial 21 bold 104x24"; the size is needed in
// it, as the second case differs in nothing else.
void PrintTo(const CaptionCase& c, std::ostream* os) {
    *os << c.caption << ' ' << c.face << ' ' << -c.height << (c.bold ? " bold " : " ") << c.size.width() << 'x'
        << c.size.height();
}

class CaptionLikeQLabel : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionLikeQLabel, SamePixels) {
    const CaptionCase& c = GetParam();
    const QFont font = MakeFont(QString::fromUtf8(c.face), c.height, c.bold);
    const QColor colour(20, 90, 200);
    TLabel mine;
    mine.setFont(font);
    // Keeps the caption from changing the size, so that both labels are compared at the size of
    // the case.
    mine.SetAutoSize(false);
    mine.setAlignment(c.alignment);
    mine.SetCaption(QString::fromUtf8(c.caption));
    mine.SetFontColor(FromQColor(colour));
    mine.resize(c.size);
    QLabel plain;
    plain.setFont(font);
    // The plain label is put on equal terms: its text is not searched for markup, it fills its own
    // background, and no margin or indent moves the glyphs.
    plain.setTextFormat(Qt::PlainText);
    plain.setAutoFillBackground(true);
    plain.setMargin(0);
    plain.setIndent(0);
    plain.setAlignment(c.alignment);
    plain.setText(QString::fromUtf8(c.caption));
    QPalette p = plain.palette();
    p.setColor(QPalette::WindowText, colour);
    plain.setPalette(p);
    plain.resize(c.size);
    const QImage shot = Rendered(&mine);
    EXPECT_EQ(DifferentPixels(shot, Rendered(&plain)), 0);
    // Two blank labels would be equal too, so the shot must also differ from an image filled with
    // nothing but the background colour.
    QImage background(c.size, QImage::Format_RGB32);
    background.fill(mine.palette().color(QPalette::Window));
    EXPECT_GT(DifferentPixels(shot, background), 0);  // the caption is there
}

// The widths 104 and 105 leave an even and an odd remainder around the same centred text, so the
// rounding of its left edge is compared both ways. Other cases cover a second line, spaces at the
// ends and vertical centring.
INSTANTIATE_TEST_SUITE_P(
    Captions, CaptionLikeQLabel,
    ::testing::Values(CaptionCase{"Text Color", "Arial", -21, true, Qt::AlignHCenter | Qt::AlignTop, {104, 24}},
                      CaptionCase{"Text Color", "Arial", -21, true, Qt::AlignHCenter | Qt::AlignTop, {105, 24}},
                      CaptionCase{"H", "Arial", -16, true, Qt::AlignRight | Qt::AlignTop, {12, 19}},
                      CaptionCase{"RGB", "Arial", -16, true, Qt::AlignLeft | Qt::AlignTop, {36, 19}},
                      CaptionCase{"\u00BA", "Arial", -13, false, Qt::AlignLeft | Qt::AlignTop, {5, 16}},
                      CaptionCase{"Version 2.21", "Arial", -12, false, Qt::AlignLeft | Qt::AlignTop, {69, 15}},
                      CaptionCase{
                          "\u8A2D\u5B9A abc", "IPAPGothic", -12, false, Qt::AlignHCenter | Qt::AlignTop, {77, 15}},
                      CaptionCase{"Two\nlines", "Arial", -12, false, Qt::AlignLeft | Qt::AlignTop, {60, 30}},
                      CaptionCase{" spaced ", "Arial", -12, false, Qt::AlignRight | Qt::AlignTop, {60, 15}},
                      CaptionCase{"Middle", "Arial", -12, false, Qt::AlignHCenter | Qt::AlignVCenter, {60, 30}}),
    testsupport::TPrintedCaseName());

struct SizeCase {
    TAlignment alignment;
    int left;  // after the caption grows from "H" to "HHH"
};

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << (c.alignment == taLeftJustify ? "left" : c.alignment == taRightJustify ? "right" : "centre");
}

class LabelAutoSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(LabelAutoSize, TakesTheCaptionsSizeKeepingTheAlignedEdge) {
    QWidget parent;
    auto* label = new TLabel(&parent);
    label->setFont(MakeFont(kFontFaceArial, -16, true));
    label->SetAlignment(GetParam().alignment);
    label->SetCaption("H");
    // Set after "H", so the right edge is at 40 + 12 = 52 whatever width the font gave that
    // caption.
    label->setGeometry(40, 13, 12, 19);
    const QFontMetrics metrics(label->font());
    label->SetCaption("HHH");
    const int w = metrics.horizontalAdvance("HHH");
    EXPECT_EQ(label->width(), w);
    EXPECT_EQ(label->height(), metrics.height());
    // Right-justified, the right edge stays at 52 and the left one moves: a caption 36 wide would
    // start at x 16. A centred label keeps its left edge, just as a left-justified one does.
    EXPECT_EQ(label->x(), GetParam().alignment == taRightJustify ? 52 - w : 40);
}

INSTANTIATE_TEST_SUITE_P(Alignments, LabelAutoSize,
                         ::testing::Values(SizeCase{taLeftJustify, 40}, SizeCase{taRightJustify, 0},
                                           SizeCase{taCenter, 40}),
                         testsupport::TPrintedCaseName());

// Bounds the program sets stay as given, though they differ from the size of
// the caption: set after the caption, or with the size not following it.
struct BoundsCase {
    // Also becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    bool autoSize;
    const char* caption;  // set before the bounds; null: none
    QRect bounds;
    const char* laterCaption;  // set after them; null: none
};

void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.name; }

class LabelBounds : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(LabelBounds, StayAsGiven) {
    const BoundsCase& c = GetParam();
    TLabel label;
    // Comes before the captions, so that with the size not following, the long later caption
    // leaves 30 by 40 alone. With it following, "RGB" sizes the label first and the bounds set
    // afterwards replace that size.
    label.SetAutoSize(c.autoSize);
    if (c.caption) label.SetCaption(c.caption);
    label.setGeometry(c.bounds.x(), c.bounds.y(), c.bounds.width(), c.bounds.height());
    if (c.laterCaption) label.SetCaption(c.laterCaption);
    // The caption on show at the end; each case sets at least one of the two.
    const QString shown = QString::fromUtf8(c.laterCaption ? c.laterCaption : c.caption);
    const QFontMetrics metrics(label.font());
    ASSERT_NE(QSize(metrics.horizontalAdvance(shown), metrics.height()), c.bounds.size())
        << "the caption's own size would pass unnoticed";
    EXPECT_EQ(label.geometry(), c.bounds);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, LabelBounds,
    ::testing::Values(
        BoundsCase{"WithoutAutoSizeKeepsItsBounds", false, nullptr, {1, 2, 30, 40}, "A much longer caption"},
        BoundsCase{"BoundsAreSetAsGiven", true, "RGB", {8, 121, 36, 19}, nullptr}),
    [](const ::testing::TestParamInfo<BoundsCase>& info) { return std::string(info.param.name); });

}  // namespace
