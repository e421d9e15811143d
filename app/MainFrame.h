#pragma once

#include "FrameWnd.h"

class CKestoDoc;
class CKestoView;

// The main window: menu bar and the graph view in its client area.
class CMainFrame : public CFrameWnd {
    Q_OBJECT

  public:
    explicit CMainFrame(CKestoDoc* doc);
    ~CMainFrame() override;

    CKestoView* View() const { return m_view; }

  private:
    void BuildMenus();

    CKestoView* m_view;
};
