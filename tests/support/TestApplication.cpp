#include "TestApplication.h"

#include "platform/widgets/Fonts.h"
#include "platform/widgets/Palette.h"

#include <QApplication>
#include <QStyle>

TTestApplication::TTestApplication(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    FApp = std::make_unique<QApplication>(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
    RegisterFontSubstitutes();
    LoadSystemColors(QApplication::palette());
}

TTestApplication::~TTestApplication() = default;
