/*
 * Sets up the QApplication for the tests with a fixed style and colours, and holds the flag and
 * command line for suites that build their own.
 */
#include "TestApplication.h"

#include "platform/qt/widgets/Fonts.h"
#include "platform/qt/widgets/Palette.h"

#include <QApplication>
#include <QStyle>

namespace {
bool eachTestMakesItsOwn = false;
int argumentCount = 1;
char programName[] = "tintora_tests";
char* arguments[] = {programName, nullptr};
}  // namespace

TTestApplication::TTestApplication(int& argc, char** argv) {
    // Qt reads QT_QPA_PLATFORM while QApplication is constructed, so this comes first.
    UseOffscreenUnlessAsked();
    FApp = std::make_unique<QApplication>(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
    RegisterFontSubstitutes();
    LoadSystemColors(QApplication::palette());
}

// Defined here because unique_ptr needs the complete QApplication type to delete it.
TTestApplication::~TTestApplication() = default;

void TTestApplication::UseOffscreenUnlessAsked() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Returning true lets a static initialiser set the flag before main reads it.
bool TTestApplication::MakeOwnApplicationInEachTest() { return eachTestMakesItsOwn = true; }

bool TTestApplication::EachTestMakesItsOwn() { return eachTestMakesItsOwn; }

int& TTestApplication::ArgumentCount() { return argumentCount; }

char** TTestApplication::Arguments() { return arguments; }
