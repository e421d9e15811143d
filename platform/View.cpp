/*
 * Adapts a QWidget to a view with virtual handlers. Qt paint, resize and mouse events become
 * OnDraw, OnSize and the button handlers, each given a flag word and a point. Drawing goes through
 * a backing image: Invalidate marks it stale, and paintEvent redraws it through OnDraw only when
 * it is stale or resized, then copies the exposed part to the screen. Printing runs
 * OnPreparePrinting, renders the client area into a fresh image with RenderPage, and scales that
 * image onto the printer or into a preview dialog. CClientDC draws on the same backing image and
 * shows it when destroyed.
 */
#include "View.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "FrameworkIds.h"
#include "WinApp.h"

namespace {

// Other buttons and the Alt modifier have no flag and are dropped. For example, the left button
// with Shift gives MK_LBUTTON | MK_SHIFT.
unsigned KeyState(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    unsigned flags = 0;
    if (buttons & Qt::LeftButton) {
        flags |= MK_LBUTTON;
    }
    if (buttons & Qt::RightButton) {
        flags |= MK_RBUTTON;
    }
    if (buttons & Qt::MiddleButton) {
        flags |= MK_MBUTTON;
    }
    if (modifiers & Qt::ShiftModifier) {
        flags |= MK_SHIFT;
    }
    if (modifiers & Qt::ControlModifier) {
        flags |= MK_CONTROL;
    }
    return flags;
}

unsigned KeyState(const QMouseEvent* event) {
    return KeyState(event->buttons(), event->modifiers());
}

CPoint PointOf(const QMouseEvent* event) {
    // The position is fractional, and toPoint rounds it to the nearest pixel.
    const QPoint position = event->position().toPoint();
    return CPoint{position.x(), position.y()};
}

}  // namespace

CView::CView(QWidget* parent) : QWidget(parent) {
    // paintEvent copies every pixel it is asked for from the backing image, so Qt need not clear
    // the background first. Strong focus takes keyboard focus on both tab and click.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

CView::~CView() = default;

void CView::OnInitialUpdate() {
    Invalidate(true);
}

// The base ignores size changes; resizeEvent has already replaced the backing image and
// invalidated it.
void CView::OnSize(unsigned /*type*/, int /*cx*/, int /*cy*/) {}

void CView::OnLButtonDown(unsigned, CPoint) {}
void CView::OnLButtonUp(unsigned, CPoint) {}
void CView::OnLButtonDblClk(unsigned, CPoint) {}
void CView::OnMouseMove(unsigned, CPoint) {}
void CView::OnRButtonDown(unsigned, CPoint) {}
void CView::OnRButtonUp(unsigned, CPoint) {}
void CView::OnRButtonDblClk(unsigned, CPoint) {}

bool CView::OnPreparePrinting(CPrintInfo* info) {
    return DoPreparePrinting(info);
}
void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}
void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

bool CView::DoPreparePrinting(CPrintInfo* info) {
    // Direct and preview jobs go on with the printer as RunPrintJob set it up.
    if (info->m_bDirect || info->m_bPreview) {
        return true;
    }
    QPrintDialog dialog(info->m_pPrinter, this);
    // Cancelling the dialog returns false, and RunPrintJob then ends the job.
    return dialog.exec() == QDialog::Accepted;
}

void CView::Invalidate(bool /*erase*/) {
    // This only marks the image and schedules a paint, so several calls before one paint cost a
    // single OnDraw.
    m_needsDraw = true;
    update();
}

void CView::ShowBackingImage() {
    update();
}

QImage CView::RenderPage(CPrintInfo* info) {
    // The page is a separate image the size of the widget in pixels, so printing leaves the
    // backing image and the screen alone.
    QImage page(size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    ImageDC dc(&page, font());
    if (info != nullptr) {
        OnBeginPrinting(&dc, info);
    }
    OnDraw(&dc);
    if (info != nullptr) {
        OnEndPrinting(&dc, info);
    }
    return page;
}

void CView::paintEvent(QPaintEvent* event) {
    // An image of another size, such as the null image before the first resize, is replaced and
    // drawn in full.
    if (m_backing.size() != size()) {
        m_backing = QImage(size(), QImage::Format_RGB32);
        m_needsDraw = true;
    }
    if (m_needsDraw) {
        // The flag is cleared before OnDraw, so an Invalidate made during OnDraw schedules another
        // pass instead of being lost.
        m_needsDraw = false;
        m_backing.fill(Qt::white);
        ImageDC dc(&m_backing, font());
        OnDraw(&dc);
    }
    QPainter painter(this);
    // Only the exposed rectangle is copied, at the same place in the image and on screen.
    painter.drawImage(event->rect(), m_backing, event->rect());
}

void CView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The new image is sized and white before OnSize runs, and Invalidate makes the next paint
    // draw it in full.
    m_backing = QImage(size(), QImage::Format_RGB32);
    m_backing.fill(Qt::white);
    OnSize(0, width(), height());
    Invalidate(true);
}

