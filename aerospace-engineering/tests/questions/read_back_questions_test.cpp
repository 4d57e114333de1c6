// Every solved reading is read back against the question: numbers are read whole (however their
// digits are written, or in words), the asked output is one the question names, and values the
// answer does not need are set aside with a note; what cannot be read back is refused, saying what.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/lib/json_value.h"
#include "entry/engine_entries.h"
#include "model/dispatch/model_entry.h"
#include "model_test/answer_text.h"

namespace aero {
namespace {

using ov::test::notes_of;
using ov::test::text_at;

struct SolvedCase {
    const char* question;
    const char* capability;
    const char* symbol;  // an input read from the question
    const char* value;   // as the answer holds it
    const char* note;    // a note the answer carries, or ""
};

void expect_solved(const std::vector<SolvedCase>& cases) {
    for (const SolvedCase& c : cases) {
        SCOPED_TRACE(c.question);
        const ov::JsonValue answer = ov::ask_question(domain_model(), c.question);
        EXPECT_EQ(text_at(answer, {"outcome"}), "SOLVED") << text_at(answer, {"message"});
        EXPECT_EQ(text_at(answer, {"capability"}), c.capability);
        EXPECT_EQ(text_at(answer, {"inputs", c.symbol}), c.value);
        const std::vector<std::string> notes = notes_of(answer);
        if (*c.note != '\0') {
            EXPECT_NE(std::find(notes.begin(), notes.end(), c.note), notes.end()) << c.note;
        }
    }
}

// Digits with underscores, digits of another script, blanks between thousands and a decimal
// comma read as the one number they write.
TEST(ReadBack, NumbersAreReadWhole) {
    expect_solved({
        {"air density at 2_000 m", "aero_isa_properties", "h", "2000 m", ""},
        {"load factor in a 6_0 degree bank at 150 kt", "aero_level_turn_bank", "phi", "60 deg", ""},
        {"air density at \xEF\xBC\x93\xEF\xBC\x95,000 ft", "aero_isa_properties", "h", "35000 ft", ""},
        {"air density at 1 000 m", "aero_isa_properties", "h", "1000 m", ""},
        {"rocket delta-v with Isp 280 s, 30 000 kg initial mass, 10 000 kg final mass", "aero_rocket_delta_v", "m0",
         "30000 kg", ""},
        {"Reynolds number at 50 m/s at sea level for a 1,5 m chord", "aero_flight_condition", "L", "1.5 m", ""},
        {"glide range from 1000 m with L/D 1_5", "aero_glide_range", "LD", "15.0", ""},
    });
}

// Numbers said in words, each noted with the number read.
TEST(ReadBack, NumbersOfSeveralWordsAreRead) {
    expect_solved({
        {"air density at one hundred and twenty thousand feet", "aero_isa_properties", "h", "120000 ft",
         "'one hundred and twenty thousand' read as 120000"},
        {"air density at thirty-five thousand feet", "aero_isa_properties", "h", "35000 ft",
         "'thirty-five thousand' read as 35000"},
        {"air density at two and a half km", "aero_isa_properties", "h", "2.5 km", "'two and a half' read as 2.5"},
        {"stall speed of a 1000 kg plane, wing 16 m2, CLmax one point five, at sea level", "aero_stall_speed", "CLmax",
         "1.5", "'one point five' read as 1.5"},
        {"how far can I glide from 6 thousand feet with a glide ratio of 8", "aero_glide_range", "dh", "6000 ft",
         "'6 thousand' read as 6000"},
        {"density altitude at pressure altitude 3500 ft, OAT minus 10", "aero_density_altitude", "T", "-10 degC",
         "'minus 10' read as -10"},
    });
}

// A value is placed by the words people say around it: the state of the input after its value, a
// height glided "down", the input's name before the preposition that joins them, a word that
// elsewhere only qualifies the input's own meaning (a scene's word, a part of it), a multiple of pi after a number, a
// value that restates (or, stated, replaces) the one a phrase implies, the ends of a change said of two lists or with
// one unit, the orbit a name implies.
TEST(ReadBack, ValuesNamedByTheWordsAroundThemArePlaced) {
    expect_solved({
        {"delta-v of a rocket with Isp 290 s, 20 t full and 6 t empty", "aero_rocket_delta_v", "m0", "20 t", ""},
        {"speed at peak deceleration for an entry at 7.8 km/s (3000 kg, CD 1.3, A 5 m\xC2\xB2, 5 deg)",
         "aero_ballistic_entry_peak_deceleration", "VE", "7.8 km/s", ""},
        {"induced drag coefficient of an elliptic wing of aspect ratio 8, section lift slope 2 pi per radian, at 5 "
         "degrees angle of attack",
         "aero_elliptic_wing_lifting_line", "a0", "6.283185307179586", ""},
        {"Stall speed of a 600 kg microlight with a 12 m2 wing and CL max 1.8, at an airfield 1,000 m high",
         "aero_stall_speed", "h", "1000 m", ""},
        {"orbital velocity of a satellite 1,000 miles up?", "aero_circular_orbit", "h", "1000 mi", ""},
        {"time to glide down 4000 feet at 70 kts with a glide ratio of 10?", "aero_glide_range", "dh", "4000 ft", ""},
        {"What expansion ratio is optimal for a nozzle with a 10 MPa chamber at sea level (1 atm), gamma 1.2?",
         "aero_optimum_area_ratio", "pa", "1 atm", "'sea level' read as pa = 1 atm"},
        // A value stated beside the phrase wins over the one it implies, however close or rounded.
        {"What expansion ratio is optimal for a nozzle with a 10 MPa chamber at sea level (14.7 psi), gamma 1.2?",
         "aero_optimum_area_ratio", "pa", "14.7 psi", "'sea level' read as pa = 14.7 psi as stated, not 1 atm"},
        {"Optimum expansion ratio for pc = 7 MPa, gamma 1.2, sea level 101 kPa?", "aero_optimum_area_ratio", "pa",
         "101 kPa", ""},
        {"Lambert: to [0, 6778, 0] km from [6778, 0, 0] km in 70 minutes, transfer angle", "aero_lambert_problem", "r1",
         "[6778,0,0]", ""},
        {"Total delta-v for a Hohmann transfer from 300 km up to GEO at 35,786 km?", "aero_bielliptic_transfer", "h2",
         "35786 km", ""},
        {"orbital speed at GEO", "aero_circular_orbit", "h", "35786 km", "'geo' read as h = 35786 km"},
        {"Load factor two point five, velocity two hundred km/h, what is radius of turn in level flight?",
         "aero_level_turn_load_factor", "V", "200 km/h", ""},
        {"time to climb from 0 m to 3000, rate of climb 20 m/s, ceiling 10 km", "aero_time_to_climb", "h2", "3000 m",
         ""},
        // An arrow ends the words of the value before it: "GS" after it is asked, not the value's.
        {"wind triangle: TAS 110 kt, course 090, wind 040/20 -> GS", "aero_wind_triangle", "wind_speed", "20 kt", ""},
        {"Winds 310/25, course 270, TAS 140 kt: heading?", "aero_wind_triangle", "wind_speed", "25 kt", ""},
        // A value with no label before it keeps no word after it: "crs" names the course.
        {"hdg? TAS 120 crs 090 wind 010/20", "aero_wind_triangle", "course", "090 deg", ""},
    });
}

// A bare outside air temperature is in degrees Celsius, as pilots give it.
TEST(ReadBack, ABareOutsideAirTemperatureIsInCelsius) {
    expect_solved({
        {"Field pressure altitude 3,500 ft and the OAT is plus 25 - what's the density altitude, in feet?",
         "aero_density_altitude", "T", "25 degC", "25 read as an outside air temperature of 25 degC"},
    });
}

// A number written in pieces that read as no one number is refused, and the answer says which.
TEST(ReadBack, ANumberReadInPartIsRefusedSayingWhich) {
    const std::pair<const char*, const char*> cases[] = {
        {"air density at 1.1.0 km", "'1.1.0'"},
        {"air density at 1.000.000 m", "'1.000.000'"},
        {"air density at 1,5000 m", "'1,5000'"},
        {"air density at 2__000 m", "'2__000'"},
        {"stall speed of a 1000 kg plane, wing 16 m2, CLmax point 5, at sea level", "'point 5'"},
        {"rocket delta-v with Isp 280, 30 000 kg initial mass, 10 000 kg final mass", "'30 000'"},
        // A "comma" said between numbers that read as no decimal: thousands, or a list, may be meant.
        {"speed of sound at eleven comma five hundred meters", "'comma 500'"},
        {"speed of sound at eleven comma five zero zero meters", "'comma 500'"},
        {"speed of sound at one comma two comma three km", "'comma 3'"},
    };
    for (const auto& [question, written] : cases) {
        SCOPED_TRACE(question);
        const ov::JsonValue answer = ov::ask_question(domain_model(), question);
        EXPECT_NE(text_at(answer, {"outcome"}), "SOLVED");
        EXPECT_NE(text_at(answer, {"message"}).find(std::string("the wording ") + written), std::string::npos)
            << text_at(answer, {"message"});
    }
}

// A value that a nearby noun says measures another quantity (a radius, a blade, a wingspan, a
// semi-major axis, a distance from the Earth's centre) is never read as an input of another name, such as an
// altitude or a diameter; a count of blades is set aside.
TEST(ReadBack, AValueOfAnotherQuantityIsNotReadAsAnInput) {
    for (const char* question : {
             "orbital period for a 7000 km radius orbit",
             "circular orbit speed at a radius of 7000 km",
             "what is the period of a satellite at 7,000 km from the centre of the earth",
             "hover power for a rotor of 7 m radius lifting 20 kN at sea level",
             "hover power for a rotor with 5 m blades, 1500 kg, sea level",
             "Whats the period of an orbit with semi-major axis 10000 km?",
             "What's the stall speed of a plane with a wingspan of 11 m, wing area 16 m2, 1000 kg and CLmax 1.6?",
         }) {
        SCOPED_TRACE(question);
        EXPECT_NE(text_at(ov::ask_question(domain_model(), question), {"outcome"}), "SOLVED");
    }
    expect_solved({
        {"orbital period of a 400 km circular orbit", "aero_circular_orbit", "h", "400 km", ""},
        {"hover power for a 1500 kg helicopter at sea level with a 10 m rotor and 4 blades", "aero_actuator_disk_hover",
         "D", "10 m", ""},
        {"A glider at 2 000 m altitude with a glide ratio of 35: how far can it glide?", "aero_glide_range", "dh",
         "2000 m", ""},
        // The word running into a value labels it: a Mach number, not the pressure ratio the closing words ask for.
        {"normal shock mach 2 pressure ratio", "aero_normal_shock", "M1", "2.0", ""},
    });
}

// A refusal names the values it could not place, with the word after a number of no unit.
TEST(ReadBack, ARefusalNamesTheValuesItCouldNotPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"I have rocket with isp 290 seconds, it weights 20 crates full and 6 crates empty, how much delta v it have?",
         "2 stated values could not be placed: '20 crates', '6 crates'"},
        {"groundspeed in knots for TAS 450 knots on a course of 090 with the wind from 270 gusting 50",
         "1 stated value could not be placed: '50'"},
    };
    for (const auto& [question, said] : cases) {
        SCOPED_TRACE(question);
        const ov::JsonValue answer = ov::ask_question(domain_model(), question);
        EXPECT_EQ(text_at(answer, {"outcome"}), "NEEDS_INPUT");
        EXPECT_NE(text_at(answer, {"message"}).find(said), std::string::npos) << text_at(answer, {"message"});
    }
}

