#pragma once

#include "model/support/formula.h"
#include "runtime/py/error.h"
#include "runtime/py/value.h"
#include "runtime/pyoperators/numeric.h"

namespace aero {

// The input checks and small formulas that the aircraft performance capabilities share.
// Each check returns None, or the Value error of its first failed rule; a range rule
// accepts a number inside inclusive bounds and refuses NaN, infinities and non-numbers.

ov::PyResult check_weight_and_area(const ov::PyValue& W, const ov::PyValue& S);
ov::PyResult check_zero_lift_drag(const ov::PyValue& CD0);
ov::PyResult check_tsfc(const ov::PyValue& c);  // thrust-specific, kg/(N s)
ov::PyResult check_lift_to_drag(const ov::PyValue& LD);
ov::PyResult check_weights(const ov::PyValue& W0, const ov::PyValue& W1);  // W1 below W0
ov::PyResult check_prop_efficiency(const ov::PyValue& eta);
ov::PyResult check_psfc(const ov::PyValue& c);  // power-specific, kg/J
ov::PyResult check_lift_and_drag_coefficients(const ov::PyValue& CL, const ov::PyValue& CD);

// K = 1/(pi e AR) of the parabolic polar CD = CD0 + K CL^2, after checking AR, then e.
ov::PyResult induced_drag_factor(const ov::PyValue& AR, const ov::PyValue& e);

// The density of the standard atmosphere at a geometric altitude, kg/m^3.
ov::PyResult isa_density(const ov::PyValue& h);

// A condition on values that must first be numbers: false, with nothing compared, when one
// is not.
template <formula::Condition C, class... Values>
ov::Expected<bool, ov::PyErr> numbers_and(const C& condition, const Values&... values) {
    if (!(ov::is_plain_number(values) && ...)) return false;
    return condition.evaluate();
}

}  // namespace aero
