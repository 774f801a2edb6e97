#pragma once
// The application every Qt test program and the drag benchmark run in: Qt's
// application on the offscreen platform (unless another is asked for), in the
// Fusion style with its standard colours, the font substitutes and the system
// colour table, as the program's own application object sets them up.
// QtTestMain.cpp makes it around the whole run; a suite of the application
// object itself declares with MakeOwnApplicationInEachTest() that each of its
// tests makes the program's own one, from Arguments().

#include <memory>

class QApplication;

class TTestApplication {
public:
    TTestApplication(int& argc, char** argv);
    ~TTestApplication();
    TTestApplication(const TTestApplication&) = delete;
    TTestApplication& operator=(const TTestApplication&) = delete;

    static void UseOffscreenUnlessAsked();
    static bool MakeOwnApplicationInEachTest();
    static bool EachTestMakesItsOwn();
    // The command line a test's own application object is made with.
    static int& ArgumentCount();
    static char** Arguments();

private:
    std::unique_ptr<QApplication> FApp;
};
