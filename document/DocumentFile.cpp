#include "KestoDoc.h"

// Reading and writing the data file.

bool CKestoDoc::OnOpenDocument(const std::string& path) {
    return CDocument::OnOpenDocument(path);
}

bool CKestoDoc::OnSaveDocument(const std::string& path) {
    return CDocument::OnSaveDocument(path);
}
