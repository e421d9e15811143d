#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "PortIo.h"

// The parallel port's registers at 0x378 to 0x37A, reached with the processor's own port
// instructions (x86 only). CheckAccess asks the kernel for permission on these three addresses
// (root or the CAP_SYS_RAWIO capability). The kernel grants it per thread: a thread that
// uses the port after access was granted asks for it once itself, and does no port instruction
// when the kernel refuses. Addresses outside the three registers are never touched.
class DirectPort final : public PortIo {
  public:
    DirectPort() = default;
    ~DirectPort() override;
    DirectPort(const DirectPort&) = delete;
    DirectPort& operator=(const DirectPort&) = delete;

    void OutByte(std::uint16_t address, std::uint8_t value) override;
    std::uint16_t InWord(std::uint16_t address) override;
    PortAccess CheckAccess() override;
    void Release() override;

  private:
    bool ThreadMayUsePorts() const;

    std::atomic<bool> m_granted{false};
};

// The message for a port refused with the system's error number (errno).
std::string DirectPortRefusalMessage(int error);
