/*
 * Declares every menu, toolbar and accelerator command of the program as rows of one table, each
 * with a factory that turns the current targets into a command handler. The factories bind member
 * functions of the view, document or application through Bind, or call the frame or application
 * directly with the row's id. Bind and RecentFileCommand return an empty handler when their target
 * is null. KestoCommands hands the table out as a span.
 */
#include "CommandTable.h"

#include "FrameworkIds.h"
#include "KestoApp.h"
#include "KestoDoc.h"
#include "KestoView.h"
#include "MainFrame.h"
#include "Resource.h"

namespace {

// Binds a command (and, when given, its update handler) to a member function of its owner.
template <typename Owner, auto command, auto update>
CommandHandler Bind(Owner* owner) {
    // An empty CommandHandler, with neither command nor update set, is returned when the target
    // object is absent.
    if (owner == nullptr) {
        return {};
    }
    CommandHandler handler;
    handler.command = [owner] { (owner->*command)(); };
    // Decided at compile time: with the default nullptr the update stays unset and only the
    // command is bound.
    if constexpr (update != nullptr) {
        handler.update = [owner](CCmdUI& ui) { (owner->*update)(ui); };
    }
    return handler;
}

template <auto command, auto update = nullptr>
CommandHandler ViewCommand(const CommandTargets& targets, unsigned /*id*/) {
    // The static_cast assumes the targets hold the program's own view; the id goes unused because
    // the member function already names the command.
    return Bind<CKestoView, command, update>(static_cast<CKestoView*>(targets.view));
}

template <auto command, auto update = nullptr>
CommandHandler DocCommand(const CommandTargets& targets, unsigned /*id*/) {
    return Bind<CKestoDoc, command, update>(static_cast<CKestoDoc*>(targets.doc));
}

template <auto command, auto update = nullptr>
CommandHandler AppCommand(const CommandTargets& targets, unsigned /*id*/) {
    // The pointer is cast to CKestoApp, so rows can bind both its own members, such as OnAbout,
    // and inherited CWinApp ones, such as OnFileNew.
    return Bind<CKestoApp, command, update>(static_cast<CKestoApp*>(targets.app));
}

// View > Toolbar and View > Status Bar: the frame toggles the bar whose ID is the command's.
CommandHandler BarCommand(const CommandTargets& targets, unsigned id) {
    CFrameWnd* frame = targets.frame;
    // The command lambda captures the id, so one factory serves both the toolbar row and the
    // status bar row.
    return {[frame, id] { frame->OnBarCheck(id); },
            [frame](CCmdUI& ui) { frame->OnUpdateControlBarMenu(ui); }};
}

// One of the recent files.
CommandHandler RecentFileCommand(const CommandTargets& targets, unsigned id) {
    CWinApp* app = targets.app;
    if (app == nullptr) {
        return {};
    }
    // Only the first recent file has a row; its id is handed to the application with each command.
    return {[app, id] { app->OnOpenRecentFile(id); },
            [app](CCmdUI& ui) { app->OnUpdateRecentFileMenu(ui); }};
}

// Menu names for the first column of the rows below, the letter after each & being the access key.
// Toolbar slots in the table run 0, 1, 2, 4, 5, 7, 8 and on, so the missing 3 and 6 are
// separators; rows marked -1 take no slot. Accelerator fields may list several keys separated by
// "; ".
constexpr const char* kFile = "&File";
constexpr const char* kEdit = "&Edit";
constexpr const char* kView = "&View";
constexpr const char* kDevice = "&Device";
constexpr const char* kGraph = "&Graph";
constexpr const char* kTools = "&Graph Tools";
constexpr const char* kFit = "&Graph Tools/&Manual Fit";
constexpr const char* kHelp = "&Help";

// Menus in the order of the rows; a row without text is a separator. Toolbar slots leave a gap
// where the toolbar has a separator. Commands without a handler (nullptr) are greyed.
// clang-format off
const CommandRow kCommands[] = {
    // menu, text, id, accelerators, toolbar slot, prompt, handler
    {kFile, "&New\tCtrl+N", ID_FILE_NEW, "Ctrl+N", 0,
     "Create a new document\nNew", AppCommand<&CWinApp::OnFileNew>},
    {kFile, "&Open...\tCtrl+O", ID_FILE_OPEN, "Ctrl+O", 1,
     "Open an existing document\nOpen", AppCommand<&CWinApp::OnFileOpen>},
    {kFile, "&Save\tCtrl+S", ID_FILE_SAVE, "Ctrl+S", 2,
     "Save the document\nSave", AppCommand<&CWinApp::OnFileSave>},
    {kFile, "Save &As...", ID_FILE_SAVE_AS, nullptr, -1,
     "Save the document under a new name\nSave As", AppCommand<&CWinApp::OnFileSaveAs>},
    {kFile, nullptr, 0, nullptr, -1, nullptr, nullptr},
    {kFile, "&Print...\tCtrl+P", ID_FILE_PRINT, "Ctrl+P", 4,
     "Print the graph\nPrint", ViewCommand<&CView::OnFilePrint>},
    {kFile, "Print Pre&view", ID_FILE_PRINT_PREVIEW, nullptr, -1,
     "Show the printed page\nPrint Preview", ViewCommand<&CView::OnFilePrintPreview>},
    {kFile, "P&rint Setup...", ID_FILE_PRINT_SETUP, nullptr, -1,
     "Choose the printer and the page\nPrint Setup", AppCommand<&CWinApp::OnFilePrintSetup>},
    {kFile, nullptr, 0, nullptr, -1, nullptr, nullptr},
    {kFile, "Recent File", ID_FILE_MRU_FILE1, nullptr, -1,
     "Open this document", RecentFileCommand},
    {kFile, nullptr, 0, nullptr, -1, nullptr, nullptr},
    {kFile, "E&xit", ID_APP_EXIT, nullptr, -1,
     "Quit the program\nExit", AppCommand<&CWinApp::OnAppExit>},

    {kEdit, "&Undo\tCtrl+Z", ID_EDIT_UNDO, "Ctrl+Z; Alt+Backspace", -1,
     "Undo the last action\nUndo", nullptr},
    {kEdit, nullptr, 0, nullptr, -1, nullptr, nullptr},
    {kEdit, "Cu&t\tCtrl+X", ID_EDIT_CUT, "Ctrl+X; Shift+Del", -1,
     "Cut the selection to the clipboard\nCut", nullptr},
    {kEdit, "&Copy\tCtrl+C", ID_EDIT_COPY, "Ctrl+C; Ctrl+Ins", -1,
     "Copy the selection to the clipboard\nCopy", nullptr},
    {kEdit, "&Paste\tCtrl+V", ID_EDIT_PASTE, "Ctrl+V; Shift+Ins", -1,
     "Insert the clipboard's contents\nPaste", nullptr},

    {kView, "&Toolbar", ID_VIEW_TOOLBAR, nullptr, -1,
     "Show or hide the toolbar\nToolbar", BarCommand},
    {kView, "&Status Bar", ID_VIEW_STATUS_BAR, nullptr, -1,
     "Show or hide the status bar\nStatus Bar", BarCommand},

    {kDevice, "&Acquire Data", ID_DEVICE_ACQUIRE, nullptr, 7, nullptr,
     ViewCommand<&CKestoView::OnAcquireData>},
    {kDevice, "&Parameters", ID_DEVICE_PARAMETERS, nullptr, 8, nullptr,
     DocCommand<&CKestoDoc::OnParameters>},

    {kGraph, "&Voltage vs. Time", ID_GRAPH_VOLTAGE, nullptr, 14, nullptr,
     ViewCommand<&CKestoView::OnGraphVoltage, &CKestoView::OnUpdateGraphVoltage>},
    {kGraph, "&FFT", ID_GRAPH_FFT, nullptr, 15, nullptr,
     ViewCommand<&CKestoView::OnGraphFft, &CKestoView::OnUpdateGraphFft>},
    {kGraph, nullptr, 0, nullptr, -1, nullptr, nullptr},
    {kGraph, "&Auto Zoom", ID_GRAPH_AUTOZOOM, nullptr, 10, nullptr,
     ViewCommand<&CKestoView::OnGraphAutoZoom>},

    {kFit, "&Clear Points", ID_FIT_CLEAR, nullptr, 19, nullptr,
     ViewCommand<&CKestoView::OnFitClear>},
    {kFit, "&Plot Linear ", ID_FIT_LINEAR, nullptr, 18, nullptr,
     ViewCommand<&CKestoView::OnFitLinear, &CKestoView::OnUpdateFitLinear>},
    {kFit, "&Plot Quadratic", ID_FIT_QUADRATIC, nullptr, 17, nullptr,
     ViewCommand<&CKestoView::OnFitQuadratic, &CKestoView::OnUpdateFitQuadratic>},
    {kTools, "&Point Coordinates", ID_TOOLS_POINT, nullptr, 12, nullptr,
     ViewCommand<&CKestoView::OnToolsPoint, &CKestoView::OnUpdateToolsPoint>},
    {kTools, "Enable &Zooming", ID_TOOLS_ZOOM, nullptr, 11, nullptr,
     ViewCommand<&CKestoView::OnToolsZoom, &CKestoView::OnUpdateToolsZoom>},

    {kHelp, "&About Kesto...", ID_APP_ABOUT, nullptr, 5,
     "Show the program's name and version\nAbout", AppCommand<&CKestoApp::OnAbout>},

    // Commands without a menu item: printing from the command line, and the pane keys of a
    // window that has one pane only.
    {nullptr, nullptr, ID_FILE_PRINT_DIRECT, nullptr, -1, nullptr,
     ViewCommand<&CView::OnFilePrintDirect>},
    {nullptr, nullptr, ID_NEXT_PANE, "F6", -1, "Switch to the next pane\nNext Pane", nullptr},
    {nullptr, nullptr, ID_PREV_PANE, "Shift+F6", -1,
     "Switch back to the previous pane\nPrevious Pane", nullptr},
};
// clang-format on

}  // namespace

// The array has static storage, so the span stays valid for the whole program; it covers every
// row, separators and commands without a menu included.
std::span<const CommandRow> KestoCommands() {
    return kCommands;
}
