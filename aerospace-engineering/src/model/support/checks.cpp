#include "model/support/checks.h"

#include <vector>

#include "runtime/pyfmt/format_value.h"
#include "runtime/pyfmt/text_form.h"
#include "runtime/pymath/math_module.h"
#include "runtime/pyoperators/compare.h"
#include "runtime/pyoperators/iteration.h"
#include "runtime/pyoperators/numeric.h"

namespace aero {
namespace {

// The item-wise test of require_positive; false ends the walk.
ov::Expected<bool, ov::PyErr> is_positive_number(const ov::PyValue& v) {
    if (!ov::is_plain_number(v)) return false;
    ov::PyResult finite = ov::math_call("isfinite", v);
    if (!finite) return ov::fail(std::move(finite.error()));
    if (!ov::is_truthy(*finite)) return false;
    return ov::less_than(ov::PyValue::from_int(0), v);
}

}  // namespace

ov::PyResult require(const ov::PyValue& cond, const ov::PyValue& message) {
    if (ov::is_truthy(cond)) return ov::PyValue();
    return ov::fail(ov::PyErrKind::Value, ov::value_to_str(message));
}

ov::PyResult require_positive(const ov::PyValue& label, const ov::PyValue& values) {
    auto items = ov::iterate_value(values);
    if (!items) return ov::fail(std::move(items.error()));
    for (const ov::PyValue& v : *items) {
        auto positive = is_positive_number(v);
        if (!positive) return ov::fail(std::move(positive.error()));
        if (*positive) continue;
        auto text = ov::format_value(label, "");
        if (!text) return ov::fail(std::move(text.error()));
        return ov::fail(ov::PyErrKind::Value, *text + " must be a positive number");
    }
    return ov::PyValue();
}

ov::Expected<bool, ov::PyErr> in_range(const ov::PyValue& v, const ov::PyValue& lower, const ov::PyValue& upper) {
    if (!ov::is_plain_number(v)) return false;
    auto above_lower = ov::less_equal(lower, v);
    if (!above_lower || !*above_lower) return above_lower;
    return ov::less_equal(v, upper);
}

// The message's value is made only for a failed check: nearly every check passes.
ov::PyResult require_that(bool cond, const char* message) {
    if (cond) return ov::PyValue();
    return require(ov::PyValue::from_bool(false), ov::new_str_value(message));
}

ov::PyResult require_in_range(const ov::PyValue& v, const ov::PyValue& lower, const ov::PyValue& upper,
                              const char* message) {
    auto inside = in_range(v, lower, upper);
    if (!inside) return ov::fail(std::move(inside.error()));
    return require_that(*inside, message);
}

}  // namespace aero
