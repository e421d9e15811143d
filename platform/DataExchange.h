#pragma once

#include <string>

class CDialog;
class QWidget;

// One data exchange between a dialog's controls and its fields. Into the controls it only writes;
// out of them it reads, validates, and stops at the first entry it refuses: the user has then been
// told why, and the control has the focus with its whole text selected.
class CDataExchange {
  public:
    CDataExchange(CDialog* dialog, bool saveAndValidate);

    // The control with the id; later failures are reported on it.
    QWidget* PrepareCtrl(int id);
    // Shows the message, then gives the last prepared control the focus and selects its text.
    void Fail(const char* message);
    void Fail(const std::string& message);
    bool Failed() const { return m_failed; }

    const bool m_bSaveAndValidate;
    CDialog* const m_pDlgWnd;

  private:
    QWidget* m_lastControl = nullptr;
    bool m_failed = false;
};

// An edit box and a double: "%.*g" with 15 digits in, one real number out.
void DDX_Text(CDataExchange* pDX, int id, double& value);
// An edit box and an int: "%d" in, one decimal integer out.
void DDX_Text(CDataExchange* pDX, int id, int& value);
// A check box and its state, 0 or 1.
void DDX_Check(CDataExchange* pDX, int id, int& value);
// Refuse a value outside [minimum, maximum] with the range message, when reading the controls.
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minimum, double maximum);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minimum, int maximum);
