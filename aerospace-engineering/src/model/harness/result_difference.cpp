#include "model/harness/result_difference.h"

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "runtime/py/limits.h"
#include "runtime/py/work_budget.h"
#include "runtime/pybuiltins/builtins.h"
#include "runtime/pyoperators/arithmetic.h"
#include "runtime/pyoperators/compare.h"
#include "runtime/pyoperators/iteration.h"
#include "runtime/pyoperators/numeric.h"

namespace aero {
namespace {

ov::PyValue infinite() { return ov::PyValue::from_float(std::numeric_limits<double>::infinity()); }
ov::PyValue zero() { return ov::PyValue::from_float(0.0); }

bool is_sequence(const ov::PyValue& v) { return v.is(ov::PyTag::List) || v.is(ov::PyTag::Tuple); }

ov::PyResult difference_at(const ov::PyValue& a, const ov::PyValue& b, unsigned depth);

ov::PyResult sequence_difference(const ov::PyValue& a, const ov::PyValue& b, unsigned depth) {
    if (!is_sequence(a) || !is_sequence(b)) return infinite();
    ov::PyResult len_a = ov::builtin_len(a);
    if (!len_a) return len_a;
    ov::PyResult len_b = ov::builtin_len(b);
    if (!len_b) return len_b;
    if (!ov::values_equal(*len_a, *len_b)) return infinite();
    // Only a sequence that holds itself nests this deep; it cannot be compared.
    if (depth >= ov::MAX_NESTING_DEPTH) return infinite();

    const std::array<ov::PyValue, 2> both{a, b};
    ov::PyResult pairs = ov::builtin_zip(both);
    if (!pairs) return pairs;
    auto items = ov::iterate_value(*pairs);
    if (!items) return ov::fail(std::move(items.error()));
    std::vector<ov::PyValue> differences;
    for (const ov::PyValue& pair : *items) {
        auto xy = ov::iterate_value(pair);
        if (!xy) return ov::fail(std::move(xy.error()));
        ov::PyResult d = difference_at((*xy)[0], (*xy)[1], depth + 1);
        if (!d) return d;
        differences.push_back(std::move(*d));
    }
    ov::PyResult with_zero = ov::binary_add(ov::new_list_value(std::move(differences)), ov::new_list_value({zero()}));
    if (!with_zero) return with_zero;
    const std::array<ov::PyValue, 1> one{std::move(*with_zero)};
    return ov::builtin_min_max(one, true);
}

// float() of an output; a value float() refuses as a wrong kind is simply not comparable.
ov::Expected<std::optional<ov::PyValue>, ov::PyErr> comparable_float(const ov::PyValue& v) {
    ov::PyResult x = ov::builtin_float(v);
    if (x) return std::optional<ov::PyValue>(std::move(*x));
    const ov::PyErr& err = x.error();
    const bool refused = err.kind == ov::PyErrKind::Value || err.kind == ov::PyErrKind::Type ||
                         (err.kind == ov::PyErrKind::Other && err.message == "TypeError");
    if (refused) return std::optional<ov::PyValue>();
    return ov::fail(std::move(x.error()));
}

// Spends `count` steps of the work budget, stopping at the first that finds it exhausted.
std::optional<ov::PyErr> work_steps(unsigned count) {
    for (unsigned i = 0; i < count; ++i) {
        if (std::optional<ov::PyErr> err = ov::work_step()) return err;
    }
    return std::nullopt;
}

// number_difference of two floats on a short road, with its result and its steps: the
// subtraction; for a nonzero difference also the larger magnitude, its sign test and the
// division.
ov::PyResult float_difference(double x, double y) {
    if (std::optional<ov::PyErr> err = work_steps(1)) return ov::fail(std::move(*err));
    const double d = std::fabs(x - y);
    if (d == 0.0) return zero();
    if (std::optional<ov::PyErr> err = work_steps(2)) return ov::fail(std::move(*err));
    const double m = std::fabs(x) < std::fabs(y) ? std::fabs(y) : std::fabs(x);
    if (!(0.0 < m)) return infinite();
    if (std::optional<ov::PyErr> err = work_steps(1)) return ov::fail(std::move(*err));
    return ov::PyValue::from_float(d / m);
}

ov::PyResult number_difference(const ov::PyValue& a, const ov::PyValue& b) {
    if (a.is(ov::PyTag::Float) && b.is(ov::PyTag::Float)) return float_difference(a.as_float(), b.as_float());
    auto x = comparable_float(a);
    if (!x) return ov::fail(std::move(x.error()));
    if (!*x) return infinite();
    auto y = comparable_float(b);
    if (!y) return ov::fail(std::move(y.error()));
    if (!*y) return infinite();

    ov::PyResult diff = ov::binary_sub(**x, **y);
    if (!diff) return diff;
    ov::PyResult d = ov::builtin_abs(*diff);
    if (!d) return d;
    if (ov::values_equal(*d, ov::PyValue::from_int(0))) return zero();
    ov::PyResult abs_x = ov::builtin_abs(**x);
    if (!abs_x) return abs_x;
    ov::PyResult abs_y = ov::builtin_abs(**y);
    if (!abs_y) return abs_y;
    const std::array<ov::PyValue, 2> both{std::move(*abs_x), std::move(*abs_y)};
    ov::PyResult m = ov::builtin_min_max(both, true);
    if (!m) return m;
    auto positive = ov::less_than(ov::PyValue::from_int(0), *m);
    if (!positive) return ov::fail(std::move(positive.error()));
    if (!*positive) return infinite();
    return ov::binary_div(*d, *m);
}

ov::PyResult difference_at(const ov::PyValue& a, const ov::PyValue& b, unsigned depth) {
    if (is_sequence(a) || is_sequence(b)) return sequence_difference(a, b, depth);
    const auto is_plain = [](const ov::PyValue& v) { return v.is(ov::PyTag::Bool) || v.is(ov::PyTag::Str); };
    if (is_plain(a) || is_plain(b)) return ov::values_equal(a, b) ? zero() : infinite();
    return number_difference(a, b);
}

}  // namespace

ov::PyResult result_difference(const ov::PyValue& a, const ov::PyValue& b) { return difference_at(a, b, 0); }

}  // namespace aero
