/*
 * Implements the surface's drawing with pixel-exact integer arithmetic. LineTo and Rectangle read
 * the selected pen and brush and hand pixels to ApplyPixel, which applies the current raster mode.
 * LineTo goes through DrawLine or DrawWideLine, both built on ForEachLinePixel; Rectangle goes
 * through FillRun. MoveTo and LineTo share the current position, and TextOut turns the alignment
 * flags into a top left corner for the renderer.
 */
#include "CDC.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using i64 = std::int64_t;

// The alpha byte is always set to 0xff; raster operations below change only the low 24 bits.
std::uint32_t ToPixel(COLORREF color) {
    return 0xff000000u | (static_cast<std::uint32_t>(GetRValue(color)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(color)) << 8) |
           static_cast<std::uint32_t>(GetBValue(color));
}

COLORREF FromPixel(std::uint32_t pixel) {
    return RGB(static_cast<int>((pixel >> 16) & 0xff), static_cast<int>((pixel >> 8) & 0xff),
               static_cast<int>(pixel & 0xff));
}

i64 Abs(i64 v) {
    return v < 0 ? -v : v;
}

// Calls visit(x, y) for the pixels of the line from (x0, y0) towards (x1, y1), end point left out,
// skipping the steps whose major coordinate lies more than `margin` outside [0, extent). The minor
// coordinate of step i is the nearest one to the ideal line, ties rounded up, computed exactly.
template <class Visit>
void ForEachLinePixel(i64 x0, i64 y0, i64 x1, i64 y1, int width, int height, i64 margin,
                      Visit visit) {
    // The inputs come from int, so these differences fit easily in 64 bits.
    const i64 dx = x1 - x0;
    const i64 dy = y1 - y0;
    const i64 adx = Abs(dx);
    const i64 ady = Abs(dy);
    // One pixel per major step, end point excluded: (0,0) to (3,1) gives steps 3 and pixels at i =
    // 0, 1, 2.
    const i64 steps = std::max(adx, ady);
    if (steps == 0) {
        return;
    }
    // Exact diagonals count as x-major.
    const bool xMajor = adx >= ady;
    const i64 major0 = xMajor ? x0 : y0;
    const i64 minor0 = xMajor ? y0 : x0;
    const i64 majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const i64 minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const i64 majorSpan = xMajor ? adx : ady;
    const i64 minorSpan = xMajor ? ady : adx;
    const i64 extent = xMajor ? width : height;

    // Clips i so the major coordinate stays within [-margin, extent - 1 + margin]. For example,
    // major0 = -5 with a rising major and margin 0 gives first = 5, whose pixel lies at major 0.
    i64 first = 0;
    i64 last = steps - 1;
    if (majorStep > 0) {
        first = std::max(first, -margin - major0);
        last = std::min(last, extent - 1 + margin - major0);
    } else {
        first = std::max(first, major0 - (extent - 1 + margin));
        last = std::min(last, major0 + margin);
    }
    for (i64 i = first; i <= last; ++i) {
        // offset = round(i * minorSpan / majorSpan), with halves rounded up; the numerator is
        // never negative, so division floors. From (0,0) to (4,1), i = 2 gives 8 / 8 = 1, a tie
        // rounded up, while i = 1 gives 6 / 8 = 0. 128 bits are used because 2 * i * minorSpan can
        // exceed 64 bits for spans near 2^32.
        const __int128 numerator = static_cast<__int128>(2) * i * minorSpan + majorSpan;
        const i64 offset = static_cast<i64>(numerator / (static_cast<__int128>(2) * majorSpan));
        const i64 major = major0 + majorStep * i;
        const i64 minor = minor0 + minorStep * offset;
        if (xMajor) {
            visit(major, minor);
        } else {
            visit(minor, major);
        }
    }
}

}  // namespace

CDC::CDC(PixelBuffer target, TextRenderer* text)
    : m_target(target),
      m_text(text),
      m_pen(static_cast<CPen*>(GetStockObject(BLACK_PEN))),
      m_brush(static_cast<CBrush*>(GetStockObject(WHITE_BRUSH))) {}

CPen* CDC::SelectObject(CPen* pen) {
    // Leaves the current pen selected.
    if (pen == nullptr || pen->GetSafeHandle() == nullptr) {
        return nullptr;
    }
    return std::exchange(m_pen, pen);
}

