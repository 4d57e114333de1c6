#pragma once

#include <utility>

#include "runtime/py/error.h"
#include "runtime/py/value.h"

// Binds `name` to the value of a runtime operation, or returns its error from the
// procedure at once: the early return every step of a procedure needs.
#define AERO_TRY(name, expr)                                                 \
    auto name##_result = (expr);                                             \
    if (!name##_result) return ::ov::fail(std::move(name##_result.error())); \
    auto name = std::move(*name##_result)

// Returns the error of a check from the procedure at once; its value is not needed.
#define AERO_CHECK(expr)                                                       \
    do {                                                                       \
        auto aero_checked = (expr);                                            \
        if (!aero_checked) return ::ov::fail(std::move(aero_checked.error())); \
    } while (0)

namespace aero {

inline ov::PyValue num(double x) { return ov::PyValue::from_float(x); }
inline ov::PyValue str(const char* text) { return ov::new_str_value(text); }

}  // namespace aero
