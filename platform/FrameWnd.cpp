/*
 * Drives a main window from a table of CommandRow entries, keyed by command id; each row may give
 * a menu item, an accelerator, a prompt and a binding to a command and update pair. LoadFrame
 * builds actions and menus, lets OnCreate install the view, binds handlers to the app, frame,
 * document and view, then refreshes every action. Update functions run before a menu opens, for
 * toolbar buttons whenever the event loop is about to wait, and before each command. An
 * application-wide event filter marks lock keys stale and drives toolbar prompts and tooltips.
 */
#include "FrameWnd.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>
#include <QToolTip>

#include "ControlBars.h"
#include "Document.h"
#include "FrameworkIds.h"
#include "FrameworkStrings.h"
#include "RecentFileList.h"
#include "View.h"
#include "WinApp.h"

namespace {

// The two halves of a prompt string "status-bar prompt\ntooltip".
QString PromptPart(const char* prompt, int part) {
    if (prompt == nullptr) {
        return {};
    }
    // For the prompt "Open a file\nOpen", part 0 is "Open a file" and part 1 is "Open"; a prompt
    // without a newline has an empty part 1.
    return QString::fromUtf8(prompt).section(QLatin1Char('\n'), part, part);
}

// Qt takes "[*]" in a window title for the modified mark; a file's name may contain it.
QString EscapeTitle(QString title) {
    // For example, a[*].txt becomes a[*][*].txt, which Qt shows as a literal [*].
    return title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

bool IsKeyboardStateEvent(QEvent::Type type) {
    // Any of these events may change the state of the lock keys, so each marks that state for a
    // fresh query at the next idle.
    return type == QEvent::KeyPress || type == QEvent::KeyRelease ||
           type == QEvent::WindowActivate || type == QEvent::ApplicationStateChange;
}

}  // namespace

CFrameWnd::CFrameWnd(QWidget* parent) : QMainWindow(parent) {
    for (unsigned id : {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL}) {
        // The indicators get update functions only, so they show state but never run as commands.
        SetHandler(id, {{}, [this](CCmdUI& ui) { OnUpdateKeyIndicator(ui); }});
    }
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        // aboutToBlock fires each time the event loop is about to wait, which makes OnIdle the
        // idle-time refresh.
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &CFrameWnd::OnIdle);
    }
    // An application-wide filter sees key events and toolbar button events from every widget; the
    // destructor removes it.
    qApp->installEventFilter(this);
}

CFrameWnd::~CFrameWnd() {
    qApp->removeEventFilter(this);
}

bool CFrameWnd::LoadFrame(std::span<const CommandRow> commands, const std::string& windowTitle,
                          CCreateContext* context) {
    m_commands = commands;
    m_strTitle = windowTitle;
    // The platform's default size for a main window: three quarters of the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // An available area of 1920 by 1080 gives a window of 1440 by 810.
        resize(screen->availableSize() * 3 / 4);
    }
    // The actions must exist before BindCommands, and OnCreate must set m_pActiveView before the
    // view is handed to the bindings.
    BuildMenus();
    if (OnCreate(context) == -1) {
        return false;
    }
    BindCommands(
        {AfxGetApp(), this, context != nullptr ? context->m_pCurrentDoc : nullptr, m_pActiveView});
    // Every action starts with the state its update function gives it.
    for (const auto& [id, action] : m_actions) {
        UpdateCmdUI(id);
    }
    SetIdleMessage();
    OnUpdateFrameTitle();
    return true;
}

int CFrameWnd::OnCreate(CCreateContext* context) {
    if (context == nullptr || !context->m_pNewViewClass) {
        // No context, or no view factory, means a frame without a view, and that still succeeds.
        return 0;
    }
    CView* view = context->m_pNewViewClass();
    if (view == nullptr) {
        // Returning -1 makes LoadFrame fail.
        return -1;
    }
    view->SetDocument(context->m_pCurrentDoc);
    setCentralWidget(view);
    m_pActiveView = view;
    return 0;
}

int CFrameWnd::RecentFileCount() const {
    const CWinApp* app = AfxGetApp();
    if (app == nullptr || app->m_pRecentFileList == nullptr) {
        // At least one slot is counted, so the first recent-file id keeps its menu item and
        // handler even when there is no list.
        return 1;
    }
    return std::max(app->m_pRecentFileList->GetSize(), 1);
}

