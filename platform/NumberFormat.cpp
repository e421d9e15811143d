/*
 * Formats doubles with std::to_chars, whose precision forms write what printf writes in the C
 * locale, so the process locale never changes the decimal point; the exponent forms then pad the
 * exponent to a least width.
 */
#include "NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace {

// Fixed notation of the largest double needs 309 integer digits.
constexpr int kMaxIntegerDigits = 320;
// Precision is clamped to 0..400, so a negative precision formats with no digits after the point.
constexpr int kMaxPrecision = 400;

std::string ToChars(double value, std::chars_format format, int precision) {
    precision = std::clamp(precision, 0, kMaxPrecision);
    // Room for the longest integer part, the requested digits and 16 more for sign, point and
    // exponent; it is cut to the written length afterwards, since to_chars writes no terminator.
    std::string text(static_cast<std::size_t>(kMaxIntegerDigits + precision + 16), '\0');
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, format, precision);
    if (result.ec != std::errc{}) {
        // A failed conversion gives an empty string.
        return {};
    }
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    return text;
}

void WidenExponent(std::string& text, int exponentDigits) {
    const auto e = text.find('e');
    // Texts without an exponent, such as fixed results of the general form or inf and nan, are
    // left as they are.
    if (e == std::string::npos || e + 1 >= text.size()) {
        return;
    }
    const std::size_t digitsStart = e + 2;  // after the sign, which to_chars always writes
    const int digits = static_cast<int>(text.size() - digitsStart);
    if (digits < exponentDigits) {
        // Zeros go after the sign: "1.5e+05" with 3 exponent digits becomes "1.5e+005"; a longer
        // exponent is never shortened.
        text.insert(digitsStart, static_cast<std::size_t>(exponentDigits - digits), '0');
    }
}

}  // namespace

std::string FormatFixed(double value, int precision) {
    return ToChars(value, std::chars_format::fixed, precision);
}

std::string FormatScientific(double value, int precision, int exponentDigits) {
    std::string text = ToChars(value, std::chars_format::scientific, precision);
    WidenExponent(text, exponentDigits);
    return text;
}

std::string FormatGeneral(double value, int precision, int exponentDigits) {
    // printf treats a precision of 0 as 1 for %g.
    std::string text = ToChars(value, std::chars_format::general, std::max(precision, 1));
    WidenExponent(text, exponentDigits);
    return text;
}
