#pragma once

#include <cstdint>

#include "HighResolutionCounter.h"

// Measures intervals in seconds with the high-resolution counter: Start, then Stop and Elapsed as
// often as wanted, each Elapsed measuring from the last Start to the last Stop. Without a counter
// (a rate of zero) it says so once on standard output when built; Elapsed then gives +infinity,
// so that any wait for a period ends at once.
class Timer {
  public:
    // Over the system counter.
    Timer();
    // Over another counter, which must outlive the timer.
    explicit Timer(const HighResolutionCounter& counter);

    void Start();
    void Stop();
    double Elapsed();

    bool HasCounter() const { return m_countsPerSecond > 0.0; }

  private:
    const HighResolutionCounter* m_counter;
    std::int64_t m_rawFrequency = 0;
    std::int64_t m_rawStart = 0;
    std::int64_t m_rawStop = 0;
    double m_startCount = 0.0;
    double m_stopCount = 0.0;
    double m_elapsedSeconds = 0.0;
    double m_countsPerSecond = 0.0;
};
