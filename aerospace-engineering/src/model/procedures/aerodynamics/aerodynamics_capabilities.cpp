#include "model/procedures/topics.h"

#include <numbers>

#include "model/procedures/aerodynamics/critical_mach.h"
#include "model/procedures/aerodynamics/thin_airfoil.h"
#include "runtime/pyoperators/arithmetic.h"

namespace aero {
namespace {

// The lift slope of thin-airfoil theory, 2 pi, made by the runtime's product like the
// procedure's own arithmetic (so it counts against the work budget).
ov::PyResult default_two_pi() {
    return ov::binary_mul(ov::PyValue::from_int(2), ov::PyValue::from_float(std::numbers::pi));
}

}  // namespace

// The rows of the topic Aerodynamics in the pack's order.
std::vector<Capability> aerodynamics_capabilities() {
    return {
        capability<&compute_critical_mach>("aero_critical_mach", {{"Cp0"}, {"rule"}}),
        capability<&compute_elliptic_wing_lifting_line>("aero_elliptic_wing_lifting_line",
                                                        {{"AR"}, {"alpha"}, {"a0", default_two_pi}}),
        capability<&compute_naca4_thin_airfoil>("aero_naca4_thin_airfoil", {{"m"}, {"p"}, {"alpha"}}),
    };
}

}  // namespace aero
