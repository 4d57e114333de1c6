// The model's words as the question reader uses them (pack/question_words.json): phrases read in
// the model's words, values implied or read as another quantity, the decision rule for words a
// capability does not use, questions outside the model, and the asked output as the headline.
#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/lib/json_value.h"
#include "entry/engine_entries.h"
#include "model/dispatch/model_entry.h"
#include "model_test/answer_text.h"

namespace aero {
namespace {

ov::JsonValue ask(std::string_view question) { return ov::ask_question(domain_model(), question); }

using ov::test::notes_of;
using ov::test::text_at;

struct ReadCase {
    const char* question;
    const char* capability;
    const char* target;
    std::vector<std::string> notes;  // in order
};

enum class Notes { Checked, Ignored };

// Each question solves with the case's capability and asked output; with Notes::Checked, its
// notes are the case's too.
void expect_read_as(std::span<const ReadCase> cases, Notes notes) {
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.question);
        const ov::JsonValue answer = ask(c.question);
        EXPECT_EQ(text_at(answer, {"outcome"}), "SOLVED") << text_at(answer, {"message"});
        EXPECT_EQ(text_at(answer, {"capability"}), c.capability);
        EXPECT_EQ(text_at(answer, {"target"}), c.target);
        if (notes == Notes::Checked) {
            EXPECT_EQ(notes_of(answer), c.notes);
        }
    }
}

struct InputsCase {
    const char* question;
    const char* capability;
    const char* inputs;  // the answer's inputs as JSON text
};

// Each question solves with the case's capability and reads exactly the case's inputs.
void expect_inputs_read(std::span<const InputsCase> cases) {
    for (const InputsCase& c : cases) {
        SCOPED_TRACE(c.question);
        const ov::JsonValue answer = ask(c.question);
        EXPECT_EQ(text_at(answer, {"outcome"}), "SOLVED") << text_at(answer, {"message"});
        EXPECT_EQ(text_at(answer, {"capability"}), c.capability);
        EXPECT_EQ(text_at(answer, {"inputs"}), c.inputs);
    }
}

// Each question solves with the capability and asked output, and says how it read its words.
TEST(QuestionWords, ValuesReadFromWordsAreNoted) {
    const std::vector<ReadCase> cases = {
        {"stall speed of a 1,100 kg aircraft with wing area 16 m2 and CLmax 1.6 at sea level",
         "aero_stall_speed",
         "V_stall",
         {"1100 kg read as a weight of 10787.315 N", "'sea level' read as h = 0 m"}},
        {"stall speed with W = 1000 kg, S = 16 m2, CLmax 1.6 at sea level",
         "aero_stall_speed",
         "V_stall",
         {"1000 kg read as a weight of 9806.65 N", "'sea level' read as h = 0 m"}},
        {"wing loading of a 15 t aircraft with 60 m2 wing",
         "aero_wing_loading",
         "wing_loading",
         {"15 t read as a weight of 147099.75 N"}},
        // A type's number and the series joined to it name the aircraft; a mass that only the
        // weight takes leaves the force to the other input that takes one.
        {"wing loading of a 4711-200 at 60,000 kg with 120 m2 of wing",
         "aero_wing_loading",
         "wing_loading",
         {"60000 kg read as a weight of 588399.0 N"}},
        {"steepest climb angle: 3.5 kg, S 0.45 m2, 14 N, CD0 0.035, AR 6, e 0.75, sea level",
         "aero_max_climb_angle_jet",
         "gamma_max_deg",
         {"3.5 kg read as a weight of 34.323275 N", "'sea level' read as h = 0 m"}},
        {"best glide ratio of a sailplane with cd0 0.012, AR 22 and e 0.9",
         "aero_drag_polar_optimum",
         "LD_max",
         {"'best glide ratio' read as 'maximum lift-to-drag ratio'"}},
        {"how many minutes to climb from 2000 ft to 10000 ft, ROC at sea level 1200 ft/min, absolute ceiling 18000 ft",
         "aero_time_to_climb",
         "t_min",
         {"'ROC' read as 'rate of climb'"}},
        {"burnout altitude of a sounding rocket with Isp 230 s, 1200 kg at launch, 450 kg at burnout, 40 s burn",
         "aero_vertical_rocket_trajectory",
         "h_b",
         {"'burnout altitude' read as 'burnout height'"}},
        {"true airspeed for 300 KIAS at 25000 ft",
         "aero_true_airspeed_from_calibrated",
         "TAS_kt",
         {"'indicated airspeed' read as 'calibrated airspeed'"}},
        {"Hohmann transfer from 300 km to 35786 km delta-v",
         "aero_bielliptic_transfer",
         "dv_hohmann",
         {"'hohmann' read as hb = h2"}},
        {"escape velocity from Earth's surface",
         "aero_escape_speed",
         "v_esc",
         {"'from earth surface' read as h = 0 m"}},
        {"jet endurance with L/D 16, TSFC 0.7 1/hr, initial weight 60,000 lbf and final weight 45,000 lbf",
         "aero_breguet_endurance_jet",
         "E_h",
         {"0.7 1/hr read as a fuel weight per thrust of 1.98278152523e-05 kg/(N*s)"}},
        {"pressure at FL350", "aero_isa_properties", "p", {"FL350 read as pressure altitude 35000 ft"}},
        {"ISA density at a town 1,000 ft below sea level",
         "aero_isa_properties",
         "rho",
         {"'1000 ft below sea level' read as -1000 ft"}},
        {"pressure goes up tenfold across a normal shock; downstream Mach number?",
         "aero_normal_shock_from_pressure_ratio",
         "M2",
         {"'tenfold' read as 10 times"}},
        {"payload fraction of three identical stages, each with Isp 320 s and a structural ratio of 0.09, for a "
         "delta-v of 8.5 km/s",
         "aero_identical_stages_payload",
         "payload_fraction",
         {"'structural ratio' read as 'structural coefficient'"}},
        {"mass ratio of each of 4 equal stages, each Isp 280 s and structural fraction 0.12, for 8 km/s total",
         "aero_identical_stages_payload",
         "R",
         {"'structural fraction' read as 'structural coefficient'"}},
        {"two identical stages, dv 7 km/s, Isp 300 s, structure ratio 0.08: gross mass per kg of payload?",
         "aero_identical_stages_payload",
         "gross_per_payload",
         {"'structure ratio' read as 'structural coefficient'", "'gross mass' read as 'liftoff mass'"}},
        {"lift coefficient of a NACA 2412 at 4 deg",
         "aero_naca4_thin_airfoil",
         "CL",
         {"NACA 2412 read as with camber fraction of the chord 0.02, chordwise position of maximum camber 0.4"}},
        // The code's values are given "with" their words: an asked output written before or after the code stays
        // apart from them.
        {"naca 2412 lift coeff at 4 deg aoa",
         "aero_naca4_thin_airfoil",
         "CL",
         {"'aoa' read as 'angle of attack'",
          "naca 2412 read as with camber fraction of the chord 0.02, chordwise position of maximum camber 0.4"}},
        {"naca 0012 @ 5 deg cl pls",
         "aero_naca4_thin_airfoil",
         "CL",
         {"naca 0012 read as with camber fraction of the chord 0, chordwise position of maximum camber 0"}},
        {"TAT at 250 m/s TAS with a SAT of -50 °C?",
         "aero_total_temperature",
         "T0",
         {"'TAT' read as 'total temperature'"}},
        {"KCAS for 450 KTAS at FL300?",
         "aero_calibrated_airspeed",
         "CAS_kt",
         {"'KCAS' read as 'calibrated airspeed in kt'", "FL300 read as pressure altitude 30000 ft"}},
        {"drag due to lift of a 60 kN aircraft with a 30 m2 wing, AR 9, e 0.85, at 150 m/s and 5000 m",
         "aero_induced_drag",
         "Di",
         {"'drag due to lift' read as 'induced drag'"}},
        {"landing run for a 10 kN aircraft, 15 m2 wing, touchdown at 25 m/s, mu 0.3, CL 0.4, CD 0.12, airfield at "
         "sea level",
         "aero_landing_ground_roll",
         "s",
         {"'landing run' read as 'landing ground roll'", "'sea level' read as h = 0 m"}},
        {"PM function for M = 3.5", "aero_prandtl_meyer", "nu_deg", {"'PM function' read as 'prandtl-meyer angle'"}},
        {"A 5-tonne re-entry vehicle has a drag coefficient of 1.6 and a base area of 10 m2. Ballistic coefficient?",
         "aero_ballistic_coefficient",
         "beta",
         {}},
        {"c* for a propellant with chamber temp 3400 K, product molecular weight 21.5 and gamma 1.22",
         "aero_characteristic_velocity",
         "c_star",
         {"'molecular weight' read as 'molar mass'", "21.5 read as a molar mass of 21.5 kg/kmol"}},
        {"throat area for a 2 kN thruster in space, 1 MPa chamber pressure, Tc 2800 K, Mw 23 g/mol, k 1.22, eps 25",
         "aero_throat_area_for_thrust",
         "At",
         {"'k' read as 'gamma'", "'in space' read as pa = 0 Pa"}},
        {"exit pressure of a rocket engine, vac: pc 4 MPa, Tc 3100 K, Mw 22 g/mol, gamma 1.2, At 0.01 m^2, eps 30",
         "aero_rocket_engine_performance",
         "pe",
         {"'vac' read as pa = 0 Pa"}},
        {"climbs at 5 m/s at sea level, absolute ceiling 6000 m. Time to climb from the ground to 1500 m?",
         "aero_time_to_climb",
         "t",
         {"'from the ground' read as h1 = 0 m"}},
        {"climbs at 8 m/s at sea level, absolute ceiling 30,000 ft. Time to climb from sea level to FL180?",
         "aero_time_to_climb",
         "t",
         {"FL180 read as pressure altitude 18000 ft", "'sea level' read as h1 = 0 m"}},
        {"node drift for a 1,200 km altitude circular orbit at i = 120°",
         "aero_j2_nodal_regression",
         "raan_rate_deg_day",
         {"'circular' read as ha at its default"}},
        {"shock in a nozzle with expansion ratio 4, reservoir 2 MPa, exhausting to 1.2 MPa: p02/p01?",
         "aero_nozzle_normal_shock",
         "p02_p01",
         {"'expansion ratio' read as 'expansion area ratio'"}},
        {"Mach 2 flow turns 15° in an expansion fan. What is the downstream Mach number?",
         "aero_expansion_fan",
         "M2",
         {}},
        {"Pitot tube in a Mach 1.8 stream behind a normal shock: what is the ratio of pitot pressure to upstream "
         "static pressure?",
         "aero_normal_shock",
         "p02_p1",
         {"'pitot pressure' read as 'pitot'"}},
        {"landing ground roll: field elevation 5,000 ft, weight 12,000 lbf, wing 250 ft², touchdown 100 kt, mu 0.35, "
         "CL 0.25, CD 0.09",
         "aero_landing_ground_roll",
         "s",
         {"'field elevation' read as 'field geometric altitude'"}},
        {"sounding rocket: Isp 250 s, 800 kg at lift-off, 300 kg at burnout, 30 s burn. How long after launch is the "
         "apogee reached?",
         "aero_vertical_rocket_trajectory",
         "t_apex",
         {"'after launch' read as 'from lift-off'"}},
        {"gravity loss of a vertical burn: isp 300 s, initial mass 50000 kg, final 20000 kg, 150 s burn",
         "aero_delta_v_gravity_loss",
         "loss",
         {}},
        // The model's words for a value's role: a chamber is the reservoir, launch the initial
        // state, a change's end the burnout one, an apogee the apoapsis; a bare density is in kg/m^3.
        {"converging-diverging nozzle, expansion ratio 3, chamber 1 MPa, back pressure 600 kPa. Mach number ahead "
         "of the shock in the nozzle?",
         "aero_nozzle_normal_shock",
         "M1",
         {"'expansion ratio' read as 'expansion area ratio'"}},
        {"a rocket fired straight up has Isp 240 s, mass 800 kg at launch and 300 kg at burnout, 45 s burn. Time "
         "to apogee?",
         "aero_vertical_rocket_trajectory",
         "t_apex",
         {}},
        {"Vertical rocket, Isp 250 s, 300 kg -> 120 kg in 30 s. burnout velocity?",
         "aero_vertical_rocket_trajectory",
         "v_b",
         {}},
        {"bi-elliptic 500 km -> 80000 km, intermediate apogee 200000 km: how many days does the transfer take?",
         "aero_bielliptic_transfer",
         "t_days",
         {}},
        {"induced velocity of a hovering rotor, 0.25 m diameter, thrust 5 N, air density 1.225",
         "aero_actuator_disk_hover",
         "v_i",
         {"1.225 read as a density of 1.225 kg/m^3"}},
        // A stability derivative's symbols as people write them.
        {"static margin: h_ac 0.24, a_w 4.8 /rad, a_t 4.2 /rad, Sh/S 0.18, tail arm 3.5 MAC, downwash slope 0.35, "
         "x_cg/c = 0.28",
         "aero_neutral_point",
         "SM",
         {"'Sh/S' read as 'st/s'", "'x_cg/c' read as 'h_cg'"}},
        {"where is the neutral point? wing ac at 0.25 chord, wing slope 5.7 /rad, tail slope 4.5 /rad, tail area "
         "ratio 0.18, tail arm 3.5 chords, downwash gradient 0.4, cg 0.3",
         "aero_neutral_point",
         "h_n",
         {"'tail area ratio' read as 'st/s'"}},
        {"airplane lift curve slope with tail: wing 5.2/rad, tail 4.4/rad, tail/wing area 0.15, downwash gradient "
         "0.3, lt/c 3.2, wing ac at 0.26 and cg at 0.27 of MAC",
         "aero_neutral_point",
         "CL_alpha",
         {"'tail/wing area' read as 'st/s'"}},
        {"CD nozzle, exit/throat area 3, p0 600 kPa, pb 350 kPa: Mach just before the shock?",
         "aero_nozzle_normal_shock",
         "M1",
         {"'exit/throat' read as 'exit-to-throat'"}},
        // Sea level and thrust reversers in the short words pilots write.
        {"rate of climb at the maximum climb angle, jet W 100 kN, S 40 m2, SL, T 30 kN, CD0 0.02, AR 7, e 0.8",
         "aero_max_climb_angle_jet",
         "RC",
         {"'SL' read as 'sea level'", "'sea level' read as h = 0 m"}},
        {"landing ground roll: 140,000 lbf, S 1,300 ft², field elevation 5,000 ft, touchdown 130 kt, mu 0.35, CL "
         "0.1, CD 0.1, reversers 20,000 lbf",
         "aero_landing_ground_roll",
         "s",
         {"'field elevation' read as 'field geometric altitude'", "'reversers' read as 'reverse thrust'"}},
        // A vehicle's mass where the capability takes no mass or weight changes nothing it gives.
        {"A 1200 kg spacecraft is parked in a 300 km circular orbit. How much delta-v does it need to escape the "
         "Earth?",
         "aero_escape_speed",
         "dv",
         {"1200 kg left aside: a mass this capability does not use"}},
        {"An airliner (cruise weight about 60 tonnes) flies at 240 m/s with outside air at -56.5 °C. What is the "
         "total air temperature?",
         "aero_total_temperature",
         "T0",
         {"'total air temperature' read as 'total temperature'",
          "60 t left aside: a mass this capability does not use"}},
        // Quick messages: a bare specific impulse is in seconds; short forms of the model's words.
        {"burnout vel with grav loss isp 300 m0 100t mf 40t burn 150s vertical",
         "aero_delta_v_gravity_loss",
         "v_b",
         {"300 read as a specific impulse of 300 s"}},
        {"dyn pressure? 250 m/s level at 10 km W 600 kN S 122 m2", "aero_level_flight_lift_coefficient", "q", {}},
        {"tas 110 kt crs 270 wind from 320 at 20 kt gs?",
         "aero_wind_triangle",
         "GS_kt",
         {"320 read as a direction of 320 deg", "270 read as a course of 270 deg"}},
        // A three-digit bearing is named by the number it is.
        {"tas 110 kt crs 090 wind from 030 at 20 kt gs?",
         "aero_wind_triangle",
         "GS_kt",
         {"030 read as a direction of 30 deg", "090 read as a course of 90 deg"}},
        // A course said as a compass point.
        {"tas 110 kt flying due east, wind from 040 at 20 kt: gs?",
         "aero_wind_triangle",
         "GS_kt",
         {"040 read as a direction of 40 deg", "'due east' read as course = 90 deg"}},
        // An optional airspeed the asked glide time needs.
        {"How long does it take to glide down 3000 ft at 65 kt with a best glide ratio of 10?",
         "aero_glide_range",
         "time",
         {"'best glide ratio' read as 'maximum lift-to-drag ratio'", "65 kt read as V, which the asked time needs"}},
        // An altitude stated beside the ambient pressure it stands for.
        {"CF at 15 km altitude (ambient 12 kPa) for a nozzle of area ratio 30, gamma 1.22, 9 MPa chamber",
         "aero_thrust_coefficient",
         "CF",
         {"15 km left aside: an altitude, which the stated ambient pressure stands for"}},
        {"exit Mach of a nozzle with area ratio 25, gamma 1.22, chamber 7 MPa, running at 10 km where ambient is "
         "26.5 kPa",
         "aero_thrust_coefficient",
         "Me",
         {"10 km left aside: an altitude, which the stated ambient pressure stands for"}},
        // The standard altimeter setting changes no pressure altitude.
        {"altimeter set to 29.92, static pressure 70 kPa: pressure altitude in feet?",
         "aero_pressure_altitude",
         "h_ft",
         {"29.92 left aside: the standard altimeter setting this capability does not use"}},
        // ... nor is it an altitude where an altitude is an input.
        {"density altitude: pressure altitude 5000 ft, OAT 30 C, altimeter set to 29.92",
         "aero_density_altitude",
         "h_rho_ft",
         {"29.92 left aside: the standard altimeter setting this capability does not use"}},
        // A day stated against the standard one: the standard temperature at the pressure altitude with the
        // difference (ISA at 18,000 ft: 252.52 K).
        {"holding 250 KIAS at FL180, ISA+10, what's my TAS?",
         "aero_true_airspeed_from_calibrated",
         "TAS_kt",
         {"'indicated airspeed' read as 'calibrated airspeed'", "FL180 read as pressure altitude 18000 ft",
          "'ISA+10' read as T = 262.52 K, the ISA T at hp = 18000 ft with 10 K"}},
        // A bare pressure altitude is in feet.
        {"density altitude, pressure altitude 6000, OAT 30 C",
         "aero_density_altitude",
         "h_rho",
         {"6000 read as a pressure altitude of 6000 ft"}},
        // Air is the gas whose ratio of specific heats is the default: a closing "air" states it, asking nothing.
        {"p0/p at Mach 0.6, air?", "aero_isentropic_flow", "p0_p", {"'air' read as gamma = 1.4"}},
    };
    expect_read_as(cases, Notes::Checked);
}

