/*
 * Drives CKestoDoc::ComputeSpectrum, which turns the voltage series m_voltage into the spectrum
 * m_spectrum, and the free function SpectrumTransformSize. Each test starts from MakeDoc, whose
 * spectrum holds -99 everywhere and a count of 7. It fills the voltage with FillRun, may damage
 * the count or two sample times, computes, and then checks the point count, the frequency axis and
 * the magnitudes. The expected values fix how the transform size follows from the count and how
 * the frequency step follows from the sample times, and that every run gives identical doubles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "KestoDoc.h"
#include "Spectrum.h"

namespace {

constexpr double kPi = 3.141592653589793;

// A document whose series hold recognisable garbage, so that stale values show up.
std::unique_ptr<CKestoDoc> MakeDoc() {
    auto doc = std::make_unique<CKestoDoc>();
    // Every slot up to kMaxPoints is filled, so any point the computation leaves unwritten reads
    // -99.
    for (int i = 0; i < kMaxPoints; ++i) {
        doc->m_spectrum.x[i] = -99.0;
        doc->m_spectrum.y[i] = -99.0;
    }
    // A stale, nonzero count, so an expected count of 0 must have been written by ComputeSpectrum.
    doc->m_spectrum.count = 7;
    return doc;
}

// count samples at rate hertz: time i / rate, value offset + sin(2 pi frequency t).
void FillRun(DataSeries& v, int count, double rate, double offset, double frequency) {
    for (int i = 0; i < count; ++i) {
        // Sample i lies at i / rate seconds; at 2000 Hz, sample 1024 lies at 0.512 s.
        v.x[i] = i / rate;
        v.y[i] = offset + std::sin(2.0 * kPi * frequency * v.x[i]);
    }
    v.count = count;
}

TEST(SpectrumTest, DefaultRunGivesBinsOfTheSamplingRateOverNMinusOne) {
    auto doc = MakeDoc();
    // 1050 samples give a transform size of 1024, the largest power of two below the count, and so
    // 512 points.
    FillRun(doc->m_voltage, 1050, 2000.0, 2.5, 100.0);
    doc->ComputeSpectrum();

    const DataSeries& s = doc->m_spectrum;
    ASSERT_EQ(s.count, 512);
    // The step is 1 / (x[1024] - x[1]) = 2000 / 1023, about 1.955 Hz. Point p lies at (p - 1) *
    // df, hence x[2] = df and x[511] = 510 * df.
    const double df = 2000.0 / 1023.0;
    EXPECT_NEAR(s.x[2], df, 1e-12);
    EXPECT_NEAR(s.x[511], 510.0 * df, 1e-9);
    // The first two points are zero on both axes even though the signal has an offset of 2.5.
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(s.x[p], 0.0);
        EXPECT_EQ(s.y[p], 0.0);
    }
    int largest = 0;
    for (int p = 0; p < s.count; ++p) {
        if (s.y[p] > s.y[largest]) {
            largest = p;
        }
    }
    // 100 Hz / df = 100 * 1023 / 2000 = 51.15. The nearest step is 51, which is point 52, at 51 *
    // df = 99.70674 Hz.
    EXPECT_EQ(largest, 52);
    EXPECT_NEAR(s.x[52], 99.70674, 1e-5);
    EXPECT_NEAR(s.y[52], 479.0, 0.5);
}

// Every rounding step is fixed (the recurrence, the single-precision split terms, the order of the
// sums), so a run gives the same doubles wherever it is computed.
TEST(SpectrumTest, DefaultRunIsReproducedToTheLastDigit) {
    // The comparisons below are exact double equality, not a tolerance.
    auto doc = MakeDoc();
    FillRun(doc->m_voltage, 1050, 2000.0, 2.5, 100.0);
    doc->ComputeSpectrum();

    struct Point {
        int index;
        double x;
        double y;
    };
    const Point points[] = {
        {2, 1.955034213098729, 2.6583841249458215},   {3, 3.910068426197458, 2.6629155346656637},
        {52, 99.70674486803519, 478.97148817722984},  {53, 101.66177908113391, 119.74646899434022},
        {100, 193.54838709677418, 2.117071087999147}, {511, 997.0674486803518, 0.420816290124933},
    };
    for (const Point& p : points) {
        EXPECT_EQ(doc->m_spectrum.x[p.index], p.x) << "point " << p.index;
        EXPECT_EQ(doc->m_spectrum.y[p.index], p.y) << "point " << p.index;
    }
}

TEST(SpectrumTest, RunShorterThanATenthOfASecondFallsBackToAStepOfThree) {
    auto doc = MakeDoc();
    // 200 samples at 2000 Hz span less than 0.1 s. The transform size of 128 gives 64 points, and
    // the step falls back to 3.
    FillRun(doc->m_voltage, 200, 2000.0, 0.0, 100.0);
    doc->ComputeSpectrum();

    ASSERT_EQ(doc->m_spectrum.count, 64);
    EXPECT_EQ(doc->m_spectrum.x[0], 0.0);
    for (int p = 1; p < 64; ++p) {
        // x[1] = 0, x[2] = 3, ..., x[63] = 186.
        EXPECT_EQ(doc->m_spectrum.x[p], 3.0 * (p - 1)) << "point " << p;
    }
}

TEST(SpectrumTest, ConstantInputHasNoVisibleMagnitude) {
    // A tiny run, the default run and a count above the capacity, all holding a constant 2.5.
    for (int count : {9, 1050, 10000}) {
        auto doc = MakeDoc();
        FillRun(doc->m_voltage, count, 2000.0, 2.5, 0.0);
        doc->ComputeSpectrum();
        ASSERT_GT(doc->m_spectrum.count, 0);
        for (int p = 0; p < doc->m_spectrum.count; ++p) {
            EXPECT_NEAR(doc->m_spectrum.y[p], 0.0, 1e-9) << "count " << count << " point " << p;
        }
    }
}

// Counts the acquisition never passes are read as a valid series all the same: below two samples
// the spectrum is empty, beyond the capacity the capacity is used.
TEST(SpectrumTest, SmallAndOutOfRangeCountsGiveAValidSeries) {
    struct Case {
        int count;
        int points;
    };
    // points = SpectrumTransformSize(count) / 2 with the count capped at the capacity. For example
    // 17 gives size 16 and 8 points, 1025 gives 512 points, and 2 gives size 1 and no points.
    // Every count from 8193 up, including INT_MAX, gives 4096.
    const Case cases[] = {
        {-5, 0},
        {0, 0},
        {1, 0},
        {2, 0},
        {3, 1},
        {4, 1},
        {5, 2},
        {8, 2},
        {9, 4},
        {16, 4},
        {17, 8},
        {1024, 256},
        {1025, 512},
        {8193, 4096},
        {10000, 4096},
        {10001, 4096},
        {std::numeric_limits<int>::max(), 4096},
    };
    for (const Case& c : cases) {
        auto doc = MakeDoc();
        // Times and values are valid over the whole capacity; only the count is then set to the
        // case.
        FillRun(doc->m_voltage, kMaxPoints, 2000.0, 1.0, 0.0);
        doc->m_voltage.count = c.count;
        doc->ComputeSpectrum();
        ASSERT_EQ(doc->m_spectrum.count, c.points) << "count " << c.count;
        // Where at most two points exist, they must be zeroed, not left at the -99 fill.
        if (c.points <= 2) {
            for (int p = 0; p < c.points; ++p) {
                EXPECT_EQ(doc->m_spectrum.x[p], 0.0) << "count " << c.count;
                EXPECT_EQ(doc->m_spectrum.y[p], 0.0) << "count " << c.count;
            }
        }
    }
}

TEST(SpectrumTest, TransformSizeIsTheLargestPowerOfTwoBelowTheCount) {
    struct Case {
        int count;
        int size;
    };
    // The result is the largest power of two strictly below the count. Counts up to 1 give 0, and
    // INT_MAX gives 2^30 without overflow.
    const Case cases[] = {
        {std::numeric_limits<int>::min(), 0},
        {1, 0},
        {2, 1},
        {3, 2},
        {1024, 512},
        {1025, 1024},
        {std::numeric_limits<int>::max(), 1 << 30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpectrumTransformSize(c.count), c.size) << "count " << c.count;
    }
}

// Times the counter should never produce still give a series; only the frequency axis suffers.
TEST(SpectrumTest, BrokenTimesKeepTheSeriesValid) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        double first;  // time of sample 1
        double last;   // time of sample N
        double step;   // expected frequency step
    };
    const Case cases[] = {
        {0.0, kNaN, 3.0}, {0.0, -kInf, 3.0}, {0.0, kInf, 0.0}, {0.5, 0.5, kInf}, {kNaN, 0.5, kNaN},
    };
    for (const Case& c : cases) {
        auto doc = MakeDoc();
        FillRun(doc->m_voltage, 1050, 2000.0, 2.5, 100.0);
        doc->m_voltage.x[1] = c.first;
        doc->m_voltage.x[1024] = c.last;
        doc->ComputeSpectrum();
        ASSERT_EQ(doc->m_spectrum.count, 512);
        EXPECT_EQ(doc->m_spectrum.x[0], 0.0);
        const double x3 = doc->m_spectrum.x[3];
        if (std::isnan(c.step)) {
            EXPECT_TRUE(std::isnan(x3));
        } else {
            EXPECT_EQ(x3, 2.0 * c.step);
        }
        // The magnitude equals the undamaged run's exactly, so broken times reach only the
        // frequency axis.
        EXPECT_EQ(doc->m_spectrum.y[52], 478.97148817722984);
    }
}

}  // namespace
