#include <limits>
#include <string>

#include "runtime/pyoperators/arithmetic.h"
#include "runtime/pyoperators/compare.h"
#include "runtime/pyoperators/iteration.h"
#include "runtime/pyoperators/numeric.h"
#include "symbolic/pysym/sympy_functions.h"
#include "symbolic/sym/canonical.h"
#include "symbolic/sym/sym.h"
#include "symbolic/symparse/sympify.h"

namespace ov {
namespace {

using SympyFn = PyResult (*)(const PyValue& first);

PyResult sympify_value(const PyValue& x) {
    if (x.is(PyTag::Str)) {
        Expected<Expr, std::string> e = sympify(x.text());
        if (!e) return fail(PyErrKind::Value, std::move(e.error()));
        return new_expr_value(std::move(*e));
    }
    if (x.is(PyTag::Poly)) return x;
    Expected<Expr, PyErr> e = value_to_expr(x);
    if (!e) return fail(e.error());
    return new_expr_value(std::move(*e));
}

PyResult numeric_value(const PyValue& x) {
    if (x.is(PyTag::Int) || x.is(PyTag::BigInt) || x.is(PyTag::Float)) {
        const Expected<double, PyErr> f = value_to_float(x);
        if (!f) return fail(f.error());
        return PyValue::from_float(*f);
    }
    const Expected<Expr, PyErr> e = value_to_expr(x);
    if (!e) return fail(e.error());
    const Expected<double, NumericFailure> v = expr_numeric_value(*e, no_symbol_values);
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    if (v) return PyValue::from_float(*v);
    if (v.error() == NumericFailure::Domain) return PyValue::from_complex(nan, nan);
    return PyValue::from_float(nan);
}

PyResult square_root(const PyValue& x) {
    Expected<Expr, PyErr> e = value_to_expr(x);
    if (!e) return fail(e.error());
    return expr_result(expr_sqrt(std::move(*e)));
}

PyResult sign(const PyValue& x) {
    const std::optional<Expr> e = expr_from_value(x);
    if (!e) return fail(PyErrKind::Type, "sign() of this value");
    if (e->kind == ExprKind::Number) return new_expr_value(expr_number(sgn(e->number)));
    const Expected<double, NumericFailure> v = expr_numeric_value(*e, no_symbol_values);
    if (!v) return fail(PyErrKind::Unsupported, "sign");
    return new_expr_value(expr_number(*v > 0 ? 1 : *v < 0 ? -1 : 0));
}

// Every product goes through the runtime's multiplication: its work budget and this
// layer's operator hook.
PyResult product(const PyValue& iterable) {
    const Expected<std::vector<PyValue>, PyErr> items = iterate_value(iterable);
    if (!items) return fail(items.error());
    PyValue acc = new_expr_value(expr_number(1));
    for (const PyValue& item : *items) {
        PyResult next = binary_mul(acc, item);
        if (!next) return next;
        acc = std::move(*next);
    }
    return acc;
}

struct SympyFunction {
    std::string_view name;
    SympyFn fn;
};

constexpr SympyFunction ONE_ARGUMENT_FUNCTIONS[] = {
    {"S", sympify_value}, {"N", numeric_value}, {"sqrt", square_root}, {"sign", sign}, {"prod", product},
};

}  // namespace

Expected<PyValue, PyErr> sympy_first_arg(const SympyArgs& args, std::string_view function) {
    if (args.empty()) return fail(PyErrKind::Type, "sympy." + std::string(function) + "() missing an argument");
    return args[0];
}

PyResult sympy_call(std::string_view name, const SympyArgs& args) {
    if (name == "diff") return sympy_diff(args);
    if (name == "Poly") return sympy_poly(args);
    const std::optional<FuncKind> kind = func_kind_named(name);
    const SympyFunction* function = nullptr;
    for (const SympyFunction& f : ONE_ARGUMENT_FUNCTIONS)
        if (f.name == name) function = &f;
    if (!kind && !function) return fail(PyErrKind::Unsupported, "sympy." + std::string(name));
    const Expected<PyValue, PyErr> first = sympy_first_arg(args, name);
    if (!first) return fail(first.error());
    if (function) return function->fn(*first);
    Expected<Expr, PyErr> argument = value_to_expr(*first);
    if (!argument) return fail(argument.error());
    return expr_result(make_function(*kind, std::move(*argument)));
}

}  // namespace ov
