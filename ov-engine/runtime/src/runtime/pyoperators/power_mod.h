#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <utility>

#include "runtime/py/error.h"
#include "runtime/py/value.h"

namespace ov {

// base ** exponent and a % b; neither counts a work step.
PyResult binary_pow(const PyValue& base, const PyValue& exponent);
PyResult binary_mod(const PyValue& a, const PyValue& b);

// Python's float power: a float, or a complex for a negative base and a fractional power.
PyResult float_pow(double x, double y);
PyResult complex_pow(Complex z, Complex w);
// x ** n exactly, refused when the result would pass the integer size bound.
PyResult bigint_pow(const mpz_class& x, std::uint64_t n);
// q ** e as a Fraction, for |e| up to 100000.
PyResult fraction_pow_int(const mpq_class& q, std::int64_t e);
// Python's divmod of floats: the floor quotient and the remainder.
Expected<std::pair<double, double>, PyErr> float_divmod(double x, double y);

}  // namespace ov
