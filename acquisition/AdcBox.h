#pragma once

#include <array>
#include <cstdint>

#include "PortIo.h"

// Registers of the first parallel port that the converter box hangs on.
inline constexpr std::uint16_t kDataPort = kParallelPortBase;         // start pulse on bit 0
inline constexpr std::uint16_t kStatusPort = kParallelPortBase + 1;   // serial data on bit 7
inline constexpr std::uint16_t kControlPort = kParallelPortBase + 2;  // clock pulse on bit 0

// The 8-bit serial converter box: one start pulse, then ten clock pulses with one bit read back
// after each; the third to tenth bits are the code, most significant first. No delay anywhere:
// each pulse lasts one port write. Every instance drives the same port; building one touches
// nothing.
class AdcBox {
  public:
    static constexpr int kClockedBits = 10;
    // The bits read after each clock pulse, in clock order, each 0 or 1.
    using BitBuffer = std::array<std::int32_t, kClockedBits>;

    explicit AdcBox(PortIo& port) : m_port(port) {}

    void StartConversion();
    void ClockPulse();
    // Entries 2..9, entry 2 weighing 128; entries 0 and 1 do not count.
    static int BitsToCode(const BitBuffer& bits);
    // code / 256 of the input voltage.
    static double BitsToVolts(const BitBuffer& bits, double inputVoltage);
    // One whole conversion, in volts at the given full scale: 32 port operations.
    double ReadVolts(double inputVoltage);

  private:
    PortIo& m_port;
};