// A word of the model typed with a letter off is read as the model's word with a note: in a
// heading before a colon, in a documented question, in a piece of a hyphened word, in a plural.
TEST(QuestionWords, MisspeltWordsAreReadAsTheModelsWithANote) {
    const std::vector<ReadCase> cases = {
        {"Vertcal rocket: Isp = 250 s, m0 = 1000 kg, mf = 400 kg, tb = 40 s",
         "aero_vertical_rocket_trajectory",
         "h_max",
         {"'Vertcal' read as 'vertical'"}},
        {"Lamebrt problem: r1 = [5000, 10000, 2100], r2 = [-14599, 2500, 7000], tof = 3600 s",
         "aero_lambert_problem",
         "dtheta_deg",
         {"'Lamebrt' read as 'lambert'"}},
        {"Consatnt-altitude jet range: W0 = 170000 lbf, W1 = 130000 lbf, S = 1400 ft^2, h = 35000 ft, CL = 0.5, "
         "CD = 0.03, c = 0.6 lb/(lbf*h)",
         "aero_jet_range_constant_altitude",
         "R",
         {"'Consatnt-altitude' read as 'constant-altitude'"}},
        // A documented question, which names no output.
        {"ISA propetries: h = 0 m", "aero_isa_properties", "null", {"'propetries' read as 'properties'"}},
    };
    expect_read_as(cases, Notes::Checked);
}

// An asked output in the words people use for it, and two kinds of one height compared: their
// difference is asked.
TEST(QuestionWords, AskedOutputsInOtherWordsAreNoted) {
    const ReadCase cases[] = {
        {"how fast does the perigee drift for an orbit of 500 km by 20000 km at 40 deg inclination, in deg/day?",
         "aero_j2_apsidal_rotation",
         "argp_rate_deg_day",
         {"'perigee drift' read as 'perigee rotation'"}},
        {"maximum altitude of a sounding rocket with Isp 240 s, m0 800 kg, mf 300 kg and a 30 s burn",
         "aero_vertical_rocket_trajectory",
         "h_max",
         {"'maximum altitude' read as 'apogee height'"}},
        // A gross mass is the mass at lift-off, never the propellant or a stage's mass.
        {"gross mass for dv 3 km/s, Isp 300 s, dry mass 1000 kg",
         "aero_propellant_for_delta_v",
         "m0",
         {"'gross mass' read as 'liftoff mass'"}},
        {"what is the gross mass for a delta-v of 4 km/s with Isp 320 s and a burnout mass of 2 t?",
         "aero_propellant_for_delta_v",
         "m0",
         {"'gross mass' read as 'liftoff mass'"}},
        {"two-stage rocket, optimal staging, Isp 300 s and 350 s, structural coefficients 0.1 and 0.12, dv 9 km/s, "
         "payload 1000 kg: gross mass?",
         "aero_optimal_staging",
         "m0",
         {"'gross mass' read as 'liftoff mass'"}},
        {"downwash speed far below an 8 m rotor carrying 10 kN at sea level",
         "aero_actuator_disk_hover",
         "w",
         {"'downwash speed' read as 'far-wake velocity'", "'sea level' read as rho = 1.225 kg/m^3"}},
        // The downwash at the disk is the induced velocity, half the far wake's.
        {"hovering rotor, thrust 5000 N, diameter 8 m, density 1.225 kg/m3: downwash velocity at the disk?",
         "aero_actuator_disk_hover",
         "v_i",
         {"'downwash velocity at the disk' read as 'induced velocity at the disk'"}},
        {"downwash speed through the disk of an 8 m rotor carrying 10 kN at sea level",
         "aero_actuator_disk_hover",
         "v_i",
         {"'downwash speed through the disk' read as 'induced velocity at the disk'",
          "'sea level' read as rho = 1.225 kg/m^3"}},
        {"normal Mach component upstream of an oblique shock at M 3 with 12 deg deflection",
         "aero_oblique_shock",
         "Mn1",
         {"'normal Mach component' read as 'normal mach number'"}},
        {"fuel burn for a 2000 km cruise at 220 m/s, TSFC 1.6e-5 kg/(N s), L/D 15, initial weight 500 kN",
         "aero_jet_fuel_for_range",
         "Wf",
         {"'fuel burn' read as 'fuel burned'"}},
        {"propellant flow rate for 15 kN of thrust in vacuum: chamber 3 MPa, 3200 K, 22 g/mol, gamma 1.2, eps 40",
         "aero_throat_area_for_thrust",
         "mdot",
         {"'propellant flow rate' read as 'propellant mass flow'", "'vacuum' read as pa = 0 Pa"}},
        {"what is the gravity at 250 km altitude",
         "aero_geopotential_altitude",
         "g",
         {"'gravity at' read as 'gravitational acceleration at'"}},
        {"the sat is 550 km up - what's the local gravity there",
         "aero_geopotential_altitude",
         "g",
         {"'local gravity' read as 'gravitational acceleration'"}},
        {"For geometric height of 100 km, how much is gravity there? please",
         "aero_geopotential_altitude",
         "g",
         {"'gravity there' read as 'gravitational acceleration there'"}},
        {"whats the m/CdA of a 300 kg capsule, cd 1.2, area 2 m2",
         "aero_ballistic_coefficient",
         "beta",
         {"'m/CdA' read as 'm/(cd a)'"}},
        {"how much lower is the geopotential height than the geometric height at 20 km?",
         "aero_geopotential_altitude",
         "dH",
         {"'lower is the geopotential height than the geometric height' read as 'is the geometric minus "
          "geopotential height'"}},
        {"difference between geometric and geopotential height at 60,000 ft",
         "aero_geopotential_altitude",
         "dH",
         {"'difference between geometric and geopotential height' read as 'geometric minus geopotential height'"}},
        {"By how much does the geometric altitude exceed the geopotential altitude at 25 km?",
         "aero_geopotential_altitude",
         "dH",
         {"'does the geometric altitude exceed the geopotential altitude' read as 'is the geometric minus "
          "geopotential altitude'",
          "'geopotential altitude' read as 'geopotential height'"}},
        {"peak altitude of a sounding rocket with Isp 230 s, m0 600 kg, mf 250 kg and a 25 s burn",
         "aero_vertical_rocket_trajectory",
         "h_max",
         {"'peak altitude' read as 'apogee height'"}},
        {"bi-elliptic from 300 km to 80000 km via 160000 km apoapsis: second impulse?",
         "aero_bielliptic_transfer",
         "dv2",
         {"'second impulse' read as 'second burn'"}},
        {"how long is the ground run on take-off for 15000 kg, 50 m2 wing, 60 kN thrust, mu 0.02, CL 0.7, CD 0.05, "
         "lift-off at 70 m/s at sea level",
         "aero_takeoff_ground_roll",
         "s",
         {"'ground run' read as 'ground roll'", "15000 kg read as a weight of 147099.75 N",
          "'sea level' read as h = 0 m"}},
        {"how many seconds to go all the way round 360 in a 3g level turn at 200 kt",
         "aero_level_turn_load_factor",
         "t_360",
         {"'all the way round 360' read as '360 turn'"}},
        {"perigee wander in deg/day for 400 km by 8000 km at 30 deg inclination",
         "aero_j2_apsidal_rotation",
         "argp_rate_deg_day",
         {"'perigee wander' read as 'perigee rotation'"}},
        {"throat size for 20 kN in vacuum: chamber 5 MPa, 3300 K, 22 g/mol, gamma 1.2, eps 30",
         "aero_throat_area_for_thrust",
         "At",
         {"'throat size' read as 'throat area'", "'vacuum' read as pa = 0 Pa"}},
        // The weight a cruise ends with is the landing weight.
        {"what's the landing weight after a 3,000 km leg at 220 m/s, c 1.7e-5 kg/(N s), L/D 16, W0 500 kN?",
         "aero_jet_fuel_for_range",
         "W1",
         {}},
        // A glide ratio's extreme written as L/D, however the question goes on after it.
        {"sailplane with CD0 0.012, AR 20, e 0.9. What's the best L/D it could reach?",
         "aero_drag_polar_optimum",
         "LD_max",
         {"'best L/D' read as 'best lift-to-drag ratio'"}},
        {"max L/D for a model sailplane, CD0 0.025, AR 9, e 0.8?",
         "aero_drag_polar_optimum",
         "LD_max",
         {"'max L/D' read as 'maximum lift-to-drag ratio'"}},
    };
    expect_read_as(cases, Notes::Checked);
}

// The names engineers, students and pilots give the model's outputs (textbook terms, pilots' terms,
// symbols written as words) are read as the output they name, with a note; a name that means more
// than the output where the scene changes it (a propeller's slipstream in forward flight is the
// flight speed plus the increment the model gives) is refused.
TEST(QuestionWords, OutputsByTheNamesPeopleUse) {
    const ReadCase cases[] = {
        {"relative density at 3000 m in the standard atmosphere",
         "aero_isa_properties",
         "sigma",
         {"'relative density' read as 'density ratio'"}},
        {"IAS for 300 kt TAS at 20000 ft",
         "aero_calibrated_airspeed",
         "CAS_kt",
         {"'IAS' read as 'calibrated airspeed'"}},
        {"Vesc at 400 km", "aero_escape_speed", "v_esc", {"'Vesc' read as 'escape speed'"}},
        {"Vcirc at 400 km", "aero_circular_orbit", "v", {"'Vcirc' read as 'circular orbital speed'"}},
        {"how long to go round once at 400 km",
         "aero_circular_orbit",
         "T",
         {"'go round once' read as 'orbital period'"}},
        {"vortex drag of a 60 kN aircraft with a 30 m2 wing, AR 9, e 0.85, at 150 m/s and 5000 m",
         "aero_induced_drag",
         "Di",
         {"'vortex drag' read as 'induced drag'"}},
        {"stopping distance for a 10 kN aircraft, 15 m2 wing, touchdown at 25 m/s, mu 0.3, CL 0.4, CD 0.12, sea level",
         "aero_landing_ground_roll",
         "s",
         {"'stopping distance' read as 'landing ground roll'", "'sea level' read as h = 0 m"}},
        {"trip fuel for a 2000 km cruise at 220 m/s, TSFC 1.6e-5 kg/(N s), L/D 15, initial weight 500 kN",
         "aero_jet_fuel_for_range",
         "Wf",
         {"'trip fuel' read as 'fuel burned'"}},
        {"fuel consumed for a 2000 km cruise at 220 m/s, TSFC 1.6e-5 kg/(N s), L/D 15, initial weight 500 kN",
         "aero_jet_fuel_for_range",
         "Wf",
         {"'fuel consumed' read as 'fuel burned'"}},
        {"descent rate for L/D 15 from 1000 m at 30 m/s",
         "aero_glide_range",
         "sink_rate",
         {"'descent rate' read as 'sink rate'"}},
        {"descent angle for L/D 15 from 1000 m",
         "aero_glide_range",
         "glide_angle_deg",
         {"'descent angle' read as 'glide angle'"}},
        // The best glide is flown at the largest L/D, the speed of minimum drag.
        {"best glide speed for W 10 kN, S 15 m2, sea level, CD0 0.025, AR 8, e 0.8",
         "aero_min_drag_power_speeds",
         "V_md",
         {"'best glide speed' read as 'minimum-drag speed'", "'sea level' read as h = 0 m"}},
        {"Vbg for W 10 kN, S 15 m2, sea level, CD0 0.025, AR 8, e 0.8",
         "aero_min_drag_power_speeds",
         "V_md",
         {"'Vbg' read as 'minimum-drag speed'", "'sea level' read as h = 0 m"}},
        // The sink rate is least where the power required is.
        {"minimum sink speed for W 10 kN, S 15 m2, sea level, CD0 0.025, AR 8, e 0.8",
         "aero_min_drag_power_speeds",
         "V_mp",
         {"'minimum sink speed' read as 'minimum-power speed'", "'sea level' read as h = 0 m"}},
        {"V_s of a 1100 kg aircraft, wing area 16 m2, CLmax 1.6, sea level",
         "aero_stall_speed",
         "V_stall",
         {"'V_s' read as 'stall speed'", "1100 kg read as a weight of 10787.315 N", "'sea level' read as h = 0 m"}},
        // "Radii" is the plural of the radius.
        {"turn radii at 150 kt and 30 deg bank", "aero_level_turn_bank", "R", {}},
        {"ROT at 150 kt and 30 deg bank", "aero_level_turn_bank", "omega_deg", {"'ROT' read as 'turn rate'"}},
        // A g force is the load factor in a turn and the deceleration in g of an entry.
        {"g force in a 60 degree bank level turn at 200 kt",
         "aero_level_turn_bank",
         "n",
         {"'g force' read as 'load factor in g'"}},
        {"g force at 30 km for 300 kg, Cd 1.2, area 2 m2, entry 7.5 km/s at 10 deg",
         "aero_ballistic_entry_velocity",
         "n",
         {"'g force' read as 'load factor in g'"}},
        {"pitch stiffness? h_ac 0.25, a_w 4.6/rad, a_t 3.9/rad, St/S 0.2, lt/c 3, de/da 0.4, h_cg 0.3",
         "aero_neutral_point",
         "Cm_alpha",
         {"'pitch stiffness' read as 'pitching-moment slope'"}},
        {"dCL/dalpha of an elliptic wing AR 8 at 5 deg",
         "aero_elliptic_wing_lifting_line",
         "CL_alpha",
         {"'dCL/dalpha' read as 'lift-curve slope'"}},
        // Thin-airfoil theory puts the aerodynamic centre at the quarter chord.
        {"Cm_ac of a NACA 2412 at 4 deg",
         "aero_naca4_thin_airfoil",
         "Cm_c4",
         {"'Cm_ac' read as 'quarter-chord moment coefficient'",
          "NACA 2412 read as with camber fraction of the chord 0.02, chordwise position of maximum camber 0.4"}},
        {"inflow velocity of a 10 m rotor lifting 20 kN at sea level",
         "aero_actuator_disk_hover",
         "v_i",
         {"'inflow velocity' read as 'induced velocity'", "'sea level' read as rho = 1.225 kg/m^3"}},
        {"slipstream velocity of a 10 m rotor lifting 20 kN at sea level",
         "aero_actuator_disk_hover",
         "w",
         {"'slipstream velocity' read as 'far-wake velocity'", "'sea level' read as rho = 1.225 kg/m^3"}},
        {"detachment angle for a wedge at M 2",
         "aero_max_deflection_angle",
         "theta_max_deg",
         {"'detachment angle' read as 'maximum deflection angle'", "'wedge' read as 'deflection'"}},
        {"Fanno parameter at M 0.5", "aero_fanno_flow", "fLD", {"'Fanno parameter' read as 'fL*/D'"}},
        {"qbar at 250 m/s at 10 km", "aero_flight_condition", "q", {"'qbar' read as 'dynamic pressure'"}},
        {"thrust force of a rocket with mdot 100 kg/s and ve 3000 m/s",
         "aero_rocket_thrust",
         "F",
         {"'thrust force' read as 'thrust'"}},
        {"mass over CdA for 300 kg, Cd 1.2, 2 m2",
         "aero_ballistic_coefficient",
         "beta",
         {"'mass over CdA' read as 'm/(cd a)'"}},
        {"propellant load for dv 3 km/s, Isp 300 s, dry mass 1000 kg",
         "aero_propellant_for_delta_v",
         "mp",
         {"'propellant load' read as 'propellant mass'"}},
        // A fuelled mass is the initial one, as a loaded or full one is.
        {"fuelled mass for dv 3 km/s, Isp 300 s, dry mass 1000 kg", "aero_propellant_for_delta_v", "m0", {}},
        {"mass flow rate for pc 7 MPa, Tc 3500 K, Mw 22, gamma 1.2, At 0.05 m2, eps 40, vacuum",
         "aero_rocket_engine_performance",
         "mdot",
         {"'mass flow rate' read as 'mass flow'", "22 read as a molar mass of 22 kg/kmol",
          "'vacuum' read as pa = 0 Pa"}},
        {"still air range: 230 m/s, TSFC 0.6 1/hr, L/D 16, W0 600 kN, W1 450 kN",
         "aero_breguet_range_jet",
         "R",
         {"'still air range' read as 'range'",
          "0.6 1/hr read as a fuel weight per thrust of 1.69952702163e-05 kg/(N*s)"}},
        {"time aloft of a jet with TSFC 0.6 1/hr, L/D 16, W0 600 kN, W1 450 kN",
         "aero_breguet_endurance_jet",
         "E_h",
         {"'time aloft' read as 'endurance'",
          "0.6 1/hr read as a fuel weight per thrust of 1.69952702163e-05 kg/(N*s)"}},
        {"sink speed of a glider with L/D 30 at 25 m/s from 1000 m",
         "aero_glide_range",
         "sink_rate",
         {"'sink speed' read as 'sink rate'", "25 m/s read as V, which the asked sink_rate needs"}},
    };
    expect_read_as(cases, Notes::Checked);
    EXPECT_NE(text_at(ask("slipstream velocity of a 2 m propeller, 2 kN thrust, 60 m/s, sea level"), {"outcome"}),
              "SOLVED");
}