// Values an exam problem gives that the answer does not need, named by a quantity of the model
// that no quantity of the capability is, are set aside with a note; a request for precision is
// no value and is noted.
TEST(ReadBack, ValuesTheAnswerDoesNotNeedAreSetAsideWithANote) {
    expect_solved({
        {"Dynamic pressure at 60 m/s at sea level; the aircraft has a wing area of 16 m^2", "aero_flight_condition",
         "V", "60 m/s", "16 m^2 (wing area) is not needed for q: set aside"},
        {"delta-v of a rocket with Isp 300 s, initial mass 5000 kg and final mass 2000 kg, wing area 3 m^2",
         "aero_rocket_delta_v", "m0", "5000 kg", "3 m^2 (wing area) is not needed for dv: set aside"},
        {"what is the air density at 35,000 ft to 3 significant figures", "aero_isa_properties", "h", "35000 ft",
         "'to 3 significant figures' is a precision, not a value: the answer shows its value as computed"},
        {"what is the dynamic pressure at 60 m/s at sea level, to 2 decimal places?", "aero_flight_condition", "V",
         "60 m/s", "'to 2 decimal places' is a precision, not a value: the answer shows its value as computed"},
    });
}

// Exam problems give more values than the answer needs: where every input is placed and the
// question names what it asks, each value no input takes is set aside with a note naming it.
TEST(ReadBack, AnExamProblemsExtraValuesAreSetAside) {
    expect_solved({
        {"A jet flies at 11 km at 250 m/s. Using the standard atmosphere, find the air pressure.",
         "aero_isa_properties", "h", "11 km", "250 m/s is not needed for p: set aside"},
        {"A 3,000 kg helicopter with a 14 m rotor and a 600 kW engine hovers at sea level. Find the ideal hover "
         "power.",
         "aero_actuator_disk_hover", "D", "14 m", "600 kW (engine) is not needed for P_ideal: set aside"},
        {"A jet (W = 100 kN, S = 40 m^2, CD0 = 0.02, AR = 9, e = 0.8, T = 30 kN) flies at sea level. What is its "
         "maximum lift-to-drag ratio?",
         "aero_drag_polar_optimum", "AR", "9.0", "100 kN (w) is not needed for LD_max: set aside"},
        {"Air (gamma 1.4, R 287) flows at Mach 0.8 with static temperature 250 K. Find T0/T.", "aero_isentropic_flow",
         "M", "0.8", "250 K (temperature) is not needed for T0_T: set aside"},
        {"A capsule (m = 2,500 kg, CD = 1.2, A = 8 m^2, nose radius 1.5 m) enters at 7.5 km/s with a flight path "
         "angle of 5 degrees. Compute the maximum deceleration in g.",
         "aero_ballistic_entry_peak_deceleration", "A", "8 m^2", "1.5 m (radius) is not needed for n_max: set aside"},
        {"A rocket of 20 t at lift-off and 6 t at burnout, Isp 300 s, thrust 400 kN. Find the ideal delta-v.",
         "aero_rocket_delta_v", "mf", "6 t", "400 kN (thrust) is not needed for dv: set aside"},
        {"Exam: a jet weighing 60 kN, wing area 25 m^2 and span 12 m, flies level at 180 m/s at 8,000 m. Find the "
         "lift coefficient.",
         "aero_level_flight_lift_coefficient", "h", "8000 m", "12 m (span) is no input of this capability: set aside"},
        // Named by a phrase of another capability's quantity whose last word is the asked one's.
        {"A glider of 3.5 kN with a wing area of 12 m^2 flies at 30 m/s at sea level; its aspect ratio is 18 and its "
         "zero-lift drag coefficient 0.012. Find the lift coefficient.",
         "aero_level_flight_lift_coefficient", "V", "30 m/s",
         "0.012 (zero-lift drag coefficient) is not needed for CL: set aside"},
        // Labelled by a noun of another dimension that no input of the capability has.
        {"A pitot-static tube measures 50 kPa static and 80 kPa pitot pressure; the tunnel test section is 0.3 m "
         "square. Determine the Mach number.",
         "aero_mach_from_pitot", "pt", "80 kPa", "0.3 m (square) is not needed for M: set aside"},
        // Of the asked quantity's kind, but its label says another word in place of the asked one's own.
        {"Q1. Determine the stall speed at sea level of an aircraft with a weight of 11 kN, a wing area of 15 m² and "
         "a maximum lift coefficient of 1.6. Its cruise speed is 60 m/s.",
         "aero_stall_speed", "W", "11 kN", "60 m/s (cruise speed) is not needed for V_stall: set aside"},
    });
}

