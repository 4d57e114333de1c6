#include "model/support/shifted_callable.h"

#include "runtime/py/function.h"
#include "runtime/pyoperators/arithmetic.h"
#include "runtime/pyoperators/item_access.h"

namespace aero {

ov::PyResult shifted_callable_shim(ov::PyValue inner, ov::PyValue target, std::span<const ov::PyValue> args) {
    const ov::PyValue x = args.empty() ? ov::PyValue() : args.front();
    ov::PyResult r = ov::call_value(inner, x);
    if (!r) return r;
    return ov::binary_sub(*r, target);
}

ov::PyValue shifted_callable(ov::PyValue inner, ov::PyValue target) {
    return ov::new_function_value(
        [inner = std::move(inner), target = std::move(target)](std::span<const ov::PyValue> args) {
            return shifted_callable_shim(inner, target, args);
        });
}

}  // namespace aero
