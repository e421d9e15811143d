/*
 * Draws a scatter plot of up to two bound series on a device context and converts between data
 * values and pixels. Draw lays out the axes first: DrawYAxis sets the plot's top and bottom rows
 * and DrawXAxis its left and right columns. Every later mapping reads those four fields together
 * with the current data range. The range is set by AutoZoom from the bound series, by ZoomToPixels
 * through the last layout, or by direct assignment.
 */
#include "Graph.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "NumberFormat.h"

namespace {

// The plot spans columns kAxisX to width - kRightMargin and rows kAxisTop to height -
// kBottomMargin; a 400 by 300 client gives columns 100..380 and rows 5..240.
constexpr int kAxisX = 100;
constexpr int kAxisTop = 5;
constexpr int kRightMargin = 20;
constexpr int kBottomMargin = 60;
constexpr int kTicks = 10;
constexpr int kTickLength = 3;
constexpr int kYLabelRight = 95;
constexpr int kXLabelGap = 5;
constexpr double kZoomMargin = 0.05;
// Clamping sizes to this keeps tick arithmetic such as 10 * step far from int overflow.
constexpr int kLargestClient = 1 << 20;

std::string Label(double value) {
    return FormatFixed(value, 2);
}

}  // namespace

CGraph::CGraph() = default;

CGraph::~CGraph() = default;

void CGraph::SetSize(int cx, int cy) {
    m_clientWidth = std::clamp(cx, 0, kLargestClient);
    m_clientHeight = std::clamp(cy, 0, kLargestClient);
}

// Only the pointers are stored; the count and the arrays are read at each use, so they must stay
// valid while the graph uses them.
void CGraph::BindVoltage(const int* count, const double* x, const double* y) {
    m_bindings[0] = SeriesBinding{count, x, y};
}

void CGraph::BindSpectrum(const int* count, const double* x, const double* y) {
    m_bindings[1] = SeriesBinding{count, x, y};
}

// Zero unless all three pointers are set, otherwise the stored count as it is; a negative count
// draws and scans nothing.
int CGraph::Count(const SeriesBinding& binding) {
    return binding.count != nullptr && binding.x != nullptr && binding.y != nullptr ? *binding.count
                                                                                    : 0;
}

// A NaN becomes the given middle and infinities are clamped to kPixelLimit, so the conversion to
// int stays defined.
int CGraph::ToPixel(double position, double middle) {
    if (std::isnan(position)) {
        position = middle;
    }
    position =
        std::clamp(position, -static_cast<double>(kPixelLimit), static_cast<double>(kPixelLimit));
    return static_cast<int>(position);
}

// With range 0..10 over columns 100..380, x = 5 maps to 100 + 5 * 28 = 240; an empty range divides
// by zero and passes infinity or NaN on to ToPixel.
double CGraph::ColumnOf(double x) const {
    const double left = m_plotLeft;
    const double right = m_plotRight;
    return left + (x - m_xMin) * ((right - left) / (m_xMax - m_xMin));
}

double CGraph::RowOf(double y) const {
    const double top = m_plotTop;
    const double bottom = m_plotBottom;
    return bottom - (y - m_yMin) * ((bottom - top) / (m_yMax - m_yMin));
}

int CGraph::DataToPixelX(double x) const {
    return ToPixel(ColumnOf(x), (m_plotLeft + static_cast<double>(m_plotRight)) / 2);
}

int CGraph::DataToPixelY(double y) const {
    return ToPixel(RowOf(y), (m_plotTop + static_cast<double>(m_plotBottom)) / 2);
}

bool CGraph::MapsToPixel(double x, double y, CPoint* pixel) const {
    const double column = ColumnOf(x);
    const double row = RowOf(y);
    if (std::isnan(column) || std::isnan(row)) {
        return false;
    }
    *pixel = CPoint{ToPixel(column, 0.0), ToPixel(row, 0.0)};
    return true;
}

// A plot of zero width or height has no scale; its one column or row stands for the minimum.
double CGraph::PixelToDataX(int px) const {
    const double left = m_plotLeft;
    const double right = m_plotRight;
    if (left == right) {
        return m_xMin;
    }
    const double p = px;
    // Inverse of ColumnOf: px = left gives m_xMin and px = right gives m_xMax; with left 100,
    // right 380 and range 0..10, px 240 gives (-140 * 10) / (-280) = 5.
    return ((left - p) * m_xMax + m_xMin * p - right * m_xMin) / (left - right);
}

double CGraph::PixelToDataY(int py) const {
    const double top = m_plotTop;
    const double bottom = m_plotBottom;
    if (top == bottom) {
        return m_yMin;
    }
    const double p = py;
    return (p * m_yMax - p * m_yMin - bottom * m_yMax + top * m_yMin) / (top - bottom);
}

void CGraph::Draw(CDC* dc, int flags) {
    // An empty or unbound requested series leaves the whole plot undrawn, axes included.
    if (((flags & ShowVoltage) && Count(m_bindings[0]) <= 0) ||
        ((flags & ShowSpectrum) && Count(m_bindings[1]) <= 0)) {
        return;
    }
    // DrawYAxis must run first, because it sets the rows that DataToPixelY in DrawXAxis reads.
    DrawYAxis(dc);
    DrawXAxis(dc);
    if (flags & ShowVoltage) {
        DrawSeries(dc, Count(m_bindings[0]), m_bindings[0].x, m_bindings[0].y, 0);
    }
    if (flags & ShowSpectrum) {
        DrawSeries(dc, Count(m_bindings[1]), m_bindings[1].x, m_bindings[1].y, 1);
    }
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    RedrawToolMarks(dc);
}

