// The model's words as the question reader uses them (pack/question_words.json): phrases read in
// the model's words, values implied or read as another quantity, the decision rule for words a
// capability does not use, questions outside the model, and the asked output as the headline.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/lib/json_value.h"
#include "entry/engine_entries.h"
#include "model/dispatch/model_entry.h"

namespace aero {
namespace {

ov::JsonValue ask(std::string_view question) { return ov::ask_question(domain_model(), question); }

std::string text_at(const ov::JsonValue& object, std::initializer_list<std::string_view> path) {
    const ov::JsonValue* value = &object;
    for (const std::string_view key : path) {
        value = value->is_object() ? value->find(key) : nullptr;
        if (value == nullptr) return {};
    }
    return value->is_string() ? value->as_string() : ov::write_json(*value);
}

std::vector<std::string> notes_of(const ov::JsonValue& answer) {
    std::vector<std::string> notes;
    if (const ov::JsonValue* list = answer.find("notes"); list != nullptr && list->is_array())
        for (const ov::JsonValue& note : list->items()) notes.push_back(note.as_string());
    return notes;
}

struct ReadCase {
    const char* question;
    const char* capability;
    const char* target;
    std::vector<std::string> notes;  // in order
};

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
         "TAS",
         {"'indicated airspeed' read as 'calibrated airspeed'"}},
        {"Hohmann transfer from 300 km to 35786 km delta-v",
         "aero_bielliptic_transfer",
         "dv_hohmann",
         {"'hohmann' read as hb = h2"}},
        {"escape velocity from Earth's surface", "aero_escape_speed", "v_esc", {"'surface' read as h = 0 m"}},
        {"pressure at FL350", "aero_isa_properties", "p", {"FL350 read as pressure altitude 35000 ft"}},
        {"lift coefficient of a NACA 2412 at 4 deg",
         "aero_naca4_thin_airfoil",
         "CL",
         {"NACA 2412 read as camber fraction of the chord 0.02, chordwise position of maximum camber 0.4"}},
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
         {"'in space' read as pa = 0 Pa"}},
        {"climbs at 5 m/s at sea level, absolute ceiling 6000 m. Time to climb from the ground to 1500 m?",
         "aero_time_to_climb",
         "t",
         {"'from the ground' read as h1 = 0 m"}},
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
        {"landing ground roll: field elevation 5,000 ft, weight 12,000 lbf, wing 250 ft², touchdown 100 kt, mu 0.35, "
         "CL 0.25, CD 0.09",
         "aero_landing_ground_roll",
         "s",
         {}},
        {"gravity loss of a vertical burn: isp 300 s, initial mass 50000 kg, final 20000 kg, 150 s burn",
         "aero_delta_v_gravity_loss",
         "loss",
         {}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.question);
        const ov::JsonValue answer = ask(c.question);
        EXPECT_EQ(text_at(answer, {"outcome"}), "SOLVED") << text_at(answer, {"message"});
        EXPECT_EQ(text_at(answer, {"capability"}), c.capability);
        EXPECT_EQ(text_at(answer, {"target"}), c.target);
        EXPECT_EQ(notes_of(answer), c.notes);
    }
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

// Outputs near in meaning are told apart by their words, or the question is refused: never the
// wrong one solved.
TEST(QuestionWords, NearOutputsAreToldApartOrRefused) {
    const ov::JsonValue power =
        ask("speed for minimum power required: W 10 kN, S 15 m2, CD0 0.025, AR 8, e 0.8, sea level");
    EXPECT_EQ(text_at(power, {"target"}), "V_mp");
    const ov::JsonValue shock = ask("A normal shock has a static pressure ratio of 4.5. What is the Mach number?");
    EXPECT_EQ(text_at(shock, {"capability"}), "aero_normal_shock_from_pressure_ratio");
    EXPECT_EQ(text_at(shock, {"target"}), "M1");
    for (const char* refused :
         {"How long to glide down 2000 m at 25 m/s with L/D 20?", "Hohmann transfer time from 300 km to 35786 km"}) {
        SCOPED_TRACE(refused);
        EXPECT_NE(text_at(ask(refused), {"outcome"}), "SOLVED");
    }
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

// Another fluid, planet or field is out of scope, with the closest capabilities and the word
// that put it there; a planet whose atmosphere the question states is not.
TEST(QuestionWords, OtherFluidsPlanetsAndFieldsAreOutOfScope) {
    const std::pair<const char*, const char*> cases[] = {
        {"Reynolds number of water flowing at 2 m/s in a 5 cm pipe", "(another fluid than air: 'water')"},
        {"escape speed on Mars from the surface", "(another planet than the Earth: 'mars')"},
        {"thermal efficiency of a Carnot engine between 300 K and 600 K", "(another field: 'carnot')"},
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

}  // namespace
}  // namespace aero
