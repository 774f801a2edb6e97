// The controls are tested as real widgets: one QApplication in the Fusion
// style for the whole program, with the system colour table and the font
// substitutes of the application.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>

#include "platform/widgets/Fonts.h"
#include "platform/widgets/Palette.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();  // no display needed
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
    RegisterFontSubstitutes();
    LoadSystemColors(QApplication::palette());
    return RUN_ALL_TESTS();
}
