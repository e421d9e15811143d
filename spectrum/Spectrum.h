#pragma once

#include "DataSeries.h"

// The number of samples the spectrum of a run of `count` samples transforms: the largest power of
// two strictly below the count, or 0 when there is none (fewer than two samples).
int SpectrumTransformSize(int count);

// Rewrites `spectrum` with the magnitude spectrum of `voltage` (x in seconds, y in volts). The
// transform takes N = SpectrumTransformSize(voltage.count) samples from the second one on and
// works in spectrum.y itself. The result holds N/2 points: (0, 0) twice (the mean and the highest
// frequency are not shown), then the unscaled magnitude of bin k at k times the frequency step for
// k = 1 .. N/2 - 2. The step is 1 / (x[N] - x[1]), or 3 Hz when x[N] is below 0.1 s or not a
// number. Fewer than two samples leave an empty spectrum; a count beyond the capacity is read as
// the capacity.
void ComputeSpectrum(const DataSeries& voltage, DataSeries& spectrum);