// A value of the asked quantity's kind that the words around it offer as an answer to check (the asker's own, the
// book's, a colleague's) is no input: the answer computes it, and the note says so.
TEST(ReadBack, AnAnswerOfferedForCheckingIsNoInput) {
    expect_solved({
        {"hi, stuck on this one: what is the temperature of the standard atmosphere at 8 km? my answer is -37 C but "
         "idk if thats right",
         "aero_isa_properties", "h", "8 km",
         "'-37 C' is an answer offered for checking, not an input: the answer computes it"},
        {"hey quick sanity check, what's the standard day temperature at FL 180? my CFI reckons about -21 C",
         "aero_isa_properties", "h", "18000 ft",
         "'-21 C' is an answer offered for checking, not an input: the answer computes it"},
        {"Hi, my homework says an aircraft flies at 900 kilometres per hour at 11,000 m. What Mach number is that? I "
         "got 0.85",
         "aero_flight_condition", "V", "900 km/h",
         "'0.85' is an answer offered for checking, not an input: the answer computes it"},
        {"normal shock at M1 = 2, what's M2? I got 0.577, is that right?", "aero_normal_shock", "M1", "2.0",
         "'0.577' is an answer offered for checking, not an input: the answer computes it"},
        {"what's M2 behind a normal shock at M1 = 2? 0.577, is that right?", "aero_normal_shock", "M1", "2.0",
         "'0.577' is an answer offered for checking, not an input: the answer computes it"},
        {"taking the period as 86,164 s, what altitude does a circular orbit need? One of us says 35,786 km",
         "aero_altitude_for_period", "T", "86164 s",
         "'35786 km' is an answer offered for checking, not an input: the answer computes it"},
        // Where nothing else asks, the result put up for checking names what is asked: by its label, by the words
        // after it or by its unit; a pressure ratio so offered is no input of the shock it is asked of.
        {"I got about 1.1 kg/m3 for the density at 2 km, is that right?", "aero_isa_properties", "h", "2 km",
         "'1.1 kg/m^3' is an answer offered for checking, not an input: the answer computes it"},
        {"I got p2/p1 = 4.5 for a normal shock at Mach 2, is that right?", "aero_normal_shock", "M1", "2.0",
         "'4.5' is an answer offered for checking, not an input: the answer computes it"},
        {"I got about 7.67 km/s for a circular orbit at 400 km, is that right?", "aero_circular_orbit", "h", "400 km",
         "'7.67 km/s' is an answer offered for checking, not an input: the answer computes it"},
        // An angle in the degrees an output is written in; a question of yes or no putting up the value closing it.
        {"I have nu ≈ 26 deg for M 2, is that correct?", "aero_prandtl_meyer", "M", "2.0",
         "'26 deg' is an answer offered for checking, not an input: the answer computes it"},
        {"is the density at 3 km about 0.9 kg/m3?", "aero_isa_properties", "h", "3 km",
         "'0.9 kg/m^3' is an answer offered for checking, not an input: the answer computes it"},
        // Offered, but of another kind than the asked quantity: a given.
        {"what is the air density there? I think it's 5000 m", "aero_isa_properties", "h", "5000 m", ""},
    });
}

