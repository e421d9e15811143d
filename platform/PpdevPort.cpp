/*
 * Drives a parallel port through the Linux ppdev driver. CheckAccess checks that the path is a
 * ppdev character device, opens it and claims the port exclusively, keeping the descriptor; until
 * then, and after Release, writes are dropped and reads give all ones. Data and control writes go
 * to the driver and are also cached, since reads of those two registers return the cached values,
 * while the status register is read from the driver each time. Refusals become texts for the user
 * built from the error number, with a permission hint naming the device's owning group.
 */
#include "PpdevPort.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/major.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// The name of the group that owns the file, or an empty text when it cannot be found.
std::string OwningGroup(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return {};
    }
    // getgrgid_r fills the entry from this caller's buffer; any failure, or a group without a
    // name, gives an empty name.
    std::vector<char> buffer(16384);
    group entry{};
    group* found = nullptr;
    if (::getgrgid_r(info.st_gid, &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->gr_name == nullptr) {
        return {};
    }
    return found->gr_name;
}

std::string PermissionFix(const std::string& path) {
    const std::string group = OwningGroup(path);
    // An unknown or root-owned device gets general advice instead of a command that names its
    // group.
    if (group.empty() || group == "root") {
        return "Ask your administrator to let your user open " + path +
               " (for example through the group \"lp\"), then log out and in again.";
    }
    return "Add your user to the group \"" + group + "\" that owns it (sudo usermod -aG " + group +
           " $USER), then log out and in again.";
}

}  // namespace

// Turns an error number into a cause and a remedy; CheckAccess also passes EISDIR and ENOTTY for
// its own checks, so those share the texts below.
std::string PpdevRefusalMessage(const std::string& devicePath, int error) {
    const std::string head = "The converter port " + devicePath + " cannot be used: ";
    const std::string checkName =
        "Give the parallel-port device, such as /dev/parport0 (the driver creates it when loaded: "
        "sudo modprobe ppdev), or run Kesto with --converter=simulated.";
    switch (error) {
        case ENOENT:
            return head + "it does not exist.\n" + checkName;
        case ENOTDIR:
            return head + "a part of its path is not a folder.\n" + checkName;
        case EISDIR:
            return head + "it is a folder, not a device.\n" + checkName;
        case ENOTTY:
        case EINVAL:
            return head + "it is not a parallel-port device.\n" + checkName;
        case EACCES:
        case EPERM:
            return head + "permission denied.\n" + PermissionFix(devicePath);
        case EBUSY:
            return head +
                   "another driver or program is using the port.\nClose the other program, or "
                   "unload the printer driver (sudo modprobe -r lp), then try again.";
        case ENXIO:
        case ENODEV:
            return head +
                   "no parallel port answers behind it.\nCheck that the port exists and that its "
                   "drivers are loaded (sudo modprobe parport_pc ppdev).";
        default:
            // Other errors use the system's own description of the error number.
            return head + std::generic_category().message(error) +
                   ".\nCheck the device and its drivers (sudo modprobe parport_pc ppdev), or run "
                   "Kesto with --converter=simulated.";
    }
}

// Only stores the path; nothing is opened until CheckAccess.
PpdevPort::PpdevPort(std::string devicePath) : m_devicePath(std::move(devicePath)) {}

PpdevPort::~PpdevPort() {
    // Gives the port back if it is still claimed.
    Release();
}

PortAccess PpdevPort::CheckAccess() {
    if (m_fd >= 0) {
        return {true, {}};
    }
    // Only the driver's own devices are opened: opening another device may have effects of its own.
    struct stat info {};
    if (::stat(m_devicePath.c_str(), &info) != 0) {
        return {false, PpdevRefusalMessage(m_devicePath, errno)};
    }
    if (S_ISDIR(info.st_mode)) {
        return {false, PpdevRefusalMessage(m_devicePath, EISDIR)};
    }
    // Only a character device whose major number is the ppdev driver's is accepted; anything else
    // is reported as not a parallel-port device.
    if (!S_ISCHR(info.st_mode) || major(info.st_rdev) != PP_MAJOR) {
        return {false, PpdevRefusalMessage(m_devicePath, ENOTTY)};
    }
    // O_CLOEXEC keeps the descriptor from child processes, and O_NOCTTY keeps the device from
    // becoming the controlling terminal.
    const int fd = ::open(m_devicePath.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return {false, PpdevRefusalMessage(m_devicePath, errno)};
    }
    // Exclusive, so that a port shared with another driver is refused at once instead of making
    // the claim wait for it.
    if (::ioctl(fd, PPEXCL) != 0 || ::ioctl(fd, PPCLAIM) != 0) {
        // Reached when either request fails, a failed PPEXCL skipping PPCLAIM; errno is saved
        // first because close may change it.
        const int error = errno;
        ::close(fd);
        return {false, PpdevRefusalMessage(m_devicePath, error)};
    }
    m_fd = fd;
    return {true, {}};
}

void PpdevPort::Release() {
    if (m_fd < 0) {
        return;
    }
    ::ioctl(m_fd, PPRELEASE);
    ::close(m_fd);
    // Marked closed, so a second Release such as the destructor's does nothing and the next
    // CheckAccess opens the device again.
    m_fd = -1;
}

void PpdevPort::OutByte(std::uint16_t address, std::uint8_t value) {
    if (m_fd < 0) {
        return;
    }
    // Only the data register at the base and the control register at base + 2 are written; the
    // status register and any other address are ignored.
    if (address == kParallelPortBase) {
        m_dataRegister = value;
        ::ioctl(m_fd, PPWDATA, &value);
    } else if (address == kParallelPortBase + 2) {
        m_controlRegister = value;
        ::ioctl(m_fd, PPWCONTROL, &value);
    }
}

std::uint16_t PpdevPort::InWord(std::uint16_t address) {
    if (m_fd < 0) {
        return 0xFFFF;
    }
    // Two registers are read, low byte first: InWord(0x378) with data 0x12 and status 0x7F gives
    // 0x7F12.
    return static_cast<std::uint16_t>(ReadRegister(address) | ReadRegister(address + 1u) << 8);
}

std::uint8_t PpdevPort::ReadRegister(unsigned address) const {
    switch (address) {
        case kParallelPortBase:
            return m_dataRegister;
        case kParallelPortBase + 1: {
            // Starts as all ones, so a failed status read gives 0xFF.
            unsigned char status = 0xFF;
            ::ioctl(m_fd, PPRSTATUS, &status);
            return status;
        }
        case kParallelPortBase + 2:
            return m_controlRegister;
        default:
            // Addresses outside the port's three registers read as 0xFF.
            return 0xFF;
    }
}
