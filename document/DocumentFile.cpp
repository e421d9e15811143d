#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "AtomicFile.h"
#include "DataFile.h"
#include "KestoDoc.h"
#include "MessageBox.h"

// Reading and writing the data file.

namespace {

// A data file of 10000 points takes well under 1 MB. The file is read in growing pieces only as far
// as its points go, up to a limit, so a huge file or an endless device costs little.
constexpr std::size_t kFirstRead = std::size_t{1} << 20;
constexpr std::size_t kMaxRead = std::size_t{16} << 20;

// Reads the data file at path, only as far as its points go. Returns the message to show when it
// cannot be taken whole, or an empty text.
std::string LoadDataFile(const std::string& path, DataFileContents& contents) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return OpenFailureMessage(errno, path);
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat info {};
    std::size_t capacity = kFirstRead;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0) {
        // One more byte than the file has, so that a single read meets its end.
        capacity = std::min(static_cast<std::size_t>(info.st_size) + 1, kFirstRead);
    }
    std::string text;
    for (;;) {
        std::size_t filled = text.size();
        text.resize(capacity);
        bool complete = false;
        while (filled < capacity) {
            const ssize_t got = ::read(fd, text.data() + filled, capacity - filled);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                return path + " could not be read: " + DescribeFileError(errno) + ".";
            }
            if (got == 0) {
                complete = true;
                break;
            }
            filled += static_cast<std::size_t>(got);
        }
        text.resize(filled);

        const ParseOutcome outcome = ParseDataFile(text, complete, contents);
        switch (outcome.status) {
            case ParseStatus::Ok:
                return {};
            case ParseStatus::Refused:
                return path + " is not a readable data file: line " + std::to_string(outcome.line) +
                       ": " + outcome.problem + ".";
            case ParseStatus::NeedMore:
                break;
        }
        if (capacity >= kMaxRead) {
            return path + " is not a readable data file: its points do not end within the first " +
                   std::to_string(kMaxRead >> 20) + " MB.";
        }
        capacity = std::min(capacity * 2, kMaxRead);
    }
}

}  // namespace

bool CKestoDoc::OnOpenDocument(const std::string& path) {
    if (!CDocument::OnOpenDocument(path)) {
        return false;
    }
    // Read into a temporary first: a file that cannot be taken whole changes nothing.
    DataFileContents contents;
    if (const std::string message = LoadDataFile(path, contents); !message.empty()) {
        AfxMessageBox(message, MB_ICONEXCLAMATION);
        return false;
    }
    std::copy(contents.x.begin(), contents.x.end(), m_voltage.x);
    std::copy(contents.y.begin(), contents.y.end(), m_voltage.y);
    m_voltage.count = static_cast<int>(contents.x.size());
    m_coefficientA = contents.coefficientA;
    m_coefficientB = contents.coefficientB;
    m_columnLabel = std::move(contents.label);
    return true;
}

bool CKestoDoc::OnSaveDocument(const std::string& path) {
    const std::string text =
        FormatDataFile(m_voltage, m_coefficientA, m_coefficientB, m_columnLabel);
    if (const int error = SaveFileAtomically(path, text); error != 0) {
        AfxMessageBox(path + " could not be saved: " + DescribeFileError(error) + ".",
                      MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}
