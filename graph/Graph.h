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

// A position in data units.
struct DataPoint {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const DataPoint&, const DataPoint&) = default;
};

// The line y = slope x + intercept through two points.
struct LineFit {
    double slope;
    double intercept;
};
LineFit FitLine(DataPoint p0, DataPoint p1);

// The parabola y = a x^2 + b x + c through three points. The operations run in a fixed order, so
// that the coefficients come out the same to the last digit on every machine. Points with equal x,
// or point 0 or 1 at x = 0, give infinite or undefined coefficients.
struct QuadraticFit {
    double a;
    double b;
    double c;
};
QuadraticFit FitQuadratic(const DataPoint (&points)[3]);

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

    // The point readout and the two manual fits (GraphTools.cpp). Every mark is drawn with the
    // white pen in XOR mode, so drawing it again removes it; the state below records which marks
    // are on the surface. The equations and the readout go to a status box at the bottom right.
    void SetToolMode(CDC* dc, int newMode);
    void ShowPoint(CDC* dc, int x, int y);
    void ShowPointAtData(CDC* dc, double x, double y);
    void ClearPoint(CDC* dc);
    void AddLinearPoint(CDC* dc, int x, int y);
    void DrawLinearFit(CDC* dc, bool showText);
    void ClearLinear(CDC* dc);
    void NextLinearSlot();
    void AddQuadraticPoint(CDC* dc, int x, int y);
    void DrawQuadraticFit(CDC* dc, bool showText);
    void ClearQuadratic(CDC* dc);
    void NextQuadraticSlot();
    // Draws the marks of the point and fit tools at their data positions after a repaint.
    void RedrawToolMarks(CDC* dc);
    void ClearStatusBox(CDC* dc);
    // 39 pixels, each touched once: row y from x - 10 to x + 9, column x from y - 10 to y + 9
    // without the centre, which the row already has.
    void DrawCrosshair(CDC* dc, int x, int y);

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

    // Tool state. The fit slots start at a pixel no mouse position has, so that no first click is
    // taken for a click on another slot's point.
    int m_toolMode = ModeNone;
    CPoint m_pointPixel{-1, -1};
    bool m_pointShown = false;
    DataPoint m_pointData;
    CPoint m_linePixels[2]{{-1, -1}, {-1, -1}};
    bool m_lineSet[2]{false, false};
    DataPoint m_lineData[2];
    int m_lineNext = 0;
    CPoint m_quadPixels[3]{{-1, -1}, {-1, -1}, {-1, -1}};
    bool m_quadSet[3]{false, false, false};
    DataPoint m_quadData[3];
    int m_quadNext = 0;

  private:
    // The unrounded pixel position of a data value.
    double ColumnOf(double x) const;
    double RowOf(double y) const;
    // Gives the pixel of a data position, unless a coordinate maps to no number (an empty or
    // undefined range, an undefined value); lines and curves are drawn only between such pixels.
    bool MapsToPixel(double x, double y, CPoint* pixel) const;
    bool MarkerOnScreen() const;

    static int Count(const SeriesBinding& binding);
    static int ToPixel(double position, double middle);
};
