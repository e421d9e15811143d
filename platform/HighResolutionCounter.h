#pragma once

#include <cstdint>

// A counter that rises monotonically at a constant rate for the life of the process. Timers and
// the simulated converter box read it; tests put a counter of their own in its place.
class HighResolutionCounter {
  public:
    virtual ~HighResolutionCounter() = default;

    // Counts per second; zero (or less) when the system has no such counter.
    virtual std::int64_t Frequency() const = 0;
    // The current count.
    virtual std::int64_t Count() const = 0;
};

// The system's monotonic clock, counted in nanoseconds.
class MonotonicCounter final : public HighResolutionCounter {
  public:
    MonotonicCounter();

    std::int64_t Frequency() const override { return m_frequency; }
    std::int64_t Count() const override;

  private:
    std::int64_t m_frequency;
};

// The counter the program measures time with.
const HighResolutionCounter& SystemCounter();
