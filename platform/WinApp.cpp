/*
 * The application object. It drives startup, settings, file commands, printer defaults and message
 * boxes. The constructor registers itself as the object AfxGetApp returns and keeps the
 * command-line arguments. Run installs the message-box handler, calls InitInstance, runs the Qt
 * event loop and ExitInstance, then releases the document template and restores the previous
 * handler. Settings go through a store opened afresh for each read or write.
 * LoadStdProfileSettings fills the recent-file list from that store and ExitInstance saves it
 * back. File commands go to the single document template, and one remembered QPrinter carries the
 * printer defaults between print setup and print jobs.
 */
#include "WinApp.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QSettings>

#include "Document.h"
#include "FrameWnd.h"
#include "FrameworkIds.h"
#include "FrameworkStrings.h"
#include "MessageBox.h"
#include "View.h"

namespace {

CWinApp* g_app = nullptr;

QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}

// The file dialogs show the framework's filter text but match every file, with or without a dot.
QString AllFilesFilter() {
    // The pattern "*" matches every file name, with or without an extension.
    return ToQt(LoadFrameworkString(AFX_IDS_ALLFILTER)) + QStringLiteral(" (*)");
}

std::string AbsolutePath(const std::string& path) {
    // Relative names are resolved against the current folder and cleaned, so "./a/../b.txt"
    // becomes the current folder plus "/b.txt". Paths reach the recent-file list in this one form,
    // so duplicates are recognised.
    return QDir::cleanPath(QDir::current().absoluteFilePath(ToQt(path))).toStdString();
}

}  // namespace

CWinApp* AfxGetApp() {
    return g_app;
}

CWinApp::CWinApp(std::string appName) : m_pszAppName(std::move(appName)) {
    // The last application constructed becomes the current one; the destructor clears the pointer
    // only if it still points here.
    g_app = this;
    const QStringList arguments = QCoreApplication::arguments();
    // Argument 0, the program itself, is skipped.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        m_arguments.push_back(arguments[i].toStdString());
    }
}

CWinApp::~CWinApp() {
    m_pDocTemplate.reset();
    if (g_app == this) {
        g_app = nullptr;
    }
}

int CWinApp::Run() {
    const MessageBoxHandler previous = SetMessageBoxHandler(
        [this](const std::string& text, unsigned type) { return DoMessageBox(text, type); });
    int code = 0;
    if (InitInstance()) {
        code = QApplication::exec();
        const int exitCode = ExitInstance();
        // A nonzero code from the event loop wins; otherwise ExitInstance's code is returned.
        code = code != 0 ? code : exitCode;
    } else {
        // ExitInstance runs even when start-up fails, so settings are saved and m_nExitCode is
        // returned, for example 1 after a file given on the command line could not be opened.
        code = ExitInstance();
    }
    m_pDocTemplate.reset();
    m_pMainWnd = nullptr;
    SetMessageBoxHandler(previous);
    return code;
}

bool CWinApp::InitInstance() {
    return true;
}

int CWinApp::ExitInstance() {
    SaveStdProfileSettings();
    return m_nExitCode;
}

void CWinApp::SetRegistryKey(const std::string& company) {
    m_pszRegistryKey = company;
}

namespace {

// The per-user store under the company and application keys; before a company key is set, a
// file of the application's own.
std::unique_ptr<QSettings> OpenStore(const CWinApp& app) {
    // An INI file in the user's settings folder, named after the application.
    if (app.m_pszRegistryKey.empty()) {
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                           ToQt(app.m_pszAppName));
    }
    return std::make_unique<QSettings>(ToQt(app.m_pszRegistryKey), ToQt(app.m_pszAppName));
}

QString Key(const std::string& section, const std::string& entry) {
    return ToQt(section) + QLatin1Char('/') + ToQt(entry);
}

}  // namespace

int CWinApp::GetProfileInt(const std::string& section, const std::string& entry,
                           int fallback) const {
    bool ok = false;
    // toInt fails for a missing or non-numeric value, which then gives the fallback.
    const int value = OpenStore(*this)->value(Key(section, entry)).toInt(&ok);
    return ok ? value : fallback;
}

bool CWinApp::WriteProfileInt(const std::string& section, const std::string& entry, int value) {
    auto store = OpenStore(*this);
    store->setValue(Key(section, entry), value);
    // sync writes at once, so status reports whether the write worked.
    store->sync();
    return store->status() == QSettings::NoError;
}

std::string CWinApp::GetProfileString(const std::string& section, const std::string& entry,
                                      const std::string& fallback) const {
    const QVariant value = OpenStore(*this)->value(Key(section, entry));
    // A missing key gives an invalid QVariant and so the fallback; a stored empty string comes
    // back empty.
    return value.isValid() ? value.toString().toStdString() : fallback;
}

bool CWinApp::WriteProfileString(const std::string& section, const std::string& entry,
                                 const std::string& value) {
    auto store = OpenStore(*this);
    store->setValue(Key(section, entry), ToQt(value));
    store->sync();
    return store->status() == QSettings::NoError;
}

