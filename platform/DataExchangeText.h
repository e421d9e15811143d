#pragma once

#include <optional>
#include <string>
#include <string_view>

// How dialog boxes read numbers from their edit boxes, without any window: the first
// kExchangeTextLimit characters of the box are read; blanks and tabs around the number are
// allowed, anything else left over makes the text unreadable. Independent of the locale.

inline constexpr std::size_t kExchangeTextLimit = 31;

// One real number: an optional sign, decimal digits with an optional point (at least one digit),
// and an optional exponent (e or E, an optional sign, digits). "nan", "inf" and hexadecimal
// numbers are not numbers here, so the result is never NaN. A magnitude too large for a double
// reads as an infinity of its sign, one too small as a zero of its sign.
std::optional<double> ParseExchangeDouble(std::string_view text);

// One decimal integer with an optional sign. A value beyond the range of int reads as the nearest
// int (INT_MIN or INT_MAX), so that a range check refuses it.
std::optional<int> ParseExchangeInt(std::string_view text);

// The texts a dialog box shows for an entry it cannot take.
inline constexpr const char* kEnterNumberMessage = "Please enter a number.";
inline constexpr const char* kEnterIntegerMessage = "Please enter an integer.";
// "Please enter a number between 5 and 6.", the bounds with 15 significant digits.
std::string NumberRangeMessage(double minimum, double maximum);
// "Please enter an integer between 1 and 10000."
std::string IntegerRangeMessage(long minimum, long maximum);
