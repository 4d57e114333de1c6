#pragma once

// The conventions every method follows for its arguments: positional only, surplus ones
// ignored, a missing required one a Type error naming the method.

#include <cstddef>
#include <span>
#include <string_view>

#include "runtime/py/error.h"
#include "runtime/py/value.h"

namespace ov {

using MethodArgs = std::span<const PyValue>;

// The argument at `position`, or null when the caller passed fewer.
inline const PyValue* arg_at(MethodArgs args, std::size_t position) {
    return position < args.size() ? &args[position] : nullptr;
}

// One method of a kind, found by its exact name (byte for byte, case-sensitive).
using MethodFn = PyResult (*)(const PyValue& receiver, MethodArgs args);
struct NamedMethod {
    std::string_view name;
    MethodFn fn;
};

// The table's method of that name, or null.
MethodFn find_method(std::span<const NamedMethod> table, std::string_view name);

// Type "{method}() missing an argument".
Unexpected<PyErr> missing_argument(std::string_view method);

// Unsupported "{prefix}{name}" for a name the receiver's kind does not offer.
Unexpected<PyErr> unknown_method(std::string_view prefix, std::string_view name);

}  // namespace ov
