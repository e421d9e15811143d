#pragma once

#include <cstdint>

#include "HighResolutionCounter.h"

// A counter that stands still at whatever count the test sets.
class FakeCounter final : public HighResolutionCounter {
  public:
    explicit FakeCounter(std::int64_t frequency) : m_frequency(frequency) {}

    std::int64_t Frequency() const override { return m_frequency; }
    std::int64_t Count() const override { return m_count; }
    void Set(std::int64_t count) { m_count = count; }

  private:
    std::int64_t m_frequency;
    std::int64_t m_count = 0;
};
