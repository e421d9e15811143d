#pragma once

#include "ControlBars.h"
#include "FrameWnd.h"

class CKestoView;

// The main window: menu bar, toolbar, the graph view in the client area, status bar.
class CMainFrame : public CFrameWnd {
    Q_OBJECT

  public:
    CMainFrame();
    ~CMainFrame() override;

    // Makes the view, then the toolbar and the status bar; -1 when one of them fails.
    int OnCreate(CCreateContext* context) override;
    CKestoView* View() const;

    CStatusBar m_statusBar;
    CToolBar m_toolBar;
};
