#pragma once

#include <QMainWindow>
#include <functional>
#include <map>

#include "CmdUI.h"

class QAction;
class QMenu;

// The handlers of one command: what it does, and what state its menu item and toolbar button
// show. A command without a command handler is greyed; one with a command handler but no update
// handler is enabled.
struct CommandHandler {
    std::function<void()> command;
    std::function<void(CCmdUI&)> update;
};

// The main frame window: it owns one QAction per command ID and routes each action to the
// command's handler. Menus ask the update handlers for the state of their items before they open.
class CFrameWnd : public QMainWindow {
    Q_OBJECT

  public:
    explicit CFrameWnd(QWidget* parent = nullptr);
    ~CFrameWnd() override;

    void SetHandler(unsigned id, CommandHandler handler);
    // The action of a command, made on first use; triggering it runs the command.
    QAction* Action(unsigned id);
    // Runs the command's handler; false when it has none.
    bool OnCmdMsg(unsigned id);
    // Shows the state the update handler gives the command on its action.
    void UpdateCmdUI(unsigned id);
    // Updates every action of the menu and its submenus each time before it opens.
    void UpdateBeforeShowing(QMenu* menu);

  private:
    std::map<unsigned, CommandHandler> m_handlers;
    std::map<unsigned, QAction*> m_actions;
};
