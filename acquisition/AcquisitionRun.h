#pragma once

#include "HighResolutionCounter.h"
#include "PortIo.h"

class CKestoDoc;
class QWidget;

// Records a run into the document, after the calibration warning: refuses with a message when the
// counter has no rate or the port cannot be accessed; otherwise samples m_numPoints conversions at
// m_frequency on a worker thread while the windows keep painting and take no input but that of
// the run's progress window, which appears when the run lasts longer than about a second and
// offers Cancel. The samples taken, all or those before Cancel, become the voltage series; then
// the spectrum is computed and the run saved to "Erase.ME" in the current directory. A run that
// took no sample changes nothing.
void RecordRun(CKestoDoc& doc, PortIo& port, const HighResolutionCounter& counter,
               QWidget* owner = nullptr);

// What the user reads when the system has no high-resolution counter.
inline constexpr const char* kNoCounterMessage =
    "This system has no high-resolution counter to pace the run with. No data was recorded.";
