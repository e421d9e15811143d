#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "GdiObjects.h"

// The drawing surface of the plot: a device context with the semantics the drawing code relies on
// (raster modes, LineTo without its end point, rectangles with exclusive right and bottom edges,
// aligned opaque text). Lines and rectangles are rasterised here, pixel by pixel, on a 32-bit
// 0xffRRGGBB pixel buffer, so that XOR drawing is exact; text is delegated to a TextRenderer.

struct CPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const CPoint&, const CPoint&) = default;
};

struct TEXTMETRIC {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmAveCharWidth = 0;
};

enum RasterMode : int {
    R2_BLACK = 1,
    R2_NOT = 6,
    R2_XORPEN = 7,
    R2_COPYPEN = 13,
    R2_WHITE = 16,
};

enum TextAlign : unsigned {
    TA_LEFT = 0,
    TA_RIGHT = 2,
    TA_CENTER = 6,
    TA_TOP = 0,
    TA_BOTTOM = 8,
    TA_BASELINE = 24,
};

struct PixelBuffer {
    std::uint32_t* bits = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;  // pixels from one row to the next
};

class TextRenderer {
  public:
    virtual ~TextRenderer() = default;
    virtual TEXTMETRIC Metrics() const = 0;
    virtual int TextWidth(std::string_view text) const = 0;
    // Draws text with its cell first filled in the background colour; (left, top) is the cell's
    // top left corner.
    virtual void DrawOpaque(int left, int top, std::string_view text, COLORREF textColor,
                            COLORREF backColor) = 0;
};

class CDC {
  public:
    // A surface in its default state: black one-pixel pen, white brush, copy mode, text aligned
    // left and top, current position at the origin. Text needs a renderer; without one, TextOut
    // draws nothing and the font has zero height.
    CDC(PixelBuffer target, TextRenderer* text);
    virtual ~CDC() = default;

    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Each returns the object selected before, or null (selecting nothing) when the object has no
    // handle.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CGdiObject* SelectStockObject(int index);
    CPen* GetCurrentPen() const { return m_pen; }
    CBrush* GetCurrentBrush() const { return m_brush; }

    int SetROP2(int mode);
    int GetROP2() const { return m_rop; }

    CPoint MoveTo(int x, int y);
    CPoint GetCurrentPosition() const { return m_position; }
    // Draws from the current position up to, but not including, (x, y), then moves there.
    bool LineTo(int x, int y);
    // Outlines with the current pen and fills with the current brush; the right and bottom edges
    // lie outside the rectangle.
    bool Rectangle(int left, int top, int right, int bottom);

    unsigned SetTextAlign(unsigned flags);
    unsigned GetTextAlign() const { return m_textAlign; }
    bool TextOut(int x, int y, std::string_view text);
    bool GetTextMetrics(TEXTMETRIC* metrics) const;
    COLORREF GetTextColor() const { return m_textColor; }
    COLORREF GetBkColor() const { return m_backColor; }

    int Width() const { return m_target.width; }
    int Height() const { return m_target.height; }
    // The colour at a pixel, or 0xffffffff outside the surface.
    COLORREF GetPixel(int x, int y) const;

  private:
    void ApplyPen(std::int64_t x, std::int64_t y);
    void ApplyPixel(std::int64_t x, std::int64_t y, COLORREF color);
    void FillRun(std::int64_t y, std::int64_t left, std::int64_t right, COLORREF color);
    void DrawLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);
    void DrawWideLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                      int width);

    PixelBuffer m_target;
    TextRenderer* m_text;
    CPen* m_pen;
    CBrush* m_brush;
    int m_rop = R2_COPYPEN;
    unsigned m_textAlign = TA_LEFT | TA_TOP;
    CPoint m_position;
    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_backColor = RGB(255, 255, 255);
};
