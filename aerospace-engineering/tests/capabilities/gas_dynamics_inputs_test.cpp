// What the gas-dynamics capabilities do with inputs that the topic case files cannot state:
// an absent gamma, NaN, choices the engine would not admit; and the normal shock's pitot
// ratio against the pitot Mach meter.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "gas_dynamics_expectations.h"
#include "model/procedures/airspeeds/airspeeds.h"
#include "runtime/py/value.h"
#include "runtime/py/work_budget.h"

namespace aero {
namespace {

using testing::refusal_of;

const std::string GAMMA_RANGE = "the ratio of specific heats gamma must lie between 1.05 and 1.7";
const double NaN = std::nan("");

TEST(GasDynamicsInputs, AbsentGammaIsAir) {
    const char* const cases[][2] = {
        {"aero_isentropic_flow", R"("M":2)"},
        {"aero_mach_from_pressure_ratio", R"("pr":7.824449066867265)"},
        {"aero_mach_from_area_ratio", R"("ar":2.5,"regime":"subsonic")"},
        {"aero_choked_mass_flow", R"("p0":"100 kPa","T0":"300 K","A":"10 cm^2")"},
        {"aero_normal_shock", R"("M1":2)"},
        {"aero_normal_shock_from_pressure_ratio", R"("p21":4.5)"},
        {"aero_nozzle_normal_shock", R"("pc":1000000,"pb":682558.5882398435,"eps":3)"},
        {"aero_fanno_flow", R"("M":2)"},
        {"aero_rayleigh_flow", R"("M":2)"},
        {"aero_oblique_shock", R"("M1":2,"theta":0.18540474909716562)"},
        {"aero_oblique_shock_from_wave_angle", R"("M1":2,"beta":"40 deg")"},
        {"aero_max_deflection_angle", R"("M1":2)"},
        {"aero_prandtl_meyer", R"("M":2)"},
        {"aero_mach_from_prandtl_meyer", R"("nu":"0.5 rad")"},
        {"aero_expansion_fan", R"("M1":2,"theta":"10 deg")"},
    };
    for (const auto& c : cases) testing::expect_default_gamma(c[0], c[1]);
    // An absent branch is the weak one.
    EXPECT_EQ(
        ov::write_json(
            *testing::solve_answer(testing::solve_request("aero_oblique_shock", R"("M1":2,"theta":"10 deg")"))
                 .find("values")),
        ov::write_json(*testing::solve_answer(
                            testing::solve_request("aero_oblique_shock", R"("M1":2,"theta":"10 deg","branch":"weak")"))
                            .find("values")));
}

// Every comparison with NaN is false, so NaN fails the range check it meets first.
TEST(GasDynamicsInputs, NaNFailsItsRangeCheck) {
    const struct {
        const char* key;
        ov::TypedInputs inputs;
        std::string reason;
    } cases[] = {
        {"aero_isentropic_flow", {{"M", 2.0}, {"gamma", NaN}}, GAMMA_RANGE},
        {"aero_isentropic_flow", {{"M", NaN}}, "the Mach number must lie between 0.01 and 10"},
        {"aero_mach_from_pressure_ratio", {{"pr", NaN}}, "the pressure ratio p0/p must lie between 1 and 1e6"},
        {"aero_mach_from_area_ratio",
         {{"ar", NaN}, {"regime", std::string("subsonic")}},
         "the area ratio A/A* must lie between 1 and 10000"},
        {"aero_choked_mass_flow",
         {{"p0", NaN}, {"T0", 300.0}, {"A", 0.001}},
         "the stagnation pressure, stagnation temperature, throat area and gas constant must be a positive number"},
        {"aero_choked_mass_flow",
         {{"p0", INFINITY}, {"T0", 300.0}, {"A", 0.001}},
         "the stagnation pressure, stagnation temperature, throat area and gas constant must be a positive number"},
        {"aero_normal_shock", {{"M1", NaN}}, "the upstream Mach number must lie between 1 and 20"},
        {"aero_normal_shock_from_pressure_ratio",
         {{"p21", NaN}},
         "the static pressure ratio p2/p1 must lie between 1 and 500"},
        {"aero_nozzle_normal_shock",
         {{"pc", 1e6}, {"pb", NaN}, {"eps", 3.0}},
         "the chamber and back pressures must be a positive number"},
        {"aero_nozzle_normal_shock",
         {{"pc", 1e6}, {"pb", 7e5}, {"eps", NaN}},
         "the nozzle area ratio must lie between 1.05 and 100"},
        {"aero_fanno_flow", {{"M", NaN}}, "the Mach number must lie between 0.05 and 10 (not 1)"},
        {"aero_rayleigh_flow", {{"M", NaN}}, "the Mach number must lie between 0.05 and 10"},
        {"aero_oblique_shock", {{"M1", NaN}, {"theta", 0.2}}, "the upstream Mach number must lie between 1 and 20"},
        {"aero_oblique_shock", {{"M1", 2.0}, {"theta", NaN}}, "the deflection angle must lie between 0 and 90 degrees"},
        {"aero_oblique_shock_from_wave_angle",
         {{"M1", 2.0}, {"beta", NaN}},
         "the wave angle must lie between the Mach angle asin(1/M1) and 90 degrees"},
        {"aero_max_deflection_angle", {{"M1", NaN}}, "the upstream Mach number must lie between 1.01 and 20"},
        {"aero_prandtl_meyer", {{"M", NaN}}, "the Mach number must lie between 1 and 50"},
        {"aero_mach_from_prandtl_meyer", {{"nu", NaN}}, "the Prandtl-Meyer angle must lie between 0 and nu(50)"},
        {"aero_expansion_fan", {{"M1", NaN}, {"theta", 0.1}}, "the upstream Mach number must lie between 1 and 20"},
        {"aero_expansion_fan", {{"M1", 2.0}, {"theta", NaN}}, "the turning angle must lie between 0 and 90 degrees"},
    };
    for (const auto& c : cases) EXPECT_EQ(refusal_of(c.key, c.inputs), c.reason) << c.key;
}

// The engine admits only the declared choices; the procedures test them again, exactly (case
// and spaces count), in their own place among the checks.
TEST(GasDynamicsInputs, ChoicesCheckedExactlyInTheirOrder) {
    const std::string regime = "the regime must be subsonic or supersonic";
    EXPECT_EQ(refusal_of("aero_mach_from_area_ratio", {{"ar", 2.0}, {"regime", std::string("Supersonic")}}), regime);
    EXPECT_EQ(refusal_of("aero_mach_from_area_ratio", {{"ar", 2.0}, {"regime", std::string(" subsonic")}}), regime);
    EXPECT_EQ(refusal_of("aero_mach_from_area_ratio", {{"ar", 0.5}, {"regime", std::string("sideways")}}),
              "the area ratio A/A* must lie between 1 and 10000");
    EXPECT_EQ(refusal_of("aero_oblique_shock", {{"M1", 2.0}, {"theta", 0.2}, {"branch", std::string("Weak")}}),
              "the branch must be weak or strong");
    EXPECT_EQ(refusal_of("aero_oblique_shock", {{"M1", 0.5}, {"theta", 0.2}, {"branch", std::string("Weak")}}),
              "the upstream Mach number must lie between 1 and 20");
}

// The pitot ratio behind a normal shock is the one the pitot Mach meter inverts.
TEST(GasDynamicsInputs, PitotRatioAgreesWithThePitotMachMeter) {
    const double pitot = rayleigh_pitot_ratio(ov::PyValue::from_float(20.0), ov::PyValue::from_float(1.4))->as_float();
    const double shock = testing::solved_value("aero_normal_shock", R"("M1":20)", "p02_p1");
    EXPECT_NEAR(shock, pitot, 1e-12 * pitot);
    EXPECT_EQ(testing::solved_value("aero_mach_from_pitot", R"("p":"1 Pa","pt":"515.484024635 Pa")", "M"), 20.0);
}

// nu = 0 answers M = 1 without a search: the solve costs a small part of the work of the least
// angle that is searched for.
TEST(GasDynamicsInputs, ZeroPrandtlMeyerAngleNeedsNoSearch) {
    const auto steps_of = [](const std::string& inputs) {
        const std::uint64_t before = ov::WORK_STEPS;
        EXPECT_EQ(
            testing::outcome_of(testing::solve_answer(testing::solve_request("aero_mach_from_prandtl_meyer", inputs))),
            "SOLVED");
        return ov::WORK_STEPS - before;
    };
    EXPECT_LT(4 * steps_of(R"("nu":0)"), steps_of(R"("nu":1e-300)"));
}

}  // namespace
}  // namespace aero
