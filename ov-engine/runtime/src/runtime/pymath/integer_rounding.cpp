#include "runtime/pymath/integer_rounding.h"

#include <gmpxx.h>

#include <cmath>

#include "runtime/pyoperators/numeric.h"

namespace ov {
namespace {

mpz_class divide(Rounding rounding, const mpz_class& n, const mpz_class& d) {
    mpz_class q;
    switch (rounding) {
        case Rounding::Floor: mpz_fdiv_q(q.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t()); break;
        case Rounding::Ceil: mpz_cdiv_q(q.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t()); break;
        case Rounding::Trunc: mpz_tdiv_q(q.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t()); break;
    }
    return q;
}

double round_double(Rounding rounding, double v) {
    switch (rounding) {
        case Rounding::Floor: return std::floor(v);
        case Rounding::Ceil: return std::ceil(v);
        case Rounding::Trunc: return std::trunc(v);
    }
    return v;
}

// Below this every integral double converts to int64 exactly; beyond it up to 2^63 the
// exact big-int road still yields an int.
constexpr double INT_CONVERSION_BOUND = 9.2e18;

}  // namespace

std::optional<PyValue> round_exactly(Rounding rounding, const PyValue& x) {
    switch (x.tag()) {
        case PyTag::Bool: return PyValue::from_int(x.as_int());
        case PyTag::Int:
        case PyTag::BigInt: return x;
        case PyTag::Fraction: {
            const mpq_class& q = x.fraction();
            return bigint_to_value(divide(rounding, q.get_num(), q.get_den()));
        }
        default: return std::nullopt;
    }
}

PyResult round_float(Rounding rounding, double v) {
    if (std::isnan(v)) return fail(PyErrKind::Value, "cannot convert float NaN to integer");
    if (std::isinf(v)) return fail(PyErrKind::Overflow);
    const double r = round_double(rounding, v);
    if (std::fabs(r) < INT_CONVERSION_BOUND) return PyValue::from_int(static_cast<std::int64_t>(r));
    // An integral double converts to a GMP integer exactly.
    return bigint_to_value(mpz_class(r));
}

}  // namespace ov
