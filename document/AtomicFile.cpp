#include "AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>

#include "PathName.h"

namespace {

constexpr int kMaxLinks = 40;
// Keeps the temporary name within the system's limit of 255 bytes for a name.
constexpr std::size_t kMaxNameInTemporary = 200;
constexpr int kTemporaryAttempts = 100;

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }

    int Get() const { return m_fd; }
    // Closes the file and returns 0 or the error of the close.
    int Close() {
        const int fd = std::exchange(m_fd, -1);
        return ::close(fd) == 0 ? 0 : errno;
    }

  private:
    int m_fd;
};

int WriteAll(int fd, std::string_view data) {
    constexpr std::size_t kMaxWrite = std::size_t{1} << 30;
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), std::min(data.size(), kMaxWrite));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (written == 0) {
            return EIO;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Follows symbolic links from path to the name of the file they lead to, which need not exist.
int FollowLinks(std::string& path) {
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            return errno == ENOENT ? 0 : errno;
        }
        if (!S_ISLNK(info.st_mode)) {
            return 0;
        }
        std::string target(static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)) + 256, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) {
            return errno;
        }
        if (static_cast<std::size_t>(length) >= target.size()) {
            return ENAMETOOLONG;
        }
        target.resize(static_cast<std::size_t>(length));
        path = target.starts_with('/') ? target : FolderOf(path) + "/" + target;
    }
    return ELOOP;
}

std::string RandomSuffix() {
    unsigned char bytes[6] = {};
    if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        const auto mixed = static_cast<unsigned long long>(now.tv_nsec) ^
                           (static_cast<unsigned long long>(::getpid()) << 32);
        std::memcpy(bytes, &mixed, sizeof bytes);
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string suffix;
    for (const unsigned char byte : bytes) {
        suffix += kHex[byte >> 4];
        suffix += kHex[byte & 0xf];
    }
    return suffix;
}

// Writes into a device or a pipe that exists, without creating, emptying or replacing it. A pipe
// without a reader fails at once instead of waiting for one.
int WriteInPlace(const std::string& path, std::string_view data) {
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK));
    if (file.Get() < 0) {
        return errno;
    }
    const int flags = ::fcntl(file.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return errno;
    }
    if (const int error = WriteAll(file.Get(), data); error != 0) {
        return error;
    }
    if (::fsync(file.Get()) != 0 && errno != EINVAL && errno != EROFS) {
        return errno;
    }
    return file.Close();
}

std::string TemporaryStem(const std::string& name) {
    return "." + name.substr(0, kMaxNameInTemporary) + ".";
}

bool IsTemporaryOf(const std::string& entry, const std::string& stem) {
    constexpr std::size_t kSuffixLength = 12;
    if (entry.size() != stem.size() + kSuffixLength + 4 || !entry.starts_with(stem) ||
        !entry.ends_with(".tmp")) {
        return false;
    }
    return std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(stem.size()), entry.end() - 4,
                       [](char c) { return std::isxdigit(c) != 0; });
}

// Removes the temporary files that saves of this file left when they were killed just before
// their rename.
void RemoveLeftovers(const std::string& folder, const std::string& name) {
    DIR* directory = ::opendir(folder.c_str());
    if (directory == nullptr) {
        return;
    }
    const std::string stem = TemporaryStem(name);
    while (const dirent* entry = ::readdir(directory)) {
        if (IsTemporaryOf(entry->d_name, stem)) {
            ::unlinkat(::dirfd(directory), entry->d_name, 0);
        }
    }
    ::closedir(directory);
}

// Gives the file a name in folder that no other file has. Returns 0 or the error.
int NameTemporary(int fd, const std::string& folder, const std::string& name,
                  std::string& temporary) {
    const std::string source = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        temporary = folder + "/" + TemporaryStem(name) + RandomSuffix() + ".tmp";
        if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) ==
            0) {
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
    }
    return EEXIST;
}