// A value is not set aside where it may be meant: a second value of an input, a value of a result
// the capability gives, a value said of the asked quantity, a number whose unit is misread, an
// angle that sets a condition, or a value beside a bare number no word labels.
TEST(ReadBack, AValueThatMayBeMeantIsNeverSetAside) {
    const std::pair<const char*, const char*> cases[] = {
        {"air density in the standard atmosphere at 3000 m, 5000 m", "aero_isa_properties"},
        {"standard atmosphere: air density at 3000 m where the speed of sound is 300 m/s", "aero_isa_properties"},
        {"minimum drag of an aircraft weighing 80 kn, wing 40 m^2, at 6000 m, cd0 0.022, ar 9, e 0.8",
         "aero_drag_polar_optimum"},
        {"stall speed in a 60 deg banked turn: W 10 kN, S 16 m2, CLmax 1.6, sea level", "aero_stall_speed"},
        // The drag at a speed is no minimum drag.
        {"What is the drag at 200 m/s of a jet weighing 100 kN, S 40 m2, at 8 km, CD0 0.02, AR 8, e 0.8?",
         "aero_min_drag_power_speeds"},
        // A value said of the asked quantity sets a condition the standard atmosphere assumes away.
        {"Sea-level pressure today is 1020 hPa. What's the air pressure at 3000 m today?", "aero_isa_properties"},
        // A bare number no word labels says nothing of what it is: the speed beside it may be the value meant.
        {"cruise Mach number: 470 knots true at 37000", "aero_mach_from_pressure_ratio"},
        // A value whose label could be the asked quantity's, or leaves out none of the words it is asked by.
        {"Find the stall speed of an aircraft of 11 kN, wing area 15 m², CLmax 1.6. Its speed is 60 m/s.",
         "aero_stall_speed"},
        {"Find the stall speed of an aircraft of 11 kN, wing area 15 m², CLmax 1.6. Its stall speed is 60 m/s.",
         "aero_stall_speed"},
        {"Find the stall speed of an aircraft of 11 kN, wing area 15 m². Its cruise speed is 60 m/s.",
         "aero_stall_speed"},
    };
    for (const auto& [question, capability] : cases) {
        SCOPED_TRACE(question);
        const ov::JsonValue answer = ov::ask_question(domain_model(), question);
        EXPECT_FALSE(text_at(answer, {"outcome"}) == "SOLVED" && text_at(answer, {"capability"}) == capability)
            << ov::write_json(answer);
    }
}

