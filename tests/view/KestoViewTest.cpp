/*
 * Exercises a CKestoView showing a CKestoDoc after OnNewDocument, set up as at start-up: attached,
 * sized 640 x 480, initialised, shown and exposed. The tests read command check states through the
 * view's OnUpdate handlers and inspect the range and plot geometry kept in m_graph. They compare
 * the on-screen backing image with RenderPage and with printed output. They need the QApplication
 * that the test main creates.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>

#include "KestoView.h"

namespace {

// A shown view of a new document, as the program has it after start-up.
class KestoViewTest : public ::testing::Test {
  protected:
    KestoViewTest() {
        doc.OnNewDocument();
        view.SetDocument(&doc);
        view.resize(640, 480);
        view.OnInitialUpdate();
        view.show();
        // Waiting for exposure lets the first paint fill the backing image before any test reads
        // pixels.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        QApplication::processEvents();
    }

    // Runs one update handler on a fresh CCmdUI, requires the command to be enabled, and returns
    // its check state, where 1 means checked.
    int Check(void (CKestoView::*update)(CCmdUI&)) {
        CCmdUI ui(0);
        (view.*update)(ui);
        EXPECT_TRUE(ui.m_enabled);
        return ui.m_check;
    }

    CKestoDoc doc;
    CKestoView view;
};

TEST_F(KestoViewTest, StartsShowingTheVoltageZoomedToIt) {
    EXPECT_EQ(Check(&CKestoView::OnUpdateGraphVoltage), 1);
    EXPECT_EQ(Check(&CKestoView::OnUpdateGraphFft), 0);
    EXPECT_EQ(view.m_mode, ModeNone);
    EXPECT_EQ(view.m_graph.m_xMin, -2.25);
    // Exact doubles from zooming to the demonstration data; any change in the zoom arithmetic
    // shows here.
    EXPECT_EQ(view.m_graph.m_yMax, 3.2499999999999987);
    EXPECT_EQ(view.m_graph.m_clientWidth, 640);
    EXPECT_EQ(view.m_graph.m_clientHeight, 480);
    // The first demonstration point is a red marker on the screen.
    const QImage* screen = view.BackingImage();
    // The pixel of data point (-2, -2) in the current range.
    const int px = view.m_graph.DataToPixelX(-2.0);
    const int py = view.m_graph.DataToPixelY(-2.0);
    EXPECT_EQ(screen->pixel(px, py), qRgb(255, 0, 0));
}

TEST_F(KestoViewTest, GraphTogglesFlipTheirFlagAndZoomToWhatIsShown) {
    view.OnGraphFft();
    EXPECT_EQ(view.m_displayFlags, ShowVoltage | ShowSpectrum);
    EXPECT_EQ(Check(&CKestoView::OnUpdateGraphFft), 1);
    // With voltage and spectrum both shown, the y range widens to cover both series.
    EXPECT_DOUBLE_EQ(view.m_graph.m_yMin, -2.45);
    EXPECT_DOUBLE_EQ(view.m_graph.m_yMax, 7.45);

    view.OnGraphFft();
    view.OnGraphVoltage();  // nothing shown: the range widens by a further 5 % each side
    EXPECT_EQ(view.m_displayFlags, 0);
    EXPECT_EQ(Check(&CKestoView::OnUpdateGraphVoltage), 0);
    // 5.4999999999999987 is the x width of the range before the toggle.
    EXPECT_DOUBLE_EQ(view.m_graph.m_xMin, -2.25 - 5.4999999999999987 * 0.05);

    view.OnGraphVoltage();
    EXPECT_EQ(view.m_graph.m_xMin, -2.25);
}

TEST_F(KestoViewTest, ResizingKeepsTheRangeAndRedrawsForTheNewSize) {
    // Zooming to a pixel rectangle sets a new data range, which the resize must keep.
    view.m_graph.ZoomToPixels(200, 100, 400, 300);
    const double xMin = view.m_graph.m_xMin;
    const double yMax = view.m_graph.m_yMax;
    view.resize(800, 300);
    QApplication::processEvents();
    view.repaint();
    EXPECT_EQ(view.m_graph.m_xMin, xMin);
    EXPECT_EQ(view.m_graph.m_yMax, yMax);
    // At 800 x 300 the plot ends 20 pixels from the right and 60 from the bottom.
    EXPECT_EQ(view.m_graph.m_plotRight, 780);
    EXPECT_EQ(view.m_graph.m_plotBottom, 240);
    EXPECT_EQ(view.BackingImage()->size(), QSize(800, 300));
}

TEST_F(KestoViewTest, APrintedPageShowsWhatTheScreenShows) {
    view.OnGraphFft();
    view.repaint();
    // A page rendered off-screen must match the screen's backing image pixel for pixel.
    EXPECT_EQ(view.RenderPage(), *view.BackingImage());

    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("page.pdf"));
    CPrintInfo info;
    info.m_bDirect = true;
    info.m_pPrinter = &printer;
    view.PrintPage(&printer, &info);
    // A file above 1000 bytes is taken as a page that was actually drawn.
    EXPECT_GT(QFileInfo(folder.filePath("page.pdf")).size(), 1000);
}

TEST_F(KestoViewTest, LabelsIgnoreTheProcessLocale) {
    // This locale writes a decimal comma, so any locale-dependent label formatting would change
    // the pixels.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "the locale de_DE.UTF-8 is missing; the set-up script generates it";
    view.Invalidate();
    view.repaint();
    const QImage german = *view.BackingImage();
    std::setlocale(LC_ALL, "C");
    view.Invalidate();
    view.repaint();
    EXPECT_EQ(german, *view.BackingImage());
}

}  // namespace
