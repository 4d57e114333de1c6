#include "py/regex_routes.h"

namespace ov {
namespace {

Unexpected<PyErr> not_available(std::string_view prefix, std::string_view name) {
    return fail(PyErrKind::Unsupported, std::string(prefix) + std::string(name));
}

}  // namespace

PyResult route_re_match(const PyValue&, std::string_view mode, const PyValue&, std::int64_t) {
    return not_available("re.", mode);
}

PyResult route_re_split(const PyValue&, const std::string&, std::int64_t) { return not_available("re.", "split"); }

PyResult route_re_sub(const PyValue&, const PyValue&, const PyValue&) { return not_available("re.", "sub"); }

PyResult route_match_method(const PyValue&, std::string_view name, std::span<const PyValue>) {
    return not_available("Match.", name);
}

PyResult route_match_group(const PyValue&, const PyValue&) { return not_available("Match.", "group"); }

}  // namespace ov
