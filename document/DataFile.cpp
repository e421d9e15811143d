/*
 * Writes and reads the text form of a data series. The form is a point count, coefficients A and
 * B, two header lines that carry the label, then one line per point holding x, a tab and y, each
 * line ended by CR LF. FormatDataFile writes this form. ParseDataFile reads it back through a
 * one-use DataFileParser, which walks the text with a single position in the fixed order count,
 * coefficients, headers, points. The parser stops at the first problem with a refusal that names
 * its line. When the text is marked incomplete and reading looked past its end, it reports instead
 * that more text is needed.
 */
#include "DataFile.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "NumberFormat.h"

namespace {

// Every line written ends with CR LF, while the parser accepts CR LF, LF or a lone CR.
constexpr std::string_view kLineEnd = "\r\n";

void AppendNumber(std::string& text, double value) {
    text += FormatGeneral(value, 6, 3);
}

// White space as the C library's isspace sees it in the "C" locale.
bool IsSpace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// White space within a line.
bool IsBlank(int c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

bool IsDigit(int c) {
    return c >= '0' && c <= '9';
}

int DigitValue(int c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'Z') {
        return c - 'A' + 10;
    }
    // 99 is above any base ReadCount uses, so any non-digit ends its loop, which tests DigitValue
    // against the base.
    return 99;
}

// The line that holds the character at offset, counting from 1. CR LF, LF and a lone CR each end
// a line.
int LineAt(std::string_view text, std::size_t offset) {
    int line = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
            ++line;
        }
    }
    return line;
}

// The decimal exponent of the leading digit of a number text whose value is not zero; tells a
// number too large for a double from one too small. Saturates far outside the range of doubles.
long LeadingExponent(std::string_view number) {
    // Example: "0.00123e-400" has point 1 and first 4, so its position is -3 and the result is
    // -403, which counts as too small. "12.5e400" gives 1 + 400 = 401, which counts as too large.
    const std::size_t e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    // A text without a nonzero digit gets -1, so it is treated as too small.
    if (first == std::string_view::npos) {
        return -1;
    }
    const long position =
        first < point ? static_cast<long>(point - first - 1) : -static_cast<long>(first - point);
    long exponent = 0;
    bool negative = false;
    if (e != std::string_view::npos) {
        for (std::size_t i = e + 1; i < number.size(); ++i) {
            // Only a sign and digits can follow the e in a text that ReadNumber has scanned, so
            // any '-' here belongs to the exponent.
            if (number[i] == '-') {
                negative = true;
            } else if (IsDigit(number[i])) {
                // The cap keeps a long run of exponent digits from overflowing a long, and any
                // capped exponent is still far outside the range of doubles.
                exponent = std::min(exponent * 10 + (number[i] - '0'), 1000000L);
            }
        }
    }
    return position + (negative ? -exponent : exponent);
}

// What an item of the file is, for messages: "coefficient A", "x of point 3".
struct Item {
    const char* name;
    int point = 0;  // counting from 1; 0 for the header items

    std::string Describe() const {
        return point == 0 ? std::string(name)
                          : std::string(name) + " of point " + std::to_string(point);
    }
};

class DataFileParser {
  public:
    // complete tells whether text is the whole file, or only the part of it that has arrived so
    // far.
    DataFileParser(std::string_view text, bool complete) : m_text(text), m_complete(complete) {}

    ParseOutcome Parse(DataFileContents& contents) {
        const bool read = ReadAll(contents);
        // NeedMore wins over a refusal, because a problem found at the end of an incomplete text
        // may go away once the rest arrives.
        if (m_needMore) {
            return {ParseStatus::NeedMore, 0, {}};
        }
        if (!read) {
            return m_refusal;
        }
        return {};
    }

  private:
    static constexpr int kEnd = -1;

