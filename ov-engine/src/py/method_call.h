#pragma once

#include <string_view>

#include "py/error.h"
#include "py/method_args.h"
#include "py/value.h"

namespace ov {

// receiver.name(args...): the method is chosen by the receiver's kind, then by the exact name.
PyResult call_method(const PyValue& receiver, std::string_view name, MethodArgs args);

}  // namespace ov
