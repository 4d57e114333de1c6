#include "model/procedures/rocket_performance/identical_stages.h"

#include "model/procedures/rocket_performance/rocket_equation.h"
#include "model/support/notation.h"

namespace aero {
using namespace formula;
namespace {

// An integer value (a bool, an int or a big int): a float stage count is not one.
bool is_integer_value(const ov::PyValue& v) {
    return v.is(ov::PyTag::Bool) || v.is(ov::PyTag::Int) || v.is(ov::PyTag::BigInt);
}

// require(n is an integer and 1 <= n <= 6, ...)
ov::PyResult check_stage_count(const ov::PyValue& n) {
    if (!is_integer_value(n)) return require_that(false, "the number of stages must be 1 to 6");
    return require(1 <= n && n <= 6, "the number of stages must be 1 to 6");
}

}  // namespace

// Curtis, Orbital Mechanics for Engineering Students, 3rd ed., rocket vehicle dynamics
// (restricted staging: identical stages).
ov::PyResult compute_identical_stages_payload(ov::PyValue n, ov::PyValue dv, ov::PyValue Isp, ov::PyValue eps) {
    AERO_CHECK(check_isp(Isp));
    AERO_CHECK(require_positive("the velocity change", dv));
    AERO_CHECK(check_stage_count(n));
    AERO_CHECK(require_in_range(eps, 0.01, 0.5, "the structural coefficient must lie between 0.01 and 0.5"));

    constexpr const char* UNREACHABLE =
        "the velocity change is not reachable with this structural coefficient (eps R >= 1)";
    AERO_LET(exponent, dv / (n * Isp * G0()));
    AERO_TRY(R, mass_ratio(exponent, UNREACHABLE));
    AERO_CHECK(require(eps * R < num(1.0) - 1e-06, UNREACHABLE));
    AERO_LET(lam, (1.0 - eps * R) / (R - 1.0));
    AERO_LET(payload_fraction, pow(lam / (1.0 + lam), n));
    AERO_LET(gross_per_payload, 1.0 / payload_fraction);
    return rounded_outputs(
        {{"lam", lam}, {"payload_fraction", payload_fraction}, {"R", R}, {"gross_per_payload", gross_per_payload}});
}

}  // namespace aero
