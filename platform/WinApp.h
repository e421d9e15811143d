#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CmdUI.h"
#include "CommandLineInfo.h"
#include "DocTemplate.h"
#include "RecentFileList.h"

class CDocument;
class CFrameWnd;
class QPrinter;

// The application object: its name, its settings store, the recent-file list, the document
// template, and the framework's File commands. One exists while the program runs; Run starts
// it, runs the event loop and ends it. A QApplication must exist before it.
class CWinApp {
  public:
    explicit CWinApp(std::string appName);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Message boxes, InitInstance, the event loop while it succeeds, ExitInstance; the exit code.
    int Run();
    virtual bool InitInstance();
    // Writes the settings back; returns the exit code.
    virtual int ExitInstance();

    // From here on the settings go to the per-user store under this company key and the
    // application name.
    void SetRegistryKey(const std::string& company);
    // Creates the recent-file list with room for the count and reads it, and "PreviewPages".
    void LoadStdProfileSettings(int mruCount = 4);
    void SaveStdProfileSettings();
    int GetProfileInt(const std::string& section, const std::string& entry, int fallback) const;
    bool WriteProfileInt(const std::string& section, const std::string& entry, int value);
    std::string GetProfileString(const std::string& section, const std::string& entry,
                                 const std::string& fallback = {}) const;
    bool WriteProfileString(const std::string& section, const std::string& entry,
                            const std::string& value);

    // The application takes ownership of the one template.
    void AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate);
    CSingleDocTemplate* GetDocTemplate() const { return m_pDocTemplate.get(); }

    void ParseCommandLine(CCommandLineInfo& info) const;
    // New or open as the command line says, or open and print without showing the window.
    // False when the program is to end: after printing, or when the file cannot be opened.
    bool ProcessShellCommand(CCommandLineInfo& info);

    // Opens the file into the one document (the path made absolute); nullptr when it cannot be.
    CDocument* OpenDocumentFile(const std::string& path);
    void AddToRecentFileList(const std::string& path);
    // Asks for a file name in the platform's file dialog; false when the user cancels.
    virtual bool DoPromptFileName(std::string& fileName, unsigned titleId, bool open);
    // Saves the document under its name, or under one the user gives when it has none or when
    // asked to; on success the name becomes the document's.
    bool DoSave(CDocument* doc, bool askForName);

    // Framework command handlers.
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnFilePrintSetup();
    void OnAppExit();
    void OnOpenRecentFile(unsigned id);
    void OnUpdateRecentFileMenu(CCmdUI& ui);

    // The printer that print jobs start from: the one chosen in Print Setup or on the command
    // line. Copies its name and page layout to the printer of a job, and back after a dialog.
    void GetPrinterDeviceDefaults(QPrinter& printer) const;
    void SetPrinterDeviceDefaults(const QPrinter& printer);

    // Shows a message box titled with the application name.
    int DoMessageBox(const std::string& text, unsigned type);

    std::string m_pszAppName;
    std::string m_pszRegistryKey;
    CFrameWnd* m_pMainWnd = nullptr;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    int m_nNumPreviewPages = 0;
    // The arguments of the command line, without the program name and Qt's own options.
    std::vector<std::string> m_arguments;
    int m_nExitCode = 0;

  private:
    std::unique_ptr<CSingleDocTemplate> m_pDocTemplate;
    std::unique_ptr<QPrinter> m_printer;
};

// The application object, or nullptr when there is none.
CWinApp* AfxGetApp();
