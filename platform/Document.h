#pragma once

#include <string>

// The document protocol: a document knows its path name, its title and whether it was modified;
// the framework calls OnNewDocument, OnOpenDocument and OnSaveDocument for File New, Open and
// Save. The base operations do what the framework does before the document's own work.
class CDocument {
  public:
    virtual ~CDocument() = default;

    // Empties the contents and the path name and clears the modified flag.
    virtual bool OnNewDocument();
    // Checks that the file can be opened for reading; reports the failure in the framework's words
    // ("%1 was not found." ...) and returns false when it cannot.
    virtual bool OnOpenDocument(const std::string& path);
    virtual bool OnSaveDocument(const std::string& path);
    virtual void DeleteContents() {}

    const std::string& GetPathName() const { return m_pathName; }
    // Also makes the file's name (without its folder) the title.
    virtual void SetPathName(const std::string& path);
    const std::string& GetTitle() const { return m_title; }
    virtual void SetTitle(const std::string& title) { m_title = title; }

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }

  private:
    std::string m_pathName;
    std::string m_title;
    bool m_modified = false;
};

// The framework's message for a file that could not be opened for reading, chosen from the
// system's error number (errno).
std::string OpenFailureMessage(int error, const std::string& path);
