#pragma once

#include "runtime/py/error.h"
#include "runtime/py/value.h"

namespace ov {

// a + b, a - b, a * b, a / b; each counts one work step first.
PyResult binary_add(const PyValue& a, const PyValue& b);
PyResult binary_sub(const PyValue& a, const PyValue& b);
PyResult binary_mul(const PyValue& a, const PyValue& b);
PyResult binary_div(const PyValue& a, const PyValue& b);
// -a; counts no step.
PyResult unary_neg(const PyValue& a);

// Complex division (Smith's method); ZeroDivision for a zero divisor.
PyResult complex_div(Complex x, Complex y);

}  // namespace ov
