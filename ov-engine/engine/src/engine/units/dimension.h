#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/units/rational.h"

namespace ov {

// The positions of the base dimensions in a Dimension. The plane angle is a
// dimension of its own, so "rad/s" and "Hz" differ.
enum BaseDimension : size_t { MASS, LENGTH, TIME, CURRENT, TEMPERATURE, AMOUNT, LUMINOUS_INTENSITY, ANGLE };

constexpr size_t DIMENSION_COUNT = 8;

// Rational exponents of M, L, T, I, Θ, N, J and the plane angle; all zero is dimensionless.
struct Dimension {
    std::array<Rational, DIMENSION_COUNT> exponents{};

    friend bool operator==(const Dimension&, const Dimension&) = default;
};

// Whether every exponent is zero.
bool is_dimensionless(const Dimension& dimension);
// Whether a unit text names no unit: none at all, or "1" for a dimensionless value.
bool is_dimensionless(std::string_view unit);

// The dimension of a product and of a quotient; none when an exponent overflows.
std::optional<Dimension> dimension_mul(const Dimension& left, const Dimension& right);
std::optional<Dimension> dimension_div(const Dimension& left, const Dimension& right);

// Every exponent multiplied by num/den (den > 0); none when an exponent overflows.
std::optional<Dimension> dimension_pow(const Dimension& dimension, int64_t num, int64_t den);

}  // namespace ov
