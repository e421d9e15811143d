/*
 * Gives threads raw access to three I/O addresses from the parallel port base through ioperm,
 * which the kernel grants per thread. CheckAccess asks on behalf of the calling thread and sets
 * the shared m_granted flag. Each later OutByte or InWord checks the address range, then
 * m_granted, and asks the kernel again from any thread whose thread_local flag is still false.
 * Release clears m_granted first, so every thread stops touching the port, although only the
 * calling thread's permission is dropped.
 */
#include "DirectPort.h"

#include <cerrno>
#include <system_error>

#if defined(__x86_64__) || defined(__i386__)
#include <sys/io.h>
#define KESTO_HAS_PORT_INSTRUCTIONS 1
#else
#define KESTO_HAS_PORT_INSTRUCTIONS 0
#endif

namespace {

constexpr unsigned kFirstAddress = kParallelPortBase;
constexpr unsigned kAddressCount = 3;

// Whether the kernel let this thread use the three addresses.
thread_local bool t_portsPermitted = false;

bool InRange(unsigned first, unsigned count) {
    // count is the access width in bytes. A word read at base + 1 covers base + 1 and base + 2 and
    // passes; one at base + 2 would reach base + 3 and is refused.
    return first >= kFirstAddress && first + count <= kFirstAddress + kAddressCount;
}

// Asks the kernel for this thread; returns 0 or the error number.
int RequestPermission() {
#if KESTO_HAS_PORT_INSTRUCTIONS
    if (::ioperm(kFirstAddress, kAddressCount, 1) != 0) {
        return errno;
    }
    t_portsPermitted = true;
    return 0;
#else
    // Without port instructions the request fails with ENOSYS, which DirectPortRefusalMessage
    // turns into the x86-only explanation.
    return ENOSYS;
#endif
}

}  // namespace

std::string DirectPortRefusalMessage(int error) {
    const std::string head = "The converter port at I/O addresses 0x378 to 0x37A cannot be used: ";
    const std::string useDriver =
        "use the parallel-port driver instead: --converter=/dev/parport0.";
    switch (error) {
        case EPERM:
        case EACCES:
            return head +
                   "permission denied (direct port access needs root or the CAP_SYS_RAWIO "
                   "capability, and a kernel that is not locked down).\nRun Kesto as root, or " +
                   useDriver;
        case ENOSYS:
            return head + "direct port access exists only on x86 processors.\nPlease " + useDriver;
        default:
            return head + std::generic_category().message(error) + ".\nPlease " + useDriver;
    }
}

DirectPort::~DirectPort() {
    Release();
}

PortAccess DirectPort::CheckAccess() {
    // A thread that already has permission skips the kernel call.
    if (t_portsPermitted) {
        m_granted = true;
        return {true, {}};
    }
    if (const int error = RequestPermission(); error != 0) {
        return {false, DirectPortRefusalMessage(error)};
    }
    m_granted = true;
    return {true, {}};
}

void DirectPort::Release() {
    // The exchange makes any second Release, including the one from the destructor, return at
    // once.
    if (!m_granted.exchange(false)) {
        return;
    }
#if KESTO_HAS_PORT_INSTRUCTIONS
    if (t_portsPermitted) {
        ::ioperm(kFirstAddress, kAddressCount, 0);
        t_portsPermitted = false;
    }
#endif
}

bool DirectPort::ThreadMayUsePorts() const {
    if (!m_granted.load(std::memory_order_relaxed)) {
        return false;
    }
    return t_portsPermitted || RequestPermission() == 0;
}

void DirectPort::OutByte(std::uint16_t address, std::uint8_t value) {
    if (!InRange(address, 1) || !ThreadMayUsePorts()) {
        return;
    }
#if KESTO_HAS_PORT_INSTRUCTIONS
    ::outb(value, address);
#else
    static_cast<void>(value);
#endif
}

std::uint16_t DirectPort::InWord(std::uint16_t address) {
    if (!InRange(address, 2) || !ThreadMayUsePorts()) {
        // A refused or out-of-range read returns all ones, the same value as on a processor
        // without port instructions.
        return 0xFFFF;
    }
#if KESTO_HAS_PORT_INSTRUCTIONS
    return ::inw(address);
#else
    return 0xFFFF;
#endif
}
