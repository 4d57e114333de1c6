#include "procedures/rule_checks.h"

#include "lib/fatal.h"
#include "procedures/support/checks.h"
#include "py/iteration.h"

namespace aero {

ov::PyResult require_that(bool cond, const char* message) {
    return require(ov::PyValue::from_bool(cond), ov::new_str_value(message));
}

ov::PyResult require_in_range(const ov::PyValue& v, const ov::PyValue& lower, const ov::PyValue& upper,
                              const char* message) {
    auto inside = in_range(v, lower, upper);
    if (!inside) return ov::fail(std::move(inside.error()));
    return require_that(*inside, message);
}

ov::Expected<std::vector<ov::PyValue>, ov::PyErr> unpack(const ov::PyValue& tuple, std::size_t count) {
    auto items = ov::iterate_value(tuple);
    if (!items) return items;
    if (items->size() != count) ov::fatal_stop("a procedure helper returned a tuple of another size");
    return items;
}

}  // namespace aero
