#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "MessageBox.h"

// Runs `drive` on the next modal dialog once it is on screen, from the dialog's own event loop.
// `drive` must close the dialog.
inline void WhenModalShown(std::function<void(QDialog*)> drive) {
    QTimer::singleShot(0, [drive = std::move(drive)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            WhenModalShown(drive);
            return;
        }
        drive(dialog);
    });
}

// Records the message boxes shown while it lives and answers each with `answer`.
class RecordedMessages {
  public:
    explicit RecordedMessages(int answer = IDOK) {
        m_previous = SetMessageBoxHandler([this, answer](const std::string& text, unsigned type) {
            texts.push_back(text);
            types.push_back(type);
            return answer;
        });
    }
    ~RecordedMessages() { SetMessageBoxHandler(m_previous); }
    RecordedMessages(const RecordedMessages&) = delete;
    RecordedMessages& operator=(const RecordedMessages&) = delete;

    std::vector<std::string> texts;
    std::vector<unsigned> types;

  private:
    MessageBoxHandler m_previous;
};
