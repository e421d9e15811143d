#pragma once

#include <string>

#include "DataSeries.h"
#include "Document.h"

// The measurement: the recorded run, its spectrum, the two coefficients and the label that travel
// with the data file, and the run settings. One document serves the program's whole life.
class CKestoDoc : public CDocument {
  public:
    CKestoDoc();
    ~CKestoDoc() override;

    bool OnNewDocument() override;
    bool OnOpenDocument(const std::string& path) override;
    bool OnSaveDocument(const std::string& path) override;

    // Device > Acquire Data: records a run (defined with the acquisition).
    void Acquire();
    // Device > Parameters (defined with the acquisition).
    void OnParameters();
    // Rewrites m_spectrum from m_voltage (defined with the spectrum).
    void ComputeSpectrum();
    static void RealFft(double* data, unsigned n);
    static void ComplexFft(double* data, unsigned nn);

    DataSeries m_voltage{};
    DataSeries m_spectrum{};
    double m_coefficientA = 0.0;
    double m_coefficientB = 0.0;
    std::string m_columnLabel;
    bool m_showWarning = true;
    int m_numPoints = 0;
    double m_inputVoltage = 0.0;
    double m_frequency = 0.0;

  private:
    void SetDefaults();
};
