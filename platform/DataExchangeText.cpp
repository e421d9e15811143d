/*
 * Parses edit-box text into numbers and builds the range messages, with no widget involved. Both
 * parsers first cut the text to the limit and strip blanks and tabs with ReadablePart. The
 * real-number parser checks the grammar itself with ScanReal and passes only the unsigned part to
 * std::from_chars, so ScanReal alone decides what syntax is taken. The sign is applied afterwards,
 * which keeps it on results that overflow or underflow. For those, DecimalMagnitude decides
 * between infinity and zero.
 */
#include "DataExchangeText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <limits>
#include <system_error>

#include "NumberFormat.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSign(char c) {
    return c == '+' || c == '-';
}

// What is read of an edit box: its first characters, without the blanks and tabs around them.
std::string_view ReadablePart(std::string_view text) {
    // The text is cut before it is trimmed: 28 spaces followed by "12345" leaves only "123".
    text = text.substr(0, std::min(text.size(), kExchangeTextLimit));
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    return i;
}

// The parts of a real number in the text, or nothing when the text is not exactly one.
struct RealSyntax {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    bool exponentNegative = false;
    std::string_view exponentDigits;
    std::string_view unsignedText;  // from the first digit or point to the end
};

std::optional<RealSyntax> ScanReal(std::string_view text) {
    RealSyntax syntax;
    std::size_t i = 0;
    // At most one sign is taken, so "+-1" fails: no digit or point follows the first sign.
    if (i < text.size() && IsSign(text[i])) {
        syntax.negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    const std::size_t integerEnd = SkipDigits(text, start);
    syntax.integerDigits = text.substr(start, integerEnd - start);
    i = integerEnd;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, i + 1);
        syntax.fractionDigits = text.substr(i + 1, fractionEnd - i - 1);
        i = fractionEnd;
    }
    // Refuses "", "." and "e5". "5." and ".5" pass.
    if (syntax.integerDigits.empty() && syntax.fractionDigits.empty()) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && IsSign(text[j])) {
            syntax.exponentNegative = text[j] == '-';
            ++j;
        }
        const std::size_t exponentEnd = SkipDigits(text, j);
        // "2e" and "2e+" are refused: an exponent marker needs digits.
        if (exponentEnd == j) {
            return std::nullopt;
        }
        syntax.exponentDigits = text.substr(j, exponentEnd - j);
        i = exponentEnd;
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    // This includes the exponent, so from_chars reads the whole number apart from its sign.
    syntax.unsignedText = text.substr(start);
    return syntax;
}

// The decimal exponent of the first significant digit, for a number whose digits are not all
// zero. Only its sign matters; the exponent is capped far beyond what a double can hold.
long DecimalMagnitude(const RealSyntax& syntax) {
    constexpr long kCap = 100000;
    long exponent = 0;
    for (const char c : syntax.exponentDigits) {
        // The cap keeps the sum from overflowing long, however many exponent digits are typed.
        exponent = std::min(exponent * 10 + (c - '0'), kCap);
    }
    if (syntax.exponentNegative) {
        exponent = -exponent;
    }
    const std::size_t firstSignificant = syntax.integerDigits.find_first_not_of('0');
    if (firstSignificant != std::string_view::npos) {
        // For "123e-2": -2 + 3 - 1 = 0, the exponent of 1.23.
        return exponent + static_cast<long>(syntax.integerDigits.size() - firstSignificant) - 1;
    }
    const std::size_t leadingZeros =
        std::min(syntax.fractionDigits.find_first_not_of('0'), syntax.fractionDigits.size());
    // For "0.00045": three leading zeros give 0 - 3 - 1 = -4, matching 4.5e-4.
    return exponent - static_cast<long>(leadingZeros) - 1;
}

std::string IntegerText(long value) {
    // Twenty-four bytes hold any 64-bit long with its sign, and std::to_chars ignores the locale.
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

std::optional<double> ParseExchangeDouble(std::string_view text) {
    const std::optional<RealSyntax> syntax = ScanReal(ReadablePart(text));
    if (!syntax) {
        return std::nullopt;
    }
    const char* first = syntax->unsignedText.data();
    const char* last = first + syntax->unsignedText.size();
    double value = 0.0;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    // std::from_chars leaves the value unchanged when out of range, so it is set here. "1e400" has
    // magnitude 400 and gives infinity; "1e-400" gives 0.0. The sign is applied afterwards, giving
    // -inf or -0.0.
    if (result.ec == std::errc::result_out_of_range) {
        value = DecimalMagnitude(*syntax) < 0 ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (result.ec != std::errc{} || result.ptr != last) {
        return std::nullopt;
    }
    return syntax->negative ? -value : value;
}

std::optional<int> ParseExchangeInt(std::string_view text) {
    const std::string_view number = ReadablePart(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < number.size() && IsSign(number[i])) {
        negative = number[i] == '-';
        ++i;
    }
    const std::size_t digitsEnd = SkipDigits(number, i);
    // A lone sign, or anything after the digits such as "12 3", is refused.
    if (digitsEnd == i || digitsEnd != number.size()) {
        return std::nullopt;
    }
    // Saturates just beyond the range of int; the sign is applied afterwards.
    constexpr long long kLimit = static_cast<long long>(INT_MAX) + 1;
    long long magnitude = 0;
    for (; i < digitsEnd; ++i) {
        // The magnitude stops at 2147483648, so "99999999999" cannot overflow long long.
        // "-2147483648" gives exactly INT_MIN, and "2147483648" clamps to INT_MAX.
        magnitude = std::min(magnitude * 10 + (number[i] - '0'), kLimit);
    }
    const long long value = negative ? -magnitude : magnitude;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::string NumberRangeMessage(double minimum, double maximum) {
    return "Please enter a number between " + FormatGeneral(minimum, 15) + " and " +
           FormatGeneral(maximum, 15) + ".";
}

std::string IntegerRangeMessage(long minimum, long maximum) {
    return "Please enter an integer between " + IntegerText(minimum) + " and " +
           IntegerText(maximum) + ".";
}
