#pragma once

#include <span>

#include "runtime/py/error.h"
#include "runtime/py/value.h"

namespace aero {

// The function value x -> inner(x) - target, with which a procedure solves inner(x) = target
// by find_root. A non-function inner fails at the first call, not here.
ov::PyValue shifted_callable(ov::PyValue inner, ov::PyValue target);

// The call-once operation of a shifted callable: calls it with its own captures, which it
// releases afterwards. The first argument is x (None when there is none).
ov::PyResult shifted_callable_shim(ov::PyValue inner, ov::PyValue target, std::span<const ov::PyValue> args);

}  // namespace aero
