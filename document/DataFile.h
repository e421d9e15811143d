#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "DataSeries.h"

// The data file: a small text file holding the voltage series, the two coefficients and the label.
//
//   count               "%d"
//   coefficient A       "%.6g" with a three-digit exponent (1e-005)
//   coefficient B
//   "Time" TAB label
//   "s" TAB label
//   x TAB y             one line per point
//
// Every line ends with CR LF. Texts are the same in every locale.

// Limits of the reader. A count is at most 15 characters long, any other number at most 27.
inline constexpr int kMaxCountLength = 15;
inline constexpr int kMaxNumberLength = 27;
inline constexpr int kMaxLabelLength = 255;

// What a data file holds, as read before it is taken into a document.
struct DataFileContents {
    std::vector<double> x;
    std::vector<double> y;
    double coefficientA = 0.0;
    double coefficientB = 0.0;
    std::string label;
};

// The whole text of a data file. A count outside 0..kMaxPoints is treated as the nearest limit.
std::string FormatDataFile(const DataSeries& series, double coefficientA, double coefficientB,
                           std::string_view label);

enum class ParseStatus {
    Ok,        // contents holds the file
    Refused,   // the text is no readable data file; line and problem say why
    NeedMore,  // the text ends before the data do, and more of the file may follow
};

struct ParseOutcome {
    ParseStatus status = ParseStatus::Ok;
    int line = 0;         // where the problem is, counting from 1
    std::string problem;  // what is wrong, as a phrase ("the point count -1 is below 0")
};

// Reads the text of a data file. `complete` tells whether the text is the whole file; when it is
// not, a text that ends before the last point gives NeedMore instead of a refusal. contents is
// meaningful only when the status is Ok.
//
// Items are separated by any white space, so line ends and tabs need not be as written. The two
// header lines are read as lines: their first word is skipped, the blanks after it too, and the
// rest of the line, without trailing blanks, is the label; the label of the second one is kept.
// Pair lines beyond the count are not read.
ParseOutcome ParseDataFile(std::string_view text, bool complete, DataFileContents& contents);
