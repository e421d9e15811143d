/*
 * Puts the frame's toolbars and status bar on top of the Qt toolbar and status bar. Create must
 * come first: it stores the frame pointer, and LoadToolBar reads the frame's command table and
 * actions through it. LoadToolBar adds the frame's own QActions as buttons and cuts their icons
 * from one image strip. The status bar keeps a pane list in step with its labels. OnIdleUpdate
 * asks the frame's update handlers, one CCmdUI per pane, whether each indicator shows its text.
 */
#include "ControlBars.h"

#include <QAction>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <algorithm>

#include "FrameWnd.h"
#include "FrameworkIds.h"
#include "FrameworkStrings.h"

CToolBar::CToolBar() = default;

bool CToolBar::Create(CFrameWnd* parent, unsigned style, unsigned id) {
    if (parent == nullptr) {
        return false;
    }
    m_frame = parent;
    m_style = style;
    setParent(parent);
    setObjectName(QStringLiteral("toolbar%1").arg(id));
    parent->AddControlBar(id, this);
    // With no alignment bits the bar may neither move nor float until EnableDocking is called
    // again.
    EnableDocking(0);
    return true;
}

bool CToolBar::LoadToolBar(const QString& bitmap, QSize buttonImage) {
    if (m_frame == nullptr) {
        return false;
    }
    std::vector<const CommandRow*> buttons;
    for (const CommandRow& row : m_frame->Commands()) {
        // Rows with ID 0 or a negative slot get no button.
        if (row.id != 0 && row.toolbarSlot >= 0) {
            buttons.push_back(&row);
        }
    }
    // A stable sort keeps table order among rows that share a slot.
    std::stable_sort(buttons.begin(), buttons.end(), [](const CommandRow* a, const CommandRow* b) {
        return a->toolbarSlot < b->toolbarSlot;
    });
    const QImage strip(bitmap);
    // For example, eight 16x15 buttons need a strip at least 128 pixels wide. On failure the old
    // buttons stay, because clear() has not run yet.
    if (strip.isNull() || buttonImage.isEmpty() ||
        strip.width() < buttonImage.width() * static_cast<int>(buttons.size()) ||
        strip.height() < buttonImage.height()) {
        return false;
    }
    clear();
    setIconSize(buttonImage);
    int previousSlot = -1;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Slots 0, 1, 3 give a separator between the second and third buttons. Equal slots give
        // none.
        if (previousSlot >= 0 && buttons[i]->toolbarSlot > previousSlot + 1) {
            addSeparator();
        }
        previousSlot = buttons[i]->toolbarSlot;
        // Images are taken by position in the sorted list, not by slot number, so slot gaps use up
        // no image.
        const QImage image = strip.copy(static_cast<int>(i) * buttonImage.width(), 0,
                                        buttonImage.width(), buttonImage.height());
        QAction* action = m_frame->Action(buttons[i]->id);
        // The icon is set on the frame's action itself, so it goes with that action wherever else
        // it is added.
        action->setIcon(QIcon(QPixmap::fromImage(image)));
        addAction(action);
    }
    return true;
}

void CToolBar::EnableDocking(unsigned style) {
    Qt::ToolBarAreas areas;
    if (style & CBRS_ALIGN_LEFT) {
        areas |= Qt::LeftToolBarArea;
    }
    if (style & CBRS_ALIGN_TOP) {
        areas |= Qt::TopToolBarArea;
    }
    if (style & CBRS_ALIGN_RIGHT) {
        areas |= Qt::RightToolBarArea;
    }
    if (style & CBRS_ALIGN_BOTTOM) {
        areas |= Qt::BottomToolBarArea;
    }
    setAllowedAreas(areas);
    setMovable(areas != Qt::NoToolBarArea);
    setFloatable(areas != Qt::NoToolBarArea);
}

std::vector<unsigned> CToolBar::ButtonIds() const {
    std::vector<unsigned> ids;
    for (QAction* action : actions()) {
        // The ID is the number held in each action's data.
        ids.push_back(action->isSeparator() ? 0u : action->data().toUInt());
    }
    return ids;
}

QToolButton* CToolBar::Button(unsigned id) const {
    for (QAction* action : actions()) {
        if (!action->isSeparator() && action->data().toUInt() == id) {
            // Gives the first match, and null when that action's widget is no QToolButton.
            return qobject_cast<QToolButton*>(widgetForAction(action));
        }
    }
    return nullptr;
}

CStatusBar::CStatusBar() = default;

bool CStatusBar::Create(CFrameWnd* parent, unsigned /*style*/, unsigned id) {
    if (parent == nullptr) {
        return false;
    }
    setObjectName(QStringLiteral("statusbar%1").arg(id));
    parent->setStatusBar(this);
    parent->AddControlBar(id, this);
    return true;
}

// Panes are appended, so a second call adds to the first set.
bool CStatusBar::SetIndicators(const unsigned* ids, int count) {
    if (ids == nullptr || count < 1) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        auto* label = new QLabel(this);
        Pane pane{ids[i], {}, label};
        if (ids[i] == ID_SEPARATOR) {
            // A stretch of 1 lets the message pane take all the width the indicators leave.
            addWidget(label, 1);
        } else {
            pane.text = QString::fromStdString(LoadFrameworkString(ids[i]));
            if (pane.text.isEmpty()) {
                return false;
            }
            label->setFrameShape(QFrame::Panel);
            label->setFrameShadow(QFrame::Sunken);
            label->setAlignment(Qt::AlignCenter);
            const QFontMetrics metrics(label->font());
            // The width comes from the indicator's text plus two average characters, so the pane
            // keeps its size when OnIdleUpdate blanks it.
            label->setMinimumWidth(metrics.horizontalAdvance(pane.text) +
                                   2 * metrics.averageCharWidth());
            addPermanentWidget(label);
        }
        m_panes.push_back(pane);
    }
    return true;
}

int CStatusBar::CommandToIndex(unsigned id) const {
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        if (m_panes[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

unsigned CStatusBar::GetItemID(int index) const {
    // An index out of range gives 0, the same value as ID_SEPARATOR.
    return index >= 0 && index < static_cast<int>(m_panes.size()) ? m_panes[index].id : 0;
}

QString CStatusBar::GetPaneText(int index) const {
    return index >= 0 && index < static_cast<int>(m_panes.size()) ? m_panes[index].label->text()
                                                                  : QString();
}

void CStatusBar::SetPaneText(int index, const QString& text) {
    if (index >= 0 && index < static_cast<int>(m_panes.size()) &&
        m_panes[index].label->text() != text) {
        m_panes[index].label->setText(text);
    }
}

void CStatusBar::OnIdleUpdate(CFrameWnd& frame) {
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        // The message pane has no update handler here and is never blanked.
        if (m_panes[i].id == ID_SEPARATOR) {
            continue;
        }
        CCmdUI ui(m_panes[i].id);
        frame.DoUpdate(ui, false);
        // Only the enabled state is read: disabled shows an empty pane, enabled shows the string
        // loaded in SetIndicators.
        SetPaneText(static_cast<int>(i), ui.m_enabled ? m_panes[i].text : QString());
    }
}
