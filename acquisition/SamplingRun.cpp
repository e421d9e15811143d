/*
 * Paces one sample per period, storing each sample's time and voltage and publishing the running
 * count.
 */
#include "SamplingRun.h"

#include "AdcBox.h"
#include "Timer.h"

int RunSampling(double* x, double* y, PortIo& port, const HighResolutionCounter& counter,
                const SamplingSettings& settings, const std::atomic<bool>& cancel,
                std::atomic<int>& taken) {
    AdcBox box(port);
    Timer periodTimer(counter);
    Timer runTimer(counter);
    runTimer.Start();
    int i = 0;
    for (; i < settings.numPoints; ++i) {
        if (cancel.load(std::memory_order_relaxed)) {
            break;
        }
        // Started before the conversion, so the conversion's own time counts toward the period: at
        // 100 Hz with a 2 ms conversion the wait lasts about 8 ms.
        periodTimer.Start();
        runTimer.Stop();
        y[i] = box.ReadVolts(settings.inputVoltage);
        x[i] = runTimer.Elapsed();
        // Published only after both x[i] and y[i] are written.
        taken.store(i + 1, std::memory_order_relaxed);
        do {
            periodTimer.Stop();
        } while (periodTimer.Elapsed() < 1.0 / settings.frequency &&
                 !cancel.load(std::memory_order_relaxed));
    }
    // A cancel seen before sample i returns i complete samples.
    return i;
}
