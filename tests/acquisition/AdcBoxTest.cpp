/*
 * Checks the converter driver's decoding and wire sequence against a port that records every
 * access, then against the simulated converter box reached through the same driver. The recording
 * port replays scripted input words, so each test fixes what the driver reads and compares the
 * exact list of writes and reads. The simulated box tests set its counter by hand to choose the
 * sampling instant, then check clamping, the sine and the noise.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "AdcBox.h"
#include "FakeCounter.h"
#include "SimulatedConverterBox.h"

namespace {

struct PortOperation {
    enum Kind { Out, In } kind;
    std::uint16_t address;
    std::uint8_t value;  // written, for Out

    bool operator==(const PortOperation&) const = default;
};

// Records every operation; each InWord returns the next scripted word.
class RecordingPort final : public PortIo {
  public:
    explicit RecordingPort(std::vector<std::uint16_t> words) : m_words(std::move(words)) {}

    void OutByte(std::uint16_t address, std::uint8_t value) override {
        operations.push_back({PortOperation::Out, address, value});
    }
    std::uint16_t InWord(std::uint16_t address) override {
        operations.push_back({PortOperation::In, address, 0});
        // Words repeat from the start once the script runs out, so a one-word script serves every
        // read; at() throws on an empty script.
        return m_words.at(m_next++ % m_words.size());
    }
    PortAccess CheckAccess() override { return {true, {}}; }

    std::vector<PortOperation> operations;

  private:
    std::vector<std::uint16_t> m_words;
    std::size_t m_next = 0;
};

TEST(AdcBoxTest, BitsToVoltsScalesTheCodeByAQuarterOfALowByte) {
    struct Case {
        AdcBox::BitBuffer bits;
        double inputVoltage;
        int code;
        double volts;
    };
    // The first two bits never count; the other eight form the code, most significant first. For
    // example 0,1,0,1,0,0,1,1 is 83, and 83 / 256 x 10 V is 3.2421875 V.
    const Case cases[] = {
        {{0, 0, 1, 1, 1, 1, 1, 1, 1, 1}, 5.0, 255, 4.98046875},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 5.0, 255, 4.98046875},
        {{1, 1, 0, 0, 0, 0, 0, 0, 0, 0}, 5.0, 0, 0.0},
        {{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, 5.0, 0, 0.0},
        {{0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, 6.0, 128, 3.0},
        {{1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, 6.0, 128, 3.0},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 5.0, 1, 0.01953125},
        {{1, 1, 0, 1, 0, 1, 0, 0, 1, 1}, 10.0, 83, 3.2421875},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AdcBox::BitsToCode(c.bits), c.code) << "code " << c.code;
        EXPECT_EQ(AdcBox::BitsToVolts(c.bits, c.inputVoltage), c.volts) << "code " << c.code;
    }
}

TEST(AdcBoxTest, ConversionIsOneStartPulseThenTenClockPulsesEachFollowedByARead) {
    // Bit values 1,0 (ignored), then 1000 0001; everything but status bit 7 is noise.
    const std::uint16_t one = 0x7FFF;
    const std::uint16_t zero = 0x8000;
    RecordingPort port({one, zero, one, zero, zero, zero, zero, zero, zero, one});
    AdcBox box(port);

    // The code 1000 0001 is 129, and 129 / 256 x 5 V is 2.51953125 V.
    EXPECT_EQ(box.ReadVolts(5.0), 2.51953125);

    // First a start pulse, high then low, on the first address; then, for each of the ten bits, a
    // pulse on the second address followed by a word read from the first.
    std::vector<PortOperation> expected = {
        {PortOperation::Out, 0x378, 0x01},
        {PortOperation::Out, 0x378, 0x00},
    };
    for (int k = 0; k < 10; ++k) {
        expected.push_back({PortOperation::Out, 0x37A, 0x01});
        expected.push_back({PortOperation::Out, 0x37A, 0x00});
        expected.push_back({PortOperation::In, 0x378, 0});
    }
    EXPECT_EQ(port.operations, expected);
}

TEST(AdcBoxTest, StatusBit7IsTheComplementOfTheBit) {
    struct Case {
        std::uint16_t word;
        double volts;  // every bit alike, at 5 V
    };
    // Set reads as 0 and clear as 1, whatever the other fifteen bits hold.
    const Case cases[] = {
        {0x8000, 0.0},        {0xFFFF, 0.0},        {0x80FF, 0.0},
        {0x0000, 4.98046875}, {0x7FFF, 4.98046875}, {0x7F00, 4.98046875},
    };
    for (const Case& c : cases) {
        RecordingPort port({c.word});
        EXPECT_EQ(AdcBox(port).ReadVolts(5.0), c.volts) << std::hex << c.word;
    }
}

// Settings whose signal is the given level, with the other three fields zero.
SimulatedBoxSettings Constant(double volts, double inputVoltage) {
    SimulatedBoxSettings settings;
    settings.inputVoltage = inputVoltage;
    settings.signal = {volts, 0.0, 0.0, 0.0};
    return settings;
}

TEST(SimulatedBoxTest, ReadsTheSignalThroughTheWireProtocol) {
    struct Case {
        double signal;
        double inputVoltage;
        double volts;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Levels are floored to a code and clamped: 7 V and infinity give code 255, negatives and NaN
    // give 0, and 0.0195 V falls just under one step of 5/256 V.
    const Case cases[] = {
        {3.0, 6.0, 3.0},        {2.5, 5.0, 2.5},  {0.0, 5.0, 0.0},    {5.0, 5.0, 4.98046875},
        {7.0, 5.0, 4.98046875}, {-1.0, 5.0, 0.0}, {0.0195, 5.0, 0.0}, {0.01953125, 5.0, 0.01953125},
        {inf, 5.0, 4.98046875}, {-inf, 5.0, 0.0}, {nan, 5.0, 0.0},
    };
    const FakeCounter counter(1000);
    for (const Case& c : cases) {
        SimulatedConverterBox simulated(Constant(c.signal, c.inputVoltage), counter);
        AdcBox box(simulated);
        EXPECT_EQ(box.ReadVolts(c.inputVoltage), c.volts) << c.signal << " V";
        // Reading a constant signal again must give the same value.
        EXPECT_EQ(box.ReadVolts(c.inputVoltage), c.volts) << c.signal << " V, again";
    }
}

TEST(SimulatedBoxTest, SamplesTheSineAtTheCountersTimeOfTheStartPulse) {
    SimulatedBoxSettings settings;
    settings.signal = {2.5, 2.0, 100.0, 0.0};
    FakeCounter counter(1'000'000);
    SimulatedConverterBox simulated(settings, counter);
    AdcBox box(simulated);
    struct Case {
        std::int64_t microseconds;
        double volts;  // code / 256 x 5 V of floor(256 x signal / 5 V)
    };
    // At 100 Hz a period is 10000 us, so 2500 us is a quarter period, at the peak; 4.5 V floors to
    // code 230, and 230 / 256 x 5 V is 4.4921875 V.
    const Case cases[] = {
        {0, 2.5},               // sine at 0
        {2500, 4.4921875},      // 4.5 V, code 230
        {1250, 3.90625},        // 2.5 + sqrt(2) V, code 200
        {7500, 0.48828125},     // 0.5 V, code 25
        {1'002'500, 4.4921875}  // a hundred periods later
    };
    for (const Case& c : cases) {
        counter.Set(c.microseconds);
        EXPECT_EQ(box.ReadVolts(5.0), c.volts) << c.microseconds << " us";
    }
}

TEST(SimulatedBoxTest, NoiseIsBoundedAndRepeatsForTheSameSettings) {
    SimulatedBoxSettings settings = Constant(2.5, 5.0);
    settings.signal.noise = 0.5;
    const FakeCounter counter(1000);
    // Two boxes with the same settings must give the same noise, reading for reading.
    SimulatedConverterBox first(settings, counter);
    SimulatedConverterBox second(settings, counter);
    AdcBox firstBox(first);
    AdcBox secondBox(second);
    double lowest = 5.0;
    double highest = 0.0;
    for (int i = 0; i < 1000; ++i) {
        const double volts = firstBox.ReadVolts(5.0);
        ASSERT_EQ(secondBox.ReadVolts(5.0), volts) << "reading " << i;
        lowest = std::min(lowest, volts);
        highest = std::max(highest, volts);
    }
    // Noise of 0.5 around 2.5 V keeps readings within 2 to 3 V, with one step of slack below for
    // flooring, and over 1000 readings it comes within 0.1 V of both ends.
    EXPECT_GE(lowest, 2.0 - 5.0 / 256);
    EXPECT_LE(highest, 3.0);
    EXPECT_LT(lowest, 2.1);
    EXPECT_GT(highest, 2.9);
}

}  // namespace
