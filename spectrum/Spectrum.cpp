#include "Spectrum.h"

#include <algorithm>
#include <cmath>

#include "Fft.h"

namespace {

constexpr double kTimeThreshold = 0.1;
constexpr double kFallbackFrequencyStep = 3.0;

// Hertz between neighbouring bins. The samples x[1] .. x[n] span n - 1 intervals. A run shorter
// than the threshold (or with a time that is not a number) gets the fixed fallback step.
double FrequencyStep(const DataSeries& voltage, int n) {
    if (voltage.x[n] >= kTimeThreshold) {
        return 1.0 / (voltage.x[n] - voltage.x[1]);
    }
    return kFallbackFrequencyStep;
}

}  // namespace

int SpectrumTransformSize(int count) {
    if (count < 2) {
        return 0;
    }
    int size = 1;
    while (size <= (count - 1) / 2) {
        size *= 2;
    }
    return size;
}

void ComputeSpectrum(const DataSeries& voltage, DataSeries& spectrum) {
    const int n = SpectrumTransformSize(std::min(voltage.count, kMaxPoints));
    if (n == 0) {
        spectrum.x[0] = 0.0;
        spectrum.y[0] = 0.0;
        spectrum.count = 0;
        return;
    }

    // The first sample takes no part: samples 1 .. n go to spectrum.y[1 .. n], the 1-based array
    // the transform works on.
    const double step = FrequencyStep(voltage, n);
    for (int i = 1; i <= n; ++i) {
        spectrum.y[i] = voltage.y[i];
        spectrum.x[i] = static_cast<double>(i - 1) * step;
    }

    RealFft(spectrum.y, static_cast<unsigned>(n));

    // Bin k is read from positions 2k - 1 and 2k, never below k, so it can be written in place.
    for (int k = 1; k <= n / 2; ++k) {
        const double re = spectrum.y[2 * k - 1];
        const double im = spectrum.y[2 * k];
        spectrum.y[k] = std::sqrt(re * re + im * im);
    }

    spectrum.y[1] = 0.0;
    spectrum.y[0] = 0.0;
    spectrum.x[0] = 0.0;
    spectrum.count = n / 2;
}
