/*
 * Drives CGraph against a recording test surface and checks auto-zoom margins, the layout of axes,
 * ticks and labels, series markers, the data-to-pixel mappings with their clamping, and zooming to
 * a pixel rectangle. The fixture binds the graph to a new document's series through a pointer to
 * each count plus the x and y arrays, so changing a count in the document changes what the next
 * Draw sees. Draw fills in the plot edges that the mapping functions then read, so tests draw
 * before they map pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Graph.h"
#include "KestoDoc.h"
#include "TestSurface.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);

// The graph bound to a new document's demonstration series, laid out for a 640 x 480 client.
class GraphTest : public ::testing::Test {
  protected:
    GraphTest() {
        doc.OnNewDocument();
        graph.BindVoltage(&doc.m_voltage.count, doc.m_voltage.x, doc.m_voltage.y);
        graph.BindSpectrum(&doc.m_spectrum.count, doc.m_spectrum.x, doc.m_spectrum.y);
        graph.SetSize(640, 480);
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& entry : surface.text.entries) {
            texts.push_back(entry.text);
        }
        return texts;
    }

    CKestoDoc doc;
    CGraph graph;
    TestSurface surface{640, 480};
};

TEST_F(GraphTest, AutoZoomWidensTheShownSeriesByFivePercentEachSide) {
    graph.AutoZoom(ShowVoltage);
    // The voltage x and y both run from -2 to 3, a span of 5, and 5% of it is 0.25, giving -2.25
    // and 3.25; the last sample's rounding carries into the upper bound.
    EXPECT_EQ(graph.m_xMin, -2.25);
    EXPECT_EQ(graph.m_xMax, 3.2499999999999987);
    EXPECT_EQ(graph.m_yMin, -2.25);
    EXPECT_EQ(graph.m_yMax, 3.2499999999999987);

    graph.AutoZoom(ShowVoltage | ShowSpectrum);
    // With both series the y values run from -2 up to the spectrum's 7, a span of 9, so the margin
    // is 0.45; x is unchanged because the series share their x values.
    EXPECT_DOUBLE_EQ(graph.m_yMin, -2.45);
    EXPECT_DOUBLE_EQ(graph.m_yMax, 7.45);
    EXPECT_EQ(graph.m_xMin, -2.25);

    graph.AutoZoom(ShowSpectrum);
    // Spectrum alone spans 2 to 7, so 0.25 is added each side; NEAR allows for y[100] being
    // 2.0000000000000013.
    EXPECT_NEAR(graph.m_yMin, 1.75, 1e-12);
    EXPECT_NEAR(graph.m_yMax, 7.25, 1e-12);
}

TEST_F(GraphTest, AutoZoomWithNothingShownWidensTheCurrentRangeAgain) {
    graph.m_xMin = 0.0;
    graph.m_xMax = 10.0;
    graph.m_yMin = -1.0;
    graph.m_yMax = 1.0;
    // With nothing shown the current range itself is widened: 0..10 spans 10, giving -0.5..10.5;
    // the second call widens that span of 11 by 0.55 to -1.05, and y goes from -1..1 to -1.1..1.1,
    // then to 1.21.
    graph.AutoZoom(0);
    EXPECT_DOUBLE_EQ(graph.m_xMin, -0.5);
    EXPECT_DOUBLE_EQ(graph.m_xMax, 10.5);
    graph.AutoZoom(0);
    EXPECT_DOUBLE_EQ(graph.m_xMin, -1.05);
    EXPECT_DOUBLE_EQ(graph.m_yMax, 1.21);
}

TEST_F(GraphTest, AxesHaveElevenTicksAndLabelsAt640By480) {
    graph.AutoZoom(ShowVoltage);
    graph.Draw(&surface.dc, ShowVoltage);
    // At 640 x 480 the plot runs from column 100 to 620 and from row 5 to 420; y = 0 lies 3.25 /
    // 5.5 of the 415 rows down, 245.2, truncated and offset to row 250.
    EXPECT_EQ(graph.m_plotLeft, 100);
    EXPECT_EQ(graph.m_plotRight, 620);
    EXPECT_EQ(graph.m_plotTop, 5);
    EXPECT_EQ(graph.m_plotBottom, 420);
    EXPECT_EQ(graph.DataToPixelY(0.0), 250);

    // Labels step by a tenth of the 5.5 span, 0.55, with two decimals; rows advance by 41.5 and
    // columns by 52, with fractional rows truncated.
    const std::vector<std::string> labels = {"3.25",  "2.70",  "2.15",  "1.60",  "1.05", "0.50",
                                             "-0.05", "-0.60", "-1.15", "-1.70", "-2.25"};
    const int rows[] = {5, 46, 88, 129, 171, 212, 254, 295, 337, 378, 420};
    const int columns[] = {100, 152, 204, 256, 308, 360, 412, 464, 516, 568, 620};
    const int half = RecordingText::kCharHeight / 2;
    const auto& entries = surface.text.entries;
    // Eleven y labels from top to bottom come first, then eleven x labels from left to right.
    ASSERT_EQ(entries.size(), 22u);
    for (int i = 0; i <= 10; ++i) {
        const auto& y = entries[static_cast<std::size_t>(i)];
        EXPECT_EQ(y.text, labels[static_cast<std::size_t>(i)]);
        EXPECT_EQ(y.top, rows[i] - half);
        // Y labels end five pixels left of the plot and are centred on their tick row; x labels
        // are centred on their column five rows below the axis row 250, and the ticks reach into
        // the plot at column 102 and row 248.
        EXPECT_EQ(y.left + static_cast<int>(y.text.size()) * RecordingText::kCharWidth, 95);
        EXPECT_EQ(surface.At(102, rows[i]), kBlack) << "Y tick " << i;

        const auto& x = entries[static_cast<std::size_t>(11 + i)];
        EXPECT_EQ(x.text, labels[static_cast<std::size_t>(10 - i)]);
        EXPECT_EQ(x.top, 250 + 5);
        EXPECT_EQ(x.left + static_cast<int>(x.text.size()) * RecordingText::kCharWidth / 2,
                  columns[i]);
        EXPECT_EQ(surface.At(columns[i], 248), kBlack) << "X tick " << i;
    }
}

TEST_F(GraphTest, MarkersAreFourPixelSquaresFilledInTheSeriesColour) {
    graph.AutoZoom(ShowVoltage | ShowSpectrum);
    graph.Draw(&surface.dc, ShowVoltage | ShowSpectrum);
    struct Case {
        double x, y;
        COLORREF fill;
    };
    const Case cases[] = {{doc.m_voltage.x[70], doc.m_voltage.y[70], RGB(255, 0, 0)},
                          {doc.m_spectrum.x[10], doc.m_spectrum.y[10], RGB(0, 255, 0)}};
    for (const Case& c : cases) {
        const int px = graph.DataToPixelX(c.x);
        const int py = graph.DataToPixelY(c.y);
        // Each marker spans px-2..px+1 in both directions, with black corner pixels around a 2 x 2
        // fill at px-1..px, red for voltage and green for spectrum.
        EXPECT_EQ(surface.At(px - 1, py - 1), c.fill);
        EXPECT_EQ(surface.At(px, py), c.fill);
        EXPECT_EQ(surface.At(px - 2, py - 2), kBlack);
        EXPECT_EQ(surface.At(px + 1, py + 1), kBlack);
    }
}

TEST_F(GraphTest, AShownEmptySeriesDrawsNothingAtAll) {
    graph.AutoZoom(ShowVoltage);
    // Zeroing the count through the bound pointer empties a shown series; Draw then paints
    // nothing, not even axes, while the same state with no series shown draws the axes and all 22
    // labels.
    doc.m_spectrum.count = 0;
    graph.Draw(&surface.dc, ShowVoltage | ShowSpectrum);
    EXPECT_TRUE(surface.text.entries.empty());
    EXPECT_EQ(surface.pixels, std::vector<std::uint32_t>(640 * 480, 0xffffffffu));

    graph.Draw(&surface.dc, 0);  // axes only
    EXPECT_EQ(surface.text.entries.size(), 22u);
}

TEST_F(GraphTest, XAxisRowFollowsTheSignOfTheRange) {
    struct Case {
        double yMin, yMax;
        int row;
    };
    // The x axis sits at y = 0 when the range contains it and otherwise at the bottom: -1..1 puts
    // it at 5 + 415 / 2, truncated to 212. The last text is the rightmost x label, five rows below
    // the axis.
    const Case cases[] = {{0.0, 5.0, 420}, {-5.0, 0.0, 5}, {-1.0, 1.0, 212}, {2.0, 3.0, 420}};
    for (const Case& c : cases) {
        graph.m_yMin = c.yMin;
        graph.m_yMax = c.yMax;
        surface.text.entries.clear();
        graph.Draw(&surface.dc, 0);
        EXPECT_EQ(surface.text.entries.back().top, c.row + 5) << c.yMin << ".." << c.yMax;
    }
}

TEST_F(GraphTest, ANarrowClientRunsTheTicksBackwards) {
    // A width of 100 puts the right edge at 80, left of column 100, so the tick columns step by -2
    // from 100 down to 80.
    graph.SetSize(100, 480);
    graph.Draw(&surface.dc, ShowVoltage);
    const int expected[] = {100, 98, 96, 94, 92, 90, 88, 86, 84, 82, 80};
    for (int i = 0; i <= 10; ++i) {
        const auto& label = surface.text.entries[static_cast<std::size_t>(11 + i)];
        EXPECT_EQ(label.left + static_cast<int>(label.text.size()) * RecordingText::kCharWidth / 2,
                  expected[i]);
    }
}

TEST_F(GraphTest, MappingsRoundTripAndTruncateTowardZero) {
    graph.AutoZoom(ShowVoltage);
    graph.Draw(&surface.dc, ShowVoltage);
    // The plot ends map back exactly; inner columns may come back one short because DataToPixelX
    // truncates.
    for (int px : {100, 620}) {
        EXPECT_EQ(graph.DataToPixelX(graph.PixelToDataX(px)), px);
    }
    for (int px : {101, 333, 619}) {  // truncation may land one column short
        EXPECT_NEAR(graph.DataToPixelX(graph.PixelToDataX(px)), px, 1);
    }
    EXPECT_DOUBLE_EQ(graph.PixelToDataX(100), -2.25);
    EXPECT_DOUBLE_EQ(graph.PixelToDataY(5), 3.2499999999999987);
    graph.m_xMin = 0.0;
    graph.m_xMax = 520.0;  // one pixel per unit
    // At one pixel per unit, -100.7 lands at 100 - 100.7 = -0.7, truncated toward zero to 0, and
    // -101.3 lands at -1.3, truncated to -1.
    EXPECT_EQ(graph.DataToPixelX(-100.7), 0);
    EXPECT_EQ(graph.DataToPixelX(-100.3 - 1.0), -1);
}

TEST_F(GraphTest, DegenerateRangesAndFarPointsGiveDefinedPixels) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    graph.Draw(&surface.dc, ShowVoltage);
    // With min equal to max, that value maps to the middle column (100 + 620) / 2 = 360, and any
    // other value to plus or minus kPixelLimit by its side.
    graph.m_xMin = graph.m_xMax = 1.0;  // a run of one point, or a constant
    EXPECT_EQ(graph.DataToPixelX(1.0), 360);
    EXPECT_EQ(graph.DataToPixelX(2.0), CGraph::kPixelLimit);
    EXPECT_EQ(graph.DataToPixelX(0.0), -CGraph::kPixelLimit);
    graph.m_yMin = 0.0;
    graph.m_yMax = 1e-300;
    // A scale of 415 / 1e-300 overflows, so far values clamp to the limit, above the plot for
    // large y; NaN maps to the middle row, 212.
    EXPECT_EQ(graph.DataToPixelY(1e300), -CGraph::kPixelLimit);
    EXPECT_EQ(graph.DataToPixelY(-1e300), CGraph::kPixelLimit);
    EXPECT_EQ(graph.DataToPixelY(nan), 212);
    EXPECT_EQ(graph.DataToPixelY(inf), -CGraph::kPixelLimit);

    // Width 120 and height 65 leave a plot of zero width and height, and any pixel then maps back
    // to the range's minimum.
    graph.SetSize(120, 65);  // a plot of no width or height
    graph.Draw(&surface.dc, ShowVoltage);
    EXPECT_EQ(graph.PixelToDataX(50), graph.m_xMin);
    EXPECT_EQ(graph.PixelToDataY(50), graph.m_yMin);
}

TEST_F(GraphTest, DrawingCompletesForAnyRange) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Equal, huge, NaN, infinite and subnormal ranges; Draw must still emit all 22 labels for
    // each.
    const double ranges[][4] = {
        {1.0, 1.0, 2.0, 2.0},   {-1e300, 1e300, -1e308, 1e308}, {nan, nan, 0.0, 1.0},
        {-inf, inf, -inf, inf}, {1e-320, 2e-320, 0.0, 1e-320},
    };
    for (const auto& range : ranges) {
        graph.m_xMin = range[0];
        graph.m_xMax = range[1];
        graph.m_yMin = range[2];
        graph.m_yMax = range[3];
        surface.text.entries.clear();
        graph.Draw(&surface.dc, ShowVoltage | ShowSpectrum);
        EXPECT_EQ(surface.text.entries.size(), 22u);
    }
}

TEST_F(GraphTest, HugeLabelsAreWrittenInFull) {
    graph.m_yMin = 0.0;
    graph.m_yMax = 1e300;
    graph.Draw(&surface.dc, 0);
    // The top label of 1e300 is written in fixed notation with two decimals: 301 integer digits, a
    // point and two decimals make 304 characters.
    const std::string& top = surface.text.entries.front().text;
    EXPECT_EQ(top.size(), 304u);
    EXPECT_EQ(top.substr(0, 4), "1000");
}

TEST_F(GraphTest, ZoomToPixelsMakesTheCornersTheRange) {
    graph.AutoZoom(ShowVoltage);
    graph.Draw(&surface.dc, ShowVoltage);
    const double left = graph.PixelToDataX(200);
    const double right = graph.PixelToDataX(400);
    const double top = graph.PixelToDataY(100);
    const double bottom = graph.PixelToDataY(300);
    // Corners given in either order give the same range, with the upper pixel row becoming yMax.
    for (const bool reversed : {false, true}) {
        CGraph& g = graph;
        g.AutoZoom(ShowVoltage);
        if (reversed) {
            g.ZoomToPixels(400, 300, 200, 100);
        } else {
            g.ZoomToPixels(200, 100, 400, 300);
        }
        EXPECT_EQ(g.m_xMin, left);
        EXPECT_EQ(g.m_xMax, right);
        EXPECT_EQ(g.m_yMin, bottom);
        EXPECT_EQ(g.m_yMax, top);
    }
}

}  // namespace
