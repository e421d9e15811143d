/*
 * Tests how the two real port classes refuse access and then act once refused. PpdevPort is
 * pointed at paths that are not usable parallel-port devices; DirectPort runs without privilege.
 * Each refusal must explain why, suggest another way to reach the converter, make writes do
 * nothing and make reads give 0xFFFF. Tests that must run without root fork a child with
 * EXPECT_EXIT, drop privileges there and report through the exit code and stderr.
 */
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "DirectPort.h"
#include "PpdevPort.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder, removed with everything in it at the end.
class ScratchFolder {
  public:
    // If mkdtemp fails, m_path stays empty, which the tests check before using it.
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "kesto-port-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            m_path = pattern;
        }
    }
    // The error_code overload keeps a failed removal from throwing in a destructor.
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    const fs::path& Path() const { return m_path; }

  private:
    fs::path m_path;
};

// Creates or empties a file with the given mode; the ASSERT only returns from this function, not
// from the calling test.
void WriteFile(const fs::path& path, mode_t mode) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
    ASSERT_GE(fd, 0) << path;
    ::close(fd);
}

// In a forked child: gives up root, so that permissions apply. Exits with 3 when it cannot.
void DropPrivileges() {
    if (::geteuid() != 0) {
        return;
    }
    const gid_t nogroup = 65534;
    const uid_t nobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(nogroup) != 0 || ::setuid(nobody) != 0) {
        std::_Exit(3);
    }
}

// Messages are checked by substring because they carry further advice after the cause.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(PpdevPortTest, RefusesWhatIsNoPortAndSaysWhy) {
    const ScratchFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    const fs::path file = folder.Path() / "file";
    WriteFile(file, 0600);
    struct Case {
        fs::path path;
        std::string cause;
    };
    // Each path fails for a different reason, and the message must name that reason.
    const Case cases[] = {
        {folder.Path() / "parport9", "it does not exist."},
        {file / "parport0", "a part of its path is not a folder."},
        {folder.Path(), "it is a folder, not a device."},
        {file, "it is not a parallel-port device."},
        {"/dev/null", "it is not a parallel-port device."},
    };
    for (const Case& c : cases) {
        PpdevPort port(c.path.string());
        const PortAccess access = port.CheckAccess();
        EXPECT_FALSE(access.granted) << c.path;
        EXPECT_TRUE(Contains(access.message, "The converter port " + c.path.string() +
                                                 " cannot be used: " + c.cause))
            << access.message;
        // Every refusal message suggests /dev/parport0 as the port to use.
        EXPECT_TRUE(Contains(access.message, "/dev/parport0")) << access.message;
        // A refused port ignores writes and reads back 0xFFFF; the file's size, checked at the
        // end, shows nothing was written to it.
        port.OutByte(0x378, 0x01);
        EXPECT_EQ(port.InWord(0x378), 0xFFFF) << c.path;
    }
    EXPECT_EQ(fs::file_size(file), 0u);
}

TEST(PpdevPortTest, RefusesADeviceThatThisUserMayNotOpen) {
    const ScratchFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    const fs::path locked = folder.Path() / "locked";
    // A folder with mode 0 cannot be searched by an unprivileged user, so opening the device
    // inside it fails with permission denied.
    ASSERT_EQ(::mkdir(locked.c_str(), 0), 0);
    const std::string device = (locked / "parport0").string();
    EXPECT_EXIT(
        {
            DropPrivileges();
            PpdevPort port(device);
            const PortAccess access = port.CheckAccess();
            std::cerr << access.message << std::endl;
            std::_Exit(access.granted ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "cannot be used: permission denied\\.\n.*log out and in");
    ::chmod(locked.c_str(), 0700);
}

TEST(DirectPortTest, WithoutPrivilegeIsRefusedAndTouchesNoPort) {
    // A port instruction without permission would kill the child.
    EXPECT_EXIT(
        {
            DropPrivileges();
            DirectPort port;
            const PortAccess access = port.CheckAccess();
            port.OutByte(0x378, 0x01);
            port.OutByte(0x37A, 0x01);
            const unsigned word = port.InWord(0x378);
            std::cerr << access.message << std::endl;
            std::_Exit(!access.granted && word == 0xFFFF ? 0 : 1);
        },
        ::testing::ExitedWithCode(0),
        "I/O addresses 0x378 to 0x37A cannot be used: .*\n.*--converter=/dev/parport0");
}

// Before CheckAccess, a DirectPort behaves as if refused: writes do nothing and reads give 0xFFFF.
TEST(DirectPortTest, DoesNothingBeforeAccessIsChecked) {
    DirectPort port;
    port.OutByte(0x378, 0x01);
    EXPECT_EQ(port.InWord(0x378), 0xFFFF);
}

}  // namespace
