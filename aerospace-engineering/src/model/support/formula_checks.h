#pragma once

#include "model/support/checks.h"
#include "model/support/formula.h"
#include "model/support/try.h"

namespace aero::formula {

// The checks of a procedure in the formula notation; each returns None or the Value error
// with its message, which the procedure returns through AERO_CHECK.

// None when the condition (a comparison of a formula) holds; its error, or the Value error
// with the message when it does not.
template <Condition C>
ov::PyResult require(const C& condition, const char* message) {
    AERO_TRY(holds, condition.evaluate());
    return require_that(holds, message);
}

// require_positive of the values in order, as a tuple: "{label} must be a positive number"
// at the first that is not a finite number greater than zero.
template <class... Values>
requires(std::same_as<Values, ov::PyValue>&&...) ov::PyResult
    require_positive(const char* label, const Values&... values) {
    return aero::require_positive(str(label), ov::new_tuple_value({values...}));
}

// require_in_range with bounds written as numbers (a double a float, an integer an int).
template <Literal Lower, Literal Upper>
ov::PyResult require_in_range(const ov::PyValue& v, Lower lower, Upper upper, const char* message) {
    return with_value(term(lower), [&](const ov::PyValue& low) {
        return with_value(term(upper),
                          [&](const ov::PyValue& high) { return aero::require_in_range(v, low, high, message); });
    });
}

}  // namespace aero::formula
