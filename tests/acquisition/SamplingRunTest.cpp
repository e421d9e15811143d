#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "AdcBox.h"
#include "HighResolutionCounter.h"
#include "SamplingRun.h"

namespace {

// A counter that moves on by one count each time it is read, and by whatever the port adds.
class SteppingCounter final : public HighResolutionCounter {
  public:
    explicit SteppingCounter(std::int64_t frequency) : m_frequency(frequency) {}

    std::int64_t Frequency() const override { return m_frequency; }
    std::int64_t Count() const override { return m_count++; }
    void Advance(std::int64_t counts) const { m_count += counts; }
    std::int64_t Reads() const { return m_count; }

  private:
    std::int64_t m_frequency;
    mutable std::int64_t m_count = 0;
};

// A box whose every bit reads 1 (code 255), each status read costing `countsPerRead` on the
// counter; `onStart` runs at each start pulse.
class FullScalePort final : public PortIo {
  public:
    FullScalePort(const SteppingCounter& counter, std::int64_t countsPerRead)
        : m_counter(counter), m_countsPerRead(countsPerRead) {}

    void OutByte(std::uint16_t address, std::uint8_t value) override {
        if (address == kDataPort && value == 1) {
            ++conversions;
            if (onStart) {
                onStart(conversions);
            }
        }
    }
    std::uint16_t InWord(std::uint16_t /*address*/) override {
        m_counter.Advance(m_countsPerRead);
        return 0x0000;  // Busy high: status bit 7 clear
    }
    PortAccess CheckAccess() override { return {true, {}}; }

    int conversions = 0;
    std::function<void(int)> onStart;

  private:
    const SteppingCounter& m_counter;
    std::int64_t m_countsPerRead;
};

struct PacedRun {
    std::vector<double> x = std::vector<double>(8, -1.0);
    std::vector<double> y = std::vector<double>(8, -1.0);
    std::atomic<bool> cancel{false};
    std::atomic<int> taken{0};

    int Sample(PortIo& port, const HighResolutionCounter& counter, int points, double frequency) {
        return RunSampling(x.data(), y.data(), port, counter, {points, 5.0, frequency}, cancel,
                           taken);
    }
};

// At 1000 counts a second and 100 samples a second a period is 10 counts. The run timer starts at
// count 0; each pass starts the period timer, then stops the run timer one count later for the
// time stamp, converts, and waits until the period timer shows the whole period.
TEST(SamplingRunTest, StampsEachSampleJustBeforeItsConversionAndPacesFromThePassStart) {
    SteppingCounter counter(1000);
    FullScalePort port(counter, 0);
    PacedRun run;
    EXPECT_EQ(run.Sample(port, counter, 3, 100.0), 3);
    EXPECT_EQ(run.taken, 3);
    EXPECT_EQ(port.conversions, 3);
    // The stop that ends a wait is the last read of its pass; the next pass starts one count on.
    EXPECT_EQ(run.x[0], 0.002);
    EXPECT_EQ(run.x[1], 0.013);
    EXPECT_EQ(run.x[2], 0.024);
    EXPECT_EQ(run.x[3], -1.0);
    EXPECT_EQ(run.y[0], 4.98046875);
    EXPECT_EQ(run.y[2], 4.98046875);
    EXPECT_EQ(counter.Reads(), 34);
}

TEST(SamplingRunTest, ConversionsLongerThanThePeriodFollowBackToBack) {
    SteppingCounter counter(1000);
    FullScalePort port(counter, 2);  // 10 reads: 20 counts a conversion
    PacedRun run;
    EXPECT_EQ(run.Sample(port, counter, 2, 100.0), 2);
    // One test of the period timer ends each wait.
    EXPECT_EQ(run.x[0], 0.002);
    EXPECT_EQ(run.x[1], 0.025);
}

TEST(SamplingRunTest, CancelStopsAtOnceAndKeepsTheSamplesTaken) {
    SteppingCounter counter(1000);
    {
        FullScalePort port(counter, 0);
        PacedRun run;
        run.cancel = true;
        EXPECT_EQ(run.Sample(port, counter, 5, 100.0), 0);
        EXPECT_EQ(port.conversions, 0);
        EXPECT_EQ(run.x[0], -1.0);
    }
    {
        // A period of 1000 s: only the cancel, raised during the second conversion, ends the wait.
        FullScalePort port(counter, 0);
        PacedRun run;
        port.onStart = [&run](int conversion) {
            if (conversion == 2) {
                run.cancel = true;
            }
        };
        EXPECT_EQ(run.Sample(port, counter, 5, 0.001), 2);
        EXPECT_EQ(run.taken, 2);
        EXPECT_EQ(port.conversions, 2);
        EXPECT_GT(run.x[1], run.x[0]);
        EXPECT_EQ(run.x[2], -1.0);
    }
}

}  // namespace
