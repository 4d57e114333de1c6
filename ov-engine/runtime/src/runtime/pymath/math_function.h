#pragma once

#include <optional>
#include <string_view>

namespace ov {

enum class MathFunction {
    Sqrt,
    Exp,
    Expm1,
    Log,
    Log2,
    Log10,
    Log1p,
    Sin,
    Cos,
    Tan,
    Asin,
    Acos,
    Atan,
    Sinh,
    Cosh,
    Tanh,
    Asinh,
    Acosh,
    Atanh,
    Erf,
    Erfc,
    Fabs,
    Radians,
    Degrees,
    Isnan,
    Isinf,
    Isfinite,
    Floor,
    Ceil,
    Trunc,
    Gamma,
    Lgamma,
};

// The math function of that name; none for a name the module lacks.
std::optional<MathFunction> find_math_function(std::string_view name);

}  // namespace ov