// A value taken back ("no wait", "sorry, I meant", "make that") is never answered with the earlier one:
// the correction is read in its place, or the two values of one input are refused.
TEST(ReadBack, AValueTakenBackIsNeverAnsweredWithTheEarlierOne) {
    const std::array<std::array<const char*, 3>, 3> cases = {{
        {"pressure altitude in feet for a static pressure of 20 psi? no wait, 12 psi", "p", "12 psi"},
        {"air density at 3000 m. Sorry, I meant 5 km", "h", "5 km"},
        {"air density at 3000 m, make that 4000 m", "h", "4000 m"},
    }};
    for (const auto& [question, input, correction] : cases) {
        const ov::JsonValue answer = ov::ask_question(domain_model(), question);
        const bool solved = text_at(answer, {"outcome"}) == "SOLVED";
        EXPECT_TRUE(!solved || text_at(answer, {"inputs", input}) == correction) << ov::write_json(answer);
    }
    EXPECT_EQ(text_at(ov::ask_question(domain_model(), cases[0][0]), {"outcome"}), "SOLVED");
}

// A question whose asked quantity no capability gives is out of scope: no capability's page is
// offered as what it "looks like" from one word ("time", "weight", "power") beside names and words
// the model does not know, nor a page whose result is not per the unit asked per, nor for a unit
// conversion.
TEST(ReadBack, AnotherFieldIsNeverOfferedAPage) {
    for (const char* question : {
             "how long until a 400 km satellite decays from atmospheric drag?",
             "convert 100 knots to mph",
             "how much fuel does a Cessna 172 burn per hour",
             "What's the fuel burn of a Cessna 172 per hour?",
             "What's the fuel burn of a Cessna per hour?",
             "what is 250 knots in km/h",
             "what time is sunrise in Oslo tomorrow?",
             "What is the empty weight of a Piper Cub?",
             "How much fuel does an Embraer 190 burn from Lisbon to Porto?",
             "how much power does a rooftop solar array of 20 m^2 at 20% efficiency give at noon?",
             "how much fuel does a jet burn per hour at FL300?",
             "how many feet in one metre?",
         }) {
        SCOPED_TRACE(question);
        EXPECT_EQ(text_at(ov::ask_question(domain_model(), question), {"outcome"}), "OUT_OF_SCOPE");
    }
}