    // Both header lines write into the same label, so the label of the second line is the one
    // kept.
    bool ReadAll(DataFileContents& contents) {
        int count = 0;
        if (!ReadCount(count) || !ReadNumber({"coefficient A"}, contents.coefficientA) ||
            !ReadNumber({"coefficient B"}, contents.coefficientB) ||
            !ReadHeaderLine(contents.label) || !ReadHeaderLine(contents.label)) {
            return false;
        }
        // contents is resized before the points are read. After a refusal part-way through, only
        // the entries before the failing point come from this text.
        contents.x.resize(static_cast<std::size_t>(count));
        contents.y.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            const auto point = static_cast<std::size_t>(i);
            if (!ReadPointNumber({"x", i + 1}, count, contents.x[point]) ||
                !ReadPointNumber({"y", i + 1}, count, contents.y[point])) {
                return false;
            }
        }
        return true;
    }

    // The character at offset i, or kEnd past the text. Looking past an incomplete text means
    // that what is being read may go on in the rest of the file.
    int At(std::size_t i) {
        // Every read goes through At, so m_needMore records any look past an incomplete text. This
        // includes the look that only checks where a number ends, because "12" at the end may
        // continue as "123".
        if (i < m_text.size()) {
            return static_cast<unsigned char>(m_text[i]);
        }
        if (!m_complete) {
            m_needMore = true;
        }
        return kEnd;
    }

    void SkipSpace() {
        // Line ends count as space too, so the count, the coefficients and the points may be split
        // over lines or joined on one line freely.
        while (IsSpace(At(m_pos))) {
            ++m_pos;
        }
    }

    bool Refuse(std::size_t offset, std::string problem) {
        // Each read returns false at once and ReadAll stops there, so only the first problem is
        // recorded.
        m_refusal = {ParseStatus::Refused, LineAt(m_text, offset), std::move(problem)};
        return false;
    }

    // A short, printable excerpt of the item at offset, in quotes, for messages.
    std::string Quoted(std::size_t offset) {
        constexpr std::size_t kMaxExcerpt = 20;
        std::string excerpt = "\"";
        // Copying stops at white space or at the end of the text. After 20 characters, "..." is
        // added in place of the rest, and bytes outside printable ASCII show as '?'.
        for (std::size_t i = offset; At(i) != kEnd && !IsSpace(At(i)); ++i) {
            if (i - offset == kMaxExcerpt) {
                excerpt += "...";
                break;
            }
            const int c = At(i);
            excerpt += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
        }
        return excerpt + "\"";
    }

    // An optional sign and digits: 0x or 0X and hexadecimal digits, or a leading 0 and octal
    // digits, or decimal digits.
    bool ReadCount(int& count) {
        SkipSpace();
        const std::size_t start = m_pos;
        if (At(start) == kEnd) {
            return Refuse(start, "the file holds no point count");
        }
        std::size_t i = start;
        // The sign is noted and skipped here, and the value is negated only after its digits are
        // read.
        const bool negative = At(i) == '-';
        if (At(i) == '+' || At(i) == '-') {
            ++i;
        }
        int base = 10;
        // "0x" is a hexadecimal prefix only when a hexadecimal digit follows it. Otherwise "0x"
        // reads as the octal count 0, and the x is left for coefficient A, where it is refused.
        if (At(i) == '0' && (At(i + 1) == 'x' || At(i + 1) == 'X') && DigitValue(At(i + 2)) < 16) {
            base = 16;
            i += 2;
        } else if (At(i) == '0') {
            // A leading 0 selects octal, so "010" means 8 points, and "08" reads as 0 with the 8
            // left over as coefficient A.
            base = 8;
        }
        const std::size_t digits = i;
        long long value = 0;
        for (; DigitValue(At(i)) < base; ++i) {
            // The cap keeps the value from overflowing however many digits follow.
            value = std::min(value * base + DigitValue(At(i)), 1000000000LL);
        }
        if (i == digits) {
            return Refuse(start, "the point count is " + Quoted(start) + ", not a whole number");
        }
        // The length checked here includes the sign and any 0x prefix.
        if (i - start > static_cast<std::size_t>(kMaxCountLength)) {
            return Refuse(start, "the point count is longer than " +
                                     std::to_string(kMaxCountLength) + " characters");
        }
        if (negative) {
            value = -value;
        }
        // "-0" passes as 0 points; any other negative count is refused here.
        if (value < 0 || value > kMaxPoints) {
            return Refuse(start, "the point count " + std::string(m_text.substr(start, i - start)) +
                                     " is not between 0 and " + std::to_string(kMaxPoints));
        }
        count = static_cast<int>(value);
        m_pos = i;
        return true;
    }

    bool ReadPointNumber(Item item, int count, double& value) {
        SkipSpace();
        if (At(m_pos) == kEnd) {
            // Example: a file that declares 5 points and ends before the x of point 3 reports
            // "ends after 2 of its 5 points". A missing y reports the same count as the x before
            // it.
            return Refuse(m_pos, "the file ends after " + std::to_string(item.point - 1) +
                                     " of its " + std::to_string(count) + " points");
        }
        return ReadNumber(item, value);
    }

    // An optional sign, digits with an optional point, and an optional exponent: e or E, an
    // optional sign and digits. An e without digits is not part of the number.
    bool ReadNumber(Item item, double& value) {
        SkipSpace();
        const std::size_t start = m_pos;
        if (At(start) == kEnd) {
            return Refuse(start, "the file ends before " + item.Describe());
        }
        std::size_t i = start;
        if (At(i) == '+' || At(i) == '-') {
            ++i;
        }
        // Digits may stand before the point, after it or on both sides, so "5.", ".5" and "5" are
        // numbers, while a lone "." or a lone sign is not.
        bool anyDigit = false;
        for (; IsDigit(At(i)); ++i) {
            anyDigit = true;
        }
        if (At(i) == '.') {
            for (++i; IsDigit(At(i)); ++i) {
                anyDigit = true;
            }
        }
        if (!anyDigit) {
            return Refuse(start, item.Describe() + " is " + Quoted(start) + ", not a number");
        }
        // An e without digits is left out of the number. So "1e" reads as 1, and the e stays in
        // the text for whatever is read next.
        if (At(i) == 'e' || At(i) == 'E') {
            std::size_t exponent = i + 1;
            if (At(exponent) == '+' || At(exponent) == '-') {
                ++exponent;
            }
            if (IsDigit(At(exponent))) {
                for (i = exponent; IsDigit(At(i)); ++i) {
                }
            }
        }
        if (i - start > static_cast<std::size_t>(kMaxNumberLength)) {
            return Refuse(start, item.Describe() + " is longer than " +
                                     std::to_string(kMaxNumberLength) + " characters");
        }
        const std::string_view number = m_text.substr(start, i - start);
        // from_chars accepts no leading '+', so the '+' is dropped before conversion, while a '-'
        // is passed on.
        const std::string_view convertible = number.front() == '+' ? number.substr(1) : number;
        const auto result =
            std::from_chars(convertible.data(), convertible.data() + convertible.size(), value,
                            std::chars_format::general);
        // from_chars reports out of range both for values too large and for values too small, and
        // LeadingExponent tells the two apart. "1e400" is refused, and "1e-400" becomes zero with
        // its sign kept.
        if (result.ec == std::errc::result_out_of_range) {
            if (LeadingExponent(number) >= 0) {
                return Refuse(start,
                              item.Describe() + " is " + std::string(number) + ", out of range");
            }
            value = number.front() == '-' ? -0.0 : 0.0;  // the nearest double to a tiny number
        } else if (result.ec != std::errc{} ||
                   result.ptr != convertible.data() + convertible.size()) {
            return Refuse(start, item.Describe() + " is " + Quoted(start) + ", not a number");
        }
        m_pos = i;
        return true;
    }

    // A header line: its first word, blanks, then the label up to the end of the line.
    bool ReadHeaderLine(std::string& label) {
        // Blank lines before the header line are skipped by SkipSpace. The first word, such as
        // "Time" or "s", is skipped whatever it is.
        SkipSpace();
        const std::size_t start = m_pos;
        if (At(start) == kEnd) {
            return Refuse(start, "the file ends before the header line");
        }
        std::size_t i = start;
        while (At(i) != kEnd && !IsSpace(At(i))) {
            ++i;
        }
        while (IsBlank(At(i))) {
            ++i;
        }
        const std::size_t labelStart = i;
        // The label runs to CR or LF, and that line end is left for the next SkipSpace. A line
        // holding only its first word gives an empty label.
        while (At(i) != kEnd && At(i) != '\r' && At(i) != '\n') {
            ++i;
        }
        m_pos = i;
        std::string_view text = m_text.substr(labelStart, i - labelStart);
        // Blanks before the label were skipped above, and trailing blanks are dropped here, so the
        // label is stored without either.
        while (!text.empty() && IsBlank(static_cast<unsigned char>(text.back()))) {
            text.remove_suffix(1);
        }
        if (text.size() > static_cast<std::size_t>(kMaxLabelLength)) {
            return Refuse(start, "the label is longer than " + std::to_string(kMaxLabelLength) +
                                     " characters");
        }
        if (text.find('\0') != std::string_view::npos) {
            return Refuse(start, "the label holds a NUL character");
        }
        label.assign(text);
        return true;
    }

    std::string_view m_text;
    bool m_complete;
    std::size_t m_pos = 0;
    bool m_needMore = false;
    ParseOutcome m_refusal;
};

}  // namespace

