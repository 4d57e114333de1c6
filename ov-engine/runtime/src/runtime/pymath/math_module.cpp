#include "runtime/pymath/math_module.h"

#include <cmath>
#include <optional>
#include <string>

#include "base/lib/fatal.h"
#include "runtime/pyfrac/nearest_double.h"
#include "runtime/pymath/bigint_log.h"
#include "runtime/pymath/gamma.h"
#include "runtime/pymath/integer_rounding.h"
#include "runtime/pymath/math_function.h"
#include "runtime/pyoperators/numeric.h"

namespace ov {
namespace {

constexpr double RADIANS_PER_DEGREE = 0.017453292519943295;
constexpr double DEGREES_PER_RADIAN = 57.29577951308232;

Unexpected<PyErr> domain_error() { return fail(PyErrKind::Value, "math domain error"); }

PyResult float_value(double r) { return PyValue::from_float(r); }

PyResult from_math_result(const MathResult& r) {
    if (r) return float_value(*r);
    if (r.error() == MathFailure::Domain) return domain_error();
    return fail(PyErrKind::Overflow);
}

// exp, expm1, sinh and cosh: a finite argument must not give NaN or infinity.
PyResult checked_growth(double v, double r) {
    if (std::isfinite(v)) {
        if (std::isnan(r)) return domain_error();
        if (std::isinf(r)) return fail(PyErrKind::Overflow);
    }
    return float_value(r);
}

std::optional<Rounding> rounding_of(MathFunction function) {
    switch (function) {
        case MathFunction::Floor: return Rounding::Floor;
        case MathFunction::Ceil: return Rounding::Ceil;
        case MathFunction::Trunc: return Rounding::Trunc;
        default: return std::nullopt;
    }
}

std::optional<LogBase> log_base(MathFunction function) {
    switch (function) {
        case MathFunction::Log: return LogBase::E;
        case MathFunction::Log2: return LogBase::Two;
        case MathFunction::Log10: return LogBase::Ten;
        default: return std::nullopt;
    }
}

PyResult apply(MathFunction function, double v) {
    using enum MathFunction;
    switch (function) {
        case Sqrt: return v < 0.0 ? domain_error() : float_value(std::sqrt(v));
        case Exp: return checked_growth(v, std::exp(v));
        case Expm1: return checked_growth(v, std::expm1(v));
        case Log: return v <= 0.0 ? domain_error() : float_value(std::log(v));
        case Log2: return v <= 0.0 ? domain_error() : float_value(std::log2(v));
        case Log10: return v <= 0.0 ? domain_error() : float_value(std::log10(v));
        case Log1p: return v <= -1.0 ? domain_error() : float_value(std::log1p(v));
        case Sin: return std::isinf(v) ? domain_error() : float_value(std::sin(v));
        case Cos: return std::isinf(v) ? domain_error() : float_value(std::cos(v));
        case Tan: return std::isinf(v) ? domain_error() : float_value(std::tan(v));
        case Asin: return !(std::fabs(v) <= 1.0) ? domain_error() : float_value(std::asin(v));
        case Acos: return !(std::fabs(v) <= 1.0) ? domain_error() : float_value(std::acos(v));
        case Atan: return float_value(std::atan(v));
        case Sinh: return checked_growth(v, std::sinh(v));
        case Cosh: return checked_growth(v, std::cosh(v));
        case Tanh: return float_value(std::tanh(v));
        case Asinh: return float_value(std::asinh(v));
        case Acosh: return v < 1.0 ? domain_error() : float_value(std::acosh(v));
        case Atanh: return std::fabs(v) >= 1.0 ? domain_error() : float_value(std::atanh(v));
        case Erf: return float_value(std::erf(v));
        case Erfc: return float_value(std::erfc(v));
        case Fabs: return float_value(std::fabs(v));
        case Radians: return float_value(v * RADIANS_PER_DEGREE);
        case Degrees: return float_value(v * DEGREES_PER_RADIAN);
        case Isnan: return PyValue::from_bool(std::isnan(v));
        case Isinf: return PyValue::from_bool(std::isinf(v));
        case Isfinite: return PyValue::from_bool(std::isfinite(v));
        case Floor: return round_float(Rounding::Floor, v);
        case Ceil: return round_float(Rounding::Ceil, v);
        case Trunc: return round_float(Rounding::Trunc, v);
        case Gamma: return from_math_result(math_gamma(v));
        case Lgamma: return from_math_result(math_lgamma(v));
    }
    fatal_stop("a math function without a rule");
}

}  // namespace

PyResult math_call(std::string_view name, const PyValue& x) {
    const std::optional<MathFunction> function = find_math_function(name);
    if (function) {
        // Integers and fractions round exactly, and logarithms of integers past the float
        // range are taken without the float that would overflow.
        if (const std::optional<Rounding> rounding = rounding_of(*function)) {
            if (std::optional<PyValue> exact = round_exactly(*rounding, x)) return std::move(*exact);
        }
        const std::optional<LogBase> base = log_base(*function);
        if (base && x.is(PyTag::BigInt) && std::isinf(nearest_double(x.bigint())))
            return from_math_result(bigint_log(*base, x.bigint()));
    }
    const Expected<double, PyErr> v = value_to_float(x);
    if (!v) return fail(v.error());
    if (!function) return fail(PyErrKind::Unsupported, "math." + std::string(name));
    return apply(*function, *v);
}

PyResult math_atan2(const PyValue& y, const PyValue& x) {
    const Expected<std::pair<double, double>, PyErr> floats = floats_of(y, x);
    if (!floats) return fail(floats.error());
    return float_value(std::atan2(floats->first, floats->second));
}

}  // namespace ov
