#pragma once

#include <gmpxx.h>

namespace ov {

// The double nearest to an exact number, ties to even, subnormals and overflow to
// infinity included. (GMP's own conversions truncate.)
double nearest_double(const mpz_class& n);
double nearest_double(const mpq_class& q);
double nearest_double(const mpz_class& numerator, const mpz_class& denominator);

// Bit length of |n|; 0 for zero.
unsigned long bit_length(const mpz_class& n);

}  // namespace ov
