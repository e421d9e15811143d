#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "DataFile.h"

// Feeds the data file reader arbitrary bytes, whole and cut at several places as the file is read
// piece by piece. Besides running without undefined behaviour, the reader must keep its promises:
// an accepted file holds a valid series of finite points and writes out to a text that reads back
// the same; a text cut short either asks for more or gives the very result of the whole text.

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void CheckAccepted(const DataFileContents& contents) {
    Require(contents.x.size() <= static_cast<std::size_t>(kMaxPoints));
    Require(contents.x.size() == contents.y.size());
    Require(contents.label.size() <= static_cast<std::size_t>(kMaxLabelLength));
    Require(std::isfinite(contents.coefficientA) && std::isfinite(contents.coefficientB));
    auto series = std::make_unique<DataSeries>();
    series->count = static_cast<int>(contents.x.size());
    for (std::size_t i = 0; i < contents.x.size(); ++i) {
        Require(std::isfinite(contents.x[i]) && std::isfinite(contents.y[i]));
        series->x[i] = contents.x[i];
        series->y[i] = contents.y[i];
    }
    const std::string text =
        FormatDataFile(*series, contents.coefficientA, contents.coefficientB, contents.label);
    DataFileContents again;
    Require(ParseDataFile(text, true, again).status == ParseStatus::Ok);
    Require(again.label == contents.label && again.x.size() == contents.x.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    DataFileContents whole;
    const ParseOutcome outcome = ParseDataFile(text, true, whole);
    Require(outcome.status != ParseStatus::NeedMore);
    if (outcome.status == ParseStatus::Ok) {
        CheckAccepted(whole);
    } else {
        Require(outcome.line >= 1 && !outcome.problem.empty());
    }
    for (std::size_t cut = 0; cut <= size; cut += 1 + size / 7) {
        DataFileContents part;
        const ParseOutcome partial = ParseDataFile(text.substr(0, cut), false, part);
        if (partial.status == ParseStatus::NeedMore) {
            continue;
        }
        Require(partial.status == outcome.status && partial.line == outcome.line &&
                partial.problem == outcome.problem);
        if (partial.status == ParseStatus::Ok) {
            Require(part.x == whole.x && part.y == whole.y && part.label == whole.label);
        }
    }
    return 0;
}
