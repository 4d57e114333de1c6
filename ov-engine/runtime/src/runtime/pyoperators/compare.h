#pragma once

#include <gmpxx.h>

#include <optional>

#include "runtime/py/error.h"
#include "runtime/py/order.h"
#include "runtime/py/sym_interface.h"
#include "runtime/py/value.h"

namespace ov {

// a < b and a <= b; each counts one work step.
Expected<bool, PyErr> less_than(const PyValue& a, const PyValue& b);
Expected<bool, PyErr> less_equal(const PyValue& a, const PyValue& b);
// The three-way comparison behind < and <= (never Unordered).
Expected<Order, PyErr> compare_values(const PyValue& a, const PyValue& b);
// Exact comparison when a big int or a Fraction takes part.
Expected<Order, PyErr> compare_exact(const PyValue& a, const PyValue& b);

// a == b; never fails (an error on the way means not equal).
bool values_equal(const PyValue& a, const PyValue& b);
bool expr_equal(const Expr& x, const Expr& y);
// Every item of the set a has an equal item in the set b.
bool set_is_subset(const PyValue& a, const PyValue& b);
// a is b.
bool is_same(const PyValue& a, const PyValue& b);

// The exact expression of a number or an Expr; none for other kinds.
std::optional<Expr> expr_from_value(const PyValue& v);

}  // namespace ov
