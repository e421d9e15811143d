#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CDC.h"

// A drawing surface over a plain pixel buffer, for tests without a display. Its font has fixed
// cells (kCharWidth x kCharHeight) and it records every text it is asked to draw; the text cell is
// painted in the background colour, as an opaque text would be.
class RecordingText : public TextRenderer {
  public:
    static constexpr int kCharWidth = 6;
    static constexpr int kCharHeight = 13;

    struct Entry {
        int left;
        int top;
        std::string text;
    };

    explicit RecordingText(PixelBuffer target) : m_target(target) {}

    TEXTMETRIC Metrics() const override { return {kCharHeight, 10, 3, kCharWidth}; }
    int TextWidth(std::string_view text) const override {
        return static_cast<int>(text.size()) * kCharWidth;
    }
    void DrawOpaque(int left, int top, std::string_view text, COLORREF, COLORREF back) override {
        entries.push_back({left, top, std::string(text)});
        const std::uint32_t pixel = 0xff000000u |
                                    (static_cast<std::uint32_t>(GetRValue(back)) << 16) |
                                    (static_cast<std::uint32_t>(GetGValue(back)) << 8) |
                                    static_cast<std::uint32_t>(GetBValue(back));
        const long right = static_cast<long>(left) + TextWidth(text);
        for (long y = top; y < static_cast<long>(top) + kCharHeight; ++y) {
            for (long x = left; x < right; ++x) {
                if (x >= 0 && y >= 0 && x < m_target.width && y < m_target.height) {
                    m_target.bits[y * m_target.stride + x] = pixel;
                }
            }
        }
    }

    std::vector<Entry> entries;

  private:
    PixelBuffer m_target;
};

class TestSurface {
  public:
    TestSurface(int width, int height)
        : pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xffffffffu),
          text(Buffer(width, height)),
          dc(Buffer(width, height), &text) {}

    COLORREF At(int x, int y) const { return dc.GetPixel(x, y); }
    void Clear() { std::fill(pixels.begin(), pixels.end(), 0xffffffffu); }

    std::vector<std::uint32_t> pixels;
    RecordingText text;
    CDC dc;

  private:
    PixelBuffer Buffer(int width, int height) {
        return PixelBuffer{pixels.data(), width, height, width};
    }
};
