/*
 * Starts the application. It sets the window icon and desktop name and registers one document
 * template, which ties the command table, document, main frame and view together. It then takes
 * the converter option off the arguments and runs the parsed shell command. The main window is
 * shown only when that command succeeds.
 */
#include "KestoApp.h"

#include <QGuiApplication>
#include <QIcon>

#include "AboutDlg.h"
#include "CommandTable.h"
#include "ConverterSettings.h"
#include "KestoDoc.h"
#include "KestoView.h"
#include "MainFrame.h"
#include "MessageBox.h"
#include "Resource.h"

namespace {

// Window title, document name, new-file type, filter name and extension, file-type id and name.
constexpr const char* kDocStrings = "Kesto\n\nKesto\n\n\nKesto.Document\nKesto Document";

}  // namespace

CKestoApp::CKestoApp() : CWinApp("Kesto FFT") {}

bool CKestoApp::InitInstance() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/kesto/kesto-16.png"));
    icon.addFile(QStringLiteral(":/kesto/kesto-32.png"));
    QGuiApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral("kesto"));

    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(4);

    AddDocTemplate(std::make_unique<CSingleDocTemplate>(
        IDR_MAINFRAME, kDocStrings, KestoCommands(), [] { return std::make_unique<CKestoDoc>(); },
        [] { return std::make_unique<CMainFrame>(); }, [] { return new CKestoView; }));

    // This runs before ParseCommandLine, so the arguments parsed there no longer hold the
    // converter option.
    TakeConverterChoice();
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo)) {
        return false;
    }
    m_pMainWnd->show();
    return true;
}

void CKestoApp::TakeConverterChoice() {
    // The list starts with an empty entry in front of the real arguments, and the copy back below
    // starts at index 1 to leave that entry out again.
    QStringList arguments{QString()};
    for (const std::string& argument : m_arguments) {
        arguments << QString::fromStdString(argument);
    }
    // A problem with the option is only shown in a message box; start-up goes on with the
    // remaining arguments.
    if (const std::string problem = TakeConverterOption(arguments); !problem.empty()) {
        AfxMessageBox(problem, MB_ICONEXCLAMATION);
    }
    m_arguments.clear();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        m_arguments.push_back(arguments[i].toStdString());
    }
}

void CKestoApp::OnAbout() {
    CAboutDlg about(m_pMainWnd);
    about.DoModal();
}
