#pragma once

// The symbolic algebra behind the runtime's interface: building, substituting and
// expanding expressions, polynomial operations and numeric evaluation.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/py/error.h"
#include "runtime/py/sym_interface.h"
#include "runtime/py/value.h"
#include "symbolic/sym/work_meter.h"

namespace ov {

Expr expr_symbol(std::string name);
Expected<Expr, PyErr> value_to_expr(const PyValue& v);
Expected<SharedText, PyErr> variable_name_arg(const PyValue& v);
using SubsPairs = std::vector<std::pair<SharedText, Expr>>;
Expected<SubsPairs, PyErr> subs_pairs_from_args(const std::vector<PyPair>& pairs);
// Each shared subtree is rewritten once; every node visit is a step of the thread's work budget.
Expected<Expr, PyErr> expr_subs(const Expr& e, const SubsPairs& pairs);
// Multiplies out products and powers of sums up to the 64th; a Value error when that would
// take more work than one expansion may, or than the thread's work limit leaves.
Expected<Expr, PyErr> expr_expand(const Expr& e);
// The work one diff() call may take over all its derivatives: half a second or less, and the
// first derivative of a tree as tall as trees may be.
inline constexpr std::uint64_t MAX_DERIVATIVE_UNITS = 40'000;
// The derivative, its work taken from `meter`; a Value error when it would take more.
Expected<Expr, PyErr> expr_diff(const Expr& e, const std::string& variable, WorkMeter& meter);
Poly poly_monic(const Poly& p);
Poly poly_diff(const Poly& p);
PyErr eval_needs_point_error();
// The Unsupported error for an exact number past MAX_INT_BITS bits.
PyErr exact_value_too_large();

// The size in bits of the larger of q's numerator and denominator.
std::uint64_t rational_bits(const mpq_class& q);

// The double of an exact number, or none when it lies beyond the range of doubles.
std::optional<double> rational_double(const mpq_class& q);

// Why the second evaluator found no number: a division by zero, a symbol without a value
// (or an undefined node), or an argument outside the function's real domain.
enum class NumericFailure { DivisionByZero, Undefined, Domain };
// The numerical value with infinities and NaNs kept as values (log(0) is -inf); for N and sign.
Expected<double, NumericFailure> expr_numeric_value(const Expr& e, const SymbolLookup& lookup);

}  // namespace ov
