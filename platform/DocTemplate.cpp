/*
 * Owns the single document and its frame and drives File New and Open for them. OpenDocumentFile
 * creates the document on first use, then the frame, which receives the document and the view
 * factory through a CCreateContext. It then runs the document's new or open step, the view's
 * initial update and the title refresh. The document string is read field by field from
 * newline-separated text.
 */
#include "DocTemplate.h"

#include "Document.h"
#include "FrameworkIds.h"
#include "FrameworkStrings.h"
#include "MessageBox.h"
#include "View.h"
#include "WinApp.h"

CSingleDocTemplate::CSingleDocTemplate(unsigned resourceId, std::string docStrings,
                                       std::span<const CommandRow> commands,
                                       DocumentFactory newDocument, FrameFactory newFrame,
                                       ViewFactory newView)
    : m_nIDResource(resourceId),
      m_docStrings(std::move(docStrings)),
      m_commands(commands),
      m_newDocument(std::move(newDocument)),
      m_newFrame(std::move(newFrame)),
      m_newView(std::move(newView)) {}

CSingleDocTemplate::~CSingleDocTemplate() {
    // The view refers to the document: the frame, with the view in it, goes first.
    m_frame.reset();
    m_document.reset();
}

std::string CSingleDocTemplate::GetDocString(DocStringIndex index) const {
    std::size_t start = 0;
    // For the string A\nB\nC, index 1 skips one newline, so start becomes 2 and end 3, giving B.
    // Index 5 runs out of newlines and gives an empty string.
    for (int i = 0; i < index; ++i) {
        start = m_docStrings.find('\n', start);
        if (start == std::string::npos) {
            return {};
        }
        ++start;
    }
    const auto end = m_docStrings.find('\n', start);
    return m_docStrings.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* doc) const {
    std::string title = GetDocString(docName);
    if (title.empty()) {
        title = LoadFrameworkString(AFX_IDS_UNTITLED);
    }
    doc->SetTitle(title);
}

bool CSingleDocTemplate::CreateFrame() {
    auto frame = m_newFrame ? m_newFrame() : nullptr;
    // The document must exist before this context is built, because OnCreate hands its pointer to
    // the new view.
    CCreateContext context{m_document.get(), m_newView};
    if (frame == nullptr || !frame->LoadFrame(m_commands, GetDocString(windowTitle), &context)) {
        AfxMessageBox(LoadFrameworkString(AFX_IDP_FAILED_TO_CREATE_DOC));
        return false;
    }
    m_frame = std::move(frame);
    // The first frame made becomes the application's main window when the application has none
    // yet.
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == nullptr) {
        app->m_pMainWnd = m_frame.get();
    }
    return true;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const std::string& path, bool makeVisible) {
    bool created = false;
    if (m_document == nullptr) {
        // A missing factory, or one that returns null, is reported with the same message as a
        // failed frame.
        m_document = m_newDocument ? m_newDocument() : nullptr;
        if (m_document == nullptr) {
            AfxMessageBox(LoadFrameworkString(AFX_IDP_FAILED_TO_CREATE_DOC));
            return nullptr;
        }
    }
    if (m_frame == nullptr) {
        if (!CreateFrame()) {
            return nullptr;
        }
        created = true;
    }
    CDocument* doc = m_document.get();
    if (path.empty()) {
        SetDefaultTitle(doc);
        // A failed new document keeps its frame.
        if (!doc->OnNewDocument()) {
            return nullptr;
        }
    } else {
        if (!doc->OnOpenDocument(path)) {
            // The document reported why; a frame made only for this file goes again.
            if (created) {
                // The main-window pointer is cleared before the frame is destroyed, so the
                // application never holds the freed frame.
                if (CWinApp* app = AfxGetApp();
                    app != nullptr && app->m_pMainWnd == m_frame.get()) {
                    app->m_pMainWnd = nullptr;
                }
                m_frame.reset();
            }
            return nullptr;
        }
        doc->SetPathName(path);
        if (CWinApp* app = AfxGetApp()) {
            app->AddToRecentFileList(path);
        }
    }
    // A frame made without a view factory has no active view and skips the initial update.
    if (CView* view = m_frame->GetActiveView()) {
        view->OnInitialUpdate();
    }
    m_frame->OnUpdateFrameTitle();
    if (makeVisible) {
        m_frame->show();
    }
    return doc;
}
