#include "runtime/pyfrac/nearest_double.h"

#include <cmath>
#include <limits>

namespace ov {
namespace {

constexpr long MANTISSA_BITS = 53;
constexpr long LOWEST_BIT_EXPONENT = -1074;  // exponent of the least subnormal

// Nearest double of n / d for positive n and d.
double nearest_positive_ratio(const mpz_class& n, const mpz_class& d) {
    const long e = static_cast<long>(bit_length(n)) - static_cast<long>(bit_length(d));
    // n / d lies in [2^(e-1), 2^(e+1)): decide the far ends without big shifts.
    if (e > 1025) return std::numeric_limits<double>::infinity();
    if (e < -1080) return 0.0;
    // m = floor(n * 2^s / d) has 55 or 56 bits; the remainder is the sticky part.
    const long s = MANTISSA_BITS + 2 - e;
    mpz_class scaled_n = n;
    mpz_class scaled_d = d;
    if (s >= 0)
        mpz_mul_2exp(scaled_n.get_mpz_t(), n.get_mpz_t(), static_cast<unsigned long>(s));
    else
        mpz_mul_2exp(scaled_d.get_mpz_t(), d.get_mpz_t(), static_cast<unsigned long>(-s));
    mpz_class m;
    mpz_class remainder;
    mpz_tdiv_qr(m.get_mpz_t(), remainder.get_mpz_t(), scaled_n.get_mpz_t(), scaled_d.get_mpz_t());
    const bool sticky = remainder != 0;

    const long top_exponent = static_cast<long>(bit_length(m)) - 1 - s;
    long lsb_exponent = top_exponent - (MANTISSA_BITS - 1);
    if (lsb_exponent < LOWEST_BIT_EXPONENT) lsb_exponent = LOWEST_BIT_EXPONENT;
    const unsigned long drop = static_cast<unsigned long>(lsb_exponent + s);  // at least 2

    mpz_class kept;
    mpz_fdiv_q_2exp(kept.get_mpz_t(), m.get_mpz_t(), drop);
    mpz_class dropped;
    mpz_fdiv_r_2exp(dropped.get_mpz_t(), m.get_mpz_t(), drop);
    mpz_class half;
    mpz_setbit(half.get_mpz_t(), drop - 1);
    const int against_half = cmp(dropped, half);
    if (against_half > 0 || (against_half == 0 && (sticky || mpz_odd_p(kept.get_mpz_t())))) ++kept;
    // kept has at most 54 bits, so the conversion is exact; ldexp rounds nothing here
    // except the overflow to infinity.
    return std::ldexp(kept.get_d(), static_cast<int>(lsb_exponent));
}

}  // namespace

unsigned long bit_length(const mpz_class& n) { return sgn(n) == 0 ? 0 : mpz_sizeinbase(n.get_mpz_t(), 2); }

double nearest_double(const mpz_class& numerator, const mpz_class& denominator) {
    const int sign = sgn(numerator) * sgn(denominator);
    if (sign == 0) return 0.0;
    const double magnitude = nearest_positive_ratio(abs(numerator), abs(denominator));
    return sign < 0 ? -magnitude : magnitude;
}

double nearest_double(const mpz_class& n) {
    if (mpz_fits_slong_p(n.get_mpz_t()) && bit_length(n) <= MANTISSA_BITS) return static_cast<double>(n.get_si());
    return nearest_double(n, mpz_class(1));
}

double nearest_double(const mpq_class& q) { return nearest_double(q.get_num(), q.get_den()); }

}  // namespace ov
