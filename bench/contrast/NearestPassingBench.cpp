// How long one search for the nearest passing colour takes: 1,000 random
// pairs of a colour and the other colour (a fixed seed), each at every
// level, 3,000 searches in all. Each search is timed on its own in CPU time
// (the machine may be shared), its least time over the runs counting; at the
// end the 50th and 99th percentiles and the longest are printed against the
// goal: one frame at 60 Hz at the 99th percentile.

#include "model/NearestPassing.h"

#include <benchmark/benchmark.h>

#include <time.h>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr int kPairs = 1000;
constexpr double kGoalMilliseconds = 16.0;
constexpr TContrastLevel kLevels[] = {TContrastLevel::AA, TContrastLevel::AAA, TContrastLevel::AALarge};

struct TSearchInput {
    TRGBValue Color;
    TRGBValue Other;
    TContrastLevel Level;
};

const std::vector<TSearchInput>& Inputs() {
    static const std::vector<TSearchInput> inputs = [] {
        std::mt19937 random(1);
        std::vector<TSearchInput> v;
        for (int i = 0; i < kPairs; ++i) {
            const TRGBValue color = UnpackRGB(random() & 0xFFFFFF);
            const TRGBValue other = UnpackRGB(random() & 0xFFFFFF);
            for (TContrastLevel level : kLevels) v.push_back({color, other, level});
        }
        return v;
    }();
    return inputs;
}

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The least time of each search over the runs so far, in milliseconds.
std::vector<double>& LeastMilliseconds() {
    static std::vector<double> least(Inputs().size(), std::numeric_limits<double>::infinity());
    return least;
}

void NearestPassing_RandomPairs(benchmark::State& state) {
    const auto& inputs = Inputs();
    auto& least = LeastMilliseconds();
    for (auto _ : state) {
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            const double start = ThreadSeconds();
            std::optional<TPassingColor> nearest =
                NearestPassingColor(inputs[i].Color, inputs[i].Other, inputs[i].Level);
            benchmark::DoNotOptimize(nearest);
            least[i] = std::min(least[i], (ThreadSeconds() - start) * 1e3);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(inputs.size()));
}
BENCHMARK(NearestPassing_RandomPairs)->Unit(benchmark::kMillisecond)->Iterations(3);

double Percentile(const std::vector<double>& sorted, double fraction) {
    return sorted[static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1))];
}

void PrintPercentiles() {
    std::vector<double> sorted = LeastMilliseconds();
    std::sort(sorted.begin(), sorted.end());
    const double p99 = Percentile(sorted, 0.99);
    std::printf(
        "nearest passing colour, %zu searches (%d random pairs, every level), CPU time per search: "
        "50th percentile %.3f ms, 99th percentile %.3f ms, longest %.3f ms (goal: 99th percentile at most %.0f ms, "
        "%s)\n",
        sorted.size(), kPairs, Percentile(sorted, 0.5), p99, sorted.back(), kGoalMilliseconds,
        p99 <= kGoalMilliseconds ? "met" : "missed");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    PrintPercentiles();
    benchmark::Shutdown();
    return 0;
}
