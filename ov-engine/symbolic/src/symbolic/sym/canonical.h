#pragma once

// The canonical constructors of expressions. Every symbolic operation builds its results
// through these, so two expressions that differ only in the order or grouping of their
// operands come out as the same tree and structural comparison decides equality.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/py/sym_interface.h"

namespace ov {

// The kinds of function node; the numbers order them under `expr_order`.
enum class FuncKind : std::uint8_t { Sin, Cos, Tan, Sec, Csc, Cot, Asin, Acos, Atan, Sinh, Cosh, Tanh, Exp, Log, Abs };

std::string_view func_name(FuncKind kind);
std::optional<FuncKind> func_kind_named(std::string_view name);
// The kind of a Function node.
FuncKind func_kind(const Expr& e);

// Nodes assembled as they stand; only the constructors (and code that already holds
// canonical operands) use them.
Expr raw_node(ExprKind kind, std::vector<Expr> children);
Expr raw_function(FuncKind kind, Expr argument);
inline Expr expr_constant(ExprKind kind) { return Expr{kind, {}, nullptr, nullptr}; }

inline const Expr& pow_base(const Expr& e) { return (*e.children)[0]; }
inline const Expr& pow_exponent(const Expr& e) { return (*e.children)[1]; }
inline const Expr& function_argument(const Expr& e) { return (*e.children)[0]; }

bool is_number(const Expr& e, const mpq_class& q);
inline bool is_one(const Expr& e) { return is_number(e, 1); }
inline bool is_integer(const mpq_class& q) { return q.get_den() == 1; }

inline bool expr_less(const Expr& a, const Expr& b) { return expr_order(a, b) < 0; }

Expr make_add(std::vector<Expr> terms);
Expr make_mul(std::vector<Expr> factors);
Expr make_pow(Expr base, Expr exponent);
Expr make_function(FuncKind kind, Expr argument);

// A term's rational coefficient and the rest: 3*x*y gives (3, x*y), x gives (1, x).
std::pair<mpq_class, Expr> split_coeff(const Expr& e);
Expr coeff_times_term(mpq_class c, Expr t);
Expr expr_mul2(Expr a, Expr b);
Expr expr_div(Expr a, Expr b);
Expr expr_sqrt(Expr x);
Expr expr_rational(long numerator, long denominator);
bool has_negative_sign(const Expr& e);
bool is_constant(const Expr& e);

// The exact value of b**e, or none where it has none or would be too large to hold.
std::optional<Expr> exact_rational_pow(const mpq_class& b, const mpq_class& e);
// (a, m) with n = a**q * m, a taken as large as trial division and an exact root find.
std::pair<mpz_class, mpz_class> extract_perfect_power(mpz_class n, std::uint32_t q);
std::optional<Expr> sin_of_pi_multiple(const mpq_class& w);
std::optional<Expr> negate_if_negative(const Expr& e);

}  // namespace ov
