/*
 * Checks the in-place transforms CKestoDoc::RealFft and CKestoDoc::ComplexFft against hand-worked
 * spectra and against a direct extended-precision sum. Each test copies its values behind a guard
 * element with OneBased, runs the transform on that array, checks that the guard is unchanged, and
 * reads the results from index 1 onward. RandomValues gives seeded, repeatable inputs.
 * DirectTransform gives the reference with the same positive exponent. Tolerance or a float-based
 * bound sets the error allowed for each length. Sizes without a transform must leave the whole
 * array as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <vector>

#include "KestoDoc.h"

namespace {

using Complex = std::complex<long double>;

// The transforms index their arrays from 1: element 0 is a guard that must stay untouched.
constexpr double kGuard = -12345.0;

// Puts kGuard in front, so data.data() points at element 0 and the values fill indices 1 to size;
// a transform that writes below index 1 changes the guard.
std::vector<double> OneBased(const std::vector<double>& values) {
    std::vector<double> data{kGuard};
    data.insert(data.end(), values.begin(), values.end());
    return data;
}

std::vector<double> RandomValues(std::size_t count, unsigned seed) {
    // A fixed seed gives every run the same values, so a failure at one size can be reproduced.
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> distribution(-1.0, 1.0);
    std::vector<double> values(count);
    for (double& value : values) {
        value = distribution(generator);
    }
    return values;
}

// sum over j of c(j) exp(+2 pi i jk / size), evaluated directly in extended precision.
std::vector<Complex> DirectTransform(const std::vector<Complex>& c) {
    const std::size_t size = c.size();
    const long double twoPi = 2.0L * std::acos(-1.0L);
    // The size-th roots of unity are computed once, so the quadratic-time sum looks angles up
    // instead of calling cos and sin for every term.
    std::vector<Complex> roots(size);
    for (std::size_t m = 0; m < size; ++m) {
        const long double angle = twoPi * static_cast<long double>(m) / size;
        roots[m] = Complex(std::cos(angle), std::sin(angle));
    }
    std::vector<Complex> result(size);
    for (std::size_t k = 0; k < size; ++k) {
        Complex sum = 0.0L;
        for (std::size_t j = 0; j < size; ++j) {
            // Reducing j*k modulo size picks the root for the angle 2 pi jk / size; for example
            // size 8, j 3, k 5 gives 15 % 8 = 7.
            sum += c[j] * roots[j * k % size];
        }
        result[k] = sum;
    }
    return result;
}

// Rounding errors of the transform grow with its length; the random values lie in [-1, 1].
double Tolerance(std::size_t size) {
    // The bound grows linearly with length: 4096 values allow an error of 4.096e-11.
    return 1e-14 * static_cast<double>(size);
}

TEST(FftTest, RealFftOfEightValuesGivesThePackedSpectrumWithAPositiveExponent) {
    struct Case {
        std::vector<double> input;
        std::vector<double> expected;
    };
    // Packed layout: element 1 is bin 0 and element 2 the real bin 4, then real and imaginary
    // pairs for bins 1 to 3. Shifting the impulse by one sample gives bin k = exp(+2 pi i k / 8),
    // so bin 1 is (0.707107, 0.707107), bin 2 is (0, 1) and bin 4 is -1, which confirms the
    // positive sign.
    const Case cases[] = {
        {{1, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 0, 1, 0, 1, 0}},
        {{0, 1, 0, 0, 0, 0, 0, 0}, {1, -1, 0.707107, 0.707107, 0, 1, -0.707107, 0.707107}},
        {{1, 2, 3, 4, 5, 6, 7, 8}, {36, -4, -4, -9.656854, -4, -4, -4, -1.656854}},
    };
    for (const Case& c : cases) {
        std::vector<double> data = OneBased(c.input);
        CKestoDoc::RealFft(data.data(), 8);
        EXPECT_EQ(data[0], kGuard);
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            // 5e-7 covers the six-digit rounding of the expected values.
            EXPECT_NEAR(data[i + 1], c.expected[i], 5e-7) << "element " << i + 1;
        }
    }
}

TEST(FftTest, ComplexFftMatchesTheDirectSumForEveryPowerOfTwo) {
    // nn counts complex values, so the array holds 2 * nn doubles. The 13 sizes run from 1 to
    // 4096, and each size is seeded with its own nn.
    for (unsigned nn = 1; nn <= 4096; nn *= 2) {
        const std::vector<double> values = RandomValues(2 * nn, nn);
        std::vector<Complex> input(nn);
        for (unsigned j = 0; j < nn; ++j) {
            // The doubles are read as interleaved real and imaginary pairs, the same layout the
            // transform uses.
            input[j] = Complex(values[2 * j], values[2 * j + 1]);
        }
        const std::vector<Complex> expected = DirectTransform(input);

        std::vector<double> data = OneBased(values);
        CKestoDoc::ComplexFft(data.data(), nn);
        EXPECT_EQ(data[0], kGuard);
        double worst = 0.0;
        for (unsigned k = 0; k < nn; ++k) {
            // Bin k sits at one-based indices 2k + 1 and 2k + 2.
            const Complex actual(data[2 * k + 1], data[2 * k + 2]);
            worst = std::max(worst, static_cast<double>(std::abs(actual - expected[k])));
        }
        EXPECT_LE(worst, Tolerance(nn)) << "nn = " << nn;
    }
}

// The split step holds its terms in single precision, so the real transform is only as exact as a
// float relative to the largest value in play.
TEST(FftTest, RealFftMatchesTheDirectSumForEveryPowerOfTwo) {
    // n counts real values; the packed result fills the same n doubles.
    for (unsigned n = 2; n <= 4096; n *= 2) {
        const std::vector<double> values = RandomValues(n, 1000 + n);
        const std::vector<Complex> expected =
            DirectTransform(std::vector<Complex>(values.begin(), values.end()));

        std::vector<double> data = OneBased(values);
        CKestoDoc::RealFft(data.data(), n);
        EXPECT_EQ(data[0], kGuard);
        // A real input has n / 2 + 1 distinct bins. Bins 0 and n / 2 are real and share the first
        // pair: data[1] and data[2].
        std::vector<Complex> actual(n / 2 + 1);
        actual[0] = data[1];
        actual[n / 2] = data[2];
        for (unsigned k = 1; k < n / 2; ++k) {
            actual[k] = Complex(data[2 * k + 1], data[2 * k + 2]);
        }
        double worst = 0.0;
        for (unsigned k = 0; k <= n / 2; ++k) {
            worst = std::max(worst, static_cast<double>(std::abs(actual[k] - expected[k])));
        }
        // The float-relative bound grows with sqrt(n); at n = 4096 it is 2e-7 * 64 = 1.28e-5.
        EXPECT_LE(worst, 2e-7 * std::sqrt(static_cast<double>(n))) << "n = " << n;
    }
}

TEST(FftTest, SizesWithoutATransformLeaveTheDataAlone) {
    const std::vector<double> values = RandomValues(12, 7);
    // 0 and 1 are too short, and 3 and 6 are not powers of two. Comparing whole vectors also
    // checks the guard.
    for (unsigned size : {0u, 1u, 3u, 6u}) {
        std::vector<double> real = OneBased(values);
        CKestoDoc::RealFft(real.data(), size);
        EXPECT_EQ(real, OneBased(values)) << "RealFft n = " << size;

        std::vector<double> complex = OneBased(values);
        CKestoDoc::ComplexFft(complex.data(), size);
        EXPECT_EQ(complex, OneBased(values)) << "ComplexFft nn = " << size;
    }
}

}  // namespace
