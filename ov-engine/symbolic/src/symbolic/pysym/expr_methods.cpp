#include "symbolic/sym/sym.h"

#include "runtime/py/work_budget.h"
#include "runtime/pyoperators/compare.h"
#include "runtime/pyoperators/container_ops.h"
#include "symbolic/sym/node_memo.h"

namespace ov {
namespace {

// Whether a target is a tree itself or occurs among its operands at any depth. Each shared
// subtree is searched once, and every node visit is a step of the thread's work budget.
class Occurrence {
public:
    explicit Occurrence(const Expr& target) : target_(target) {}

    Expected<bool, PyErr> within(const Expr& e) {
        if (std::optional<PyErr> limit = work_step()) return fail(std::move(*limit));
        if (expr_equal(e, target_)) return true;
        if (!e.children || searched_.find(e)) return false;
        for (const Expr& child : *e.children) {
            const Expected<bool, PyErr> found = within(child);
            if (!found || *found) return found;
        }
        searched_.keep(e, true);
        return false;
    }

private:
    const Expr& target_;
    NodeMemo<bool> searched_;
};

PyResult has(const PyValue& self, MethodArgs args) {
    for (const PyValue& arg : args) {
        if (!arg.is(PyTag::Expr)) continue;
        const Expected<bool, PyErr> found = Occurrence(value_expr(arg)).within(value_expr(self));
        if (!found) return fail(found.error());
        if (*found) return PyValue::from_bool(true);
    }
    return PyValue::from_bool(false);
}

Expected<SubsPairs, PyErr> substitutions(MethodArgs args) {
    if (args.empty()) return fail(PyErrKind::Type, ".subs() missing an argument");
    if (args.size() == 1) {
        if (!args[0].is(PyTag::Dict)) return fail(PyErrKind::Type, "subs() arguments");
        return subs_pairs_from_args(dict_pairs(args[0].box_as<DictBox>()));
    }
    Expected<SharedText, PyErr> name = variable_name_arg(args[0]);
    if (!name) return fail(name.error());
    Expected<Expr, PyErr> replacement = value_to_expr(args[1]);
    if (!replacement) return fail(replacement.error());
    return SubsPairs{{std::move(*name), std::move(*replacement)}};
}

PyResult subs(const PyValue& self, MethodArgs args) {
    const Expected<SubsPairs, PyErr> pairs = substitutions(args);
    if (!pairs) return fail(pairs.error());
    Expected<Expr, PyErr> rewritten = expr_subs(value_expr(self), *pairs);
    if (!rewritten) return fail(rewritten.error());
    return expr_result(std::move(*rewritten));
}

PyResult diff(const PyValue& self, MethodArgs args) {
    std::vector<PyValue> call_args{self};
    call_args.insert(call_args.end(), args.begin(), args.end());
    return sympy_call("diff", call_args);
}

PyResult evalf(const PyValue& self, MethodArgs) { return sympy_call("N", {self}); }

PyResult expand(const PyValue& self, MethodArgs) {
    Expected<Expr, PyErr> expanded = expr_expand(value_expr(self));
    if (!expanded) return fail(expanded.error());
    return expr_result(std::move(*expanded));
}

constexpr NamedMethod EXPR_METHODS[] = {
    {"has", has}, {"subs", subs}, {"diff", diff}, {"evalf", evalf}, {"expand", expand},
};

}  // namespace

PyResult expr_method(const PyValue& expr, std::string_view name, MethodArgs args) {
    if (MethodFn method = find_method(EXPR_METHODS, name)) return method(expr, args);
    return unknown_method("expression method .", name);
}

}  // namespace ov