// A question that names the capability's result still gets its page when an input is missing,
// also beside words the model does not know.
TEST(ReadBack, AQuestionThatNamesItsResultIsOfferedItsPage) {
    const std::pair<const char*, const char*> cases[] = {
        {"what is the air density?", "aero_isa_properties"},
        {"stall speed of a 1000 kg aircraft with CLmax 1.5", "aero_stall_speed"},
        {"My airspeed indicator shows 120 kt, what's my true airspeed?", "aero_true_airspeed_from_calibrated"},
        {"What's my Mach number at 35,000 ft?", "aero_flight_condition"},
        {"What's the stall speed of my Cessna 172 at 1100 kg?", "aero_stall_speed"},
    };
    for (const auto& [question, capability] : cases) {
        SCOPED_TRACE(question);
        const ov::JsonValue answer = ov::ask_question(domain_model(), question);
        EXPECT_EQ(text_at(answer, {"outcome"}), "NEEDS_INPUT");
        EXPECT_EQ(text_at(answer, {"capability"}), capability);
    }
}

// An answer gives the quantity the question names, or none.
// The asked quantity in everyday words: "supposed to be" ends the asked words, "turns per day"
// are revolutions.
TEST(ReadBack, TheAskedQuantityIsReadInEverydayWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"what's the air temperature supposed to be at 11 km?", "T"},
        {"what is the pressure expected to be at 8 km altitude?", "p"},
        {"How many turns per day makes a satellite in circular orbit at 550 km?", "revs_per_day"},
        {"A circular orbit at 550 km: how long is one revolution?", "T"},
        {"mdot 300 kg/s and ve 3 km/s, how hard does it push?", "F"},
        {"Flying at 90 knots with 30 degrees of bank, how big a circle do I fly?", "R"},
        {"W 10.5 kN, S 15 m2, CLmax 1.5, sea level: how slow can it fly?", "V_stall"},
        {"peak g: m 1200 kg, CD 1.4, A 3.5 m^2, VE 7.8 km/s, gamma 5 deg", "n_max"},
        {"how dense is the air at 3000 m?", "rho"},
        {"how thick is the air at 3000 m?", "rho"},
        {"how hot is the air at 11 km?", "T"},
        {"F-16 at 450 kt sustaining 9 g. how long for a full 360? seconds", "t_360"},
        {"density at ten thousand feet, standard atmosphere", "rho"},
        {"TAS at FL240, 280 KCAS, std day?", "TAS_kt"},
        {"my plane climbs 1000 fpm at sea level and tops out around 15,000 ft, how long to climb from 0 to 8000 ft?",
         "t"},
    };
    for (const auto& [question, target] : cases) {
        SCOPED_TRACE(question);
        const ov::JsonValue answer = ov::ask_question(domain_model(), question);
        EXPECT_EQ(text_at(answer, {"outcome"}), "SOLVED");
        EXPECT_EQ(text_at(answer, {"target"}), target);
    }
}

