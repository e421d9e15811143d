#pragma once

#include <string>

// Number texts as the C library's printf writes them in the "C" locale, whatever the process
// locale is, with no limit on their length. For the exponent forms, `exponentDigits` is the least
// number of exponent digits (printf's own is 2; the program's texts use 3).

// "%.*f"
std::string FormatFixed(double value, int precision);
// "%.*e"
std::string FormatScientific(double value, int precision, int exponentDigits = 2);
// "%.*g"
std::string FormatGeneral(double value, int precision, int exponentDigits = 2);
