#include "FrameWnd.h"

#include <QAction>
#include <QMenu>

CFrameWnd::CFrameWnd(QWidget* parent) : QMainWindow(parent) {}

CFrameWnd::~CFrameWnd() = default;

void CFrameWnd::SetHandler(unsigned id, CommandHandler handler) {
    m_handlers[id] = std::move(handler);
}

QAction* CFrameWnd::Action(unsigned id) {
    auto found = m_actions.find(id);
    if (found != m_actions.end()) {
        return found->second;
    }
    auto* action = new QAction(this);
    action->setData(id);
    connect(action, &QAction::triggered, this, [this, id] { OnCmdMsg(id); });
    m_actions.emplace(id, action);
    return action;
}

bool CFrameWnd::OnCmdMsg(unsigned id) {
    auto found = m_handlers.find(id);
    if (found == m_handlers.end() || !found->second.command) {
        return false;
    }
    found->second.command();
    return true;
}

void CFrameWnd::UpdateCmdUI(unsigned id) {
    CCmdUI ui(id);
    auto found = m_handlers.find(id);
    if (found == m_handlers.end() || !found->second.command) {
        ui.Enable(false);
    } else if (found->second.update) {
        found->second.update(ui);
    }
    QAction* action = Action(id);
    action->setEnabled(ui.m_enabled);
    action->setCheckable(ui.m_check != 0 || action->isCheckable());
    action->setChecked(ui.m_check != 0);
}

void CFrameWnd::UpdateBeforeShowing(QMenu* menu) {
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && !action->menu() && action->data().isValid()) {
                UpdateCmdUI(action->data().toUInt());
            }
        }
    });
}
