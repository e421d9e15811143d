/*
 * Tests the drawing context that tests draw on: its default pen, brush, mix mode and text
 * alignment, what selecting objects returns, and which pixels lines, rectangles and text cover.
 * Each test draws on a fresh TestSurface and reads the result back through its pixels or its
 * recorded text entries. XOR drawing is checked by drawing the same shapes twice and comparing
 * with a snapshot taken before. PixelsNot reduces a surface to the set of pixels that changed from
 * a background colour, so expected shapes can be written as plain coordinate sets.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <utility>

#include "TestSurface.h"

namespace {

// A fresh surface is white, so the tests treat any non-white pixel as drawn.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Scans every pixel row by row and collects the coordinates whose colour differs from color; as a
// set it compares equal to an expected list regardless of drawing order.
std::set<std::pair<int, int>> PixelsNot(const TestSurface& s, COLORREF color) {
    std::set<std::pair<int, int>> found;
    for (int y = 0; y < s.dc.Height(); ++y) {
        for (int x = 0; x < s.dc.Width(); ++x) {
            if (s.At(x, y) != color) {
                found.insert({x, y});
            }
        }
    }
    return found;
}

TEST(CDCTest, DefaultStateIsBlackPenWhiteBrushCopyModeLeftTop) {
    TestSurface s(8, 8);
    EXPECT_EQ(s.dc.GetCurrentPen(), GetStockObject(BLACK_PEN));
    EXPECT_EQ(s.dc.GetCurrentBrush(), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(s.dc.GetROP2(), R2_COPYPEN);
    EXPECT_EQ(s.dc.GetTextAlign(), TA_LEFT | TA_TOP);
}

TEST(CDCTest, SelectReturnsThePreviousObjectAndRefusesObjectsWithoutHandle) {
    TestSurface s(8, 8);
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CPen neverCreated;
    CPen* previous = s.dc.SelectObject(&red);
    EXPECT_EQ(previous, GetStockObject(BLACK_PEN));
    // A pen with no created handle is refused with nullptr, and the red pen stays selected, as the
    // next check shows.
    EXPECT_EQ(s.dc.SelectObject(&neverCreated), nullptr);
    EXPECT_EQ(s.dc.GetCurrentPen(), &red);
    EXPECT_EQ(s.dc.SelectStockObject(WHITE_PEN), &red);
    // SetROP2 returns the mode it replaces, so each call here sees the mode set by the one before.
    EXPECT_EQ(s.dc.SetROP2(R2_XORPEN), R2_COPYPEN);
    EXPECT_EQ(s.dc.SetROP2(R2_COPYPEN), R2_XORPEN);
}

TEST(CDCTest, LineToLeavesOutItsEndPointAndMovesThere) {
    struct Case {
        CPoint from, to;
        std::set<std::pair<int, int>> pixels;
    };
    // The end point is never drawn: from (1,2) to (5,2) covers x 1 to 4, while the reverse
    // direction covers x 5 to 2 and leaves out 1; a zero-length line draws nothing.
    const Case cases[] = {
        {{1, 2}, {5, 2}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
        {{5, 2}, {1, 2}, {{5, 2}, {4, 2}, {3, 2}, {2, 2}}},
        {{3, 1}, {3, 4}, {{3, 1}, {3, 2}, {3, 3}}},
        {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        {{2, 2}, {2, 2}, {}},
    };
    for (const Case& c : cases) {
        TestSurface s(10, 10);
        s.dc.MoveTo(c.from.x, c.from.y);
        s.dc.LineTo(c.to.x, c.to.y);
        EXPECT_EQ(PixelsNot(s, kWhite), c.pixels) << c.from.x << "," << c.from.y;
        EXPECT_EQ(s.dc.GetCurrentPosition(), c.to);
    }
}

TEST(CDCTest, XorDrawnTwiceRestoresEveryPixel) {
    TestSurface s(40, 30);
    CBrush red(RGB(255, 0, 0));
    s.dc.SelectObject(&red);
    s.dc.Rectangle(5, 5, 20, 20);  // something coloured underneath
    // Snapshot of the red square, which the two XOR passes must restore exactly.
    const auto before = s.pixels;

    s.dc.SelectStockObject(WHITE_PEN);
    s.dc.SelectStockObject(NULL_BRUSH);
    s.dc.SetROP2(R2_XORPEN);
    // A pixel touched k times in one pass is touched k times in the next, 2k in all, so even the
    // crossings of the lines and the rectangle return to their first colour.
    for (int pass = 0; pass < 2; ++pass) {
        s.dc.MoveTo(0, 3);
        s.dc.LineTo(37, 25);
        s.dc.MoveTo(30, 0);
        s.dc.LineTo(2, 29);
        s.dc.Rectangle(3, 4, 33, 22);
        if (pass == 0) {
            EXPECT_NE(s.pixels, before);
            EXPECT_EQ(s.At(0, 3), kBlack);             // white XOR white
            EXPECT_EQ(s.At(10, 9), RGB(0, 255, 255));  // white XOR red
        }
    }
    EXPECT_EQ(s.pixels, before);
}

TEST(CDCTest, RectangleOutlinesWithPenFillsWithBrushRightAndBottomExclusive) {
    TestSurface s(10, 10);
    CBrush red(RGB(255, 0, 0));
    s.dc.SelectObject(&red);
    s.dc.Rectangle(2, 3, 6, 7);  // a 4 x 4 square: outline 12 pixels, interior 2 x 2
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            // Right and bottom are exclusive, so the 2..6 by 3..7 rectangle covers x 2 to 5 and y
            // 3 to 6; the ring is the black pen, and the red interior is x 3 to 4, y 4 to 5.
            const bool inside = x >= 2 && x < 6 && y >= 3 && y < 7;
            const bool interior = x >= 3 && x < 5 && y >= 4 && y < 6;
            const COLORREF expected = interior ? RGB(255, 0, 0) : inside ? kBlack : kWhite;
            EXPECT_EQ(s.At(x, y), expected) << x << "," << y;
        }
    }
}

TEST(CDCTest, RectangleNormalisesCornersAndDrawsNothingWhenEmpty) {
    TestSurface a(10, 10), b(10, 10), c(10, 10);
    a.dc.Rectangle(2, 3, 6, 7);
    // Corners given in reverse order must give the very same pixels.
    b.dc.Rectangle(6, 7, 2, 3);
    EXPECT_EQ(a.pixels, b.pixels);
    c.dc.SetROP2(R2_XORPEN);
    // Rectangles of zero width or height must leave the surface untouched, even in XOR mode.
    c.dc.Rectangle(4, 4, 4, 4);
    c.dc.Rectangle(4, 1, 4, 8);
    EXPECT_TRUE(PixelsNot(c, kWhite).empty());
}

TEST(CDCTest, XorRectangleOfOneRowOrColumnTouchesEachPixelOnce) {
    TestSurface s(10, 10);
    s.dc.SelectStockObject(WHITE_PEN);
    s.dc.SelectStockObject(NULL_BRUSH);
    s.dc.SetROP2(R2_XORPEN);
    // If a one-row rectangle drew both its top and bottom edge on the same row, XOR would cancel
    // that row out; 7 pixels here plus 5 in the one-column rectangle shows each pixel is touched
    // exactly once.
    s.dc.Rectangle(1, 1, 8, 2);
    s.dc.Rectangle(3, 4, 4, 9);
    EXPECT_EQ(PixelsNot(s, kWhite).size(), 7u + 5u);
}

TEST(CDCTest, WidePenCoversTwoColumnsAndXorStaysReversible) {
    TestSurface s(20, 20);
    CPen wide(PS_SOLID, 2, kBlack);
    s.dc.SelectObject(&wide);
    s.dc.MoveTo(10, 2);
    s.dc.LineTo(10, 12);
    const auto covered = PixelsNot(s, kWhite);
    // A pen 2 wide on x = 10 covers columns 9 and 10, and neither 8 nor 11.
    EXPECT_TRUE(covered.count({9, 5}) && covered.count({10, 5}));
    EXPECT_FALSE(covered.count({11, 5}) || covered.count({8, 5}));

    TestSurface x(20, 20);
    CPen wideWhite(PS_SOLID, 2, kWhite);
    x.dc.SelectObject(&wideWhite);
    x.dc.SetROP2(R2_XORPEN);
    x.dc.MoveTo(1, 1);
    x.dc.LineTo(17, 9);
    // The first pass must change something, and the second pass must undo it pixel for pixel, pen
    // width included.
    const auto once = PixelsNot(x, kWhite);
    x.dc.MoveTo(1, 1);
    x.dc.LineTo(17, 9);
    EXPECT_FALSE(once.empty());
    EXPECT_TRUE(PixelsNot(x, kWhite).empty());
}

TEST(CDCTest, FarOutCoordinatesAreClippedWithoutOverflow) {
    TestSurface s(50, 40);
    CBrush red(RGB(255, 0, 0));
    s.dc.SelectObject(&red);
    // Extreme corners: the surface must be clipped without the corner arithmetic overflowing int.
    s.dc.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    // The huge rectangle's outline lies off the surface; its interior covers it.
    EXPECT_TRUE(PixelsNot(s, RGB(255, 0, 0)).empty());
    s.dc.MoveTo(INT_MIN, 20);
    s.dc.LineTo(INT_MAX, 20);
    s.dc.MoveTo(INT_MIN, INT_MIN);
    s.dc.LineTo(INT_MAX, INT_MAX);
    // The horizontal line reaches both edges at y = 20, and the diagonal from INT_MIN to INT_MAX
    // passes through (30, 30).
    EXPECT_EQ(s.At(0, 20), kBlack);
    EXPECT_EQ(s.At(49, 20), kBlack);
    EXPECT_EQ(s.At(30, 30), kBlack);
}

TEST(CDCTest, TextIsPlacedByItsAlignment) {
    struct Case {
        unsigned align;
        int left, top;
    };
    // "abcd" is 24 pixels wide in the recording text, so right alignment moves it left by 24 and
    // centring by 12; bottom alignment moves its top up by one character height.
    const Case cases[] = {
        {TA_LEFT | TA_TOP, 50, 20},
        {TA_RIGHT | TA_TOP, 50 - 24, 20},
        {TA_CENTER | TA_TOP, 50 - 12, 20},
        {TA_LEFT | TA_BOTTOM, 50, 20 - RecordingText::kCharHeight},
    };
    for (const Case& c : cases) {
        TestSurface s(100, 40);
        s.dc.SetTextAlign(c.align);
        s.dc.TextOut(50, 20, "abcd");
        ASSERT_EQ(s.text.entries.size(), 1u);
        EXPECT_EQ(s.text.entries[0].left, c.left) << c.align;
        EXPECT_EQ(s.text.entries[0].top, c.top) << c.align;
    }
    TestSurface s(10, 10);
    // The reported text metrics agree with the recording text's character height.
    TEXTMETRIC metrics;
    ASSERT_TRUE(s.dc.GetTextMetrics(&metrics));
    EXPECT_EQ(metrics.tmHeight, RecordingText::kCharHeight);
}

}  // namespace