void CWinApp::LoadStdProfileSettings(int mruCount) {
    if (mruCount > 0) {
        m_pRecentFileList =
            std::make_unique<CRecentFileList>("Recent File List", "File%d", mruCount, 30);
        // Read oldest first, so that adding puts each in front of the ones after it.
        for (int i = mruCount - 1; i >= 0; --i) {
            const std::string path = GetProfileString(m_pRecentFileList->m_strSectionName,
                                                      m_pRecentFileList->EntryName(i));
            if (!path.empty()) {
                m_pRecentFileList->Add(path);
            }
        }
    }
    m_nNumPreviewPages = GetProfileInt("Settings", "PreviewPages", 0);
}

void CWinApp::SaveStdProfileSettings() {
    if (m_pRecentFileList != nullptr) {
        auto store = OpenStore(*this);
        store->beginGroup(ToQt(m_pRecentFileList->m_strSectionName));
        // Slots past the current count are removed, so a shortened list leaves no stale entries
        // within its capacity.
        for (int i = 0; i < m_pRecentFileList->GetSize(); ++i) {
            const QString entry = ToQt(m_pRecentFileList->EntryName(i));
            if (i < m_pRecentFileList->Count()) {
                store->setValue(entry, ToQt((*m_pRecentFileList)[i]));
            } else {
                store->remove(entry);
            }
        }
        store->endGroup();
    }
    // A value of 0 is not written, so a stored value stays as it was.
    if (m_nNumPreviewPages != 0) {
        WriteProfileInt("Settings", "PreviewPages", m_nNumPreviewPages);
    }
}

void CWinApp::AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate) {
    m_pDocTemplate = std::move(docTemplate);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) const {
    ::ParseCommandLine(info, m_arguments);
}

bool CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
    switch (info.m_nShellCommand) {
        case CCommandLineInfo::FileNew:
            OnFileNew();
            // The command succeeds only if a main window exists afterwards.
            return m_pMainWnd != nullptr;
        case CCommandLineInfo::FileOpen:
            if (OpenDocumentFile(info.m_strFileName) == nullptr) {
                // The exit code marks the failure for the value Run returns.
                m_nExitCode = 1;
                return false;
            }
            return true;
        case CCommandLineInfo::FilePrint:
        case CCommandLineInfo::FilePrintTo: {
            if (m_pDocTemplate == nullptr) {
                return false;
            }
            // Storing the named printer as the default makes the direct print below use it.
            if (info.m_nShellCommand == CCommandLineInfo::FilePrintTo) {
                QPrinter printer;
                GetPrinterDeviceDefaults(printer);
                printer.setPrinterName(ToQt(info.m_strPrinterName));
                SetPrinterDeviceDefaults(printer);
            }
            if (m_pDocTemplate->OpenDocumentFile(AbsolutePath(info.m_strFileName), false) ==
                nullptr) {
                m_nExitCode = 1;
                return false;
            }
            // The window is laid out but never shown: the page shows the view at its size.
            CFrameWnd* frame = m_pDocTemplate->GetFrame();
            // The frame is laid out without appearing, so the view has its real size when the page
            // renders it.
            frame->setAttribute(Qt::WA_DontShowOnScreen);
            frame->show();
            frame->OnCmdMsg(ID_FILE_PRINT_DIRECT);
            frame->hide();
            return false;
        }
    }
    return false;
}

CDocument* CWinApp::OpenDocumentFile(const std::string& path) {
    if (m_pDocTemplate == nullptr) {
        return nullptr;
    }
    // The path is made absolute before opening, so the document and the recent-file list both hold
    // the full path.
    return m_pDocTemplate->OpenDocumentFile(AbsolutePath(path));
}

void CWinApp::AddToRecentFileList(const std::string& path) {
    if (m_pRecentFileList != nullptr) {
        m_pRecentFileList->Add(path);
    }
}

bool CWinApp::DoPromptFileName(std::string& fileName, unsigned titleId, bool open) {
    QFileDialog dialog(m_pMainWnd, ToQt(LoadFrameworkString(titleId)), QDir::currentPath(),
                       AllFilesFilter());
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!fileName.empty()) {
        dialog.selectFile(ToQt(fileName));
    }
    // Cancelling, or a dialog that returns no file, leaves fileName unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    fileName = dialog.selectedFiles().constFirst().toStdString();
    return true;
}

bool CWinApp::DoSave(CDocument* doc, bool askForName) {
    std::string path = doc->GetPathName();
    if (askForName || path.empty()) {
        // A document without a path suggests its title as the name; otherwise its current path is
        // suggested.
        std::string name = path.empty() ? doc->GetTitle() : path;
        if (!DoPromptFileName(name, AFX_IDS_SAVEFILE, false)) {
            return false;
        }
        path = AbsolutePath(name);
    }
    if (!doc->OnSaveDocument(path)) {
        return false;  // the document has said why; it keeps its name
    }
    // The name changes only after a successful save, so a failed save keeps the old one.
    doc->SetPathName(path);
    AddToRecentFileList(path);
    if (m_pMainWnd != nullptr) {
        m_pMainWnd->OnUpdateFrameTitle();
    }
    return true;
}

