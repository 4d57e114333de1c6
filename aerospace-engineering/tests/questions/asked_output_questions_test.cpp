// Which output a question asks for, against the real model: the words that ask, the unit asked
// for, the given told from the asked, and the answer's headline.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "ask/ask_question.h"
#include "base/lib/json_value.h"
#include "model/dispatch/model_entry.h"

namespace aero {
namespace {

ov::JsonValue ask(std::string_view question) { return ov::ask_question(domain_model(), question); }

std::string text_of(const ov::JsonValue& object, std::string_view key) {
    const ov::JsonValue* value = object.find(key);
    return value != nullptr && value->is_string() ? value->as_string() : std::string();
}

struct AskedCase {
    const char* question;
    const char* capability;
    const char* target;
};

void expect_solved_for(const AskedCase& c) {
    const ov::JsonValue answer = ask(c.question);
    SCOPED_TRACE(std::string(c.question) + " -> " + ov::write_json(answer));
    EXPECT_EQ(text_of(answer, "outcome"), "SOLVED");
    EXPECT_EQ(text_of(answer, "capability"), c.capability);
    EXPECT_EQ(text_of(answer, "target"), c.target);
    const ov::JsonValue* solved = answer.find("answer");
    ASSERT_NE(solved, nullptr);
    EXPECT_EQ(text_of(*solved, "solved_for"), c.target);
}

// Without an intent word, the sentence closed by the question mark asks, and so does a clause
// after a spaced dash; the quantity given in the other sentences is not the one asked.
TEST(AskedOutput, TheClosingSentenceOrClauseAsks) {
    const AskedCase cases[] = {
        {"A jet weighing 90 kN with S = 28 m^2, sea-level thrust 20 kN, CD0 0.021, AR 7.5, e 0.8. Absolute ceiling?",
         "aero_absolute_ceiling_jet", "h_abs"},
        {"Pressure altitude 3000 m, OAT 0 °C, TAS 150 m/s. CAS?", "aero_calibrated_airspeed", "CAS"},
        {"CAS 90 m/s at pressure altitude 2000 m. TAS?", "aero_true_airspeed_from_calibrated", "TAS"},
        {"W 12 kN, S 15 m^2, 50 m/s at 1000 m - lift coefficient in level flight?",
         "aero_level_flight_lift_coefficient", "CL"},
        {"Isentropic flow at M = 1.8: T0/T?", "aero_isentropic_flow", "T0_T"},
        // The capability's words with a label running straight into its value ask for its main result.
        {"endurance jet tsfc .7/hr l/d 17 80000 lb to 62000 lb", "aero_breguet_endurance_jet", "E_h"},
        // A ratio closing a line that opens with a label asks, with no question mark.
        {"M=2 normal shock p2/p1", "aero_normal_shock", "p2_p1"},
        // An extreme's other words name the extreme.
        {"CD0 0.025, aspect ratio nine, e 0.85. Highest L/D?", "aero_drag_polar_optimum", "LD_max"},
        {"normal shock M1=1.8 density ratio", "aero_normal_shock", "rho2_rho1"},
        {"karman-tsien, incompressible Cp min = -0.6, M_crit = ?", "aero_critical_mach", "M_cr"},
        {"Minimum power required speed at sea level: W 10 kN, S 16 m^2, CD0 0.025, AR 8, e 0.8",
         "aero_min_drag_power_speeds", "V_mp"},
        {"Stall speed as an equivalent airspeed for W 12 kN, S 16 m^2, CLmax 1.5 at 3000 m", "aero_stall_speed",
         "EAS_stall"},
        {"Vs as an equivalent airspeed for W 12 kN, S 16 m^2, CLmax 1.5 at 3000 m", "aero_stall_speed", "EAS_stall"},
        {"Vs for W 12 kN, S 16 m^2, CLmax 1.5 at 3000 m", "aero_stall_speed", "V_stall"},
        {"Static pressure 60 kPa -- pressure altitude?", "aero_pressure_altitude", "h"},
        // A short word the capability is known by qualifies the asked noun.
        {"J2 node drift, perigee 400 km, apogee 2000 km, inclination 50 deg", "aero_j2_nodal_regression",
         "raan_rate_deg_day"},
        {"Ideal exhaust velocity: chamber at 3000 K and 7 MPa, products Mw 22 g/mol, gamma 1.2, exit pressure 1 atm",
         "aero_ideal_exhaust_velocity", "ve"},
    };
    for (const AskedCase& c : cases) expect_solved_for(c);
}

// The asked words stand where people put them: before a closing "how much" or "what is it", before
// a closing "how do I find it", or as a noun with the words after it that tell its outputs apart.
TEST(AskedOutput, TheAskedWordsStandWherePeoplePutThem) {
    const AskedCase cases[] = {
        {"Static pressure 40 kPa and pitot pressure 90 kPa, supersonic flow. Mach number is how much?",
         "aero_mach_from_pitot", "M"},
        {"Airplane weight 11 kN, wing area 16 m2, CLmax 1.5 at sea level. Stall speed is how much?", "aero_stall_speed",
         "V_stall"},
        {"gravity loss for a rocket burning 120 s, Isp 310 s, masses 40 tonne and 12 tonne, how much?",
         "aero_delta_v_gravity_loss", "loss"},
        {"Temperature ratio theta at 6000 m, what is it in the standard atmosphere?", "aero_isa_properties", "theta"},
        // After a heading, the words of the one clause that closes the question ask, at its value or before it.
        {"standard atmosphere: T at 30,000 ft?", "aero_isa_properties", "T"},
        {"Standard atmosphere at 5000 m: temperature?", "aero_isa_properties", "T"},
        {"standard atmosphere: temperature at 5000 m?", "aero_isa_properties", "T"},
        {"student here, need the stagnation pressure ratio p02/p01 across a normal shock at M1 = 2.5 - how do I find "
         "it?",
         "aero_normal_shock", "p02_p01"},
        // A closing question of nouns of no quantity ("what number", "what unit") asks again what the words before it
        // ask; "local" is a word of the scene.
        {"can someone explain how to get the dynamic viscosity of air at 10 km altitude (ISA)? what number should i "
         "get "
         "and in what unit?",
         "aero_isa_properties", "mu"},
        {"what is the local acceleration of gravity at 250 km altitude?", "aero_geopotential_altitude", "g"},
        {"Zero-lift drag coefficient 0.03, aspect ratio 9 and Oswald factor 0.85: what is the CL for minimum power?",
         "aero_drag_polar_optimum", "CL_mp"},
        // People's names of an output: a g-load, how much of the Earth.
        {"max g-load of a ballistic entry at 7 km/s, 30 deg, m 500 kg, CD 1.2, A 2 m2",
         "aero_ballistic_entry_peak_deceleration", "n_max"},
        {"g-load in a 60 deg bank at 150 kt?", "aero_level_turn_bank", "n"},
        {"how much of the earth does a 800 km satellite cover?", "aero_satellite_coverage", "coverage"},
        {"calculate the escape speed at 300 km height", "aero_escape_speed", "v_esc"},
        {"argument of perigee drift in rad/s, 500 x 2000 km orbit, i = 40 deg", "aero_j2_apsidal_rotation",
         "argp_rate"},
        {"how much does the temperature rise from ram heating at 250 m/s with an OAT of 220 K?",
         "aero_total_temperature", "dT"},
        {"OAT 230 K, TAS 250 m/s: how much does the air heat up at the nose?", "aero_total_temperature", "dT"},
        // A ratio in brackets closing the question names the output.
        {"CD nozzle, area ratio 2.5, chamber pressure 2 MPa, back pressure 1.3 MPa: where does the shock sit (As/At)?",
         "aero_nozzle_normal_shock", "As_At"},
        // An expansion that deflects the flow is no oblique shock.
        {"expansion fan, M1 2.2, flow deflection 12 deg: p2/p1?", "aero_expansion_fan", "p2_p1"},
        // An abbreviation read completes a longer phrase ("best ROC" as "best rate of climb").
        {"best ROC speed: W 180 kN, S 95 m2, T 48 kN at sea level, CD0 0.02, AR 9, e 0.8", "aero_max_rate_of_climb_jet",
         "V"},
        // Everyday abbreviations of the model's words ("crit", "incl").
        {"crit mach w/ prandtl glauert, cp min -0.4", "aero_critical_mach", "M_cr"},
        {"sso incl at 600 km", "aero_sun_synchronous_inclination", "i_deg"},
        // "airspeed" is how people write the speed an output names.
        {"airspeed for the steepest climb of a jet: W 90 kN, S 30 m2, 2 km, T 20 kN, CD0 0.02, AR 7, e 0.85",
         "aero_max_climb_angle_jet", "V"},
        // The asked words before a colon label no value its own symbol labels after it.
        {"I'd like my true airspeed: 150 kt CAS, pressure altitude 9,000 ft.", "aero_true_airspeed_from_calibrated",
         "TAS_kt"},
        // A pronoun run into its verb ("I'm", "you're"), apostrophe or not, is no symbol among the asked words.
        {"how long until I'm on the ground? 4,000 ft up, best glide 11:1, 70 kt", "aero_glide_range", "time"},
        {"glide ratio 12 at 30 m/s from 1500 m, how long till youre down", "aero_glide_range", "time"},
        {"my glider does 30 to 1 at 25 m/s and im 1000 m up. How fast am I coming down?", "aero_glide_range",
         "sink_rate"},
    };
    for (const AskedCase& c : cases) expect_solved_for(c);
}

// A unit asked for tells apart outputs the words fit equally, by its dimension, and picks the
// output repeated in that unit however the unit is written.
TEST(AskedOutput, TheAskedUnitPicksTheOutput) {
    const AskedCase cases[] = {
        {"Allen-Eggers: m = 2000 kg, CD = 1.1, A = 4 m^2, VE = 7 km/s, entry angle 15 deg. Peak deceleration in m/s^2?",
         "aero_ballistic_entry_peak_deceleration", "a_max"},
        {"Wing loading in kg/m² for W = 60 kN and S = 30 m^2", "aero_wing_loading", "wing_loading_kg_m2"},
        {"Level turn at 110 m/s with 40 degrees of bank: turn rate in rad/s?", "aero_level_turn_bank", "omega"},
        {"Level turn at 110 m/s with 40 degrees of bank: how many degrees per second is the turn rate?",
         "aero_level_turn_bank", "omega_deg"},
        {"Gross weight 2,550 lb, wing area 174 sq ft: wing loading in lb per square foot?", "aero_wing_loading",
         "wing_loading_psf"},
        {"How much fuel (kg) does a 400 kN jet burn over 3000 km at 220 m/s with L/D 15 and TSFC 1.6e-5 kg/(N s)?",
         "aero_jet_fuel_for_range", "mf"},
        {"Rotation rate of the line of apsides in rad/s for hp = 400 km, ha = 1500 km, i = 30°",
         "aero_j2_apsidal_rotation", "argp_rate"},
        {"How long (seconds) is the takeoff run for a 1,200 kg aircraft, wing 16 m², at Denver (5,430 ft), average "
         "thrust 2,400 N, rolling friction 0.03, ground CL 0.5 and CD 0.05, lift-off at 60 kt TAS?",
         "aero_takeoff_ground_roll", "t"},
        {"how much of the thrust is pressure thrust: mdot 80 kg/s, ve 3200 m/s, pe 0.9 bar, pa 0.3 bar, Ae 1.2 m^2?",
         "aero_rocket_thrust", "F_pressure"},

        // A unit alone closing the question after a comma.
        {"orbit altitude for a 100 min period, km", "aero_altitude_for_period", "h_km"},
        // Without a question mark, a comma sets the closing unit off from the words that ask.
        {"cas 120 m/s at 8000 ft pressure alt std day -> tas, knots please", "aero_true_airspeed_from_calibrated",
         "TAS_kt"},
        {"orbit period 90 min, altitude, km please", "aero_altitude_for_period", "h_km"},
        // A unit's name right after the one asked noun.
        {"EAS kts? TAS 900 kph, h=11km", "aero_flight_condition", "EAS_kt"},
        // A unit alone closing the question; where it tells no output apart, the asked words do.
        {"jet endurance, L/D 15, tsfc 0.6/hr, weights 60 t and 48 t, minutes?", "aero_breguet_endurance_jet", "E"},
        {"press alt for 700 hPa, ft?", "aero_pressure_altitude", "h_ft"},
        // A unit in brackets after the question mark.
        {"what altitude gives a 6-hour circular orbit? (km)", "aero_altitude_for_period", "h_km"},
    };
    for (const AskedCase& c : cases) expect_solved_for(c);
}

// A unit asked of the result's dimension heads the answer with the solved value in that unit, whatever unit the
// capability gives it in (degrees to radians), temperatures with their offsets; the expected values are the SI
// results converted by hand.
TEST(AskedOutput, TheAskedUnitHeadsTheAnswerWithTheValueConverted) {
    const struct {
        const char* question;
        const char* unit;
        double value;
    } cases[] = {
        {"Prandtl-Meyer angle at Mach 2 in radians?", "rad", 26.3797608134 * std::numbers::pi / 180},
        {"Speed of sound at 11 km in kt?", "kt", 295.153695326 / (1852.0 / 3600)},
        {"Speed of sound at 11 km in km/h?", "km/h", 295.153695326 * 3.6},
        {"Stall speed in mph: mass 1000 kg, wing area 16 m2, CLmax 1.5, sea level.", "mph", 25.8286567075 / 0.44704},
        {"Standard atmosphere at 5000 m: temperature in Fahrenheit?", "degF", 255.675543222 * 1.8 - 459.67},
        {"What is the temperature at 5000 m in the standard atmosphere, in °C?", "°C", 255.675543222 - 273.15},
        {"What is the temperature at 5000 m in the standard atmosphere in °R?", "°R", 255.675543222 * 1.8},
        {"Standard atmosphere at 5000 m: pressure in psi?", "psi", 54048.2861458 / 6894.757293168},
        {"Standard atmosphere at 5000 m: pressure in atm?", "atm", 54048.2861458 / 101325},
        {"Pressure at 11 km standard atmosphere in inHg?", "inHg", 22699.9607392 / 3386.388640341},
        {"Orbital period of a circular orbit at 400 km altitude in hours?", "h", 5553.62377965 / 3600},
        {"Turn radius at 120 kt and 30 deg bank in nm?", "nmi", 673.099715565 / 1852},
        {"Turn radius at 120 kt and 30 deg bank in ft?", "ft", 673.099715565 / 0.3048},
    };
    for (const auto& c : cases) {
        const ov::JsonValue answer = ask(c.question);
        SCOPED_TRACE(std::string(c.question) + " -> " + ov::write_json(answer));
        const ov::JsonValue* solved = answer.find("answer");
        ASSERT_NE(solved, nullptr);
        EXPECT_EQ(text_of(*solved, "unit"), c.unit);
        ASSERT_NE(solved->find("value"), nullptr);
        EXPECT_NEAR(solved->find("value")->number_value(), c.value, 1e-9 * std::abs(c.value) + 1e-9);
    }
}

// With no unit asked, the answer heads with its quantity in the unit the question writes its values
// of that dimension in, whole or inside a compound unit; SI values, values in several units or
// none of that dimension keep the main output, and a unit asked of that dimension still wins.
TEST(AskedOutput, TheQuestionsOwnUnitsHeadTheAnswer) {
    const AskedCase cases[] = {
        {"what CAS will I see at 300 KTAS and 12000 ft pressure altitude?", "aero_calibrated_airspeed", "CAS_kt"},
        {"what CAS for a TAS of 150 m/s at 10,000 ft?", "aero_calibrated_airspeed", "CAS"},
        {"what CAS will I see at 300 KTAS and 12000 ft pressure altitude, in m/s?", "aero_calibrated_airspeed", "CAS"},
        {"TAS at FL240, 280 KCAS, std day?", "aero_true_airspeed_from_calibrated", "TAS_kt"},
        {"Calibrated airspeed: V = 450 kt, hp = 35000 ft", "aero_calibrated_airspeed", "CAS_kt"},
        {"density altitude for 6000 ft pressure altitude and 25 C", "aero_density_altitude", "h_rho_ft"},
        {"density altitude for 1800 m pressure altitude and 25 C", "aero_density_altitude", "h_rho"},
        {"how long to climb from 2000 ft to 12000 ft with a sea-level rate of climb of 1500 ft/min and an absolute "
         "ceiling of 18000 ft",
         "aero_time_to_climb", "t_min"},
        {"jet endurance: TSFC 0.8 lb/(lbf*h), L/D 15, weight from 80 kN to 60 kN", "aero_breguet_endurance_jet", "E_h"},
        {"jet endurance: c = 2e-5 kg/(N*s), L/D 15, weight from 80 kN to 60 kN", "aero_breguet_endurance_jet", "E"},
        {"ground speed: TAS 200 kt, course 090, wind from 120 at 20 kt", "aero_wind_triangle", "GS_kt"},
        {"ground speed: TAS 200 km/h, course 090, wind from 120 at 20 kt", "aero_wind_triangle", "GS"},
    };
    for (const AskedCase& c : cases) expect_solved_for(c);
}

// "how fast" asks for a speed or a rate of turning, "how long after" an event for the time
// from it, "how much ... lose" for a loss, "how much time" for a result whose kind is a time: the
// model's words for what "how" asks and for the event.
TEST(AskedOutput, HowAsksARateOrATimeFromAnEvent) {
    const AskedCase cases[] = {
        {"how fast does the line of apsides rotate for a 300 km x 5,000 km orbit inclined at 30 degrees?",
         "aero_j2_apsidal_rotation", "argp_rate_deg_day"},
        {"how fast does the line of apsides rotate for a 300 km x 5,000 km orbit inclined at 30 degrees, in rad/s?",
         "aero_j2_apsidal_rotation", "argp_rate"},
        {"sounding rocket: Isp 250 s, 800 kg at lift-off, 300 kg at burnout, 30 s burn. How long after launch is the "
         "apogee reached?",
         "aero_vertical_rocket_trajectory", "t_apex"},
        // Of two heights, the one a clause of time after the asked words names.
        {"Isp 220 s, 500 kg to 300 kg, 25 s burn: how high is it when the motor burns out?",
         "aero_vertical_rocket_trajectory", "h_b"},
        // "how much ... lose": the speed or delta-v lost is the loss, not the speed or delta-v itself.
        {"How much dv do I lose to gravity going straight up? m0=2000lb, mf=800lb, Isp=210s, tb=20s",
         "aero_delta_v_gravity_loss", "loss"},
        {"Rocket is 3,300 lb at lift-off and 1,100 lb at burnout, Isp 220 sec, 25 s burn straight up. How much speed "
         "do I lose to gravity, in ft/s?",
         "aero_delta_v_gravity_loss", "loss"},
        // "how much time" names the kind of the period, a time, though no word of the orbit's.
        {"how much time does a satellite at 400 km need to go around the Earth?", "aero_circular_orbit", "T"},
        {"how long does a satellite at 400 km take to go around the Earth once?", "aero_circular_orbit", "T"},
    };
    for (const AskedCase& c : cases) expect_solved_for(c);
}

// The asked words read against an output's name before its explanation in brackets.
TEST(AskedOutput, TheNameBeforeItsExplanationNamesTheOutput) {
    const AskedCase cases[] = {
        {"three identical stages, Isp 300 s, structural coefficient 0.1, total delta-v 9 km/s: find the mass ratio of "
         "each stage",
         "aero_identical_stages_payload", "R"},
        {"three identical stages, Isp 300 s, structural coefficient 0.1, total delta-v 9 km/s: find the payload ratio "
         "of each stage",
         "aero_identical_stages_payload", "lam"},
    };
    for (const AskedCase& c : cases) expect_solved_for(c);
}

// The words after a written ratio tell apart the outputs that are that ratio; without them the
// ratio asks for the main result.
TEST(AskedOutput, WordsAfterARatioTellItsOutputsApart) {
    const AskedCase cases[] = {
        {"CD0 = 0.025, AR = 9, e = 0.85. What is the L/D at minimum power?", "aero_drag_polar_optimum", "LD_mp"},
        {"CD0 = 0.025, AR = 9, e = 0.85. What's (L/D)mp?", "aero_drag_polar_optimum", "LD_mp"},
        {"CD0 = 0.025, AR = 9, e = 0.85. What's (L/D)max?", "aero_drag_polar_optimum", "LD_max"},
        {"max L/D for CD0 = 0.025, AR = 9, e = 0.85", "aero_drag_polar_optimum", "LD_max"},
        // At minimum drag L/D is at its maximum.
        {"L/D at minimum drag with CD0 0.02, AR 8, e 0.8?", "aero_drag_polar_optimum", "LD_max"},
        {"L/D at the minimum-power condition for an airplane with CD0 0.028, AR 6 and Oswald efficiency 0.75?",
         "aero_drag_polar_optimum", "LD_mp"},
        // The craft named after the ratio tells nothing.
        {"what's the best L/D of a sailplane? CD0 0.012, AR 20, e 0.88", "aero_drag_polar_optimum", "LD_max"},
        // The best L/D for a flight goal is the L/D at that goal's best, not the greatest L/D.
        {"Drag polar CD0 0.02, AR 8, e 0.8: best L/D for jet range?", "aero_drag_polar_optimum", "LD_mr"},
        {"Drag polar CD0 0.02, AR 8, e 0.8: best L/D for minimum power?", "aero_drag_polar_optimum", "LD_mp"},
        {"Drag polar CD0 0.02, AR 8, e 0.8: best L/D?", "aero_drag_polar_optimum", "LD_max"},
    };
    for (const AskedCase& c : cases) expect_solved_for(c);
}

// A side of a shock written in other words ("behind it", "just upstream") tells its two Mach
// numbers apart, a transfer's name its two totals, "before the burn" the initial mass; "how many g"
// asks for the load factor, and "in g" for a number counted in g.
TEST(AskedOutput, WordsOfASideOrACountingUnitNameTheOutput) {
    const AskedCase cases[] = {
        {"the static pressure jumps by a factor of 10 across a normal shock. what's the Mach number behind it?",
         "aero_normal_shock_from_pressure_ratio", "M2"},
        {"A converging-diverging nozzle has exit-to-throat area ratio 2, reservoir pressure 500 kPa and back pressure "
         "350 kPa. What is the Mach number just upstream of the shock?",
         "aero_nozzle_normal_shock", "M1"},
        {"How many g do you pull in a level 60 degree bank turn at 200 m/s?", "aero_level_turn_bank", "n"},
        // A unit the model counts a number in ("g" of a load factor or a deceleration) is asked of it.
        {"Level turn at 120 kt with 60 deg bank: load factor in g?", "aero_level_turn_bank", "n"},
        {"Peak deceleration in g for a 2000 kg capsule, CD 1, A 4 m2, entry 7.5 km/s, path angle 6 deg",
         "aero_ballistic_entry_peak_deceleration", "n_max"},
        // The mass "before the burn" is the initial mass (pack phrase), not the propellant.
        {"Isp 310 s, dry mass 800 kg, delta-v 1.5 km/s: total mass before the burn?", "aero_propellant_for_delta_v",
         "m0"},
        // A qualifier said anywhere ("Hohmann") tells the total it qualifies from the plain total.
        {"hohmann from 300 km to GEO (35,786 km), total dv?", "aero_bielliptic_transfer", "dv_hohmann"},
        {"hohmann from 500 km to 2,000 km circular, how much delta-v?", "aero_bielliptic_transfer", "dv_hohmann"},
        // Among a downstream Mach number and an upstream one normal to the shock, "after" tells
        // the downstream one; a choice's words ("strong solution") set an input and ask nothing.
        {"oblique shock M 2.5, theta 15 deg: what is the Mach number after the shock?", "aero_oblique_shock", "M2"},
        {"Oblique shock, Mach 2.5, deflection 15 degree, strong solution: what is Mach number after shock?",
         "aero_oblique_shock", "M2"},
        {"strong shock solution beta for M 3 and theta 20 deg?", "aero_oblique_shock", "beta_deg"},
        {"Shock angle for Mach 3 over a 10° wedge, weak solution?", "aero_oblique_shock", "beta_deg"},
        // Everyday names of outputs (pack phrases).
        {"3 identical stages, dv 9 km/s, isp 320 s, eps 0.08. how many kg of rocket per kg of payload?",
         "aero_identical_stages_payload", "gross_per_payload"},
        {"how fast is the downwash far below a hovering rotor? thrust 6 kN, 7 m rotor, 1.225 kg/m^3",
         "aero_actuator_disk_hover", "w"},
        // A pilot's stall speed and crab, and a Prandtl-Meyer angle's initials.
        {"vs0 of a 900 kg trainer, 15 m2 wing, CLmax 1.9 at sea level", "aero_stall_speed", "V_stall"},
        {"crab? 120 kt true, course 360, wind 270 at 25 kt", "aero_wind_triangle", "wca_deg"},
        {"PM angle 20 deg -> M", "aero_mach_from_prandtl_meyer", "M"},
        // A one-letter symbol written in its own case after words naming it ("H" beside a geometric h).
        {"Given: geometric altitude z = 60 km. Find: the geopotential altitude H (3 s.f.).",
         "aero_geopotential_altitude", "H"},
    };
    for (const AskedCase& c : cases) expect_solved_for(c);
}

// An aside in brackets and the verb of "how fast does the exhaust leave" are no words of the
// asked quantity; "rate of climb speed" is a speed; a difference is a minus; fuel is propellant.
TEST(AskedOutput, AsidesAndVerbsAreNoWordsOfTheQuantity) {
    const AskedCase cases[] = {
        {"Cp_min = -0.6 in incompressible flow. Using Prandtl-Glauert, what is the critical (sonic) pressure "
         "coefficient at the critical Mach number?",
         "aero_critical_mach", "Cp_cr"},
        {"combustion gases at 2800 K (molar mass 25 g/mol, gamma 1.23) expand from a 20 bar chamber to 0.5 bar at "
         "the nozzle exit. how fast does the exhaust leave the nozzle in m/s?",
         "aero_ideal_exhaust_velocity", "ve"},
        {"Best rate of climb speed Vy for a piston twin: W = 22 kN, S = 17 m2, shaft power 260 kW, propeller "
         "efficiency 0.82, CD0 0.028, AR 8, e 0.8, at 1500 m",
         "aero_max_rate_of_climb_prop", "V"},
        {"For a geometric altitude of 250,000 ft, how big is the difference between geometric and geopotential "
         "height?",
         "aero_geopotential_altitude", "dH"},
        {"how many metres is the geometric altitude above the geopotential altitude at 30,000 m?",
         "aero_geopotential_altitude", "dH"},
        {"By how many metres does the geometric altitude exceed the geopotential altitude at 30,000 m?",
         "aero_geopotential_altitude", "dH"},
        {"How much fuel for a 5,000 ft/s maneuver? Isp 300 s, dry mass 850 kg.", "aero_propellant_for_delta_v", "mp"},
        {"perigee precession rate due to J2 for a 300 km x 3,000 km orbit inclined 28.5°", "aero_j2_apsidal_rotation",
         "argp_rate_deg_day"},
        {"Mach 2.5: wave angle at the detachment (max-deflection) condition?", "aero_max_deflection_angle", "beta_deg"},
    };
    for (const AskedCase& c : cases) expect_solved_for(c);
}

// A condition that names a capability ("at the maximum rate of climb") asks for its result at
// that condition, not for the maximum one of another capability.
TEST(AskedOutput, AConditionNamingACapabilityAsksForItsResult) {
    const AskedCase cases[] = {
        {"Climb angle at the maximum rate of climb for a jet with weight 45 kN, wing area 20 m^2, thrust 12 kN, CD0 "
         "0.025, aspect ratio 7.5, e = 0.8, altitude 2,000 ft?",
         "aero_max_rate_of_climb_jet", "gamma_deg"},
        {"Jet aircraft, W = 40000 lb, S = 500 sq ft, thrust 11000 lbf at 8000 ft, CD0 .02, AR 7, e .8. What climb "
         "angle does it have when climbing at its maximum rate of climb?",
         "aero_max_rate_of_climb_jet", "gamma_deg"},
    };
    for (const AskedCase& c : cases) expect_solved_for(c);
}

// Where a near capability or output would answer another quantity, the question is never
// answered with it (empty: any output of that capability).
TEST(AskedOutput, ANearCapabilityOrOutputNeverAnswersIt) {
    const struct {
        const char* question;
        const char* capability;
        const char* target;
    } never[] = {
        {"Takeoff ground roll: 12 kN, S 12 m², sea level, thrust 3.5 kN, mu 0.03, CL 0.9, CD 0.03, lift-off at 38 m/s",
         "aero_landing_ground_roll", ""},
        {"What is the deceleration in m/s² at h = 30 km for m = 900 kg, CD = 1, A = 1.5 m², VE = 7 km/s, γ = 45°?",
         "aero_ballistic_entry_peak_deceleration", ""},
        // The noun nearest the head ("temperature") decides before its modifier ("static").
        {"Normal shock, M1 = 2.4: static temperature ratio?", "aero_normal_shock", "p2_p1"},
        // A ratio joined by "to" in the other order is the inverse.
        {"Isentropic flow at M = 1.6: static to stagnation density ratio?", "aero_isentropic_flow", "rho0_rho"},
        // A unit the answer is not measured in asks for another quantity.
        {"Level turn at 110 m/s with 40 degrees of bank: how many seconds for a full circle?", "aero_level_turn_bank",
         "omega_deg"},
        // The model's synonym of one end ("total" for stagnation) keeps the order of the ratio.
        {"static to total temperature ratio at M 2", "aero_isentropic_flow", "T0_T"},
        // A modifier naming a quantity no tied output is ("drag" of coefficients of lift and
        // moment), or an extreme none is at, is no question for the main result.
        {"NACA 4412 at 6 deg: what is the drag coefficient?", "aero_naca4_thin_airfoil", "CL"},
        {"speed for max endurance of a propeller aircraft, W 50 kN, S 30 m2, 3000 m, CD0 .02, AR 8, e .8",
         "aero_min_drag_power_speeds", "V_md"},
        // A word of an output in a condition after a value ("in sea-level air") asks for nothing.
        {"Where does boundary layer transition happen on a flat plate at 40 m/s in sea-level air?",
         "aero_flight_condition", ""},
        // Words closing a question without an intent word name the asked result.
        {"Breguet: jet at 450 kt, TSFC 0.6 lb/(lbf h), L/D 16, initial weight 600 kN, final 450 kN, endurance",
         "aero_breguet_range_jet", ""},
        {"c* Tc 3500 K, Mw 22, gamma 1.2, thrust", "aero_characteristic_velocity", ""},
        {"circular orbit 400 km, period", "aero_circular_orbit", "v"},
        // "how cold" asks for a temperature, which the main result is not.
        {"how cold is it at 11 km in the standard atmosphere", "aero_isa_properties", "rho"},
        // A heading naming the capability asks nothing when the words after it name another result.
        {"standard atmosphere: air temperature at 10 km", "aero_isa_properties", "rho"},
        // "before" tells no output whose meaning has a word unsaid ("normal" of Mn1).
        {"oblique shock M 2.5, theta 15 deg: what is the Mach number before the shock?", "aero_oblique_shock", ""},
    };
    for (const auto& c : never) {
        const ov::JsonValue answer = ask(c.question);
        const bool that_one = text_of(answer, "capability") == c.capability &&
                              (std::string_view(c.target).empty() || text_of(answer, "target") == c.target);
        EXPECT_FALSE(text_of(answer, "outcome") == "SOLVED" && that_one)
            << c.question << " -> " << ov::write_json(answer);
    }
}

// Of several quantities listed, the one a later restriction names is asked: "(just the X)", "I only need X".
TEST(AskedOutput, ARestrictionAfterAListNamesTheAskedOne) {
    const AskedCase cases[] = {
        {"Find: temperature, pressure and density at 3 km (just the density)", "aero_isa_properties", "rho"},
        {"What are T, p and rho at 5 km? I only need rho.", "aero_isa_properties", "rho"},
        {"circular orbit at 400 km: orbital speed and period (just the period)", "aero_circular_orbit", "T"},
        {"isentropic flow at Mach 2: T0/T, p0/p and A/A* (only A/A*)", "aero_isentropic_flow", "A_Astar"},
    };
    for (const AskedCase& c : cases) expect_solved_for(c);
}

// A supposition ("what if", "suppose", "say", "assume", "let", "if ... were") states values; the quantity it names is
// given, and the question after it asks.
TEST(AskedOutput, ASuppositionStatesValuesAndTheQuestionAfterItAsks) {
    const AskedCase cases[] = {
        {"What if the Isp were 350 s? m0 = 30 t, mf = 6 t. Delta-v?", "aero_rocket_delta_v", "dv"},
        {"What if the speed were 70 m/s? W = 12 kN, S = 20 m^2, sea level. Lift coefficient?",
         "aero_level_flight_lift_coefficient", "CL"},
        {"What if the bank angle were 30 degrees at 150 knots? Turn rate?", "aero_level_turn_bank", "omega_deg"},
        {"What if the upstream pressure were 800 kPa? T0 = 300 K, A* = 10 cm^2. Choked mass flow?",
         "aero_choked_mass_flow", "mdot"},
        {"What if the flow Mach number were 3? Isentropic p0/p?", "aero_isentropic_flow", "p0_p"},
        {"What if the altitude were 700 km? Sun-synchronous inclination?", "aero_sun_synchronous_inclination", "i_deg"},
        {"What if we flew at 250 m/s at 10 km? Mach number?", "aero_flight_condition", "M"},
        {"Suppose the wing area were 20 m^2. W = 12 kN, V = 60 m/s at sea level. What is the lift coefficient?",
         "aero_level_flight_lift_coefficient", "CL"},
        {"Say W = 10 kN, S = 16 m^2, CLmax = 1.5, sea level. Stall speed?", "aero_stall_speed", "V_stall"},
        {"Let the Isp be 300 s, the initial mass 30 t and the final mass 6 t. What is the delta-v?",
         "aero_rocket_delta_v", "dv"},
        {"If the OAT were -40 C and we flew at 250 m/s, what would the TAT be?", "aero_total_temperature", "T0"},
        {"What would the delta-v be if the initial mass were 30 t, the final mass 6 t and the Isp 300 s?",
         "aero_rocket_delta_v", "dv"},
        {"What if we were at FL200 instead, holding 250 KCAS? TAS?", "aero_true_airspeed_from_calibrated", "TAS_kt"},
        {"And if the altitude were 5 km instead? What is the density in the standard atmosphere?",
         "aero_isa_properties", "rho"},
    };
    for (const AskedCase& c : cases) expect_solved_for(c);
}

// Another quantity named beside the asked one, as already known, ruled out, listed or supposed, is never answered in
// its place: the question is answered for what it asks, or refused.
TEST(AskedOutput, AnotherQuantityNamedBesideTheAskedOneIsNeverAnswered) {
    const struct {
        const char* question;
        const char* other;
    } cases[] = {
        {"theta at 8 km in the standard atmosphere? I already know the geopotential height.", "H"},
        {"Mach number of an aircraft flying at 250 m/s at 11 km? I already know the speed of sound.", "a"},
        {"glide angle for a height loss of 2000 ft at a glide ratio of 10 to 1? I already know the glide range.",
         "range"},
        {"p0/p at M = 0.8? I already know the area ratio A/A*.", "A_Astar"},
        {"temperature ratio across a normal shock at M 2? we have the pressure ratio p2/p1", "p2_p1"},
        {"fanno flow fL*/D for M 2, not the pressure ratio p/p*", "p_pstar"},
        {"rayleigh flow p/p* at mach 1.5, not the stagnation pressure ratio p0/p0*", "p0_p0star"},
        {"Find the pressure ratio and the downstream Mach number for a normal shock at Mach 2.5. Only the downstream "
         "Mach number please",
         "p2_p1"},
        {"Find the density ratio and the downstream Mach number for a normal shock at Mach 2.5.", "rho2_rho1"},
        {"oblique shock, M1 = 3, deflection 15°: downstream Mach? I already know the wave angle.", "beta_deg"},
        {"expansion fan: M1 = 1.5, turning angle 15 deg, downstream mach? I already know the pressure ratio p2/p1.",
         "p2_p1"},
        {"glide 2500 m L/D 14 range? I already know the glide angle.", "glide_angle_deg"},
        {"stall speed ignoring compressibility for W 12 kN, S 16 m2, CLmax 1.5 at sea level? We don't need the wing "
         "loading.",
         "wing_loading"},
        {"escape velocity at 400 km neglecting Earth rotation? We don't need the δv from circular orbit.", "dv"},
        {"Suppose the equivalent stall speed were twice as big. W = 10 kN, S = 16 m^2, CLmax = 1.5, altitude 3 km. "
         "True stall speed?",
         "EAS_stall"},
        {"What if the bank angle were 30 degrees at 150 knots? Turn rate?", "phi_deg"},
        {"What if the upstream pressure were 800 kPa? T0 = 300 K, A* = 10 cm^2. Choked mass flow?", "p_star"},
    };
    for (const auto& c : cases) {
        const ov::JsonValue answer = ask(c.question);
        EXPECT_FALSE(text_of(answer, "outcome") == "SOLVED" && text_of(answer, "target") == c.other)
            << c.question << " -> " << ov::write_json(answer);
    }
}

// The answer's headline describes the output it shows: the asked one's symbol and meaning, or
// the main result's when the question asks for it.
TEST(AskedOutput, ThePhraseDescribesTheHeadline) {
    const ov::JsonValue asked = ask("What is the wing loading in kg/m² for W = 60 kN and S = 30 m^2?");
    const ov::JsonValue* answer = asked.find("answer");
    ASSERT_NE(answer, nullptr) << ov::write_json(asked);
    EXPECT_EQ(text_of(*answer, "target"), "wing_loading_kg_m2");
    EXPECT_EQ(text_of(*answer, "phrase"), "wing loading in kg/m^2");
    const ov::JsonValue hover = ask("ideal hover power of a rotor with thrust 20 kN, diameter 10 m at sea level");
    const ov::JsonValue* power = hover.find("answer");
    ASSERT_NE(power, nullptr) << ov::write_json(hover);
    EXPECT_EQ(text_of(*power, "solved_for"), "P_ideal");
    EXPECT_EQ(text_of(*power, "phrase"), "ideal induced power");
}

}  // namespace
}  // namespace aero