// The inputs in the names people use for them: the general names of an orbit's apsides and the
// ratio of specific heats written as cp/cv.
TEST(QuestionWords, InputsByTheNamesPeopleUse) {
    const InputsCase cases[] = {
        {"apsidal rotation: periapsis 500 km, apoapsis 20000 km, i 40 deg", "aero_j2_apsidal_rotation",
         R"({"hp":"500 km","ha":"20000 km","i":"40 deg"})"},
        {"nodal regression: periapsis 500 km, apoapsis 20000 km, i 40 deg", "aero_j2_nodal_regression",
         R"({"hp":"500 km","i":"40 deg","ha":"20000 km"})"},
        {"c*: chamber temp 3500 K, MW 22, cp/cv 1.2", "aero_characteristic_velocity",
         R"({"Tc":"3500 K","Mw":"22 kg/kmol","gamma":1.2})"},
    };
    expect_inputs_read(cases);
}

// "Lowest", "largest" and "biggest" name the model's minimum and maximum, and a clipped word its
// quantity; an extreme the capability gives only at another condition than the stated one is no
// answer.
TEST(QuestionWords, AnExtremeInEverydayWordsIsTheModelsOne) {
    const ReadCase cases[] = {
        {"lowest drag force of a 9000 N aircraft with 15 m^2 wing, CD0 0.025, AR 8, e 0.8 at 1000 m",
         "aero_min_drag_power_speeds",
         "D_min",
         {}},
        {"biggest turning angle for an attached oblique shock at M 1.8",
         "aero_max_deflection_angle",
         "theta_max_deg",
         {}},
        {"peak decel of a 1200 kg capsule, CD 1.1, 3 m^2, entering at 7.5 km/s at 10 deg below the horizon, in m/s^2",
         "aero_ballistic_entry_peak_deceleration",
         "a_max",
         {}},
    };
    expect_read_as(cases, Notes::Ignored);
    EXPECT_NE(
        text_at(ask("largest pressure ratio across an oblique shock at M 2 with 10 deg deflection?"), {"outcome"}),
        "SOLVED");
}

// The notes stand right after "reading", and only when there are some.
TEST(QuestionWords, NotesFollowTheReadingKind) {
    const ov::JsonValue noted = ask("escape velocity from Earth's surface");
    const std::vector<ov::JsonMember>& members = noted.members();
    const auto reading =
        std::find_if(members.begin(), members.end(), [](const auto& m) { return m.first == "reading"; });
    ASSERT_NE(reading, members.end());
    ASSERT_NE(reading + 1, members.end());
    EXPECT_EQ((reading + 1)->first, "notes");
    EXPECT_EQ(ask("escape speed at 500 km altitude").find("notes"), nullptr);
}

// Outputs near in meaning are told apart by their words, not by the units of values, or the question
// is refused: never the wrong one solved.
TEST(QuestionWords, NearOutputsAreToldApartOrRefused) {
    const ov::JsonValue power =
        ask("speed for minimum power required: W 10 kN, S 15 m2, CD0 0.025, AR 8, e 0.8, sea level");
    EXPECT_EQ(text_at(power, {"target"}), "V_mp");
    const ov::JsonValue shock = ask("A normal shock has a static pressure ratio of 4.5. What is the Mach number?");
    EXPECT_EQ(text_at(shock, {"capability"}), "aero_normal_shock_from_pressure_ratio");
    EXPECT_EQ(text_at(shock, {"target"}), "M1");
    // A unit after a number ("30 t") is no output's symbol said.
    const ov::JsonValue roll =
        ask("Landing ground roll for a 30 t jet, 80 m2 wing, sea level, touchdown at 120 KTAS, "
            "braking mu 0.4, CL 0.1 and CD 0.08");
    EXPECT_EQ(text_at(roll, {"target"}), "s");
    // Another kind of the asked noun than the one the capability gives ("equivalent" beside the
    // true airspeed, "exit" beside the throat speed, "total" beside the induced drag), an output the
    // values stated do not give, the maximum of a result given at another maximum, and closing words
    // that name another result.
    for (const char* refused :
         {"How long to glide down 2000 m at 25 m/s with L/D 20?", "Hohmann transfer time from 300 km to 35786 km",
          "equivalent airspeed for 200 KCAS at 20000 ft", "true altitude at pressure altitude 6000 ft and OAT 25 C",
          "exit velocity of a nozzle with p0 500 kPa, T0 300 K, throat 10 cm2", "Reynolds number at 200 m/s and 6000 m",
          "sink rate with L/D 10 from 3000 ft", "total drag: W 60 kN, S 35 m2, 90 m/s, 2000 m, AR 8, e 0.8",
          "maximum climb angle, propeller aircraft 11 kN, S 15 m2, sea level, 100 kW, eta 0.8, CD0 0.026, AR 7, "
          "e 0.78",
          "turn at 250 kt, 45 deg bank, stall speed",
          // Another capability's quantity with the asked noun (the exhaust velocity beside c*), and
          // closing words asking for a quantity the capability does not give.
          "exhaust velocity for Tc 3200 K, Mw 22, gamma 1.2", "normal shock at Mach 3, velocity behind the shock",
          // A result at the steepest climb's speed asked without it, an extreme of another
          // quantity (endurance) than the capability gives, and another kind of Mach number.
          "rate of climb of a jet: W 100 kN, S 30 m2, h 0, T 30 kN, CD0 0.02, AR 7, e 0.8",
          "steepest climb angle of a prop plane 11 kN, S 15 m2, sea level, 100 kW, eta 0.8, CD0 0.026, AR 7, e 0.78",
          "CL for maximum endurance, CD0 0.02, AR 8, e 0.8",
          "Cp0 -0.5, Prandtl-Glauert: what is the drag-divergence Mach number?",
          // The coast to apogee starts at burnout: its time is no time from lift-off.
          "sounding rocket, Isp 250 s, initial mass 100 kg, burnout mass 60 kg, burn 10 s. coast time to apogee?",
          "vertical rocket Isp 220 s, m0 50 kg, mf 20 kg, burn time 10 s: what is the coast time?",
          "vertical rocket, Isp 250 s, m0 800 kg, mf 300 kg, burn 30 s: time from burnout to apogee?",
          "sounding rocket: Isp 250 s, 800 kg at lift-off, 300 kg at burnout, 30 s burn. Time after burnout until "
          "apogee?"}) {
        SCOPED_TRACE(refused);
        EXPECT_NE(text_at(ask(refused), {"outcome"}), "SOLVED");
    }
}

// "Best" climbs are the maximum ones, and the asked words pick the capability whose result they
// fit best: the maximum climb angle, not the climb angle at the best rate of climb.
TEST(QuestionWords, TheBestClimbIsTheMaximumOne) {
    const ReadCase cases[] = {
        {"Jet: weight 18,000 lb, wing area 232 ft^2, CD0 0.02, aspect ratio 7.8, e = 0.81, 5000 lbf of thrust at sea "
         "level. What's the maximum climb angle?",
         "aero_max_climb_angle_jet",
         "gamma_max_deg",
         {}},
        {"best angle of climb for a jet weighing 80 kN with a 28 m2 wing, 25 kN thrust, CD0 0.021, AR 7.2, e 0.8, at "
         "3 km altitude?",
         "aero_max_climb_angle_jet",
         "gamma_max_deg",
         {}},
        {"best rate of climb for a jet, 70 kN weight, 27 m² wing, at 2000 m, 20 kN thrust, CD0 .024, AR 8, e .78",
         "aero_max_rate_of_climb_jet",
         "RC_max",
         {}},
        {"max R/C of a jet: W 100 kN, S 30 m2, h 0, T 30 kN, CD0 0.02, AR 7, e 0.8",
         "aero_max_rate_of_climb_jet",
         "RC_max",
         {}},
        // The speed of the best angle of climb is the steepest climb's, not the best rate's.
        {"best angle of climb speed, jet W 80 kN, S 30 m2, sea level, T 25 kN, CD0 0.02, AR 8, e 0.8",
         "aero_max_climb_angle_jet",
         "V",
         {}},
        {"speed for best angle of climb, jet W 80 kN, S 30 m2, sea level, T 25 kN, CD0 0.02, AR 8, e 0.8",
         "aero_max_climb_angle_jet",
         "V",
         {}},
        {"speed for the best climb angle, jet W 80 kN, S 30 m2, sea level, T 25 kN, CD0 0.02, AR 8, e 0.8",
         "aero_max_climb_angle_jet",
         "V",
         {}},
        // The maximum climb angle is the steepest climb's, not the angle at the best rate's speed.
        {"what speed gives the max climb angle? jet W 80 kN, S 30 m2, sea level, T 25 kN, CD0 0.02, AR 8, e 0.8",
         "aero_max_climb_angle_jet",
         "V",
         {}},
    };
    expect_read_as(cases, Notes::Ignored);
}

// Flying "for best L/D" is flying at minimum drag: the lift coefficient and the speed asked for it
// are the minimum-drag ones, never those of the best jet range.
TEST(QuestionWords, ForBestLiftToDragIsAtMinimumDrag) {
    const ov::JsonValue flown = ask("What CL should I fly for best L/D if our polar is CD0 0.03, AR 7.4, e 0.75?");
    EXPECT_NE(text_at(flown, {"target"}), "CL_mr");
    const ReadCase cases[] = {
        {"CL for max L/D with CD0 0.012, AR 22, e 0.9", "aero_drag_polar_optimum", "CL_md", {}},
        {"speed for maximum L/D, W 50 kN, S 30 m2, h 3000 m, CD0 0.02, AR 8, e 0.8",
         "aero_min_drag_power_speeds",
         "V_md",
         {}},
    };
    expect_read_as(cases, Notes::Ignored);
}

// The scene and the asked quantity in the words people use, read in the model's words and noted:
// a convex corner is an expansion, a wedge half-angle the deflection, a thin-airfoil section the
// section slope's default, a height above the ground the height lost, the Carson speed the best
// jet range speed.
TEST(QuestionWords, TheSceneInOtherWordsIsReadInTheModelsWords) {
    const ReadCase cases[] = {
        {"A Mach 2.5 flow turns 10 degrees around a convex corner; downstream Mach number?",
         "aero_expansion_fan",
         "M2",
         {"'convex corner' read as 'expansion corner'"}},
        {"maximum wedge half-angle for an attached shock at Mach 2.5",
         "aero_max_deflection_angle",
         "theta_max_deg",
         {"'wedge half-angle' read as 'deflection angle'"}},
        {"lift-curve slope of an elliptic wing of aspect ratio 6 at 4 deg with thin-airfoil sections",
         "aero_elliptic_wing_lifting_line",
         "CL_alpha",
         {"'thin airfoil sections' read as a0 at its default"}},
        {"Engine out at 6,000 ft above the ground with a glide ratio of 12. How far can it glide?",
         "aero_glide_range",
         "range",
         {"'above the ground' read as 'height'", "'glide ratio' read as 'lift-to-drag ratio'"}},
        {"orbital period of a LEO at 400 km", "aero_circular_orbit", "T", {"'LEO' read as 'low earth orbit'"}},
        // The flow a question's values are said of is the flow whose inputs they are: no mass flow asked.
        {"What's the steepest wedge I can put in a Mach 2.5 flow and keep the shock attached?",
         "aero_max_deflection_angle",
         "theta_max_deg",
         {"'wedge' read as 'deflection'"}},
        {"What is T/T0 at the exit where A/A* = 6, flow is supersonic?", "aero_mach_from_area_ratio", "T_T0", {}},
        // A transfer between the named orbits heading the question, its result asked after them.
        {"hohmann transfer LEO 300 km to GEO 35,786 km, total dv",
         "aero_bielliptic_transfer",
         "dv_hohmann",
         {"'LEO' read as 'low earth orbit'", "'geo' read as h2 = 35786 km", "'hohmann' read as hb = h2"}},
        {"Carson speed of a jet: W 500 kN, S 300 m2, CD0 0.018, AR 9, e 0.82 at 10,000 m",
         "aero_min_drag_power_speeds",
         "V_mr",
         {"'Carson speed' read as 'best-range speed'"}},
    };
    expect_read_as(cases, Notes::Checked);
}

// Abbreviations of the model's quantities (in brackets too: "(R/C)max") and a phrase written with
// hyphens read as the model's words; an abbreviation inside a symbol ("de/da") stays part of it, and a closing "ISA?"
// states the atmosphere rather than asking for it.
TEST(QuestionWords, AcronymsAndHyphenatedPhrasesReadAsTheModelsWords) {
    const ReadCase cases[] = {
        {"DA calc: hp 1500 m, OAT 40 degC", "aero_density_altitude", "h_rho", {"'DA' read as 'density altitude'"}},
        {"BC: 80 kg, Cd 0.9, A 0.25 m2",
         "aero_ballistic_coefficient",
         "beta",
         {"'BC' read as 'ballistic coefficient'"}},
        {"opt. area ratio of a nozzle: pc 3000 psi, pa 14.7 psi, gamma 1.2",
         "aero_optimum_area_ratio",
         "eps",
         {"'opt' read as 'optimum'"}},
        {"static margin? h_ac 0.25, a_w 4.6/rad, a_t 3.9/rad, St/S 0.2, lt/c 3, de/da 0.4, h_cg 0.3, eta_t 0.9",
         "aero_neutral_point",
         "SM",
         {}},
        {"TAS at 250 KCAS, 18,000 ft pressure altitude, ISA?", "aero_true_airspeed_from_calibrated", "TAS_kt", {}},
        {"Sun-synch orbit at 400 nautical miles, what inclination do I need?",
         "aero_sun_synchronous_inclination",
         "i_deg",
         {"'Sun-synch' read as 'sun synchronous'"}},
        {"svc ceiling in ft: W 50,000 lbf, T0 15,000 lbf, S 900 ft2, CD0 .02, AR 8, e .8",
         "aero_service_ceiling_jet",
         "h_s_ft",
         {"'svc' read as 'service'"}},
        {"h = 50 km, geopotential alt?",
         "aero_geopotential_altitude",
         "H",
         {"'geopotential alt' read as 'geopotential height'"}},
        {"critical Mach number with the PG correction for a low-speed minimum Cp of -0.8?",
         "aero_critical_mach",
         "M_cr",
         {"'PG' read as 'prandtl-glauert'"}},
        {"neutral pt? h_ac 0.25, a_w 4.6/rad, a_t 3.9/rad, St/S 0.2, lt/c 3, de/da 0.4, h_cg 0.3",
         "aero_neutral_point",
         "h_n",
         {"'neutral pt' read as 'neutral point'"}},
        {"coverage half-angle of a sat at 600 km, min elev 5 deg",
         "aero_satellite_coverage",
         "lambda_deg",
         {"'coverage half-angle' read as 'earth central angle'"}},
        {"standard day, what's the OAT at FL350?",
         "aero_isa_properties",
         "T",
         {"'what's the OAT' read as 'what's the outside air temperature'", "FL350 read as pressure altitude 35000 ft"}},
        {"a sat that passes at the same local time every day, orbiting at 700 km: what inclination?",
         "aero_sun_synchronous_inclination",
         "i_deg",
         {"'same local time' read as 'sun-synchronous'"}},
        {"NP? h_ac 0.26, a_w 5.0/rad, a_t 4.0/rad, St/S 0.2, lt/c 3.2, de/da 0.45, h_cg 0.3",
         "aero_neutral_point",
         "h_n",
         {"'NP' read as 'neutral point'"}},
        {"NS at M 3: p2/p1?", "aero_normal_shock", "p2_p1", {"'NS' read as 'normal shock'"}},
        // A short form in brackets with its extreme after it, and a symbol written with an underscore.
        {"(R/C)max: W 10 kN, S 15 m2, P 100 kW, eta 0.8, CD0 0.03, AR 7, e 0.8, h 1000 m",
         "aero_max_rate_of_climb_prop",
         "RC_max",
         {"'(R/C)max' read as 'maximum rate of climb'"}},
        {"gamma_max: W 50 kN, S 20 m2, h 1000 m, T 15 kN, CD0 .022, AR 7, e .8",
         "aero_max_climb_angle_jet",
         "gamma_max_deg",
         {"'gamma_max' read as 'maximum climb angle'"}},
        {"CL req'd: W 10 kN, S 14 m2, 45 m/s at 1000 m",
         "aero_level_flight_lift_coefficient",
         "CL",
         {"'req'd' read as 'required'"}},
        {"p/p0 at the exit, Ae/A* 10, supersonic", "aero_mach_from_area_ratio", "p_p0", {"'Ae/A*' read as 'a/a*'"}},
        {"velocity increment of a stage: Isp 300 s, m0 50 t, mf 20 t",
         "aero_rocket_delta_v",
         "dv",
         {"'velocity increment' read as 'delta-v'"}},
        // The distance an aircraft covers is its distance, no coverage of a satellite.
        {"A glider of L/D 30 loses 900 m of height. The distance covered?",
         "aero_glide_range",
         "range",
         {"'distance covered' read as 'distance'"}},
        // A verb of the model's noun ("deflected"), a shock's location as its position, and the
        // gas of a cold-gas thruster as its propellant.
        {"Mach 3 flow meets a shock at 30 degrees to it. How much is the flow deflected?",
         "aero_oblique_shock_from_wave_angle",
         "theta_deg",
         {}},
        {"CD nozzle, Ae/At 2.5, reservoir 500 kPa, back pressure 400 kPa: shock location As/At?",
         "aero_nozzle_normal_shock",
         "As_At",
         {"'shock location' read as 'shock position'"}},
        {"How many grams of gas for 30 m/s from a 65 s Isp cold gas thruster, dry mass 4 kg?",
         "aero_propellant_for_delta_v",
         "mp",
         {}},
        // An orbit's inclination by its symbol, the temperature asked at a place, gravity clipped.
        {"SSO i for 700 km", "aero_sun_synchronous_inclination", "i_deg", {"'SSO i' read as 'sso inclination'"}},
        {"OAT at FL250 on a standard day, in °C?",
         "aero_isa_properties",
         "T",
         {"'OAT at' read as 'outside air temperature at'", "FL250 read as pressure altitude 25000 ft"}},
        {"grav loss of a 120 s vertical burn, Isp 290 s, 40 t down to 16 t", "aero_delta_v_gravity_loss", "loss", {}},
    };
    expect_read_as(cases, Notes::Checked);
}

