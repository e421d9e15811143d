#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "HighResolutionCounter.h"
#include "SamplingRun.h"
#include "SimulatedConverterBox.h"

namespace {

// The sampling of a run as Device > Acquire Data performs it: the paced loop on a worker thread,
// on the simulated box over the system counter, 10000 samples at 10 kHz. Reports the mean and
// median interval between time stamps, their standard deviation, and how far the intervals stray
// from the 100 us period. Each pass is paced from the start of the one before, so a stall of the
// thread (another program, the hypervisor) lengthens the run by its whole length; the stalls
// (intervals over 1 ms) and the mean of the other intervals are reported apart.
void BM_AcquireRun10kHz(benchmark::State& state) {
    constexpr int kSamples = 10000;
    constexpr double kFrequency = 10000.0;
    constexpr double kPeriod = 1.0 / kFrequency;
    constexpr double kStall = 1e-3;
    constexpr double kMicroseconds = 1e6;
    SimulatedConverterBox box(SimulatedBoxSettings{}, SystemCounter());
    std::vector<double> x(kSamples);
    std::vector<double> y(kSamples);
    std::vector<double> intervals(kSamples - 1);
    std::vector<double> deviations(kSamples - 1);
    double mean = 0.0;
    double median = 0.0;
    double spread = 0.0;
    double steadyMean = 0.0;
    double stalls = 0.0;
    double p99 = 0.0;
    double worst = 0.0;
    for (auto _ : state) {
        std::atomic<bool> cancel{false};
        std::atomic<int> taken{0};
        int samples = 0;
        std::thread worker([&] {
            samples = RunSampling(x.data(), y.data(), box, SystemCounter(),
                                  {kSamples, 5.0, kFrequency}, cancel, taken);
        });
        worker.join();
        benchmark::DoNotOptimize(y.data());

        state.PauseTiming();
        if (samples != kSamples) {
            state.SkipWithError("the run ended early");
            break;
        }
        mean = (x[kSamples - 1] - x[0]) / (kSamples - 1);
        double steadySum = 0.0;
        int steadyCount = 0;
        stalls = 0.0;
        for (int i = 0; i + 1 < kSamples; ++i) {
            intervals[i] = x[i + 1] - x[i];
            deviations[i] = std::abs(intervals[i] - kPeriod);
            if (intervals[i] > kStall) {
                stalls += 1.0;
            } else {
                steadySum += intervals[i];
                ++steadyCount;
            }
        }
        steadyMean = steadyCount > 0 ? steadySum / steadyCount : 0.0;
        double squares = 0.0;
        for (const double interval : intervals) {
            squares += (interval - mean) * (interval - mean);
        }
        spread = std::sqrt(squares / (kSamples - 2));
        std::sort(intervals.begin(), intervals.end());
        std::sort(deviations.begin(), deviations.end());
        median = intervals[intervals.size() / 2];
        p99 = deviations[deviations.size() * 99 / 100];
        worst = deviations.back();
        state.ResumeTiming();
    }
    state.counters["mean_us"] = mean * kMicroseconds;
    state.counters["mean_error_pct"] = (mean / kPeriod - 1.0) * 100.0;
    state.counters["median_us"] = median * kMicroseconds;
    state.counters["sd_us"] = spread * kMicroseconds;
    state.counters["p99_deviation_us"] = p99 * kMicroseconds;
    state.counters["max_deviation_us"] = worst * kMicroseconds;
    state.counters["stalls"] = stalls;
    state.counters["mean_without_stalls_error_pct"] = (steadyMean / kPeriod - 1.0) * 100.0;
}
BENCHMARK(BM_AcquireRun10kHz)
    ->Iterations(1)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