// A unit asked of another dimension than the named result's is refused, never answered with that result.
TEST(ReadBack, AUnitOfAnotherDimensionIsRefused) {
    for (const char* question :
         {"F-16 at 450 kt pulling 9 g: turn radius in seconds?", "F-16 at 450 kt pulling 9 g, turn rate in seconds?"}) {
        SCOPED_TRACE(question);
        const ov::JsonValue answer = ov::ask_question(domain_model(), question);
        EXPECT_EQ(text_at(answer, {"outcome"}), "NEEDS_INPUT");
        EXPECT_NE(text_at(answer, {"message"}).find("'in s' does not ask for"), std::string::npos);
    }
}

// A pound asked of a force is the pound-force: the answer is given in it, not refused.
TEST(ReadBack, APoundAskedOfAForceIsThePoundForce) {
    const ov::JsonValue answer = ov::ask_question(domain_model(), "Rocket thrust in lb? mdot 2 kg/s, ve 2000 m/s");
    EXPECT_EQ(text_at(answer, {"target"}), "F");
    EXPECT_EQ(text_at(answer, {"answer", "unit"}), "lbf");
}

// An output's symbol among words of its capability's name or keywords names that output,
// however they are ordered, and so does its symbol asked alone; a symbol abbreviating the
// defining word ("esc") says it. A one-letter symbol names it in its own case ("H" is no input
// "h"), and "a" before a preposition is that symbol, no article.
TEST(ReadBack, AnOutputsSymbolAmongItsCapabilitysWordsNamesIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"RC_max prop: W 11 kN, S 16 m^2, h 0, P 120 kW, eta 0.8, CD0 0.028, AR 7.5, e 0.8", "RC_max"},
        {"cdi elliptic wing ar 8 aoa 5 deg", "CDi"},
        {"v_esc at h = 700 km", "v_esc"},
        {"M for V = 460 kt TAS, h = 39000 ft", "M"},
        {"ISA a at 9000 m", "a"},
        {"ISA a at h=9000 m", "a"},
        {"ISA: a at 9000 m?", "a"},
        {"standard atmosphere: a at 30,000 ft", "a"},
        {"what is the standard atmosphere T at h = 9 km?", "T"},
        {"ISA H at h=9000 m", "H"},
    };
    for (const auto& [question, target] : cases) {
        SCOPED_TRACE(question);
        const ov::JsonValue answer = ov::ask_question(domain_model(), question);
        EXPECT_EQ(text_at(answer, {"outcome"}), "SOLVED");
        EXPECT_EQ(text_at(answer, {"target"}), target);
    }
}