// Words that qualify without changing the result: a flow that expands, a maximum said as the
// peak, a total of the engines' thrust or power (a total pressure is the stagnation one); and a
// result asked by the formula its meaning writes.
TEST(QuestionWords, AQualifierThatChangesNothingDoesNotVeto) {
    const ReadCase cases[] = {
        {"Mach 2.4 flow expands around a 10 deg corner. Downstream Mach number?", "aero_expansion_fan", "M2", {}},
        {"speed at max deceleration of a 300 kg body, CD 1.0, A 0.5 m^2, entry at 7 km/s, 30 deg entry angle",
         "aero_ballistic_entry_peak_deceleration",
         "V_peak",
         {}},
        {"max rate of climb of a twin jet: total thrust 60 kN, weight 200 kN, wing 60 m2, CD0 0.02, AR 8, e 0.8 at "
         "sea level",
         "aero_max_rate_of_climb_jet",
         "RC_max",
         {}},
        {"max rate of climb of a twin prop: combined shaft power 400 kW, prop efficiency 0.8, weight 50 kN, wing 30 "
         "m2, CD0 0.03, AR 8, e 0.8 at sea level",
         "aero_max_rate_of_climb_prop",
         "RC_max",
         {}},
        {"m/(CD A) of a 200 kg capsule, CD 1.1, area 1.5 m^2", "aero_ballistic_coefficient", "beta", {}},
        // The specific impulse of an expansion to the ambient is the one at optimum expansion.
        {"Isp for optimum expansion to sea level: pc 7 MPa, Tc 3300 K, Mw 21 g/mol, gamma 1.22, pe 101 kPa",
         "aero_ideal_exhaust_velocity",
         "Isp",
         {}},
    };
    expect_read_as(cases, Notes::Ignored);
    EXPECT_NE(text_at(ask("pressure altitude for a total pressure of 50 kPa"), {"outcome"}), "SOLVED");
}

// A word asking for an extreme ("maximum", "largest") before a noun the model has no extreme
// of names that quantity at the stated conditions; where the model joins them ("maximum climb
// angle", "minimum drag") the capability must hold that quantity. "coeff", "optimal" and
// "precession" are the model's "coefficient", "optimum" and "drift".
TEST(QuestionWords, AnExtremeTheModelDoesNotNameDoesNotVeto) {
    const ReadCase cases[] = {
        {"What is the maximum range of a turboprop of 20 tonnes at start, 17 tonnes at end, eta_p 0.82, power "
         "specific fuel consumption 7.5e-8 kg/J and best L/D 16?",
         "aero_breguet_range_prop",
         "R",
         {}},
        {"jet with L/D 16 and TSFC 0.7 1/hr, starting weight 60,000 lbf, ending weight 45,000 lbf - max endurance in "
         "hours?",
         "aero_breguet_endurance_jet",
         "E_h",
         {}},
        {"What is the largest wedge half-angle that still gives an attached oblique shock at Mach 3?",
         "aero_max_deflection_angle",
         "theta_max_deg",
         {}},
        {"lift coeff, 150 kts TAS at 8,000 ft, weight 3,000 lbf, wing area 180 ft^2",
         "aero_level_flight_lift_coefficient",
         "CL",
         {}},
        {"My satellite is at 800 km circular, i = 98.6 deg. What is the node precession rate caused by earth "
         "oblateness?",
         "aero_j2_nodal_regression",
         "raan_rate_deg_day",
         {}},
        {"optimal area ratio Ae/At, pc 1000 psia, ambient 5 psia, k 1.25", "aero_optimum_area_ratio", "eps", {}},
        {"Vy for a 1200 kg prop plane? S 16 m^2, at 1500 m, shaft power 120 kW, eta 0.8, CD0 0.025, AR 8, e 0.8",
         "aero_max_rate_of_climb_prop",
         "V",
         {}},
        {"max climb gradient angle (deg) for jet at 10,000 ft: weight 20,000 lbf, wing 320 sq ft, thrust 6,000 lbf, "
         "cd0 0.022, AR 7, oswald 0.82",
         "aero_max_climb_angle_jet",
         "gamma_max_deg",
         {}},
    };
    expect_read_as(cases, Notes::Ignored);
    // The model names a minimum drag: an induced drag is not it.
    EXPECT_NE(text_at(ask("minimum drag of a 60 kN aircraft with a 30 m2 wing, AR 9, e 0.85, at 150 m/s and 5000 m"),
                      {"outcome"}),
              "SOLVED");
}

// A conversion asks for what it converts to; the geopotential altitude is the geopotential height.
TEST(QuestionWords, AConversionAsksForWhatItConvertsTo) {
    const ReadCase cases[] = {
        {"Convert a geometric altitude of 20 km to geopotential altitude.", "aero_geopotential_altitude", "H", {}},
        {"Convert 300 km/h CAS to TAS at 3,000 m pressure altitude on a standard day.",
         "aero_true_airspeed_from_calibrated",
         "TAS",
         {}},
    };
    expect_read_as(cases, Notes::Ignored);
}

// A word outside the capability vetoes it only when another capability uses the word and takes
// the same values: an engine's power, a rate of climb written ROC, a jet's stall speed.
TEST(QuestionWords, UnusedWordsVetoOnlyForARival) {
    for (const char* question :
         {"best rate of climb of a prop plane weighing 12 kN, wing area 16 m2, 120 kW engine, prop efficiency 0.8, CD0 "
          "0.025, AR 7.5, e 0.8 at sea level",
          "equivalent stall speed of a 60 kN jet with 28 m^2 wing, CL max 2.4, at 2000 m"}) {
        SCOPED_TRACE(question);
        EXPECT_EQ(text_at(ask(question), {"outcome"}), "SOLVED");
    }
}

// Words the question uses otherwise than as another capability's or an operation veto nothing:
// "level" of "sea level" read as the ambient pressure, "times" that "how many" counts, a "/" that
// writes the answer's unit, and the Fanning form of the friction length read as the Darcy one.
TEST(QuestionWords, WordsReadOtherwiseVetoNothing) {
    const ReadCase cases[] = {
        {"thrust coefficient at sea level for gamma 1.25, area ratio 8, pc 7 MPa",
         "aero_thrust_coefficient",
         "CF",
         {"'sea level' read as pa = 1 atm"}},
        {"how many times a day does a satellite in an 800 km circular orbit go round?",
         "aero_circular_orbit",
         "revs_per_day",
         {}},
        {"escape velocity at 2000 km altitude, km/s", "aero_escape_speed", "v_esc", {}},
        {"Fanno duct, inlet Mach 0.3: 4fL*/D to choke?", "aero_fanno_flow", "fLD", {"'4fL*/D' read as 'fL*/D'"}},
    };
    expect_read_as(cases, Notes::Checked);
}

// Another fluid, planet or field is out of scope, with the closest capabilities and the word
// that put it there; a planet whose atmosphere the question states is not.
TEST(QuestionWords, OtherFluidsPlanetsAndFieldsAreOutOfScope) {
    const std::pair<const char*, const char*> cases[] = {
        {"Reynolds number of water flowing at 2 m/s in a 5 cm pipe", "(another fluid than air: 'water')"},
        {"escape speed on Mars from the surface", "(another planet than the Earth: 'mars')"},
        {"thermal efficiency of a Carnot engine between 300 K and 600 K", "(another field: 'carnot')"},
        {"turning radius of a car at 60 mph with a tyre friction coefficient of 0.8", "(a vehicle on the road: 'car')"},
        {"thermal efficiency of an ideal Brayton cycle with a pressure ratio of 12",
         "(the cycle of a heat engine: 'brayton')"},
        {"Hohmann transfer delta-v from Earth's orbit to Mars's orbit", "(another planet than the Earth: 'mars')"},
        {"Drag on a submarine moving at 10 knots underwater, drag coefficient 0.1, frontal area 20 m²?",
         "(another fluid than air: 'submarine')"},
        {"How long will a 28 V, 40 Ah battery keep a satellite running through eclipse if it draws 300 W?",
         "(another field: 'battery')"},
        {"stagnation temperature of steam at 150 m/s with a static temperature of 450 K",
         "(another fluid than air: 'steam')"},
        {"power of a probe heater on a 28 volt bus drawing 4 amps", "(electrical power: 'heater')"},
        {"wind chill for a runner at 5 °C in a 30 km/h breeze", "(a temperature as the body feels it: 'chill')"},
        {"stagnation-point heating in W/cm^2 of a capsule at 7 km/s and 50 km",
         "(a result of a quantity this model has none of: 'W/cm^2')"},
        {"How thick must the ablator be to keep the capsule's structure below 200 °C over a 400 s entry?",
         "(the sizing of a thermal protection: 'ablator')"},
        {"Reynolds number of blood at 0.3 m/s in a 4 mm tube", "(another fluid than air: 'blood')"},
        {"escape velocity from the surface of Ceres", "(another body than the Earth: 'ceres')"},
        {"escape speed from the Sun's surface", "(another body than the Earth: 'sun')"},
        {"drag of a yacht sailing at 8 knots with a wetted area of 30 m^2",
         "(a vehicle on water or on rails: 'yacht')"},
        {"fuel price for 12,000 kg of jet fuel at 0.8 per kg", "(money: 'price')"},
        {"how many ohms does a 28 V probe need to draw 200 W", "(electrical power: 'ohms')"},
        {"spar bending moment of a 1,100 kg aircraft at 3.8 g", "(the strength of a structure: 'spar')"},
        {"heat index at 35 °C and 60 % humidity", "(the weather as the body feels it: 'humidity')"},
        {"how long can a pilot hold 9 g before blackout", "(the human body: 'blackout')"},
        {"noise in dB 300 m from a jet at takeoff thrust", "(sound: 'noise')"},
        {"orbital decay time of a 500 kg satellite at 300 km",
         "(orbital mechanics this model does not compute: 'decay')"},
        {"how long to bake bread at 5,000 ft", "(cooking: 'bake')"},
        {"drag on a golf ball hit at 70 m/s", "(a ball in a game: 'golf')"},
        {"pressure at the bottom of a 4 m deep swimming pool", "(another fluid than air: 'swimming')"},
        {"how far does a 3 m steel tie rod stretch under 20 kN", "(the material or a member of a structure: 'steel')"},
        {"how long does a 5000 mAh lithium pack run a 60 W drone", "(electrical power: 'mah')"},
        {"sonic boom overpressure under a jet at Mach 1.4 and 12 km", "(the sonic boom: 'boom')"},
        // A sentence of talk that names another world is no framing to drop.
        {"Reading about the Dragonfly drone going to Titan. How fast does sound travel 10 km up there?",
         "(another planet than the Earth: 'titan')"},
        {"ascent rate of a hydrogen balloon of 2 m diameter lifting 3 kg", "(a craft lighter than air: 'balloon')"},
        {"takeoff distance over a 50 ft obstacle: W 50 kN, S 25 m^2, sea level, T 15 kN, mu 0.02, CL 0.1, CD 0.03, "
         "VLO 60 m/s",
         "(the airborne distance over an obstacle: 'obstacle')"},
        {"normal shock M1 = 2.5, entropy change", "(entropy, which this model does not compute: 'entropy')"},
        {"power a wind turbine of 40 m diameter draws from a 10 m/s breeze",
         "(energy drawn from the wind: 'wind turbine')"},
        {"speed of sound in argon at 250 K", "(another gas than air: 'argon')"},
        {"ground roll on a 3% upslope runway: 900 kg, S 14 m2, 2500 N thrust, mu 0.04, CL 0.5, CD 0.05, VLO 30 m/s",
         "(a sloping runway: 'upslope')"},
        {"total impulse of a motor giving 5 kN for 20 s", "(a quantity this model does not compute: 'total impulse')"},
        {"fuel flow in kg/h of a jet cruising with TSFC 0.7 lb/lbf/h, L/D 15, 400 kN",
         "(a quantity this model does not compute: 'fuel flow')"},
        {"peak dynamic pressure of a 900 kg capsule entering at 7 km/s, CD 1.2, A 4 m^2",
         "(a quantity this model does not compute: 'peak dynamic')"},
        {"tip Mach of a 2.4 m rotor at 2400 rpm, sea level", "(a quantity this model does not compute: 'tip mach')"},
        {"Mach number if the Mach lines lie at 25 deg to the stream",
         "(a quantity this model does not compute: 'mach lines')"},
        // A runway's wind components are no wind triangle: it has no course, airspeed or heading to give.
        {"headwind component on runway 36 with wind 020 at 25 kt",
         "(a quantity this model does not compute: 'headwind component')"},
        {"is it legal to fly a drone 150 m above a town?", "(the law: 'legal')"},
        {"which propeller would you recommend for a 1,000 kg homebuilt?", "(advice on a choice: 'recommend')"},
    };
    for (const auto& [question, why] : cases) {
        SCOPED_TRACE(question);
        const ov::JsonValue answer = ask(question);
        EXPECT_EQ(text_at(answer, {"outcome"}), "OUT_OF_SCOPE");
        EXPECT_NE(text_at(answer, {"message"}).find(why), std::string::npos) << text_at(answer, {"message"});
        EXPECT_NE(answer.find("alternatives"), nullptr);
    }
    EXPECT_EQ(
        text_at(ask("peak deceleration on Mars: m = 250 kg, CD = 1.4, A = 3 m^2, VE = 5.5 km/s, gamma_e = 15 deg, "
                    "H = 11.1 km, rho0 = 0.02 kg/m^3"),
                {"outcome"}),
        "SOLVED");
    // A craft lighter than air that states the model's input (a pressure it reads) is read.
    EXPECT_EQ(text_at(ask("A sounding balloon reads a static pressure of 30 kPa: what is its pressure altitude?"),
                      {"outcome"}),
              "SOLVED");
    // A word of another field written as in a name of the model stays the model's.
    EXPECT_EQ(text_at(ask("inclination of a sun-synch orbit at 600 km"), {"outcome"}), "SOLVED");
    // Another gas whose properties the question states is read; a pair's words apart are the model's.
    EXPECT_EQ(text_at(ask("area ratio A/A* for Mach 3 in argon, gamma 1.667"), {"outcome"}), "SOLVED");
    EXPECT_EQ(text_at(ask("Mach 2.4 - wave angle at the maximum deflection?"), {"outcome"}), "SOLVED");
    EXPECT_EQ(text_at(ask("turbine-powered jet at 200 kt TAS on course 090, wind from 360 at 30 kt: ground speed?"),
                      {"outcome"}),
              "SOLVED");
}

// A craft or vehicle the model does not fly changes only what it carries or drives: the air where
// it is, a flow over its shape, stay the model's; its lift, weight, thrust or speed do not. A
// word in a unit's name is the unit.
TEST(QuestionWords, AVehicleOfAnotherKindRefusesOnlyWhatItChanges) {
    const std::pair<const char*, const char*> answered[] = {
        {"A weather balloon floats at 20 km. What is the air density there in the standard atmosphere?",
         "aero_isa_properties"},
        {"the boat-tail of a projectile turns the flow by 10 degrees at Mach 2.5: p2/p1 across the expansion fan?",
         "aero_expansion_fan"},
        {"Static pressure is 28.5 inches of mercury. Pressure altitude?", "aero_pressure_altitude"},
        // A ferry flight is an aircraft's own.
        {"Ferry flight of a bizjet: 2,200 nm, 430 KTAS, TSFC 0.65 per hour, L/D 15, 36,000 lbf at the start. Fuel "
         "weight burned?",
         "aero_jet_fuel_for_range"},
    };
    for (const auto& [question, capability] : answered) {
        SCOPED_TRACE(question);
        const ov::JsonValue answer = ask(question);
        EXPECT_EQ(text_at(answer, {"outcome"}), "SOLVED") << text_at(answer, {"message"});
        EXPECT_EQ(text_at(answer, {"capability"}), capability);
    }
    const std::pair<const char*, const char*> refused[] = {
        {"stall speed of a blimp of 2,000 kg with 100 m^2 of fin area and CLmax 0.5 at sea level",
         "(a craft lighter than air: 'blimp')"},
        {"A ship propeller 3 m in diameter gives 50 kN of thrust at 6 m/s: ideal efficiency?",
         "(a vehicle on water or on rails: 'ship')"},
        {"ship propeller 2 m in diameter, 20 kN at 5 m/s in sea water of density 1025 kg/m^3: ideal efficiency?",
         "(a vehicle on water or on rails: 'ship')"},
        {"fuel burned by a ferry crossing 40 km at 10 m/s", "(a vehicle on water or on rails: 'ferry')"},
    };
    for (const auto& [question, why] : refused) {
        SCOPED_TRACE(question);
        const ov::JsonValue answer = ask(question);
        EXPECT_EQ(text_at(answer, {"outcome"}), "OUT_OF_SCOPE");
        EXPECT_NE(text_at(answer, {"message"}).find(why), std::string::npos) << text_at(answer, {"message"});
    }
}

