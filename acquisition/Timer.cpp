/*
 * Converts counter readings to seconds: Start and Stop only record raw readings, and Elapsed does
 * the division each time it is called.
 */
#include "Timer.h"

#include <iostream>
#include <limits>

Timer::Timer() : Timer(SystemCounter()) {}

Timer::Timer(const HighResolutionCounter& counter) : m_counter(&counter) {
    m_rawFrequency = m_counter->Frequency();
    // A zero or negative rate both count as no counter, matching HasCounter.
    if (m_rawFrequency <= 0) {
        std::cout << "This system does not have a high "
                  << " performance counter.  You will not be able to use the "
                  << " functions in Timer!" << std::endl;
    }
    m_countsPerSecond = static_cast<double>(m_rawFrequency);
}

void Timer::Start() {
    m_rawStart = m_counter->Count();
    m_startCount = static_cast<double>(m_rawStart);
}

void Timer::Stop() {
    m_rawStop = m_counter->Count();
    m_stopCount = static_cast<double>(m_rawStop);
}

double Timer::Elapsed() {
    // For example, readings of 1000 and 3500 at 1000000 counts per second give 0.0025 s.
    m_elapsedSeconds = HasCounter() ? (m_stopCount - m_startCount) / m_countsPerSecond
                                    : std::numeric_limits<double>::infinity();
    return m_elapsedSeconds;
}
