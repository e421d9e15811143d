#include <memory>

#include "AcquisitionRun.h"
#include "CalibrationWarningDlg.h"
#include "ConverterSettings.h"
#include "KestoDoc.h"

// Device > Acquire Data. "Continue" lets the run proceed and keeps the check box's state in
// m_showWarning; Cancel, Escape and the close box abandon the run and leave the warning on.
void CKestoDoc::Acquire() {
    CCalibrationWarningDlg warning;
    warning.m_showAgain = 1;
    if (m_showWarning) {
        const int result = warning.DoModal();
        m_showWarning = warning.m_showAgain != 0;
        if (warning.m_showAgain != 0 && result != IDOK) {
            return;
        }
    }
    const std::unique_ptr<PortIo> port = MakeChosenPortIo();
    RecordRun(*this, *port, SystemCounter(), warning.parentWidget());
}
