// The menu's nearest passing colours and its See as preview in the real
// window on the offscreen platform: a chosen fix goes where a set goes (the
// code, the sliders, the sample, the recent colours), and a vision changes
// the pixels the sample is drawn in, and only those.

#include "FormTestSupport.h"

#include "form/qt/SampleMenu.h"

#include <QAccessible>
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

using namespace formtest;

namespace {

// The action whose text reads `text`, its access key's "&" aside.
QAction* ActionNamed(const QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions())
        if (QString(action->text()).remove(u'&') == text) return action;
    return nullptr;
}

// How many of the widget's pixels are exactly `colour`.
int PixelsOf(QWidget* widget, QRgb colour) {
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == (colour | 0xFF000000u);
    return count;
}

class SampleMenuPassAndSeeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallErrorRecorder(); }

    void SetUp() override {
        RemoveSettingsFile();
        form = CreateShownForm();
        menu = form->SampleMenu();
        ASSERT_TRUE(menu);
        menu->Menu();
        ASSERT_TRUE(TakeErrors().empty());
    }

    void TearDown() override {
        EXPECT_TRUE(TakeErrors().empty());
        DestroyForm();
        RemoveSettingsFile();
    }

    THSVWindow* form = nullptr;
    TSampleMenu* menu = nullptr;
};

// #3C76CD is the published nearest colour to #4A90E2 that reaches 4.5:1 on
// white (ΔE_OK 0.0761); #4A90E2 itself gives 3.29:1.
TEST_F(SampleMenuPassAndSeeTest, AFixItemSetsTheCaptionsColour) {
    menu->ApplyColor(RGBToColor(0x4A, 0x90, 0xE2));  // the caption is edited at the start
    ASSERT_EQ(form->MaskRGB->Text(), QStringLiteral("4A90E2"));
    // The menu opened, then its Make it pass submenu from the keyboard.
    menu->Popup(form->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu->Menu()));
    ASSERT_TRUE(menu->PassMenu()->menuAction()->isEnabled());
    menu->Menu()->setActiveAction(menu->PassMenu()->menuAction());
    QTest::keyClick(menu->Menu(), Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu->PassMenu()));
    QAction* fix = ActionNamed(menu->PassMenu(), QStringLiteral("AA: #3C76CD, 4.50:1"));
    ASSERT_TRUE(fix) << menu->PassMenu()->actions().size();
    ASSERT_FALSE(fix->icon().isNull());  // its swatch
    fix->trigger();
    ASSERT_EQ(form->MaskRGB->Text(), QStringLiteral("3C76CD"));
    ASSERT_EQ(form->TextColor->FontColor(), RGBToColor(0x3C, 0x76, 0xCD));
    ASSERT_EQ(form->BackColor->Color(), clWhite);
    ASSERT_EQ(ColorModel.R(), 0x3C);
    ASSERT_EQ(ColorModel.G(), 0x76);
    ASSERT_EQ(ColorModel.B(), 0xCD);
    ASSERT_EQ(form->Track_H->value(), ColorModel.H());  // the sliders of the page shown
    ASSERT_TRUE(menu->RecentColors().Items().front() == (TRGBValue{0x3C, 0x76, 0xCD}));
    // AA is passed now: its item is gone.
    menu->Menu()->hide();
    menu->PassMenu()->popup(QPoint(0, 0));
    ASSERT_FALSE(ActionNamed(menu->PassMenu(), QStringLiteral("AA: #3C76CD, 4.50:1")));
}

// Achromatopsia sees the relative luminance: red's 0.2126 is drawn as
// #7F7F7F, blue's 0.0722 as #4C4C4C.
TEST_F(SampleMenuPassAndSeeTest, SeeAsDrawsTheSampleAsThatVisionSeesItAndBack) {
    menu->ApplyColor(RGBToColor(0, 0, 255));  // the caption blue
    menu->EditBackgroundAction()->trigger();
    menu->ApplyColor(RGBToColor(255, 0, 0));  // on a red panel
    ASSERT_EQ(form->MaskRGB->Text(), QStringLiteral("FF0000"));
    menu->UpdateItems();
    ASSERT_GT(PixelsOf(form->BackColor, qRgb(255, 0, 0)), 0);

    QAction* achromatopsia = ActionNamed(menu->SeeAsMenu(), QStringLiteral("achromatopsia"));
    ASSERT_TRUE(achromatopsia);
    achromatopsia->trigger();
    ASSERT_TRUE(ActionNamed(menu->SeeAsMenu(), QStringLiteral("achromatopsia"))->isChecked());
    ASSERT_FALSE(ActionNamed(menu->SeeAsMenu(), QStringLiteral("normal"))->isChecked());
    ASSERT_EQ(PixelsOf(form->BackColor, qRgb(255, 0, 0)), 0);
    ASSERT_GT(PixelsOf(form->BackColor, qRgb(0x7F, 0x7F, 0x7F)), 0);
    ASSERT_EQ(PixelsOf(form->TextColor, qRgb(0, 0, 255)), 0);
    ASSERT_GT(PixelsOf(form->TextColor, qRgb(0x4C, 0x4C, 0x4C)), 0);
    // Only drawn: the colours held, the code and the sliders are the real ones.
    ASSERT_EQ(form->BackColor->Color(), RGBToColor(255, 0, 0));
    ASSERT_EQ(form->TextColor->FontColor(), RGBToColor(0, 0, 255));
    ASSERT_EQ(form->MaskRGB->Text(), QStringLiteral("FF0000"));
    ASSERT_EQ(ColorModel.R(), 255);
    ASSERT_EQ(ColorModel.B(), 0);
    ASSERT_TRUE(QAccessible::queryAccessibleInterface(form->BackColor)
                    ->text(QAccessible::Description)
                    .startsWith(QStringLiteral("Shown as achromatopsia sees it: text colour 4C4C4C on background "
                                               "colour 7F7F7F. ")));
    ASSERT_TRUE(form->BackColor->toolTip().endsWith(QStringLiteral(", as achromatopsia sees it")));

    ActionNamed(menu->SeeAsMenu(), QStringLiteral("normal"))->trigger();
    ASSERT_GT(PixelsOf(form->BackColor, qRgb(255, 0, 0)), 0);
    ASSERT_EQ(PixelsOf(form->BackColor, qRgb(0x7F, 0x7F, 0x7F)), 0);
    ASSERT_GT(PixelsOf(form->TextColor, qRgb(0, 0, 255)), 0);
    ASSERT_TRUE(QAccessible::queryAccessibleInterface(form->BackColor)
                    ->text(QAccessible::Description)
                    .startsWith(QStringLiteral("Text colour 0000FF on background colour FF0000. ")));
}

// A colour set while a simulation is shown is drawn simulated too.
TEST_F(SampleMenuPassAndSeeTest, TheSimulationFollowsANewColour) {
    menu->EditBackgroundAction()->trigger();
    menu->UpdateItems();
    ActionNamed(menu->SeeAsMenu(), QStringLiteral("achromatopsia"))->trigger();
    menu->ApplyColor(RGBToColor(255, 0, 0));
    ASSERT_EQ(form->BackColor->Color(), RGBToColor(255, 0, 0));
    ASSERT_GT(PixelsOf(form->BackColor, qRgb(0x7F, 0x7F, 0x7F)), 0);
    ASSERT_EQ(PixelsOf(form->BackColor, qRgb(255, 0, 0)), 0);
}

}  // namespace
