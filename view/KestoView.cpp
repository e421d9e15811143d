/*
 * Connects the document's voltage and spectrum series to the graph, then redraws the graph on
 * paint, resize, auto zoom or a series toggle. Each toggle flips one bit of m_displayFlags,
 * re-runs the auto zoom for the flags now set and repaints the whole view.
 */
#include "KestoView.h"

CKestoView::CKestoView(QWidget* parent) : CView(parent) {}

CKestoView::~CKestoView() = default;

void CKestoView::OnDraw(CDC* dc) {
    m_graph.Draw(dc, m_displayFlags);
}

void CKestoView::OnSize(unsigned type, int cx, int cy) {
    CView::OnSize(type, cx, cy);
    m_graph.SetSize(cx, cy);
}

void CKestoView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    CKestoDoc* doc = GetDocument();
    // Passes the address of each series' count, not its value, and binds both series before the
    // first auto zoom.
    m_graph.BindVoltage(&doc->m_voltage.count, doc->m_voltage.x, doc->m_voltage.y);
    m_graph.BindSpectrum(&doc->m_spectrum.count, doc->m_spectrum.x, doc->m_spectrum.y);
    OnGraphAutoZoom();
}

void CKestoView::OnGraphAutoZoom() {
    m_graph.AutoZoom(m_displayFlags);
    Invalidate(true);
}

void CKestoView::OnGraphVoltage() {
    // XOR flips only the voltage bit. For example, starting from the default ShowVoltage, the
    // flags become 0, so the voltage series is hidden and the spectrum bit stays unchanged.
    m_displayFlags ^= ShowVoltage;
    OnGraphAutoZoom();
}

void CKestoView::OnUpdateGraphVoltage(CCmdUI& ui) {
    ui.SetCheck((m_displayFlags & ShowVoltage) ? 1 : 0);
}

void CKestoView::OnGraphFft() {
    m_displayFlags ^= ShowSpectrum;
    OnGraphAutoZoom();
}

void CKestoView::OnUpdateGraphFft(CCmdUI& ui) {
    ui.SetCheck((m_displayFlags & ShowSpectrum) ? 1 : 0);
}

bool CKestoView::OnPreparePrinting(CPrintInfo* info) {
    return DoPreparePrinting(info);
}

void CKestoView::OnBeginPrinting(CDC* /*dc*/, CPrintInfo* /*info*/) {}

void CKestoView::OnEndPrinting(CDC* /*dc*/, CPrintInfo* /*info*/) {}
