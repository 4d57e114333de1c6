#pragma once

#include <string_view>

#include "runtime/py/error.h"
#include "runtime/py/method_args.h"
#include "runtime/py/value.h"

namespace ov {

// receiver.name(args...): the method is chosen by the receiver's kind, then by the exact name.
PyResult call_method(const PyValue& receiver, std::string_view name, MethodArgs args);

}  // namespace ov
