/*
 * Builds the pre-run calibration warning from a fixed control table and carries the check box's
 * state through m_showAgain, which the document sets before showing the dialog and reads back
 * afterwards.
 */
#include "CalibrationWarningDlg.h"

#include "DataExchange.h"
#include "Resource.h"

namespace {

const DialogTemplate& WarningTemplate() {
    using Kind = DialogControl::Kind;
    // A function-local static, built once on first use and shared by every warning dialog;
    // IDC_SHOW_AGAIN ties the check box to the exchange below.
    static const DialogTemplate dialog{
        "Warning",
        186,
        95,
        {
            {IDOK, Kind::DefaultButton, "Continue", 38, 45, 50, 14},
            {IDCANCEL, Kind::Button, "Cancel", 95, 45, 50, 14},
            {kNoControlId, Kind::Static, "You haven't calibrated the strain gauge yet.", 23, 14,
             138, 8},
            {kNoControlId, Kind::Static, "Data will be recorded in volts.", 45, 28, 94, 8},
            {IDC_SHOW_AGAIN, Kind::CheckBox, "Show this warning again", 8, 71, 93, 10},
        }};
    return dialog;
}

}  // namespace

CCalibrationWarningDlg::CCalibrationWarningDlg(QWidget* parent)
    : CDialog(WarningTemplate(), parent) {}

void CCalibrationWarningDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Check(pDX, IDC_SHOW_AGAIN, m_showAgain);
}
