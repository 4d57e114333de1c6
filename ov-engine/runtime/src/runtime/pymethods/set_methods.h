#pragma once

#include <string_view>

#include "runtime/py/error.h"
#include "runtime/py/method_args.h"
#include "runtime/py/value.h"

namespace ov {

// The methods of a set receiver. Each reads a snapshot of the set and expands its iterable
// arguments before it changes anything, so a set may be passed to its own methods.
PyResult set_method(const PyValue& receiver, std::string_view name, MethodArgs args);

}  // namespace ov
