#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// While it lives, the user's input (keys, shortcuts, mouse, wheel, touch, drops) reaches only the
// one window allowed, and no other window may be closed. The windows go on painting, so the
// program stays alive on screen while a long operation holds its data.
class UserInputBlocker : public QObject {
  public:
    UserInputBlocker();
    ~UserInputBlocker() override;

    // The window whose controls keep taking input, or none.
    void Allow(QWidget* window) { m_allowed = window; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool IsAllowed(QObject* receiver) const;

    QPointer<QWidget> m_allowed;
};
