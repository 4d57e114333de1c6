#pragma once

#include <cstddef>
#include <vector>

#include "py/error.h"
#include "py/value.h"

namespace aero {

// The items of a tuple that a helper returned, unpacked as a procedure does with a, b = t;
// a tuple of another size is a broken invariant.
ov::Expected<std::vector<ov::PyValue>, ov::PyErr> unpack(const ov::PyValue& tuple, std::size_t count);

}  // namespace aero
