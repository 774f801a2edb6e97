// How much the exact arithmetic costs. Each conversion is timed on a fixed
// shuffled set of inputs, so that branches are as unpredictable as they are
// for a user dragging sliders, with three kinds of arithmetic:
//   Production  the model's conversions (exact: integer arithmetic, and the
//               software 64-bit significand where its roundings decide)
//   LongDouble  the same steps in native x87 long double
//   Double      the same steps in plain double (fast, but inexact)
// All three go through the same loop, one call through a function pointer
// per input and the result kept with DoNotOptimize; the production one then
// makes one more call into the model library, as its users do. FullSweep
// converts every input of both tables once. At the end the ratio of
// production to plain double is printed for each direction.

#include "ReferenceConvert.h"
#include "model/ColorConvert.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kInputs = 1 << 16;  // a power of two: the index wraps by masking

const std::vector<TRGBValue>& RGBInputs() {
    static const std::vector<TRGBValue> inputs = [] {
        std::mt19937 random(1);
        std::vector<TRGBValue> v(kInputs);
        for (auto& c : v)
            c = {static_cast<std::int32_t>(random() % 256), static_cast<std::int32_t>(random() % 256),
                 static_cast<std::int32_t>(random() % 256)};
        return v;
    }();
    return inputs;
}

const std::vector<THSVValue>& HSVInputs() {
    static const std::vector<THSVValue> inputs = [] {
        std::mt19937 random(2);
        std::vector<THSVValue> v(kInputs);
        for (auto& c : v)
            c = {static_cast<std::int32_t>(random() % 361), static_cast<std::int32_t>(random() % 201),
                 static_cast<std::int32_t>(random() % 201)};
        return v;
    }();
    return inputs;
}

template <class Convert>
void RunRGBToHSV(benchmark::State& state, Convert convert) {
    const auto& inputs = RGBInputs();
    std::size_t i = 0;
    for (auto _ : state) {
        THSVValue out = convert(inputs[i++ & (kInputs - 1)]);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}

template <class Convert>
void RunHSVToRGB(benchmark::State& state, Convert convert) {
    const auto& inputs = HSVInputs();
    std::size_t i = 0;
    for (auto _ : state) {
        TRGBValue out = convert(inputs[i++ & (kInputs - 1)]);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}

THSVValue ProductionRGBToHSV(const TRGBValue& in) {
    THSVValue out;
    RGBToHSV(in, out);
    return out;
}

TRGBValue ProductionHSVToRGB(const THSVValue& in) {
    TRGBValue out;
    HSVToRGB(in, out);
    return out;
}

void RGBToHSV_Production(benchmark::State& s) { RunRGBToHSV(s, ProductionRGBToHSV); }
void RGBToHSV_LongDouble(benchmark::State& s) { RunRGBToHSV(s, reference::RGBToHSV<long double>); }
void RGBToHSV_Double(benchmark::State& s) { RunRGBToHSV(s, reference::RGBToHSV<double>); }
void HSVToRGB_Production(benchmark::State& s) { RunHSVToRGB(s, ProductionHSVToRGB); }
void HSVToRGB_LongDouble(benchmark::State& s) { RunHSVToRGB(s, reference::HSVToRGB<long double>); }
void HSVToRGB_Double(benchmark::State& s) { RunHSVToRGB(s, reference::HSVToRGB<double>); }

// Repeated, and the fastest repetition counts for the ratios: on a shared
// machine the slower ones measure the other work.
BENCHMARK(RGBToHSV_Production)->Repetitions(3);
BENCHMARK(RGBToHSV_LongDouble)->Repetitions(3);
BENCHMARK(RGBToHSV_Double)->Repetitions(3);
BENCHMARK(HSVToRGB_Production)->Repetitions(3);
BENCHMARK(HSVToRGB_LongDouble)->Repetitions(3);
BENCHMARK(HSVToRGB_Double)->Repetitions(3);

// Both tables in full, as tintora-tables computes them.
void FullSweep(benchmark::State& state) {
    for (auto _ : state) {
        std::uint32_t sum = 0;
        for (std::int32_t r = 0; r <= 255; ++r)
            for (std::int32_t g = 0; g <= 255; ++g)
                for (std::int32_t b = 0; b <= 255; ++b) {
                    THSVValue out;
                    RGBToHSV(TRGBValue{r, g, b}, out);
                    sum += static_cast<std::uint32_t>(out.H + out.S + out.V);
                }
        for (std::int32_t h = 0; h <= 360; ++h)
            for (std::int32_t s = 0; s <= 200; ++s)
                for (std::int32_t v = 0; v <= 200; ++v) {
                    TRGBValue out;
                    HSVToRGB(THSVValue{h, s, v}, out);
                    sum += static_cast<std::uint32_t>(out.R + out.G + out.B);
                }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (16777216 + 14584761));
}
BENCHMARK(FullSweep)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Repetitions(3);

// The goals: production at most this many times plain double, and both
// tables in full in under this many seconds.
constexpr double kRatioGoal = 1.5;
constexpr double kSweepGoalSeconds = 2;

// The console output, and the least CPU time per iteration of each
// benchmark for the closing ratios (CPU time: the machine may be shared).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const double nanoseconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
            const std::string name = run.run_name.function_name;
            const auto known = FNanoseconds.find(name);
            if (known == FNanoseconds.end() || nanoseconds < known->second) FNanoseconds[name] = nanoseconds;
        }
    }

    void PrintRatios() const {
        for (const char* direction : {"RGBToHSV", "HSVToRGB"}) {
            const auto production = FNanoseconds.find(std::string(direction) + "_Production");
            const auto plain = FNanoseconds.find(std::string(direction) + "_Double");
            if (production == FNanoseconds.end() || plain == FNanoseconds.end()) continue;
            const auto native = FNanoseconds.find(std::string(direction) + "_LongDouble");
            const double ratio = production->second / plain->second;
            std::printf(
                "%s CPU time per conversion: production %.1f ns, long double %.1f ns, plain double %.1f ns; "
                "production / plain double = %.2f (goal: at most %.1f, %s)\n",
                direction, production->second, native == FNanoseconds.end() ? 0.0 : native->second, plain->second,
                ratio, kRatioGoal, ratio <= kRatioGoal ? "met" : "missed");
        }
        for (const auto& [name, nanoseconds] : FNanoseconds) {
            if (name.rfind("FullSweep", 0) == 0)
                std::printf("full sweep of both tables: %.3f s CPU time (goal: under %.0f s, %s)\n", nanoseconds / 1e9,
                            kSweepGoalSeconds, nanoseconds / 1e9 < kSweepGoalSeconds ? "met" : "missed");
        }
    }

private:
    std::map<std::string, double> FNanoseconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
