#pragma once

#include <string_view>

#include "py/error.h"
#include "py/method_args.h"
#include "py/value.h"

namespace ov {

// The methods of a str receiver: find, index, count, split, join, strip, lstrip, rstrip,
// upper, lower, title, zfill, ljust, rjust and center. Positions count characters.
PyResult str_method(const PyValue& receiver, std::string_view name, MethodArgs args);

}  // namespace ov
