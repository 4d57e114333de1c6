#pragma once

// Short constructors for runtime values in tests.

#include <gmpxx.h>

#include <limits>
#include <string>
#include <vector>

#include "runtime/py/error.h"
#include "runtime/py/value.h"
#include "runtime/pyfmt/text_form.h"
#include "runtime/pyoperators/numeric.h"

namespace ov::test {

// The value vocabulary of a test, for `using namespace ov::test` outside namespace ov.
using ov::PyErrKind;
using ov::PyResult;
using ov::PyValue;

inline constexpr double INF = std::numeric_limits<double>::infinity();
inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

inline PyValue i(std::int64_t n) { return PyValue::from_int(n); }
inline PyValue f(double x) { return PyValue::from_float(x); }
inline PyValue b(bool x) { return PyValue::from_bool(x); }
inline PyValue c(double re, double im) { return PyValue::from_complex(re, im); }
inline PyValue s(const std::string& text) { return new_str_value(text); }
// An integer from decimal text, an int when it fits.
inline PyValue big(const std::string& digits) { return bigint_to_value(mpz_class(digits, 10)); }
inline PyValue pow2(unsigned long n) {
    mpz_class x;
    mpz_ui_pow_ui(x.get_mpz_t(), 2, n);
    return bigint_to_value(x);
}
inline PyValue frac(long n, long d) {
    mpq_class q(n, d);
    q.canonicalize();
    return new_fraction_value(q);
}
inline PyValue list(std::vector<PyValue> items) { return new_list_value(std::move(items)); }
inline PyValue tuple(std::vector<PyValue> items) { return new_tuple_value(std::move(items)); }
inline PyValue set(std::vector<PyValue> items) { return new_set_value(std::move(items)); }
inline PyValue dict(std::vector<PyPair> pairs) { return new_dict_value(std::move(pairs)); }

// The repr of a successful result, or the error's kind and message.
inline std::string shown(const PyResult& r) {
    if (r) return repr_value(*r);
    return "error " + std::to_string(static_cast<int>(r.error().kind)) + ": " + r.error().message;
}

inline bool fails_with(const PyResult& r, PyErrKind kind, const std::string& message = "") {
    return !r && r.error().kind == kind && r.error().message == message;
}

}  // namespace ov::test
