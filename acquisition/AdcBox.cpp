#include "AdcBox.h"

namespace {

constexpr std::uint16_t kStatusBit7InWord = 0x8000;  // the status register is the high byte

}  // namespace

void AdcBox::StartConversion() {
    m_port.OutByte(kDataPort, 0x01);
    m_port.OutByte(kDataPort, 0x00);
}

void AdcBox::ClockPulse() {
    m_port.OutByte(kControlPort, 0x01);
    m_port.OutByte(kControlPort, 0x00);
}

int AdcBox::BitsToCode(const BitBuffer& bits) {
    int code = 0;
    for (int j = 0; j < 8; ++j) {
        code += (bits[2 + j] != 0 ? 1 : 0) << (7 - j);
    }
    return code;
}

double AdcBox::BitsToVolts(const BitBuffer& bits, double inputVoltage) {
    return inputVoltage * 0.00390625 * BitsToCode(bits);
}

double AdcBox::ReadVolts(double inputVoltage) {
    BitBuffer bits{};
    StartConversion();
    for (int k = 0; k < kClockedBits; ++k) {
        ClockPulse();
        // The port inverts the Busy line: a high line reads as status bit 7 clear.
        const std::uint16_t word = m_port.InWord(kDataPort);
        bits[k] = (word & kStatusBit7InWord) == 0 ? 1 : 0;
    }
    return BitsToVolts(bits, inputVoltage);
}
