#include "model/procedures/orbits/lambert_problem.h"

#include <array>
#include <vector>

#include "model/physics/orbital/two_body_earth.h"
#include "model/support/find_root.h"
#include "model/support/function_of_one.h"
#include "model/support/notation.h"
#include "model/support/push_value.h"
#include "runtime/pybuiltins/builtins.h"
#include "runtime/pyoperators/compare.h"
#include "runtime/pyoperators/item_access.h"
#include "runtime/pyoperators/iteration.h"

namespace aero {
using namespace formula;
namespace {

const char* const NO_SOLUTION = "no zero-revolution solution found";
const char* const TOO_SHORT = "the time of flight is too short to resolve a transfer between these positions";

// The largest error of the velocities, as a fraction of their largest component, that a
// solution may keep; also the self-check's bound on a result. Where the time equation meets
// the asked time to this fraction the velocities are taken as found.
constexpr double RESOLUTION = 1e-9;

// The positions, their lengths, the geometry constant A and sqrt(mu) of one transfer: all a
// solve of the time equation needs besides the time of flight.
struct TransferGeometry {
    ov::PyValue r1, r2, n1, n2, A, s_mu;
};

// The conic found for one time of flight: the velocities at both ends and the miss of the
// time equation as a fraction of that time.
struct Transfer {
    ov::PyValue v1, v2, relative_miss;
};

// [item_value(x) for x in iterable], built with the sequence bound of every list.
template <class ItemValue>
ov::PyResult list_of(const ov::PyValue& iterable, ItemValue item_value) {
    AERO_TRY(items, ov::iterate_value(iterable));
    std::vector<ov::PyValue> values;
    for (const ov::PyValue& item : items) {
        AERO_TRY(value, item_value(item));
        AERO_CHECK(push_value(values, std::move(value)));
    }
    return ov::new_list_value(std::move(values));
}

// [pair_value(a, b) for (a, b) in zip(r1, r2)]
template <class PairValue>
ov::PyResult pairwise(const ov::PyValue& r1, const ov::PyValue& r2, PairValue pair_value) {
    const std::array<ov::PyValue, 2> both{r1, r2};
    AERO_TRY(pairs, ov::builtin_zip(both));
    return list_of(pairs, [&](const ov::PyValue& pair) -> ov::PyResult {
        AERO_TRY(ab, ov::iterate_value(pair));
        return pair_value(ab[0], ab[1]);
    });
}

// |r| = sqrt(sum([x * x for x in r]))
ov::PyResult magnitude(const ov::PyValue& r) {
    AERO_TRY(squares, list_of(r, [](const ov::PyValue& x) { return evaluate(x * x); }));
    AERO_TRY(sum, ov::builtin_sum(squares));
    return evaluate(sqrt(sum));
}

// y(z) = r1 + r2 + A (z S - 1) / sqrt(C): the universal-variable form of the transfer's
// chord geometry.
// Curtis, Orbital Mechanics for Engineering Students, 3rd ed., ch. 5 (Lambert's problem).
ov::PyResult lambert_y(const ov::PyValue& r1, const ov::PyValue& r2, const ov::PyValue& A, const ov::PyValue& z) {
    AERO_TRY(cs, stumpff(z));
    return evaluate(r1 + r2 + A * (z * cs.S - 1) / sqrt(cs.C));
}

// F(z) = sqrt(mu) (t(z) - tof), the time equation; where y is not positive there is no
// conic, and F is a negative value below every root.
// Curtis, Orbital Mechanics for Engineering Students, 3rd ed., ch. 5 (Lambert's problem).
ov::PyResult lambert_tof_residual(const ov::PyValue& y_of, const ov::PyValue& s_mu, const ov::PyValue& tof,
                                  const ov::PyValue& A, const ov::PyValue& z) {
    AERO_TRY(cs, stumpff(z));
    AERO_TRY(y, ov::call_value(y_of, z));
    AERO_LET(no_conic, y <= 0);
    if (no_conic) return evaluate(-s_mu * tof - 1.0);
    return evaluate(pow(y / cs.C, 1.5) * cs.S + A * sqrt(y) - s_mu * tof);
}

// The shape of the positions, the time of flight and the direction, in that order.
ov::PyResult check_lambert_inputs(const ov::PyValue& r1, const ov::PyValue& r2, const ov::PyValue& tof,
                                  const ov::PyValue& direction) {
    const ov::PyValue three = ov::PyValue::from_int(3);
    AERO_TRY(len1, ov::builtin_len(r1));
    bool three_components = ov::values_equal(len1, three);
    if (three_components) {
        AERO_TRY(len2, ov::builtin_len(r2));
        three_components = ov::values_equal(len2, three);
    }
    AERO_CHECK(require_that(three_components, "the positions must be vectors of three components (km)"));
    AERO_CHECK(require_positive("the time of flight", tof));
    AERO_TRY(known, ov::contains(ov::new_tuple_value({str("prograde"), str("retrograde")}), direction));
    return require_that(known, "the direction must be prograde or retrograde");
}

// The angle from r1 to r2 (of lengths n1 and n2) the way the direction goes: the short way
// when r1 x r2 turns with it about +z (counter-clockwise, or no turn, for prograde), else
// the long way.
ov::PyResult transfer_angle(const ov::PyValue& r1, const ov::PyValue& r2, const ov::PyValue& n1, const ov::PyValue& n2,
                            const ov::PyValue& direction) {
    const auto component = [](const ov::PyValue& r, int index) {
        return ov::get_item(r, ov::PyValue::from_int(index));
    };
    AERO_TRY(x1, component(r1, 0));
    AERO_TRY(y1, component(r1, 1));
    AERO_TRY(x2, component(r2, 0));
    AERO_TRY(y2, component(r2, 1));
    AERO_LET(cz, x1 * y2 - y1 * x2);
    AERO_TRY(products, pairwise(r1, r2, [](const ov::PyValue& a, const ov::PyValue& b) { return evaluate(a * b); }));
    AERO_TRY(d, ov::builtin_sum(products));
    AERO_LET(c, d / (n1 * n2));
    // The cosine kept within [-1, 1] against rounding.
    const std::array<ov::PyValue, 2> capped{num(1.0), c};
    AERO_TRY(k, ov::builtin_min_max(capped, false));
    const std::array<ov::PyValue, 2> floored{num(-1.0), k};
    AERO_TRY(q, ov::builtin_min_max(floored, true));
    AERO_LET(theta, acos(q));
    AERO_LET(counter_clockwise, 0 <= cz);
    if (ov::values_equal(direction, str("prograde")) == counter_clockwise) return theta;
    return evaluate(term(2) * PI - theta);
}

// The root of the time equation F: bracketed from above just below the last ellipse and from
// below by doubling a negative z until F is not positive, then bisected.
ov::PyResult time_equation_root(const ov::PyValue& F) {
    AERO_LET(z_hi, pow(term(2) * PI - 0.0001, 2));
    AERO_TRY(F_hi, ov::call_value(F, z_hi));
    AERO_CHECK(require(0 < F_hi, "the time of flight is too long for a zero-revolution transfer"));
    ov::PyValue z_lo = num(-4.0);
    while (true) {
        AERO_TRY(F_lo, ov::call_value(F, z_lo));
        AERO_LET(above, 0 < F_lo);
        if (!above) break;
        AERO_LET(lower, z_lo * 2);
        z_lo = lower;
        AERO_CHECK(require(-1e7 < z_lo, NO_SOLUTION));
    }
    return find_root(F, z_lo, z_hi, ov::PyValue::from_int(400));
}

// The largest magnitude among the components of both velocities: max(abs(x) for x in v1 + v2).
ov::PyResult largest_component(const ov::PyValue& v1, const ov::PyValue& v2) {
    AERO_TRY(both, ov::binary_add(v1, v2));
    AERO_TRY(magnitudes, list_of(both, [](const ov::PyValue& x) { return evaluate(abs(x)); }));
    const std::array<ov::PyValue, 1> of{magnitudes};
    return ov::builtin_min_max(of, true);
}

// The zero-revolution conic from r1 to r2 in tof: the root of the time equation, then the
// Lagrange coefficients carry r1 and r2 into the two velocities.
// Curtis, Orbital Mechanics for Engineering Students, 3rd ed., ch. 5 (Lambert's problem).
ov::Expected<Transfer, ov::PyErr> transfer_in_time(const TransferGeometry& geometry, const ov::PyValue& tof) {
    const auto& [r1, r2, n1, n2, A, s_mu] = geometry;
    const ov::PyValue y_of = function_of_one([n1, n2, A](const ov::PyValue& z) { return lambert_y(n1, n2, A, z); });
    const ov::PyValue F = function_of_one(
        [y_of, s_mu, tof, A](const ov::PyValue& z) { return lambert_tof_residual(y_of, s_mu, tof, A, z); });
    AERO_TRY(z, time_equation_root(F));
    AERO_TRY(y, ov::call_value(y_of, z));
    AERO_CHECK(require(0 < y, NO_SOLUTION));
    AERO_TRY(miss, ov::call_value(F, z));
    AERO_LET(relative_miss, abs(miss) / (s_mu * tof));

    AERO_LET(f, 1 - y / n1);
    AERO_LET(g, A * sqrt(y / MU_EARTH_KM()));
    AERO_LET(g_dot, 1 - y / n2);
    AERO_TRY(v1,
             pairwise(r1, r2, [&](const ov::PyValue& a, const ov::PyValue& b) { return evaluate((b - f * a) / g); }));
    AERO_TRY(v2, pairwise(r1, r2,
                          [&](const ov::PyValue& a, const ov::PyValue& b) { return evaluate((g_dot * b - a) / g); }));
    return Transfer{std::move(v1), std::move(v2), std::move(relative_miss)};
}

// The time equation is met only to the rounding of its terms, which near the last ellipse or
// for very short times can exceed RESOLUTION of the time of flight. The miss then matters by
// how much the velocities depend on the time: they are resolved when moving the time by the
// miss moves them by at most RESOLUTION, judged from a second solve at a time changed by a
// fraction delta far above the miss. Long transfers the long way round, nearly parabolic,
// hardly depend on the time and keep their answer; times far too short for the positions,
// whose velocities scale with 1/tof, are refused.
ov::PyResult require_time_resolved(const TransferGeometry& geometry, const ov::PyValue& tof, const Transfer& found) {
    const ov::PyValue& miss = found.relative_miss;
    AERO_LET(met, miss <= RESOLUTION);
    if (met) return ov::PyValue();
    AERO_LET(far_above_miss, miss * 1000.0);
    const std::array<ov::PyValue, 2> candidates{num(1e-06), far_above_miss};
    AERO_TRY(delta, ov::builtin_min_max(candidates, true));
    AERO_LET(moved_tof, tof * (1.0 + delta));
    ov::Expected<Transfer, ov::PyErr> moved = transfer_in_time(geometry, moved_tof);
    if (!moved) {
        if (moved.error().kind == ov::PyErrKind::Unsupported) return ov::fail(std::move(moved.error()));
        return require_that(false, TOO_SHORT);
    }
    const auto difference = [](const ov::PyValue& a, const ov::PyValue& b) { return evaluate(b - a); };
    AERO_TRY(shift1, pairwise(found.v1, moved->v1, difference));
    AERO_TRY(shift2, pairwise(found.v2, moved->v2, difference));
    AERO_TRY(shift, largest_component(shift1, shift2));
    AERO_TRY(size, largest_component(found.v1, found.v2));
    return require(miss * shift / delta <= RESOLUTION * size, TOO_SHORT);
}

}  // namespace

// Curtis, Orbital Mechanics for Engineering Students, 3rd ed., ch. 3 (universal variables:
// the Stumpff functions); a short series near z = 0.
ov::Expected<Stumpff, ov::PyErr> stumpff(const ov::PyValue& z) {
    AERO_LET(near_zero, abs(z) < 0.001);
    if (near_zero) {
        AERO_LET(C, 0.5 - z / 24 + z * z / 720 - pow(z, 3) / 40320);
        AERO_LET(S, term(1) / 6 - z / 120 + z * z / 5040 - pow(z, 3) / 362880);
        return Stumpff{C, S};
    }
    AERO_LET(elliptic, term(0) < z);
    if (elliptic) {
        AERO_LET(s, sqrt(z));
        AERO_LET(C, 2 * pow(sin(s / 2), 2) / z);
        AERO_LET(S, (s - sin(s)) / pow(s, 3));
        return Stumpff{C, S};
    }
    AERO_LET(s, sqrt(-z));
    AERO_LET(C, 2 * pow(sinh(s / 2), 2) / -z);
    AERO_LET(S, (sinh(s) - s) / pow(s, 3));
    return Stumpff{C, S};
}

ov::PyResult zero_tiny_components(const ov::PyValue& v) {
    return list_of(v, [&](const ov::PyValue& x) -> ov::PyResult {
        AERO_LET(a, abs(x));
        AERO_TRY(magnitudes, list_of(v, [](const ov::PyValue& t) { return evaluate(abs(t)); }));
        const std::array<ov::PyValue, 1> of{magnitudes};
        AERO_TRY(M, ov::builtin_min_max(of, true));
        AERO_LET(tiny, a <= 1e-13 * M);
        return tiny ? num(0.0) : x;
    });
}

// Curtis, Orbital Mechanics for Engineering Students, 3rd ed., ch. 5, Algorithm 5.2 (Lambert's
// problem by universal variables).
ov::PyResult compute_lambert_problem(ov::PyValue r1, ov::PyValue r2, ov::PyValue tof, ov::PyValue direction) {
    AERO_CHECK(check_lambert_inputs(r1, r2, tof, direction));
    AERO_TRY(n1, magnitude(r1));
    AERO_TRY(n2, magnitude(r2));
    AERO_CHECK(require(0 < n1 && 0 < n2, "the positions must not be at the centre of the Earth"));
    // Past the float range the angle's cosine and every length after it are meaningless.
    AERO_LET(lengths_in_range, isfinite(n1 * n2));
    if (!ov::is_truthy(lengths_in_range)) return ov::fail(ov::PyErrKind::Overflow);
    AERO_TRY(theta, transfer_angle(r1, r2, n1, n2, direction));
    AERO_CHECK(require(radians(term(2)) <= theta && theta <= radians(term(358)) && radians(term(2)) <= abs(theta - PI),
                       "the transfer angle must be between 2 and 358 degrees and not within 2 degrees of 180 (the "
                       "transfer plane is undefined)"));

    AERO_LET(A, sin(theta) * sqrt(n1 * n2 / (1 - cos(theta))));
    AERO_LET(s_mu, sqrt(MU_EARTH_KM()));
    const TransferGeometry geometry{r1, r2, n1, n2, A, s_mu};
    AERO_TRY(transfer, transfer_in_time(geometry, tof));
    AERO_CHECK(require_time_resolved(geometry, tof, transfer));

    AERO_TRY(v1_clean, zero_tiny_components(transfer.v1));
    AERO_TRY(v2_clean, zero_tiny_components(transfer.v2));
    AERO_LET(dtheta_deg, theta / DEG());
    return rounded_outputs({{"v1", v1_clean}, {"v2", v2_clean}, {"dtheta_deg", dtheta_deg}});
}

}  // namespace aero
