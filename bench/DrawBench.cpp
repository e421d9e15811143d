#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <memory>

#include "Graph.h"
#include "ImageDC.h"
#include "KestoDoc.h"

namespace {

// A full paint of both series at their capacity into a full-HD window, as the view does it:
// erase the image, then let the graph draw axes, labels and 20000 markers.
void BM_DrawBothFullSeries(benchmark::State& state) {
    auto doc = std::make_unique<CKestoDoc>();
    for (int i = 0; i < kMaxPoints; ++i) {
        doc->m_voltage.x[i] = i / 2000.0;
        doc->m_voltage.y[i] = 2.5 + std::sin(i * 0.3);
        doc->m_spectrum.x[i] = i * 0.2;
        doc->m_spectrum.y[i] = 100.0 / (1.0 + (i - 500) * (i - 500) / 100.0);
    }
    doc->m_voltage.count = doc->m_spectrum.count = kMaxPoints;
    CGraph graph;
    graph.BindVoltage(&doc->m_voltage.count, doc->m_voltage.x, doc->m_voltage.y);
    graph.BindSpectrum(&doc->m_spectrum.count, doc->m_spectrum.x, doc->m_spectrum.y);
    graph.SetSize(1920, 1080);
    graph.AutoZoom(ShowVoltage | ShowSpectrum);
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        ImageDC dc(&image);
        graph.Draw(&dc, ShowVoltage | ShowSpectrum);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DrawBothFullSeries)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