QMenu* CFrameWnd::MenuFor(const std::string& path) {
    if (auto found = m_menus.find(path); found != m_menus.end()) {
        return found->second;
    }
    // A path such as File/Recent creates File first through the recursion, then Recent inside it;
    // each path is made once and cached.
    const auto slash = path.rfind('/');
    const QString title =
        QString::fromUtf8(slash == std::string::npos ? path : path.substr(slash + 1));
    QMenu* menu = slash == std::string::npos ? menuBar()->addMenu(title)
                                             : MenuFor(path.substr(0, slash))->addMenu(title);
    UpdateBeforeShowing(menu);
    connect(menu, &QMenu::hovered, this, &CFrameWnd::ShowMenuItemPrompt);
    connect(menu, &QMenu::aboutToHide, this, &CFrameWnd::SetIdleMessage);
    m_menus.emplace(path, menu);
    return menu;
}

void CFrameWnd::BuildMenus() {
    for (const CommandRow& row : m_commands) {
        QAction* action = nullptr;
        // A row with id 0 has no action: inside a menu it becomes a separator, and otherwise it is
        // ignored.
        if (row.id != 0) {
            action = Action(row.id);
            action->setText(QString::fromUtf8(row.text != nullptr ? row.text : ""));
            if (row.keys != nullptr) {
                action->setShortcuts(QKeySequence::listFromString(QString::fromUtf8(row.keys)));
            }
            addAction(action);  // accelerators work whether or not the item is in a menu
        }
        if (row.menu == nullptr) {
            continue;
        }
        QMenu* menu = MenuFor(row.menu);
        if (action == nullptr) {
            menu->addSeparator();
            continue;
        }
        menu->addAction(action);
        // The recent-file item stands for the whole list.
        if (row.id == ID_FILE_MRU_FILE1) {
            // With a list size of 4, hidden actions are added for the next three ids after the
            // first. The count is read once here, so a list that grows later gets no more items.
            for (int i = 1; i < RecentFileCount(); ++i) {
                QAction* entry = Action(ID_FILE_MRU_FILE1 + static_cast<unsigned>(i));
                entry->setVisible(false);
                menu->addAction(entry);
            }
        }
    }
}

void CFrameWnd::BindCommands(const CommandTargets& targets) {
    for (const CommandRow& row : m_commands) {
        if (row.id == 0 || row.bind == nullptr) {
            continue;
        }
        // The recent-file row binds one handler per slot, and each call of row.bind receives its
        // own id.
        const int count = row.id == ID_FILE_MRU_FILE1 ? RecentFileCount() : 1;
        for (int i = 0; i < count; ++i) {
            const unsigned id = row.id + static_cast<unsigned>(i);
            // A later binding for the same id replaces the earlier one, including the
            // key-indicator entries made in the constructor.
            SetHandler(id, row.bind(targets, id));
        }
    }
}

void CFrameWnd::SetHandler(unsigned id, CommandHandler handler) {
    m_handlers[id] = std::move(handler);
}

QAction* CFrameWnd::Action(unsigned id) {
    auto found = m_actions.find(id);
    if (found != m_actions.end()) {
        return found->second;
    }
    auto* action = new QAction(this);
    // The id kept in the action's data is how menus, toolbars and the event filter find the
    // command again.
    action->setData(id);
    action->setIconVisibleInMenu(false);  // menus show check marks, not the toolbar images
    connect(action, &QAction::triggered, this, [this, id] { OnCmdMsg(id); });
    m_actions.emplace(id, action);
    return action;
}

bool CFrameWnd::OnCmdMsg(unsigned id) {
    auto found = m_handlers.find(id);
    // An id with no handler, or with only an update function, is not handled.
    if (found == m_handlers.end() || !found->second.command) {
        return false;
    }
    // A command its update handler disables does not run, even from its accelerator.
    CCmdUI ui(id);
    DoUpdate(ui, true);
    if (!ui.m_enabled) {
        return false;
    }
    const auto command = found->second.command;  // the handler may replace the table entry
    command();
    // Show the command's effect on the buttons and the caption at once.
    OnIdle();
    return true;
}

