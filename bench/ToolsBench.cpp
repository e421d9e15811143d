#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "FrameworkIds.h"
#include "Graph.h"
#include "ImageDC.h"
#include "KestoView.h"

namespace {

// The parabola through three points drawn (and, every other time, removed) across a plot 1800
// pixels wide: one segment per column, each through the mappings, with its equation.
void BM_DrawQuadraticFit(benchmark::State& state) {
    CGraph graph;
    graph.SetSize(1920, 1080);
    graph.m_xMin = 0.0;
    graph.m_xMax = 10.0;
    graph.m_yMin = 0.0;
    graph.m_yMax = 10.0;
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(Qt::white);
    ImageDC dc(&image);
    graph.Draw(&dc, 0);
    const DataPoint points[3] = {{1.0, 1.0}, {5.0, 9.0}, {9.0, 1.0}};
    for (int i = 0; i < 3; ++i) {
        graph.m_quadData[i] = points[i];
        graph.m_quadSet[i] = true;
    }
    for (auto _ : state) {
        graph.DrawQuadraticFit(&dc, true);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DrawQuadraticFit)->Unit(benchmark::kMicrosecond);

// One mouse move of the zoom tool on a full-HD view: a surface on the client area, the band of
// the last move erased and the new one drawn, both nearly as large as the window.
void BM_RubberBandStep(benchmark::State& state) {
    CKestoView view;
    view.resize(1920, 1080);
    view.show();
    QApplication::processEvents();
    view.OnToolsZoom();
    view.OnLButtonDown(MK_LBUTTON, CPoint{50, 50});
    int step = 0;
    for (auto _ : state) {
        const int offset = (step++ % 2) * 60;
        view.OnMouseMove(MK_LBUTTON, CPoint{1850 - offset, 1030 - offset});
        benchmark::DoNotOptimize(view.BackingImage()->constBits());
    }
}
BENCHMARK(BM_RubberBandStep)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
