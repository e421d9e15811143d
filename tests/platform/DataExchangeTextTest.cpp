/*
 * Tests the text parsing used when values are read from dialog fields, together with the messages
 * shown when a value is out of range. ParseExchangeDouble and ParseExchangeInt accept one decimal
 * number with blanks around it and return no value otherwise; both read only the first 31
 * characters. ParseExchangeInt saturates at the int limits, and ParseExchangeDouble overflows to
 * infinity and underflows to zero.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "DataExchangeText.h"

namespace {

struct RealCase {
    const char* text;
    bool accepted;
    double value;
};

TEST(DataExchangeText, ReadsOneRealNumberWithBlanksAround) {
    const double inf = std::numeric_limits<double>::infinity();
    // Out-of-range exponents are accepted and give infinity or zero; written nan, inf and
    // hexadecimal forms are refused, as is a trailing newline, though tabs and spaces are
    // accepted.
    const RealCase cases[] = {
        {"2000", true, 2000.0},
        {" 300 ", true, 300.0},
        {"\t1500.5\t ", true, 1500.5},
        {"+5", true, 5.0},
        {"-0.25", true, -0.25},
        {"5.", true, 5.0},
        {".5", true, 0.5},
        {"1e3", true, 1000.0},
        {"2.5E-1", true, 0.25},
        {"1e400", true, inf},
        {"-1e400", true, -inf},
        {"1e-400", true, 0.0},
        {"0.000001e-999999999999", true, 0.0},
        {"0e999999", true, 0.0},
        {"", false, 0},
        {"   ", false, 0},
        {"300 Hz", false, 0},
        {"1 2", false, 0},
        {"5,5", false, 0},
        {".", false, 0},
        {"-", false, 0},
        {"1e", false, 0},
        {"1e+", false, 0},
        {"e5", false, 0},
        {"nan", false, 0},
        {"NAN", false, 0},
        {"inf", false, 0},
        {"-infinity", false, 0},
        {"0x10", false, 0},
        {"0x1p3", false, 0},
        {"++5", false, 0},
        {"5\n", false, 0},
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> value = ParseExchangeDouble(c.text);
        ASSERT_EQ(value.has_value(), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(*value, c.value);
        }
    }
    // An underflow to zero keeps the minus sign.
    EXPECT_TRUE(std::signbit(*ParseExchangeDouble("-1e-400")));

    // Only the first 31 characters are read: what follows them does not count.
    EXPECT_EQ(ParseExchangeDouble("300" + std::string(28, ' ') + "Hz"), 300.0);
    // "300", 27 blanks and "Hz" put the H at character 31, inside the part that is read, so the
    // text is refused.
    EXPECT_EQ(ParseExchangeDouble("300" + std::string(27, ' ') + "Hz"), std::nullopt);
    // The first 31 characters are 1 followed by 30 zeros, far beyond int, so the result saturates
    // to INT_MAX and the final 5 is never read.
    EXPECT_EQ(ParseExchangeInt("1" + std::string(30, '0') + "5"), INT_MAX);
}

struct IntCase {
    const char* text;
    bool accepted;
    int value;
};

TEST(DataExchangeText, ReadsOneDecimalIntegerAndSaturatesBeyondInt) {
    // Values past either int limit saturate instead of failing; only digits with one optional sign
    // and blanks around them are accepted.
    const IntCase cases[] = {
        {"1050", true, 1050},
        {" \t+7 ", true, 7},
        {"-12", true, -12},
        {"007", true, 7},
        {"2147483647", true, INT_MAX},
        {"2147483648", true, INT_MAX},
        {"99999999999999999999999999999", true, INT_MAX},
        {"-2147483648", true, INT_MIN},
        {"-99999999999999999999999999999", true, INT_MIN},
        {"12.5", false, 0},
        {"1e3", false, 0},
        {"0x10", false, 0},
        {"", false, 0},
        {"+", false, 0},
        {"10 points", false, 0},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<int> value = ParseExchangeInt(c.text);
        ASSERT_EQ(value.has_value(), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(*value, c.value);
        }
    }
}

TEST(DataExchangeText, RangeMessagesWriteTheirBounds) {
    // The bounds are written in shortest form, 5 rather than 5.000000.
    EXPECT_EQ(NumberRangeMessage(5.0, 6.0), "Please enter a number between 5 and 6.");
    EXPECT_EQ(NumberRangeMessage(0.1, 2000.75), "Please enter a number between 0.1 and 2000.75.");
    EXPECT_EQ(IntegerRangeMessage(1, 10000), "Please enter an integer between 1 and 10000.");
    EXPECT_EQ(IntegerRangeMessage(-5, 5), "Please enter an integer between -5 and 5.");
}

}  // namespace
