/*
 * Lays out the run-parameters dialog from a fixed table of controls and exchanges its three edit
 * fields with members that the document fills in before DoModal and reads back after OK.
 */
#include "ParametersDlg.h"

#include "DataExchange.h"
#include "DataSeries.h"
#include "Resource.h"

namespace {

const DialogTemplate& ParametersTemplate() {
    using Kind = DialogControl::Kind;
    // Built once on first use and shared by every instance; the control IDs link the three edits
    // to the exchange below.
    static const DialogTemplate dialog{
        "Parameters for Kesto Box",
        198,
        95,
        {
            {IDOK, Kind::DefaultButton, "OK", 141, 7, 50, 14},
            {IDCANCEL, Kind::Button, "Cancel", 141, 24, 50, 14},
            {kNoControlId, Kind::Static, "Voltage Input (5 or 6)", 7, 7, 67, 8},
            {kNoControlId, Kind::Static, "Frequency (Hz)", 21, 28, 49, 8},
            {kNoControlId, Kind::Static, "Number of Points", 15, 51, 55, 8},
            {IDC_VOLTAGE_INPUT, Kind::Edit, "", 83, 7, 40, 14},
            {IDC_FREQUENCY, Kind::Edit, "", 83, 28, 40, 14},
            {IDC_NUM_POINTS, Kind::Edit, "", 83, 51, 40, 14},
        }};
    return dialog;
}

}  // namespace

CParametersDlg::CParametersDlg(QWidget* parent) : CDialog(ParametersTemplate(), parent) {}

void CParametersDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_FREQUENCY, m_editFrequency);
    DDV_MinMaxDouble(pDX, m_editFrequency, 1.0, 10000.0);
    DDX_Text(pDX, IDC_NUM_POINTS, m_editPoints);
    // kMaxPoints is the same bound RecordRun clamps the document's point count to.
    DDV_MinMaxInt(pDX, m_editPoints, 1, kMaxPoints);
    DDX_Text(pDX, IDC_VOLTAGE_INPUT, m_editVoltage);
    DDV_MinMaxDouble(pDX, m_editVoltage, 5.0, 6.0);
}
