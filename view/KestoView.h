#pragma once

#include "CmdUI.h"
#include "Graph.h"
#include "KestoDoc.h"
#include "View.h"

// The graph view: shows the document's series through the plot engine, handles the Graph
// commands, the mouse tools and the acquisition command, and takes part in printing.
class CKestoView : public CView {
    Q_OBJECT

  public:
    explicit CKestoView(QWidget* parent = nullptr);
    ~CKestoView() override;

    CKestoDoc* GetDocument() const { return static_cast<CKestoDoc*>(CView::GetDocument()); }

    void OnDraw(CDC* dc) override;
    void OnSize(unsigned type, int cx, int cy) override;
    void OnInitialUpdate() override;
    bool OnPreparePrinting(CPrintInfo* info) override;
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override;

    void OnGraphAutoZoom();
    void OnGraphVoltage();
    void OnUpdateGraphVoltage(CCmdUI& ui);
    void OnGraphFft();
    void OnUpdateGraphFft(CCmdUI& ui);

    // Graph Tools commands and the mouse (KestoViewTools.cpp).
    void OnToolsZoom();
    void OnUpdateToolsZoom(CCmdUI& ui);
    void OnToolsPoint();
    void OnUpdateToolsPoint(CCmdUI& ui);
    void OnFitLinear();
    void OnUpdateFitLinear(CCmdUI& ui);
    void OnFitQuadratic();
    void OnUpdateFitQuadratic(CCmdUI& ui);
    void OnFitClear();
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnRButtonDown(unsigned flags, CPoint point) override;
    void OnRButtonDblClk(unsigned flags, CPoint point) override;
    // One step of the zoom tool's band, drawn in XOR: removes the band at m_dragEnd, moves the
    // corner to point and draws the band there.
    void DragRubberBand(CDC* dc, CPoint point);

    // Device > Acquire Data (KestoViewAcquire.cpp).
    void OnAcquireData();

    CGraph m_graph;
    CPoint m_dragEnd;
    CPoint m_dragStart;
    CPen m_rubberPen{PS_SOLID, 0, RGB(0, 255, 255)};
    int m_mode = ModeNone;
    int m_displayFlags = ShowVoltage;
};
