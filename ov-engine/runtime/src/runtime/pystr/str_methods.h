#pragma once

#include <string_view>

#include "runtime/py/error.h"
#include "runtime/py/method_args.h"
#include "runtime/py/value.h"

namespace ov {

// The methods of a str receiver: find, index, count, split, join, strip, lstrip, rstrip,
// upper, lower, title, zfill, ljust, rjust and center. Positions count characters.
PyResult str_method(const PyValue& receiver, std::string_view name, MethodArgs args);

}  // namespace ov
