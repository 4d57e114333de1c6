#pragma once

#include <cstddef>
#include <vector>

#include "py/error.h"
#include "py/value.h"

namespace aero {

// require of a computed truth value: None, or the Value error with the message.
ov::PyResult require_that(bool cond, const char* message);

// require of a range condition: v is a number with lower <= v <= upper (the upper bound
// compared only when the lower one holds; NaN fails), else the Value error with the message.
ov::PyResult require_in_range(const ov::PyValue& v, const ov::PyValue& lower, const ov::PyValue& upper,
                              const char* message);

// The items of a tuple that a helper returned, unpacked as a procedure does with a, b = t;
// a tuple of another size is a broken invariant.
ov::Expected<std::vector<ov::PyValue>, ov::PyErr> unpack(const ov::PyValue& tuple, std::size_t count);

}  // namespace aero
