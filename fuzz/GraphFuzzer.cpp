#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "Graph.h"

// Feeds the plot engine arbitrary doubles (NaN, infinities, huge and tiny values) as series,
// ranges and sizes, and arbitrary pixels to the mappings and the zoom; drawing must complete
// without undefined behaviour.

namespace {

class CellText : public TextRenderer {
  public:
    TEXTMETRIC Metrics() const override { return {13, 10, 3, 6}; }
    int TextWidth(std::string_view text) const override {
        return static_cast<int>(text.size() > 100000 ? 100000 : text.size()) * 6;
    }
    void DrawOpaque(int, int, std::string_view, COLORREF, COLORREF) override {}
};

double AnyDouble(FuzzedDataProvider& input) {
    std::uint64_t bits = input.ConsumeIntegral<std::uint64_t>();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    constexpr int kCapacity = 64;
    std::vector<double> xs(kCapacity), ys(kCapacity), fx(kCapacity), fy(kCapacity);
    int voltageCount = input.ConsumeIntegralInRange(0, kCapacity);
    int spectrumCount = input.ConsumeIntegralInRange(0, kCapacity);
    for (int i = 0; i < kCapacity; ++i) {
        xs[i] = AnyDouble(input);
        ys[i] = AnyDouble(input);
        fx[i] = AnyDouble(input);
        fy[i] = AnyDouble(input);
    }

    CGraph graph;
    graph.BindVoltage(&voltageCount, xs.data(), ys.data());
    graph.BindSpectrum(&spectrumCount, fx.data(), fy.data());
    graph.SetSize(input.ConsumeIntegralInRange(-10, 400), input.ConsumeIntegralInRange(-10, 300));

    std::vector<std::uint32_t> pixels(400 * 300, 0xffffffffu);
    CellText text;
    CDC dc(PixelBuffer{pixels.data(), 400, 300, 400}, &text);

    const int flags = input.ConsumeIntegralInRange(0, 3);
    if (input.ConsumeBool()) {
        graph.AutoZoom(flags);
    } else {
        graph.m_xMin = AnyDouble(input);
        graph.m_xMax = AnyDouble(input);
        graph.m_yMin = AnyDouble(input);
        graph.m_yMax = AnyDouble(input);
    }
    graph.Draw(&dc, flags);
    for (int i = 0; i < 8 && input.remaining_bytes() > 0; ++i) {
        graph.DataToPixelX(AnyDouble(input));
        graph.DataToPixelY(AnyDouble(input));
        graph.PixelToDataX(input.ConsumeIntegral<int>());
        graph.PixelToDataY(input.ConsumeIntegral<int>());
    }
    graph.ZoomToPixels(input.ConsumeIntegral<int>(), input.ConsumeIntegral<int>(),
                       input.ConsumeIntegral<int>(), input.ConsumeIntegral<int>());
    graph.Draw(&dc, flags);
    return 0;
}
