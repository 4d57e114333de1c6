#include "model/support/unpack.h"

#include "base/lib/fatal.h"
#include "runtime/pyoperators/iteration.h"

namespace aero {

ov::Expected<std::vector<ov::PyValue>, ov::PyErr> unpack(const ov::PyValue& tuple, std::size_t count) {
    auto items = ov::iterate_value(tuple);
    if (!items) return items;
    if (items->size() != count) ov::fatal_stop("a procedure helper returned a tuple of another size");
    return items;
}

}  // namespace aero
