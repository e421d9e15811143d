/*
 * Routes the document's spectrum and transform members to the free functions, on its own series.
 */
#include "KestoDoc.h"

#include "Fft.h"
#include "Spectrum.h"

void CKestoDoc::ComputeSpectrum() {
    ::ComputeSpectrum(m_voltage, m_spectrum);
}

void CKestoDoc::RealFft(double* data, unsigned n) {
    ::RealFft(data, n);
}

void CKestoDoc::ComplexFft(double* data, unsigned nn) {
    ::ComplexFft(data, nn);
}
