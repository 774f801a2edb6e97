// Slider throughput: change reports handled per second, from a user step on a
// slider through the colour model to the repainted number fields, code field
// and sample, with the window shown. A mouse sends at most about 1,000 moves a
// second; the goal is 20,000 handled reports a second so that a drag never lags.
// And the latency of a drag: the time from each mouse move over a slider
// whose handle is held to the end of the paint it causes, whose 99th
// percentile must stay under one frame at 60 Hz.

#include "FormTestSupport.h"
#include "TestApplication.h"
#include "form/qt/HSVWindow.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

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
        FEvent = [this] {
            ++FReports;
            if (FHandler) FHandler();
        };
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
    HSVWindow->MainPage->setCurrentIndex(index);
    HSVForm->MainPageChange();
    QApplication::processEvents();
}

void BM_HueSliderSteps(benchmark::State& state) {
    ShowPage(0);
    QWidget* slider = HSVWindow->Track_H;
    const TReportCounter counter(HSVWindow->Track_H->OnChange);
    int direction = 1;
    for (auto _ : state) {
        if (HSVWindow->Track_H->value() >= 360) direction = -1;
        if (HSVWindow->Track_H->value() <= 0) direction = 1;
        Step(slider, direction > 0 ? Qt::Key_Right : Qt::Key_Left);
    }
    SetRates(state, counter);
}
BENCHMARK(BM_HueSliderSteps)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void BM_RedSliderSteps(benchmark::State& state) {
    ShowPage(1);
    QWidget* slider = HSVWindow->Scroll_R;
    const TReportCounter counter(HSVWindow->Scroll_R->OnChange);
    int direction = 1;
    for (auto _ : state) {
        if (HSVWindow->Scroll_R->value() >= 255) direction = -1;
        if (HSVWindow->Scroll_R->value() <= 0) direction = 1;
        Step(slider, direction > 0 ? Qt::Key_Right : Qt::Key_Left);
    }
    SetRates(state, counter);
}
BENCHMARK(BM_RedSliderSteps)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// A user's drag of the handle: pressed where a press holds it, moved one
// pixel at a time across the groove and back, each move's latency (event in
// to the window painted) recorded in milliseconds. False when no press held
// the handle.
class TDragLatency {
public:
    bool Drag(QAbstractSlider* slider, int moves) {
        slider->setValue(slider->minimum());
        QApplication::processEvents();
        // The handle is where a press holds it (elsewhere a press steps by
        // pages): found from the left, each miss undone.
        const int y = slider->height() / 2;
        QPoint start(-1, y);
        for (int x = 0; x < slider->width() && start.x() < 0; ++x) {
            Send(slider, QEvent::MouseButtonPress, QPoint(x, y), Qt::LeftButton);
            if (slider->isSliderDown()) {
                start.setX(x);
                break;
            }
            Send(slider, QEvent::MouseButtonRelease, QPoint(x, y), Qt::NoButton);
            slider->setValue(slider->minimum());
        }
        if (start.x() < 0) {
            std::fprintf(stderr, "drag: no handle found on %s\n", qPrintable(slider->objectName()));
            return false;
        }
        QApplication::processEvents();
        int x = start.x();
        int direction = 1;
        for (int i = 0; i < moves; ++i) {
            if (x >= slider->width() - 2) direction = -1;
            if (x <= 1) direction = 1;
            x += direction;
            const auto begin = std::chrono::steady_clock::now();
            Send(slider, QEvent::MouseMove, QPoint(x, start.y()), Qt::LeftButton);
            QApplication::processEvents();
            FMilliseconds.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        }
        Send(slider, QEvent::MouseButtonRelease, QPoint(x, start.y()), Qt::NoButton);
        QApplication::processEvents();
        return true;
    }

    // The given percentile (0 to 100) of the latencies recorded.
    double Percentile(double percent) {
        if (FMilliseconds.empty()) return 0;
        std::sort(FMilliseconds.begin(), FMilliseconds.end());
        const auto index = static_cast<std::size_t>(percent / 100 * static_cast<double>(FMilliseconds.size() - 1));
        return FMilliseconds[index];
    }

private:
    static void Send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    std::vector<double> FMilliseconds;
};

}  // namespace

int main(int argc, char** argv) {
    TTestApplication app(argc, argv);
    THSVWindow* form = formtest::CreateShownForm();
    if (!QTest::qWaitForWindowExposed(form)) {
        std::fprintf(stderr, "the window was not exposed\n");
        return 1;
    }
    // Full saturation and value, so that every hue step changes the colour.
    form->Scroll_S->setValue(200);
    form->Scroll_V->setValue(200);
    QApplication::processEvents();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf(
        "goal: at least 20,000 slider reports handled per second (reports_per_second above; items are key steps)\n");

    TDragLatency latency;
    ShowPage(0);
    bool dragged = latency.Drag(form->Track_H, 2000);
    dragged = latency.Drag(form->Scroll_S, 2000) && dragged;
    ShowPage(1);
    dragged = latency.Drag(form->Scroll_R, 2000) && dragged;
    const double p99 = latency.Percentile(99);
    std::printf(
        "drag, mouse move to painted window: median %.3f ms, 99th percentile %.3f ms "
        "(goal: 99th percentile under 16.7 ms, one frame at 60 Hz: %s)\n",
        latency.Percentile(50), p99, dragged && p99 < 16.7 ? "met" : "missed");

    // Leave without the close question: a benchmark writes no settings.
    formtest::DestroyForm();
    return dragged ? 0 : 1;
}
