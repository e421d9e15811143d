#include <algorithm>
#include <cmath>
#include <string>

#include "Graph.h"
#include "NumberFormat.h"

// The point readout and the manual fits. Marks are drawn in XOR mode and so come and go in pairs:
// whatever decides whether a mark is drawn depends only on state that is the same when it is drawn
// and when it is drawn again to remove it.

namespace {

constexpr int kBoxWidth = 200;
constexpr int kBoxHeight = 20;
constexpr int kReadoutLeft = 120;    // from the right edge of the client area
constexpr int kLinearLeft = 220;     // 20 pixels left of the box
constexpr int kQuadraticLeft = 350;  // 150 pixels left of the box
constexpr int kArm = 10;
constexpr int kEquationWidth = 8;

// "%8.2e" with at least three exponent digits. A number never needs the padding; the texts of
// infinities and undefined values ("inf", "-nan") are right-aligned in eight characters, as printf
// writes them.
std::string Coefficient(double value) {
    std::string text = FormatScientific(value, 2, 3);
    if (text.size() < kEquationWidth) {
        text.insert(0, kEquationWidth - text.size(), ' ');
    }
    return text;
}

std::string ReadoutText(DataPoint point) {
    std::string text = "(";
    text += FormatFixed(point.x, 3);
    text += ", ";
    text += FormatFixed(point.y, 3);
    text += ")";
    return text;
}

std::string LinearText(LineFit fit) {
    return Coefficient(fit.slope) + " x + " + Coefficient(fit.intercept);
}

std::string QuadraticText(QuadraticFit fit) {
    return Coefficient(fit.a) + " x^2 + " + Coefficient(fit.b) + " x + " + Coefficient(fit.c);
}

bool IsFinite(LineFit fit) {
    return std::isfinite(fit.slope) && std::isfinite(fit.intercept);
}

bool IsFinite(QuadraticFit fit) {
    return std::isfinite(fit.a) && std::isfinite(fit.b) && std::isfinite(fit.c);
}

double Evaluate(QuadraticFit fit, double x) {
    return (fit.a * x + fit.b) * x + fit.c;
}

}  // namespace

LineFit FitLine(DataPoint p0, DataPoint p1) {
    const double slope = (p0.y - p1.y) / (p0.x - p1.x);
    return LineFit{slope, p0.y - slope * p0.x};
}

QuadraticFit FitQuadratic(const DataPoint (&points)[3]) {
    const double x0 = points[0].x, y0 = points[0].y;
    const double x1 = points[1].x, y1 = points[1].y;
    const double x2 = points[2].x, y2 = points[2].y;
    // D = (x0 - x1)(x0 - x2); c from the three points, b from points 0 and 1, a from point 0.
    const double d = ((x2 * x1 - x1 * x0) + x0 * x0) - x2 * x0;
    const double n = ((((x0 * x0) * (y2 * x1) - x0 * ((y1 * x2) * x0)) - (x1 * x0) * (y2 * x1)) +
                      ((y0 * x1) * x1 + (y1 * x2) * x0) * x2) -
                     ((y0 * x2) * x2) * x1;
    const double c = (n / (x1 - x2)) / d;
    const double b =
        -((((((y0 - c) * x1) * x1 + (c * x0) * x0) - (y1 * x0) * x0) / x1) / x0) / (x0 - x1);
    const double a = -(((b * x0 + c) - y0) / (x0 * x0));
    return QuadraticFit{a, b, c};
}

bool CGraph::MarkerOnScreen() const {
    return m_pointShown && m_pointPixel.x >= 0;
}

void CGraph::ClearStatusBox(CDC* dc) {
    dc->SelectStockObject(WHITE_BRUSH);
    dc->SelectStockObject(WHITE_PEN);
    dc->SetROP2(R2_COPYPEN);
    dc->Rectangle(m_clientWidth - kBoxWidth, m_clientHeight - kBoxHeight, m_clientWidth,
                  m_clientHeight);
}

void CGraph::DrawCrosshair(CDC* dc, int x, int y) {
    // A crosshair that far off the surface is invisible; pinning it keeps its arms inside the int
    // range, and drawing it twice at the same pixel still draws it at the same place.
    x = std::clamp(x, -kPixelLimit, kPixelLimit);
    y = std::clamp(y, -kPixelLimit, kPixelLimit);
    dc->MoveTo(x - kArm, y);
    dc->LineTo(x + kArm, y);
    dc->MoveTo(x, y - kArm);
    dc->LineTo(x, y);
    dc->MoveTo(x, y + 1);
    dc->LineTo(x, y + kArm);
}

