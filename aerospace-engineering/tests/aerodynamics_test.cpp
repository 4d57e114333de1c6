// The thin-airfoil, lifting-line and critical-Mach capabilities end to end: worked examples
// through the JSON entry with their exact-zero rules, and the checks in their order.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "capability_expectations.h"
#include "procedures/critical_mach.h"
#include "procedures/thin_airfoil.h"
#include "py/value.h"

namespace aero {
namespace {

using testing::expect_invalid;
using testing::expect_solved;
using testing::residual_of;

std::string request(const std::string& key, const std::string& inputs) { return testing::solve_request(key, inputs); }

const std::string AIRFOIL = "Thin-airfoil theory for a NACA 4-digit airfoil";
const std::string WING = "Elliptic wing by lifting-line theory";
const std::string CRITICAL = "Critical Mach number of an airfoil";
const std::string CP0_RANGE = "the incompressible minimum pressure coefficient must lie between -3 and -0.01";

TEST(ThinAirfoil, WorkedExamples) {
    const std::vector<testing::OutputText> symmetric{
        {"alpha_L0_deg", "0.0"}, {"CL", "0.628318530718"}, {"Cm_c4", "0.0"}, {"Cm_le", "-0.157079632679"}};
    expect_solved(request("aero_naca4_thin_airfoil", R"("m":0,"p":0.4,"alpha":"0.1 rad")"), symmetric);
    // A symmetric section takes any number for p.
    expect_solved(request("aero_naca4_thin_airfoil", R"("m":0,"p":0,"alpha":"0.1 rad")"), symmetric);
    expect_solved(request("aero_naca4_thin_airfoil", R"("m":0,"p":7,"alpha":"0.1 rad")"), symmetric);
    expect_solved(request("aero_naca4_thin_airfoil", R"("m":0.02,"p":0.4,"alpha":"0.07 rad")"),
                  {{"alpha_L0_deg", "-2.0772404049"}, {"CL", "0.667617871973"}, {"Cm_c4", "-0.0531195134601"},
                   {"Cm_le", "-0.220023981453"}});
    // At its zero-lift angle the section has exactly no lift, and Cm_le equals Cm_c4; within
    // about 1e-13 of it the lift is still cleared, while Cm_le keeps the unrounded lift.
    expect_solved(request("aero_naca4_thin_airfoil", R"("m":0.02,"p":0.4,"alpha":"-0.036254684421034716 rad")"),
                  {{"CL", "0.0"}, {"Cm_c4", "-0.0531195134601"}, {"Cm_le", "-0.0531195134601"}});
    expect_solved(request("aero_naca4_thin_airfoil", R"("m":0.02,"p":0.4,"alpha":"-0.03625468442110 rad")"),
                  {{"CL", "0.0"}, {"Cm_c4", "-0.0531195134601"}});
    // The bounds are inclusive.
    expect_solved(request("aero_naca4_thin_airfoil", R"("m":0.095,"p":0.05,"alpha":"0.2617993877991494 rad")"),
                  {{"alpha_L0_deg", "-8.02697603852"}, {"CL", "2.52519048948"}, {"Cm_c4", "-0.115956314394"},
                   {"Cm_le", "-0.747253936765"}});
}

TEST(ThinAirfoil, ChecksInOrder) {
    const std::string camber = "the maximum camber must lie between 0 and 0.095 (0 to 9.5% chord)";
    const std::string position = "the position of maximum camber must lie between 0.05 and 0.95 chord";
    const std::string angle = "the angle of attack must lie within +-15 degrees (thin-airfoil theory, unstalled)";
    expect_invalid(request("aero_naca4_thin_airfoil", R"("m":-0.01,"p":0,"alpha":"30 deg")"), AIRFOIL, camber);
    expect_invalid(request("aero_naca4_thin_airfoil", R"("m":0.0951,"p":0.4,"alpha":"0 deg")"), AIRFOIL, camber);
    expect_invalid(request("aero_naca4_thin_airfoil", R"("m":0.02,"p":0,"alpha":"30 deg")"), AIRFOIL, position);
    expect_invalid(request("aero_naca4_thin_airfoil", R"("m":0.02,"p":0.96,"alpha":"0 deg")"), AIRFOIL, position);
    expect_invalid(request("aero_naca4_thin_airfoil", R"("m":0.02,"p":0.4,"alpha":"30 deg")"), AIRFOIL, angle);
    expect_invalid(request("aero_naca4_thin_airfoil", R"("m":0,"p":0.4,"alpha":"-15.01 deg")"), AIRFOIL, angle);
}

TEST(ThinAirfoil, MeanLineIntegrals) {
    const ov::PyValue m = ov::PyValue::from_float(0.02);
    const ov::PyValue p = ov::PyValue::from_float(0.4);
    const double expected[] = {0.0141148188429, 0.128012269078, 0.0217732421581};
    for (int n = 0; n < 3; ++n) {
        EXPECT_NEAR(naca4_mean_line_integrals(ov::PyValue::from_int(n), m, p)->as_float(), expected[n], 1e-12) << n;
    }
    // A symmetric section never forms the camber angle, so p may be anything.
    EXPECT_EQ(naca4_mean_line_integrals(ov::PyValue::from_int(1), ov::PyValue::from_int(0), ov::PyValue())->as_float(), 0.0);
}

TEST(EllipticWing, WorkedExamples) {
    expect_solved(request("aero_elliptic_wing_lifting_line", R"("AR":2,"alpha":"0.1 rad")"),
                  {{"CL_alpha", "3.14159265359"}, {"CL", "0.314159265359"}, {"CDi", "0.0157079632679"},
                   {"alpha_i_deg", "2.86478897565"}});
    expect_solved(request("aero_elliptic_wing_lifting_line", R"("AR":6,"alpha":"4 deg","a0":6.1)"),
                  {{"CL_alpha", "4.60859068927"}, {"CL", "0.321740325618"}, {"CDi", "0.00549173877409"},
                   {"alpha_i_deg", "0.977973318512"}});
    expect_solved(request("aero_elliptic_wing_lifting_line", R"("AR":40,"alpha":"0.2 rad","a0":7.5)"),
                  {{"CL_alpha", "7.07758760529"}, {"CL", "1.41551752106"}, {"CDi", "0.0159448572218"},
                   {"alpha_i_deg", "0.645398598151"}});
    expect_solved(request("aero_elliptic_wing_lifting_line", R"("AR":2,"alpha":"0 rad")"),
                  {{"CL_alpha", "3.14159265359"}, {"CL", "0.0"}, {"CDi", "0.0"}, {"alpha_i_deg", "0.0"}});
    expect_solved(request("aero_elliptic_wing_lifting_line", R"("AR":2,"alpha":"-0.1 rad")"),
                  {{"CL", "-0.314159265359"}, {"CDi", "0.0157079632679"}, {"alpha_i_deg", "-2.86478897565"}});
}

TEST(EllipticWing, ChecksInOrder) {
    expect_invalid(request("aero_elliptic_wing_lifting_line", R"("AR":1,"alpha":"0.5 rad","a0":2.9)"), WING,
                   "the aspect ratio must lie between 2 and 40 (lifting-line theory)");
    expect_invalid(request("aero_elliptic_wing_lifting_line", R"("AR":2,"alpha":"0.5 rad","a0":2.9)"), WING,
                   "the section lift slope must lie between 3 and 7.5 per radian");
    expect_invalid(request("aero_elliptic_wing_lifting_line", R"("AR":2,"alpha":"0.5 rad")"), WING,
                   "the angle of attack (from zero lift) must lie within +-15 degrees");
}

TEST(CriticalMach, BothRules) {
    const char* const cases[][4] = {
        {"-0.43", "prandtl-glauert", "0.737105914227", "-0.636304358584"},
        {"-0.43", "karman-tsien", "0.7229047251", ""},
        {"-0.6", "karman-tsien", "0.671400705298", "-0.904400522594"},
        {"-3", "prandtl-glauert", "0.418135533852", "-3.30256570781"},
        {"-3", "karman-tsien", "0.39516051521", "-3.76633545068"},
        {"-0.0100000001", "prandtl-glauert", "0.974177577902", ""},
        {"-0.0100000001", "karman-tsien", "0.973884838913", ""},
    };
    for (const auto& c : cases) {
        std::vector<testing::OutputText> outputs{{"M_cr", c[2]}};
        if (*c[3] != '\0') outputs.emplace_back("Cp_cr", c[3]);
        expect_solved(request("aero_critical_mach", std::string(R"("Cp0":)") + c[0] + R"(,"rule":")" + c[1] + "\""), outputs);
    }
    // The engine hands over the declared choice, whatever its case and surrounding blanks.
    expect_solved(request("aero_critical_mach", R"("Cp0":-0.43,"rule":" Prandtl-Glauert ")"), {{"M_cr", "0.737105914227"}});
}

TEST(CriticalMach, ChecksInOrder) {
    expect_invalid(request("aero_critical_mach", R"("Cp0":-0.01,"rule":"prandtl-glauert")"), CRITICAL, CP0_RANGE);
    expect_invalid(request("aero_critical_mach", R"("Cp0":0.5,"rule":"prandtl-glauert")"), CRITICAL, CP0_RANGE);
    expect_invalid(request("aero_critical_mach", R"("Cp0":-3.0001,"rule":"karman-tsien")"), CRITICAL, CP0_RANGE);
    // Called directly, the rule must be one of the two texts exactly; Cp0 is checked first.
    const ov::PyResult capitals = compute_critical_mach(ov::PyValue::from_float(-0.43), ov::new_str_value("Prandtl-Glauert"));
    ASSERT_FALSE(capitals.has_value());
    EXPECT_EQ(capitals.error().message, "the compressibility rule must be prandtl-glauert or karman-tsien");
    const ov::PyResult both = compute_critical_mach(ov::PyValue::from_float(std::nan("")), ov::PyValue());
    ASSERT_FALSE(both.has_value());
    EXPECT_EQ(both.error().message, CP0_RANGE);
}

TEST(Aerodynamics, SelfCheckResidualIsZero) {
    EXPECT_EQ(residual_of("aero_naca4_thin_airfoil", {{"m", 0.04}, {"p", 0.4}, {"alpha", 0.1}}), 0.0);
    EXPECT_EQ(residual_of("aero_elliptic_wing_lifting_line", {{"AR", 8.0}, {"alpha", 0.08}}), 0.0);
    EXPECT_EQ(residual_of("aero_critical_mach", {{"Cp0", -0.6}, {"rule", std::string("karman-tsien")}}), 0.0);
}

}  // namespace
}  // namespace aero
