// Slider throughput: change reports handled per second, from a user step on a
// slider through the colour model to the repainted number fields, code field
// and sample, with the window shown. A mouse sends at most about 1,000 moves a
// second; the goal is 20,000 handled reports a second so that a drag never lags.

#include "FormTestSupport.h"
#include "TestApplication.h"
#include "form/HSVForm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// One user step on a slider, then everything it made dirty is painted.
void Step(QWidget* slider, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(slider, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(slider, &release);
    QApplication::processEvents();
}

// Counts the change reports a slider raises, each still going on to the
// window's handler: a track bar reports a key step twice (the step, then the
// end of the action when the key is let go), a scroll bar once.
class TReportCounter {
public:
    explicit TReportCounter(TNotifyEvent& event) : FEvent(event), FHandler(event) {
        FEvent = TNotifyEvent([this](QObject* sender) {
            ++FReports;
            FHandler(sender);
        });
    }
    ~TReportCounter() { FEvent = FHandler; }
    TReportCounter(const TReportCounter&) = delete;
    TReportCounter& operator=(const TReportCounter&) = delete;

    double Reports() const { return static_cast<double>(FReports); }

private:
    TNotifyEvent& FEvent;
    TNotifyEvent FHandler;
    long FReports = 0;
};

void SetRates(benchmark::State& state, const TReportCounter& counter) {
    state.SetItemsProcessed(state.iterations());
    state.counters["reports_per_second"] = benchmark::Counter(counter.Reports(), benchmark::Counter::kIsRate);
}

// The page shown, synchronised and painted before the clock runs: the set-up
// is no part of a step.
void ShowPage(int index) {
    HSVForm->MainPage->setCurrentIndex(index);
    HSVForm->MainPageChange(HSVForm->MainPage);
    QApplication::processEvents();
}

void BM_HueSliderSteps(benchmark::State& state) {
    ShowPage(0);
    QWidget* slider = HSVForm->Track_H;
    const TReportCounter counter(HSVForm->Track_H->OnChange);
    int direction = 1;
    for (auto _ : state) {
        if (HSVForm->Track_H->Position() >= 360) direction = -1;
        if (HSVForm->Track_H->Position() <= 0) direction = 1;
        Step(slider, direction > 0 ? Qt::Key_Right : Qt::Key_Left);
    }
    SetRates(state, counter);
}
BENCHMARK(BM_HueSliderSteps)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void BM_RedSliderSteps(benchmark::State& state) {
    ShowPage(1);
    QWidget* slider = HSVForm->Scroll_R;
    const TReportCounter counter(HSVForm->Scroll_R->OnChange);
    int direction = 1;
    for (auto _ : state) {
        if (HSVForm->Scroll_R->Position() >= 255) direction = -1;
        if (HSVForm->Scroll_R->Position() <= 0) direction = 1;
        Step(slider, direction > 0 ? Qt::Key_Right : Qt::Key_Left);
    }
    SetRates(state, counter);
}
BENCHMARK(BM_RedSliderSteps)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    TTestApplication app(argc, argv);
    THSVForm* form = formtest::CreateShownForm();
    if (!QTest::qWaitForWindowExposed(form)) {
        std::fprintf(stderr, "the window was not exposed\n");
        return 1;
    }
    // Full saturation and value, so that every hue step changes the colour.
    form->Scroll_S->SetPosition(200);
    form->Scroll_V->SetPosition(200);
    QApplication::processEvents();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("goal: at least 20,000 slider reports handled per second (reports_per_second above; items are key steps)\n");

    // Leave without the close question: a benchmark writes no settings.
    formtest::DestroyForm();
    return 0;
}
