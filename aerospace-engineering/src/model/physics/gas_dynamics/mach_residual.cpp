#include "model/physics/gas_dynamics/mach_residual.h"

#include <span>

#include "runtime/py/function.h"
#include "runtime/pyoperators/arithmetic.h"

namespace aero {

ov::PyValue mach_residual(MachRelation relation, ov::PyValue gamma, ov::PyValue target) {
    return ov::new_function_value([relation, gamma = std::move(gamma),
                                   target = std::move(target)](std::span<const ov::PyValue> args) -> ov::PyResult {
        const ov::PyValue M = args.empty() ? ov::PyValue() : args.front();
        ov::PyResult value = relation(M, gamma);
        if (!value) return value;
        return ov::binary_sub(*value, target);
    });
}

}  // namespace aero
