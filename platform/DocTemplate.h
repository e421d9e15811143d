#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "FrameWnd.h"

class CDocument;
class CView;

// The single-document template: ties the one document, the main frame and the view together.
// The frame and view are made on the first New or Open; both reuse the one document afterwards.
class CSingleDocTemplate {
  public:
    // Fields of the document string, separated by newlines.
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName,
    };

    using DocumentFactory = std::function<std::unique_ptr<CDocument>()>;
    using FrameFactory = std::function<std::unique_ptr<CFrameWnd>()>;
    using ViewFactory = std::function<CView*()>;

    CSingleDocTemplate(unsigned resourceId, std::string docStrings,
                       std::span<const CommandRow> commands, DocumentFactory newDocument,
                       FrameFactory newFrame, ViewFactory newView);
    ~CSingleDocTemplate();

    std::string GetDocString(DocStringIndex index) const;
    unsigned GetResourceId() const { return m_nIDResource; }

    // Empty path: a new document (OnNewDocument). Otherwise opens the file (OnOpenDocument); when
    // that fails the document keeps its contents and name. Then the view's initial update, and the
    // frame is shown when makeVisible. nullptr on failure.
    CDocument* OpenDocumentFile(const std::string& path, bool makeVisible = true);
    // The title of a new document: the document name field, or "Untitled".
    void SetDefaultTitle(CDocument* doc) const;

    CDocument* GetDocument() const { return m_document.get(); }
    CFrameWnd* GetFrame() const { return m_frame.get(); }

  private:
    // Creates the frame and its view around the document; false (after the framework's message)
    // when the frame cannot be created.
    bool CreateFrame();

    unsigned m_nIDResource;
    std::string m_docStrings;
    std::span<const CommandRow> m_commands;
    DocumentFactory m_newDocument;
    FrameFactory m_newFrame;
    ViewFactory m_newView;
    std::unique_ptr<CDocument> m_document;
    std::unique_ptr<CFrameWnd> m_frame;
};
