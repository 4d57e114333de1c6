#include "runtime/pymath/gamma.h"

#include <array>
#include <cmath>
#include <limits>

namespace ov {
namespace {

constexpr double PI = 3.141592653589793;
constexpr double LOG_PI = 1.1447298858494002;
constexpr double LANCZOS_G = 6.02468004077673;
constexpr double LANCZOS_G_MINUS_HALF = 5.52468004077673;

constexpr std::array<double, 13> LANCZOS_NUMERATOR = {
    23531376880.41076,  42919803642.6491,   35711959237.35567,  17921034426.03721,  6039542586.352028,
    1439720407.3117216, 248874557.86205417, 31426415.585400194, 2876370.6289353725, 186056.26539522348,
    8071.672002365816,  210.82427775157936, 2.5066282746310002,
};
// The coefficients of x(x+1)...(x+11).
constexpr std::array<double, 13> LANCZOS_DENOMINATOR = {
    0.0,       39916800.0, 120543840.0, 150917976.0, 105258076.0, 45995730.0, 13339535.0,
    2637558.0, 357423.0,   32670.0,     1925.0,      66.0,        1.0,
};

// gamma(n) = (n - 1)! for n = 1 to 23; every one is exact in a double.
constexpr std::array<double, 23> GAMMA_AT_INTEGERS = {
    1.0,
    1.0,
    2.0,
    6.0,
    24.0,
    120.0,
    720.0,
    5040.0,
    40320.0,
    362880.0,
    3628800.0,
    39916800.0,
    479001600.0,
    6227020800.0,
    87178291200.0,
    1307674368000.0,
    20922789888000.0,
    355687428096000.0,
    6402373705728000.0,
    121645100408832000.0,
    2432902008176640000.0,
    51090942171709440000.0,
    1124000727777607680000.0,
};

MathResult overflow_unless_finite(double r) {
    if (std::isinf(r)) return Unexpected{MathFailure::Overflow};
    return r;
}

}  // namespace

double lanczos_sum(double x) {
    double numerator = 0.0;
    double denominator = 0.0;
    if (x < 5.0) {
        for (std::size_t i = LANCZOS_NUMERATOR.size(); i-- > 0;) {
            numerator = numerator * x + LANCZOS_NUMERATOR[i];
            denominator = denominator * x + LANCZOS_DENOMINATOR[i];
        }
    } else {
        // In 1/x, so that large x cannot overflow the powers.
        for (std::size_t i = 0; i < LANCZOS_NUMERATOR.size(); ++i) {
            numerator = numerator / x + LANCZOS_NUMERATOR[i];
            denominator = denominator / x + LANCZOS_DENOMINATOR[i];
        }
    }
    return numerator / denominator;
}

double sinpi(double x) {
    const double y = std::fmod(std::fabs(x), 2.0);
    double r = std::numeric_limits<double>::quiet_NaN();
    // Reducing to the nearest quarter period keeps the zeros and the extremes exact.
    switch (static_cast<int>(std::round(2.0 * y))) {
        case 0: r = std::sin(PI * y); break;
        case 1: r = std::cos(PI * (y - 0.5)); break;
        // Not -sin(pi * (y - 1)): that would give -0.0 at y = 1.
        case 2: r = std::sin(PI * (1.0 - y)); break;
        case 3: r = -std::cos(PI * (y - 1.5)); break;
        case 4: r = std::sin(PI * (y - 2.0)); break;
    }
    return std::copysign(1.0, x) * r;
}

MathResult math_gamma(double x) {
    if (!std::isfinite(x)) {
        if (std::isnan(x) || x > 0.0) return x;
        return Unexpected{MathFailure::Domain};
    }
    if (x == 0.0) return Unexpected{MathFailure::Domain};
    if (std::trunc(x) == x) {
        if (x < 0.0) return Unexpected{MathFailure::Domain};
        if (x <= static_cast<double>(GAMMA_AT_INTEGERS.size()))
            return GAMMA_AT_INTEGERS[static_cast<std::size_t>(x) - 1];
    }
    const double a = std::fabs(x);
    if (a < 1e-20) return overflow_unless_finite(1.0 / x);
    if (a > 200.0) {
        if (x < 0.0) return 0.0 / sinpi(x);
        return Unexpected{MathFailure::Overflow};
    }

    const double y = a + LANCZOS_G_MINUS_HALF;
    // The rounding error of y, ordered so that the subtractions are exact.
    double z = a > LANCZOS_G_MINUS_HALF ? (y - a) - LANCZOS_G_MINUS_HALF : (y - LANCZOS_G_MINUS_HALF) - a;
    z = z * LANCZOS_G / y;
    double r = 0.0;
    if (x < 0.0) {
        r = -PI / sinpi(a) / a * std::exp(y) / lanczos_sum(a);
        r -= z * r;
        if (a < 140.0) {
            r /= std::pow(y, a - 0.5);
        } else {
            // Two half powers, so that the power itself cannot overflow.
            const double half_power = std::pow(y, a / 2.0 - 0.25);
            r /= half_power;
            r /= half_power;
        }
    } else {
        r = lanczos_sum(a) / std::exp(y);
        r += z * r;
        if (a < 140.0) {
            r *= std::pow(y, a - 0.5);
        } else {
            const double half_power = std::pow(y, a / 2.0 - 0.25);
            r *= half_power;
            r *= half_power;
        }
    }
    return overflow_unless_finite(r);
}

MathResult math_lgamma(double x) {
    if (!std::isfinite(x)) {
        if (std::isnan(x)) return x;
        return std::numeric_limits<double>::infinity();
    }
    if (std::trunc(x) == x && x <= 2.0) {
        if (x <= 0.0) return Unexpected{MathFailure::Domain};
        return 0.0;
    }
    const double a = std::fabs(x);
    if (a < 1e-20) return -std::log(a);

    double r = std::log(lanczos_sum(a)) - LANCZOS_G;
    r += (a - 0.5) * (std::log(a + LANCZOS_G - 0.5) - 1.0);
    if (x < 0.0) r = LOG_PI - std::log(std::fabs(sinpi(a))) - std::log(a) - r;
    return overflow_unless_finite(r);
}

}  // namespace ov
