#include "sym/sym.h"

#include <cmath>
#include <numbers>

#include "py/compare.h"
#include "py/nearest_double.h"

namespace ov {
namespace {

Expr node(ExprKind kind, std::vector<Expr> children) {
    Expr e;
    e.kind = kind;
    e.children = std::make_shared<const std::vector<Expr>>(std::move(children));
    return e;
}

bool binds_loosely(const Expr& e) {
    return e.kind == ExprKind::Add || e.kind == ExprKind::Mul || e.kind == ExprKind::Pow ||
           (e.kind == ExprKind::Number && (e.number < 0 || e.number.get_den() != 1));
}

std::string operand_text(const Expr& e) {
    std::string text = expr_to_string(e);
    return binds_loosely(e) ? "(" + text + ")" : text;
}

std::string joined(const Expr& e, const char* separator) {
    std::string out;
    for (const Expr& child : *e.children) {
        if (!out.empty()) out += separator;
        out += e.kind == ExprKind::Add ? expr_to_string(child) : operand_text(child);
    }
    return out;
}

void collect_symbols(const Expr& e, std::vector<std::string>& names) {
    if (e.kind == ExprKind::Symbol) {
        for (const std::string& n : names)
            if (n == *e.name) return;
        names.push_back(*e.name);
    }
    if (e.children)
        for (const Expr& child : *e.children) collect_symbols(child, names);
}

Poly with_coefficients(const Poly& p, std::vector<mpq_class> coefficients) {
    while (!coefficients.empty() && coefficients.back() == 0) coefficients.pop_back();
    return Poly{p.generator, std::move(coefficients), nullptr};
}

}  // namespace

Expr expr_number(mpq_class q) {
    Expr e;
    e.number = std::move(q);
    return e;
}

Expr expr_symbol(std::string name) {
    Expr e;
    e.kind = ExprKind::Symbol;
    e.name = std::make_shared<const std::string>(std::move(name));
    return e;
}

std::string expr_to_string(const Expr& e) {
    switch (e.kind) {
        case ExprKind::Number: return e.number.get_str();
        case ExprKind::Pi: return "pi";
        case ExprKind::E: return "E";
        case ExprKind::Symbol: return *e.name;
        case ExprKind::Add: return joined(e, " + ");
        case ExprKind::Mul: return joined(e, "*");
        case ExprKind::Pow: return operand_text((*e.children)[0]) + "**" + operand_text((*e.children)[1]);
        case ExprKind::Function: return *e.name + "(" + expr_to_string((*e.children)[0]) + ")";
        case ExprKind::ComplexInfinity: return "zoo";
        case ExprKind::NaN: return "nan";
    }
    return "";
}

Expr poly_to_expr(const Poly& p) {
    std::vector<Expr> terms;
    const std::size_t count = p.expr_coefficients ? p.expr_coefficients->size() : p.coefficients.size();
    for (std::size_t power = 0; power < count; ++power) {
        Expr coefficient = p.expr_coefficients ? (*p.expr_coefficients)[power] : expr_number(p.coefficients[power]);
        if (coefficient.kind == ExprKind::Number && coefficient.number == 0) continue;
        if (power == 0) {
            terms.push_back(std::move(coefficient));
            continue;
        }
        Expr generator = expr_symbol(*p.generator);
        Expr monomial = power == 1 ? generator
                                   : node(ExprKind::Pow, {generator, expr_number(mpq_class(static_cast<long>(power)))});
        terms.push_back(node(ExprKind::Mul, {std::move(coefficient), std::move(monomial)}));
    }
    if (terms.empty()) return expr_number(0);
    if (terms.size() == 1) return terms[0];
    return node(ExprKind::Add, std::move(terms));
}

Expr expr_clone(const Expr& e) { return e; }

Expr expr_neg(Expr e) {
    if (e.kind == ExprKind::Number) return expr_number(-e.number);
    return node(ExprKind::Mul, {expr_number(-1), std::move(e)});
}

Poly poly_neg(const Poly& p) {
    std::vector<mpq_class> coefficients;
    for (const mpq_class& c : p.coefficients) coefficients.push_back(-c);
    Poly out{p.generator, std::move(coefficients), nullptr};
    if (p.expr_coefficients) {
        std::vector<Expr> negated;
        for (const Expr& c : *p.expr_coefficients) negated.push_back(expr_neg(c));
        out.expr_coefficients = std::make_shared<const std::vector<Expr>>(std::move(negated));
    }
    return out;
}

std::optional<PyResult> sym_binary_op(const PyValue& a, const PyValue& b, std::string_view op) {
    const auto symbolic = [](const PyValue& v) { return v.is(PyTag::Expr) || v.is(PyTag::Poly); };
    if (!symbolic(a) && !symbolic(b)) return std::nullopt;
    return PyResult(unsupported_operand(std::string(op)));
}

std::optional<double> expr_to_f64(const Expr& e, const SymbolLookup& lookup) {
    switch (e.kind) {
        case ExprKind::Number: return nearest_double(e.number);
        case ExprKind::Pi: return std::numbers::pi;
        case ExprKind::E: return std::numbers::e;
        case ExprKind::Symbol: return lookup(*e.name);
        case ExprKind::Add:
        case ExprKind::Mul: {
            const bool add = e.kind == ExprKind::Add;
            double acc = add ? 0.0 : 1.0;
            for (const Expr& child : *e.children) {
                const std::optional<double> x = expr_to_f64(child, lookup);
                if (!x) return std::nullopt;
                acc = add ? acc + *x : acc * *x;
            }
            return acc;
        }
        case ExprKind::Pow: {
            const std::optional<double> base = expr_to_f64((*e.children)[0], lookup);
            const std::optional<double> exponent = expr_to_f64((*e.children)[1], lookup);
            if (!base || !exponent) return std::nullopt;
            return std::pow(*base, *exponent);
        }
        case ExprKind::Function:
        case ExprKind::ComplexInfinity:
        case ExprKind::NaN: return std::nullopt;
    }
    return std::nullopt;
}

std::vector<std::string> expr_free_symbols(const Expr& e) {
    std::vector<std::string> names;
    collect_symbols(e, names);
    return names;
}

PyValue new_expr_value(Expr e) { return PyValue::adopt(PyTag::Expr, new ExprBox(std::move(e))); }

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

Expr expr_subs(const Expr& e, const SubsPairs& pairs) {
    if (e.kind == ExprKind::Symbol) {
        for (const auto& [name, replacement] : pairs)
            if (*name == *e.name) return replacement;
        return e;
    }
    if (!e.children) return e;
    std::vector<Expr> children;
    for (const Expr& child : *e.children) children.push_back(expr_subs(child, pairs));
    Expr out = e;
    out.children = std::make_shared<const std::vector<Expr>>(std::move(children));
    return out;
}

Expr expr_expand(const Expr& e) { return e; }

PyResult sympy_call(std::string_view name, const std::vector<PyValue>&) {
    return unsupported_operand(std::string(name));
}

Poly poly_monic(const Poly& p) {
    if (p.coefficients.empty()) return p;
    const mpq_class leading = p.coefficients.back();
    std::vector<mpq_class> coefficients;
    for (const mpq_class& c : p.coefficients) coefficients.push_back(c / leading);
    return with_coefficients(p, std::move(coefficients));
}

Poly poly_diff(const Poly& p) {
    std::vector<mpq_class> coefficients;
    for (std::size_t power = 1; power < p.coefficients.size(); ++power)
        coefficients.push_back(p.coefficients[power] * static_cast<long>(power));
    return with_coefficients(p, std::move(coefficients));
}

PyErr eval_needs_point_error() { return PyErr{PyErrKind::Type, "eval() needs a point"}; }

}  // namespace ov