// A letter written in another case than any output's symbol, or piece of a written ratio, names none.
TEST(ReadBack, ALetterInAnotherCaseNamesNoOutput) {
    for (const char* question : {"ISA t at 9000 m", "ISA h at 9000 m", "Pressure ratio p/p0 of the ISA at 5 km?"}) {
        SCOPED_TRACE(question);
        const ov::JsonValue answer = ov::ask_question(domain_model(), question);
        EXPECT_TRUE(text_at(answer, {"outcome"}) != "SOLVED" || text_at(answer, {"target"}) == "delta")
            << ov::write_json(answer);
    }
}

TEST(ReadBack, TheAnswerIsTheQuantityTheQuestionNames) {
    const ov::JsonValue answer =
        ov::ask_question(domain_model(), "Please, pressure at 5 km altitude in the standard atmosphere");
    EXPECT_TRUE(text_at(answer, {"outcome"}) != "SOLVED" || text_at(answer, {"target"}) == "p")
        << ov::write_json(answer);
}

// A question naming a capability is not answered by another that its name never says, though the
// one named does not give what is asked; a name said after "not" names nothing, nor a word the
// model reads in place of one the capability uses ("total" read as "stagnation"), nor one it reads
// as the value of a choice.
TEST(ReadBack, ACapabilityNamedIsNotAnsweredByAnother) {
    for (const char* question :
         {"Fanno flow at M 0.5: T0/T0*?", "Rayleigh flow at M 0.5: the friction length 4fL*/D?",
          // "subsonic" is a branch of the area-Mach relation, not its name.
          "The ratio of total to static pressure in a subsonic air flow is 1.3. Calculate the Mach number."}) {
        SCOPED_TRACE(question);
        EXPECT_NE(text_at(ov::ask_question(domain_model(), question), {"outcome"}), "SOLVED");
    }
    expect_solved({
        {"Absolute ceiling in feet, not the service ceiling: W 25 t, S 50 m², sea-level thrust 60 kN, CD0 0.021, AR 8, "
         "e 0.82.",
         "aero_absolute_ceiling_jet", "AR", "8.0", ""},
        // The article opening the asked words after the givens opens the noun asked.
        {"AR 7.5, e 0.8, 27 m², 50 kN, 90 m/s at 2 km: the induced drag force?", "aero_induced_drag", "AR", "7.5", ""},
        {"Static 34,000 Pa, total 52,000 Pa: what Mach?", "aero_mach_from_pitot", "pt", "52000 Pa", ""},
    });
}

// A pressure or a temperature asked, in full or short, is never answered with a ratio of two of them,
// whatever the question gives beside; the ratio asked is.
TEST(ReadBack, AQuantityAskedIsNotAnsweredWithARatio) {
    for (const char* question : {
             "air flows at Mach 0.5 with a static pressure of 80 kPa. What is the stagnation pressure?",
             "What is the stagnation pressure at Mach 0.5?",
             "A supersonic aircraft flies at 600 m/s where the static air temperature is 217 K. Calculate the "
             "stagnation temperature on the nose, assuming air as a calorically perfect gas.",
             "Isentropic flow at Mach 2: static temperature?",
             "T0 for M=0.8 at h=10 km",
             "p0 for M 2",
             // A noun written short asks for its quantity as the full one does.
             "stagnation temp at mach 2 if static temp is 220 K?",
             "stagnation press at M=2, static press 50 kPa?",
         }) {
        SCOPED_TRACE(question);
        const ov::JsonValue answer = ov::ask_question(domain_model(), question);
        EXPECT_TRUE(text_at(answer, {"outcome"}) != "SOLVED" ||
                    text_at(answer, {"target"}).find('_') == std::string::npos)
            << ov::write_json(answer);
    }
    const ov::JsonValue ratio =
        ov::ask_question(domain_model(), "What is the stagnation pressure ratio p0/p at Mach 0.5?");
    EXPECT_EQ(text_at(ratio, {"target"}), "p0_p");
}

}  // namespace
}  // namespace aero
