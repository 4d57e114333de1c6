#include "runtime/pybuiltins/builtins.h"

#include <algorithm>
#include <cmath>

#include "runtime/pyoperators/arithmetic.h"
#include "runtime/pyoperators/iteration.h"
#include "runtime/pyoperators/numeric.h"

namespace ov {
namespace {

bool is_integer_kind(const PyValue& v) { return is_small_int(v) || v.is(PyTag::BigInt); }

// Floats summed with Neumaier's compensation, which also keeps the low-order bits that
// plain addition loses to a much larger partial sum.
PyResult compensated_sum(const PyValue& total, std::span<const PyValue> items) {
    const Expected<double, PyErr> first = value_to_float(total);
    if (!first) return fail(first.error());
    double s = *first;
    double c = 0.0;
    for (const PyValue& item : items) {
        const Expected<double, PyErr> x = value_to_float(item);
        if (!x) return fail(x.error());
        const double t = s + *x;
        if (std::fabs(s) >= std::fabs(*x))
            c += (s - t) + *x;
        else
            c += (*x - t) + s;
        s = t;
    }
    return PyValue::from_float(std::isfinite(c) && c != 0.0 ? s + c : s);
}

}  // namespace

PyResult builtin_sum(const PyValue& iterable, const std::optional<PyValue>& start) {
    PyValue total = start ? *start : PyValue::from_int(0);
    Expected<std::vector<PyValue>, PyErr> items = iterate_value(iterable);
    if (!items) return fail(items.error());
    std::span<const PyValue> rest(*items);
    while (!rest.empty() && (total.is(PyTag::Int) || total.is(PyTag::BigInt)) && is_integer_kind(rest.front())) {
        PyResult sum = binary_add(total, rest.front());
        if (!sum) return sum;
        total = std::move(*sum);
        rest = rest.subspan(1);
    }
    if (rest.empty()) return total;
    if (is_real_kind(total) && std::all_of(rest.begin(), rest.end(), is_real_kind)) return compensated_sum(total, rest);
    for (const PyValue& item : rest) {
        PyResult sum = binary_add(total, item);
        if (!sum) return sum;
        total = std::move(*sum);
    }
    return total;
}

}  // namespace ov
