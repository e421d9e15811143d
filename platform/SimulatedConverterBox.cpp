/*
 * Simulates a converter box behind the parallel-port registers. OutByte watches the data and
 * control registers for edges. A rising start bit samples the test signal at the counter's current
 * time and loads a 10-bit frame. Each strobe edge then shifts one frame bit onto the Busy line,
 * which InWord reads back inverted through the status register. Noise comes from a generator with
 * a fixed seed, so the readings depend only on the settings, the counter and the order of calls.
 */
#include "SimulatedConverterBox.h"

#include <cmath>
#include <numbers>

namespace {

// The code sits in bits 0 to 7 and bits 8 and 9 stay 0, so two zero bits clock out before the
// code.
constexpr int kFrameBits = 10;  // two filler bits, then the 8-bit code
constexpr std::uint8_t kStartBit = 0x01;
constexpr std::uint8_t kStrobeBit = 0x01;
constexpr std::uint8_t kBusyBit = 0x80;
// The fixed starting state, so every box starts the same noise sequence.
constexpr std::uint64_t kNoiseSeed = 0x4B6573746F2D3031;

// splitmix64: small, fast and well mixed; the same seed gives the same sequence everywhere.
std::uint64_t NextRandom(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

}  // namespace

double TestSignal::VoltsAt(double seconds, double noiseSample) const {
    // Only the fraction of the cycles matters; taking it first keeps the phase exact for large
    // times.
    const double cycles = frequency * seconds;
    // At 100 Hz and t = 0.0125 s, cycles is 1.25 and phase is 0.25, so sin gives 1. With the
    // defaults that is 2.5 + 1.0 = 3.5 V before noise.
    const double phase = cycles - std::floor(cycles);
    return offset + amplitude * std::sin(2.0 * std::numbers::pi * phase) + noise * noiseSample;
}

bool TestSignal::IsValid() const {
    // isfinite also rejects NaN, so no field can slip past the sign checks as a NaN.
    return std::isfinite(offset) && std::isfinite(amplitude) && std::isfinite(frequency) &&
           std::isfinite(noise) && frequency >= 0.0 && noise >= 0.0;
}

bool SimulatedBoxSettings::IsValid() const {
    return signal.IsValid() && std::isfinite(inputVoltage) && inputVoltage > 0.0;
}

int SimulatedBoxCode(double volts, double inputVoltage) {
    // With 3.5 V and a 5 V input, floor(179.2) gives 179. Exactly 5 V gives 256, which clamps to
    // 255, and -0.1 V gives -6, which clamps to 0.
    const double scaled = std::floor(256.0 * volts / inputVoltage);
    if (!(scaled >= 0.0)) {  // also not a number
        return 0;
    }
    if (scaled >= 255.0) {
        return 255;
    }
    return static_cast<int>(scaled);
}

SimulatedConverterBox::SimulatedConverterBox(const SimulatedBoxSettings& settings,
                                             const HighResolutionCounter& counter)
    : m_settings(settings), m_counter(counter), m_noiseState(kNoiseSeed) {}

void SimulatedConverterBox::OutByte(std::uint16_t address, std::uint8_t value) {
    if (address == kParallelPortBase) {
        // Only a 0-to-1 change of bit 0 starts a conversion, so the bit must go back to 0 before
        // the next one. The edge test reads the old register value, so it must come before the
        // store.
        const bool rising = (value & kStartBit) != 0 && (m_dataRegister & kStartBit) == 0;
        m_dataRegister = value;
        if (rising) {
            StartConversion();
        }
    } else if (address == kParallelPortBase + 2) {
        // Writing 1 pulls the Strobe pin low; the box clocks when it returns high.
        const bool pinRises = (value & kStrobeBit) == 0 && (m_controlRegister & kStrobeBit) != 0;
        // As with the data port, the old control value decides the edge before it is replaced.
        m_controlRegister = value;
        if (pinRises) {
            ClockOutNextBit();
        }
    }
}

std::uint16_t SimulatedConverterBox::InWord(std::uint16_t address) {
    // The low byte comes from the given address and the high byte from the next one. A read at the
    // data port address therefore returns the data register in bits 0 to 7 and the status register
    // in bits 8 to 15.
    return static_cast<std::uint16_t>(ReadRegister(address) | ReadRegister(address + 1u) << 8);
}

void SimulatedConverterBox::StartConversion() {
    // A counter reporting a frequency of zero or less gives time 0, so every sample is taken at
    // phase 0.
    const std::int64_t frequency = m_counter.Frequency();
    const double seconds =
        frequency > 0 ? static_cast<double>(m_counter.Count()) / static_cast<double>(frequency)
                      : 0.0;
    const double volts = m_settings.signal.VoltsAt(seconds, NextNoiseSample());
    m_frame = static_cast<unsigned>(SimulatedBoxCode(volts, m_settings.inputVoltage));
    // Until the first strobe the line is low, so status bit 7 reads as set.
    m_busyLineHigh = false;
}

void SimulatedConverterBox::ClockOutNextBit() {
    // Bit 9 becomes the line level, then the frame shifts left within 10 bits. After ten strobes
    // the frame is 0, and later strobes give 0. For code 179 (10110011), strobes 1 and 2 give 0
    // and strobes 3 to 10 give 1,0,1,1,0,0,1,1.
    m_busyLineHigh = ((m_frame >> (kFrameBits - 1)) & 1u) != 0;
    m_frame = (m_frame << 1) & ((1u << kFrameBits) - 1);
}

std::uint8_t SimulatedConverterBox::ReadRegister(unsigned address) const {
    switch (address) {
        case kParallelPortBase:
            return m_dataRegister;
        case kParallelPortBase + 1:
            return m_busyLineHigh ? 0 : kBusyBit;
        case kParallelPortBase + 2:
            return m_controlRegister;
        default:
            return 0xFF;  // nothing answers there
    }
}

double SimulatedConverterBox::NextNoiseSample() {
    // The top 53 bits as a fraction in [0, 1), stretched to [-1, 1).
    const double unit = static_cast<double>(NextRandom(m_noiseState) >> 11) * 0x1.0p-53;
    return 2.0 * unit - 1.0;
}
