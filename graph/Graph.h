#pragma once

#include "CDC.h"

// Which series the view shows; passed to Draw and AutoZoom.
enum DisplayFlags : int { ShowVoltage = 1, ShowSpectrum = 2 };

// The mouse tool of the view; the graph keeps the marks of the point and fit tools.
enum ToolMode : int {
    ModeNone = 0,
    ModeZoom = 1,
    ModePoint = 2,
    ModeLinear = 3,
    ModeQuadratic = 4
};

// Where the graph reads one series of the document: its count and its two arrays.
struct SeriesBinding {
    const int* count = nullptr;
    const double* x = nullptr;
    const double* y = nullptr;
};

// The plot engine: plot rectangle, data-to-pixel mapping, axes with ticks and labels, point
// markers, automatic and rubber-band zoom. It draws on whatever surface it is given: screen,
// printer or a test surface.
class CGraph {
  public:
    CGraph();
    virtual ~CGraph();

    CGraph(const CGraph&) = delete;
    CGraph& operator=(const CGraph&) = delete;

    void SetSize(int cx, int cy);
    void BindVoltage(const int* count, const double* x, const double* y);
    void BindSpectrum(const int* count, const double* x, const double* y);

    void Draw(CDC* dc, int flags);
    void AutoZoom(int flags);
    void ZoomToPixels(int x1, int y1, int x2, int y2);

    // Data to pixel truncates toward zero. A position that maps to no number (an empty data range)
    // lies in the middle of the plot; positions far off the plot are pinned at +-kPixelLimit.
    int DataToPixelX(double x) const;
    int DataToPixelY(double y) const;
    double PixelToDataX(int px) const;
    double PixelToDataY(int py) const;

    void DrawYAxis(CDC* dc);
    void DrawXAxis(CDC* dc);
    void DrawSeries(CDC* dc, int n, const double* xs, const double* ys, int brushIndex);
    void ScanRange(int n, const double* xs, const double* ys, bool reset);
    // Draws the marks of the point and fit tools at their data positions after a repaint.
    void RedrawToolMarks(CDC* dc);

    // Far enough off any surface, and far enough inside the int range that marker and crosshair
    // arithmetic around a pixel cannot overflow.
    static constexpr int kPixelLimit = 1 << 30;

    SeriesBinding m_bindings[2];
    CPen m_axisPen{PS_SOLID, 2, RGB(0, 0, 0)};
    CPen m_pens[4]{
        {PS_SOLID, 1, RGB(255, 0, 0)},
        {PS_SOLID, 1, RGB(0, 255, 0)},
        {PS_SOLID, 1, RGB(0, 0, 255)},
        {PS_SOLID, 1, RGB(0, 0, 0)},
    };
    CBrush m_brushes[4]{
        CBrush{RGB(255, 0, 0)},
        CBrush{RGB(0, 255, 0)},
        CBrush{RGB(0, 0, 255)},
        CBrush{RGB(0, 0, 0)},
    };
    int m_clientWidth = 0;
    int m_clientHeight = 0;
    int m_plotLeft = 100;
    int m_plotRight = 100;
    int m_plotTop = 5;
    int m_plotBottom = 5;
    double m_xMax = 1.0;
    double m_xMin = 0.0;
    double m_yMax = 1.0;
    double m_yMin = 0.0;

  private:
    static int Count(const SeriesBinding& binding);
    static int ToPixel(double position, double middle);
};
