#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>

#include "runtime/py/error.h"
#include "runtime/py/value.h"

namespace ov {

// repr(v). Containers that hold themselves show "[...]"; nesting past the depth limit
// and texts past the size limit are cut short with "...".
std::string repr_value(const PyValue& v);
// str(v).
std::string value_to_str(const PyValue& v);
// The text quoted and escaped as Python's repr of a str.
std::string str_repr(std::string_view text);
// Decimal text of n, refused past 4300 digits as Python does by default.
Expected<std::string, PyErr> int_to_decimal_limited(const mpz_class& n);
// One part of a complex number's repr ("1", "2.5", "-inf", "nan").
std::string complex_part_repr(double x);

}  // namespace ov
