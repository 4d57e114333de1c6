#include "model/harness/run_checked.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/solve/value_bridge.h"
#include "model/harness/debug_lines.h"
#include "model/harness/result_difference.h"
#include "runtime/py/limits.h"
#include "runtime/pyfmt/text_form.h"
#include "runtime/pymethods/method_call.h"
#include "runtime/pyoperators/compare.h"
#include "runtime/pyoperators/container_ops.h"
#include "runtime/pyoperators/numeric.h"

namespace aero {
namespace {

constexpr double RESIDUAL_LIMIT = 1e-9;

double infinity() { return std::numeric_limits<double>::infinity(); }

// A float that overflowed or went undefined, anywhere in an output.
bool holds_non_finite(const ov::PyValue& v, unsigned depth = 0) {
    if (v.is(ov::PyTag::Float)) return !std::isfinite(v.as_float());
    if (depth >= ov::MAX_NESTING_DEPTH) return false;
    const std::vector<ov::PyValue>* items = nullptr;
    if (v.is(ov::PyTag::List)) items = &v.box_as<ov::ListBox>().items;
    if (v.is(ov::PyTag::Tuple)) items = &v.box_as<ov::TupleBox>().items;
    if (items == nullptr) return false;
    for (const ov::PyValue& item : *items) {
        if (holds_non_finite(item, depth + 1)) return true;
    }
    return false;
}

// The second run: the compute function on fresh values of the input map, each parameter
// read as a subscript of the inputs' dict would be (an optional one by "get" with its
// default, which is made first).
ov::PyResult second_run(const Capability& capability, const ov::TypedInputs& inputs) {
    std::vector<ov::PyValue> args;
    args.reserve(capability.params.size());
    for (const Param& param : capability.params) {
        ov::PyResult fallback = param.required() ? ov::PyResult(ov::PyValue()) : param.fallback();
        if (!fallback) return fallback;
        const auto given = inputs.find(std::string(param.name));
        if (given != inputs.end()) {
            args.push_back(ov::value_from_input(given->second));
        } else if (param.required()) {
            return ov::fail(ov::PyErrKind::Key, ov::str_repr(param.name));
        } else {
            args.push_back(std::move(*fallback));
        }
    }
    return capability.compute(args);
}

// max(worst, d) as the builtin takes it: d only when worst < d.
ov::PyResult larger_of(ov::PyValue worst, ov::PyValue d) {
    const ov::Expected<bool, ov::PyErr> larger = ov::less_than(worst, d);
    if (!larger) return ov::fail(larger.error());
    return *larger ? std::move(d) : std::move(worst);
}

// The largest difference over the second result's entries; +inf for a key the first lacks.
ov::PyResult compare_results(const ov::PyValue& first, const ov::PyValue& second) {
    // Anything but a dict fails the check as its items() call does.
    if (!second.is(ov::PyTag::Dict)) return ov::call_method(second, "items", {});
    ov::DictBox& earlier_entries = first.box_as<ov::DictBox>();
    ov::DictBox& entries = second.box_as<ov::DictBox>();
    const ov::ReadMark reading(entries.guard);
    ov::PyValue worst = ov::PyValue::from_float(0.0);
    for (const auto& [key, value] : entries.pairs) {
        const std::optional<std::size_t> earlier = ov::dict_find(earlier_entries, key);
        if (!earlier) return ov::PyValue::from_float(infinity());
        ov::PyResult d = result_difference(earlier_entries.pairs[*earlier].second, value);
        if (!d) return d;
        ov::PyResult larger = larger_of(std::move(worst), std::move(*d));
        if (!larger) return larger;
        worst = std::move(*larger);
    }
    return worst;
}

// The check value: the comparison, or +inf when the second run fails for any reason but
// the work limit and other unsupported operations, which fail the check itself.
ov::PyResult check_value(const Capability& capability, const ov::PyValue& first, const ov::TypedInputs& inputs) {
    ov::PyResult second = second_run(capability, inputs);
    if (!second) {
        if (second.error().kind == ov::PyErrKind::Unsupported) return second;
        return ov::PyValue::from_float(infinity());
    }
    return compare_results(first, *second);
}

// The residual; NaN when the check failed.
double residual_of(const Capability& capability, const ov::PyValue& first, const ov::TypedInputs& inputs) {
    ov::PyResult check = check_value(capability, first, inputs);
    ov::PyErr failure = check ? ov::PyErr{} : std::move(check.error());
    if (check) {
        auto residual = ov::value_to_float(*check);
        if (residual) return *residual;
        failure = std::move(residual.error());
    }
    debug_line("check error: " + error_debug_form(failure));
    return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

ov::NativeOutcome run_procedure_checked(const Capability& capability, ov::PyResult first,
                                        const ov::TypedInputs& inputs) {
    if (!first) {
        const ov::PyErr& err = first.error();
        if (err.kind == ov::PyErrKind::Value) return ov::NativeInvalid{err.message};
        // An overflow or a zero divisor on inputs that passed every check means inputs
        // beyond what the formulas can carry, not a defect: the same answer as a
        // non-finite output.
        if (err.kind == ov::PyErrKind::Overflow || err.kind == ov::PyErrKind::ZeroDivision) {
            return ov::NativeInvalid{OUT_OF_RANGE_MESSAGE};
        }
        debug_line("internal error: " + error_debug_form(err));
        return ov::NativeNotHandled{};
    }
    const ov::PyValue& result = *first;
    if (!result.is(ov::PyTag::Dict)) return ov::NativeNotHandled{};

    ov::NativeOk ok;
    for (const auto& [key, value] : result.box_as<ov::DictBox>().pairs) {
        if (holds_non_finite(value)) return ov::NativeInvalid{OUT_OF_RANGE_MESSAGE};
        ok.outputs.emplace_back(ov::value_to_str(key), ov::value_to_json(value));
    }
    ok.residual = residual_of(capability, result, inputs);
    if (!(ok.residual <= RESIDUAL_LIMIT)) debug_line("check failed: residual " + residual_decimal_form(ok.residual));
    return ok;
}

}  // namespace aero
