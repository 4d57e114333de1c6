#pragma once

// The methods of one receiver kind each: `call_method` picks the function by the
// receiver's kind, and the function picks the method by name (answering the kind's
// unknown-method error for any other name). A kind that gains methods adds its function
// here (the symbolic kinds', in runtime/py/sym_interface.h) and its entry in `call_method`'s table.

#include <string_view>

#include "runtime/py/error.h"
#include "runtime/py/method_args.h"
#include "runtime/py/value.h"

namespace ov {

using KindMethods = PyResult (*)(const PyValue& receiver, std::string_view name, MethodArgs args);

PyResult list_method(const PyValue& list, std::string_view name, MethodArgs args);
PyResult tuple_method(const PyValue& tuple, std::string_view name, MethodArgs args);
PyResult dict_method(const PyValue& dict, std::string_view name, MethodArgs args);
PyResult pattern_method(const PyValue& pattern, std::string_view name, MethodArgs args);

}  // namespace ov
