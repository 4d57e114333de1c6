#include "runtime/pymath/bigint_log.h"

#include <cmath>

#include "runtime/pyfrac/nearest_double.h"

namespace ov {
namespace {

double log_in(LogBase base, double x) {
    switch (base) {
        case LogBase::E: return std::log(x);
        case LogBase::Two: return std::log2(x);
        case LogBase::Ten: return std::log10(x);
    }
    return x;
}

double log_of_two(LogBase base) {
    switch (base) {
        case LogBase::E: return std::log(2.0);
        case LogBase::Two: return 1.0;
        case LogBase::Ten: return 0.3010299956639812;
    }
    return 0.0;
}

}  // namespace

MathResult bigint_log(LogBase base, const mpz_class& x) {
    if (sgn(x) <= 0) return Unexpected{MathFailure::Domain};
    // x = m * 2^b with 0.5 <= m <= 1, so log(x) = log(m) + b * log(2).
    unsigned long b = bit_length(x);
    mpz_class power_of_two;
    mpz_setbit(power_of_two.get_mpz_t(), b);
    double m = nearest_double(x, power_of_two);
    if (m == 1.0) {
        m = 0.5;
        ++b;
    }
    return log_in(base, m) + static_cast<double>(b) * log_of_two(base);
}

}  // namespace ov
