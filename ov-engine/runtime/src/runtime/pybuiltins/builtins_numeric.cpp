#include "runtime/pybuiltins/builtins.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/text/unicode_text.h"
#include "runtime/pympf/mpf.h"
#include "runtime/pyoperators/compare.h"
#include "runtime/pyoperators/container_ops.h"
#include "runtime/pyoperators/iteration.h"
#include "runtime/pyoperators/numeric.h"

namespace ov {
namespace {

PyResult complex_magnitude(Complex z) {
    if (std::isinf(z.re) || std::isinf(z.im)) return PyValue::from_float(std::numeric_limits<double>::infinity());
    const double magnitude = std::hypot(z.re, z.im);
    if (std::isinf(magnitude)) return fail(PyErrKind::Overflow);
    return PyValue::from_float(magnitude);
}

}  // namespace

PyResult builtin_len(const PyValue& v) {
    std::size_t length = 0;
    switch (v.tag()) {
        case PyTag::Str: length = character_count(v.text()); break;
        case PyTag::List: length = list_length(v.box_as<ListBox>()); break;
        case PyTag::Tuple: length = v.box_as<TupleBox>().items.size(); break;
        case PyTag::Set: {
            SetBox& set = v.box_as<SetBox>();
            const ReadMark mark(set.guard);
            length = set.items.size();
            break;
        }
        case PyTag::Dict: {
            DictBox& dict = v.box_as<DictBox>();
            const ReadMark mark(dict.guard);
            length = dict.pairs.size();
            break;
        }
        default: return fail(PyErrKind::Type, "object has no len()");
    }
    return PyValue::from_int(static_cast<std::int64_t>(length));
}

PyResult builtin_abs(const PyValue& v) {
    switch (v.tag()) {
        case PyTag::Bool:
        case PyTag::Int:
            if (v.as_int() == std::numeric_limits<std::int64_t>::min()) return bigint_to_value(-*value_to_bigint(v));
            return PyValue::from_int(v.as_int() < 0 ? -v.as_int() : v.as_int());
        case PyTag::BigInt: return bigint_to_value(abs(v.bigint()));
        case PyTag::Float: return PyValue::from_float(std::fabs(v.as_float()));
        case PyTag::Complex: return complex_magnitude(v.as_complex());
        case PyTag::Fraction: return new_fraction_value(abs(v.fraction()));
        case PyTag::Mpf: return PyValue::from_float(std::fabs(mpf_to_f64(value_mpf(v))));
        default: return unsupported_operand("abs");
    }
}

PyResult builtin_min_max(std::span<const PyValue> arguments, bool is_max) {
    std::vector<PyValue> candidates;
    if (arguments.size() == 1) {
        Expected<std::vector<PyValue>, PyErr> items = iterate_value(arguments[0]);
        if (!items) return fail(items.error());
        candidates = std::move(*items);
    } else {
        candidates.assign(arguments.begin(), arguments.begin() + std::min<std::ptrdiff_t>(std::ssize(arguments), 2));
    }
    if (candidates.empty())
        return fail(PyErrKind::Value, is_max ? "max() arg is an empty sequence" : "min() arg is an empty sequence");
    std::size_t best = 0;
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        const Expected<bool, PyErr> better =
            is_max ? less_than(candidates[best], candidates[i]) : less_than(candidates[i], candidates[best]);
        if (!better) return fail(better.error());
        if (*better) best = i;
    }
    return std::move(candidates[best]);
}

}  // namespace ov
