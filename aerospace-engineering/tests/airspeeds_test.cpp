// The airspeed capabilities end to end: worked examples through the JSON entry on both pitot
// branches, the checks in their order with their exact messages, and the isentropic helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "capability_expectations.h"
#include "procedures/airspeeds.h"
#include "procedures/isentropic.h"
#include "py/value.h"

namespace aero {
namespace {

using testing::expect_invalid;
using testing::expect_solved;
using testing::residual_of;

std::string request(const std::string& key, const std::string& inputs) { return testing::solve_request(key, inputs); }

const std::string TAS_NAME = "True airspeed from calibrated airspeed";
const std::string CAS_NAME = "Calibrated airspeed from true airspeed";
const std::string TOTAL_NAME = "Total (stagnation) air temperature in flight";
const std::string PITOT_NAME = "Mach number from pitot and static pressures";
const std::string ALTITUDE = "the altitude must lie between -1 km and 47 km (standard atmosphere layers to 47 km)";
const std::string OUTSIDE_TEMPERATURE = "the outside air temperature must lie between 150 K and 350 K";
const std::string GAMMA_RANGE = "the ratio of specific heats gamma must lie between 1.05 and 1.7";

TEST(Airspeeds, TrueAirspeedFromCalibrated) {
    expect_solved(request("aero_true_airspeed_from_calibrated", R"("CAS":"100 m/s","hp":"0 m")"),
                  {{"TAS", "100.0"}, {"TAS_kt", "194.384449244"}, {"qc", "6258.3722553"}, {"M", "0.293863448446"}});
    expect_solved(request("aero_true_airspeed_from_calibrated", R"("CAS":"340 m/s","hp":"0 m")"),
                  {{"TAS", "340.0"}, {"M", "0.999135724715"}});
    expect_solved(request("aero_true_airspeed_from_calibrated", R"("CAS":"120 m/s","hp":"5000 m","T":"258.15 K")"),
                  {{"TAS", "153.54615954"}, {"TAS_kt", "298.469856558"}, {"qc", "9097.61070481"}, {"M", "0.476713857342"}});
}

TEST(Airspeeds, TrueAirspeedChecksInOrder) {
    // The sea-level speed of sound is checked before the altitude and the temperature.
    expect_invalid(request("aero_true_airspeed_from_calibrated", R"("CAS":"400 m/s","hp":"60 km","T":"100 K")"), TAS_NAME,
                   "the calibrated airspeed must be below the sea-level speed of sound (subsonic pitot formula)");
    expect_invalid(request("aero_true_airspeed_from_calibrated", R"("CAS":"0 m/s","hp":"0 m")"), TAS_NAME,
                   "the calibrated airspeed must be a positive number");
    expect_invalid(request("aero_true_airspeed_from_calibrated", R"("CAS":"100 m/s","hp":"48 km","T":"100 K")"), TAS_NAME,
                   ALTITUDE);
    expect_invalid(request("aero_true_airspeed_from_calibrated", R"("CAS":"100 m/s","hp":"0 m","T":"149.9 K")"), TAS_NAME,
                   OUTSIDE_TEMPERATURE);
    expect_invalid(request("aero_true_airspeed_from_calibrated", R"("CAS":"250 m/s","hp":"10000 m")"), TAS_NAME,
                   "the flight Mach number would be supersonic; the subsonic pitot formula does not apply");
}

TEST(Airspeeds, CalibratedAirspeed) {
    expect_solved(request("aero_calibrated_airspeed", R"("V":"100 m/s","hp":"0 m")"),
                  {{"CAS", "100.0"}, {"CAS_kt", "194.384449244"}, {"qc", "6258.3722553"}, {"pt", "107583.372255"}});
    expect_solved(request("aero_calibrated_airspeed", R"("V":"150 kt","hp":"0 ft")"), {{"CAS_kt", "150.0"}});
    expect_solved(request("aero_calibrated_airspeed", R"("V":"320 m/s","hp":"-1000 m")"), {{"CAS", "332.082398202"}});
    // Both temperature bounds are accepted.
    expect_solved(request("aero_calibrated_airspeed", R"("V":"100 m/s","hp":"0 m","T":"150 K")"), {});
    expect_solved(request("aero_calibrated_airspeed", R"("V":"100 m/s","hp":"0 m","T":"350 K")"), {});
}

TEST(Airspeeds, CalibratedAirspeedChecksInOrder) {
    expect_invalid(request("aero_calibrated_airspeed", R"("V":"-1 m/s","hp":"60 km")"), CAS_NAME,
                   "the true airspeed must be a positive number");
    expect_invalid(request("aero_calibrated_airspeed", R"("V":"100 m/s","hp":"48 km","T":"400 K")"), CAS_NAME, ALTITUDE);
    expect_invalid(request("aero_calibrated_airspeed", R"("V":"100 m/s","hp":"0 m","T":"350.1 K")"), CAS_NAME,
                   OUTSIDE_TEMPERATURE);
    expect_invalid(request("aero_calibrated_airspeed", R"("V":"400 m/s","hp":"0 m")"), CAS_NAME,
                   "the flight Mach number must be subsonic (below 1) for the subsonic pitot formula");
    expect_invalid(request("aero_calibrated_airspeed", R"("V":"330 m/s","hp":"-1000 m")"), CAS_NAME,
                   "the calibrated airspeed would exceed the sea-level speed of sound");
}

TEST(Airspeeds, TotalTemperature) {
    expect_solved(request("aero_total_temperature", R"("V":"316.968 m/s","T":"250 K")"),
                  {{"T0", "300.000068582"}, {"dT", "50.0000685824"}, {"M", "1.00000068582"}});
    expect_solved(request("aero_total_temperature", R"("V":"316.96778261595074 m/s","T":"250 K")"),
                  {{"T0", "300.0"}, {"dT", "50.0"}, {"M", "1.0"}});
    expect_solved(request("aero_total_temperature", R"("V":"250 m/s","T":"150 K")"),
                  {{"T0", "181.104253178"}, {"dT", "31.1042531783"}, {"M", "1.01823790898"}});
    expect_solved(request("aero_total_temperature", R"("V":"250 m/s","T":"300 K")"), {{"dT", "31.1042531783"}});
    expect_invalid(request("aero_total_temperature", R"("V":"250 m/s","T":"500 K")"), TOTAL_NAME,
                   "the static air temperature must lie between 150 K and 350 K");
    expect_invalid(request("aero_total_temperature", R"("V":"0 m/s","T":"500 K")"), TOTAL_NAME,
                   "the true airspeed and the static temperature must be a positive number");
    expect_invalid(request("aero_total_temperature", R"("V":"1600 m/s","T":"250 K")"), TOTAL_NAME,
                   "the flight Mach number must be below 5 (calorically perfect air)");
}

TEST(Airspeeds, MachFromPitotOnBothBranches) {
    const char* const cases[][3] = {
        {R"("p":"10000 Pa","pt":"18929.3 Pa")", "1.00000038093", "just above the sonic ratio: the shock branch"},
        {R"("p":"1 Pa","pt":"1.892929158737854 Pa")", "1.0", "the sonic ratio itself: the subsonic branch"},
        {R"("p":"1 bar","pt":"12.060964701266624 bar")", "3.0", ""},
        {R"("p":"10 kPa","pt":"60 kPa")", "2.06902976739", ""},
        {R"("p":"26.5 kPa","pt":"40 kPa")", "0.790055060917", ""},
        {R"("p":"1 Pa","pt":"515 Pa")", "19.990599685", ""},
        {R"("p":"1 Pa","pt":"515.4840246351372 Pa")", "20.0", "the upper end of the bracket"},
        {R"("p":"1 Pa","pt":"3 Pa","gamma":1.05)", "1.53676606528", "gamma at its lower bound"},
        {R"("p":"1 Pa","pt":"3 Pa","gamma":1.7)", "1.29093023662", "gamma at its upper bound"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c[2]);
        expect_solved(request("aero_mach_from_pitot", c[0]), {{"M", c[1]}});
    }
}

TEST(Airspeeds, MachFromPitotChecksInOrder) {
    expect_invalid(request("aero_mach_from_pitot", R"("p":"0 Pa","pt":"0 Pa","gamma":1.8)"), PITOT_NAME, GAMMA_RANGE);
    expect_invalid(request("aero_mach_from_pitot", R"("p":"0 Pa","pt":"1 Pa")"), PITOT_NAME,
                   "the static and pitot pressures must be a positive number");
    const std::string below_static = "the pitot (total) pressure must exceed the static pressure";
    expect_invalid(request("aero_mach_from_pitot", R"("p":"50 kPa","pt":"50 kPa")"), PITOT_NAME, below_static);
    expect_invalid(request("aero_mach_from_pitot", R"("p":"50 kPa","pt":"40 kPa")"), PITOT_NAME, below_static);
    expect_invalid(request("aero_mach_from_pitot", R"("p":"1 Pa","pt":"600 Pa")"), PITOT_NAME,
                   "the pressure ratio corresponds to a Mach number above 20");
}

TEST(Airspeeds, IsentropicHelpers) {
    const ov::PyValue gamma = ov::PyValue::from_float(1.4);
    EXPECT_EQ(stagnation_pressure_ratio(ov::PyValue::from_float(1.0), gamma)->as_float(), 1.892929158737854);
    EXPECT_EQ(stagnation_temperature_ratio(ov::PyValue::from_int(1), gamma)->as_float(), 1.2);
    EXPECT_EQ(rayleigh_pitot_ratio(ov::PyValue::from_float(20.0), gamma)->as_float(), 515.4840246351372);
    // The gamma rule returns a float, also for an int or a bool in range, and refuses any
    // other value with its own message.
    const ov::PyResult from_int = check_gamma(ov::PyValue::from_int(1));
    ASSERT_FALSE(from_int.has_value());
    EXPECT_EQ(from_int.error().message, GAMMA_RANGE);
    EXPECT_TRUE(check_gamma(ov::PyValue::from_bool(true)).has_value() == false);
    EXPECT_TRUE(check_gamma(ov::PyValue::from_float(1.05))->is(ov::PyTag::Float));
    EXPECT_EQ(check_gamma(ov::new_str_value("1.4")).error().message, GAMMA_RANGE);
    EXPECT_EQ(check_gamma(ov::PyValue::from_float(std::nan(""))).error().message, GAMMA_RANGE);
}

TEST(Airspeeds, SelfCheckResidualIsZero) {
    EXPECT_EQ(residual_of("aero_true_airspeed_from_calibrated", {{"CAS", 120.0}, {"hp", 5000.0}, {"T", 258.15}}), 0.0);
    EXPECT_EQ(residual_of("aero_calibrated_airspeed", {{"V", 200.0}, {"hp", 6000.0}}), 0.0);
    EXPECT_EQ(residual_of("aero_total_temperature", {{"V", 250.0}, {"T", 223.15}}), 0.0);
    EXPECT_EQ(residual_of("aero_mach_from_pitot", {{"p", 10000.0}, {"pt", 60000.0}}), 0.0);
}

}  // namespace
}  // namespace aero
