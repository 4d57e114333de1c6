#include "symbolic/sym/poly_work.h"

#include <algorithm>
#include <bit>

#include "symbolic/sym/sym.h"
#include "symbolic/sym/work_meter.h"

namespace ov {
namespace {

// The size in bits of the largest numerator or denominator among the coefficients.
std::uint64_t coefficient_bits(const Coefficients& c) {
    std::uint64_t bits = 1;
    for (const mpq_class& q : c) bits = std::max(bits, rational_bits(q));
    return bits;
}

std::uint64_t limbs_of(std::uint64_t bits) { return 2 + bits / 64; }

std::uint64_t bit_width(std::uint64_t n) { return static_cast<std::uint64_t>(std::bit_width(n)); }

}  // namespace

Unexpected<PyErr> polynomial_too_large() { return fail(PyErrKind::Value, "the polynomial product is too large"); }

std::uint64_t product_units(std::uint64_t p_length, std::uint64_t p_bits, std::uint64_t q_length,
                            std::uint64_t q_bits) {
    return saturating_mul(saturating_mul(p_length, q_length), limbs_of(p_bits) + limbs_of(q_bits));
}

// The accumulator's length grows by the degree each step and its coefficients by the bits of
// the factor's coefficients and of its length.
std::uint64_t power_units(std::uint64_t length, std::uint64_t bits, std::uint64_t n) {
    const std::uint64_t bits_per_step = bits + bit_width(length);
    const std::uint64_t degree = length > 0 ? length - 1 : 0;
    std::uint64_t units = 0;
    for (std::uint64_t k = 0; k < n; ++k)
        units = saturating_add(units, product_units(saturating_add(saturating_mul(k, degree), 1),
                                                    saturating_mul(k, bits_per_step), length, bits));
    return units;
}

bool product_affordable(const Coefficients& p, const Coefficients& q) {
    return WorkMeter(MAX_POLY_UNITS).take(product_units(p.size(), coefficient_bits(p), q.size(), coefficient_bits(q)));
}

bool power_affordable(const Coefficients& p, std::uint64_t n) {
    return WorkMeter(MAX_POLY_UNITS).take(power_units(p.size(), coefficient_bits(p), n));
}

}  // namespace ov
