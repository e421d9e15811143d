#pragma once

#include "Dialog.h"

// The warning before a run that the samples are recorded in volts, with the check box that asks
// for it again. "Continue" takes the box's state; Cancel, Escape and the close box leave
// m_showAgain as it was.
class CCalibrationWarningDlg : public CDialog {
  public:
    explicit CCalibrationWarningDlg(QWidget* parent = nullptr);

    int m_showAgain = 0;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
