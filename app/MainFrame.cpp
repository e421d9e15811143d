/*
 * Builds the main window's bars once the base frame exists: a toolbar docked at the top, and a
 * status bar with a message pane and three lock indicators. View hands out the frame's active view
 * as the graph view.
 */
#include "MainFrame.h"

#include "FrameworkIds.h"
#include "KestoView.h"

namespace {

// The panes of the status bar: the message pane, then the lock indicators.
constexpr unsigned kIndicators[] = {
    ID_SEPARATOR,
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
};

}  // namespace

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

int CMainFrame::OnCreate(CCreateContext* context) {
    if (CFrameWnd::OnCreate(context) == -1) {
        return -1;
    }
    // A failure to create the toolbar or to load its image returns -1, and the frame's creation
    // fails with it.
    if (!m_toolBar.Create(this, CBRS_TOP, AFX_IDW_TOOLBAR) ||
        !m_toolBar.LoadToolBar(QStringLiteral(":/kesto/toolbar.png"))) {
        return -1;
    }
    // The 4 passed is the number of entries in kIndicators, so the two must change together.
    if (!m_statusBar.Create(this, CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_statusBar.SetIndicators(kIndicators, 4)) {
        return -1;
    }
    m_toolBar.SetBarStyle(m_toolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    m_toolBar.EnableDocking(CBRS_ALIGN_ANY);
    // The frame must allow docking before DockControlBar can place the toolbar in it.
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_toolBar);
    return 0;
}

CKestoView* CMainFrame::View() const {
    return static_cast<CKestoView*>(GetActiveView());
}
