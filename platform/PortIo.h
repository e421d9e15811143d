#pragma once

#include <cstdint>
#include <string>

// I/O address of the first parallel port: its data register; the status register follows at
// +1 and the control register at +2.
inline constexpr std::uint16_t kParallelPortBase = 0x378;

// The answer of PortIo::CheckAccess.
struct PortAccess {
    bool granted = false;
    // When refused: the port, the cause and the fix, in a form fit to show the user.
    std::string message;
};

// Byte output and 16-bit input at the parallel port's I/O addresses, as the processor's port
// instructions do them. Backends that reach real hardware do nothing until CheckAccess has granted
// access: OutByte is then ignored and InWord returns 0xFFFF.
class PortIo {
  public:
    virtual ~PortIo() = default;

    virtual void OutByte(std::uint16_t address, std::uint8_t value) = 0;
    // The register at the address in the low byte and the one after it in the high byte.
    virtual std::uint16_t InWord(std::uint16_t address) = 0;

    // Takes access to the port for this process, or says why it cannot. Granted at once while
    // access is held.
    virtual PortAccess CheckAccess() = 0;
    // Gives the port back to the system, so that other programs and drivers may use it; the next
    // CheckAccess takes it again.
    virtual void Release() {}
};
