#include "engine/units/dimension.h"

namespace ov {
namespace {

// The dimension whose exponent i is exponent_at(i); none when any of them overflows.
template <class ExponentAt>
std::optional<Dimension> build_dimension(ExponentAt exponent_at) {
    Dimension result;
    for (size_t i = 0; i < DIMENSION_COUNT; ++i) {
        const std::optional<Rational> exponent = exponent_at(i);
        if (!exponent) return std::nullopt;
        result.exponents[i] = *exponent;
    }
    return result;
}

}  // namespace

bool is_dimensionless(const Dimension& dimension) { return dimension == Dimension{}; }

bool is_dimensionless(std::string_view unit) { return unit.empty() || unit == "1"; }

std::optional<Dimension> dimension_mul(const Dimension& left, const Dimension& right) {
    return build_dimension([&](size_t i) { return rational_add(left.exponents[i], right.exponents[i]); });
}

std::optional<Dimension> dimension_div(const Dimension& left, const Dimension& right) {
    return build_dimension([&](size_t i) { return rational_sub(left.exponents[i], right.exponents[i]); });
}

std::optional<Dimension> dimension_pow(const Dimension& dimension, int64_t num, int64_t den) {
    const Rational power{num, den};
    return build_dimension([&](size_t i) { return rational_mul(dimension.exponents[i], power); });
}

}  // namespace ov