void CGraph::DrawYAxis(CDC* dc) {
    m_plotTop = kAxisTop;
    m_plotBottom = m_clientHeight - kBottomMargin;
    CPen* oldPen = dc->SelectObject(&m_axisPen);
    dc->MoveTo(kAxisX, m_plotTop);
    dc->LineTo(kAxisX, m_plotBottom);
    dc->SetTextAlign(TA_RIGHT | TA_TOP);
    TEXTMETRIC metrics;
    dc->GetTextMetrics(&metrics);
    const int halfHeight = metrics.tmHeight / 2;
    const int step = m_plotBottom - m_plotTop;
    for (int i = 0; i <= kTicks; ++i) {
        const int row = kAxisTop + (i * step) / kTicks;
        dc->MoveTo(kAxisX, row);
        dc->LineTo(kAxisX + kTickLength, row);
        // Labels run from m_yMax at the top to m_yMin at the bottom; with range 0..5 and a 300-row
        // client, i = 2 gives 4, drawn at row 5 + 2 * 235 / 10 = 52.
        const double value = m_yMax - (((m_yMin - m_yMax) * i) * (-0.1));
        dc->TextOut(kYLabelRight, row - halfHeight, Label(value));
    }
    if (oldPen != nullptr) {
        dc->SelectObject(oldPen);
    }
}

void CGraph::DrawXAxis(CDC* dc) {
    m_plotLeft = kAxisX;
    m_plotRight = m_clientWidth - kRightMargin;
    int axisRow;
    // The x axis sits at y = 0 when zero lies inside the range; otherwise it goes to the bottom
    // edge for an all-positive range or the top edge for an all-negative one.
    if (m_yMin >= 0) {
        axisRow = m_clientHeight - kBottomMargin;
    } else if (m_yMax <= 0) {
        axisRow = kAxisTop;
    } else {
        axisRow = DataToPixelY(0.0);
    }
    CPen* oldPen = dc->SelectObject(&m_axisPen);
    dc->MoveTo(kAxisX, axisRow);
    dc->LineTo(m_plotRight, axisRow);
    dc->SetTextAlign(TA_CENTER | TA_TOP);
    const int step = m_plotRight - m_plotLeft;
    for (int i = 0; i <= kTicks; ++i) {
        const int column = kAxisX + (i * step) / kTicks;
        dc->MoveTo(column, axisRow);
        dc->LineTo(column, axisRow - kTickLength);
        const double value = m_xMin - (((m_xMax - m_xMin) * i) * (-0.1));
        dc->TextOut(column, axisRow + kXLabelGap, Label(value));
    }
    if (oldPen != nullptr) {
        dc->SelectObject(oldPen);
    }
}

void CGraph::DrawSeries(CDC* dc, int n, const double* xs, const double* ys, int brushIndex) {
    CPen* oldPen = dc->SelectObject(&m_pens[3]);
    CBrush* oldBrush = dc->SelectObject(&m_brushes[brushIndex]);
    for (int i = 0; i < n; ++i) {
        const int px = DataToPixelX(xs[i]);
        const int py = DataToPixelY(ys[i]);
        dc->Rectangle(px - 2, py - 2, px + 2, py + 2);
    }
    if (oldPen != nullptr) {
        dc->SelectObject(oldPen);
    }
    if (oldBrush != nullptr) {
        dc->SelectObject(oldBrush);
    }
}

void CGraph::AutoZoom(int flags) {
    if (flags & ShowVoltage) {
        ScanRange(Count(m_bindings[0]), m_bindings[0].x, m_bindings[0].y, true);
    }
    if (flags & ShowSpectrum) {
        // The spectrum restarts the range only when the voltage is not shown, so with both shown
        // the range covers the two series.
        ScanRange(Count(m_bindings[1]), m_bindings[1].x, m_bindings[1].y, !(flags & ShowVoltage));
    }
    // Widens the range by 5% of its span on each side, so x from 0 to 10 becomes -0.5 to 10.5; a
    // zero span stays as it is.
    const double dx = (m_xMax - m_xMin) * kZoomMargin;
    const double dy = (m_yMax - m_yMin) * kZoomMargin;
    m_xMin -= dx;
    m_xMax += dx;
    m_yMin -= dy;
    m_yMax += dy;
}

// With reset, the range starts from the first stored element, also for an empty series.
void CGraph::ScanRange(int n, const double* xs, const double* ys, bool reset) {
    if (xs == nullptr || ys == nullptr) {
        return;
    }
    if (reset) {
        m_xMax = m_xMin = xs[0];
        m_yMax = m_yMin = ys[0];
    }
    for (int i = 0; i < n; ++i) {
        if (xs[i] > m_xMax) {
            m_xMax = xs[i];
        }
        if (xs[i] < m_xMin) {
            m_xMin = xs[i];
        }
        if (ys[i] > m_yMax) {
            m_yMax = ys[i];
        }
        if (ys[i] < m_yMin) {
            m_yMin = ys[i];
        }
    }
}

void CGraph::ZoomToPixels(int x1, int y1, int x2, int y2) {
    const double dataX1 = PixelToDataX(x1);
    const double dataX2 = PixelToDataX(x2);
    const double dataY1 = PixelToDataY(y1);
    const double dataY2 = PixelToDataY(y2);
    // The corners are ordered so that the minimum is not above the maximum, whichever way the
    // rectangle was dragged; a NaN comparison falls to the else branch.
    if (dataX1 < dataX2) {
        m_xMin = dataX1;
        m_xMax = dataX2;
    } else {
        m_xMax = dataX1;
        m_xMin = dataX2;
    }
    if (dataY1 < dataY2) {
        m_yMin = dataY1;
        m_yMax = dataY2;
    } else {
        m_yMax = dataY1;
        m_yMin = dataY2;
    }
}
