/*
 * Opens arbitrary bytes as a data file in a document that already holds a run, then checks what
 * the document holds. One Fixture, built on the first call, keeps an in-memory file, a reference
 * document and the document under test. Each run writes the input into the file, resets the test
 * document from the reference, opens the file through its /proc path and compares the two
 * documents.
 */
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "KestoDoc.h"
#include "MessageBox.h"

// Opens arbitrary bytes as a data file into a document that already holds a run. Afterwards the
// document must hold a valid series, and either have taken the file whole (the spectrum and the
// run settings untouched) or, after refusing it, hold exactly what it held before.

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

struct Fixture {
    Fixture() {
        // The handler answers every message box with IDOK, so a refused file never waits for a
        // user.
        SetMessageBoxHandler([](const std::string&, unsigned) { return IDOK; });
        fd = ::memfd_create("kesto-fuzz", MFD_CLOEXEC);
        Require(fd >= 0);
        path = "/proc/self/fd/" + std::to_string(fd);
        before = std::make_unique<CKestoDoc>();
        before->OnNewDocument();
        // All kMaxPoints elements are filled, not just the 1234 that are counted, so a refused
        // open that wrote past the count still shows in the bitwise comparison.
        for (int i = 0; i < kMaxPoints; ++i) {
            before->m_voltage.x[i] = i * 0.5;
            before->m_voltage.y[i] = -i;
        }
        before->m_voltage.count = 1234;
        before->m_columnLabel = "before";
        before->m_numPoints = 77;
        before->SetPathName("/lab/before.txt");
        doc = std::make_unique<CKestoDoc>();
    }

    // The test document is restored before every run, because the previous input may have been
    // taken and may have replaced its series, label and coefficients.
    void Reset() {
        doc->m_voltage = before->m_voltage;
        doc->m_spectrum = before->m_spectrum;
        doc->m_coefficientA = before->m_coefficientA;
        doc->m_coefficientB = before->m_coefficientB;
        doc->m_columnLabel = before->m_columnLabel;
        doc->m_numPoints = before->m_numPoints;
        doc->SetPathName(before->GetPathName());
    }

    // Compares bit for bit, so the count and the elements past it must match too.
    bool SameSeries(const DataSeries& a, const DataSeries& b) const {
        return std::memcmp(&a, &b, sizeof a) == 0;
    }

    int fd = -1;
    std::string path;
    std::unique_ptr<CKestoDoc> before;
    std::unique_ptr<CKestoDoc> doc;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    // Truncating first leaves the file holding exactly this input, without the tail of a longer
    // earlier one.
    Require(::ftruncate(fixture.fd, 0) == 0);
    Require(::pwrite(fixture.fd, data, size, 0) == static_cast<ssize_t>(size));
    fixture.Reset();
    CKestoDoc& doc = *fixture.doc;
    const CKestoDoc& before = *fixture.before;

    const bool taken = doc.OnOpenDocument(fixture.path);

    Require(doc.m_voltage.count >= 0 && doc.m_voltage.count <= kMaxPoints);
    Require(fixture.SameSeries(doc.m_spectrum, before.m_spectrum));
    Require(doc.m_numPoints == before.m_numPoints && doc.m_showWarning == before.m_showWarning);
    Require(doc.GetPathName() == before.GetPathName());
    if (!taken) {
        Require(fixture.SameSeries(doc.m_voltage, before.m_voltage));
        Require(doc.m_columnLabel == before.m_columnLabel);
        Require(doc.m_coefficientA == before.m_coefficientA);
    }
    return 0;
}
