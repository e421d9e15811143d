/*
 * Times the document's spectrum computation on a full series: a 100 Hz sine around 2.5 V, sampled
 * at 2000 Hz. Only the aggregates of ten repetitions are reported.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "KestoDoc.h"

namespace {

// The longest run: 10000 samples at 2000 Hz, of which the spectrum transforms 8192.
void BM_ComputeSpectrumOfTheLongestRun(benchmark::State& state) {
    auto doc = std::make_unique<CKestoDoc>();
    DataSeries& v = doc->m_voltage;
    for (int i = 0; i < kMaxPoints; ++i) {
        v.x[i] = i / 2000.0;
        v.y[i] = 2.5 + std::sin(2.0 * 3.141592653589793 * 100.0 * v.x[i]);
    }
    v.count = kMaxPoints;
    for (auto _ : state) {
        doc->ComputeSpectrum();
        benchmark::DoNotOptimize(doc->m_spectrum.y);
        // ClobberMemory keeps the writes into the spectrum from being dropped as unused.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComputeSpectrumOfTheLongestRun)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