std::string FormatDataFile(const DataSeries& series, double coefficientA, double coefficientB,
                           std::string_view label) {
    // The count is clamped to 0..kMaxPoints, so the file never declares more points than the
    // parser accepts.
    const int count = std::clamp(series.count, 0, kMaxPoints);
    std::string text;
    // The reserve is only an estimate: 64 bytes for the head, the label twice, and 32 bytes per
    // point. Text that grows past it costs only a reallocation.
    text.reserve(64 + 2 * label.size() + static_cast<std::size_t>(count) * 32);

    // 16 bytes hold any int in decimal, sign included, so to_chars has room for every count.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, count).ptr;
    text.append(digits, end);
    text += kLineEnd;
    AppendNumber(text, coefficientA);
    text += kLineEnd;
    AppendNumber(text, coefficientB);
    text += kLineEnd;
    // Both header lines carry the label after a tab. The parser skips the first word of each line,
    // so "Time" and "s" are never read back.
    text += "Time\t";
    text += label;
    text += kLineEnd;
    text += "s\t";
    text += label;
    text += kLineEnd;
    for (int i = 0; i < count; ++i) {
        AppendNumber(text, series.x[i]);
        text += '\t';
        AppendNumber(text, series.y[i]);
        text += kLineEnd;
    }
    return text;
}

ParseOutcome ParseDataFile(std::string_view text, bool complete, DataFileContents& contents) {
    // Each call gets a fresh parser, so no position, refusal or NeedMore flag carries over from
    // one call to the next.
    return DataFileParser(text, complete).Parse(contents);
}
