#include "model/procedures/aircraft_performance/shared_checks.h"

#include "model/physics/atmosphere/standard_atmosphere.h"
#include "model/support/notation.h"
#include "runtime/pyoperators/item_access.h"

namespace aero {
using namespace formula;

ov::PyResult check_weight_and_area(const ov::PyValue& W, const ov::PyValue& S) {
    return require_positive("the weight and the wing area", W, S);
}

ov::PyResult check_zero_lift_drag(const ov::PyValue& CD0) {
    return require_in_range(CD0, 0.002, 0.2, "the zero-lift drag coefficient must lie between 0.002 and 0.2");
}

ov::PyResult check_tsfc(const ov::PyValue& c) {
    return require_in_range(c, 1e-07, 0.001,
                            "the thrust-specific fuel consumption must lie between 1e-7 and 1e-3 kg/(N s)");
}

ov::PyResult check_lift_to_drag(const ov::PyValue& LD) {
    return require_in_range(LD, 1.0, 60.0, "the lift-to-drag ratio must lie between 1 and 60");
}

ov::PyResult check_weights(const ov::PyValue& W0, const ov::PyValue& W1) {
    AERO_CHECK(require_positive("the initial and final weights", W0, W1));
    return require(W1 < W0, "the final weight must be below the initial weight");
}

ov::PyResult check_prop_efficiency(const ov::PyValue& eta) {
    return require_in_range(eta, 0.1, 1.0, "the propeller efficiency must lie between 0.1 and 1");
}

ov::PyResult check_psfc(const ov::PyValue& c) {
    return require_in_range(c, 1e-09, 1e-05, "the power-specific fuel consumption must lie between 1e-9 and 1e-5 kg/J");
}

ov::PyResult check_lift_and_drag_coefficients(const ov::PyValue& CL, const ov::PyValue& CD) {
    AERO_CHECK(require_in_range(CL, 0.05, 3.0, "the lift coefficient must lie between 0.05 and 3"));
    AERO_TRY(drag_fits, numbers_and(0.003 <= CD && CD <= 0.5 && CD < CL, CD));
    return require_that(drag_fits, "the drag coefficient must lie between 0.003 and 0.5 and below CL");
}

// Anderson, Introduction to Flight, 8th ed., ch. 6 (the drag polar): K = 1 / (pi e AR).
ov::PyResult induced_drag_factor(const ov::PyValue& AR, const ov::PyValue& e) {
    AERO_CHECK(require_in_range(AR, 1.0, 50.0, "the aspect ratio must lie between 1 and 50"));
    AERO_CHECK(require_in_range(e, 0.3, 1.0, "the Oswald efficiency factor must lie between 0.3 and 1"));
    return evaluate(1.0 / (PI * e * AR));
}

ov::PyResult isa_density(const ov::PyValue& h) {
    AERO_TRY(state, isa_at_altitude(h));
    return ov::get_item(state, ov::PyValue::from_int(2));
}

}  // namespace aero
