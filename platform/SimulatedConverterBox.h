#pragma once

#include <cstdint>

#include "HighResolutionCounter.h"
#include "PortIo.h"

// The voltage the simulated box sees: offset + amplitude x sin(2 pi x frequency x t) plus noise.
// A constant is a sine of amplitude 0. The default looks like a strain gauge under a 100 Hz load.
struct TestSignal {
    double offset = 2.5;       // volts
    double amplitude = 1.0;    // volts
    double frequency = 100.0;  // hertz
    double noise = 0.02;       // volts: the noise lies within plus or minus this

    // `noiseSample` lies in [-1, 1).
    double VoltsAt(double seconds, double noiseSample) const;
    // Whether every field is finite, the frequency and the noise not negative.
    bool IsValid() const;
};

struct SimulatedBoxSettings {
    // Full scale of the box, set by its input voltage jumper.
    double inputVoltage = 5.0;
    TestSignal signal;

    // Whether the signal is valid and the input voltage finite and positive.
    bool IsValid() const;
};

// The box's 8-bit code for a voltage: floor(256 x volts / inputVoltage), clamped to 0..255. A
// voltage that is not a number gives 0.
int SimulatedBoxCode(double volts, double inputVoltage);

// A converter box on a parallel port, both simulated. The start pulse on data bit 0 samples the
// signal at the counter's current time; the end of each pulse on control bit 0 (the Strobe line)
// presents the next bit of the conversion on the Busy line, which the status register shows
// inverted in bit 7. A conversion clocks out two filler bits (0), then the code, most significant
// bit first; further clock pulses give 0. Each conversion adds one step of a fixed pseudo-random
// noise sequence, so that the same settings and counter give the same readings.
class SimulatedConverterBox final : public PortIo {
  public:
    SimulatedConverterBox(const SimulatedBoxSettings& settings,
                          const HighResolutionCounter& counter);

    void OutByte(std::uint16_t address, std::uint8_t value) override;
    std::uint16_t InWord(std::uint16_t address) override;
    PortAccess CheckAccess() override { return {true, {}}; }

  private:
    void StartConversion();
    void ClockOutNextBit();
    std::uint8_t ReadRegister(unsigned address) const;
    double NextNoiseSample();

    SimulatedBoxSettings m_settings;
    const HighResolutionCounter& m_counter;
    std::uint8_t m_dataRegister = 0;
    std::uint8_t m_controlRegister = 0;
    // Bits still to be clocked out, the next one in bit 9.
    unsigned m_frame = 0;
    bool m_busyLineHigh = false;
    std::uint64_t m_noiseState;
};
