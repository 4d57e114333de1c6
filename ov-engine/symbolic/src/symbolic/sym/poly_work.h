#pragma once

// The work of products and powers of polynomials, weighed before it is done: each coefficient
// product counts the limbs of its two factors, against a cap of its own and the thread's work
// limit. A power is weighed from sizes that bound those of its accumulator.

#include <cstdint>

#include "runtime/py/error.h"
#include "symbolic/sym/poly.h"

namespace ov {

// The coefficient products one polynomial product, power or conversion of an expression may
// form, each weighing the limbs of its two factors: about a second of work, and memory well
// within bounds.
inline constexpr std::uint64_t MAX_POLY_UNITS = 20'000'000;

// The Value error of a product or power refused for its work.
Unexpected<PyErr> polynomial_too_large();

// The work of a product of coefficient vectors of these lengths whose largest numerators or
// denominators have these sizes in bits.
std::uint64_t product_units(std::uint64_t p_length, std::uint64_t p_bits, std::uint64_t q_length, std::uint64_t q_bits);
// The work of raising such a vector to the n by repeated products.
std::uint64_t power_units(std::uint64_t length, std::uint64_t bits, std::uint64_t n);

// Whether p × q fits; the work is taken from the thread's budget when it does.
bool product_affordable(const Coefficients& p, const Coefficients& q);
// Whether p to the n, by repeated products, fits; the work is taken when it does.
bool power_affordable(const Coefficients& p, std::uint64_t n);

}  // namespace ov
