#pragma once

#include <QImage>
#include <QWidget>

#include "CDC.h"
#include "Document.h"
#include "ImageDC.h"

class QPrinter;

struct CPrintInfo {
    bool m_bDirect = false;   // print on the default printer without asking
    bool m_bPreview = false;  // render for print preview
    QPrinter* m_pPrinter = nullptr;
};

// A view of the document in the client area of the main frame. It keeps a backing image of its
// client area: a paint after Invalidate erases the image to white and lets OnDraw draw on it;
// mouse handlers draw on the same image through a CClientDC, which is shown at once. Mouse
// messages outside the client area are not delivered, as the view does not capture the mouse.
class CView : public QWidget {
    Q_OBJECT

  public:
    explicit CView(QWidget* parent = nullptr);
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    void SetDocument(CDocument* document) { m_pDocument = document; }

    virtual void OnDraw(CDC* dc) = 0;
    // Called after every new or opened document; the base invalidates the whole client area.
    virtual void OnInitialUpdate();
    virtual void OnSize(unsigned type, int cx, int cy);

    virtual void OnLButtonDown(unsigned flags, CPoint point);
    virtual void OnLButtonUp(unsigned flags, CPoint point);
    virtual void OnLButtonDblClk(unsigned flags, CPoint point);
    virtual void OnMouseMove(unsigned flags, CPoint point);
    virtual void OnRButtonDown(unsigned flags, CPoint point);
    virtual void OnRButtonUp(unsigned flags, CPoint point);
    virtual void OnRButtonDblClk(unsigned flags, CPoint point);

    virtual bool OnPreparePrinting(CPrintInfo* info);
    virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info);
    virtual void OnEndPrinting(CDC* dc, CPrintInfo* info);
    // Asks for the printer (the print dialog) unless printing directly or previewing.
    bool DoPreparePrinting(CPrintInfo* info);

    // File > Print, printing without the dialog, and File > Print Preview.
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    // Prints one page on a printer that is already set up, as the print commands do after their
    // dialog. The page shows the client area as drawn by OnDraw, at its size on screen.
    void PrintPage(QPrinter* printer, CPrintInfo* info);
    // What one printed page shows: the client area drawn by OnDraw on a fresh white image, between
    // OnBeginPrinting and OnEndPrinting when a print job is given.
    QImage RenderPage(CPrintInfo* info = nullptr);

    // The whole client area is drawn afresh at the next paint.
    void Invalidate(bool erase = true);
    QImage* BackingImage() { return &m_backing; }
    // Puts on screen what was drawn on the backing image outside a paint.
    void ShowBackingImage();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void RunPrintJob(CPrintInfo* info);

    CDocument* m_pDocument = nullptr;
    QImage m_backing;
    bool m_needsDraw = true;
};

// A surface for the view's client area outside a paint. What is drawn on it lands on the view's
// backing image and is shown when the surface is released.
class CClientDC : public ImageDC {
  public:
    explicit CClientDC(CView* view);
    ~CClientDC() override;

  private:
    CView* m_view;
};
