/*
 * Tests the click tools of CGraph, namely the crosshair, the point readout and the linear and
 * quadratic fits, on a plot scaled to one data unit per pixel so that clicks map to whole data
 * values. Crosshairs are drawn with a white XOR pen, so most tests compare the whole surface with
 * the plain plot captured by the fixture or with a reference rebuilt from it. Each tool stores its
 * points in slots, both as data and as pixels, with the index of the next slot to fill; switching
 * tools, clearing and repainting all work from that state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Graph.h"
#include "KestoDoc.h"
#include "TestSurface.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
// Value of every pixel on a cleared surface.
constexpr std::uint32_t kWhitePixel = 0xffffffffu;

// A 640 x 480 plot of the demonstration series in a range of one data unit per pixel:
// data (x, y) lies at pixel (100 + x, 420 - y), exactly, in both directions.
struct Plot {
    explicit Plot(CKestoDoc& doc) {
        graph.BindVoltage(&doc.m_voltage.count, doc.m_voltage.x, doc.m_voltage.y);
        graph.BindSpectrum(&doc.m_spectrum.count, doc.m_spectrum.x, doc.m_spectrum.y);
        graph.SetSize(640, 480);
        // The 520 plot columns cover x 0..520 and the 415 rows cover y 0..415, so data (3, 2) sits
        // at pixel (103, 418).
        graph.m_xMin = 0.0;
        graph.m_xMax = 520.0;
        graph.m_yMin = 0.0;
        graph.m_yMax = 415.0;
        // Drawing once sets the plot edges that the tools map with; the axis labels are then
        // dropped so tests see only tool text.
        graph.Draw(&surface.dc, ShowVoltage);
        surface.text.entries.clear();
    }

    CGraph graph;
    TestSurface surface{640, 480};
};

class GraphToolsTest : public ::testing::Test {
  protected:
    GraphToolsTest() {
        doc.OnNewDocument();
        plot = std::make_unique<Plot>(doc);
        // The plot with axes and the voltage series but no marks, the picture that clearing must
        // restore.
        plain = plot->surface.pixels;
    }

    CGraph& graph() { return plot->graph; }
    CDC* dc() { return &plot->surface.dc; }
    const std::vector<std::uint32_t>& pixels() const { return plot->surface.pixels; }
    std::vector<RecordingText::Entry>& texts() { return plot->surface.text.entries; }

    // The plain plot with white XOR crosshairs at the given pixels and nothing else.
    std::vector<std::uint32_t> PlainWithCrosshairs(const std::vector<CPoint>& centres) {
        TestSurface reference(640, 480);
        // Rebuilds the expected picture on a separate surface with the same white XOR pen, for
        // states where a tool shows its crosshairs but no line or curve.
        std::copy(plain.begin(), plain.end(), reference.pixels.begin());
        reference.dc.SelectStockObject(WHITE_PEN);
        reference.dc.SetROP2(R2_XORPEN);
        for (const CPoint& c : centres) {
            graph().DrawCrosshair(&reference.dc, c.x, c.y);
        }
        return reference.pixels;
    }

    CKestoDoc doc;
    std::unique_ptr<Plot> plot;
    std::vector<std::uint32_t> plain;
};

CPoint PixelOf(double x, double y) {
    // Inverse of the Plot mapping for whole-number data; the casts truncate fractions.
    return CPoint{100 + static_cast<int>(x), 420 - static_cast<int>(y)};
}

TEST_F(GraphToolsTest, ACrosshairDrawnTwiceRestoresEveryPixel) {
    // Over the corner of the axes and over empty plot.
    for (const CPoint centre : {CPoint{100, 420}, CPoint{300, 200}}) {
        dc()->SelectStockObject(WHITE_PEN);
        dc()->SetROP2(R2_XORPEN);
        graph().DrawCrosshair(dc(), centre.x, centre.y);
        int changed = 0;
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                const std::size_t i =
                    static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x);
                if (pixels()[i] != plain[i]) {
                    ++changed;
                    // XOR with white flips the 24 colour bits. The arms run from centre-10 to
                    // centre+9 each way, 20 pixels apiece, sharing the centre, which makes 39
                    // changed pixels.
                    EXPECT_EQ(pixels()[i], plain[i] ^ 0x00ffffffu);
                    EXPECT_TRUE((y == centre.y && x >= centre.x - 10 && x <= centre.x + 9) ||
                                (x == centre.x && y >= centre.y - 10 && y <= centre.y + 9))
                        << x << "," << y;
                }
            }
        }
        EXPECT_EQ(changed, 39);
        const std::size_t centreIndex =
            static_cast<std::size_t>(centre.y) * 640 + static_cast<std::size_t>(centre.x);
        // The centre is flipped only once, so the two arms do not cancel there.
        EXPECT_NE(pixels()[centreIndex], plain[centreIndex]);

        graph().DrawCrosshair(dc(), centre.x, centre.y);
        // A second identical draw flips the same pixels back.
        EXPECT_EQ(pixels(), plain);
    }
}

TEST_F(GraphToolsTest, TheReadoutShowsTheDataPositionOfTheClickedPixel) {
    // 520 columns over 260 units gives two pixels a unit, and 415 rows over 103.75 gives four; the
    // click at (103, 421) is 3 / 2 = 1.5 across and 1 / 4 = 0.25 below zero. The readout sits 120
    // from the right and 20 from the bottom.
    graph().m_xMax = 260.0;  // two pixels a unit across, four down
    graph().m_yMax = 103.75;
    graph().SetToolMode(dc(), ModePoint);
    graph().ShowPoint(dc(), 103, 421);
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].text, "(1.500, -0.250)");
    EXPECT_EQ(texts()[0].left, 640 - 120);
    EXPECT_EQ(texts()[0].top, 480 - 20);
    EXPECT_TRUE(graph().m_pointShown);
    EXPECT_EQ(graph().m_pointData, (DataPoint{1.5, -0.25}));
}

TEST_F(GraphToolsTest, ASecondClickMovesTheReadoutWithoutTrace) {
    // A plot that receives only the second click; matching it shows the first readout was erased.
    // Pixel (300, 250) reads as data (200, 170).
    Plot once(doc);
    once.graph.ShowPoint(&once.surface.dc, 300, 250);

    graph().ShowPoint(dc(), 200, 150);
    graph().ShowPoint(dc(), 300, 250);
    EXPECT_EQ(pixels(), once.surface.pixels);
    EXPECT_EQ(texts().back().text, "(200.000, 170.000)");

    graph().ClearPoint(dc());
    EXPECT_EQ(pixels(), plain);
    EXPECT_FALSE(graph().m_pointShown);
    // Clearing with no readout shown changes nothing.
    graph().ClearPoint(dc());
    EXPECT_EQ(pixels(), plain);
}

TEST_F(GraphToolsTest, ChoosingAToolClearsTheMarksOfThePreviousOne) {
    struct Case {
        int tool;
        void (CGraph::*add)(CDC*, int, int);
        int clicks;
    };
    const Case cases[] = {{ModePoint, &CGraph::ShowPoint, 1},
                          {ModeLinear, &CGraph::AddLinearPoint, 2},
                          {ModeQuadratic, &CGraph::AddQuadraticPoint, 3}};
    for (const Case& c : cases) {
        // Choosing a tool draws its blank status box over the already white corner. Each case then
        // switches to the next tool in the cycle point, linear, quadratic, point, and every mark
        // and set flag must be gone.
        graph().SetToolMode(dc(), c.tool);
        EXPECT_EQ(pixels(), plain) << "a tool without marks draws only the blank box";
        for (int i = 0; i < c.clicks; ++i) {
            (graph().*c.add)(dc(), 200 + 100 * i, 100 + 50 * i);
        }
        EXPECT_NE(pixels(), plain);
        graph().SetToolMode(dc(), c.tool == ModeQuadratic ? ModePoint : c.tool + 1);
        EXPECT_EQ(pixels(), plain) << "tool " << c.tool;
        EXPECT_FALSE(graph().m_pointShown);
        EXPECT_FALSE(graph().m_lineSet[0] || graph().m_lineSet[1]);
        EXPECT_FALSE(graph().m_quadSet[0] || graph().m_quadSet[1] || graph().m_quadSet[2]);
        graph().SetToolMode(dc(), ModeNone);
    }
}

TEST_F(GraphToolsTest, TheLinearFitPrintsItsEquationLeftOfTheBox) {
    struct Case {
        DataPoint p0, p1;
        const char* text;
    };
    // Slope is the rise over the run and intercept is y - slope * x: (2, 5) and (4, 1) give -2 and
    // 5 + 4 = 9. Coefficients use two-decimal scientific notation with a three-digit exponent, and
    // a negative intercept follows a literal plus.
    const Case cases[] = {
        {{0, 1}, {1, 3}, "2.00e+000 x + 1.00e+000"},
        {{2, 5}, {4, 1}, "-2.00e+000 x + 9.00e+000"},
        {{10, 19}, {20, 39}, "2.00e+000 x + -1.00e+000"},
    };
    for (const Case& c : cases) {
        graph().SetToolMode(dc(), ModeLinear);
        texts().clear();
        const CPoint first = PixelOf(c.p0.x, c.p0.y);
        const CPoint second = PixelOf(c.p1.x, c.p1.y);
        graph().AddLinearPoint(dc(), first.x, first.y);
        EXPECT_TRUE(texts().empty()) << "one point: crosshair and a blank box only";
        graph().AddLinearPoint(dc(), second.x, second.y);
        ASSERT_EQ(texts().size(), 1u);
        EXPECT_EQ(texts()[0].text, c.text);
        // The linear box starts 220 from the right, wider than the readout's 120.
        EXPECT_EQ(texts()[0].left, 640 - 220);
        EXPECT_EQ(texts()[0].top, 480 - 20);
    }
    graph().ClearLinear(dc());
    EXPECT_EQ(pixels(), plain);
}

TEST_F(GraphToolsTest, TheFitLineSpansThePlotFromLeftToRightEdge) {
    // On an all-white surface, each column from 100 to 619 away from the two crosshairs must hold
    // exactly one black line pixel, and columns 99 and 620 must hold none.
    plot->surface.Clear();
    graph().AddLinearPoint(dc(), 200, 200);
    graph().AddLinearPoint(dc(), 400, 210);
    const auto blackInColumn = [&](int x) {
        int count = 0;
        for (int y = 0; y < 480; ++y) {
            count += plot->surface.At(x, y) == kBlack ? 1 : 0;
        }
        return count;
    };
    for (int x = 100; x < 620; ++x) {
        if (std::abs(x - 200) > 10 && std::abs(x - 400) > 10) {
            EXPECT_EQ(blackInColumn(x), 1) << "column " << x;
        }
    }
    EXPECT_EQ(blackInColumn(99), 0);
    EXPECT_EQ(blackInColumn(620), 0);
}

TEST_F(GraphToolsTest, TheParabolaThroughThreePointsIsExact) {
    const DataPoint points[3] = {{1, 2}, {2, 3}, {3, 6}};
    // Check: 1 - 2 + 3 = 2, 4 - 4 + 3 = 3 and 9 - 6 + 3 = 6, all exact in floating point.
    const QuadraticFit fit = FitQuadratic(points);
    EXPECT_EQ(fit.a, 1.0);
    EXPECT_EQ(fit.b, -2.0);
    EXPECT_EQ(fit.c, 3.0);

    plot->surface.Clear();
    for (const DataPoint& p : points) {
        const CPoint pixel = PixelOf(p.x, p.y);
        graph().AddQuadraticPoint(dc(), pixel.x, pixel.y);
    }
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].text, "1.00e+000 x^2 + -2.00e+000 x + 3.00e+000");
    // The quadratic box starts 350 from the right.
    EXPECT_EQ(texts()[0].left, 640 - 350);
    EXPECT_EQ(texts()[0].top, 480 - 20);
    // x = 10 gives y = 83: the curve passes through that pixel.
    EXPECT_EQ(plot->surface.At(110, 337), kBlack);

    graph().ClearQuadratic(dc());
    // The surface began all white, so clearing must return it to all white, curve and crosshairs
    // included.
    EXPECT_EQ(plot->surface.pixels, std::vector<std::uint32_t>(640 * 480, kWhitePixel));
}

// Division by zero: the texts show what the coefficients are, no line or curve is drawn, and
// clearing leaves no trace, whatever was drawn in between.
TEST_F(GraphToolsTest, DegenerateFitsShowTheirCoefficientsAndDrawNoCurve) {
    // Two linear points in one column: slope +inf, intercept -inf.
    graph().AddLinearPoint(dc(), 200, 100);
    // Both points have data x 100, so the slope divides by zero and prints as inf and the
    // intercept as -inf, each padded to eight characters; no line is drawn, only the two
    // crosshairs.
    graph().AddLinearPoint(dc(), 200, 300);
    EXPECT_EQ(texts().back().text, "     inf x +     -inf");
    EXPECT_EQ(pixels(), PlainWithCrosshairs({{200, 100}, {200, 300}}));
    // Slot 1 was filled last, so this point goes to slot 0; the next one returns to slot 1, again
    // shares a column with slot 0, and the line must vanish.
    graph().AddLinearPoint(dc(), 400, 250);  // replaces the first: a proper line
    EXPECT_NE(pixels(), PlainWithCrosshairs({{200, 300}, {400, 250}}));
    graph().AddLinearPoint(dc(), 400, 150);  // one column again
    EXPECT_EQ(pixels(), PlainWithCrosshairs({{400, 150}, {400, 250}}));
    graph().ClearLinear(dc());
    EXPECT_EQ(pixels(), plain);

    // A parabola point at x = 0 divides by zero: a and b are undefined, c is 100.
    const DataPoint atZero[3] = {{0, 100}, {100, 200}, {200, 300}};
    // With a point at x = 0 the fit divides by zero and a and b come out NaN, yet c still equals
    // that point's y, 100.
    const QuadraticFit fit = FitQuadratic(atZero);
    ASSERT_TRUE(std::isnan(fit.a) && std::isnan(fit.b));
    EXPECT_EQ(fit.c, 100.0);
    std::vector<CPoint> centres;
    for (const DataPoint& p : atZero) {
        centres.push_back(PixelOf(p.x, p.y));
        graph().AddQuadraticPoint(dc(), centres.back().x, centres.back().y);
    }
    // The sign of these NaNs depends on how they arose, so the expected text follows signbit.
    const auto nan = [](double v) { return std::signbit(v) ? "    -nan" : "     nan"; };
    EXPECT_EQ(texts().back().text,
              std::string(nan(fit.a)) + " x^2 + " + nan(fit.b) + " x + 1.00e+002");
    EXPECT_EQ(pixels(), PlainWithCrosshairs(centres));

    // Two points in one column, then a proper parabola, then back.
    graph().AddQuadraticPoint(dc(), 100 + 100, 420 - 300);  // slot 0 now shares x = 100
    // The new point replaces slot 0 at data (100, 300), in the same column as slot 1's (100, 200),
    // so again no curve is drawn.
    EXPECT_EQ(pixels(), PlainWithCrosshairs({{200, 120}, centres[1], centres[2]}));
    graph().AddQuadraticPoint(dc(), 150, 300);
    graph().AddQuadraticPoint(dc(), 250, 350);
    EXPECT_NE(pixels(), PlainWithCrosshairs({{200, 120}, {150, 300}, {250, 350}}));
    // Replacing a point of a proper parabola and then clearing must still restore the plain plot.
    graph().AddQuadraticPoint(dc(), 150, 200);
    graph().ClearQuadratic(dc());
    EXPECT_EQ(pixels(), plain);
}

TEST_F(GraphToolsTest, AThirdLinearPointReplacesTheFirstOrAfterARightClickTheSecond) {
    const CPoint a{150, 100}, b{300, 200}, c{450, 300};
    struct Case {
        bool rightClick;
        CPoint slot0, slot1;
    };
    // After two points the next slot wraps to 0, so c replaces a; NextLinearSlot moves it on to
    // slot 1, so c replaces b instead.
    for (const Case& k : {Case{false, c, b}, Case{true, a, c}}) {
        graph().AddLinearPoint(dc(), a.x, a.y);
        graph().AddLinearPoint(dc(), b.x, b.y);
        if (k.rightClick) {
            graph().NextLinearSlot();
        }
        graph().AddLinearPoint(dc(), c.x, c.y);
        EXPECT_EQ(graph().m_linePixels[0], k.slot0);
        EXPECT_EQ(graph().m_linePixels[1], k.slot1);
        // Data comes from the clicked pixel under the one-unit-per-pixel Plot: x - 100 and 420 -
        // y.
        EXPECT_EQ(graph().m_lineData[0], (DataPoint{k.slot0.x - 100.0, 420.0 - k.slot0.y}));
        // The replaced point's crosshair and the old line must leave no trace.
        EXPECT_EQ(pixels(),
                  [&] {  // the same picture as from placing the two remaining points alone
                      Plot fresh(doc);
                      fresh.graph.AddLinearPoint(&fresh.surface.dc, k.slot0.x, k.slot0.y);
                      fresh.graph.AddLinearPoint(&fresh.surface.dc, k.slot1.x, k.slot1.y);
                      return fresh.surface.pixels;
                  }());
        graph().ClearLinear(dc());
        EXPECT_EQ(pixels(), plain);
    }
}

TEST_F(GraphToolsTest, AClickOnAnotherSlotsStoredPixelIsRefused) {
    const CPoint a{150, 100}, b{300, 200}, c{450, 300};
    graph().AddLinearPoint(dc(), a.x, a.y);
    auto before = pixels();
    // While slot 1 is next, a click on slot 0's pixel is refused: nothing is drawn and the slot
    // index does not move.
    graph().AddLinearPoint(dc(), a.x, a.y);
    EXPECT_EQ(pixels(), before);
    EXPECT_FALSE(graph().m_lineSet[1]);
    EXPECT_EQ(graph().m_lineNext, 1);
    graph().AddLinearPoint(dc(), b.x, b.y);
    graph().ClearLinear(dc());
    // The flags are clear but the pixels stay: the first new click may not land on slot 1's.
    graph().AddLinearPoint(dc(), b.x, b.y);
    EXPECT_EQ(pixels(), plain);
    EXPECT_FALSE(graph().m_lineSet[0]);
    // Slot 0's own old pixel is accepted for slot 0.
    graph().AddLinearPoint(dc(), a.x, a.y);
    EXPECT_TRUE(graph().m_lineSet[0]);
    graph().ClearLinear(dc());

    graph().AddQuadraticPoint(dc(), a.x, a.y);
    graph().AddQuadraticPoint(dc(), b.x, b.y);
    before = pixels();
    for (const CPoint p : {a, b}) {
        // With slot 2 next, clicks on slot 0's or slot 1's pixel are refused.
        graph().AddQuadraticPoint(dc(), p.x, p.y);
        EXPECT_EQ(pixels(), before);
        EXPECT_EQ(graph().m_quadNext, 2);
    }
    graph().AddQuadraticPoint(dc(), c.x, c.y);
    graph().ClearQuadratic(dc());
    // After clearing, the kept pixels of b and c still block slot 0, while a, slot 0's own pixel,
    // is accepted.
    for (const CPoint p : {b, c}) {
        graph().AddQuadraticPoint(dc(), p.x, p.y);
        EXPECT_EQ(pixels(), plain);
    }
    graph().AddQuadraticPoint(dc(), a.x, a.y);
    EXPECT_TRUE(graph().m_quadSet[0]);
}

TEST_F(GraphToolsTest, ARepaintRedrawsTheMarksAtTheirDataPositions) {
    graph().AddLinearPoint(dc(), 200, 100);
    graph().AddLinearPoint(dc(), 400, 300);
    const DataPoint first = graph().m_lineData[0];
    const DataPoint second = graph().m_lineData[1];
    // Stored data (100, 320) and (300, 120) give slope -1 and intercept 420; after zooming, Draw
    // recomputes each mark's pixel from that data and reprints the same fit.
    graph().ZoomToPixels(150, 50, 450, 350);
    plot->surface.Clear();
    texts().clear();
    graph().Draw(dc(), ShowVoltage);
    const CPoint moved{graph().DataToPixelX(first.x), graph().DataToPixelY(first.y)};
    EXPECT_EQ(graph().m_linePixels[0], moved);
    EXPECT_EQ(graph().m_linePixels[1],
              (CPoint{graph().DataToPixelX(second.x), graph().DataToPixelY(second.y)}));
    // The right arm ends nine pixels past the centre.
    EXPECT_EQ(plot->surface.At(moved.x + 9, moved.y + 0), kBlack);
    EXPECT_EQ(texts().back().text, "-1.00e+000 x + 4.20e+002");
    EXPECT_EQ(graph().m_lineData[0], first);
}

TEST_F(GraphToolsTest, AReadoutMappedLeftOfTheClientStaysPlacedWithoutMarkerOrText) {
    graph().m_xMax = 1.0 / 3.0;  // pixels do not map back exactly
    graph().ShowPoint(dc(), 200, 100);
    // The readout keeps the data worked out at the click, not a value mapped back from its pixel.
    const DataPoint exact = graph().m_pointData;

    graph().m_xMin = 1.0;  // the readout now lies far left of the client area
    graph().m_xMax = 2.0;
    texts().clear();
    // Draw keeps the readout shown with its data, but with its pixel left of the client it draws
    // no marker or text.
    graph().Draw(dc(), ShowVoltage);
    EXPECT_EQ(texts().size(), 22u) << "the axis labels only";
    EXPECT_TRUE(graph().m_pointShown);
    EXPECT_LT(graph().m_pointPixel.x, 0);
    EXPECT_EQ(graph().m_pointData, exact);

    graph().m_xMin = 0.0;
    graph().m_xMax = 1.0 / 3.0;
    texts().clear();
    graph().Draw(dc(), ShowVoltage);
    // Back in the first range the readout text is drawn again in its box, as the 23rd text.
    ASSERT_EQ(texts().size(), 23u);
    EXPECT_EQ(texts().back().left, 640 - 120);
    EXPECT_EQ(graph().m_pointData, exact);
}

}  // namespace

namespace {

// Found by fuzzing: marks placed at the ends of the int range drew their arms past it.
TEST_F(GraphToolsTest, MarksAtTheEndsOfTheIntRangeComeAndGoCleanly) {
    const CPoint far[] = {{INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}, {INT_MAX, INT_MAX}};
    graph().SetToolMode(dc(), ModePoint);
    for (const CPoint p : far) {
        graph().ShowPoint(dc(), p.x, p.y);
    }
    graph().SetToolMode(dc(), ModeQuadratic);
    for (const CPoint p : far) {
        graph().AddQuadraticPoint(dc(), p.x, p.y);
    }
    graph().SetToolMode(dc(), ModeLinear);
    graph().AddLinearPoint(dc(), INT_MIN, 5);
    graph().AddLinearPoint(dc(), INT_MAX, 5);
    graph().SetToolMode(dc(), ModeNone);
    texts().clear();
    // The 200 x 20 corner under the status box is set white in both pictures, so only the rest of
    // the client is compared after every far mark has been placed and cleared by the tool
    // switches.
    std::vector<std::uint32_t> withoutBox = pixels();
    std::vector<std::uint32_t> expected = plain;
    // The status box is blank now; everything else is as before.
    for (int y = 460; y < 480; ++y) {
        for (int x = 440; x < 640; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x);
            withoutBox[i] = expected[i] = kWhitePixel;
        }
    }
    EXPECT_EQ(withoutBox, expected);
}

}  // namespace
