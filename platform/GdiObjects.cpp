/*
 * Pens and brushes keep their parameters as plain values with a created flag, and a shared set of
 * stock pens and brushes is built on the first request for any of them.
 */
#include "GdiObjects.h"

// Clears the flag and reports whether it was set, so a second delete returns false and the object
// may then be created again.
bool CGdiObject::DeleteObject() {
    const bool wasCreated = m_created;
    m_created = false;
    return wasCreated;
}

// Creation fails on a pen already created or on a negative width. The colour keeps only its low 24
// bits: 0x01FF0000 is stored as 0x00FF0000, which GetBValue reads as 255.
bool CPen::CreatePen(int style, int width, COLORREF color) {
    if (m_created || width < 0) {
        return false;
    }
    m_style = style;
    m_width = width;
    m_color = color & 0xffffff;
    m_created = true;
    return true;
}

bool CBrush::CreateSolidBrush(COLORREF color) {
    if (m_created) {
        return false;
    }
    m_hollow = false;
    m_color = color & 0xffffff;
    m_created = true;
    return true;
}

bool CBrush::CreateHollowBrush() {
    if (m_created) {
        return false;
    }
    m_hollow = true;
    m_created = true;
    return true;
}

namespace {

struct StockObjects {
    CBrush whiteBrush{RGB(255, 255, 255)};
    CBrush blackBrush{RGB(0, 0, 0)};
    CBrush nullBrush;
    CPen whitePen{PS_SOLID, 0, RGB(255, 255, 255)};
    CPen blackPen{PS_SOLID, 0, RGB(0, 0, 0)};
    CPen nullPen{PS_NULL, 0, RGB(0, 0, 0)};

    // The hollow brush has no constructor of its own, so it is created here, after the members are
    // built.
    StockObjects() { nullBrush.CreateHollowBrush(); }
};

StockObjects& Stock() {
    // Built once, on the first call, and shared by every caller until the program ends.
    static StockObjects objects;
    return objects;
}

}  // namespace

// HOLLOW_BRUSH has the value of NULL_BRUSH, so both give the hollow brush.
CGdiObject* GetStockObject(int index) {
    StockObjects& stock = Stock();
    switch (index) {
        case WHITE_BRUSH:
            return &stock.whiteBrush;
        case BLACK_BRUSH:
            return &stock.blackBrush;
        case NULL_BRUSH:
            return &stock.nullBrush;
        case WHITE_PEN:
            return &stock.whitePen;
        case BLACK_PEN:
            return &stock.blackPen;
        case NULL_PEN:
            return &stock.nullPen;
        default:
            return nullptr;
    }
}