void CView::mousePressEvent(QMouseEvent* event) {
    // Only left and right presses reach a handler, though other buttons held still show in the
    // flags of later events.
    if (event->button() == Qt::LeftButton) {
        OnLButtonDown(KeyState(event), PointOf(event));
    } else if (event->button() == Qt::RightButton) {
        OnRButtonDown(KeyState(event), PointOf(event));
    }
}

void CView::mouseReleaseEvent(QMouseEvent* event) {
    // Releases outside the client area are dropped, so a press dragged out of the view gets no
    // matching button-up.
    if (!rect().contains(event->position().toPoint())) {
        return;
    }
    if (event->button() == Qt::LeftButton) {
        OnLButtonUp(KeyState(event), PointOf(event));
    } else if (event->button() == Qt::RightButton) {
        OnRButtonUp(KeyState(event), PointOf(event));
    }
}

void CView::mouseMoveEvent(QMouseEvent* event) {
    // Unless mouse tracking is turned on, Qt sends move events only while a button is held.
    if (!rect().contains(event->position().toPoint())) {
        return;
    }
    OnMouseMove(KeyState(event), PointOf(event));
}

void CView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        OnLButtonDblClk(KeyState(event), PointOf(event));
    } else if (event->button() == Qt::RightButton) {
        OnRButtonDblClk(KeyState(event), PointOf(event));
    }
}

void CView::PrintPage(QPrinter* printer, CPrintInfo* info) {
    const QImage page = RenderPage(info);
    QPainter painter;
    if (!painter.begin(printer)) {
        return;
    }
    // Keep the plot at its size on screen: one screen pixel covers this many printer pixels.
    painter.scale(static_cast<double>(printer->logicalDpiX()) / logicalDpiX(),
                  static_cast<double>(printer->logicalDpiY()) / logicalDpiY());
    painter.drawImage(0, 0, page);
}

void CView::RunPrintJob(CPrintInfo* info) {
    // The printer lives on the stack for the whole job, and info->m_pPrinter points at it only
    // until RunPrintJob returns.
    QPrinter printer(QPrinter::HighResolution);
    CWinApp* app = AfxGetApp();
    if (app != nullptr) {
        // The job starts from the printer and page layout the application remembers, if any.
        app->GetPrinterDeviceDefaults(printer);
    }
    info->m_pPrinter = &printer;
    if (!OnPreparePrinting(info)) {
        return;
    }
    // The printer chosen in the print dialog is the one the next job starts from.
    if (app != nullptr && !info->m_bDirect && !info->m_bPreview) {
        app->SetPrinterDeviceDefaults(printer);
    }
    if (info->m_bPreview) {
        QPrintPreviewDialog preview(&printer, this);
        // The preview dialog may ask for the page more than once; each request renders the page
        // again onto the printer it passes.
        connect(&preview, &QPrintPreviewDialog::paintRequested, this,
                [this, info](QPrinter* target) { PrintPage(target, info); });
        // exec blocks until the preview closes, so the printer and info captured by the lambda
        // outlive every paint request.
        preview.exec();
        return;
    }
    PrintPage(&printer, info);
}

void CView::OnFilePrint() {
    CPrintInfo info;
    RunPrintJob(&info);
}

void CView::OnFilePrintDirect() {
    CPrintInfo info;
    info.m_bDirect = true;
    RunPrintJob(&info);
}

void CView::OnFilePrintPreview() {
    CPrintInfo info;
    info.m_bPreview = true;
    RunPrintJob(&info);
}

CClientDC::CClientDC(CView* view) : ImageDC(view->BackingImage(), view->font()), m_view(view) {}

CClientDC::~CClientDC() {
    // The paint that follows copies the image as drawn; OnDraw runs then only if an Invalidate is
    // also pending.
    m_view->ShowBackingImage();
}
