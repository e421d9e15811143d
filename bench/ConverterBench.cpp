/*
 * Times single pieces of the sampling work on the simulated converter box over the system counter.
 * It covers one voltage reading through AdcBox, the timer work that goes with one sample, and a
 * bare start, stop and elapsed cycle of a timer.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "AdcBox.h"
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
    // The run timer starts once, outside the loop, so each pass only stops it and reads its
    // elapsed time. The period timer is started and stopped on every pass.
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

}  // namespace