// A thing the model marks as named in passing (a part aboard, a gadget) vetoes a complete reading
// only in the sentence that asks; a vehicle or fluid of another kind vetoes from any sentence.
TEST(QuestionWords, AThingNamedInPassingVetoesOnlyInTheAskingSentence) {
    const std::pair<const char*, const char*> answered[] = {
        {"We moved the battery to the nose and the cg is now at 0.28 MAC. Wing ac at 0.25 MAC, a_w 4.8 per rad, "
         "a_t 4.2 per rad, tail area ratio 0.2, lt/c 3.5, downwash gradient 0.4, tail efficiency 0.9. Static margin?",
         "aero_neutral_point"},
        {"The pitot sits on a boom ahead of the nose. We fly 150 m/s true at 3 km pressure altitude. Impact pressure?",
         "aero_calibrated_airspeed"},
    };
    for (const auto& [question, capability] : answered) {
        SCOPED_TRACE(question);
        const ov::JsonValue answer = ask(question);
        EXPECT_EQ(text_at(answer, {"outcome"}), "SOLVED") << text_at(answer, {"message"});
        EXPECT_EQ(text_at(answer, {"capability"}), capability);
    }
    const std::pair<const char*, const char*> refused[] = {
        {"static margin after moving the battery to the nose: cg at 0.28 MAC, wing ac at 0.25 MAC, a_w 4.8 per rad, "
         "a_t 4.2 per rad, tail area ratio 0.2, lt/c 3.5, downwash gradient 0.4, tail efficiency 0.9",
         "(another field: 'battery')"},
        {"Impact pressure at the tip of the boom at 150 m/s true and 3 km pressure altitude?",
         "(the sonic boom: 'boom')"},
        {"A boat moves at 10 m/s at sea level. What's the dynamic pressure?",
         "(a vehicle on water or on rails: 'boat')"},
    };
    for (const auto& [question, why] : refused) {
        SCOPED_TRACE(question);
        const ov::JsonValue answer = ask(question);
        EXPECT_EQ(text_at(answer, {"outcome"}), "OUT_OF_SCOPE");
        EXPECT_NE(text_at(answer, {"message"}).find(why), std::string::npos) << text_at(answer, {"message"});
    }
}

// A combat ceiling is the service ceiling where the best rate of climb is 500 ft/min: that rate
// is read with it, and another rate stated beside it is not placed.
TEST(QuestionWords, ACombatCeilingIsTheServiceCeilingAtItsRateOfClimb) {
    const ov::JsonValue answer = ask("combat ceiling of a jet: W 80 kN, S 30 m^2, T0 25 kN, CD0 0.02, AR 8, e 0.8");
    EXPECT_EQ(text_at(answer, {"outcome"}), "SOLVED") << text_at(answer, {"message"});
    EXPECT_EQ(text_at(answer, {"capability"}), "aero_service_ceiling_jet");
    EXPECT_EQ(text_at(answer, {"inputs", "RCs"}), "500 ft/min");
    EXPECT_NE(text_at(ask("combat ceiling (300 ft/min) of a jet: W 80 kN, S 30 m^2, T0 25 kN, CD0 0.02, AR 8, e 0.8"),
                      {"outcome"}),
              "SOLVED");
}

// "nm" after a distance is the nautical mile pilots write, however the number is grouped.
TEST(QuestionWords, NmIsTheNauticalMile) {
    for (const char* question : {"weight at the end of a 1,200 nm cruise at 430 KTAS, TSFC 0.65 lb/(lbf*h), L/D 14, "
                                 "starting at 90,000 lbf",
                                 "end-of-cruise weight for 800 NM at 250 m/s, c 1.8e-5 kg/(N s), L/D 15, W0 400 kN"}) {
        const ov::JsonValue answer = ask(question);
        ASSERT_EQ(text_at(answer, {"outcome"}), "SOLVED") << question << ": " << text_at(answer, {"message"});
        EXPECT_TRUE(text_at(answer, {"inputs", "R"}).ends_with(" nmi")) << question;
    }
}

// The answer's headline is the asked output, in the unit the question asks for.
TEST(QuestionWords, TheAskedOutputIsTheHeadline) {
    const ov::JsonValue answer =
        ask("stall speed in knots of a 2400 lbf aircraft with 174 sq ft wing, CLmax 1.6, at sea level");
    ASSERT_EQ(text_at(answer, {"outcome"}), "SOLVED") << text_at(answer, {"message"});
    EXPECT_EQ(text_at(answer, {"target"}), "V_stall_kt");
    EXPECT_EQ(text_at(answer, {"answer", "solved_for"}), "V_stall_kt");
    const ov::JsonValue* values = answer.find("answer")->find("values");
    ASSERT_NE(values, nullptr);
    for (const ov::JsonValue& row : values->items()) {
        if (row.items()[0].as_string() == "V_stall_kt") {
            EXPECT_EQ(answer.find("answer")->find("value")->number_value(), row.items()[1].number_value());
        }
    }
}

// Values listed per stage fill the list inputs in stage order, with their units read in the unit
// the input names (a stage's initial mass is its mass at ignition, its final mass at burnout); a count of stages fills
// the count input; an orbit written as perigee x apogee fills the two altitudes, and orbits "between" one altitude
// "and" another are the two ends; so are the chamber and exit pressures of an expansion "from" one "to" another.
// A transfer "via" an altitude has it as its intermediate apoapsis.
TEST(QuestionWords, ListedAndPairedValuesAreRead) {
    const InputsCase cases[] = {
        {"three-stage launcher: Isp 280/320/440 s, ignition masses 300 t / 90 t / 20 t, burnout masses 120 t / "
         "40 t / 8 t. total delta-v?",
         "aero_multistage_delta_v",
         R"({"Isp":[280.0,320.0,440.0],"m0":[300000.0,90000.0,20000.0],"mf":[120000.0,40000.0,8000.0]})"},
        {"stage one: Isp 270 s, ignition mass 80,000 kg, burnout mass 30,000 kg; stage two: Isp 330 s, ignition "
         "mass 25,000 kg, burnout mass 9,000 kg. delta-v of the multistage rocket?",
         "aero_multistage_delta_v", R"({"Isp":[270.0,330.0],"m0":[80000.0,25000.0],"mf":[30000.0,9000.0]})"},
        {"optimal staging of a two stage rocket with Isp 300 s and 420 s, eps 0.1 and 0.12, dv 8.8 km/s, payload 3 t",
         "aero_optimal_staging", R"({"Isp":[300.0,420.0],"eps":[0.1,0.12],"dv":"8.8 km/s","m_pl":"3 t"})"},
        {"Two-stage rocket. Stage 1: Isp 280 s, m0 = 100 t, mf = 40 t. Stage 2: Isp 350 s, m0 = 30 t, mf = 10 t. "
         "Total delta-v?",
         "aero_multistage_delta_v", R"({"Isp":[280.0,350.0],"m0":[100000.0,30000.0],"mf":[40000.0,10000.0]})"},
        {"optimum staging, 3 stages: Isp 290, 320 and 440 s; structural coefficients 0.08 each; dv 9.2 km/s; "
         "payload 1 t. lift-off mass?",
         "aero_optimal_staging", R"({"Isp":[290.0,320.0,440.0],"eps":[0.08,0.08,0.08],"dv":"9.2 km/s","m_pl":"1 t"})"},
        {"three stage rocket with specific impulses 290, 320 and 450 s; initial masses 400, 100, 20 t; final masses "
         "150, 40, 8 t. delta-v?",
         "aero_multistage_delta_v",
         R"({"Isp":[290.0,320.0,450.0],"m0":[400000.0,100000.0,20000.0],"mf":[150000.0,40000.0,8000.0]})"},
        {"nodal regression rate of a 400 km x 1,000 km orbit inclined at 60 deg, in deg/day",
         "aero_j2_nodal_regression", R"({"hp":"400 km","i":"60 deg","ha":"1000 km"})"},
        {"nodal regression rate of a 400 by 1,000 km orbit inclined at 60 deg, in deg/day", "aero_j2_nodal_regression",
         R"({"hp":"400 km","i":"60 deg","ha":"1000 km"})"},
        // An expansion "from" one pressure "to" another starts in the chamber and ends at the exit.
        {"exhaust velocity of an ideal expansion from 7 MPa to 70 kPa, Tc 3200 K, Mw 22 g/mol, gamma 1.2",
         "aero_ideal_exhaust_velocity", R"({"Tc":"3200 K","Mw":"22 g/mol","gamma":1.2,"pc":"7 MPa","pe":"70 kPa"})"},
        {"bi-elliptic transfer between circular orbits at 6000 km and 90000 km altitude, intermediate apoapsis "
         "altitude 200000 km: total delta-v?",
         "aero_bielliptic_transfer", R"({"h1":"6000 km","h2":"90000 km","hb":"200000 km"})"},
        {"bi-elliptic transfer 300 km to 100000 km via 200000 km, time of flight in days", "aero_bielliptic_transfer",
         R"({"h1":"300 km","h2":"100000 km","hb":"200000 km"})"},
        // "&" joins a list as "and" does; a list after a Greek letter is the input of that symbol.
        {"optimal staging of a two stage rocket with Isp 300 & 420 s, ε 0.1 & 0.12, dv 8.8 km/s, payload 3 t",
         "aero_optimal_staging", R"({"Isp":[300.0,420.0],"eps":[0.1,0.12],"dv":"8.8 km/s","m_pl":"3 t"})"},
        // A list's items are set apart by one mark: the comma after "0.1/0.12" ends that list.
        {"optimal staging of 2 stages at 300/420 s, eps 0.1/0.12, 8.8 km/s, 3 t payload", "aero_optimal_staging",
         R"({"Isp":[300.0,420.0],"eps":[0.1,0.12],"dv":"8.8 km/s","m_pl":"3 t"})"},
        {"identical stages: four stages, Isp 310 s, eps 0.1, dv 9 km/s. payload fraction?",
         "aero_identical_stages_payload", R"({"n":4,"dv":"9 km/s","Isp":"310 s","eps":0.1})"},
    };
    expect_inputs_read(cases);
}

// A count written of a value ("2 x", "two zibs of ... each", "twin") is no value: a quantity the
// model sums over those items takes the count times the value for the whole, a capability of one
// item shares a whole among the items counted where one item is asked, and the notes say so.
TEST(QuestionWords, ACountOfItemsMultipliesOrSharesTheirValue) {
    const ReadCase cases[] = {
        {"bizjet, 90 kN weight, S = 50 m2, 2 x 20 kN SL static thrust, CD0 0.022, AR 8, e 0.8. absolute ceiling?",
         "aero_absolute_ceiling_jet",
         "h_abs",
         {"'SL' read as 'sea level'", "2 x 20 kN read as a thrust of 40.0 kN"}},
        {"absolute ceiling: W 150 kN, S 60 m2, three engines of 50 kN each, CD0 0.02, AR 8, e 0.8",
         "aero_absolute_ceiling_jet",
         "h_abs",
         {"3 x 50 kN read as a thrust of 150.0 kN"}},
        {"max rate of climb of a propeller aircraft: W 40 kN, S 25 m2, twin 300 hp engines, prop efficiency 0.8, "
         "CD0 0.025, AR 8, e 0.8, sea level",
         "aero_max_rate_of_climb_prop",
         "RC_max",
         {"2 x 300 hp read as a power of 600.0 hp", "'sea level' read as h = 0 m"}},
        {"takeoff ground roll: W 200 kN, S 60 m2, 2 x 40 kN, mu 0.02, CL 0.3, CD 0.05, VLO 70 m/s, sea level",
         "aero_takeoff_ground_roll",
         "s",
         {"2 x 40 kN read as a thrust of 80.0 kN", "'sea level' read as h = 0 m"}},
        // Written without spaces, the count reads the same.
        {"takeoff ground roll: W 200 kN, S 60 m2, 2x40 kN, mu 0.02, CL 0.3, CD 0.05, VLO 70 m/s, sea level",
         "aero_takeoff_ground_roll",
         "s",
         {"2 x 40 kN read as a thrust of 80.0 kN", "'sea level' read as h = 0 m"}},
        {"Ideal hover power of each rotor: 8 kg hexacopter, six 0.4 m rotors, sea level",
         "aero_actuator_disk_hover",
         "P_ideal",
         {"8 kg read as the weight held in hover of 78.4532 N",
          "78.4532 N shared by 6 rotors: T read as 13.0755333333 N each", "'sea level' read as rho = 1.225 kg/m^3"}},
        // The words before the count label the value; a value counted or labelled by an item's word
        // is no weight, which leaves the weight the other value.
        {"absolute ceiling: 150 kN, S 60 m2, static thrust 2 x 50 kN, CD0 0.02, AR 8, e 0.8",
         "aero_absolute_ceiling_jet",
         "h_abs",
         {"2 x 50 kN read as a thrust of 100.0 kN"}},
        {"takeoff ground roll: 20 t, S 60 m2, 2 x 40 kN, mu 0.02, CL 0.3, CD 0.05, VLO 70 m/s, sea level",
         "aero_takeoff_ground_roll",
         "s",
         {"20 t read as a weight of 196133.0 N", "2 x 40 kN read as a thrust of 80.0 kN",
          "'sea level' read as h = 0 m"}},
        {"steepest climb angle: 9,000 lb, S 200 ft2, both engines together 3000 lbf, CD0 0.02, AR 8, e 0.8, sea "
         "level",
         "aero_max_climb_angle_jet",
         "gamma_max_deg",
         {"'sea level' read as h = 0 m"}},
        // One item's value, and the whole said as such, stay as written.
        {"hover power per rotor: rotor thrust 50 N, four rotors, 0.5 m rotor, sea level",
         "aero_actuator_disk_hover",
         "P_ideal",
         {"'sea level' read as rho = 1.225 kg/m^3"}},
        // A count of one shares nothing: the whole is the one item's.
        {"Induced velocity in hover: single rotor of 0.8 m, 60 N thrust, sea level",
         "aero_actuator_disk_hover",
         "v_i",
         {"'sea level' read as rho = 1.225 kg/m^3"}},
        {"steepest climb angle at sea level: W 95 kN, two engines with 24 kN total, S 31 m2, AR 8.2, e 0.8, CD0 "
         "0.021",
         "aero_max_climb_angle_jet",
         "gamma_max_deg",
         {"'sea level' read as h = 0 m"}},
    };
    expect_read_as(cases, Notes::Checked);
    // No count of the items, or a whole given to a capability of one item that asks for no one item.
    for (const char* refused :
         {"steepest climb angle at sea level: W 95 kN, thrust 12 kN each, S 31 m2, AR 8.2, e 0.8, CD0 0.021",
          "Quad build: 2 kg all-up, four 0.254 m props, air density 1.225 kg/m^3. Ideal hover power?",
          "hover power: 2 x 50 N, 0.5 m rotor, sea level"}) {
        SCOPED_TRACE(refused);
        EXPECT_NE(text_at(ask(refused), {"outcome"}), "SOLVED");
    }
}

// "How long does ... take" asks for a time, "how fast does ... precess" a rate, "combined" is the
// model's "total", a pilot's "full 360" is the turn of 360 degrees, and "no reverse thrust" sets
// it to zero: no such word vetoes a complete reading.
TEST(QuestionWords, AVerbAfterHowChoosesTheQuantity) {
    const ReadCase cases[] = {
        {"How long does a full 360° turn take at 150 kt TAS with 25 deg of bank?",
         "aero_level_turn_bank",
         "t_360",
         {"'full 360' read as '360 turn'"}},
        {"An aircraft at 120 m/s pulls 3 g in a level coordinated turn. How long does a full 360 take?",
         "aero_level_turn_load_factor",
         "t_360",
         {"'full 360' read as '360 turn'"}},
        {"what is the combined delta v of a two stage sounding rocket with stage Isps of 230 s and 250 s, masses at "
         "ignition of 1,200 kg and 400 kg and masses at burnout of 500 kg and 150 kg?",
         "aero_multistage_delta_v",
         "dv",
         {"'delta v' read as 'delta-v'"}},
        {"ISS-like orbit, 420 km circular, i = 51.64°: how fast does the ascending node precess, in rad/s?",
         "aero_j2_nodal_regression",
         "raan_rate",
         {"'ascending node' read as 'node'", "'circular' read as ha at its default"}},
        {"how fast does the line of apsides rotate for a 250 km x 2,000 km orbit inclined at 98 degrees?",
         "aero_j2_apsidal_rotation",
         "argp_rate_deg_day",
         {}},
        {"time for the landing ground roll: field elevation 5,000 ft, weight 12,000 lbf, wing 250 ft², touchdown 100 "
         "kt, mu 0.35, CL 0.25, CD 0.09, no reverse thrust",
         "aero_landing_ground_roll",
         "t",
         {"'field elevation' read as 'field geometric altitude'", "'no reverse thrust' read as Tr = 0 N"}},
        // "how long until ..." asks for the time to what follows.
        {"How long until apogee? Vertical rocket, Isp 250 s, m0 1000 kg, mf 400 kg, burn time 40 s",
         "aero_vertical_rocket_trajectory",
         "t_apex",
         {}},
        {"how long until the airplane touches down, gliding from 1500 m at 25 m/s with L/D 12?",
         "aero_glide_range",
         "time",
         {}},
        // "how far ... deflected" or "... turned" asks for the angle the flow is turned through, not a distance.
        {"How far is the flow deflected by a 40 degree oblique shock at Mach 3?",
         "aero_oblique_shock_from_wave_angle",
         "theta_deg",
         {}},
        {"How far does a 30° shock deflect a Mach 2.5 stream?", "aero_oblique_shock_from_wave_angle", "theta_deg", {}},
        {"How far is the flow turned by a 35° shock at Mach 2.5?",
         "aero_oblique_shock_from_wave_angle",
         "theta_deg",
         {}},
        {"How far can the flow turn from sonic to Mach 3 (gamma 1.4)? Prandtl-Meyer angle",
         "aero_prandtl_meyer",
         "nu_deg",
         {}},
        // "how much ... turned" asks for the angle too; "before the shock detaches" for the largest one.
        {"How much can the flow be turned at Mach 3 before the shock detaches?",
         "aero_max_deflection_angle",
         "theta_max_deg",
         {}},
        // "how far ... roll" asks for the distance rolled on the ground, not a range flown.
        {"How far does it roll after touchdown with reverse thrust 40 kN? 50 t, 100 m², sea level, 65 m/s, mu 0.4, "
         "CL 0.2, CD 0.1",
         "aero_landing_ground_roll",
         "s",
         {"50 t read as a weight of 490332.5 N", "'sea level' read as h = 0 m"}},
        // "how fast ... climb" (or "go up") asks for the rate of climb, not the climb angle the verb names.
        {"How fast will my 1,000 kg homebuilt climb at 3,000 ft? 15 m2, 150 hp, eta 0.78, cd0 .026, AR 7.8, e .8",
         "aero_max_rate_of_climb_prop",
         "RC_max",
         {"1000 kg read as a weight of 9806.65 N"}},
        {"How fast can our bizjet go up? 20,000 lb, 330 sq ft, 10,000 ft, 6,500 lbf of thrust, CD0 0.02, AR 7.5, e 0.8",
         "aero_max_rate_of_climb_jet",
         "RC_max",
         {"'go up' read as 'climb'"}},
        // What "goes through" a throat each second is what flows through it: the mass flow.
        {"How much air goes through the throat every second? tank at 8 bar and 20°C, throat 1.5 cm²",
         "aero_choked_mass_flow",
         "mdot",
         {"'goes through' read as 'flows through'", "'air' read as gamma = 1.4"}},
        // "how hot does the air get" asks for the total air temperature, not the outside one it is given.
        {"how hot does the air get at the nose at 600 m/s when outside it is 220 K?",
         "aero_total_temperature",
         "T0",
         {}},
    };
    expect_read_as(cases, Notes::Checked);
}

