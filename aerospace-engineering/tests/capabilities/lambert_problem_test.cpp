// Lambert's problem beyond its cases in cases/topics/orbits.txt: the Stumpff functions and
// the component filter, malformed inputs, the default direction, and published textbook
// solutions on the short and the long way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "answer_values.h"
#include "model/procedures/orbits/lambert_problem.h"
#include "runtime/pyoperators/iteration.h"

namespace aero {
namespace {

using testing::expect_printed;
using testing::output_list;
using testing::solve_answer;
using testing::solve_request;
using testing::values_json;

std::string lambert(const std::string& r1, const std::string& r2, const std::string& tof,
                    const std::string& direction = "") {
    std::string inputs = R"("r1":")" + r1 + R"(","r2":")" + r2 + R"(","tof":")" + tof + R"(")";
    if (!direction.empty()) inputs += R"(,"direction":")" + direction + R"(")";
    return solve_request("aero_lambert_problem", inputs);
}

ov::PyValue f(double x) { return ov::PyValue::from_float(x); }

std::vector<double> floats_of(const ov::PyValue& list) {
    std::vector<double> out;
    const auto items = ov::iterate_value(list);
    for (const ov::PyValue& x : items.value()) out.push_back(x.as_float());
    return out;
}

TEST(LambertProblem, StumpffSeriesNearZeroAndClosedFormsBeyond) {
    const auto at_zero = stumpff(f(0.0));
    ASSERT_TRUE(at_zero);
    EXPECT_EQ(at_zero->C.as_float(), 0.5);
    EXPECT_EQ(at_zero->S.as_float(), 0.16666666666666666);
    // The series stops at |z| < 0.001; both sides agree to rounding.
    for (const double z : {0.000999, 0.001, -0.000999, -0.001, 4.0, -4.0}) {
        const auto cs = stumpff(f(z));
        ASSERT_TRUE(cs) << z;
        const double s = std::sqrt(std::abs(z));
        const double C = z > 0 ? (1 - std::cos(s)) / z : (std::cosh(s) - 1) / -z;
        const double S = z > 0 ? (s - std::sin(s)) / (s * s * s) : (std::sinh(s) - s) / (s * s * s);
        EXPECT_NEAR(cs->C.as_float(), C, 1e-12 * C) << z;
        EXPECT_NEAR(cs->S.as_float(), S, 1e-9 * S) << z;
    }
}

TEST(LambertProblem, TinyComponentsBecomeZero) {
    const auto clean = [](std::vector<double> v) {
        return floats_of(zero_tiny_components(ov::new_float_list(std::move(v))).value());
    };
    EXPECT_EQ(clean({1.0, 1e-13, -2e-14}), (std::vector<double>{1.0, 0.0, 0.0}));
    EXPECT_EQ(clean({1.0, 1.1e-13}), (std::vector<double>{1.0, 1.1e-13}));
    EXPECT_EQ(clean({0.0, 0.0, 0.0}), (std::vector<double>{0.0, 0.0, 0.0}));
    EXPECT_EQ(clean({}), (std::vector<double>{}));
}

TEST(LambertProblem, AbsentDirectionIsPrograde) {
    EXPECT_EQ(values_json(solve_answer(lambert("5000, 10000, 2100", "-14600, 2500, 7000", "3600 s"))),
              values_json(solve_answer(lambert("5000, 10000, 2100", "-14600, 2500, 7000", "3600 s", "prograde"))));
}

TEST(LambertProblem, MalformedInputsAreRefusedBeforeAnyGeometry) {
    const ov::PyValue r = ov::new_float_list({7000.0, 0.0, 0.0});
    const ov::PyValue flat = ov::new_float_list({7000.0, 0.0});
    const struct {
        ov::PyValue r1;
        ov::PyValue r2;
        ov::PyValue tof;
        ov::PyValue direction;
        const char* message;
    } cases[] = {
        {flat, r, f(3600.0), ov::new_str_value("prograde"), "the positions must be vectors of three components (km)"},
        {r, flat, f(-1.0), ov::new_str_value("sideways"), "the positions must be vectors of three components (km)"},
        {r, r, f(0.0), ov::new_str_value("sideways"), "the time of flight must be a positive number"},
        {r, r, f(3600.0), ov::new_str_value("sideways"), "the direction must be prograde or retrograde"},
    };
    for (const auto& c : cases) {
        const ov::PyResult result = compute_lambert_problem(c.r1, c.r2, c.tof, c.direction);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().message, c.message);
    }
}

TEST(LambertProblem, AgreesWithPublishedSolutions) {
    // Curtis, Orbital Mechanics for Engineering Students, Example 5.2 (short way, prograde, one
    // hour): v1 = (-5.9925, 1.9254, 3.2456) km/s, v2 = (-3.3125, -4.1966, -0.38529) km/s.
    const ov::JsonValue curtis = solve_answer(lambert("5000, 10000, 2100", "-14600, 2500, 7000", "1 h"));
    const std::vector<double> v1 = output_list(curtis, "v1");
    const std::vector<double> v2 = output_list(curtis, "v2");
    ASSERT_EQ(v1.size(), 3u);
    ASSERT_EQ(v2.size(), 3u);
    const char* const curtis_v1[] = {"-5.9925", "1.9254", "3.2456"};
    const char* const curtis_v2[] = {"-3.3125", "-4.1966", "-0.38529"};
    for (int k = 0; k < 3; ++k) {
        expect_printed(v1[k], curtis_v1[k]);
        expect_printed(v2[k], curtis_v2[k]);
    }
    // Vallado, Fundamentals of Astrodynamics and Applications, Example 7-5, the long way
    // (320 deg) from (15945.34, 0, 0) km to (12214.83899, 10249.46731, 0) km in 76 min:
    // v0 = (-3.811158, -2.003854, 0) km/s, v = (4.207569, 0.914724, 0) km/s.
    const ov::JsonValue vallado =
        solve_answer(lambert("15945.34, 0, 0", "12214.83899, 10249.46731, 0", "76 min", "retrograde"));
    const std::vector<double> v0 = output_list(vallado, "v1");
    const std::vector<double> v = output_list(vallado, "v2");
    ASSERT_EQ(v0.size(), 3u);
    ASSERT_EQ(v.size(), 3u);
    expect_printed(v0[0], "-3.811158");
    expect_printed(v0[1], "-2.003854");
    expect_printed(v[0], "4.207569");
    expect_printed(v[1], "0.914724");
    EXPECT_EQ(testing::value_text(vallado, "dtheta_deg"), "319.999998848");
    // The long way round through 357.5 degrees in 400000 s, where the time equation is met
    // only to about 1.5e-9 of the time: v1 = (0.111134298182, 10.5107839591, 0) km/s from an
    // independent solution in extended precision, within 1e-9 of the speed.
    const ov::JsonValue long_way =
        solve_answer(lambert("7000, 0, 0", "6993.337551073005, -305.33571155735336, 0", "400000 s"));
    const std::vector<double> v_long = output_list(long_way, "v1");
    ASSERT_EQ(v_long.size(), 3u);
    const double reference[] = {0.111134298182, 10.5107839591, 0.0};
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(v_long[k], reference[k], 1e-9 * 10.5107839591) << k;
}

// The time of the minimum-energy transfer between radii n1 and n2 at the angle theta (rad)
// the way theta goes: Lagrange's equation with a = s/2 (Vallado, eq. 7-9 and 7-13).
double minimum_energy_time(double n1, double n2, double theta) {
    constexpr double MU = 398600.4418;
    const double chord = std::sqrt(n1 * n1 + n2 * n2 - 2 * n1 * n2 * std::cos(theta));
    const double s = (n1 + n2 + chord) / 2;
    const double a = s / 2;
    double beta = 2 * std::asin(std::sqrt((s - chord) / s));
    if (theta > std::numbers::pi) beta = -beta;
    return std::sqrt(a * a * a / MU) * (std::numbers::pi - (beta - std::sin(beta)));
}

std::string exact(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

// Transfer angles from 1 to 359 degrees, the long ones prograde the long way round, with
// times of flight from the minimum-energy time to 100 times it: every such transfer is a
// plain ellipse, so none may be refused as too short to resolve (nor fail otherwise); only
// the angles outside the window are refused, with their own message.
TEST(LambertProblem, EveryEllipseFromTheMinimumEnergyTimeUpIsResolved) {
    const std::string window =
        "the transfer angle must be between 2 and 358 degrees and not within 2 degrees of 180 (the transfer plane is "
        "undefined)";
    const double degrees[] = {1,   2.5, 10,  45,  90,  135, 177,   179,    183, 225,
                              270, 315, 350, 355, 356, 357, 357.5, 357.75, 358, 359};
    std::vector<double> multiples;
    for (int step = 0; step <= 20; ++step) multiples.push_back(std::pow(10.0, step / 10.0));
    for (const double n2 : {7000.0, 12000.0}) {
        for (const double deg : degrees) {
            const double theta = deg * std::numbers::pi / 180;
            const std::string r2 = exact(n2 * std::cos(theta)) + ", " + exact(n2 * std::sin(theta)) + ", 0";
            const double t_min = minimum_energy_time(7000.0, n2, theta);
            for (const double k : multiples) {
                const ov::JsonValue answer = solve_answer(lambert("7000, 0, 0", r2, exact(k * t_min) + " s"));
                SCOPED_TRACE(r2 + " in " + exact(k * t_min) + " s");
                if (testing::outcome_of(answer) == "SOLVED") continue;
                const std::string reason = testing::message_of(answer);
                EXPECT_TRUE(reason.ends_with(": " + window + ".")) << reason;
            }
        }
    }
}

}  // namespace
}  // namespace aero