// An id with no entry is disabled when asked. An update function decides on its own. A command
// without an update function leaves the item enabled, and an entry with neither is disabled. The
// result says whether an entry exists.
bool CFrameWnd::DoUpdate(CCmdUI& ui, bool disableIfNoHandler) const {
    auto found = m_handlers.find(ui.m_nID);
    if (found == m_handlers.end()) {
        if (disableIfNoHandler) {
            ui.Enable(false);
        }
        return false;
    }
    if (found->second.update) {
        found->second.update(ui);
    } else if (!found->second.command && disableIfNoHandler) {
        ui.Enable(false);
    }
    return true;
}

void CFrameWnd::UpdateCmdUI(unsigned id) {
    CCmdUI ui(id);
    DoUpdate(ui, true);
    QAction* action = Action(id);
    action->setEnabled(ui.m_enabled);
    // An action once made checkable stays checkable, even when a later update does not set it.
    action->setCheckable(ui.m_checkable || action->isCheckable());
    action->setChecked(ui.m_check != 0);
    action->setVisible(ui.m_visible);
    // The text changes only when the update function set one; otherwise the row's text stays.
    if (ui.m_text) {
        action->setText(QString::fromStdString(*ui.m_text));
    }
}

void CFrameWnd::UpdateBeforeShowing(QMenu* menu) {
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        for (QAction* action : menu->actions()) {
            // Submenus, separators and actions not made by Action carry no command id and are
            // skipped.
            if (!action->isSeparator() && !action->menu() && action->data().isValid()) {
                UpdateCmdUI(action->data().toUInt());
            }
        }
    });
}

void CFrameWnd::OnIdle() {
    // Toolbar buttons have no show event of their own, so they are refreshed here on every idle
    // pass.
    for (QToolBar* bar : findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            if (!action->isSeparator() && action->data().isValid()) {
                UpdateCmdUI(action->data().toUInt());
            }
        }
    }
    // The lock state is queried only after an event marked it stale, not on every idle pass.
    if (m_locksStale) {
        RefreshKeyboardLocks();
    }
    if (auto* statusBar = qobject_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR))) {
        statusBar->OnIdleUpdate(*this);
    }
    OnUpdateFrameTitle();
}

void CFrameWnd::RefreshKeyboardLocks() {
    m_locks = QueryKeyboardLocks();
    m_locksStale = false;
}

void CFrameWnd::AddControlBar(unsigned id, QWidget* bar) {
    m_controlBars[id] = bar;
}

QWidget* CFrameWnd::GetControlBar(unsigned id) const {
    auto found = m_controlBars.find(id);
    return found == m_controlBars.end() ? nullptr : found->second;
}

void CFrameWnd::EnableDocking(unsigned /*style*/) {
    // Qt's main window docks toolbars along every edge; each toolbar says where it may go.
}

void CFrameWnd::DockControlBar(QWidget* bar) {
    auto* toolBar = qobject_cast<CToolBar*>(bar);
    if (toolBar == nullptr) {
        return;
    }
    const unsigned style = toolBar->GetBarStyle();
    Qt::ToolBarArea area = Qt::TopToolBarArea;
    // Only an exact bottom, left or right alignment picks that edge; no alignment, top alignment
    // or a mix of edges docks at the top.
    if ((style & CBRS_ALIGN_ANY) == CBRS_ALIGN_BOTTOM) {
        area = Qt::BottomToolBarArea;
    } else if ((style & CBRS_ALIGN_ANY) == CBRS_ALIGN_LEFT) {
        area = Qt::LeftToolBarArea;
    } else if ((style & CBRS_ALIGN_ANY) == CBRS_ALIGN_RIGHT) {
        area = Qt::RightToolBarArea;
    }
    addToolBar(area, toolBar);
}

void CFrameWnd::ShowControlBar(QWidget* bar, bool show) {
    if (bar != nullptr) {
        bar->setVisible(show);
    }
}

void CFrameWnd::OnBarCheck(unsigned id) {
    if (QWidget* bar = GetControlBar(id)) {
        // Toggles the bar: a hidden bar is shown and a visible one is hidden.
        ShowControlBar(bar, bar->isHidden());
    }
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI& ui) {
    QWidget* bar = GetControlBar(ui.m_nID);
    if (bar == nullptr) {
        ui.Enable(false);
        return;
    }
    // The menu item is checked while the bar is visible.
    ui.SetCheck(bar->isHidden() ? 0 : 1);
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI& ui) {
    bool on = false;
    if (m_locks) {
        on = (ui.m_nID == ID_INDICATOR_CAPS && m_locks->caps) ||
             (ui.m_nID == ID_INDICATOR_NUM && m_locks->num) ||
             (ui.m_nID == ID_INDICATOR_SCRL && m_locks->scroll);
    }
    // An indicator is enabled while its lock is on, and disabled while the lock state is still
    // unknown.
    ui.Enable(on);
}