// Creates a new, empty temporary file in folder, readable and writable as the process's file
// creation mask allows. Where the file system allows it the file has no name until it is
// complete, so that a save killed while writing leaves nothing behind; elsewhere it is a hidden
// file named at once. Returns its descriptor, or -1 with errno set.
int CreateTemporary(const std::string& folder, const std::string& name, std::string& temporary) {
    temporary.clear();
    if (const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666); fd >= 0) {
        return fd;
    }
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        temporary = folder + "/" + TemporaryStem(name) + RandomSuffix() + ".tmp";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// Gives the new file the owner, group and permission bits of the one it replaces. The owner
// changes only where the system allows it; the permission bits must take.
int CopyOwnerAndMode(int fd, const struct stat& old) {
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Not allowed for an ordinary user: the file becomes theirs, as on any save.
        }
    }
    return ::fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
}

// Makes the rename itself durable. Some file systems cannot sync a folder; the data are safe on
// disk already, so this is best effort.
void SyncFolder(const std::string& folder) {
    const FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() >= 0) {
        ::fsync(directory.Get());
    }
}

int ReplaceFile(const std::string& path, std::string_view data, const struct stat* old) {
    const std::string folder = FolderOf(path);
    const std::string name = FileNameOf(path);
    RemoveLeftovers(folder, name);
    std::string temporary;
    FileDescriptor file(CreateTemporary(folder, name, temporary));
    if (file.Get() < 0) {
        return errno;
    }
    int error = old != nullptr ? CopyOwnerAndMode(file.Get(), *old) : 0;
    if (error == 0) {
        error = WriteAll(file.Get(), data);
    }
    if (error == 0 && ::fsync(file.Get()) != 0) {
        error = errno;
    }
    if (error == 0 && temporary.empty()) {
        error = NameTemporary(file.Get(), folder, name, temporary);
    }
    if (const int closeError = file.Close(); error == 0) {
        error = closeError;
    }
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        if (!temporary.empty()) {
            ::unlink(temporary.c_str());
        }
        return error;
    }
    SyncFolder(folder);
    return 0;
}

}  // namespace

int SaveFileAtomically(const std::string& requestedPath, std::string_view data) {
    if (requestedPath.empty() || requestedPath.find('\0') != std::string::npos) {
        return EINVAL;
    }
    if (requestedPath.back() == '/') {
        return EISDIR;
    }
    std::string path = requestedPath;
    if (const int error = FollowLinks(path); error != 0) {
        return error;
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return errno == ENOENT ? ReplaceFile(path, data, nullptr) : errno;
    }
    if (S_ISDIR(info.st_mode)) {
        return EISDIR;
    }
    if (S_ISBLK(info.st_mode)) {
        return ENOTSUP;
    }
    if (!S_ISREG(info.st_mode)) {
        return WriteInPlace(path, data);
    }
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        return errno;
    }
    return ReplaceFile(path, data, &info);
}

std::string DescribeFileError(int error) {
    switch (error) {
        case ENOSPC:
            return "the disk is full";
        case EDQUOT:
            return "the disk quota is used up";
        case EFBIG:
            return "the file would exceed the largest size allowed";
        case EACCES:
        case EPERM:
            return "access was denied";
        case EROFS:
            return "the disk is read-only";
        case ENOENT:
            return "the folder does not exist";
        case ENOTDIR:
            return "a part of the path is not a folder";
        case EISDIR:
            return "it is a folder";
        case ENAMETOOLONG:
            return "the name is too long";
        case EINVAL:
            return "the name is not valid";
        case ELOOP:
            return "it leads through too many symbolic links";
        case ENOTSUP:
            return "it is a device that a file cannot be saved on";
        case ENXIO:
            return "no device or reader is attached to it";
        case EIO:
            return "a read or write error occurred";
        default:
            break;
    }
    const char* description = ::strerrordesc_np(error);
    return description != nullptr ? description : "error " + std::to_string(error);
}
