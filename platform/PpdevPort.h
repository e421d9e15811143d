#pragma once

#include <cstdint>
#include <string>

#include "PortIo.h"

// A parallel port reached through the kernel's parallel-port driver (/dev/parportN). CheckAccess
// opens the device and claims the port exclusively; Release and the destructor give it back. The
// data and control registers are written with the driver's calls and the status register read
// with them; the data register reads back as last written.
class PpdevPort final : public PortIo {
  public:
    explicit PpdevPort(std::string devicePath);
    ~PpdevPort() override;
    PpdevPort(const PpdevPort&) = delete;
    PpdevPort& operator=(const PpdevPort&) = delete;

    void OutByte(std::uint16_t address, std::uint8_t value) override;
    std::uint16_t InWord(std::uint16_t address) override;
    PortAccess CheckAccess() override;
    void Release() override;

    const std::string& DevicePath() const { return m_devicePath; }

  private:
    std::uint8_t ReadRegister(unsigned address) const;

    std::string m_devicePath;
    int m_fd = -1;  // open and the port claimed, or -1
    std::uint8_t m_dataRegister = 0;
    std::uint8_t m_controlRegister = 0;
};

// The message for a device the driver refused with the system's error number (errno).
std::string PpdevRefusalMessage(const std::string& devicePath, int error);
