/*
 * Tests the mouse tools of CKestoView: the zoom band, the point readout, and linear and quadratic
 * fits. The fixture fixes the range so that one data unit is one pixel. The tests then send
 * synthetic mouse events and compare the screen with RenderPage, which draws everything from data,
 * and with Plain, which draws with every tool mark hidden. Differences and Outline turn those
 * comparisons into exact pixel lists, so an XOR band or crosshair must change exactly the expected
 * pixels. Check reads which tool's command carries the check mark.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <vector>

#include "KestoView.h"

namespace {

// Where two images of the same size differ, row by row.
std::vector<QPoint> Differences(const QImage& a, const QImage& b) {
    // Loops over a's dimensions only, so b must be at least as large.
    std::vector<QPoint> points;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                points.emplace_back(x, y);
            }
        }
    }
    return points;
}

// The outline of the rectangle from (left, top) to (right, bottom), edges right and bottom
// exclusive, row by row.
std::vector<QPoint> Outline(int left, int top, int right, int bottom) {
    std::vector<QPoint> points;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // Only border pixels are kept; 200..400 by 100..300 gives 2 * 200 + 2 * 198 = 796
            // points.
            if (y == top || y == bottom - 1 || x == left || x == right - 1) {
                points.emplace_back(x, y);
            }
        }
    }
    return points;
}

// A shown 640 x 480 view of a new document, in a range of one data unit per pixel: data (x, y)
// lies at pixel (100 + x, 420 - y), so marks redrawn from their data land on the same pixels.
class KestoViewToolsTest : public ::testing::Test {
  protected:
    KestoViewToolsTest() {
        doc.OnNewDocument();
        view.SetDocument(&doc);
        view.resize(640, 480);
        view.OnInitialUpdate();
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        // x 0..520 maps to pixels 100..620, and y 0..415 maps to pixels 420 down to 5.
        view.m_graph.m_xMin = 0.0;
        view.m_graph.m_xMax = 520.0;
        view.m_graph.m_yMin = 0.0;
        view.m_graph.m_yMax = 415.0;
        // Invalidate before the repaint so the backing image is redrawn in the new range.
        view.Invalidate();
        view.repaint();
    }

    QImage Screen() { return *view.BackingImage(); }

    // The picture as a repaint draws it without any tool mark.
    QImage Plain() {
        // Saves the mark flags, hides them for one render and restores them, so the view's state
        // is unchanged afterwards.
        CGraph& g = view.m_graph;
        const bool point = g.m_pointShown;
        const bool line[2] = {g.m_lineSet[0], g.m_lineSet[1]};
        const bool quad[3] = {g.m_quadSet[0], g.m_quadSet[1], g.m_quadSet[2]};
        g.m_pointShown = g.m_lineSet[0] = g.m_lineSet[1] = false;
        g.m_quadSet[0] = g.m_quadSet[1] = g.m_quadSet[2] = false;
        const QImage page = view.RenderPage();
        g.m_pointShown = point;
        g.m_lineSet[0] = line[0];
        g.m_lineSet[1] = line[1];
        std::copy(quad, quad + 3, g.m_quadSet);
        return page;
    }

    void Press(QPoint at, Qt::KeyboardModifiers keys = {}) {
        QTest::mousePress(&view, Qt::LeftButton, keys, at);
    }
    void Move(QPoint to, Qt::KeyboardModifiers keys = {}) {
        QTest::mouseEvent(QTest::MouseMove, &view, Qt::NoButton, keys, to);
    }
    void Release(QPoint at, Qt::KeyboardModifiers keys = {}) {
        QTest::mouseRelease(&view, Qt::LeftButton, keys, at);
    }
    void Click(QPoint at) { QTest::mouseClick(&view, Qt::LeftButton, {}, at); }
    void RightClick(QPoint at) { QTest::mouseClick(&view, Qt::RightButton, {}, at); }
    // As the platform delivers it: press, release, double click, release.
    void RightDoubleClick(QPoint at) {
        QTest::mouseClick(&view, Qt::RightButton, {}, at);
        QTest::mouseDClick(&view, Qt::RightButton, {}, at);
        QTest::mouseRelease(&view, Qt::RightButton, {}, at);
    }

    // True when the screen shows the plain picture but for the row of the status box, where the
    // part of an equation left of the box stays until the next repaint.
    bool PlainButForTheStatusRow() {
        // The status row is the bottom 20 pixels of the view.
        const std::vector<QPoint> changed = Differences(Screen(), Plain());
        return std::all_of(changed.begin(), changed.end(),
                           [&](const QPoint& p) { return p.y() >= view.height() - 20; });
    }

    int Check(void (CKestoView::*update)(CCmdUI&)) {
        CCmdUI ui(0);
        (view.*update)(ui);
        EXPECT_TRUE(ui.m_enabled);
        return ui.m_check;
    }

    CKestoDoc doc;
    CKestoView view;
};

TEST_F(KestoViewToolsTest, TheActiveToolAloneCarriesACheckMark) {
    struct Case {
        void (CKestoView::*command)();
        int mode;
    };
    const Case cases[] = {{&CKestoView::OnToolsZoom, ModeZoom},
                          {&CKestoView::OnToolsPoint, ModePoint},
                          {&CKestoView::OnFitLinear, ModeLinear},
                          {&CKestoView::OnFitQuadratic, ModeQuadratic}};
    const auto checks = [&] {
        return std::vector<int>{
            Check(&CKestoView::OnUpdateToolsZoom), Check(&CKestoView::OnUpdateToolsPoint),
            Check(&CKestoView::OnUpdateFitLinear), Check(&CKestoView::OnUpdateFitQuadratic)};
    };
    // No tool is active after start-up.
    EXPECT_EQ(checks(), (std::vector<int>{0, 0, 0, 0}));
    for (const Case& c : cases) {
        (view.*c.command)();
        EXPECT_EQ(view.m_mode, c.mode);
        std::vector<int> expected(4, 0);
        // Relies on ModeZoom, ModePoint, ModeLinear and ModeQuadratic being consecutive in this
        // order.
        expected[static_cast<std::size_t>(c.mode - ModeZoom)] = 1;
        EXPECT_EQ(checks(), expected);
        view.OnFitClear();
        EXPECT_EQ(checks(), expected) << "Clear Points keeps the tool";
    }
}

TEST_F(KestoViewToolsTest, WithoutAToolTheMouseChangesNothing) {
    const QImage before = Screen();
    Click({300, 200});
    RightDoubleClick({300, 200});
    Press({200, 100});
    Move({400, 300});
    Release({400, 300});
    view.repaint();
    // The mouse left neither pixels nor range changed.
    EXPECT_EQ(Screen(), before);
    EXPECT_EQ(view.m_graph.m_xMin, 0.0);
    EXPECT_EQ(view.m_graph.m_xMax, 520.0);
}

TEST_F(KestoViewToolsTest, AZoomDragSetsTheRangeToTheBandAndRepaints) {
    view.OnToolsZoom();
    Press({200, 100});
    Move({300, 150});
    Move({400, 300});
    const QImage plain = Plain();
    const std::vector<QPoint> band = Outline(200, 100, 400, 300);
    // The band runs from the press point to the last move. The earlier band to (300, 150) was
    // erased by drawing it again in XOR.
    EXPECT_EQ(Differences(Screen(), plain), band);
    for (const QPoint& p : band) {
        ASSERT_EQ(Screen().pixel(p), plain.pixel(p) ^ 0x0000ffffu) << "cyan in XOR";
    }

    Release({420, 320});  // the band's corner is where the last move left it
    // Band pixels x 200..400 give data 100..300; pixels y 300..100 give data 420 - 300 = 120 to
    // 420 - 100 = 320.
    EXPECT_EQ(view.m_graph.m_xMin, 100.0);
    EXPECT_EQ(view.m_graph.m_xMax, 300.0);
    EXPECT_EQ(view.m_graph.m_yMin, 120.0);
    EXPECT_EQ(view.m_graph.m_yMax, 320.0);
    view.repaint();
    EXPECT_EQ(Screen(), view.RenderPage()) << "redrawn in the new range, without the band";
}

TEST_F(KestoViewToolsTest, AZoomClickWithoutMovingDoesNothing) {
    view.OnToolsZoom();
    // A marker pixel that any repaint would overwrite.
    view.BackingImage()->setPixel(5, 470, qRgb(1, 2, 3));  // gone if anything repaints
    const QImage before = Screen();
    Click({300, 200});
    view.repaint();
    EXPECT_EQ(Screen(), before);
    EXPECT_EQ(view.m_graph.m_xMin, 0.0);
    EXPECT_EQ(view.m_graph.m_yMax, 415.0);
}

TEST_F(KestoViewToolsTest, TheBandDoesNotFollowWhileShiftIsHeld) {
    view.OnToolsZoom();
    Press({200, 100});
    Move({300, 200});
    // The shift move leaves the band at (300, 200), and the release takes that corner: x 100..200,
    // y 420 - 200 = 220 to 320.
    Move({450, 350}, Qt::ShiftModifier);
    EXPECT_EQ(Differences(Screen(), Plain()), Outline(200, 100, 300, 200));
    Release({450, 350}, Qt::ShiftModifier);
    EXPECT_EQ(view.m_graph.m_xMin, 100.0);
    EXPECT_EQ(view.m_graph.m_xMax, 200.0);
    EXPECT_EQ(view.m_graph.m_yMin, 220.0);
    EXPECT_EQ(view.m_graph.m_yMax, 320.0);
}

TEST_F(KestoViewToolsTest, TheReadoutFollowsADragAndARightClickRemovesIt) {
    view.OnToolsPoint();
    Press({200, 100});
    Move({250, 150});
    Move({300, 200});
    Release({300, 200});
    // Pixel (300, 200) maps to data (200, 220).
    EXPECT_EQ(view.m_graph.m_pointPixel, (CPoint{300, 200}));
    EXPECT_EQ(view.m_graph.m_pointData, (DataPoint{200, 220}));
    // One crosshair and the readout, as a repaint draws them from the data position: nothing is
    // left of the earlier ones.
    EXPECT_EQ(Screen(), view.RenderPage());
    EXPECT_NE(Screen(), Plain());

    // A right click anywhere removes the readout.
    RightClick({10, 10});
    EXPECT_FALSE(view.m_graph.m_pointShown);
    EXPECT_EQ(Screen(), Plain());
}

TEST_F(KestoViewToolsTest, SwitchingToolsClearsTheOldMarksExceptForEnableZooming) {
    view.OnToolsPoint();
    Click({300, 200});
    const DataPoint readout = view.m_graph.m_pointData;
    const QImage withReadout = Screen();
    view.OnToolsZoom();
    // Choosing zoom keeps the readout; the graph's tool mode stays ModePoint while the view's mode
    // is zoom.
    EXPECT_EQ(Screen(), withReadout);
    EXPECT_EQ(view.m_graph.m_toolMode, ModePoint);

    Press({150, 50});
    Move({450, 350});
    Release({450, 350});
    view.repaint();
    const CGraph& g = view.m_graph;
    // The band 150..450 gives x 50..350 and y 70..370, so readout x maps to 100 + 150 * 520 / 300
    // = 360 and y to 420 - 150 * 415 / 300 = 212.5, giving 212.
    EXPECT_EQ(g.m_xMin, 50.0);
    const int cx = g.DataToPixelX(readout.x);
    const int cy = g.DataToPixelY(readout.y);
    EXPECT_EQ(cx, 360);
    EXPECT_EQ(cy, 212);
    const QImage plain = Plain();
    int crosshair = 0;
    for (const QPoint& p : Differences(Screen(), plain)) {
        if ((p.y() == cy && p.x() >= cx - 10 && p.x() < cx + 10) ||
            (p.x() == cx && p.y() >= cy - 10 && p.y() < cy + 10)) {
            EXPECT_EQ(Screen().pixel(p), plain.pixel(p) ^ 0x00ffffffu);
            ++crosshair;
        } else {
            EXPECT_GE(p.y(), 480 - 20) << "only the readout text besides";
        }
    }
    // 20 horizontal plus 20 vertical pixels, less the shared centre, gives 39.
    EXPECT_EQ(crosshair, 39);

    // Switching to a fit tool erases the readout left from the point tool.
    view.OnFitLinear();
    EXPECT_FALSE(view.m_graph.m_pointShown);
    EXPECT_EQ(Screen(), plain);
}

TEST_F(KestoViewToolsTest, FitsTakeClicksAndRightClicksChooseTheSlot) {
    view.OnFitLinear();
    Click({150, 100});
    Click({300, 200});
    EXPECT_EQ(Screen(), view.RenderPage()) << "two crosshairs, the line and its equation";
    // Two clicks fill slots 0 and 1, and the next slot wraps to 0. A right double click arrives as
    // two right clicks, advancing 0 to 1 to 0.
    EXPECT_EQ(view.m_graph.m_lineNext, 0);
    RightDoubleClick({10, 10});
    EXPECT_EQ(view.m_graph.m_lineNext, 0) << "advanced twice";
    RightClick({10, 10});
    EXPECT_EQ(view.m_graph.m_lineNext, 1);
    Click({450, 300});
    // The next left click fills the chosen slot 1.
    EXPECT_EQ(view.m_graph.m_linePixels[1], (CPoint{450, 300}));

    // Choosing the active tool again clears its marks and resets the slot.
    view.OnFitLinear();  // the active tool starts afresh
    EXPECT_TRUE(PlainButForTheStatusRow());
    EXPECT_EQ(view.m_graph.m_lineNext, 0);

    view.OnFitQuadratic();
    Click({150, 100});
    Click({300, 150});
    Click({450, 300});
    EXPECT_EQ(Screen(), view.RenderPage());
    RightDoubleClick({10, 10});
    // Three clicks wrap the next slot to 0; the two advances make it 2.
    EXPECT_EQ(view.m_graph.m_quadNext, 2);

    view.OnFitClear();
    EXPECT_TRUE(PlainButForTheStatusRow());
    EXPECT_EQ(view.m_mode, ModeQuadratic);
    EXPECT_EQ(view.m_graph.m_toolMode, ModeQuadratic);
    EXPECT_EQ(view.m_graph.m_quadNext, 0);
}

TEST_F(KestoViewToolsTest, ARepaintRedrawsEveryMarkAtItsDataPosition) {
    view.OnFitQuadratic();
    Click({150, 100});
    Click({300, 150});
    Click({450, 300});
    const QImage marked = Screen();
    // A full redraw from the stored data must reproduce the marks exactly.
    view.Invalidate();
    view.repaint();
    EXPECT_EQ(Screen(), marked);

    view.resize(800, 300);
    QApplication::processEvents();
    view.repaint();
    const CGraph& g = view.m_graph;
    // After the resize, each stored pixel is recomputed from its data point.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g.m_quadPixels[i],
                  (CPoint{g.DataToPixelX(g.m_quadData[i].x), g.DataToPixelY(g.m_quadData[i].y)}));
    }
    // The equation moves with the bottom right corner.
    bool textInBox = false;
    const QImage plain = Plain();
    for (const QPoint& p : Differences(Screen(), plain)) {
        // The equation is drawn in the bottom 20 rows and the right 350 columns.
        textInBox = textInBox || (p.y() >= 300 - 20 && p.x() >= 800 - 350);
    }
    EXPECT_TRUE(textInBox);
}

TEST(KestoViewToolsUnshown, ToolCommandsWorkBeforeTheViewHasAClientArea) {
    // The view is never shown or resized, so it has no client area.
    CKestoView view;
    view.OnToolsPoint();
    view.OnFitLinear();
    view.OnFitClear();
    EXPECT_EQ(view.m_mode, ModeLinear);
    EXPECT_EQ(view.m_graph.m_toolMode, ModeLinear);
}

}  // namespace
