/*
 * Power and modulo for every pair of numeric kinds, staying exact where the operands allow it and
 * using doubles otherwise. binary_pow and binary_mod try the kinds in a fixed order and hand the
 * operands to a helper for that kind; some helpers pass on to another, as float_pow does to
 * complex_pow for a negative base with a fractional exponent. Exact powers are measured before GMP
 * is asked to compute them, so an oversized one comes back as an error value. Modulo follows the
 * floor rule throughout: a nonzero remainder has the sign of the divisor.
 */
#include "runtime/pyoperators/power_mod.h"

#include <cmath>
#include <limits>
#include <optional>

#include "runtime/py/limits.h"
#include "runtime/py/sym_interface.h"
#include "runtime/pyfrac/nearest_double.h"
#include "runtime/pympf/mpf.h"
#include "runtime/pyoperators/arithmetic.h"
#include "runtime/pyoperators/numeric.h"

namespace ov {
namespace {

// Bounds the exponent of a Fraction power in both directions.
constexpr std::int64_t MAX_EXACT_EXPONENT = 100000;
// Up to this size a whole real exponent is handled by repeated multiplication, beyond it by the
// polar form.
constexpr std::int64_t MAX_COMPLEX_INTEGER_EXPONENT = 100;
constexpr std::int64_t MAX_INT_EXPONENT = 4294967295;

// True when |x| ** n would pass the bit bound; (b - 1) * n is computed without overflow.
bool power_too_large(const mpz_class& x, std::uint64_t n) {
    // An x of b bits is at least 2**(b-1), so the power has more than (b-1)*n bits. For 10**3 that
    // is 3*3 = 9, and 1000 has 10. Zero and ±1 have at most one bit and never grow.
    const unsigned long bits = bit_length(x);
    if (bits <= 1) return false;
    return static_cast<unsigned __int128>(bits - 1) * n > MAX_INT_BITS;
}

PyResult float_pow_of(const PyValue& base, const PyValue& exponent) {
    const Expected<std::pair<double, double>, PyErr> xy = floats_of(base, exponent);
    if (!xy) return fail(xy.error());
    return float_pow(xy->first, xy->second);
}

// Square and multiply for n >= 0: for n = 5 the bits 1 and 4 are set, so r becomes z and then z *
// z**4. With n = 0 the loop does not run and the result is 1. The test mask > 0 ends the loop
// should the shift leave the positive range.
Complex integer_power(Complex z, std::int64_t n) {
    Complex r{1.0, 0.0};
    Complex p = z;
    for (std::int64_t mask = 1; mask > 0 && mask <= n; mask <<= 1) {
        if (n & mask) r = complex_product(r, p);
        p = Complex{p.re * p.re - p.im * p.im, 2.0 * p.re * p.im};
    }
    return r;
}

std::optional<PyResult> complex_power_value(Complex z, Complex w) {
    const double a = z.re, b = z.im, c = w.re, d = w.im;
    if (d == 0.0 && std::trunc(c) == c && std::fabs(c) <= MAX_COMPLEX_INTEGER_EXPONENT) {
        const auto n = static_cast<std::int64_t>(c);
        if (n > 0) {
            const Complex v = integer_power(z, n);
            return PyValue::from_complex(v.re, v.im);
        }
        // For zero or a negative exponent the positive power is built first and then inverted.
        // Dividing by the larger part avoids squaring both, which could overflow: 1+2i gives r =
        // 0.5 and t = 2.5, hence 0.2-0.4i.
        const Complex v = integer_power(z, -n);
        if (std::fabs(v.re) >= std::fabs(v.im)) {
            // The real part is the larger one here, so if it is zero the whole power is zero.
            if (v.re == 0.0) return PyResult(fail(PyErrKind::ZeroDivision));
            const double r = v.im / v.re;
            const double t = v.re + v.im * r;
            return PyValue::from_complex(1.0 / t, (0.0 - r) / t);
        }
        if (std::fabs(v.im) > std::fabs(v.re)) {
            const double r = v.re / v.im;
            const double t = v.re * r + v.im;
            return PyValue::from_complex(r / t, -1.0 / t);
        }
        // Both comparisons fail only when a part is NaN.
        return PyValue::from_complex(NAN, NAN);
    }
    // A zero base has no angle or logarithm, so it is settled before the polar form. Small whole
    // exponents have already left above, 0 ** 0 among them with the result 1.
    if (a == 0.0 && b == 0.0) {
        if (c < 0.0 || d != 0.0 || std::isnan(d)) return PyResult(fail(PyErrKind::ZeroDivision));
        return PyValue::from_complex(0.0, 0.0);
    }
    // Polar form: with length m and angle `at`, the result has length m**c / exp(at*d) and angle
    // at*c + d*log(m).
    const double m = std::hypot(a, b);
    double length = std::pow(m, c);
    const double at = std::atan2(b, a);
    double phase = at * c;
    if (d != 0.0) {
        length = length / std::exp(at * d);
        phase = phase + d * std::log(m);
    }
    return PyValue::from_complex(length * std::cos(phase), length * std::sin(phase));
}

// Powers with a Fraction operand.
PyResult fraction_power(const PyValue& base, const PyValue& exponent) {
    // A Fraction with denominator 1 counts as a whole exponent, so Fraction(4, 2) acts as 2.
    // Without a whole exponent the power is computed in doubles.
    std::optional<std::int64_t> e;
    if (is_small_int(exponent)) {
        e = exponent.as_int();
    } else if (exponent.is(PyTag::Fraction) && exponent.fraction().get_den() == 1) {
        const Expected<std::int64_t, PyErr> n = bigint_to_i64(exponent.fraction().get_num());
        if (!n) return fail(n.error());
        e = *n;
    }
    if (!e) {
        if (is_real_kind(base) || base.is(PyTag::Fraction)) return float_pow_of(base, exponent);
        return unsupported_operand("**");
    }
    if (is_small_int(base) || base.is(PyTag::BigInt)) {
        // The exponent is passed on as a plain int, so binary_pow does not come back to this
        // function. A negative one stays exact: 2 ** Fraction(-3) is 1/8, where 2 ** -3 is the
        // float 0.125.
        if (*e >= 0) return binary_pow(base, PyValue::from_int(*e));
        return fraction_pow_int(*value_to_rational(base), *e);
    }
    if (base.is(PyTag::Float)) return float_pow_of(base, exponent);
    if (base.is(PyTag::Fraction)) return fraction_pow_int(base.fraction(), *e);
    return unsupported_operand("**");
}

PyResult int_power(std::int64_t x, std::int64_t n) {
    if (n < 0) {
        if (x == 0) return fail(PyErrKind::ZeroDivision);
        return float_pow(static_cast<double>(x), static_cast<double>(n));
    }
    // Bases -1, 0 and 1 are answered before the exponent bound, since their powers stay small for
    // any n.
    if (x == -1) return PyValue::from_int(n % 2 == 0 ? 1 : -1);
    if (x == 0) return PyValue::from_int(n == 0 ? 1 : 0);
    if (x == 1) return PyValue::from_int(1);
    if (n > MAX_INT_EXPONENT) return integer_too_large();
    std::int64_t result = 1;
    std::int64_t square = x;
    for (std::int64_t rest = n; rest > 0; rest >>= 1) {
        // An overflowing multiplication leaves a wrapped value behind, so the big int route starts
        // again from x and n.
        if ((rest & 1) && __builtin_mul_overflow(result, square, &result))
            return bigint_pow(mpz_class(static_cast<long>(x)), static_cast<std::uint64_t>(n));
        // The last square would go unused and must not force the slow route: 1048576 ** 3 is 2**60
        // and fits, but one more squaring would reach 2**80.
        if (rest > 1 && __builtin_mul_overflow(square, square, &square))
            return bigint_pow(mpz_class(static_cast<long>(x)), static_cast<std::uint64_t>(n));
    }
    return PyValue::from_int(result);
}

// x ** n for a non-negative n.
PyResult big_power(const mpz_class& x, const mpz_class& n) {
    // binary_pow gets here only with a big int among the operands, so beside a base of 0 the
    // exponent is the big one and not zero. These three bases come first because an exponent
    // beyond 64 bits is refused below.
    if (x == 0) return PyValue::from_int(0);
    if (x == 1) return PyValue::from_int(1);
    if (x == -1) return PyValue::from_int(mpz_even_p(n.get_mpz_t()) ? 1 : -1);
    const Expected<std::int64_t, PyErr> e = bigint_to_i64(n);
    if (!e) return fail(e.error());
    return bigint_pow(x, static_cast<std::uint64_t>(*e));
}

// Computes a - b * floor(a / b) for a nonzero b, which fraction_row has checked. For -1/2 and 1/3
// the ratio is -3/2, its floor -2 and the remainder 1/6.
mpq_class floor_remainder(const mpq_class& a, const mpq_class& b) {
    mpz_class quotient;
    const mpq_class ratio = a / b;
    mpz_fdiv_q(quotient.get_mpz_t(), ratio.get_num_mpz_t(), ratio.get_den_mpz_t());
    return a - b * mpq_class(quotient);
}

std::int64_t int_floor_remainder(std::int64_t a, std::int64_t b) {
    // -1 divides everything; INT64_MIN % -1 would trap in hardware.
    if (b == -1) return 0;
    std::int64_t r = a % b;
    // C++ division truncates toward zero, so a remainder with the wrong sign is moved by one
    // divisor: -7 % 3 gives -1 and becomes 2. The two have opposite signs, so the sum cannot
    // overflow.
    if (r != 0 && ((r < 0) != (b < 0))) r += b;
    return r;
}

}  // namespace

PyResult float_pow(double x, double y) {
    // Comes before the NaN tests because anything to the power 0 is 1, NaN included.
    if (y == 0.0) return PyValue::from_float(1.0);
    if (std::isnan(x)) return PyValue::from_float(x);
    if (std::isnan(y)) return PyValue::from_float(x == 1.0 ? 1.0 : y);
    if (x == 0.0 && std::isfinite(y) && y < 0.0) return fail(PyErrKind::ZeroDivision);
    // The real power does not exist here: -8.0 ** (1/3) becomes roughly 1+1.732i.
    if (x < 0.0 && std::isfinite(y) && std::trunc(y) != y) return complex_pow({x, 0.0}, {y, 0.0});
    const double r = std::pow(x, y);
    // An infinity is a proper result only if an operand was infinite; 1e200 ** 2.0 is an overflow.
    if (std::isinf(r) && std::isfinite(x) && std::isfinite(y)) return fail(PyErrKind::Overflow);
    return PyValue::from_float(r);
}

PyResult complex_pow(Complex z, Complex w) {
    std::optional<PyResult> r = complex_power_value(z, w);
    // The optional is always filled; this tests the result inside it for an error.
    if (!*r) return std::move(*r);
    const Complex c = (*r)->as_complex();
    const bool finite_operands =
        std::isfinite(z.re) && std::isfinite(z.im) && std::isfinite(w.re) && std::isfinite(w.im);
    if (finite_operands && !(std::isfinite(c.re) && std::isfinite(c.im))) return fail(PyErrKind::Overflow);
    return std::move(*r);
}

PyResult bigint_pow(const mpz_class& x, std::uint64_t n) {
    // Must precede the GMP call, which ends the process when it cannot allocate the result.
    if (power_too_large(x, n)) return integer_too_large();
    mpz_class result;
    mpz_pow_ui(result.get_mpz_t(), x.get_mpz_t(), n);
    return bigint_to_value(result);
}

PyResult fraction_pow_int(const mpq_class& q, std::int64_t e) {
    // This check also makes the negation of e below well defined, since the smallest 64-bit
    // integer has no positive counterpart.
    if (e < -MAX_EXACT_EXPONENT || e > MAX_EXACT_EXPONENT)
        return fail(PyErrKind::Unsupported, "an exact power beyond 100000");
    if (e < 0 && sgn(q) == 0) return fail(PyErrKind::ZeroDivision);
    const mpq_class base = e < 0 ? mpq_class(1 / q) : q;
    const auto n = static_cast<std::uint64_t>(e < 0 ? -e : e);
    // The exponent bound alone still lets a long numerator grow past memory.
    if (power_too_large(base.get_num(), n) || power_too_large(base.get_den(), n)) return integer_too_large();
    // Powers of coprime numbers are coprime, so the parts can be raised separately without
    // reducing again: (2/3) ** -2 inverts to 3/2 and gives 9/4.
    mpq_class result;
    mpz_pow_ui(result.get_num_mpz_t(), base.get_num_mpz_t(), n);
    mpz_pow_ui(result.get_den_mpz_t(), base.get_den_mpz_t(), n);
    return new_fraction_value(result);
}

Expected<std::pair<double, double>, PyErr> float_divmod(double x, double y) {
    if (y == 0.0) return fail(PyErrKind::ZeroDivision);
    double mod = std::fmod(x, y);
    double div = (x - mod) / y;
    if (mod != 0.0) {
        // fmod takes the sign of x, so the pair is shifted when y has the other sign: for -7.0 and
        // 3.0, mod -1 and div -2 become 2 and -3.
        if ((y < 0.0) != (mod < 0.0)) {
            mod = mod + y;
            div = div - 1.0;
        }
    } else {
        mod = std::copysign(0.0, y);
    }
    double floor_div = 0.0;
    if (div != 0.0) {
        floor_div = std::floor(div);
        // div should be whole already, but rounding can leave it just under an integer; floor
        // would then be one too low.
        if (div - floor_div > 0.5) floor_div = floor_div + 1.0;
    } else {
        floor_div = std::copysign(0.0, x / y);
    }
    return std::pair{floor_div, mod};
}

PyResult binary_pow(const PyValue& base, const PyValue& exponent) {
    if (std::optional<PyResult> r = mpf_binary_op(base, exponent, "**")) return std::move(*r);
    if (std::optional<PyResult> r = sym_binary_op(base, exponent, "**")) return std::move(*r);
    if (base.is(PyTag::Complex) || exponent.is(PyTag::Complex)) {
        const std::optional<Complex> z = value_to_complex(base);
        const std::optional<Complex> w = z ? value_to_complex(exponent) : std::nullopt;
        if (z && w) return complex_pow(*z, *w);
    }
    // Has to follow the Complex test, since fraction_power refuses a complex operand.
    if (base.is(PyTag::Fraction) || exponent.is(PyTag::Fraction)) return fraction_power(base, exponent);
    if (is_small_int(base) && is_small_int(exponent)) return int_power(base.as_int(), exponent.as_int());
    if (base.is(PyTag::BigInt) || exponent.is(PyTag::BigInt)) {
        const std::optional<mpz_class> x = value_to_bigint(base);
        const std::optional<mpz_class> n = value_to_bigint(exponent);
        if (x && n) {
            // A negative exponent leaves the integers, so 10**20 to the power -1 is the float
            // 1e-20.
            if (sgn(*n) < 0) return float_pow_of(base, exponent);
            return big_power(*x, *n);
        }
    }
    if (is_real_kind(base) && is_real_kind(exponent)) return float_pow_of(base, exponent);
    return unsupported_operand("**");
}

PyResult binary_mod(const PyValue& a, const PyValue& b) {
    if (is_small_int(a) && is_small_int(b)) {
        if (b.as_int() == 0) return fail(PyErrKind::ZeroDivision);
        return PyValue::from_int(int_floor_remainder(a.as_int(), b.as_int()));
    }
    if (a.is(PyTag::BigInt) || b.is(PyTag::BigInt)) {
        const std::optional<mpz_class> x = value_to_bigint(a);
        const std::optional<mpz_class> y = value_to_bigint(b);
        if (x && y) {
            if (sgn(*y) == 0) return fail(PyErrKind::ZeroDivision);
            mpz_class r;
            mpz_fdiv_r(r.get_mpz_t(), x->get_mpz_t(), y->get_mpz_t());
            // The remainder may be small even for big operands, and then returns as an Int.
            return bigint_to_value(r);
        }
    }
    if (std::optional<PyResult> r = fraction_row(a, b, Divides::Yes, floor_remainder)) return std::move(*r);
    // A Fraction is not a real kind, so its pairing with a float needs its own test.
    if (is_fraction_with_float(a, b) || (is_real_kind(a) && is_real_kind(b))) {
        const Expected<std::pair<double, double>, PyErr> xy = floats_of(a, b);
        if (!xy) return fail(xy.error());
        const Expected<std::pair<double, double>, PyErr> qr = float_divmod(xy->first, xy->second);
        if (!qr) return fail(qr.error());
        return PyValue::from_float(qr->second);
    }
    return unsupported_operand("%");
}

}  // namespace ov