void CWinApp::OnFileNew() {
    if (m_pDocTemplate != nullptr) {
        // An empty path asks the template for a new, untitled document.
        m_pDocTemplate->OpenDocumentFile({});
    }
}

void CWinApp::OnFileOpen() {
    std::string name;
    if (DoPromptFileName(name, AFX_IDS_OPENFILE, true)) {
        OpenDocumentFile(name);
    }
}

void CWinApp::OnFileSave() {
    if (m_pDocTemplate != nullptr && m_pDocTemplate->GetDocument() != nullptr) {
        DoSave(m_pDocTemplate->GetDocument(), false);
    }
}

void CWinApp::OnFileSaveAs() {
    if (m_pDocTemplate != nullptr && m_pDocTemplate->GetDocument() != nullptr) {
        DoSave(m_pDocTemplate->GetDocument(), true);
    }
}

void CWinApp::OnFilePrintSetup() {
    QPrinter printer(QPrinter::HighResolution);
    GetPrinterDeviceDefaults(printer);
    QPageSetupDialog dialog(&printer, m_pMainWnd);
    if (dialog.exec() == QDialog::Accepted) {
        SetPrinterDeviceDefaults(printer);
    }
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd != nullptr) {
        m_pMainWnd->close();
    }
}

void CWinApp::OnOpenRecentFile(unsigned id) {
    // The first recent-file command gives index 0; commands outside the list are ignored by the
    // check below.
    const int index = static_cast<int>(id - ID_FILE_MRU_FILE1);
    if (m_pRecentFileList == nullptr || index < 0 || index >= m_pRecentFileList->Count()) {
        return;
    }
    // The entry stays even when the file cannot be opened: the message says why.
    const std::string path = (*m_pRecentFileList)[index];
    OpenDocumentFile(path);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI& ui) {
    const int index = static_cast<int>(ui.m_nID - ID_FILE_MRU_FILE1);
    const int count = m_pRecentFileList != nullptr ? m_pRecentFileList->Count() : 0;
    if (count == 0) {
        // The list is empty: its first item stands greyed in its place.
        ui.SetText("Recent File");
        ui.Enable(false);
        // With an empty list, only item 0 stays visible, greyed, as "Recent File"; the other items
        // are hidden.
        ui.Show(index == 0);
        return;
    }
    // With 2 entries, items 0 and 1 show their paths and later items are hidden.
    ui.Show(index < count);
    if (index < count) {
        // Names are shown relative to the current folder, so files there show without their
        // folder.
        ui.SetText(m_pRecentFileList->MenuText(index, QDir::currentPath().toStdString()));
    }
}

void CWinApp::GetPrinterDeviceDefaults(QPrinter& printer) const {
    // With no remembered defaults, the printer keeps its own settings.
    if (m_printer != nullptr) {
        printer.setPrinterName(m_printer->printerName());
        printer.setPageLayout(m_printer->pageLayout());
    }
}

void CWinApp::SetPrinterDeviceDefaults(const QPrinter& printer) {
    if (m_printer == nullptr) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    // Only the printer name and the page layout are remembered.
    m_printer->setPrinterName(printer.printerName());
    m_printer->setPageLayout(printer.pageLayout());
}

int CWinApp::DoMessageBox(const std::string& text, unsigned type) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The high nibble of type selects the icon and the low nibble the buttons; any other value
    // gives no icon and a single Ok button.
    switch (type & 0xF0u) {
        case MB_ICONSTOP:
            icon = QMessageBox::Critical;
            break;
        case MB_ICONQUESTION:
            icon = QMessageBox::Question;
            break;
        case MB_ICONEXCLAMATION:
            icon = QMessageBox::Warning;
            break;
        case MB_ICONINFORMATION:
            icon = QMessageBox::Information;
            break;
        default:
            break;
    }
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    if ((type & 0x0Fu) == MB_OKCANCEL) {
        buttons = QMessageBox::Ok | QMessageBox::Cancel;
    } else if ((type & 0x0Fu) == MB_YESNO) {
        buttons = QMessageBox::Yes | QMessageBox::No;
    }
    QWidget* parent = QApplication::activeWindow();
    // Without an active window, a visible main window becomes the parent; otherwise the box has
    // none.
    if (parent == nullptr && m_pMainWnd != nullptr && m_pMainWnd->isVisible()) {
        parent = m_pMainWnd;
    }
    QMessageBox box(icon, ToQt(m_pszAppName), ToQt(text), buttons, parent);
    switch (box.exec()) {
        case QMessageBox::Cancel:
            return IDCANCEL;
        case QMessageBox::Yes:
            return IDYES;
        case QMessageBox::No:
            return IDNO;
        // Any other result, Ok included, maps to IDOK.
        default:
            return IDOK;
    }
}