void CGraph::SetToolMode(CDC* dc, int newMode) {
    switch (m_toolMode) {
        case ModePoint:
            ClearPoint(dc);
            break;
        case ModeLinear:
            ClearLinear(dc);
            break;
        case ModeQuadratic:
            ClearQuadratic(dc);
            break;
        default:
            break;
    }
    ClearStatusBox(dc);
    m_toolMode = newMode;
}

// A negative column (a readout mapped left of the client area) leaves the readout placed but shows
// neither marker nor text.
void CGraph::ShowPoint(CDC* dc, int x, int y) {
    m_pointData = DataPoint{PixelToDataX(x), PixelToDataY(y)};
    ClearStatusBox(dc);
    if (x >= 0) {
        dc->TextOut(m_clientWidth - kReadoutLeft, m_clientHeight - kBoxHeight,
                    ReadoutText(m_pointData));
    }
    dc->SelectStockObject(WHITE_PEN);
    dc->SetROP2(R2_XORPEN);
    if (MarkerOnScreen()) {
        DrawCrosshair(dc, m_pointPixel.x, m_pointPixel.y);
    }
    if (x >= 0) {
        DrawCrosshair(dc, x, y);
        m_pointShown = true;
    }
    m_pointPixel = CPoint{x, y};
}

void CGraph::ShowPointAtData(CDC* dc, double x, double y) {
    const int px = DataToPixelX(x);
    const int py = DataToPixelY(y);
    m_pointPixel.x = -1;  // nothing of an earlier marker is on this surface
    ShowPoint(dc, px, py);
}

void CGraph::ClearPoint(CDC* dc) {
    ClearStatusBox(dc);
    dc->SelectStockObject(WHITE_PEN);
    dc->SetROP2(R2_XORPEN);
    if (MarkerOnScreen()) {
        DrawCrosshair(dc, m_pointPixel.x, m_pointPixel.y);
    }
    m_pointShown = false;
}

// A click on the stored pixel of the other slot, placed or not, is refused.
void CGraph::AddLinearPoint(CDC* dc, int x, int y) {
    const CPoint pixel{x, y};
    if (m_linePixels[(m_lineNext + 1) % 2] == pixel) {
        return;
    }
    dc->SelectStockObject(WHITE_PEN);
    dc->SetROP2(R2_XORPEN);
    if (m_lineSet[m_lineNext]) {
        DrawCrosshair(dc, m_linePixels[m_lineNext].x, m_linePixels[m_lineNext].y);
    }
    DrawLinearFit(dc, true);  // removes the old line
    DrawCrosshair(dc, x, y);
    m_lineSet[m_lineNext] = true;
    m_linePixels[m_lineNext] = pixel;
    m_lineData[m_lineNext] = DataPoint{PixelToDataX(x), PixelToDataY(y)};
    NextLinearSlot();
    DrawLinearFit(dc, true);  // draws the new one
}

void CGraph::NextLinearSlot() {
    m_lineNext = (m_lineNext + 1) % 2;
}

// With both points placed this toggles the line across the whole x range; its equation is shown
// also when a coefficient is not a number, but then no line is drawn.
void CGraph::DrawLinearFit(CDC* dc, bool showText) {
    const int oldMode = dc->GetROP2();
    ClearStatusBox(dc);
    if (m_lineSet[0] && m_lineSet[1]) {
        const LineFit fit = FitLine(m_lineData[0], m_lineData[1]);
        if (showText) {
            dc->TextOut(m_clientWidth - kLinearLeft, m_clientHeight - kBoxHeight, LinearText(fit));
        }
        dc->SelectStockObject(WHITE_PEN);
        dc->SetROP2(R2_XORPEN);
        CPoint from;
        CPoint to;
        if (IsFinite(fit) && MapsToPixel(m_xMin, fit.slope * m_xMin + fit.intercept, &from) &&
            MapsToPixel(m_xMax, fit.slope * m_xMax + fit.intercept, &to)) {
            dc->MoveTo(from.x, from.y);
            dc->LineTo(to.x, to.y);
        }
    }
    dc->SetROP2(oldMode);
}

void CGraph::ClearLinear(CDC* dc) {
    dc->SelectStockObject(WHITE_PEN);
    dc->SetROP2(R2_XORPEN);
    for (int i = 0; i < 2; ++i) {
        if (m_lineSet[i]) {
            DrawCrosshair(dc, m_linePixels[i].x, m_linePixels[i].y);
        }
    }
    DrawLinearFit(dc, false);
    m_lineNext = 0;
    m_lineSet[0] = m_lineSet[1] = false;
}