// The station words place two stated values of a ratio's quantity ("ahead", "behind") and the
// output asked at a station ("behind it"); a value of another pressure, values at no station, and
// a capability the question never names ("pitot") answer nothing. A result asked at a nozzle's
// exit, where its area ratio is stated, is the area-Mach relation's.
TEST(QuestionWords, ValuesAndResultsAtStationsAreReadOrRefused) {
    const std::vector<ReadCase> cases = {
        {"Behind a normal shock the static pressure is 300 kPa and ahead of it 60 kPa. What is the upstream Mach "
         "number?",
         "aero_normal_shock_from_pressure_ratio",
         "M1",
         {"300 kPa over 60 kPa read as p21 = 5.0"}},
        {"The static pressure jumps from 60 kPa to 300 kPa across a normal shock. What is the upstream Mach number?",
         "aero_normal_shock_from_pressure_ratio",
         "M1",
         {"300 kPa over 60 kPa read as p21 = 5.0"}},
        {"A normal shock has a static pressure ratio of 4.5. What is the Mach number behind it?",
         "aero_normal_shock_from_pressure_ratio",
         "M2",
         {}},
        {"deceleration in g's at 30 km for a capsule of 500 kg, Cd 1.1, area 2 m², entering at 7 km/s at 20 deg",
         "aero_ballistic_entry_velocity",
         "n",
         {}},
        {"A/A* = 4.2, supersonic branch: exit M?", "aero_mach_from_area_ratio", "M", {}},
        {"The nozzle exit sits at A/A* = 3 on the supersonic branch. Find the exit static-to-stagnation pressure "
         "ratio.",
         "aero_mach_from_area_ratio",
         "p_p0",
         {}},
    };
    expect_read_as(cases, Notes::Checked);
    for (const char* refused : {
             "Across a normal shock the static pressures are 60 kPa and 300 kPa. What is the Mach number?",
             "The stagnation pressure drops from 300 kPa to 200 kPa across a normal shock. What is the upstream Mach "
             "number?",
         }) {
        SCOPED_TRACE(refused);
        EXPECT_NE(text_at(ask(refused), {"outcome"}), "SOLVED");
    }
}

// A symbol written with its name's word ("Mcrit"), a name spelt with its accents, two words of a
// quantity's name written as one ("groundspeed"), a ramp's angle, the flow's deflection, and a
// rocket's maximum height, its apogee, read as the model's words. A wedge's angle is the flow's
// deflection as a ramp's is, and a jump is a ratio.
TEST(QuestionWords, NamesWrittenOtherwiseAreTheModelsWords) {
    const ReadCase cases[] = {
        {"Pressure ratio across the oblique shock on a 12° wedge at M = 4?",
         "aero_oblique_shock",
         "p2_p1",
         {"'wedge' read as 'deflection'"}},
        // A climb at the largest angle is the steepest one, not the fastest: its rate is no maximum.
        {"ROC at the max-angle climb speed: W 90 kN, T 25 kN, S 28 m2, CD0 .021, AR 8, e .8, 15,000 ft",
         "aero_max_climb_angle_jet",
         "RC",
         {"'ROC' read as 'rate of climb'", "'max-angle climb' read as 'steepest climb'"}},
        // A jump across a shock is the ratio of the values on its two sides.
        {"temperature jump across a normal shock at Mach 2.2", "aero_normal_shock", "T2_T1", {}},
        // The plain pressure ratio is asked, not the stagnation one.
        {"oblique shock with a wave angle of 35 deg at Mach 3: pressure ratio?",
         "aero_oblique_shock_from_wave_angle",
         "p2_p1",
         {}},
        // Another planet's gravity stated as a value is read.
        {"A vertical rocket on Mars (g = 3.71 m/s²) has Isp 300 s, m0 2000 kg, mf 900 kg and a burn time of 80 s. "
         "What maximum height does it reach?",
         "aero_vertical_rocket_trajectory",
         "h_max",
         {"'maximum height' read as 'apogee height'"}},
        {"oblique shock off an 8 degree ramp at Mach 2, what's the downstream Mach",
         "aero_oblique_shock",
         "M2",
         {"'ramp' read as 'deflection'"}},
        {"with the Karman-Tsien rule what's Mcrit for a section whose incompressible peak Cp is -0.9?",
         "aero_critical_mach",
         "M_cr",
         {"'Mcrit' read as 'critical mach number'"}},
        {"the peak suction on a wing section is Cp = -1.2. Estimate M_crit with the Kármán–Tsien correction.",
         "aero_critical_mach",
         "M_cr",
         {"'M_crit' read as 'critical mach number'", "'Kármán-Tsien' read as 'karman-tsien'"}},
        {"groundspeed in knots with tas 140 kt, course 180 deg and wind from 200 deg at 30 kt",
         "aero_wind_triangle",
         "GS_kt",
         {"'groundspeed' read as 'ground speed'"}},
        // A subscript set off by "_" or a comma, as the asked symbol or as a label.
        {"At 700 m/s with a static temperature of 230 K, find T_0.",
         "aero_total_temperature",
         "T0",
         {"'T_0' read as 'T0'"}},
        // A letter's subscript that is a symbol of the letter's kind names it; a subscript is never a plural.
        {"V_TAS for 250 KCAS at 10,000 ft, OAT -10°C?",
         "aero_true_airspeed_from_calibrated",
         "TAS_kt",
         {"'V_TAS' read as 'TAS'"}},
        {"W = 10 kN, S = 15 m^2, V = 50 m/s at sea level, AR = 8, e = 0.85. Find D_i.",
         "aero_induced_drag",
         "Di",
         {"'D_i' read as 'Di'", "'sea level' read as h = 0 m"}},
        {"An airfoil has C_p,0 = -0.6 at low speed. Find M_cr with Prandtl-Glauert.",
         "aero_critical_mach",
         "M_cr",
         {"'C_p,0' read as 'Cp0'"}},
        {"C_D,0 = 0.02, AR 8, e 0.8: maximum lift-to-drag ratio?",
         "aero_drag_polar_optimum",
         "LD_max",
         {"'C_D,0' read as 'CD0'"}},
        {"P-G rule, Cp0 = -0.5: critical Mach?", "aero_critical_mach", "M_cr", {"'P-G' read as 'prandtl-glauert'"}},
        {"Cm about c/4 of a NACA 4412 at 4 deg?",
         "aero_naca4_thin_airfoil",
         "Cm_c4",
         {"'c/4' read as 'quarter chord'",
          "NACA 4412 read as with camber fraction of the chord 0.04, chordwise position of maximum camber 0.4"}},
        // A value labelled by its symbol keeps the numbers of its unit ("1/rad", "rad^-1").
        {"h_ac = 0.25, a_w = 5 1/rad, a_t = 4 rad^-1, S_t/S = 0.2, l_t/c_bar = 3, deps/dalpha = 0.4, h_cg = 0.3. "
         "Find the neutral point h_n.",
         "aero_neutral_point",
         "h_n",
         {"'l_t/c_bar' read as 'lt_c'"}},
        // Subscripts on both sides of a ratio the model writes; a symbol of another case elsewhere
        // in the model (a_t) does not keep the one written (A_t) from its plain form (At).
        {"Across a normal shock p_2/p_1 = 3. What is the upstream Mach number?",
         "aero_normal_shock_from_pressure_ratio",
         "M1",
         {"'p_2/p_1' read as 'p2/p1'"}},
        // A ratio the model writes, said in words.
        {"Rayleigh flow, M = 2: what is T over T star?",
         "aero_rayleigh_flow",
         "T_Tstar",
         {"'T over T star' read as 'T/T*'"}},
        {"Normal shock at M1 = 2: p2 over p1?", "aero_normal_shock", "p2_p1", {"'p2 over p1' read as 'p2/p1'"}},
        // A ratio of symbols with a subscript, said in words.
        {"Isentropic flow at M = 0.8: what is p zero over p?",
         "aero_isentropic_flow",
         "p0_p",
         {"'p zero over p' read as 'p0/p'"}},
        // A lone count word after the name of a pure number is its value, whatever words follow it.
        {"A sailplane with L over D forty loses 1000 m of height: how far does it glide?",
         "aero_glide_range",
         "range",
         {"'L over D' read as 'L/D'", "'forty' read as 40"}},
        {"Mach two flow turns through 15 degrees in an expansion: new Mach number?",
         "aero_expansion_fan",
         "M2",
         {"'two' read as 2"}},
        {"induced drag of a 10 kN aircraft, wing 15 m2, aspect ratio eight oswald factor 0.8, 50 m/s at sea level",
         "aero_induced_drag",
         "Di",
         {"'eight' read as 8", "'sea level' read as h = 0 m"}},
        {"Ideal rocket engine: p_c 5 MPa, Tc 3000 K, Mw 22 g/mol, gamma 1.2, A_t = 0.02 m^2, eps 10, pa 50 kPa. "
         "Thrust?",
         "aero_rocket_engine_performance",
         "F",
         {"'p_c' read as 'pc'", "'A_t' read as 'At'"}},
        // Letters with a decimal number glued after them label the number.
        {"Flying at M0.6, what is the isentropic stagnation-to-static pressure ratio?",
         "aero_isentropic_flow",
         "p0_p",
         {}},
        // Letters and a whole number typed as one word read as typed apart: with a unit glued after the number, or
        // none where the letters name a quantity.
        {"An elliptic wing of AR10 at alpha 5 deg: CL?",
         "aero_elliptic_wing_lifting_line",
         "CL",
         {"'AR10' read as 'AR 10'"}},
        {"speed of sound at10km isa?", "aero_isa_properties", "a", {"'at10km' read as 'at 10km'"}},
        {"normal shock at Mach3: p2/p1?", "aero_normal_shock", "p2_p1", {"'Mach3' read as 'Mach 3'"}},
        {"induced drag W10kN S16m2 V50m/s sea level AR8 e0.8",
         "aero_induced_drag",
         "Di",
         {"'W10kN' read as 'W 10kN'", "'S16m2' read as 'S 16m2'", "'V50m' read as 'V 50m'", "'AR8' read as 'AR 8'",
          "'sea level' read as h = 0 m"}},
        {"true airspeed CAS250kt at FL100",
         "aero_true_airspeed_from_calibrated",
         "TAS_kt",
         {"'CAS250kt' read as 'CAS 250kt'", "FL100 read as pressure altitude 10000 ft"}},
        // A Greek letter joined to a word reads as its name and the word.
        {"M2 at θmax for M1 = 3?", "aero_max_deflection_angle", "M2", {"'θmax' read as 'theta max'"}},
        // A word of Greek letters reads as the one symbol that spells them: by name, as the model writes the name
        // ("eps"), Δ as "d", with a subscript set off or not and a unit suffix or none.
        {"induced angle αi for an elliptic wing, AR 7.5, α 8°?",
         "aero_elliptic_wing_lifting_line",
         "alpha_i_deg",
         {"'αi' read as 'alpha_i_deg'"}},
        {"Given: h = 1,200 km, ε_min = 5°. Find: slant range to edge of coverage.",
         "aero_satellite_coverage",
         "slant_range",
         {"'ε_min' read as 'eps_min'"}},
        {"lambert: r1 (7000, 0, 0) km, r2 (0, 8000, 0) km, tof 1 h, prograde → Δθ",
         "aero_lambert_problem",
         "dtheta_deg",
         {"'Δθ' read as 'dtheta_deg'"}},
        {"Isp 300 s, m0=1000kg, mf=400kg → Δv", "aero_rocket_delta_v", "dv", {"'Δv' read as 'dv'"}},
        {"Given: V = 900 km/h, T∞ = -45 °C. Find: ΔT (ram temperature rise).",
         "aero_total_temperature",
         "dT",
         {"'ΔT' read as 'dT'"}},
        {"Cm_α for: a_w = 5.5, a_t = 4.2, St/S 0.22, lt/c 4, deps 0.45, h_ac 0.24, h_cg 0.32?",
         "aero_neutral_point",
         "Cm_alpha",
         {"'Cm_α' read as 'Cm_alpha'"}},
        // A dot above is the letter's "dot" symbol.
        {"Given: p0 = 2 MPa, T0 = 400 K, A* = 5 mm². Find: ṁ.", "aero_choked_mass_flow", "mdot", {}},
        // A Greek letter labelling a value is its symbol: the wave angle, never another angle input.
        {"M1 = 2.5, β = 40°: T2/T1?", "aero_oblique_shock_from_wave_angle", "T2_T1", {}},
        // The parasite drag coefficient of a polar is its zero-lift one.
        {"with a parasite drag coefficient of 0.018, aspect ratio 9.5 and e of 0.85, what CL gives minimum drag?",
         "aero_drag_polar_optimum",
         "CL_md",
         {"'parasite drag coefficient' read as 'zero-lift drag coefficient'"}},
        {"parasitic drag coefficient 0.02, AR 8, e 0.8: maximum L/D?",
         "aero_drag_polar_optimum",
         "LD_max",
         {"'parasitic drag coefficient' read as 'zero-lift drag coefficient'",
          "'maximum L/D' read as 'maximum lift-to-drag ratio'"}},
    };
    expect_read_as(cases, Notes::Checked);
}

// A number glued to letters that, with its first digits, write a symbol of the model ("M1" of "M12", "V2" of "V230",
// "T1" of "T1500K", "m0" of "m01000kg") is not read in part: the question is refused, whichever was meant.
TEST(QuestionWords, ANumberGluedToASubscriptIsNotReadInPart) {
    for (const char* question : {"normal shock M12: p2/p1?", "mach number V230m/s at 11 km",
                                 "total temperature T1500K at 300 m/s", "delta v Isp 300s m01000kg mf400kg"}) {
        SCOPED_TRACE(question);
        EXPECT_NE(text_at(ask(question), {"outcome"}), "SOLVED");
    }
}

// A symbol typed in lower case is the model's where the model writes it in one letter case only
// ("m1" is M1, "tas" is TAS); where the model also writes it as typed ("h" beside H), it stays.
TEST(QuestionWords, SymbolsTypedInLowerCaseAreTheModelsWhereUnambiguous) {
    const ReadCase cases[] = {
        {"oblique shock from wave angle: m1 = 2, beta = 40 deg", "aero_oblique_shock_from_wave_angle", "theta_deg", {}},
        {"wind triangle: tas = 100 kt, course = 0 deg, wind_from = 90 deg, wind_speed = 20 kt",
         "aero_wind_triangle",
         "GS_kt",
         {}},
    };
    expect_read_as(cases, Notes::Ignored);
    const ov::JsonValue twice =
        ask("speed and deceleration of a ballistic re-entry: m = 300 kg, cd = 1.5, a = 0.5 m^2, ve = 11 km/s, "
            "gamma_e = 10 deg, h = 40 km, h = 8000 m");
    EXPECT_EQ(text_at(twice, {"outcome"}), "NEEDS_INPUT");
}

// "how steep" asks for an angle: a climb short of its drag polar lacks inputs; it is no other field. "How steeply
// can" asks for the steepest one.
TEST(QuestionWords, HowSteepAsksForAnAngle) {
    const ov::JsonValue answer =
        ask("How steep can a jet climb with 30 kN thrust, 100 kN weight and a 30 m² wing at sea level, CD0 0.02?");
    EXPECT_EQ(text_at(answer, {"outcome"}), "NEEDS_INPUT");
    EXPECT_EQ(text_at(answer, {"capability"}), "aero_max_climb_angle_jet");
    // "how steeply can it climb" asks for the steepest angle it can climb at.
    const ReadCase cases[] = {
        {"How steeply can it climb? Jet 20 t, wing 60 m², sea level, thrust 60 kN, CD0 0.02, AR 8, e 0.8.",
         "aero_max_climb_angle_jet",
         "gamma_max_deg",
         {}},
    };
    expect_read_as(cases, Notes::Ignored);
}

