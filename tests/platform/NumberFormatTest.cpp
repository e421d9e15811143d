/*
 * Checks that the number formatting helpers give the same text as printf in the C locale, whatever
 * locale the process uses. The expected strings show that FormatGeneral's and FormatScientific's
 * last argument sets the number of exponent digits, and that infinities and NaN are written as inf
 * and nan.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "NumberFormat.h"

namespace {

TEST(NumberFormatTest, MatchesPrintfInTheCLocale) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::string texts[] = {
        FormatFixed(3.2499999999999987, 2),
        FormatFixed(-0.05, 2),
        FormatFixed(-0.001, 2),
        FormatFixed(1.5, 3),
        FormatGeneral(2000, 15),
        FormatGeneral(5.25, 15),
        FormatGeneral(0.00001, 6, 3),
        FormatGeneral(1234567, 6, 3),
        FormatGeneral(999999.5, 6, 3),
        FormatGeneral(-0.0, 6, 3),
        FormatGeneral(0.123456789, 6, 3),
        FormatScientific(2.0, 2, 3),
        FormatScientific(-1e-11, 2, 3),
        FormatScientific(0.0, 2, 3),
        FormatScientific(1e100, 2, 3),
        FormatFixed(inf, 2),
        FormatGeneral(-inf, 6, 3),
        FormatFixed(std::nan(""), 3),
    };
    // 3.2499999999999987 rounds up to 3.25, and -0.001 keeps its sign as "-0.00"; with 3 exponent
    // digits, 1e-5 in general form becomes "1e-005".
    const char* expected[] = {
        "3.25",       "-0.05",        "-0.00",     "1.500", "2000",     "5.25",
        "1e-005",     "1.23457e+006", "1e+006",    "-0",    "0.123457", "2.00e+000",
        "-1.00e-011", "0.00e+000",    "1.00e+100", "inf",   "-inf",     "nan",
    };
    ASSERT_EQ(std::size(texts), std::size(expected));
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        EXPECT_EQ(texts[i], expected[i]) << "case " << i;
    }
}

TEST(NumberFormatTest, HugeValuesAreWrittenInFull) {
    const std::string text = FormatFixed(1e300, 2);
    // 1e300 in fixed form has 301 integer digits, followed by ".00".
    EXPECT_EQ(text.size(), 301u + 3u);
    EXPECT_EQ(text.substr(0, 2), "10");
    EXPECT_EQ(text.substr(text.size() - 3), ".00");
    // The largest double has 309 integer digits, plus the minus sign and ".00".
    EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::max(), 2).size(), 1u + 309u + 3u);
}

TEST(NumberFormatTest, IgnoresTheProcessLocale) {
    // That locale writes a comma as the decimal mark, so a dot in the results shows the process
    // locale was ignored.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_FAIL() << "the locale de_DE.UTF-8 is missing; the set-up script generates it";
    }
    const std::string fixed = FormatFixed(3.25, 2);
    const std::string general = FormatGeneral(0.05, 6, 3);
    // The C locale is set again before the checks, so a failing check cannot leave later tests in
    // that locale.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(fixed, "3.25");
    EXPECT_EQ(general, "0.05");
}

}  // namespace
