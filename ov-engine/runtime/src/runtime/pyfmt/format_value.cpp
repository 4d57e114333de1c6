#include "runtime/pyfmt/format_value.h"

#include <cmath>

#include "runtime/pyfmt/digit_grouping.h"
#include "runtime/pyfmt/format_float.h"
#include "runtime/pyfmt/format_fraction.h"
#include "runtime/pyfmt/format_int.h"
#include "runtime/pyfmt/text_form.h"
#include "runtime/pyfrac/nearest_double.h"

namespace ov {
namespace {

using TextResult = Expected<std::string, PyErr>;

Unexpected<PyErr> spec_not_supported(std::string_view spec) {
    return fail(PyErrKind::Unsupported, "format spec " + std::string(spec) + " for this value");
}

// An exact number under a float presentation; past the float range it has no float text.
TextResult format_as_float(double nearest, std::string_view spec) {
    if (std::isinf(nearest)) return fail(PyErrKind::Overflow);
    return format_float(nearest, spec);
}

TextResult format_integer(const mpz_class& n, std::string_view spec) {
    IntFormatResult result = format_int(n, spec);
    switch (result.outcome) {
        case IntFormatOutcome::Text: return std::move(result.text);
        case IntFormatOutcome::Refused: return fail(PyErrKind::Value, std::move(result.text));
        case IntFormatOutcome::FallBack: break;
    }
    return format_as_float(nearest_double(n), spec);
}

TextResult format_big_int(const mpz_class& n, std::string_view spec) {
    if (spec.empty() || spec == "d") return int_to_decimal_limited(n);
    if (spec == "," || spec == ",d") {
        TextResult decimal = int_to_decimal_limited(n);
        if (!decimal) return decimal;
        return group_thousands(*decimal);
    }
    return format_integer(n, spec);
}

TextResult format_complex(Complex z, std::string_view spec) {
    TextResult real = format_float(z.re, spec);
    if (!real) return real;
    TextResult imaginary = format_float(z.im, spec);
    if (!imaginary) return imaginary;
    if (imaginary->empty() || imaginary->front() != '-') imaginary->insert(0, 1, '+');
    return *real + *imaginary + "j";
}

TextResult format_fraction(const mpq_class& q, std::string_view spec) {
    if (std::optional<std::string> exact = format_fraction_fixed(q, spec)) return std::move(*exact);
    return format_as_float(nearest_double(q), spec);
}

}  // namespace

TextResult format_value(const PyValue& value, std::string_view spec) {
    switch (value.tag()) {
        case PyTag::Bool:
            if (spec.empty()) return std::string(value.as_bool() ? "True" : "False");
            return format_integer(mpz_class(static_cast<long>(value.as_int())), spec);
        case PyTag::Int: return format_integer(mpz_class(static_cast<long>(value.as_int())), spec);
        case PyTag::BigInt: return format_big_int(value.bigint(), spec);
        case PyTag::Float: return format_float(value.as_float(), spec);
        case PyTag::Complex:
            if (spec.empty()) return value_to_str(value);
            return format_complex(value.as_complex(), spec);
        case PyTag::Fraction:
            if (spec.empty()) return value_to_str(value);
            return format_fraction(value.fraction(), spec);
        default:
            if (!spec.empty()) return spec_not_supported(spec);
            return value_to_str(value);
    }
}

}  // namespace ov
