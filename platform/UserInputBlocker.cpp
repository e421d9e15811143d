/*
 * While an instance exists, it filters every event in the application: the constructor installs
 * the filter on the application object and the destructor removes it. eventFilter refuses close
 * requests for main windows and dialogs, and swallows user input. Both rules spare the window
 * given to Allow and any widget inside it. IsUserInput decides which event types count as input.
 */
#include "UserInputBlocker.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

// Drag, drop and input-method events count as input, so drops and composed text are held back as
// well.
bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::InputMethod:
            return true;
        default:
            return false;
    }
}

}  // namespace

UserInputBlocker::UserInputBlocker() {
    qApp->installEventFilter(this);
}

UserInputBlocker::~UserInputBlocker() {
    qApp->removeEventFilter(this);
}

bool UserInputBlocker::IsAllowed(QObject* receiver) const {
    auto* widget = qobject_cast<QWidget*>(receiver);
    // Any widget whose top-level window is the allowed one passes. A QPointer whose window was
    // destroyed turns null, and then nothing is allowed.
    return widget != nullptr && m_allowed != nullptr && widget->window() == m_allowed;
}

bool UserInputBlocker::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Close) {
        // Main windows and dialogs stay; popups and tool tips close as they always do.
        auto* widget = qobject_cast<QWidget*>(watched);
        const bool refused =
            widget != nullptr && widget->isWindow() &&
            (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog) &&
            !IsAllowed(widget);
        if (refused) {
            // An ignored close event leaves the window open, and returning true keeps it from
            // reaching the window.
            event->ignore();
            return true;
        }
        return false;
    }
    if (!IsUserInput(type)) {
        return false;
    }
    // Input reaches a window's widgets through the window object, which passes it on; shortcuts
    // go to the action or shortcut object they trigger.
    if (!watched->isWidgetType() && type != QEvent::Shortcut) {
        return false;
    }
    // Returning true drops the event. A Shortcut sent to a non-widget object fails the widget cast
    // in IsAllowed, so it is dropped even while a window is allowed.
    return !IsAllowed(watched);
}