void CFrameWnd::SetMessageText(const QString& text) {
    if (auto* statusBar = qobject_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR))) {
        statusBar->SetPaneText(0, text);
    }
}

QString CFrameWnd::GetMessageText() const {
    auto* statusBar = qobject_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR));
    return statusBar != nullptr ? statusBar->GetPaneText(0) : QString();
}

void CFrameWnd::SetIdleMessage() {
    SetMessageText(QString::fromStdString(LoadFrameworkString(AFX_IDS_IDLEMESSAGE)));
}

const CommandRow* CFrameWnd::RowOf(unsigned id) const {
    // The recent files share the row of the first.
    if (id > ID_FILE_MRU_FILE1 &&
        id < ID_FILE_MRU_FILE1 + static_cast<unsigned>(RecentFileCount())) {
        // With four slots, the ids one to three past the first map to the first one's row.
        id = ID_FILE_MRU_FILE1;
    }
    for (const CommandRow& row : m_commands) {
        if (row.id == id) {
            return &row;
        }
    }
    return nullptr;
}

QString CFrameWnd::Prompt(unsigned id) const {
    const CommandRow* row = RowOf(id);
    return row != nullptr ? PromptPart(row->prompt, 0) : QString();
}

QString CFrameWnd::ToolTip(unsigned id) const {
    const CommandRow* row = RowOf(id);
    return row != nullptr ? PromptPart(row->prompt, 1) : QString();
}

void CFrameWnd::ShowMenuItemPrompt(QAction* action) {
    const bool command =
        action != nullptr && !action->isSeparator() && !action->menu() && action->data().isValid();
    // Separators, submenus and actions without an id clear the prompt rather than leave the
    // previous one showing.
    SetMessageText(command ? Prompt(action->data().toUInt()) : QString());
}

void CFrameWnd::OnUpdateFrameTitle() {
    QString title = QString::fromStdString(m_strTitle);
    const CDocument* doc = m_pActiveView != nullptr ? m_pActiveView->GetDocument() : nullptr;
    if (doc != nullptr) {
        // A document titled notes.txt in a frame titled App gives notes.txt - App.
        title = QString::fromStdString(doc->GetTitle()) + QStringLiteral(" - ") + title;
    }
    title = EscapeTitle(title);
    // This runs on every idle pass, so the title is set only when it has changed.
    if (windowTitle() != title) {
        setWindowTitle(title);
    }
}

bool CFrameWnd::eventFilter(QObject* watched, QEvent* event) {
    if (IsKeyboardStateEvent(event->type())) {
        m_locksStale = true;
    }
    auto* button = qobject_cast<QToolButton*>(watched);
    auto* bar = button != nullptr ? qobject_cast<CToolBar*>(button->parentWidget()) : nullptr;
    // Only buttons on a CToolBar that carry an action get prompts and tooltips; all other events
    // go to the base filter.
    if (bar == nullptr || button->defaultAction() == nullptr) {
        return QMainWindow::eventFilter(watched, event);
    }
    const unsigned id = button->defaultAction()->data().toUInt();
    switch (event->type()) {
        case QEvent::Enter:
            // With the fly-by style, the status bar shows the prompt while the pointer is over the
            // button and the idle message after it leaves.
            if (bar->GetBarStyle() & CBRS_FLYBY) {
                SetMessageText(Prompt(id));
            }
            break;
        case QEvent::Leave:
            if (bar->GetBarStyle() & CBRS_FLYBY) {
                SetIdleMessage();
            }
            break;
        case QEvent::ToolTip: {
            const QString tip = (bar->GetBarStyle() & CBRS_TOOLTIPS) ? ToolTip(id) : QString();
            if (tip.isEmpty()) {
                QToolTip::hideText();
            } else {
                QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, button);
            }
            // The event is consumed in both cases, so Qt never shows its default tooltip for the
            // button.
            return true;
        }
        default:
            break;
    }
    return QMainWindow::eventFilter(watched, event);
}
