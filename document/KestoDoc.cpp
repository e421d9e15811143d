#include "KestoDoc.h"

#include <cfloat>

// The demonstration data depends on every sum being rounded to a double.
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must not use a wider precision");

namespace {

// The demonstration series run along y = x and y = 5 - x from x = -2 in steps of 0.05, with x
// accumulated from point to point in double arithmetic. Accumulation matters: the last x is
// 2.9999999999999987, just below 3, so there are 101 points, not 100.
void FillDemonstrationSeries(DataSeries& voltage, DataSeries& spectrum) {
    voltage.count = 0;
    double b = -2.0;
    do {
        voltage.x[voltage.count] = b;
        voltage.y[voltage.count] = b;
        ++voltage.count;
        b = b + 0.05;
    } while (b < 3.0);

    spectrum.count = 0;
    b = -2.0;
    do {
        spectrum.x[spectrum.count] = b;
        spectrum.y[spectrum.count] = 5.0 - b;
        ++spectrum.count;
        b = b + 0.05;
    } while (b < 3.0);
}

}  // namespace

CKestoDoc::CKestoDoc() {
    SetDefaults();
}

CKestoDoc::~CKestoDoc() = default;

void CKestoDoc::SetDefaults() {
    m_coefficientA = 1.0;
    m_coefficientB = 0.0;
    m_numPoints = 1050;
    m_inputVoltage = 5.0;
    m_frequency = 2000.0;
    FillDemonstrationSeries(m_voltage, m_spectrum);
    m_showWarning = true;
}

bool CKestoDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument()) {
        return false;
    }
    SetDefaults();
    return true;
}
