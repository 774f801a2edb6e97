#pragma once
// The application every Qt test program and the drag benchmark run in: Qt's
// application on the offscreen platform (unless another is asked for), in the
// Fusion style with its standard colours, the font substitutes and the system
// colour table, as the program's own application object sets them up.

#include <memory>

class QApplication;

class TTestApplication {
public:
    TTestApplication(int& argc, char** argv);
    ~TTestApplication();
    TTestApplication(const TTestApplication&) = delete;
    TTestApplication& operator=(const TTestApplication&) = delete;

private:
    std::unique_ptr<QApplication> FApp;
};
