#include "symbolic/sym/sym.h"

#include <algorithm>

#include "runtime/py/limits.h"
#include "runtime/pyoperators/compare.h"
#include "symbolic/sym/node_memo.h"

namespace ov {
namespace {

// Names in the order of their first occurrence; a shared subtree is searched once.
void collect_symbols(const Expr& e, std::vector<std::string>& names, NodeMemo<bool>& searched) {
    if (e.kind == ExprKind::Symbol) {
        for (const std::string& n : names)
            if (n == *e.name) return;
        names.push_back(*e.name);
    }
    if (!e.children || searched.find(e)) return;
    searched.keep(e, true);
    for (const Expr& child : *e.children) collect_symbols(child, names, searched);
}

}  // namespace

Expr expr_number(mpq_class q) {
    Expr e;
    e.number = std::move(q);
    e.number_bits = rational_bits(e.number);
    return e;
}

std::uint64_t rational_bits(const mpq_class& q) {
    return std::max(mpz_sizeinbase(q.get_num_mpz_t(), 2), mpz_sizeinbase(q.get_den_mpz_t(), 2));
}

Expr expr_symbol(std::string name) {
    Expr e;
    e.kind = ExprKind::Symbol;
    e.name = std::make_shared<const std::string>(std::move(name));
    return e;
}

Expr expr_clone(const Expr& e) { return e; }

std::vector<std::string> expr_free_symbols(const Expr& e) {
    std::vector<std::string> names;
    NodeMemo<bool> searched;
    collect_symbols(e, names, searched);
    return names;
}

PyValue new_expr_value(Expr e) { return PyValue::adopt(PyTag::Expr, new ExprBox(std::move(e))); }

PyResult expr_result(Expr e) {
    if (e.height > MAX_EXPR_HEIGHT)
        return fail(PyErrKind::Unsupported,
                    "an expression nested deeper than " + std::to_string(MAX_EXPR_HEIGHT) + " levels");
    if (e.number_bits > MAX_INT_BITS) return fail(exact_value_too_large());
    return new_expr_value(std::move(e));
}

PyValue new_poly_value(Poly p) { return PyValue::adopt(PyTag::Poly, new PolyBox(std::move(p))); }

Expected<Expr, PyErr> value_to_expr(const PyValue& v) {
    if (v.is(PyTag::Poly)) return poly_to_expr(value_poly(v));
    if (std::optional<Expr> e = expr_from_value(v)) return std::move(*e);
    return fail(PyErrKind::Type, std::string("cannot use ") + type_name(v.tag()) + " as an expression");
}

Expected<SharedText, PyErr> variable_name_arg(const PyValue& v) {
    if (v.is(PyTag::Str)) return std::make_shared<const std::string>(v.text());
    if (v.is(PyTag::Expr) && value_expr(v).kind == ExprKind::Symbol) return value_expr(v).name;
    return fail(PyErrKind::Type, "a variable is expected");
}

Expected<SubsPairs, PyErr> subs_pairs_from_args(const std::vector<PyPair>& pairs) {
    SubsPairs out;
    for (const PyPair& pair : pairs) {
        Expected<SharedText, PyErr> name = variable_name_arg(pair.first);
        if (!name) return fail(name.error());
        Expected<Expr, PyErr> e = value_to_expr(pair.second);
        if (!e) return fail(e.error());
        out.emplace_back(std::move(*name), std::move(*e));
    }
    return out;
}

PyErr exact_value_too_large() {
    return PyErr{PyErrKind::Unsupported, "an exact value of more than " + std::to_string(MAX_INT_BITS) + " bits"};
}

PyErr eval_needs_point_error() { return PyErr{PyErrKind::Type, "eval() needs a point"}; }

}  // namespace ov
