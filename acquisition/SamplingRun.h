#pragma once

#include <atomic>

#include "HighResolutionCounter.h"
#include "PortIo.h"

// What a run samples: how many points, at which full scale and how fast.
struct SamplingSettings {
    int numPoints = 0;          // samples wanted, at most the capacity of x and y
    double inputVoltage = 0.0;  // volts, full scale of every conversion
    double frequency = 0.0;     // samples per second
};

// The paced sampling loop of a run. For each sample it starts the period timer, stops the run
// timer (started once before the first sample), reads one conversion into y[i], stores the run
// timer's reading, taken just before the conversion, in x[i], and busy-waits until the period
// timer shows at least 1 / frequency seconds. It allocates nothing, takes no lock and makes no
// system call besides the counter reads and the port accesses, so it may run on any thread.
//
// `taken` follows the number of samples stored; `cancel` ends the loop at the next sample (or in
// the middle of a wait). Returns the number of samples taken. The counter must have a rate.
int RunSampling(double* x, double* y, PortIo& port, const HighResolutionCounter& counter,
                const SamplingSettings& settings, const std::atomic<bool>& cancel,
                std::atomic<int>& taken);
