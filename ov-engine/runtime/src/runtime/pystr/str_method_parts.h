#pragma once

// The str methods by concern, and the argument readers they share.

#include <string>
#include <string_view>

#include "runtime/py/error.h"
#include "runtime/py/method_args.h"
#include "runtime/py/value.h"

namespace ov {

// A text argument: Type "a str is required" unless it is a str.
Expected<std::string_view, PyErr> str_argument(const PyValue& arg);

PyResult str_find(const std::string& text, std::string_view name, MethodArgs args);
PyResult str_split(const std::string& text, MethodArgs args);
PyResult str_join(const std::string& text, MethodArgs args);
PyResult str_strip(const std::string& text, std::string_view name, MethodArgs args);
PyResult str_upper(const std::string& text);
PyResult str_lower(const std::string& text);
PyResult str_title(const std::string& text);
PyResult str_zfill(const std::string& text, MethodArgs args);
PyResult str_justify(const std::string& text, std::string_view name, MethodArgs args);

}  // namespace ov
