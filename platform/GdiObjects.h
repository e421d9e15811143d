#pragma once

#include <cstdint>

// Colours, pens, brushes and stock objects of the drawing surface, with the values and meaning the
// drawing code of the program relies on.

using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int red, int green, int blue) {
    return static_cast<COLORREF>((red & 0xff) | ((green & 0xff) << 8) | ((blue & 0xff) << 16));
}
constexpr int GetRValue(COLORREF color) {
    return static_cast<int>(color & 0xff);
}
constexpr int GetGValue(COLORREF color) {
    return static_cast<int>((color >> 8) & 0xff);
}
constexpr int GetBValue(COLORREF color) {
    return static_cast<int>((color >> 16) & 0xff);
}

enum PenStyle : int { PS_SOLID = 0, PS_NULL = 5 };

enum StockObject : int {
    WHITE_BRUSH = 0,
    BLACK_BRUSH = 4,
    NULL_BRUSH = 5,
    HOLLOW_BRUSH = NULL_BRUSH,
    WHITE_PEN = 6,
    BLACK_PEN = 7,
    NULL_PEN = 8,
};

class CGdiObject {
  public:
    virtual ~CGdiObject() = default;

    // Null until the object has been created; a surface never selects an object without a handle.
    const void* GetSafeHandle() const { return m_created ? this : nullptr; }
    bool DeleteObject();

  protected:
    bool m_created = false;
};

class CPen : public CGdiObject {
  public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }

    bool CreatePen(int style, int width, COLORREF color);

    int Style() const { return m_style; }
    // Width 0 draws one pixel, like width 1.
    int Width() const { return m_width; }
    COLORREF Color() const { return m_color; }

  private:
    int m_style = PS_SOLID;
    int m_width = 1;
    COLORREF m_color = 0;
};

class CBrush : public CGdiObject {
  public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }

    bool CreateSolidBrush(COLORREF color);
    bool CreateHollowBrush();

    bool IsHollow() const { return m_hollow; }
    COLORREF Color() const { return m_color; }

  private:
    bool m_hollow = false;
    COLORREF m_color = 0;
};

// The shared stock objects; null for an unknown index.
CGdiObject* GetStockObject(int index);
