#include "MainFrame.h"

#include <QAction>
#include <QMenuBar>

#include "CommandTable.h"
#include "KestoView.h"

CMainFrame::CMainFrame(CKestoDoc* doc) : m_view(new CKestoView(this)) {
    m_view->SetDocument(doc);
    setCentralWidget(m_view);
    BindCommands(*this, *m_view, *doc);
    BuildMenus();
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::BuildMenus() {
    for (const MenuDefinition& definition : MenuBar()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(definition.title));
        for (const MenuItem& item : definition.items) {
            if (item.id == 0) {
                menu->addSeparator();
                continue;
            }
            QAction* action = Action(item.id);
            action->setText(QString::fromUtf8(item.text));
            menu->addAction(action);
        }
        UpdateBeforeShowing(menu);
    }
}
