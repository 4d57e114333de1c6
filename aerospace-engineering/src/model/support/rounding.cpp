#include "model/support/rounding.h"

#include <cmath>
#include <optional>
#include <vector>

#include "base/num/round_twelve_digits.h"
#include "runtime/py/work_budget.h"
#include "runtime/pyfmt/format_value.h"
#include "runtime/pymath/math_module.h"
#include "runtime/pymethods/method_call.h"
#include "runtime/pyoperators/arithmetic.h"
#include "runtime/pyoperators/compare.h"
#include "runtime/pyoperators/iteration.h"
#include "runtime/pyoperators/numeric.h"

namespace aero {
namespace {

ov::PyResult round_items(const std::vector<ov::PyValue>& items) {
    std::vector<ov::PyValue> rounded;
    rounded.reserve(items.size());
    for (const ov::PyValue& item : items) {
        ov::PyResult r = round_value(item);
        if (!r) return r;
        rounded.push_back(std::move(*r));
    }
    return ov::new_list_value(std::move(rounded));
}

// Anything else that is not a container, text, integer or float to 12 significant digits
// through its ".12g" text, read back and plus 0.0.
ov::PyResult round_number(const ov::PyValue& v) {
    if (ov::values_equal(v, ov::PyValue::from_int(0))) return ov::PyValue::from_float(0.0);
    ov::PyResult finite = ov::math_call("isfinite", v);
    if (!finite) return finite;
    if (!ov::is_truthy(*finite)) return v;
    auto text = ov::format_value(v, ".12g");
    if (!text) return ov::fail(std::move(text.error()));
    ov::PyResult back = ov::builtin_float(ov::new_str_value(std::move(*text)));
    if (!back) return back;
    return ov::binary_add(*back, ov::PyValue::from_float(0.0));
}

// A float to 12 significant digits, the general road's result on a short road: zero loses
// its sign, NaN and the infinities stay, and a rounded float spends the one step of the work
// budget that the general road's addition of 0.0 spends.
ov::PyResult round_float(double x) {
    if (x == 0.0) return ov::PyValue::from_float(0.0);
    if (!std::isfinite(x)) return ov::PyValue::from_float(x);
    if (std::optional<ov::PyErr> err = ov::work_step()) return ov::fail(std::move(*err));
    return ov::PyValue::from_float(ov::round_to_twelve_digits(x));
}

}  // namespace

ov::PyResult round_value(const ov::PyValue& v) {
    switch (v.tag()) {
        case ov::PyTag::Bool:
        case ov::PyTag::Str:
        case ov::PyTag::Int:
        case ov::PyTag::BigInt: return v;
        case ov::PyTag::Float: return round_float(v.as_float());
        case ov::PyTag::List: return round_items(ov::iterate_value(v).value());
        case ov::PyTag::Tuple: return round_items(v.box_as<ov::TupleBox>().items);
        default: return round_number(v);
    }
}

ov::PyResult round_results(const ov::PyValue& result) {
    ov::PyResult items = ov::call_method(result, "items", {});
    if (!items) return items;
    std::vector<ov::PyPair> pairs;
    for (const ov::PyValue& item : items->box_as<ov::ListBox>().items) {
        const ov::TupleBox& pair = item.box_as<ov::TupleBox>();
        ov::PyResult rounded = round_value(pair.items[1]);
        if (!rounded) return rounded;
        pairs.emplace_back(pair.items[0], std::move(*rounded));
    }
    return ov::new_dict_value(std::move(pairs));
}

}  // namespace aero
