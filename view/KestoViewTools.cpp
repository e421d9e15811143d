#include "KestoView.h"

// The Graph Tools commands and the mouse handlers that act by tool mode.

void CKestoView::OnToolsZoom() {
    m_mode = ModeZoom;
}

void CKestoView::OnUpdateToolsZoom(CCmdUI& ui) {
    ui.SetCheck(m_mode == ModeZoom ? 1 : 0);
}

void CKestoView::OnToolsPoint() {
    m_mode = ModePoint;
}

void CKestoView::OnUpdateToolsPoint(CCmdUI& ui) {
    ui.SetCheck(m_mode == ModePoint ? 1 : 0);
}

void CKestoView::OnFitLinear() {
    m_mode = ModeLinear;
}

void CKestoView::OnUpdateFitLinear(CCmdUI& ui) {
    ui.SetCheck(m_mode == ModeLinear ? 1 : 0);
}

void CKestoView::OnFitQuadratic() {
    m_mode = ModeQuadratic;
}

void CKestoView::OnUpdateFitQuadratic(CCmdUI& ui) {
    ui.SetCheck(m_mode == ModeQuadratic ? 1 : 0);
}

void CKestoView::OnFitClear() {}
