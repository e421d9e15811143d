/*
 * Reads the system's monotonic clock in nanoseconds; the constructor probes the clock once, and
 * the frequency is zero when it cannot be read.
 */
#include "HighResolutionCounter.h"

#include <ctime>

namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

}  // namespace

MonotonicCounter::MonotonicCounter() {
    timespec now{};
    m_frequency = ::clock_gettime(CLOCK_MONOTONIC, &now) == 0 ? kNanosecondsPerSecond : 0;
}

std::int64_t MonotonicCounter::Count() const {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    // Seconds and nanoseconds are joined into one count: 2 s and 500 ns give 2,000,000,500.
    return static_cast<std::int64_t>(now.tv_sec) * kNanosecondsPerSecond + now.tv_nsec;
}

const HighResolutionCounter& SystemCounter() {
    // Made on the first call and kept until the program ends.
    static const MonotonicCounter counter;
    return counter;
}
