/*
 * Drives the plot engine with arbitrary doubles and pixels taken from the fuzz input, drawing into
 * a 400 by 300 pixel buffer measured by a fixed-cell text renderer. The first bytes choose the
 * flags, the zoom mode, the range, the client size and the counts. Then come 16 values for each of
 * the four bound arrays and one full Draw. After that a loop runs: each round applies one tool
 * action, calls the four mappings, zooms to four arbitrary pixels and draws again.
 */
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "Graph.h"

// Feeds the plot engine arbitrary doubles (NaN, infinities, huge and tiny values) as series,
// ranges and sizes, and arbitrary pixels to the mappings and the zoom; drawing must complete
// without undefined behaviour, also for the point readout and the fits placed at any pixel.

namespace {

// Every character is 6 wide and the counted length is capped at 100000, so a text width never
// exceeds 600000 and stays within int; no text is actually drawn.
class CellText : public TextRenderer {
  public:
    TEXTMETRIC Metrics() const override { return {13, 10, 3, 6}; }
    int TextWidth(std::string_view text) const override {
        return static_cast<int>(text.size() > 100000 ? 100000 : text.size()) * 6;
    }
    void DrawOpaque(int, int, std::string_view, COLORREF, COLORREF) override {}
};

// Reinterprets eight input bytes as a double, so every bit pattern can be reached: NaNs,
// infinities, subnormals and the extremes.
double AnyDouble(FuzzedDataProvider& input) {
    std::uint64_t bits = input.ConsumeIntegral<std::uint64_t>();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // What decides the most comes first, so that short inputs reach it.
    const int flags = input.ConsumeIntegralInRange(0, 3);
    const bool autoZoom = input.ConsumeBool();
    const double range[4] = {AnyDouble(input), AnyDouble(input), AnyDouble(input),
                             AnyDouble(input)};
    // The ranges reach below zero to exercise the clamp in SetSize and stop at the buffer's 400 by
    // 300.
    const int width = input.ConsumeIntegralInRange(-10, 400);
    const int height = input.ConsumeIntegralInRange(-10, 300);
    constexpr int kCapacity = 16;
    // Counts never exceed kCapacity, the length of every array, so the graph reads only bound
    // storage.
    int voltageCount = input.ConsumeIntegralInRange(0, kCapacity);
    int spectrumCount = input.ConsumeIntegralInRange(0, kCapacity);
    std::vector<double> xs(kCapacity), ys(kCapacity), fx(kCapacity), fy(kCapacity);
    for (int i = 0; i < kCapacity; ++i) {
        xs[i] = AnyDouble(input);
        ys[i] = AnyDouble(input);
        fx[i] = AnyDouble(input);
        fy[i] = AnyDouble(input);
    }

    CGraph graph;
    graph.BindVoltage(&voltageCount, xs.data(), ys.data());
    graph.BindSpectrum(&spectrumCount, fx.data(), fy.data());
    graph.SetSize(width, height);
    std::vector<std::uint32_t> pixels(400 * 300, 0xffffffffu);
    CellText text;
    CDC dc(PixelBuffer{pixels.data(), 400, 300, 400}, &text);

    if (autoZoom) {
        graph.AutoZoom(flags);
    } else {
        graph.m_xMin = range[0];
        graph.m_xMax = range[1];
        graph.m_yMin = range[2];
        graph.m_yMax = range[3];
    }
    graph.Draw(&dc, flags);
    while (input.remaining_bytes() > 0) {
        const int x = input.ConsumeIntegral<int>();
        const int y = input.ConsumeIntegral<int>();
        // Values 6 and 7 do nothing, so a round may test only the mappings and the zoom.
        switch (input.ConsumeIntegralInRange(0, 7)) {
            case 0:
                graph.SetToolMode(&dc, input.ConsumeIntegralInRange(0, 4));
                break;
            case 1:
                graph.ShowPoint(&dc, x, y);
                break;
            case 2:
                graph.AddLinearPoint(&dc, x, y);
                break;
            case 3:
                graph.AddQuadraticPoint(&dc, x, y);
                break;
            case 4:
                graph.NextLinearSlot();
                graph.NextQuadraticSlot();
                break;
            case 5:
                graph.ClearPoint(&dc);
                graph.ClearLinear(&dc);
                graph.ClearQuadratic(&dc);
                break;
            default:
                break;
        }
        // The results go into volatile variables so the calls cannot be dropped as unused.
        volatile int px = graph.DataToPixelX(AnyDouble(input));
        volatile int py = graph.DataToPixelY(AnyDouble(input));
        volatile double dx = graph.PixelToDataX(input.ConsumeIntegral<int>());
        volatile double dy = graph.PixelToDataY(input.ConsumeIntegral<int>());
        (void)px, (void)py, (void)dx, (void)dy;
        graph.ZoomToPixels(input.ConsumeIntegral<int>(), input.ConsumeIntegral<int>(),
                           input.ConsumeIntegral<int>(), input.ConsumeIntegral<int>());
        graph.Draw(&dc, flags);
    }
    return 0;
}