void CGraph::AddQuadraticPoint(CDC* dc, int x, int y) {
    const CPoint pixel{x, y};
    if (m_quadPixels[(m_quadNext + 1) % 3] == pixel ||
        m_quadPixels[(m_quadNext + 2) % 3] == pixel) {
        return;
    }
    dc->SelectStockObject(WHITE_PEN);
    dc->SetROP2(R2_XORPEN);
    if (m_quadSet[m_quadNext]) {
        DrawCrosshair(dc, m_quadPixels[m_quadNext].x, m_quadPixels[m_quadNext].y);
    }
    DrawQuadraticFit(dc, true);
    DrawCrosshair(dc, x, y);
    m_quadSet[m_quadNext] = true;
    m_quadPixels[m_quadNext] = pixel;
    m_quadData[m_quadNext] = DataPoint{PixelToDataX(x), PixelToDataY(y)};
    NextQuadraticSlot();
    DrawQuadraticFit(dc, true);
}

void CGraph::NextQuadraticSlot() {
    m_quadNext = (m_quadNext + 1) % 3;
}

// One segment per pixel column of the plot, ending one column before its right edge. A segment is
// drawn only between two pixels that map from numbers; the curve is left out altogether when a
// coefficient is not a number.
void CGraph::DrawQuadraticFit(CDC* dc, bool showText) {
    const int oldMode = dc->GetROP2();
    ClearStatusBox(dc);
    if (m_quadSet[0] && m_quadSet[1] && m_quadSet[2]) {
        const QuadraticFit fit = FitQuadratic(m_quadData);
        if (showText) {
            dc->TextOut(m_clientWidth - kQuadraticLeft, m_clientHeight - kBoxHeight,
                        QuadraticText(fit));
        }
        dc->SelectStockObject(WHITE_PEN);
        dc->SetROP2(R2_XORPEN);
        if (IsFinite(fit)) {
            CPoint pixel;
            bool drawing = MapsToPixel(m_xMin, Evaluate(fit, m_xMin), &pixel);
            if (drawing) {
                dc->MoveTo(pixel.x, pixel.y);
            }
            for (int column = m_plotLeft; column < m_plotRight; ++column) {
                const double x = PixelToDataX(column);
                const bool mapped = MapsToPixel(x, Evaluate(fit, x), &pixel);
                if (mapped && drawing) {
                    dc->LineTo(pixel.x, pixel.y);
                } else if (mapped) {
                    dc->MoveTo(pixel.x, pixel.y);
                }
                drawing = mapped;
            }
        }
    }
    dc->SetROP2(oldMode);
}

void CGraph::ClearQuadratic(CDC* dc) {
    dc->SelectStockObject(WHITE_PEN);
    dc->SetROP2(R2_XORPEN);
    for (int i = 0; i < 3; ++i) {
        if (m_quadSet[i]) {
            DrawCrosshair(dc, m_quadPixels[i].x, m_quadPixels[i].y);
        }
    }
    DrawQuadraticFit(dc, false);
    m_quadNext = 0;
    m_quadSet[0] = m_quadSet[1] = m_quadSet[2] = false;
}

// Runs after a repaint, when none of the marks is on the surface; pixels are recomputed from the
// data positions, so marks follow the data through zooms, resizes and printing.
void CGraph::RedrawToolMarks(CDC* dc) {
    if (m_pointShown) {
        const DataPoint exact = m_pointData;
        ShowPointAtData(dc, exact.x, exact.y);
        m_pointData = exact;
    }
    if (m_lineSet[0] || m_lineSet[1]) {
        for (int i = 0; i < 2; ++i) {
            m_linePixels[i] = CPoint{DataToPixelX(m_lineData[i].x), DataToPixelY(m_lineData[i].y)};
        }
        dc->SelectStockObject(WHITE_PEN);
        dc->SetROP2(R2_XORPEN);
        for (int i = 0; i < 2; ++i) {
            if (m_lineSet[i]) {
                DrawCrosshair(dc, m_linePixels[i].x, m_linePixels[i].y);
            }
        }
        if (m_lineSet[0] && m_lineSet[1]) {
            DrawLinearFit(dc, true);
        }
    }
    if (m_quadSet[0] || m_quadSet[1] || m_quadSet[2]) {
        for (int i = 0; i < 3; ++i) {
            m_quadPixels[i] = CPoint{DataToPixelX(m_quadData[i].x), DataToPixelY(m_quadData[i].y)};
        }
        dc->SelectStockObject(WHITE_PEN);
        dc->SetROP2(R2_XORPEN);
        for (int i = 0; i < 3; ++i) {
            if (m_quadSet[i]) {
                DrawCrosshair(dc, m_quadPixels[i].x, m_quadPixels[i].y);
            }
        }
        if (m_quadSet[0] && m_quadSet[1] && m_quadSet[2]) {
            DrawQuadraticFit(dc, true);
        }
    }
}
