#pragma once

// Symbolic expressions and polynomials as the runtime sees them: the one header of the
// symbolic layer the runtime includes. Expressions are canonical trees (symbolic/sym/canonical.h).

#include <gmpxx.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/py/error.h"
#include "runtime/py/method_args.h"
#include "runtime/py/value.h"

namespace ov {

enum class ExprKind : std::uint8_t { Number, Pi, E, Symbol, Add, Mul, Pow, Function, ComplexInfinity, NaN };

struct Expr;
using SharedText = std::shared_ptr<const std::string>;
using SharedExprs = std::shared_ptr<const std::vector<Expr>>;

// One node. Children are shared: Add and Mul hold their operands, Pow its base and
// exponent, Function its one argument; `name` is a Symbol's name or a Function's kind.
// `height` counts the nodes on the longest path down to a leaf (1 for a leaf); `number_bits`
// is the size of the largest numerator or denominator in the tree.
struct Expr {
    ExprKind kind = ExprKind::Number;
    mpq_class number;
    SharedText name;
    SharedExprs children;
    std::uint32_t height = 1;
    std::uint64_t number_bits = 1;
};

// Expression values nest at most this deep: every tree operation recurses over the height,
// and trees built by a loop in code could otherwise outgrow the stack.
inline constexpr std::uint32_t MAX_EXPR_HEIGHT = 250;

// A polynomial in one generator: rational coefficients by power, trailing zeros removed;
// `expr_coefficients` is present only when some coefficient is not rational.
struct Poly {
    SharedText generator;
    std::vector<mpq_class> coefficients;
    SharedExprs expr_coefficients;
};

struct ExprBox final : PyBox {
    explicit ExprBox(Expr e) : expr(std::move(e)) {}
    const Expr expr;
};

struct PolyBox final : PyBox {
    explicit PolyBox(Poly p) : poly(std::move(p)) {}
    const Poly poly;
};

inline const Expr& value_expr(const PyValue& v) { return v.box_as<ExprBox>().expr; }
inline const Poly& value_poly(const PyValue& v) { return v.box_as<PolyBox>().poly; }

Expr expr_number(mpq_class q);

// A total order on trees: variants by rank, then structurally. Equal only for equal trees.
int expr_order(const Expr& a, const Expr& b);

std::string expr_to_string(const Expr& e);
Expr poly_to_expr(const Poly& p);
Expr expr_clone(const Expr& e);
Expr expr_neg(Expr e);
Poly poly_neg(const Poly& p);
// Not handled (empty) unless an operand is an Expr or a Poly.
std::optional<PyResult> sym_binary_op(const PyValue& a, const PyValue& b, std::string_view op);
using SymbolLookup = std::function<std::optional<double>(const std::string&)>;
// The lookup every numeric path of the system passes: no symbol has a value.
inline std::optional<double> no_symbol_values(const std::string&) { return std::nullopt; }
std::optional<double> expr_to_f64(const Expr& e, const SymbolLookup& lookup);
std::vector<std::string> expr_free_symbols(const Expr& e);
PyValue new_expr_value(Expr e);
// The Expr value of an operation's result, or the Unsupported error for a tree taller than
// MAX_EXPR_HEIGHT or holding a number of more than MAX_INT_BITS bits; every operation that can
// deepen a tree or grow its numbers returns its result through here.
PyResult expr_result(Expr e);
PyValue new_poly_value(Poly p);

// The methods of Expr and Poly values, picked by name as `call_method` does for every kind.
PyResult expr_method(const PyValue& expr, std::string_view name, MethodArgs args);
PyResult poly_method(const PyValue& poly, std::string_view name, MethodArgs args);

// The sympy-like functions by name (S, N, sin ... tanh, Abs, sqrt, diff, Poly, sign, prod);
// S reads expression text. An unknown name is the Unsupported error "sympy.{name}".
PyResult sympy_call(std::string_view name, const std::vector<PyValue>& args);

}  // namespace ov
