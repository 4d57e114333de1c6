#include <cmath>
#include <optional>

#include "runtime/pyfmt/text_form.h"
#include "runtime/pyfrac/fraction_from_float.h"
#include "symbolic/sym/canonical.h"
#include "symbolic/sym/sym.h"
#include "symbolic/symparse/sympify.h"
#include "symbolic/symparse/sympify_names.h"

namespace ov {
namespace {

using Converted = Expected<Expr, std::string>;

std::string unsupported_syntax(std::string_view text) { return "unsupported syntax in " + str_repr(text); }

std::string unknown_name(const std::string& name) {
    std::string known;
    for (std::string_view symbol : SYMPIFY_SYMBOLS) {
        if (!known.empty()) known += ", ";
        known += symbol;
    }
    return "unknown name " + str_repr(name) + " (this capability uses " + known + ")";
}

// The size of a constant expression; none when it holds a symbol or has no value.
std::optional<double> constant_magnitude(const Expr& e) {
    if (!expr_free_symbols(e).empty()) return std::nullopt;
    const std::optional<double> value = expr_to_f64(e, [](const std::string&) { return std::optional<double>(); });
    if (!value) return std::nullopt;
    return std::abs(*value);
}

Converted name_to_expr(const std::string& name) {
    if (name == "pi") return expr_constant(ExprKind::Pi);
    if (name == "e") return expr_constant(ExprKind::E);
    if (is_sympify_symbol(name)) return expr_symbol(name);
    return Unexpected{unknown_name(name)};
}

Converted binop_to_expr(const BinOp& b, std::string_view text) {
    Converted left = ast_to_expr(*b.left, text);
    if (!left) return left;
    Converted right = ast_to_expr(*b.right, text);
    if (!right) return right;
    switch (b.op) {
        case '+': return make_add({std::move(*left), std::move(*right)});
        case '-': return make_add({std::move(*left), expr_neg(std::move(*right))});
        case '*': return expr_mul2(std::move(*left), std::move(*right));
        case '/':
            if (is_number(*right, 0)) return Unexpected{std::string("division by zero in the expression")};
            return expr_div(std::move(*left), std::move(*right));
        default: {
            const std::optional<double> magnitude = constant_magnitude(*right);
            if (magnitude && *magnitude > MAX_EXPONENT_MAGNITUDE)
                return Unexpected{std::string("exponents are limited to 64 in size")};
            return make_pow(std::move(*left), std::move(*right));
        }
    }
}

Converted call_to_expr(const Call& c, std::string_view text) {
    const SympifyFunction* function = sympify_function(c.name);
    if (!function || c.arguments.size() != 1 || c.keyword_weight != 0) return Unexpected{unsupported_syntax(text)};
    Converted argument = ast_to_expr(c.arguments[0], text);
    if (!argument) return argument;
    if (!function->kind) return expr_sqrt(std::move(*argument));
    return make_function(*function->kind, std::move(*argument));
}

}  // namespace

Converted ast_to_expr(const ParseNode& node, std::string_view text) {
    struct Convert {
        std::string_view text;
        Converted operator()(const IntLiteral& n) const { return expr_number(mpq_class(n.value)); }
        Converted operator()(const FloatLiteral& n) const {
            std::optional<mpq_class> exact = fraction_from_float(n.value);
            if (!exact) return Unexpected{unsupported_syntax(text)};
            return expr_number(std::move(*exact));
        }
        Converted operator()(const Constant&) const { return Unexpected{unsupported_syntax(text)}; }
        Converted operator()(const Opaque&) const { return Unexpected{unsupported_syntax(text)}; }
        Converted operator()(const Name& n) const { return name_to_expr(n.text); }
        Converted operator()(const BinOp& b) const { return binop_to_expr(b, text); }
        Converted operator()(const UnaryOp& u) const {
            Converted operand = ast_to_expr(*u.operand, text);
            if (!operand || u.sign == '+') return operand;
            return expr_neg(std::move(*operand));
        }
        Converted operator()(const Call& c) const { return call_to_expr(c, text); }
    };
    return std::visit(Convert{text}, node.node);
}

bool expr_is_undefined(const Expr& e) {
    if (e.kind == ExprKind::ComplexInfinity || e.kind == ExprKind::NaN) return true;
    if (!e.children) return false;
    for (const Expr& child : *e.children)
        if (expr_is_undefined(child)) return true;
    return false;
}

}  // namespace ov