// The wave angle or downstream Mach number at the maximum deflection answers no question that does
// not say the maximum: the plain wave angle lacks its deflection, and so does the plain downstream
// Mach number where the question does not say "deflection" either.
TEST(QuestionWords, AResultAtAnUnsaidConditionIsNoAnswer) {
    const ov::JsonValue answer = ask("oblique shock wave angle at Mach 2.5?");
    EXPECT_EQ(text_at(answer, {"outcome"}), "NEEDS_INPUT");
    EXPECT_EQ(text_at(answer, {"capability"}), "aero_oblique_shock");
    EXPECT_EQ(text_at(answer, {"needs"}), R"(["theta"])");
    EXPECT_EQ(text_at(ask("Oblique shock at Mach 2.2: what is the downstream Mach number?"), {"outcome"}),
              "NEEDS_INPUT");
    // A ratio's symbol names the quantity, not the condition it is taken at.
    EXPECT_EQ(text_at(ask("Oblique shock at Mach 2.5: p2/p1?"), {"outcome"}), "NEEDS_INPUT");
    // The capability's own name said ("attached oblique shock") does not say its maximum.
    EXPECT_EQ(text_at(ask("Mach 2.5 flow hits a wedge. Determine the wave angle of the attached oblique shock."),
                      {"outcome"}),
              "NEEDS_INPUT");
}

// A part of a quantity (the induced drag, power or angle of attack) answers only a question that
// names the part or writes its symbol: the drag, the power required or the angle of attack asks for
// the whole, which no capability gives from these values. An ideal rotor's power is all induced.
TEST(QuestionWords, APartOfAQuantityAnswersOnlyWhereItIsNamed) {
    for (const char* refused : {"power required for a 1200 kg plane at 60 m/s, S 16 m2, AR 7, e 0.8, sea level",
                                "what is the drag at 100 m/s for a 60 kN aircraft, S 30 m2, 3000 m, AR 9, e 0.8?",
                                "what is the angle of attack of an elliptic wing AR 6 at 4 deg from zero lift?"}) {
        SCOPED_TRACE(refused);
        EXPECT_NE(text_at(ask(refused), {"outcome"}), "SOLVED");
    }
    const ReadCase cases[] = {
        {"lift-induced drag of a 1200 kg plane at 60 m/s, S 16 m2, AR 7, e 0.8, sea level",
         "aero_induced_drag",
         "Di",
         {}},
        {"what is Di for W 60 kN, S 30 m2, 120 m/s, 3000 m, AR 9, e 0.8?", "aero_induced_drag", "Di", {}},
        {"ideal power to hover: T 20 kN, D 10 m, rho 1.225", "aero_actuator_disk_hover", "P_ideal", {}},
        // The capability's own name says the setting: an ideal rotor's power is all induced.
        {"power required to hover: T 20 kN, D 10 m, rho 1.225", "aero_actuator_disk_hover", "P_ideal", {}},
    };
    expect_read_as(cases, Notes::Ignored);
}

// A phrase that implies a value ("surface": altitude 0) says nothing of the scene where it names
// a stated value of another input ("wing surface 60 m2"): the altitude is still to be given.
TEST(QuestionWords, APhraseNamingAStatedValueImpliesNone) {
    const ov::JsonValue answer = ask(
        "jet range at constant lift coefficient 0.6, drag coefficient 0.035, wing surface 60 m2, sfc 2e-5 kg/(N s), "
        "weight 450 kN -> 350 kN");
    EXPECT_EQ(text_at(answer, {"outcome"}), "NEEDS_INPUT");
    EXPECT_EQ(text_at(answer, {"capability"}), "aero_jet_range_constant_altitude");
    EXPECT_EQ(text_at(answer, {"needs"}), R"(["h"])");
}

// A field's elevation is its height above the sea, no pressure altitude: a capability that takes a
// pressure altitude asks for it, one that takes the field's altitude reads it.
TEST(QuestionWords, AFieldElevationIsNoPressureAltitude) {
    for (const char* refused : {"density altitude for field elevation 5000 ft, OAT 30 C",
                                "density altitude: airport elevation 5000 ft, temperature 30 °C",
                                "Calibrated airspeed 120 kt, runway elevation 3000 ft: true airspeed?"}) {
        SCOPED_TRACE(refused);
        const ov::JsonValue answer = ask(refused);
        EXPECT_EQ(text_at(answer, {"outcome"}), "NEEDS_INPUT");
        EXPECT_EQ(text_at(answer, {"needs"}), R"(["hp"])");
    }
    const InputsCase cases[] = {
        {"takeoff roll for a 2,500 lb plane, 170 ft² wing, 5000 ft field elevation, 600 lbf thrust, mu 0.04, CL 0.5, "
         "CD 0.05, VLO 65 kt",
         "aero_takeoff_ground_roll",
         R"({"W":"2500 lbf","S":"170 ft²","h":"5000 ft","T":"600 lbf","mu":0.04,"CL":0.5,"CD":0.05,"VLO":"65 kt"})"},
    };
    expect_inputs_read(cases);
}

// A value whose label says a condition by a phrase that implies another input's value ("sea-level
// thrust") holds at that condition: where the question states that input otherwise, the value
// fills no input whose meaning does not say the phrase, and the input is asked for.
TEST(QuestionWords, AValueSaidAtAnotherConditionIsNotTheValueAtTheAskedOne) {
    const std::pair<const char*, const char*> refused[] = {
        {"max rate of climb at 3,000 m: W 60 kN, S 30 m2, sea level static thrust 14 kN, CD0 0.022, AR 8, e 0.8",
         R"(["T"])"},
        {"density altitude: pressure altitude 5000 ft, sea-level temperature 30 C", R"(["T"])"},
    };
    for (const auto& [question, needs] : refused) {
        SCOPED_TRACE(question);
        const ov::JsonValue answer = ask(question);
        EXPECT_EQ(text_at(answer, {"outcome"}), "NEEDS_INPUT");
        EXPECT_EQ(text_at(answer, {"needs"}), needs);
    }
    // At the phrase's own condition, or into an input whose meaning says it, the value is read.
    const ReadCase cases[] = {
        {"max rate of climb at 0 m: W 60 kN, S 30 m2, sea level static thrust 14 kN, CD0 0.022, AR 8, e 0.8",
         "aero_max_rate_of_climb_jet",
         "RC_max",
         {}},
        {"time to climb from 1,000 m to 3,000 m: sea-level rate of climb 10 m/s, absolute ceiling 6,000 m",
         "aero_time_to_climb",
         "t",
         {}},
    };
    expect_read_as(cases, Notes::Ignored);
}

// Words that tell one capability from another choose it: a keyword only one of two capabilities
// of the same inputs has, a word asking for a ratio ("by what factor", "what fraction"), a
// reading that gives what is asked over a better-ranked one that names no asked result, a
// comment word before a quantity named in full ("theoretical"), and the airspeed asked of a flight.
TEST(QuestionWords, WordsThatTellCapabilitiesApartChooseOne) {
    const ReadCase cases[] = {
        {"At what speed should a jet fly for its max climb angle? weight 70 kN, wing 27 m², 2000 m, thrust 20 kN, "
         "CD0 0.024, AR 8, e 0.78",
         "aero_max_climb_angle_jet",
         "V",
         {}},
        {"climb speed for the best rate of climb: jet of 70 kN, wing 27 m2, 2000 m, thrust 20 kN, CD0 0.024, AR 8, "
         "e 0.78",
         "aero_max_rate_of_climb_jet",
         "V",
         {}},
        {"Normal shock at Mach 3: by what factor does the density rise?", "aero_normal_shock", "rho2_rho1", {}},
        {"What fraction of the total pressure survives a normal shock at Mach 1.5 (p02/p01)?",
         "aero_normal_shock",
         "p02_p01",
         {}},
        {"speed of sound at 3 km for an aircraft doing 150 m/s TAS?", "aero_flight_condition", "a", {}},
        {"Air has a Prandtl-Meyer angle of 30 deg. What is the theoretical maximum Prandtl-Meyer angle?",
         "aero_mach_from_prandtl_meyer",
         "nu_max_deg",
         {}},
        // "lift-off" is a keyword of the takeoff, not of the landing that reads the same values.
        {"Taking off from a 2,000 ft field: 2,400 lb, 170 sq ft wing, 550 lbf of thrust, runway friction 0.04, CL "
         "0.5, CD 0.05, lift-off at 58 KTAS. What's the ground roll?",
         "aero_takeoff_ground_roll",
         "s",
         {}},
        {"How many times per day does a satellite in a 700 km circular orbit go around the Earth?",
         "aero_circular_orbit",
         "revs_per_day",
         {}},
        // A capability answering only where its defining qualifier ("sun-synchronous") is said is
        // no rival where it is not.
        {"orbital period in minutes at 800 km", "aero_circular_orbit", "T_min", {}},
        // The airspeed asked of a flight is its speed.
        {"What airspeed gives the steepest climb for a jet of 70 kN, wing 27 m2, at 2000 m, thrust 20 kN, CD0 0.024, "
         "AR 8, e 0.78?",
         "aero_max_climb_angle_jet",
         "V",
         {}},
        {"Which airspeed gives the best rate of climb: jet of 70 kN, wing 27 m2, 2000 m, thrust 20 kN, CD0 0.024, AR "
         "8, e 0.78",
         "aero_max_rate_of_climb_jet",
         "V",
         {}},
    };
    expect_read_as(cases, Notes::Ignored);
}

// A "not" that opens a phrase sets aside what is not asked: the reading whose result it names is
// vetoed, the others stand; a "not" that negates a clause still vetoes. What moves (a turboprop, a
// trainer) is no asked quantity, and the model's short names and extra speed are read in its words.
TEST(QuestionWords, WhatANotSetsAsideIsNotAsked) {
    const ReadCase cases[] = {
        {"Service ceiling in metres (not the absolute ceiling) of a jet: 270 kN, wing 85 m², sea-level thrust 75 kN, "
         "CD0 0.02, AR 8, e 0.82",
         "aero_service_ceiling_jet",
         "h_s",
         {}},
        {"climb speed for the steepest climb (not the best rate of climb): jet 90 kN, wing 30 m2, 1000 m, thrust "
         "25 kN, CD0 0.024, AR 7, e 0.8",
         "aero_max_climb_angle_jet",
         "V",
         {}},
        {"turboprop endurance at 3000 m: eta 0.8, c 7e-8 kg/J, CL 0.8, CD 0.05, S 30 m2, W0 60 kN, W1 52 kN",
         "aero_prop_endurance_constant_altitude",
         "E",
         {}},
        {"sun sync inclination for a 700 km orbit", "aero_sun_synchronous_inclination", "i_deg", {}},
        {"Mcr of an airfoil with a minimum Cp of -0.6, Prandtl-Glauert", "aero_critical_mach", "M_cr", {}},
        {"how long is one orbit of a satellite in a circular orbit at 800 km, in minutes?",
         "aero_circular_orbit",
         "T_min",
         {}},
        // The free stream is where the flow is, not a quantity.
        {"At what freestream Mach does a section with a minimum Cp of -0.5 first see sonic flow, Karman-Tsien?",
         "aero_critical_mach",
         "M_cr",
         {}},
        {"The pitot probe reads 250 kPa and the static port 40 kPa in a supersonic flow: free-stream Mach number?",
         "aero_mach_from_pitot",
         "M",
         {}},
        // "how long until ... reaches" asks for a time.
        {"How long until the glider reaches the ground from 1500 m at 25 m/s with L/D 30?",
         "aero_glide_range",
         "time",
         {}},
        {"How long can a propeller aircraft stay aloft at 4000 m with CL 0.7, CD 0.04, wing 20 m2, eta 0.8, SFC "
         "8e-8 kg/J, from 12 kN down to 10 kN?",
         "aero_prop_endurance_constant_altitude",
         "E",
         {}},
        {"how do I work out how long a piston loiter drone stays up at 2 km: prop efficiency 0.75, bsfc 0.35 kg/kWh, "
         "CL 0.9, CD 0.05, wing 6 m², 250 kg takeoff, 200 kg empty of fuel?",
         "aero_prop_endurance_constant_altitude",
         "E",
         {}},
        // Speed added to an orbit's is a delta-v.
        {"what additional speed does a satellite in a 900 km circular orbit need to escape the Earth?",
         "aero_escape_speed",
         "dv",
         {}},
    };
    expect_read_as(cases, Notes::Ignored);
    const ov::JsonValue negated =
        ask("what is the burnout speed, not counting gravity loss: Isp 250 s, m0 1000 kg, "
            "mf 400 kg, burn 30 s");
    EXPECT_EQ(text_at(negated, {"outcome"}), "NEEDS_INPUT");
}

// Fuel burned is what is spent between the initial and the final weight; a stage's masses told
// as a change are its ignition and burnout masses; an altitude restated in brackets after a flight
// level is read once; "k" labelling a number is the ratio of specific heats.
TEST(QuestionWords, SpentFuelChangesAndRestatedValuesAreRead) {
    const InputsCase cases[] = {
        {"Breguet range of a turboprop: takeoff weight 60 kN with 9 kN of fuel, propeller efficiency 0.8, c 8e-8 "
         "kg/J, L/D 14",
         "aero_breguet_range_prop", R"({"eta":0.8,"c":"8e-8 kg/J","LD":14.0,"W0":"60 kN","W1":"51.0 kN"})"},
        {"jet endurance: gross weight 250 kN, fuel is 30% of that weight, TSFC 0.7 lb/(lbf h), L/D 14",
         "aero_breguet_endurance_jet", R"j({"c":"0.7 lb/(lbf*h)","LD":14.0,"W0":"250 kN","W1":"175.0 kN"})j"},
        {"a 1,200 kg jet UAV carrying 300 kg of fuel, TSFC 1.1 lb/lbf/hr, L/D 12: endurance?",
         "aero_breguet_endurance_jet", R"({"c":"1.1 lb/lbf/hr","LD":12.0,"W0":"11767.98 N","W1":"8825.985 N"})"},
        {"our 900 kg single burns 120 kg of avgas, propeller efficiency 0.8, c 8e-8 kg/J, L/D 12: Breguet range?",
         "aero_breguet_range_prop", R"({"eta":0.8,"c":"8e-8 kg/J","LD":12.0,"W0":"8825.985 N","W1":"7649.187 N"})"},
        // The fuel burned is no final weight, nor is fuel a final-weight label writes ("Wf = 20,000 kg fuel");
        // "burnt out" after a value tells the burnout mass.
        {"jet range: V 230 m/s, c 1.7e-5 kg/(N s), L/D 16, W0 600 kN, fuel burned 150 kN", "aero_breguet_range_jet",
         R"j({"V":"230 m/s","c":"1.7e-5 kg/(N*s)","LD":16.0,"W0":"600 kN","W1":"450.0 kN"})j"},
        // A fuel load, or the fuel on board, is spent too: no final weight.
        {"jet range: V 230 m/s, TSFC 0.6 1/h, L/D 16, takeoff weight 600 kN, fuel load 150 kN",
         "aero_breguet_range_jet",
         R"j({"V":"230 m/s","c":"1.69952702163e-05 kg/(N*s)","LD":16.0,"W0":"600 kN","W1":"450.0 kN"})j"},
        {"jet range: V 230 m/s, TSFC 0.6 1/h, L/D 16, gross weight 600 kN, fuel load 150 kN", "aero_breguet_range_jet",
         R"j({"V":"230 m/s","c":"1.69952702163e-05 kg/(N*s)","LD":16.0,"W0":"600 kN","W1":"450.0 kN"})j"},
        {"jet endurance with L/D 16, TSFC 0.6 1/h, W0 600 kN and 150 kN fuel on board", "aero_breguet_endurance_jet",
         R"j({"c":"1.69952702163e-05 kg/(N*s)","LD":16.0,"W0":"600 kN","W1":"450.0 kN"})j"},
        {"Breguet: W0 = 80,000 kg, Wf = 20,000 kg fuel, L/D 17, c 0.55 1/h, 240 m/s. range?", "aero_breguet_range_jet",
         R"j({"V":"240 m/s","c":"1.55789976983e-05 kg/(N*s)","LD":17.0,"W0":"784532.0 N","W1":"588399.0 N"})j"},
        {"endurance: W1 = 12 t fuel, W0 70 t, L/D 18, tsfc 0.5/h", "aero_breguet_endurance_jet",
         R"j({"c":"1.41627251802e-05 kg/(N*s)","LD":18.0,"W0":"686465.5 N","W1":"568785.7 N"})j"},
        {"start weight 75 t fuel 15 t L/D 16 TSFC 0.6/h 230 m/s: range?", "aero_breguet_range_jet",
         R"j({"V":"230 m/s","c":"1.69952702163e-05 kg/(N*s)","LD":16.0,"W0":"735498.75 N","W1":"588399.0 N"})j"},
        {"rocket m0 = 10 t, 6 t propellant, isp 300 s: dv?", "aero_rocket_delta_v",
         R"({"Isp":"300 s","m0":"10 t","mf":"4.0 t"})"},
        {"kick motor Isp 290 s, m0 = 1,000 lb, mf = 600 lb burnt out: delta-v?", "aero_rocket_delta_v",
         R"({"Isp":"290 s","m0":"1000 lb","mf":"600 lb"})"},
        {"jet endurance: L/D 18, TSFC 0.6 lb/(lbf h), 70 klb at start, 58 klb at the end: hours?",
         "aero_breguet_endurance_jet", R"j({"c":"0.6 lb/(lbf*h)","LD":18.0,"W0":"70000 lbf","W1":"58000 lbf"})j"},
        {"jet range at constant altitude: TSFC 0.7 lb/(lbf h), CL 0.4, CD 0.025, S 300 ft^2, 30k ft, 20,000 -> "
         "16,000 lbf",
         "aero_jet_range_constant_altitude",
         R"j({"W0":"20000 lbf","W1":"16000 lbf","S":"300 ft^2","h":"30000 ft","CL":0.4,"CD":0.025,"c":"0.7 lb/(lbf*h)"})j"},
        {"level turn at seven and a half g and 1,150 km/h: turn rate?", "aero_level_turn_load_factor",
         R"({"V":"1150 km/h","n":7.5})"},
        {"two-stage rocket: stage 1 Isp 290 s going 120 t to 45 t, stage 2 Isp 340 s from 30 t to 9 t. total "
         "delta-v?",
         "aero_multistage_delta_v", R"({"Isp":[290.0,340.0],"m0":[120000.0,30000.0],"mf":[45000.0,9000.0]})"},
        {"two-stage rocket: stage 1 Isp 290 s, ignites at 120 t and burns out at 45 t; stage 2 Isp 340 s, ignites "
         "at 30 t and burns out at 9 t. total delta-v?",
         "aero_multistage_delta_v", R"({"Isp":[290.0,340.0],"m0":[120000.0,30000.0],"mf":[45000.0,9000.0]})"},
        {"lift coefficient in level flight: W 540,000 lbf at FL350 (35,000 ft), 480 KTAS, S 5,500 ft²",
         "aero_level_flight_lift_coefficient", R"({"W":"540000 lbf","S":"5500 ft²","V":"480 kt","h":"35000 ft"})"},
        // "k" labelling a number is the ratio of specific heats.
        {"Vandenkerckhove function for exhaust gas with k = 1.15, chamber temperature 3100 K and Mw 24 g/mol?",
         "aero_characteristic_velocity", R"({"Tc":"3100 K","Mw":"24 g/mol","gamma":1.15})"},
    };
    expect_inputs_read(cases);
}

