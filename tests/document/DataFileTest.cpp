/*
 * Tests the reading and writing of the text data file. FormatDataFile turns a DataSeries, two
 * coefficients and a label into CR LF-ended text. ParseDataFile turns text back into
 * DataFileContents and reports Ok, Refused with a line and a problem, or NeedMore. The layout is a
 * point count, coefficient A, coefficient B, two header lines ending in the label, then one x,y
 * pair per point. Series and Pairs convert between flat x,y lists and those two types, and Parse
 * calls the reader with its second argument true, the form the tests treat as holding the complete
 * text.
 */
#include "DataFile.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Takes x and y values alternately; an odd last value is dropped by the halving, and only the
// first count elements of the fixed arrays are set.
std::unique_ptr<DataSeries> Series(const std::vector<double>& pairs) {
    auto series = std::make_unique<DataSeries>();
    series->count = static_cast<int>(pairs.size() / 2);
    for (int i = 0; i < series->count; ++i) {
        series->x[i] = pairs[2 * static_cast<std::size_t>(i)];
        series->y[i] = pairs[2 * static_cast<std::size_t>(i) + 1];
    }
    return series;
}

std::vector<double> Pairs(const DataFileContents& contents) {
    std::vector<double> pairs;
    for (std::size_t i = 0; i < contents.x.size(); ++i) {
        pairs.push_back(contents.x[i]);
        pairs.push_back(contents.y[i]);
    }
    return pairs;
}

ParseOutcome Parse(const std::string& text, DataFileContents& contents) {
    return ParseDataFile(text, true, contents);
}

TEST(DataFileTest, WritesTheExampleFileExactly) {
    const auto series = Series({4.5e-6, 2.5, 0.0005045, 2.51953, 0.0010045, 2.53906});
    EXPECT_EQ(FormatDataFile(*series, 1.0, 0.0, "Volts"),
              "3\r\n1\r\n0\r\nTime\tVolts\r\ns\tVolts\r\n"
              "4.5e-006\t2.5\r\n0.0005045\t2.51953\r\n0.0010045\t2.53906\r\n");
    EXPECT_EQ(FormatDataFile(*Series({}), 1.0, 0.0, ""), "0\r\n1\r\n0\r\nTime\t\r\ns\t\r\n");
}

TEST(DataFileTest, WritesNumbersWithSixDigitsAndThreeExponentDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {2000, "2000"},
        {1, "1"},
        {0.05, "0.05"},
        {-1.875, "-1.875"},
        {0.123456789, "0.123457"},
        {0.0001, "0.0001"},
        {0.00001, "1e-005"},
        {1e-07, "1e-007"},
        {123456, "123456"},
        {1234567, "1.23457e+006"},
        {999999.5, "1e+006"},
        {-0.0, "-0"},
        {-2.5e-300, "-2.5e-300"},
    };
    // Each value is written both as coefficient A and as the x of the only point, so both must
    // give the same text. The cases follow %g with six significant digits and three exponent
    // digits: 0.0001 stays fixed but 0.00001 becomes 1e-005, 0.123456789 rounds to 0.123457, and
    // 999999.5 rounds to 1000000, which needs seven digits and so becomes 1e+006.
    for (const auto& c : cases) {
        const auto series = Series({c.value, 0.0});
        const std::string text = FormatDataFile(*series, c.value, 0.0, "");
        const std::string expected =
            std::string("1\r\n") + c.text + "\r\n0\r\nTime\t\r\ns\t\r\n" + c.text + "\t0\r\n";
        EXPECT_EQ(text, expected) << c.text;
    }
}

