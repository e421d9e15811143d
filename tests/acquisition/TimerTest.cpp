/*
 * Checks Timer against a FakeCounter whose count and rate the test sets. Elapsed is the count
 * difference between Start and the latest Stop, divided by the rate, and a rate of zero or less
 * means there is no counter. CapturedOutput swaps std::cout's buffer for a string stream while it
 * lives, so the constructor's warning can be compared word for word.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <limits>
#include <sstream>

#include "FakeCounter.h"
#include "Timer.h"

namespace {

// Collects what is written to standard output while it lives.
class CapturedOutput {
  public:
    CapturedOutput() : m_saved(std::cout.rdbuf(m_text.rdbuf())) {}
    // Restoring the saved buffer matters: otherwise std::cout would keep writing into a destroyed
    // stream.
    ~CapturedOutput() { std::cout.rdbuf(m_saved); }
    std::string Text() const { return m_text.str(); }

  private:
    std::ostringstream m_text;
    std::streambuf* m_saved;
};

TEST(TimerTest, ElapsedIsTheCountsBetweenStartAndStopOverTheRate) {
    struct Case {
        std::int64_t rate;
        std::int64_t start;
        std::int64_t stop;
        double seconds;
    };
    // Worked row: 0xFFFF'FF00 to 0x1'0000'0100 is 0x200 = 512 counts, which is 0.512 s at 1000 a
    // second. The last row spans zero, -2e9 to 5e8 being 2.5e9 counts, 2.5 s at 1e9 a second.
    const Case cases[] = {
        {1000, 5000, 6500, 1.5},
        {1000, 7, 7, 0.0},
        // The low 32-bit word wraps between the two readings.
        {1000, 0xFFFF'FF00, 0x1'0000'0100, 0.512},
        // Counts up to 2^53 convert exactly.
        {1'000'000'000, 0x1F'FFFF'0000'0000, 0x1F'FFFF'3B9A'CA00, 1.0},
        {1'000'000'000, -2'000'000'000, 500'000'000, 2.5},
    };
    for (const Case& c : cases) {
        FakeCounter counter(c.rate);
        Timer timer(counter);
        counter.Set(c.start);
        timer.Start();
        counter.Set(c.stop);
        timer.Stop();
        EXPECT_EQ(timer.Elapsed(), c.seconds) << c.start << " to " << c.stop;
        // A second call must give the same answer, so reading Elapsed changes nothing.
        EXPECT_EQ(timer.Elapsed(), c.seconds) << "asked again";
    }
}

TEST(TimerTest, EveryStopMeasuresFromTheOneStart) {
    FakeCounter counter(1000);
    Timer timer(counter);
    counter.Set(100);
    timer.Start();
    const std::int64_t stops[] = {100, 150, 150, 400, 1100};
    const double seconds[] = {0.0, 0.05, 0.05, 0.3, 1.0};
    for (std::size_t i = 0; i < std::size(stops); ++i) {
        counter.Set(stops[i]);
        timer.Stop();
        EXPECT_EQ(timer.Elapsed(), seconds[i]) << "stop at " << stops[i];
    }
}

TEST(TimerTest, SaysOnStandardOutputWhenThereIsNoCounter) {
    for (const std::int64_t rate : {0, -1}) {
        FakeCounter counter(rate);
        CapturedOutput output;
        Timer timer(counter);
        EXPECT_EQ(output.Text(),
                  "This system does not have a high  performance counter.  You will not be able "
                  "to use the  functions in Timer!\n");
        EXPECT_FALSE(timer.HasCounter());
        // Any wait for a period ends at once, also when the counter stands still.
        timer.Start();
        timer.Stop();
        EXPECT_EQ(timer.Elapsed(), std::numeric_limits<double>::infinity()) << "rate " << rate;
    }
}

TEST(TimerTest, SaysNothingWithACounter) {
    CapturedOutput output;
    // A default-constructed Timer uses the system counter, which this check expects to exist.
    Timer system;
    FakeCounter counter(1);
    Timer fake(counter);
    EXPECT_TRUE(system.HasCounter());
    EXPECT_TRUE(fake.HasCounter());
    system.Start();
    system.Stop();
    EXPECT_GE(system.Elapsed(), 0.0);
    EXPECT_EQ(output.Text(), "");
}

}  // namespace
