#pragma once

#include "Dialog.h"

class QLabel;
class QPushButton;

// Help > About Kesto: the program's icon, name and version, and OK.
class CAboutDlg : public CDialog {
    Q_OBJECT

  public:
    explicit CAboutDlg(QWidget* parent = nullptr);
    ~CAboutDlg() override;

    QLabel* m_icon;
    QLabel* m_version;
    QPushButton* m_ok;
};
