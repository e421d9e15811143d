#include "FrameworkIds.h"
#include "KestoView.h"

// The Graph Tools commands and the mouse handlers that act by tool mode.

namespace {

// Runs a drawing operation on a surface of the client area; what it draws is shown at once. A view
// that has no client area yet (never laid out) gets a surface of no pixels, so that the tool state
// still changes as it would on screen.
template <class Draw>
void DrawOnClient(CKestoView* view, Draw draw) {
    if (view->BackingImage()->isNull()) {
        CDC nowhere(PixelBuffer{}, nullptr);
        draw(&nowhere);
        return;
    }
    CClientDC dc(view);
    draw(&dc);
}

}  // namespace

// Leaves the marks of the previous tool on screen and in the graph.
void CKestoView::OnToolsZoom() {
    m_mode = ModeZoom;
}

void CKestoView::OnUpdateToolsZoom(CCmdUI& ui) {
    ui.SetCheck(m_mode == ModeZoom ? 1 : 0);
}

void CKestoView::OnToolsPoint() {
    m_mode = ModePoint;
    DrawOnClient(this, [this](CDC* dc) { m_graph.SetToolMode(dc, m_mode); });
}

void CKestoView::OnUpdateToolsPoint(CCmdUI& ui) {
    ui.SetCheck(m_mode == ModePoint ? 1 : 0);
}

void CKestoView::OnFitLinear() {
    m_mode = ModeLinear;
    DrawOnClient(this, [this](CDC* dc) { m_graph.SetToolMode(dc, m_mode); });
}

void CKestoView::OnUpdateFitLinear(CCmdUI& ui) {
    ui.SetCheck(m_mode == ModeLinear ? 1 : 0);
}

void CKestoView::OnFitQuadratic() {
    m_mode = ModeQuadratic;
    DrawOnClient(this, [this](CDC* dc) { m_graph.SetToolMode(dc, m_mode); });
}

void CKestoView::OnUpdateFitQuadratic(CCmdUI& ui) {
    ui.SetCheck(m_mode == ModeQuadratic ? 1 : 0);
}

// Removes every mark; the active tool goes on with empty slots.
void CKestoView::OnFitClear() {
    DrawOnClient(this, [this](CDC* dc) {
        m_graph.ClearPoint(dc);
        m_graph.ClearLinear(dc);
        m_graph.ClearQuadratic(dc);
    });
}

void CKestoView::OnLButtonDown(unsigned flags, CPoint point) {
    switch (m_mode) {
        case ModeZoom:
            m_dragEnd = m_dragStart = point;
            break;
        case ModePoint:
            DrawOnClient(this, [&](CDC* dc) { m_graph.ShowPoint(dc, point.x, point.y); });
            break;
        case ModeLinear:
            DrawOnClient(this, [&](CDC* dc) { m_graph.AddLinearPoint(dc, point.x, point.y); });
            break;
        case ModeQuadratic:
            DrawOnClient(this, [&](CDC* dc) { m_graph.AddQuadraticPoint(dc, point.x, point.y); });
            break;
        default:
            break;
    }
    CView::OnLButtonDown(flags, point);
}

// Acts only with the left button held and no other button or key down.
void CKestoView::OnMouseMove(unsigned flags, CPoint point) {
    if (flags == MK_LBUTTON) {
        if (m_mode == ModeZoom) {
            DrawOnClient(this, [&](CDC* dc) { DragRubberBand(dc, point); });
        } else if (m_mode == ModePoint) {
            DrawOnClient(this, [&](CDC* dc) { m_graph.ShowPoint(dc, point.x, point.y); });
        }
    }
    CView::OnMouseMove(flags, point);
}

// Zooms to the band as the last qualifying move left it; the release position is not used. The
// repaint removes the band.
void CKestoView::OnLButtonUp(unsigned flags, CPoint point) {
    if (m_dragEnd != m_dragStart && m_mode == ModeZoom) {
        m_graph.ZoomToPixels(m_dragStart.x, m_dragStart.y, m_dragEnd.x, m_dragEnd.y);
        Invalidate(true);
    }
    CView::OnLButtonUp(flags, point);
}

void CKestoView::OnRButtonDown(unsigned flags, CPoint point) {
    switch (m_mode) {
        case ModePoint:
            DrawOnClient(this, [this](CDC* dc) { m_graph.ClearPoint(dc); });
            break;
        case ModeLinear:
            m_graph.NextLinearSlot();
            break;
        case ModeQuadratic:
            m_graph.NextQuadraticSlot();
            break;
        default:
            break;
    }
    CView::OnRButtonDown(flags, point);
}

// The platform also delivers the press before a double click, so a double click advances the slot
// twice.
void CKestoView::OnRButtonDblClk(unsigned flags, CPoint point) {
    if (m_mode == ModeLinear) {
        m_graph.NextLinearSlot();
    } else if (m_mode == ModeQuadratic) {
        m_graph.NextQuadraticSlot();
    }
    CView::OnRButtonDblClk(flags, point);
}

void CKestoView::DragRubberBand(CDC* dc, CPoint point) {
    dc->SelectObject(&m_rubberPen);  // keeps the current pen if the band's has no handle
    dc->SelectStockObject(NULL_BRUSH);
    dc->SetROP2(R2_XORPEN);
    dc->Rectangle(m_dragStart.x, m_dragStart.y, m_dragEnd.x, m_dragEnd.y);
    m_dragEnd = point;
    dc->Rectangle(m_dragStart.x, m_dragStart.y, m_dragEnd.x, m_dragEnd.y);
}