// Items are split by any run of blanks, tabs, vertical tabs, form feeds or line ends of any kind,
// so several may share a line. The label comes from the second header line and keeps its inner
// blanks. Pair lines past the count are not read, and 27 characters for a number and 255 for a
// label are still taken.
TEST(DataFileTest, ReadsAcceptedLayouts) {
    const std::vector<double> example = {4.5e-6, 2.5, 0.0005045, 2.51953, 0.0010045, 2.53906};
    const struct {
        const char* name;
        std::string text;
        double coefficientA;
        std::string label;
        std::vector<double> pairs;
    } cases[] = {
        {"as written",
         "3\r\n1\r\n0\r\nTime\tVolts\r\ns\tVolts\r\n"
         "4.5e-006\t2.5\r\n0.0005045\t2.51953\r\n0.0010045\t2.53906\r\n",
         1.0, "Volts", example},
        {"LF line ends",
         "3\n1\n0\nTime\tVolts\ns\tVolts\n4.5e-006\t2.5\n0.0005045\t2.51953\n0.0010045\t2.53906\n",
         1.0, "Volts", example},
        {"CR line ends",
         "3\r1\r0\rTime\tVolts\rs\tVolts\r4.5e-006\t2.5\r0.0005045\t2.51953\r0.0010045\t2.53906",
         1.0, "Volts", example},
        {"blanks for tabs, items run together",
         " 3 1   0\nTime  Volts \n s Volts\n4.5e-006 2.5 0.0005045\v2.51953\f\n\n0.0010045   "
         "2.53906",
         1.0, "Volts", example},
        {"pair lines beyond the count",
         "1\n1\n0\nTime\tV\ns\tV\n1\t2\n3\t4\nnot read\n",
         1.0,
         "V",
         {1, 2}},
        {"empty label", "1\r\n1\r\n0\r\nTime\t\r\ns\t\r\n1\t2\r\n", 1.0, "", {1, 2}},
        {"label of several words",
         "1\n1\n0\nTime\tstrain gauge 3 (mV)\ns\tstrain gauge 3 (mV)\n1 2",
         1.0,
         "strain gauge 3 (mV)",
         {1, 2}},
        {"the second label counts", "0\n1\n0\nTime\tA\ns\tB\n", 1.0, "B", {}},
        {"number forms",
         "2\n+.5\n0\nTime\tV\ns\tV\n5.\t-1.5E+003\n1e-400\t-1e-400\n",
         0.5,
         "V",
         {5, -1500, 0, -0.0}},
        {"an e without digits after the last point",
         "1\n1\n0\nTime\tV\ns\tV\n1\t2.5e",
         1.0,
         "V",
         {1, 2.5}},
        {"27-character number", "0\n1.0000000000000000000000001\n0\nTime\tV\ns\tV\n", 1.0, "V", {}},
        {"255-character label",
         "0\n1\n0\nTime\t" + std::string(255, 'L') + "\ns\t" + std::string(255, 'L') + "\n",
         1.0,
         std::string(255, 'L'),
         {}},
    };
    for (const auto& c : cases) {
        DataFileContents contents;
        const ParseOutcome outcome = Parse(c.text, contents);
        ASSERT_EQ(outcome.status, ParseStatus::Ok) << c.name << ": " << outcome.problem;
        EXPECT_EQ(contents.coefficientA, c.coefficientA) << c.name;
        EXPECT_EQ(contents.coefficientB, 0.0) << c.name;
        EXPECT_EQ(contents.label, c.label) << c.name;
        EXPECT_EQ(Pairs(contents), c.pairs) << c.name;
        // EXPECT_EQ on doubles treats -0 and 0 as equal, so the sign bits are compared apart; this
        // shows that -1e-400 underflows to -0.
        for (std::size_t i = 0; i < c.pairs.size(); ++i) {
            EXPECT_EQ(std::signbit(Pairs(contents)[i]), std::signbit(c.pairs[i])) << c.name;
        }
    }
}

// The count takes C base prefixes, 0x or 0X for hex and a leading 0 for octal, so "010" and the
// 15-character "000000000000010" both give 8; twelve pairs follow so every count up to 10 is met.
TEST(DataFileTest, ReadsTheCountWithBasePrefixes) {
    const struct {
        const char* text;
        std::size_t count;
    } cases[] = {
        {"2", 2},     {"+2", 2},  {"-0", 0}, {"0x2", 2},
        {"0X0a", 10}, {"010", 8}, {"0", 0},  {"000000000000010", 8},
    };
    std::string points;
    for (int i = 0; i < 12; ++i) {
        points += std::to_string(i) + "\t" + std::to_string(-i) + "\r\n";
    }
    for (const auto& c : cases) {
        DataFileContents contents;
        const std::string text = std::string(c.text) + "\r\n1\r\n0\r\nTime\t\r\ns\t\r\n" + points;
        ASSERT_EQ(Parse(text, contents).status, ParseStatus::Ok) << c.text;
        EXPECT_EQ(contents.x.size(), c.count) << c.text;
    }
}

TEST(DataFileTest, RefusesFilesItCannotTakeWhole) {
    const std::string header = "1\n1\n0\nTime\tV\ns\tV\n";
    const struct {
        std::string text;
        int line;
        std::string problem;
    } cases[] = {
        {"", 1, "the file holds no point count"},
        {" \r\n\n ", 3, "the file holds no point count"},
        {"-1\n1\n0\n", 1, "the point count -1 is not between 0 and 10000"},
        {"10001\n1\n0\n", 1, "the point count 10001 is not between 0 and 10000"},
        {"0x2711\n1\n0\n", 1, "the point count 0x2711 is not between 0 and 10000"},
        {"Volts\n", 1, "the point count is \"Volts\", not a whole number"},
        {"0000000000000002\n", 1, "the point count is longer than 15 characters"},
        {"0x\n1\n0\n", 1, "coefficient A is \"x\", not a number"},
        {"1\n1\n", 3, "the file ends before coefficient B"},
        {"1\n1.00000000000000000000000001\n", 2, "coefficient A is longer than 27 characters"},
        {"1\n1\n1e999\n", 3, "coefficient B is 1e999, out of range"},
        {"1\n1\n0\n", 4, "the file ends before the header line"},
        {"1\n1\n0\nTime\tV\n", 5, "the file ends before the header line"},
        {"3\n1\n0\nTime\tV\ns\tV\n1\t2\n3\t4\n", 8, "the file ends after 2 of its 3 points"},
        {"2\n1\n0\nTime\tV\ns\tV\n1\t2\n3", 7, "the file ends after 1 of its 2 points"},
        {header + "1\tV\n", 6, "y of point 1 is \"V\", not a number"},
        {header + "nan\t1\n", 6, "x of point 1 is \"nan\", not a number"},
        {header + "-inf\t1\n", 6, "x of point 1 is \"-inf\", not a number"},
        {"2\n1\n0\nTime\tV\ns\tV\n1\t2.5e\n3\t4\n", 6, "x of point 2 is \"e\", not a number"},
        {header + std::string("1\t\0002\n", 5), 6, "y of point 1 is \"?2\", not a number"},
        {"0\n1\n0\nTime\tV" + std::string(1, '\0') + "\ns\tV\n", 4,
         "the label holds a NUL character"},
        {"0\n1\n0\nTime\tV\ns\t" + std::string(256, 'L') + "\n", 5,
         "the label is longer than 255 characters"},
    };
    for (const auto& c : cases) {
        DataFileContents contents;
        const ParseOutcome outcome = Parse(c.text, contents);
        EXPECT_EQ(outcome.status, ParseStatus::Refused) << c.problem;
        EXPECT_EQ(outcome.line, c.line) << c.problem;
        EXPECT_EQ(outcome.problem, c.problem);
    }
}