// A value is not placed where its label names another quantity of the capability, where the
// question's phrase already gives that input, nor as an end of a change when it may be the fuel
// burned; an inclination is the sun-synchronous one only where the question says so.
TEST(QuestionWords, ValuesThatAreNotTheInputsAreNotAnswered) {
    for (const char* refused :
         {"normal shock with temperature ratio 2: what is M1?", "normal shock with density ratio 3, find M1",
          "takeoff distance to clear 35 ft: W 50 kN, S 25 m2, SL, thrust 15 kN, mu 0.02, CL 0.1, CD 0.03, VLO 60 m/s",
          "landing distance from 50 ft: W 55 kN, S 30 m2, sea level, touchdown 60 m/s, mu 0.4, CL 0.2, CD 0.1",
          "jet range: V 230 m/s, c 1.7e-5 kg/(N s), L/D 16, W0 600 kN, 150 kN", "inclination of a 700 km orbit",
          // A value labelled as another quantity, by its acronym or by words after its unit, or
          // as a setting no quantity is, is not the input's; a keyword naming no result asks none.
          "EAS 150 m/s at 5 km: Mach number?", "dynamic pressure at 300 kt groundspeed and 3000 m",
          // The input's letter with another subscript is another quantity.
          "takeoff ground roll: V1 = 70 m/s, W 200 kN, S 60 m2, T 80 kN, mu 0.02, CL 0.3, CD 0.05, sea level",
          "Mach number at 200 m/s ground speed, 5 km?", "QNH 1013 hPa: pressure altitude?",
          // An altimeter set otherwise than standard changes what the field's elevation says of the pressure altitude.
          "field elevation 4,500 ft, altimeter 1023 hPa, OAT 30 C, density altitude?",
          "figure of merit: rotor thrust 20 kN, 11 m diameter, rho 1.225",
          // A length said to be a diameter or a radius is no altitude, nor a diameter.
          "Air flows at Mach 2.5 through a duct of 0.2 m diameter. Calculate the pressure ratio p/p0.",
          "A helicopter of mass 3 000 kg has a rotor of radius 7 m. The tail rotor is 1.2 m in radius. Find the "
          "ideal hover power at sea level."}) {
        SCOPED_TRACE(refused);
        EXPECT_NE(text_at(ask(refused), {"outcome"}), "SOLVED");
    }
    const ReadCase cases[] = {
        {"normal shock with pressure ratio 2: what is M1?", "aero_normal_shock_from_pressure_ratio", "M1", {}},
        {"SSO inclination at 700 km?", "aero_sun_synchronous_inclination", "i_deg", {}},
        {"dynamic pressure at 300 kt true airspeed and 3000 m", "aero_flight_condition", "q", {}},
        {"ideal hover power: rotor thrust 20 kN, 11 m diameter, rho 1.225", "aero_actuator_disk_hover", "P_ideal", {}},
        {"inclination for a sun synchronous orbit at 600 km?", "aero_sun_synchronous_inclination", "i_deg", {}},
        {"landing ground roll: W 55 kN, S 30 m2, sea level, touchdown 60 m/s, mu 0.4, CL 0.2, CD 0.1",
         "aero_landing_ground_roll",
         "s",
         {}},
    };
    expect_read_as(cases, Notes::Ignored);
}

// A reading that lacks nothing sets aside, and notes, a value labelled as a quantity of the scene
// that none of its inputs is, or one of a dimension none of its quantities has; a value that may
// change the result stays unread, and a reading that reads every value outranks one that sets one
// aside.
TEST(QuestionWords, AValueOfNoInputIsSetAsideInAReadingThatLacksNothing) {
    const ReadCase cases[] = {
        {"induced drag of a 2,000 kg airplane with a 12 m span: S 20 m2, AR 7.2, e 0.8, 60 m/s at 1000 m",
         "aero_induced_drag",
         "Di",
         {"2000 kg read as a weight of 19613.3 N", "12 m (span) is no input of this capability: set aside"}},
        {"stall speed at sea level: W 10 kN, S 16 m2, CLmax 1.6, fitted with a 5 W radio",
         "aero_stall_speed",
         "V_stall",
         {"'sea level' read as h = 0 m", "5 W (radio) is not needed for V_stall: set aside"}},
        {"shock inclined at 35° in a Mach 2.2 stream — density ratio across it?",
         "aero_oblique_shock_from_wave_angle",
         "rho2_rho1",
         {}},
        // A span is no height lost, though both are lengths.
        {"glide range from 2000 m with L/D 20 for a glider with a 15 m span",
         "aero_glide_range",
         "range",
         {"15 m (span) is no input of this capability: set aside"}},
    };
    expect_read_as(cases, Notes::Checked);
    for (const char* refused :
         {"stall speed in a 60 deg banked turn: W 10 kN, S 16 m2, CLmax 1.6, sea level",
          "glide range from 6000 ft with L/D 10 into a 20 kt headwind at 70 kt airspeed",
          "Payload fraction for a 3 t payload to 9 km/s with two stages, both Isp 310 s and structural coefficient "
          "0.12, staged optimally, under a fairing 5 m in diameter?"}) {
        SCOPED_TRACE(refused);
        EXPECT_NE(text_at(ask(refused), {"outcome"}), "SOLVED");
    }
}

// An angle stated from the reference at a right angle to the one its input is measured from is
// read as the right angle less it, and noted; from a reference the input's meaning does not
// name, from the other side of its own, or past the right angle, it is no value of that input.
TEST(QuestionWords, AnAngleFromThePerpendicularReferenceIsItsComplement) {
    const InputsCase read[] = {
        {"peak deceleration for 800 kg, CD 1.0, 1.2 m^2, entry 7200 m/s, path 80 deg from the local vertical",
         "aero_ballistic_entry_peak_deceleration",
         R"({"m":"800 kg","CD":1.0,"A":"1.2 m^2","VE":"7200 m/s","gamma_e":"10 deg"})"},
        {"peak deceleration: 500 kg, CD 1.2, 2 m^2, 7 km/s at 65 deg off vertical",
         "aero_ballistic_entry_peak_deceleration",
         R"({"m":"500 kg","CD":1.2,"A":"2 m^2","VE":"7 km/s","gamma_e":"25 deg"})"},
        {"peak deceleration: 500 kg, CD 1.2, 2 m^2, 7 km/s at 25 deg below the horizon",
         "aero_ballistic_entry_peak_deceleration",
         R"({"m":"500 kg","CD":1.2,"A":"2 m^2","VE":"7 km/s","gamma_e":"25 deg"})"},
        {"oblique shock inclined 35 deg away from the normal to the oncoming flow, M 2. pressure ratio p2/p1?",
         "aero_oblique_shock_from_wave_angle", R"({"M1":2.0,"beta":"55 deg"})"},
        {"oblique shock at 40 deg to the freestream, M 3: pressure ratio?", "aero_oblique_shock_from_wave_angle",
         R"({"M1":3.0,"beta":"40 deg"})"},
        {"Prandtl-Meyer expansion at M1 2 turning 10 deg from the vertical: M2?", "aero_expansion_fan",
         R"({"M1":2.0,"theta":"10 deg"})"},
    };
    expect_inputs_read(read);
    const ReadCase noted[] = {
        {"peak deceleration: 500 kg, CD 1.2, 2 m^2, 7 km/s at 65 deg from the vertical",
         "aero_ballistic_entry_peak_deceleration",
         "a_max",
         {"65 deg from the vertical read as 25 deg below the horizontal"}},
        {"gamma_e = 80 deg from the vertical, m 500 kg, CD 1.2, A 2 m^2, VE 7 km/s: peak deceleration",
         "aero_ballistic_entry_peak_deceleration",
         "a_max",
         {"80 deg from the vertical read as 10 deg below the horizontal"}},
        // The reference said before its value, set off by a comma or a colon.
        {"peak deceleration: 500 kg, CD 1.2, 2 m^2, 7 km/s, from the vertical, 80 deg",
         "aero_ballistic_entry_peak_deceleration",
         "a_max",
         {"80 deg from the vertical read as 10 deg below the horizontal"}},
        {"peak deceleration: 500 kg, CD 1.2, 2 m^2, path from the local vertical: 65 deg, 7 km/s",
         "aero_ballistic_entry_peak_deceleration",
         "a_max",
         {"65 deg from the vertical read as 25 deg below the horizontal"}},
    };
    expect_read_as(noted, Notes::Checked);
    for (const char* refused : {"peak deceleration: 500 kg, CD 1.2, 2 m^2, 7 km/s at 25 deg above the horizon",
                                "peak deceleration: 500 kg, CD 1.2, 2 m^2, 7 km/s at 100 deg from the vertical",
                                "peak deceleration: 500 kg, CD 1.2, 2 m^2, 7 km/s at 25 deg to the freestream",
                                "oblique shock inclined 35 deg from the horizontal, M 2. pressure ratio p2/p1?",
                                "peak deceleration: 500 kg, CD 1.2, 2 m^2, 7 km/s, above the horizon, 25 deg"}) {
        SCOPED_TRACE(refused);
        EXPECT_NE(text_at(ask(refused), {"outcome"}), "SOLVED");
    }
}

// A sentence asking for "it" in a unit asks for the one output of that unit's dimension; "how
// many" before no unit asks for a count, the one counted per the word after "per" where the
// question says one, and never a quantity of a dimension; a ratio opening the question asks for it,
// its Greek letters read by name, whatever capabilities the ranking puts first, and a unit written
// with a superscript names the output in that unit. A closing clause ending in a unit asked for, or
// set off by an arrow, asks as one closed by "?" does.
TEST(QuestionWords, TheAskedUnitOrCountChoosesTheOutput) {
    const ReadCase cases[] = {
        {"Minimum power required for a 1,000 kg aircraft at sea level, S 15 m², CD0 .03, AR 8, e .8? Give it in hp.",
         "aero_min_drag_power_speeds",
         "P_min",
         {}},
        {"standard atmosphere pressure at 8 km, give it in psi", "aero_isa_properties", "p", {}},
        // The unit after "in" is asked for; it labels no value after its colon.
        {"induced power in hp: 2,500 lbf, 175 ft2 wing, 95 kt at sea level, AR 7.5, e 0.78",
         "aero_induced_drag",
         "P_induced",
         {}},
        {"We'll park it in an 800 km circular orbit; how many orbits does it make per day?",
         "aero_circular_orbit",
         "revs_per_day",
         {}},
        {"A/A* for a Mach 2 test section?", "aero_isentropic_flow", "A_Astar", {}},
        // A written ratio names its result where the ranking's words name nothing.
        {"A/A* at M 3", "aero_isentropic_flow", "A_Astar", {}},
        {"M1 = 2.5, β = 40°: p2/p1?", "aero_oblique_shock_from_wave_angle", "p2_p1", {}},
        {"ρ/ρ* in a Fanno duct at M 0.5, γ = 1.4", "aero_fanno_flow", "rho_rhostar", {}},
        {"β in lb/ft² for m = 500 kg, CD 1.2, A = 1 m²", "aero_ballistic_coefficient", "beta_psf", {}},
        // With no intent word and no "?", a closing clause ending in the asked unit asks.
        {"120 m/s, n = 2.5, turn radius in ft", "aero_level_turn_load_factor", "R", {}},
        {"8 kN, 12 m^2, wing loading in psf", "aero_wing_loading", "wing_loading_psf", {}},
        {"W 9 kN S 14 m2 CLmax 1.5 at 2000 m, stall speed m/s", "aero_stall_speed", "V_stall", {}},
        // So does a closing clause after an arrow.
        {"p = 40 kPa -> geopotential pressure altitude", "aero_pressure_altitude", "H", {}},
        // "how many degrees" closing a clause asks for the quantity named before it, not any angle.
        {"Maximum deflection angle for Mach 3.5, how many degrees?", "aero_max_deflection_angle", "theta_max_deg", {}},
        {"Maximum deflection angle at Mach 2 - how much degrees?", "aero_max_deflection_angle", "theta_max_deg", {}},
        {"How much degree is Prandtl Meyer angle at Mach 3?", "aero_prandtl_meyer", "nu_deg", {}},
        // "how many g" and a "g load" ask for a capsule's load factor at the altitude stated.
        {"how many g at 40 km? 2 t capsule, CD 1.3, 4 m², in at 7.5 km/s, 8 degrees",
         "aero_ballistic_entry_velocity",
         "n",
         {}},
        {"g load at 60 km altitude: 1,800 kg, CD 1.1, 4 m2, VE 7.4 km/s, gamma 7°, scale height 7 km",
         "aero_ballistic_entry_velocity",
         "n",
         {}},
    };
    expect_read_as(cases, Notes::Ignored);
    for (const char* refused :
         {"how many orbits does it make at 600 km circular?", "how many orbits per week at 600 km circular?",
          "escape speed at 800 km: how many orbits per day?"}) {
        SCOPED_TRACE(refused);
        EXPECT_NE(text_at(ask(refused), {"outcome"}), "SOLVED");
    }
}

// A word of one sense of a turn ("compression", "concave") vetoes a capability known only by the
// opposite sense ("expansion fan"), whichever capability is left to answer; so does a climbing
// path for a capability known only as level, and a propeller aircraft for a jet's result (only the asked output's kind
// where outputs say one: the jet's best-range speed, no other of the speeds it is given with).
TEST(QuestionWords, ATurnOfOneSenseVetoesTheOppositeOne) {
    const ReadCase cases[] = {
        {"p2/p1 for M1 = 2 with the flow turned 10 degrees into itself (compression corner)",
         "aero_oblique_shock",
         "p2_p1",
         {}},
        {"p2/p1 for M1 = 2.5 with the flow turned 8 degrees at a concave corner", "aero_oblique_shock", "p2_p1", {}},
        {"p2/p1 for M1 = 2.5 with the flow turned 8 degrees at a convex corner", "aero_expansion_fan", "p2_p1", {}},
        {"minimum drag speed of a propeller aircraft: W = 10000 N, S = 20 m^2, h = 0 m, CD0 = 0.02, AR = 10, e = 0.8",
         "aero_min_drag_power_speeds",
         "V_md",
         {}},
        {"max L/D of a propeller aircraft: CD0 = 0.02, AR = 10, e = 0.8", "aero_drag_polar_optimum", "LD_max", {}},
        {"best range speed of a jet: W = 10000 N, S = 20 m^2, h = 0 m, CD0 = 0.02, AR = 10, e = 0.8",
         "aero_min_drag_power_speeds",
         "V_mr",
         {}},
        {"max wedge angle for an attached shock at M1 = 2.2", "aero_max_deflection_angle", "theta_max_deg", {}},
        {"ideal hover power with 20 kN thrust, rotor diameter 10 m, air density 1.225 kg/m3",
         "aero_actuator_disk_hover",
         "P_ideal",
         {}},
        {"induced power of a propeller in forward flight at 50 m/s, thrust 2 kN, diameter 2 m, sea level",
         "aero_actuator_disk_forward",
         "P_ideal",
         {}},
    };
    expect_read_as(cases, Notes::Ignored);
    // A climbing or descending turn is no level one: its radius is not the level turn's. Nor is a jet a propeller.
    for (const char* refused :
         {"radius of a climbing turn at 30 deg bank and 180 kt",
          "turn rate while descending in a 25 deg bank at 140 kt",
          "best range speed of a propeller aircraft: W = 10000 N, S = 20 m^2, h = 0 m, CD0 = 0.02, AR = 10, e = 0.8",
          "best range speed for a piston aircraft: W = 10000 N, S = 20 m^2, h = 0 m, CD0 = 0.02, AR = 10, e = 0.8",
          "breguet range of a prop plane at 450 kt, TSFC 1.7e-5 kg/(N*s), L/D 16, W0 600 kN, W1 480 kN",
          "max rate of climb of a jet: W = 11 kN, S = 16 m^2, h = 2000 m, P = 110 kW, eta = 0.8, CD0 = 0.028, "
          "AR = 7.4, e = 0.78",
          // A cone's shock is no wedge's.
          "max cone angle for an attached shock at M1 = 2.2",
          // A rotor in forward flight is not hovering.
          "ideal forward flight power with 20 kN thrust, rotor diameter 10 m, air density 1.225 kg/m3",
          "induced velocity of a 0.25 m drone rotor making 5 N of thrust in forward flight, rho 1.2 kg/m^3"}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(text_at(ask(refused), {"outcome"}), "NEEDS_INPUT");
    }
    EXPECT_EQ(text_at(ask("turn rate in a level 25 deg bank at 140 kt"), {"outcome"}), "SOLVED");
}

}  // namespace
}  // namespace aero