CBrush* CDC::SelectObject(CBrush* brush) {
    if (brush == nullptr || brush->GetSafeHandle() == nullptr) {
        return nullptr;
    }
    return std::exchange(m_brush, brush);
}

CGdiObject* CDC::SelectStockObject(int index) {
    CGdiObject* object = GetStockObject(index);
    // A stock object that is neither a pen nor a brush selects nothing and returns null.
    if (auto* pen = dynamic_cast<CPen*>(object)) {
        return SelectObject(pen);
    }
    if (auto* brush = dynamic_cast<CBrush*>(object)) {
        return SelectObject(brush);
    }
    return nullptr;
}

// The mode is not checked; modes ApplyPixel does not know draw as copy.
int CDC::SetROP2(int mode) {
    return std::exchange(m_rop, mode);
}

CPoint CDC::MoveTo(int x, int y) {
    return std::exchange(m_position, CPoint{x, y});
}

COLORREF CDC::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_target.width || y >= m_target.height) {
        return 0xffffffffu;
    }
    // The stride is in pixels, so it indexes the row directly.
    return FromPixel(m_target.bits[y * m_target.stride + x]);
}

void CDC::ApplyPixel(i64 x, i64 y, COLORREF color) {
    if (x < 0 || y < 0 || x >= m_target.width || y >= m_target.height) {
        return;
    }
    std::uint32_t& pixel = m_target.bits[y * m_target.stride + x];
    switch (m_rop) {
        case R2_XORPEN:
            // The alpha byte is masked out of the XOR. With the white pen every channel is
            // inverted, and a second pass restores the pixel exactly.
            pixel ^= ToPixel(color) & 0x00ffffffu;
            break;
        case R2_NOT:
            pixel ^= 0x00ffffffu;
            break;
        case R2_BLACK:
            pixel = ToPixel(RGB(0, 0, 0));
            break;
        case R2_WHITE:
            pixel = ToPixel(RGB(255, 255, 255));
            break;
        // Covers R2_COPYPEN and any unknown mode.
        default:
            pixel = ToPixel(color);
            break;
    }
}

void CDC::ApplyPen(i64 x, i64 y) {
    ApplyPixel(x, y, m_pen->Color());
}

void CDC::FillRun(i64 y, i64 left, i64 right, COLORREF color) {
    if (y < 0 || y >= m_target.height) {
        return;
    }
    // The run is half-open, [left, right), clipped to the surface.
    left = std::max<i64>(left, 0);
    right = std::min<i64>(right, m_target.width);
    for (i64 x = left; x < right; ++x) {
        ApplyPixel(x, y, color);
    }
}

void CDC::DrawLine(i64 x0, i64 y0, i64 x1, i64 y1) {
    // Margin 0 skips steps that are off the surface; ApplyPixel still drops an off-surface minor
    // coordinate.
    ForEachLinePixel(x0, y0, x1, y1, m_target.width, m_target.height, 0,
                     [this](i64 x, i64 y) { ApplyPen(x, y); });
}

// A wide pen stamps a width x width square on every pixel of the thin line. Squares overlap, so in
// an inverting mode each covered pixel is collected once before it is changed.
void CDC::DrawWideLine(i64 x0, i64 y0, i64 x1, i64 y1, int width) {
    // Width 3 covers offsets -1 to 1, and width 4 covers -2 to 1. The margin passed below lets
    // squares centred just off the surface still reach onto it.
    const i64 low = -(width / 2);
    const i64 high = low + width - 1;
    std::vector<std::pair<i64, i64>> covered;
    ForEachLinePixel(x0, y0, x1, y1, m_target.width, m_target.height, width, [&](i64 x, i64 y) {
        for (i64 dy = low; dy <= high; ++dy) {
            for (i64 dx = low; dx <= high; ++dx) {
                const i64 px = x + dx;
                const i64 py = y + dy;
                if (px >= 0 && py >= 0 && px < m_target.width && py < m_target.height) {
                    covered.emplace_back(py, px);
                }
            }
        }
    });
    // Sorting by (y, x) and removing duplicates applies the pen once per pixel, so XOR drawing
    // twice still cancels.
    std::sort(covered.begin(), covered.end());
    covered.erase(std::unique(covered.begin(), covered.end()), covered.end());
    for (const auto& [y, x] : covered) {
        ApplyPen(x, y);
    }
}

