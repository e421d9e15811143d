#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "CmdUI.h"
#include "KeyboardLocks.h"

class QAction;
class QMenu;
class CDocument;
class CFrameWnd;
class CView;
class CWinApp;

// The handlers of one command: what it does, and what state its menu item and toolbar button
// show. A command without a command handler is greyed; one with a command handler but no update
// handler is enabled.
struct CommandHandler {
    std::function<void()> command;
    std::function<void(CCmdUI&)> update;
};

// The objects that handle commands: the application, the main frame, the document and the view.
struct CommandTargets {
    CWinApp* app;
    CFrameWnd* frame;
    CDocument* doc;
    CView* view;
};

// Gives the handlers of the command id on its owner among the targets.
using CommandBinder = CommandHandler (*)(const CommandTargets& targets, unsigned id);

// One row of a program's command table: where the command appears and who handles it.
struct CommandRow {
    // The menu path ("&Graph Tools/&Manual Fit"), or nullptr for a command without a menu item.
    const char* menu;
    // The menu text ("&New\tCtrl+N": mnemonic and shortcut text); nullptr for a separator.
    const char* text;
    unsigned id;
    // Accelerator keys in portable key text, several separated by "; ", or nullptr.
    const char* keys;
    // Position on the toolbar, gaps between positions being separators; -1 for none.
    int toolbarSlot;
    // "status-bar prompt\ntooltip", or nullptr for none.
    const char* prompt;
    // nullptr: the command has no handler and is greyed.
    CommandBinder bind;
};

// What the frame needs to create its view: the document, and how to make the view.
struct CCreateContext {
    CDocument* m_pCurrentDoc = nullptr;
    std::function<CView*()> m_pNewViewClass;
};

// The main frame window. It builds its menu bar and accelerators from a command table, owns one
// QAction per command ID and routes each to the command's handler. Before a menu opens, and for
// the toolbar and status bar when the program is idle, it asks the update handlers for the state
// of the items. It shows the prompts of the highlighted menu item or toolbar button in the status
// bar, and the document's title and its own in the caption.
class CFrameWnd : public QMainWindow {
    Q_OBJECT

  public:
    explicit CFrameWnd(QWidget* parent = nullptr);
    ~CFrameWnd() override;

    // Creates the frame: menus and accelerators from the command table, then OnCreate, then the
    // command bindings. The window title is the frame's part of the caption. False when OnCreate
    // fails.
    bool LoadFrame(std::span<const CommandRow> commands, const std::string& windowTitle,
                   CCreateContext* context);
    // Creates the view from the context and puts it in the client area; 0, or -1 on failure.
    virtual int OnCreate(CCreateContext* context);
    CView* GetActiveView() const { return m_pActiveView; }
    std::span<const CommandRow> Commands() const { return m_commands; }

    void SetHandler(unsigned id, CommandHandler handler);
    // The action of a command, made on first use; triggering it runs the command.
    QAction* Action(unsigned id);
    // Runs the command's handler; false when it has none or its update handler disables it.
    bool OnCmdMsg(unsigned id);
    // Asks the update handler; without one, a command without a command handler is disabled
    // when disableIfNoHandler. False when the command has no handler at all.
    bool DoUpdate(CCmdUI& ui, bool disableIfNoHandler) const;
    // Shows the state the update handler gives the command on its action.
    void UpdateCmdUI(unsigned id);
    // Updates every action of the menu each time before it opens.
    void UpdateBeforeShowing(QMenu* menu);
    // What the framework does when the program has nothing else to do: the toolbar buttons and
    // the status-bar panes take the state their update handlers give, and the caption is renewed.
    void OnIdle();

    // Control bars are found by their ID, which is also the View command that toggles them.
    void AddControlBar(unsigned id, QWidget* bar);
    QWidget* GetControlBar(unsigned id) const;
    void EnableDocking(unsigned style);
    void DockControlBar(QWidget* bar);
    void ShowControlBar(QWidget* bar, bool show);
    // View > Toolbar and View > Status Bar.
    void OnBarCheck(unsigned id);
    void OnUpdateControlBarMenu(CCmdUI& ui);
    // CAP, NUM and SCRL: lit while the lock is on; blank where the platform does not tell.
    void OnUpdateKeyIndicator(CCmdUI& ui);

    // The status bar's message pane.
    void SetMessageText(const QString& text);
    QString GetMessageText() const;
    // The idle message ("Ready").
    void SetIdleMessage();
    // The two halves of a command's prompt string.
    QString Prompt(unsigned id) const;
    QString ToolTip(unsigned id) const;

    // The caption: "<document title> - <window title>".
    void OnUpdateFrameTitle();

  protected:
    // Watches every event of the program: key events for the lock indicators, and the toolbar
    // buttons for their prompts and tooltips.
    bool eventFilter(QObject* watched, QEvent* event) override;
    QMenu* createPopupMenu() override { return nullptr; }

  private:
    void BuildMenus();
    void BindCommands(const CommandTargets& targets);
    QMenu* MenuFor(const std::string& path);
    const CommandRow* RowOf(unsigned id) const;
    void ShowMenuItemPrompt(QAction* action);
    void RefreshKeyboardLocks();
    int RecentFileCount() const;

    std::span<const CommandRow> m_commands;
    std::map<unsigned, CommandHandler> m_handlers;
    std::map<unsigned, QAction*> m_actions;
    std::map<std::string, QMenu*> m_menus;
    std::map<unsigned, QWidget*> m_controlBars;
    std::string m_strTitle;
    CView* m_pActiveView = nullptr;
    std::optional<KeyboardLocks> m_locks;
    bool m_locksStale = true;
};
