#pragma once

#include "Dialog.h"

// The three settings of a run: sampling frequency (1 to 10000 Hz), number of points (1 to 10000)
// and the converter's input voltage (5 to 6 V), checked in that order on OK.
class CParametersDlg : public CDialog {
  public:
    explicit CParametersDlg(QWidget* parent = nullptr);

    double m_editFrequency = 0.0;
    int m_editPoints = 0;
    double m_editVoltage = 0.0;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
