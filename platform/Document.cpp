/*
 * Provides the base document steps that run before a document's own New, Open and Save work. It
 * also maps an errno from a trial open to the framework's failure message. OnOpenDocument opens
 * and closes the file once only to test it and reads nothing.
 */
#include "Document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "MessageBox.h"
#include "PathName.h"

namespace {

bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Opens the file as the framework does before reading it: 0 on success, else the errno.
int TryOpenForReading(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    struct stat info {};
    // Opening a directory read-only succeeds, so fstat catches it and reports it as EISDIR, which
    // is shown as access denied.
    const int error = ::fstat(fd, &info) != 0 ? errno : (S_ISDIR(info.st_mode) ? EISDIR : 0);
    ::close(fd);
    return error;
}

}  // namespace

std::string OpenFailureMessage(int error, const std::string& path) {
    switch (error) {
        case ENOENT:
            // A missing file in an existing folder reads as not found; when the folder itself is
            // missing, the path is called invalid.
            return FormatMessage1(
                IsFolder(FolderOf(path)) ? "%1 was not found." : "%1 contains an invalid path.",
                path);
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return FormatMessage1("%1 contains an invalid path.", path);
        case EACCES:
        case EPERM:
        case EISDIR:
            return FormatMessage1("Access to %1 was denied.", path);
        case ETXTBSY:
        case EBUSY:
            return FormatMessage1("A sharing violation occurred while accessing %1.", path);
        default:
            return "Failed to open document.";
    }
}

bool CDocument::OnNewDocument() {
    DeleteContents();
    m_pathName.clear();
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnOpenDocument(const std::string& path) {
    if (const int error = TryOpenForReading(path); error != 0) {
        AfxMessageBox(OpenFailureMessage(error, path), MB_ICONEXCLAMATION);
        return false;
    }
    // Contents are cleared only after the check passes, so a failed open keeps the old document.
    DeleteContents();
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnSaveDocument(const std::string& /*path*/) {
    SetModifiedFlag(false);
    return true;
}

void CDocument::SetPathName(const std::string& path) {
    m_pathName = path;
    SetTitle(FileNameOf(path));
}
