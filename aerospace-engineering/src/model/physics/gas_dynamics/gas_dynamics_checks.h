#pragma once

#include "model/support/notation.h"
#include "runtime/pyoperators/numeric.h"

namespace aero {

// require(v is a number and condition, message): the condition's comparisons are made only
// on a number, and a value of another type fails with the same message.
template <formula::Condition C>
ov::PyResult require_number(const ov::PyValue& v, const C& condition, const char* message) {
    if (!ov::is_plain_number(v)) return require_that(false, message);
    return formula::require(condition, message);
}

}  // namespace aero
