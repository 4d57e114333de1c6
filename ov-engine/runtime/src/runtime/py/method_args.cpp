#include "runtime/py/method_args.h"

#include <string>

namespace ov {

MethodFn find_method(std::span<const NamedMethod> table, std::string_view name) {
    for (const NamedMethod& method : table)
        if (method.name == name) return method.fn;
    return nullptr;
}

Unexpected<PyErr> missing_argument(std::string_view method) {
    return fail(PyErrKind::Type, std::string(method) + "() missing an argument");
}

Unexpected<PyErr> unknown_method(std::string_view prefix, std::string_view name) {
    return fail(PyErrKind::Unsupported, std::string(prefix) + std::string(name));
}

}  // namespace ov
