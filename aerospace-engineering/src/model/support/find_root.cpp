#include "model/support/find_root.h"

#include "runtime/pyoperators/arithmetic.h"
#include "runtime/pyoperators/compare.h"
#include "runtime/pyoperators/item_access.h"
#include "runtime/pyoperators/iteration.h"

namespace aero {
namespace {

ov::PyResult midpoint(const ov::PyValue& lo, const ov::PyValue& hi) {
    ov::PyResult sum = ov::binary_add(lo, hi);
    if (!sum) return sum;
    return ov::binary_mul(ov::PyValue::from_float(0.5), *sum);
}

bool is_zero(const ov::PyValue& v) { return ov::values_equal(v, ov::PyValue::from_int(0)); }

ov::Expected<bool, ov::PyErr> is_positive(const ov::PyValue& v) { return ov::less_than(ov::PyValue::from_int(0), v); }

}  // namespace

ov::PyResult find_root(const ov::PyValue& f, ov::PyValue lo, ov::PyValue hi, const ov::PyValue& n) {
    ov::PyResult fa = ov::call_value(f, lo);
    if (!fa) return fa;
    ov::PyResult fb = ov::call_value(f, hi);
    if (!fb) return fb;
    if (is_zero(*fa)) return lo;
    if (is_zero(*fb)) return hi;
    auto a_positive = is_positive(*fa);
    if (!a_positive) return ov::fail(std::move(a_positive.error()));
    auto b_positive = is_positive(*fb);
    if (!b_positive) return ov::fail(std::move(b_positive.error()));
    if (*a_positive == *b_positive) return ov::fail(ov::PyErrKind::Value, "no root in the interval");

    auto passes = ov::value_to_i64(n);
    if (!passes) return ov::fail(std::move(passes.error()));
    ov::PyValue f_lo = std::move(*fa);
    for (std::int64_t pass = 0; pass < *passes; ++pass) {
        ov::PyResult mid = midpoint(lo, hi);
        if (!mid) return mid;
        if (ov::values_equal(*mid, lo) || ov::values_equal(*mid, hi)) break;
        ov::PyResult fm = ov::call_value(f, *mid);
        if (!fm) return fm;
        if (is_zero(*fm)) return mid;
        auto m_positive = is_positive(*fm);
        if (!m_positive) return ov::fail(std::move(m_positive.error()));
        auto lo_positive = is_positive(f_lo);
        if (!lo_positive) return ov::fail(std::move(lo_positive.error()));
        if (*m_positive == *lo_positive) {
            lo = std::move(*mid);
            f_lo = std::move(*fm);
        } else {
            hi = std::move(*mid);
        }
    }
    return midpoint(lo, hi);
}

}  // namespace aero