// The file is read piece by piece: every text cut short must ask for more, never be refused or
// taken, and the whole text is taken even when the reader cannot know that it is whole.
TEST(DataFileTest, AsksForMoreUntilThePointsAreComplete) {
    const std::string text =
        "0x3\r\n1\r\n0\r\nTime\tVolts\r\ns\tVolts\r\n"
        "4.5e-006\t2.5\r\n0.0005045\t2.51953\r\n0.0010045\t2.53906\r\n";
    // Every prefix that stops before the final CR must ask for more, including "0" and "0x", which
    // could still grow into "0x3" although "0x" alone is refused when the text is known whole.
    for (std::size_t length = 0; length < text.size() - 1; ++length) {
        DataFileContents contents;
        EXPECT_EQ(ParseDataFile(text.substr(0, length), false, contents).status,
                  ParseStatus::NeedMore)
            << length;
    }
    DataFileContents contents;
    EXPECT_EQ(ParseDataFile(text, false, contents).status, ParseStatus::Ok);
    EXPECT_EQ(contents.label, "Volts");
    // Text that can never become a valid file is refused at once instead of asking for more.
    EXPECT_EQ(ParseDataFile("Volts\n", false, contents).status, ParseStatus::Refused);
}

TEST(DataFileTest, RoundTripKeepsLabelsAndSixDigitsOfEveryPoint) {
    // A fixed seed gives the same values on every run; magnitudes from 1e-40 to 1e40 make both
    // fixed and exponent forms appear.
    std::mt19937 random(6);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-40, 40);
    auto series = std::make_unique<DataSeries>();
    series->count = kMaxPoints;
    for (int i = 0; i < kMaxPoints; ++i) {
        series->x[i] = mantissa(random) * std::pow(10.0, exponent(random));
        series->y[i] = mantissa(random) * std::pow(10.0, exponent(random));
    }
    for (const std::string label : {"", "Volts", "strain gauge 3 (mV)"}) {
        DataFileContents contents;
        const std::string text = FormatDataFile(*series, -0.125, 3e-12, label);
        ASSERT_EQ(Parse(text, contents).status, ParseStatus::Ok) << label;
        EXPECT_EQ(contents.label, label);
        // -0.125 and 3e-12 need at most six digits, so they must come back exactly.
        EXPECT_EQ(contents.coefficientA, -0.125);
        EXPECT_EQ(contents.coefficientB, 3e-12);
        ASSERT_EQ(contents.x.size(), static_cast<std::size_t>(kMaxPoints));
        for (int i = 0; i < kMaxPoints; ++i) {
            const auto point = static_cast<std::size_t>(i);
            // Six significant digits round by at most half a unit in the sixth digit, a relative
            // error of at most 5e-6.
            EXPECT_NEAR(contents.x[point], series->x[i], 5e-6 * std::fabs(series->x[i]));
            EXPECT_NEAR(contents.y[point], series->y[i], 5e-6 * std::fabs(series->y[i]));
        }
    }
}

TEST(DataFileTest, TextsDoNotDependOnTheLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // setlocale's result may be overwritten by the next call, so it is copied before the locale
    // changes.
    const std::string saved = previous != nullptr ? previous : "C";
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no German locale";
    }
    const auto series = Series({0.05, -1.875});
    const std::string text = FormatDataFile(*series, 2.5, 1234567.0, "V");
    DataFileContents contents;
    const ParseOutcome outcome = Parse(text, contents);
    // The locale is put back before any assertion, since a failed ASSERT returns at once and would
    // leave later tests in a locale whose decimal separator is a comma.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(text, "1\r\n2.5\r\n1.23457e+006\r\nTime\tV\r\ns\tV\r\n0.05\t-1.875\r\n");
    ASSERT_EQ(outcome.status, ParseStatus::Ok);
    EXPECT_EQ(Pairs(contents), (std::vector<double>{0.05, -1.875}));
    EXPECT_EQ(contents.coefficientA, 2.5);
}

}  // namespace
