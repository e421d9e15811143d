#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "AdcBox.h"
#include "SamplingRun.h"
#include "SimulatedConverterBox.h"
#include "Timer.h"

namespace {

void BM_ReadVoltsSimulated(benchmark::State& state) {
    SimulatedConverterBox simulated(SimulatedBoxSettings{}, SystemCounter());
    AdcBox box(simulated);
    for (auto _ : state) {
        benchmark::DoNotOptimize(box.ReadVolts(5.0));
    }
}
BENCHMARK(BM_ReadVoltsSimulated);

// What one sample costs the run besides its wait: a conversion and three counter reads.
void BM_SampleWork(benchmark::State& state) {
    SimulatedConverterBox simulated(SimulatedBoxSettings{}, SystemCounter());
    AdcBox box(simulated);
    Timer period;
    Timer run;
    run.Start();
    for (auto _ : state) {
        period.Start();
        run.Stop();
        benchmark::DoNotOptimize(box.ReadVolts(5.0));
        benchmark::DoNotOptimize(run.Elapsed());
        period.Stop();
        benchmark::DoNotOptimize(period.Elapsed());
    }
}
BENCHMARK(BM_SampleWork);

void BM_TimerStartStopElapsed(benchmark::State& state) {
    Timer timer;
    for (auto _ : state) {
        timer.Start();
        timer.Stop();
        benchmark::DoNotOptimize(timer.Elapsed());
    }
}
BENCHMARK(BM_TimerStartStopElapsed);

// A run of 10000 samples at 10 kHz on the simulated box through the acquisition's own sampling
// loop, on the calling thread: the spread of the intervals (the acquisition's benchmark runs the
// same loop on a worker thread, as a run does).
void BM_PacedRun10kHz(benchmark::State& state) {
    constexpr int kSamples = 10000;
    constexpr double kFrequency = 10000.0;
    SimulatedConverterBox simulated(SimulatedBoxSettings{}, SystemCounter());
    std::vector<double> times(kSamples);
    std::vector<double> volts(kSamples);
    std::vector<double> intervals(kSamples - 1);
    double meanSum = 0.0;
    double deviationSum = 0.0;
    double medianSum = 0.0;
    double percentile99Sum = 0.0;
    double maximum = 0.0;
    for (auto _ : state) {
        std::atomic<bool> cancel{false};
        std::atomic<int> taken{0};
        RunSampling(times.data(), volts.data(), simulated, SystemCounter(),
                    {kSamples, 5.0, kFrequency}, cancel, taken);
        benchmark::DoNotOptimize(volts.data());

        state.PauseTiming();
        for (int i = 0; i + 1 < kSamples; ++i) {
            intervals[i] = times[i + 1] - times[i];
        }
        double sum = 0.0;
        for (const double interval : intervals) {
            sum += interval;
        }
        const double mean = sum / static_cast<double>(intervals.size());
        double squares = 0.0;
        for (const double interval : intervals) {
            squares += (interval - mean) * (interval - mean);
        }
        std::sort(intervals.begin(), intervals.end());
        meanSum += mean;
        deviationSum += std::sqrt(squares / static_cast<double>(intervals.size() - 1));
        medianSum += intervals[intervals.size() / 2];
        percentile99Sum += intervals[intervals.size() * 99 / 100];
        maximum = std::max(maximum, intervals.back());
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    constexpr double kMicroseconds = 1e6;
    state.counters["mean_us"] = meanSum / runs * kMicroseconds;
    state.counters["sd_us"] = deviationSum / runs * kMicroseconds;
    state.counters["median_us"] = medianSum / runs * kMicroseconds;
    state.counters["p99_us"] = percentile99Sum / runs * kMicroseconds;
    state.counters["max_us"] = maximum * kMicroseconds;
    state.counters["mean_error_pct"] = (meanSum / runs * kFrequency - 1.0) * 100.0;
}
BENCHMARK(BM_PacedRun10kHz)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
