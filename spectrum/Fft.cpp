#include "Fft.h"

#include <bit>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.141592653589793;

// Advances the rotation factor (wr, wi) by the angle theta through alpha = -2 sin^2(theta/2) and
// beta = sin(theta), so that a stage evaluates two sines. The exact form of the recurrence fixes
// the rounding of every factor, and with it the last digits of the results.
struct Rotation {
    explicit Rotation(double theta) {
        const double s = std::sin(theta / 2.0);
        alpha = -2.0 * s * s;
        beta = std::sin(theta);
    }

    void Advance(double& wr, double& wi) const {
        const double oldWr = wr;
        wr = wr + (wr * alpha - wi * beta);
        wi = wi * (1.0 + alpha) + oldWr * beta;
    }

    double alpha;
    double beta;
};

// Rounds to single precision. A double beyond the float range becomes an infinity of its sign
// rather than going through a conversion the language leaves undefined.
float ToSingle(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (std::fabs(value) <= kLargest) {
        return static_cast<float>(value);
    }
    if (std::isnan(value)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    return value > 0.0 ? std::numeric_limits<float>::infinity()
                       : -std::numeric_limits<float>::infinity();
}

}  // namespace

void ComplexFft(double* data, unsigned nn) {
    if (nn < 2 || !std::has_single_bit(nn)) {
        return;
    }
    const unsigned n = 2 * nn;

    // Reorder the pairs into bit-reversed order.
    unsigned j = 1;
    for (unsigned i = 1; i < n; i += 2) {
        if (j > i) {
            std::swap(data[j], data[i]);
            std::swap(data[j + 1], data[i + 1]);
        }
        unsigned m = n / 2;
        while (m >= 2 && j > m) {
            j -= m;
            m /= 2;
        }
        j += m;
    }

    // Butterflies, one stage per doubling of the transform length.
    unsigned mmax = 2;
    while (n > mmax) {
        const unsigned istep = 2 * mmax;
        const Rotation rotation(kTwoPi / mmax);
        double wr = 1.0;
        double wi = 0.0;
        for (unsigned m = 1; m < mmax; m += 2) {
            for (unsigned i = m; i <= n; i += istep) {
                const unsigned k = i + mmax;
                const double tr = wr * data[k] - wi * data[k + 1];
                const double ti = wr * data[k + 1] + wi * data[k];
                data[k] = data[i] - tr;
                data[k + 1] = data[i + 1] - ti;
                data[i] = data[i] + tr;
                data[i + 1] = data[i + 1] + ti;
            }
            rotation.Advance(wr, wi);
        }
        mmax = istep;
    }
}

void RealFft(double* data, unsigned n) {
    if (n < 2 || !std::has_single_bit(n)) {
        return;
    }
    const double theta = kPi / static_cast<double>(n / 2);
    ComplexFft(data, n / 2);

    // Split the transform of the n/2 complex values (even and odd samples) into the spectrum of
    // the n real ones. The four combination terms are kept in single precision on purpose: the
    // results must match those of the recorded runs to the last digit.
    const Rotation rotation(theta);
    double wr = 1.0 + rotation.alpha;
    double wi = rotation.beta;
    for (unsigned i = 2; i <= n / 4; ++i) {
        const unsigned i1 = 2 * i - 1;
        const unsigned i2 = 2 * i;
        const unsigned i3 = n + 3 - 2 * i;
        const unsigned i4 = n + 4 - 2 * i;
        const float er = ToSingle(0.5 * (data[i1] + data[i3]));
        const float ei = ToSingle(0.5 * (data[i2] - data[i4]));
        const float orr = ToSingle(0.5 * (data[i2] + data[i4]));
        const float oi = ToSingle(-0.5 * (data[i1] - data[i3]));
        data[i1] = er + wr * orr - wi * oi;
        data[i2] = ei + wr * oi + wi * orr;
        data[i3] = er - wr * orr + wi * oi;
        data[i4] = -ei + wr * oi + wi * orr;
        rotation.Advance(wr, wi);
    }

    const double e = data[1];
    data[1] = e + data[2];
    data[2] = e - data[2];
}