bool CDC::LineTo(int x, int y) {
    const CPoint from = m_position;
    // The position moves even when nothing is drawn.
    m_position = CPoint{x, y};
    if (m_pen->Style() == PS_NULL) {
        return true;
    }
    if (m_pen->Width() <= 1) {
        DrawLine(from.x, from.y, x, y);
    } else {
        DrawWideLine(from.x, from.y, x, y, m_pen->Width());
    }
    return true;
}

bool CDC::Rectangle(int left, int top, int right, int bottom) {
    // Widened to 64 bits so that r - 1, b - 1 and l + frame cannot overflow.
    i64 l = left, t = top, r = right, b = bottom;
    if (l > r) {
        std::swap(l, r);
    }
    if (t > b) {
        std::swap(t, b);
    }
    const bool filled = !m_brush->IsHollow();
    if (m_pen->Style() == PS_NULL) {
        // Without an outline the filled area is one pixel smaller in each direction.
        if (filled) {
            // Rectangle(0, 0, 4, 4) with a null pen fills rows and columns 0 to 2.
            for (i64 y = std::max<i64>(t, 0); y < std::min<i64>(b - 1, m_target.height); ++y) {
                FillRun(y, l, r - 1, m_brush->Color());
            }
        }
        return true;
    }
    // Checked after the null-pen branch; an empty rectangle with a pen draws nothing.
    if (r - l <= 0 || b - t <= 0) {
        return true;
    }
    // With width 2 on 0 to 10, rows 0, 1, 8 and 9 are full pen runs; other rows have pen at
    // columns 0, 1, 8 and 9 and brush at 2 to 7.
    const i64 frame = std::max(1, m_pen->Width());
    const COLORREF penColor = m_pen->Color();
    for (i64 y = std::max<i64>(t, 0); y < std::min<i64>(b, m_target.height); ++y) {
        if (y < t + frame || y >= b - frame) {
            FillRun(y, l, r, penColor);
            continue;
        }
        const i64 leftFrameEnd = std::min(l + frame, r);
        // Clamping keeps the two frame runs of a narrow rectangle from overlapping, so no pixel is
        // hit twice.
        const i64 rightFrameStart = std::max(r - frame, leftFrameEnd);
        FillRun(y, l, leftFrameEnd, penColor);
        FillRun(y, rightFrameStart, r, penColor);
        if (filled) {
            FillRun(y, leftFrameEnd, rightFrameStart, m_brush->Color());
        }
    }
    return true;
}

unsigned CDC::SetTextAlign(unsigned flags) {
    return std::exchange(m_textAlign, flags);
}

bool CDC::GetTextMetrics(TEXTMETRIC* metrics) const {
    if (metrics == nullptr) {
        return false;
    }
    *metrics = m_text != nullptr ? m_text->Metrics() : TEXTMETRIC{};
    return m_text != nullptr;
}

bool CDC::TextOut(int x, int y, std::string_view text) {
    if (m_text == nullptr) {
        return false;
    }
    const TEXTMETRIC metrics = m_text->Metrics();
    const i64 width = m_text->TextWidth(text);
    i64 left = x;
    // TA_CENTER (6) contains the TA_RIGHT bit (2), so the masked value is compared exactly.
    // TA_RIGHT | TA_BOTTOM (10) masks to 2, which aligns right.
    if ((m_textAlign & TA_CENTER) == TA_CENTER) {
        left -= width / 2;
    } else if ((m_textAlign & TA_CENTER) == TA_RIGHT) {
        left -= width;
    }
    i64 top = y;
    // TA_BASELINE (24) contains the TA_BOTTOM bit (8) and is told apart the same way.
    if ((m_textAlign & TA_BASELINE) == TA_BASELINE) {
        top -= metrics.tmAscent;
    } else if ((m_textAlign & TA_BASELINE) == TA_BOTTOM) {
        top -= metrics.tmHeight;
    }
    // Text far off the surface is invisible; keep its corner well inside the int range.
    constexpr i64 kLimit = i64{1} << 30;
    left = std::clamp(left, -kLimit, kLimit);
    top = std::clamp(top, -kLimit, kLimit);
    m_text->DrawOpaque(static_cast<int>(left), static_cast<int>(top), text, m_textColor,
                       m_backColor);
    return true;
}
