#include <cstdint>
#include <limits>

#include "symbolic/pysym/sympy_functions.h"
#include "symbolic/sym/canonical.h"
#include "symbolic/sym/sym.h"

namespace ov {
namespace {

// A derivative that has not vanished after this many steps would go on growing or cycling
// for as long as the count says, which can be 2**64 steps: such counts are refused.
constexpr std::uint64_t MAX_DIFF_COUNT = 1000;

// How many times to differentiate: the count's value truncated toward zero, none for a
// negative count or NaN, and the largest count for anything beyond it.
std::uint64_t differentiation_count(const PyValue& count) {
    const double n = count.is(PyTag::Int) ? static_cast<double>(count.as_int()) : count.as_float();
    if (!(n > 0)) return 0;
    if (n >= 18446744073709551616.0) return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(n);
}

Expected<Expr, PyErr> differentiated(Expr e, const std::string& variable, std::uint64_t count, WorkMeter& meter) {
    for (std::uint64_t step = 0; step < count && !is_number(e, 0); ++step) {
        if (step == MAX_DIFF_COUNT)
            return fail(PyErrKind::Unsupported, "diff() of more than " + std::to_string(MAX_DIFF_COUNT) + " orders");
        Expected<Expr, PyErr> d = expr_diff(e, variable, meter);
        if (!d) return d;
        e = std::move(*d);
    }
    return e;
}

}  // namespace

PyResult sympy_diff(const SympyArgs& args) {
    const Expected<PyValue, PyErr> first = sympy_first_arg(args, "diff");
    if (!first) return fail(first.error());
    Expected<Expr, PyErr> e = value_to_expr(*first);
    if (!e) return fail(e.error());
    if (args.size() < 2) return fail(PyErrKind::Type, "diff() needs a variable");
    WorkMeter meter(MAX_DERIVATIVE_UNITS);
    for (std::size_t i = 1; i < args.size();) {
        const Expected<SharedText, PyErr> variable = variable_name_arg(args[i++]);
        if (!variable) return fail(variable.error());
        std::uint64_t count = 1;
        if (i < args.size() && (args[i].is(PyTag::Int) || args[i].is(PyTag::Float)))
            count = differentiation_count(args[i++]);
        e = differentiated(std::move(*e), **variable, count, meter);
        if (!e) return fail(e.error());
    }
    return expr_result(std::move(*e));
}

}  // namespace ov
