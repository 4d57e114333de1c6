#include "runtime/pymath/math_function.h"

#include <initializer_list>
#include <utility>

namespace ov {
namespace {

using Candidates = std::initializer_list<std::pair<std::string_view, MathFunction>>;

std::optional<MathFunction> match(std::string_view name, Candidates candidates) {
    for (const auto& [text, function] : candidates) {
        if (name == text) return function;
    }
    return std::nullopt;
}

}  // namespace

std::optional<MathFunction> find_math_function(std::string_view name) {
    // The length narrows the candidates to a handful before any bytes are compared.
    using enum MathFunction;
    switch (name.size()) {
        case 3:
            return match(name, {{"exp", Exp}, {"log", Log}, {"sin", Sin}, {"cos", Cos}, {"tan", Tan}, {"erf", Erf}});
        case 4:
            return match(name, {{"sqrt", Sqrt},
                                {"log2", Log2},
                                {"asin", Asin},
                                {"acos", Acos},
                                {"atan", Atan},
                                {"sinh", Sinh},
                                {"cosh", Cosh},
                                {"tanh", Tanh},
                                {"erfc", Erfc},
                                {"fabs", Fabs},
                                {"ceil", Ceil}});
        case 5:
            return match(name, {{"expm1", Expm1},
                                {"log10", Log10},
                                {"log1p", Log1p},
                                {"asinh", Asinh},
                                {"acosh", Acosh},
                                {"atanh", Atanh},
                                {"isnan", Isnan},
                                {"isinf", Isinf},
                                {"floor", Floor},
                                {"trunc", Trunc},
                                {"gamma", Gamma}});
        case 6: return match(name, {{"lgamma", Lgamma}});
        case 7: return match(name, {{"radians", Radians}, {"degrees", Degrees}});
        case 8: return match(name, {{"isfinite", Isfinite}});
        default: return std::nullopt;
    }
}

}  // namespace ov
