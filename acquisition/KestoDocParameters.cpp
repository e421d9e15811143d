#include "KestoDoc.h"
#include "MessageBox.h"
#include "ParametersDlg.h"

// Device > Parameters. The dialog offers every setting as stored, so that OK without changes
// leaves each of them exactly as it was.
void CKestoDoc::OnParameters() {
    CParametersDlg dialog;
    dialog.m_editFrequency = m_frequency;
    dialog.m_editPoints = m_numPoints;
    dialog.m_editVoltage = m_inputVoltage;
    if (dialog.DoModal() == IDOK) {
        m_frequency = dialog.m_editFrequency;
        m_numPoints = dialog.m_editPoints;
        m_inputVoltage = dialog.m_editVoltage;
    }
}
