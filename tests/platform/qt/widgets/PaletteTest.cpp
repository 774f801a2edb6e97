// The colours: RGB values to Qt's and back, and the system colours taken
// from the application's palette.
#include <QApplication>

#include "WidgetsTestSupport.h"
#include "platform/qt/widgets/Palette.h"

namespace {

TEST(Palette, RGBColoursConvertBothWays) {
    const TColor c = RGBToColor(0x12, 0x34, 0x56);
    EXPECT_EQ(ToQColor(c), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(FromQColor(QColor(0x12, 0x34, 0x56)), c);
    EXPECT_EQ(FromQColor(QColor(0x12, 0x34, 0x56, 0x80)), c);  // alpha ignored
}

TEST(Palette, SystemColoursComeFromThePalette) {
    QPalette p;
    p.setColor(QPalette::Base, QColor(250, 251, 252));
    p.setColor(QPalette::WindowText, QColor(1, 2, 3));
    p.setColor(QPalette::Button, QColor(200, 201, 202));
    LoadSystemColors(p);
    EXPECT_EQ(ToQColor(clWindow), QColor(250, 251, 252));
    EXPECT_EQ(ToQColor(clWindowText), QColor(1, 2, 3));
    EXPECT_EQ(ToQColor(clBtnFace), QColor(200, 201, 202));
    LoadSystemColors(QApplication::palette());
    EXPECT_EQ(ToQColor(clBtnFace), QApplication::palette().color(QPalette::Button));
}

}  // namespace
