/*
 * Times saving and opening a full run through the document, and also the formatting and parsing of
 * its text on their own. Each benchmark builds a document of kMaxPoints samples with FullRun, and
 * all of them write into one temporary folder. A message raised during a save or an open fails the
 * benchmark instead of waiting for an answer.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "DataFile.h"
#include "KestoDoc.h"
#include "MessageBox.h"

namespace {

// A full run of 10000 samples at 2 kHz, as the acquisition records it.
std::unique_ptr<CKestoDoc> FullRun() {
    auto doc = std::make_unique<CKestoDoc>();
    doc->m_voltage.count = kMaxPoints;
    for (int i = 0; i < kMaxPoints; ++i) {
        // The time stamps lie 0.5 ms apart after a small offset, and the voltage swings between
        // 0.5 and 4.5 around 2.5.
        doc->m_voltage.x[i] = 4.5e-6 + i / 2000.0;
        doc->m_voltage.y[i] = 2.5 + 2.0 * std::sin(i * 0.01);
    }
    doc->m_columnLabel = "Volts";
    return doc;
}

// A folder of its own for the files, removed at the end of the program.
const std::string& Folder() {
    static const struct TemporaryFolder {
        std::string path;
        TemporaryFolder() {
            char pattern[] = "/tmp/kesto-bench-XXXXXX";
            // mkdtemp fills in the XXXXXX of pattern in place. When it fails, the files go
            // straight into /tmp, which the destructor then leaves alone.
            path = ::mkdtemp(pattern) != nullptr ? pattern : "/tmp";
        }
        ~TemporaryFolder() {
            if (path != "/tmp") {
                std::filesystem::remove_all(path);
            }
        }
    } folder;
    return folder.path;
}

// Fails the benchmark when an operation reports a message.
void StopOnMessages(benchmark::State& state) {
    // The message text becomes the benchmark's error, and the box is answered as if OK had been
    // pressed.
    SetMessageBoxHandler([&state](const std::string& text, unsigned) {
        state.SkipWithError(text.c_str());
        return IDOK;
    });
}

void BM_SaveDocument(benchmark::State& state) {
    StopOnMessages(state);
    const auto doc = FullRun();
    const std::string path = Folder() + "/run.txt";
    for (auto _ : state) {
        benchmark::DoNotOptimize(doc->OnSaveDocument(path));
    }
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond);

void BM_OpenDocument(benchmark::State& state) {
    StopOnMessages(state);
    const auto doc = FullRun();
    const std::string path = Folder() + "/open.txt";
    // The file is saved once before timing starts, so every pass opens the same existing file.
    doc->OnSaveDocument(path);
    for (auto _ : state) {
        benchmark::DoNotOptimize(doc->OnOpenDocument(path));
    }
}
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond);

void BM_FormatDataFile(benchmark::State& state) {
    const auto doc = FullRun();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            FormatDataFile(doc->m_voltage, doc->m_coefficientA, doc->m_coefficientB, "Volts"));
    }
}
BENCHMARK(BM_FormatDataFile)->Unit(benchmark::kMillisecond);

void BM_ParseDataFile(benchmark::State& state) {
    const auto doc = FullRun();
    // complete is true because the whole text is at hand, so the parser never reports that it
    // needs more.
    const std::string text = FormatDataFile(doc->m_voltage, 1.0, 0.0, "Volts");
    DataFileContents contents;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseDataFile(text, true, contents));
    }
}
BENCHMARK(BM_ParseDataFile)->Unit(benchmark::kMillisecond);

}  // namespace
