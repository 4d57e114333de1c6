// The gas-dynamics relations: the area ratio and its inversion on both branches with the
// widening of the bracket, the Vandenkerckhove function, the normal-shock state, the
// theta-beta-M relation, and the Prandtl-Meyer function with its bounded inversion.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "model/physics/gas_dynamics/isentropic.h"
#include "model/physics/gas_dynamics/normal_shock_relations.h"
#include "model/physics/gas_dynamics/oblique_shock_relations.h"
#include "model/procedures/compressible_flow/prandtl_meyer.h"
#include "model/support/unpack.h"
#include "runtime/py/value.h"

namespace aero {
namespace {

ov::PyValue f(double x) { return ov::PyValue::from_float(x); }
ov::PyValue flag(bool supersonic) { return ov::PyValue::from_bool(supersonic); }

double solve_mach(double ar, double gamma, bool supersonic) {
    const ov::PyResult M = mach_from_area_ratio_solve(f(ar), f(gamma), flag(supersonic));
    if (!M) ADD_FAILURE() << "ar " << ar << ", gamma " << gamma << ": " << M.error().message;
    return M ? M->as_float() : std::nan("");
}

TEST(AreaRatio, ValuesAndTheThroat) {
    EXPECT_EQ(area_ratio(f(2.0), f(1.4))->as_float(), 1.6875000000000002);
    for (const double gamma : {1.05, 1.3, 1.4, 1.7}) {
        const double at_throat = area_ratio(f(1.0), f(gamma))->as_float();
        EXPECT_LE(at_throat, 1.0) << gamma;
        EXPECT_NEAR(at_throat, 1.0, 1e-15) << gamma;
    }
    // M = 0 is a division by zero, not an infinite area ratio.
    EXPECT_EQ(area_ratio(f(0.0), f(1.4)).error().kind, ov::PyErrKind::ZeroDivision);
    EXPECT_EQ(vandenkerckhove_gamma(f(1.4))->as_float(), 0.6847314563772704);
}

TEST(MachFromAreaRatio, ThroatAnswersWithoutASearch) {
    // A gamma that is not a number would fail the first area ratio evaluated.
    for (const bool supersonic : {false, true}) {
        const ov::PyResult M =
            mach_from_area_ratio_solve(ov::PyValue::from_int(1), ov::new_str_value("no"), flag(supersonic));
        ASSERT_TRUE(M.has_value());
        EXPECT_TRUE(M->is(ov::PyTag::Float));
        EXPECT_EQ(M->as_float(), 1.0);
    }
}

TEST(MachFromAreaRatio, BothBranchesAndTheBracketWidening) {
    struct Case {
        double ar, gamma;
        bool supersonic;
        double lo, hi;  // where the root lies: the last widening's bracket
        const char* what;
    };
    const Case cases[] = {
        {1.6875, 1.4, true, 1.0, 2.0, "the start bracket holds the target"},
        {4.0, 1.4, true, 2.0, 4.0, "one doubling"},
        {10000.0, 1.05, true, 4.0, 8.0, "the largest admitted ratio, smallest gamma"},
        {10000.0, 1.4, true, 16.0, 32.0, ""},
        {10000.0, 1.7, true, 32.0, 64.0, "the largest admitted ratio, largest gamma"},
        {2.5, 1.3, false, 0.125, 0.25, "two halvings"},
        {10000.0, 1.4, false, 0x1p-15, 0x1p-14, "about fourteen halvings"},
        {10000.0, 1.05, false, 0x1p-15, 0x1p-14, ""},
        {10000.0, 1.7, false, 0x1p-15, 0x1p-14, ""},
        {1.0000001, 1.4, false, 0.5, 1.0, "just above the throat"},
        {1.0000001, 1.4, true, 1.0, 2.0, "just above the throat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + (c.supersonic ? " (supersonic)" : " (subsonic)"));
        const double M = solve_mach(c.ar, c.gamma, c.supersonic);
        EXPECT_GE(M, c.lo);
        EXPECT_LE(M, c.hi);
        EXPECT_NEAR(area_ratio(f(M), f(c.gamma))->as_float() / c.ar, 1.0, 1e-12);
    }
    EXPECT_NEAR(solve_mach(1.6875, 1.4, true), 2.0, 1e-12);
}

TEST(MachFromAreaRatio, TargetsWithoutARoot) {
    const double infinity = std::numeric_limits<double>::infinity();
    for (const double ar : {0.5, std::nan(""), infinity}) {
        for (const bool supersonic : {false, true}) {
            SCOPED_TRACE(std::to_string(ar) + (supersonic ? " supersonic" : " subsonic"));
            const ov::PyResult M = mach_from_area_ratio_solve(f(ar), f(1.4), flag(supersonic));
            ASSERT_FALSE(M.has_value());
            EXPECT_EQ(M.error().kind, ov::PyErrKind::Value);
            EXPECT_EQ(M.error().message, "no root in the interval");
        }
    }
}

TEST(NormalShockRelations, StateBehindAMachTwoShock) {
    const ov::PyResult state = normal_shock_relations(f(2.0), f(1.4));
    ASSERT_TRUE(state.has_value());
    const auto items = unpack(*state, 4);
    ASSERT_TRUE(items.has_value());
    EXPECT_EQ((*items)[0].as_float(), 0.5773502691896257);
    EXPECT_EQ((*items)[1].as_float(), 4.5);
    EXPECT_EQ((*items)[2].as_float(), 2.666666666666667);
    EXPECT_EQ((*items)[3].as_float(), 0.7208738614847454);
}

TEST(ObliqueShockRelations, DeflectionAtTheEndsOfTheWaveAngles) {
    const ov::PyValue M1 = f(2.0);
    const ov::PyValue gamma = f(1.4);
    // tan(pi/2) is finite: a normal shock leaves a tiny positive deflection.
    const double at_normal = deflection_angle(M1, f(M_PI / 2), gamma)->as_float();
    EXPECT_GT(at_normal, 0.0);
    EXPECT_LT(at_normal, 1e-15);
    EXPECT_NEAR(deflection_angle(M1, f(std::asin(0.5)), gamma)->as_float(), 0.0, 1e-15);
    EXPECT_LT(deflection_angle(M1, f(0.5), gamma)->as_float(), 0.0);
    EXPECT_EQ(deflection_angle(M1, f(0.0), gamma).error().kind, ov::PyErrKind::ZeroDivision);
}

TEST(PrandtlMeyerRelations, FunctionAndInverse) {
    EXPECT_EQ(prandtl_meyer_angle(f(1.0), f(1.4))->as_float(), 0.0);
    EXPECT_EQ(prandtl_meyer_angle(f(2.0), f(1.4))->as_float(), 0.46041368208269473);
    EXPECT_EQ(prandtl_meyer_angle(f(0.5), f(1.4)).error().message, "math domain error");
    EXPECT_NEAR(invert_prandtl_meyer(f(0.46041368208269473), f(1.4))->as_float(), 2.0, 1e-12);
    // Just below nu(50): the bracket widens to 64.
    EXPECT_NEAR(invert_prandtl_meyer(f(2.1769264095490346), f(1.4))->as_float(), 50.0, 1e-9);
    // At or beyond the limit of an expansion to vacuum no Mach number has the angle; the
    // widening stops at its bound instead of running on.
    const double nu_max = (std::sqrt(6.0) - 1.0) * M_PI / 2;
    for (const double nu : {nu_max, 3.0, std::numeric_limits<double>::infinity()}) {
        const ov::PyResult M = invert_prandtl_meyer(f(nu), f(1.4));
        ASSERT_FALSE(M.has_value()) << nu;
        EXPECT_EQ(M.error().message, "no root in the interval");
    }
}

}  // namespace
}  // namespace aero
