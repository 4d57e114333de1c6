// The asked output read from the shape of the asking phrase, against the real model: a noun that
// names no quantity beside the words that do, plain English shorthand, and a unit after the words.
#include <gtest/gtest.h>

#include <string>

#include "ask/ask_question.h"
#include "base/lib/json_value.h"
#include "model/dispatch/model_entry.h"

namespace aero {
namespace {

std::string text_of(const ov::JsonValue& object, std::string_view key) {
    const ov::JsonValue* value = object.find(key);
    return value != nullptr && value->is_string() ? value->as_string() : std::string();
}

struct ShapeCase {
    const char* question;
    const char* capability;
    const char* target;
};

void expect_solved_for(const ShapeCase& c) {
    const ov::JsonValue answer = ov::ask_question(domain_model(), c.question);
    SCOPED_TRACE(std::string(c.question) + " -> " + ov::write_json(answer));
    EXPECT_EQ(text_of(answer, "outcome"), "SOLVED");
    EXPECT_EQ(text_of(answer, "capability"), c.capability);
    EXPECT_EQ(text_of(answer, "target"), c.target);
}

// "location", "part", "component" name no quantity of the model: the words before them and
// after their "of" name the asked output. "PM" is the Prandtl-Meyer angle; "w/" reads "with".
TEST(AskedShape, ANounNamingNoQuantityOrShorthandLeavesTheOutputToTheOtherWords) {
    const ShapeCase cases[] = {
        {"pressure thrust part of a rocket: mdot 80 kg/s, ve 2900 m/s, pe 50 kPa, pa 20 kPa, Ae 0.4 m^2",
         "aero_rocket_thrust", "F_pressure"},
        {"neutral point location: h_ac 0.25, a_w 5 /rad, a_t 4 /rad, St/S 0.18, lt/c 3.2, deps/dalpha 0.35, cg at "
         "0.28",
         "aero_neutral_point", "h_n"},
        {"PM angle at Mach 2.6", "aero_prandtl_meyer", "nu_deg"},
        {"critical mach w/ prandtl-glauert, incompressible Cp min = -0.5", "aero_critical_mach", "M_cr"},
    };
    for (const ShapeCase& c : cases) expect_solved_for(c);
}

// A unit written with a "/" right after the asked words is the unit asked for, not a word of the
// quantity; "until" after "how many minutes" opens the clause of what the time is of.
TEST(AskedShape, AUnitAfterTheAskedWordsOrBeforeUntilIsTheAskedUnit) {
    const ShapeCase cases[] = {
        {"stall speed m/s for W 12 kN, S 16 m^2, CLmax 1.5 at 1000 m", "aero_stall_speed", "V_stall"},
        {"turn rate deg/s at n=3, V=200 km/h, level turn", "aero_level_turn_load_factor", "omega_deg"},
        {"From 4,000 ft with L/D 14 at 60 KTAS in still air, how many minutes until the glider is on the ground?",
         "aero_glide_range", "time"},
    };
    for (const ShapeCase& c : cases) expect_solved_for(c);
}

// A verb after the asked noun ends the asked words; the word after "how many" is what is
// counted ("how many times"), not an operation.
TEST(AskedShape, AVerbAfterTheNounOrACountAfterHowManyAsks) {
    const ShapeCase cases[] = {
        {"M1 = 2.5: what wave angle occurs at the maximum deflection?", "aero_max_deflection_angle", "beta_deg"},
        {"how many times a day does a satellite at 700 km circle the Earth?", "aero_circular_orbit", "revs_per_day"},
    };
    for (const ShapeCase& c : cases) expect_solved_for(c);
}

// "how fast does a satellite go": what moves is no asked word; "how fast" asks for the speed.
TEST(AskedShape, HowFastAsksForTheSpeedOfWhatMoves) {
    const ShapeCase cases[] = {
        {"How fast does a satellite go in a circular orbit at 600 km?", "aero_circular_orbit", "v"},
        {"how fast is the satellite going in a circular orbit at 600 km altitude?", "aero_circular_orbit", "v"},
    };
    for (const ShapeCase& c : cases) expect_solved_for(c);
}

// A closing clause that only says the setting ("standard day") asks nothing; the opening words ask.
TEST(AskedShape, AClosingClauseOfTheSettingAsksNothing) {
    const ShapeCase cases[] = {
        {"KTAS for 200 KCAS at FL200, standard day?", "aero_true_airspeed_from_calibrated", "TAS_kt"},
    };
    for (const ShapeCase& c : cases) expect_solved_for(c);
}

// A closing clause of words that ends in "in" and a unit asks for what its words name, as it
// does closed by a question mark.
TEST(AskedShape, AClosingClauseInAUnitAsksWithoutAQuestionMark) {
    const ShapeCase cases[] = {
        {"mdot 3 kg/s, ve 2500 m/s, thrust in kN", "aero_rocket_thrust", "F_kN"},
        {"circular orbit at 700 km, period in minutes", "aero_circular_orbit", "T_min"},
    };
    for (const ShapeCase& c : cases) expect_solved_for(c);
}

// The output asked does not hang on how the question is closed or framed: a full stop, "??", an
// aside, a request or a heading before a labelled question; and a documented question names the
// output the same words name elsewhere ("best" L/D is the maximum, the geopotential altitude the
// geopotential height, a bi-elliptic transfer its total delta-v).
TEST(AskedShape, TheOutputAskedDoesNotHangOnClosingMarksOrFraming) {
    const ShapeCase cases[] = {
        {"oblique shock, M1 = 3, deflection 15°: downstream Mach.", "aero_oblique_shock", "M2"},
        {"expansion fan: M1 = 1.5, turning angle 15 deg, downstream mach", "aero_expansion_fan", "M2"},
        {"static margin: h_ac = 0.24, a_w = 4.8, a_t = 4.2, St/S = 0.18, lt/c = 3.5, de/da = 0.35, h_cg = 0.28, "
         "eta_t = 0.9??",
         "aero_neutral_point", "SM"},
        {"Circular orbit: h = 400 km (asking for a project)", "aero_circular_orbit", "v"},
        {"Please calculate lifting line: induced drag coefficient of an elliptic wing, AR 6, alpha 4°.",
         "aero_elliptic_wing_lifting_line", "CDi"},
        {"Help me find bi-elliptic transfer from 300 km to 35786 km via a 100,000 km apoapsis: total delta-v.",
         "aero_bielliptic_transfer", "dv"},
        {"For my flight training: momentum theory: ideal power of a propeller giving 1500 N at 40 m/s, 1.8 m "
         "diameter, rho 1.225 kg/m^3",
         "aero_actuator_disk_forward", "P_ideal"},
        {"Best lift-to-drag ratio: CD0 = 0.018, AR = 9.5, e = 0.8", "aero_drag_polar_optimum", "LD_max"},
        {"Geopotential altitude from geometric altitude: h = 100000 ft", "aero_geopotential_altitude", "H"},
        // The capability's own noun asks for its main result; an output's noun for that output.
        {"Bi-elliptic transfer: h1 = 300 km, h2 = 100000 km, hb = 200000 km", "aero_bielliptic_transfer", "dv"},
        {"For my flight training: Bi-elliptic transfer: h1 = 300 km, h2 = 100000 km, hb = 200000 km",
         "aero_bielliptic_transfer", "dv"},
        {"bi-elliptic transfer time: h1 = 300 km, h2 = 100000 km, hb = 200000 km", "aero_bielliptic_transfer", "t"},
    };
    for (const ShapeCase& c : cases) expect_solved_for(c);
}

}  // namespace
}  // namespace aero
