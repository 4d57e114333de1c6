#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "runtime/py/error.h"
#include "runtime/py/value.h"

namespace ov {

// A number's value as a double (`float(x)` for numbers).
Expected<double, PyErr> value_to_float(const PyValue& v);
// float(v): a str is read as float text, anything else goes through value_to_float.
PyResult builtin_float(const PyValue& v);
// The exact value of a finite double, in lowest terms.
Expected<mpq_class, PyErr> float_to_fraction(double x);

// The integer of a bool, int or big int.
std::optional<mpz_class> value_to_bigint(const PyValue& v);
// A bool, int or big int over 1, or a Fraction's rational (never a float).
std::optional<mpq_class> value_to_rational(const PyValue& v);
// A complex as it is; another number with imaginary part 0.
std::optional<Complex> value_to_complex(const PyValue& v);

// An int when n fits in 64 bits, else a big int.
PyValue bigint_to_value(const mpz_class& n);
PyValue new_fraction_value(mpq_class q);
Expected<std::int64_t, PyErr> bigint_to_i64(const mpz_class& n);

// True when an exact sum, difference, product, quotient or remainder of x and y could
// need a numerator or denominator past the integer bit bound; such results are refused
// before GMP is asked to build them.
bool exact_result_too_large(const mpq_class& x, const mpq_class& y);
Unexpected<PyErr> integer_too_large();

// Whether a binary operator divides by its right operand, so that a zero one is refused.
enum class Divides : bool { No, Yes };

// The Fraction row of a binary operator: when either operand is a Fraction and both have a
// rational, `exact(x, y)` as a Fraction. A zero divisor is a ZeroDivision error and a result
// that could pass the integer bit bound is refused unmade. Empty when the row does not apply.
template <class ExactOp>
std::optional<PyResult> fraction_row(const PyValue& a, const PyValue& b, Divides divides, ExactOp exact) {
    if (!a.is(PyTag::Fraction) && !b.is(PyTag::Fraction)) return std::nullopt;
    const std::optional<mpq_class> x = value_to_rational(a);
    const std::optional<mpq_class> y = value_to_rational(b);
    if (!x || !y) return std::nullopt;
    if (divides == Divides::Yes && sgn(*y) == 0) return PyResult(fail(PyErrKind::ZeroDivision));
    if (exact_result_too_large(*x, *y)) return PyResult(integer_too_large());
    return PyResult(new_fraction_value(exact(*x, *y)));
}

// Both operands as doubles through value_to_float, the left first; the first error.
Expected<std::pair<double, double>, PyErr> floats_of(const PyValue& a, const PyValue& b);

inline Complex complex_product(Complex x, Complex y) { return {x.re * y.re - x.im * y.im, x.re * y.im + x.im * y.re}; }

// bool or int.
inline bool is_small_int(const PyValue& v) { return v.is(PyTag::Bool) || v.is(PyTag::Int); }
// bool, int, big int or float.
bool is_plain_number(const PyValue& v);
// The real kinds of the operators: the plain numbers and mpf.
inline bool is_real_kind(const PyValue& v) { return is_plain_number(v) || v.is(PyTag::Mpf); }
// Big int or Fraction: the kinds compared exactly.
inline bool is_exact_kind(const PyValue& v) { return v.is(PyTag::BigInt) || v.is(PyTag::Fraction); }
// One operand a Fraction and the other a float.
inline bool is_fraction_with_float(const PyValue& a, const PyValue& b) {
    return (a.is(PyTag::Fraction) && b.is(PyTag::Float)) || (a.is(PyTag::Float) && b.is(PyTag::Fraction));
}

}  // namespace ov
