// Questions asked in words against the real model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "ask/documented/form_values.h"
#include "ask/documented/read_forms.h"
#include "ask/search/token.h"
#include "ask/words/framing.h"
#include "base/lib/json_value.h"
#include "engine/solve/answer_json.h"
#include "entry/engine_entries.h"
#include "model/dispatch/model_entry.h"

namespace aero {
namespace {

ov::JsonValue ask(std::string_view question) { return ov::ask_question(domain_model(), question); }

std::string text_of(const ov::JsonValue& answer, std::string_view key) {
    const ov::JsonValue* value = answer.find(key);
    return value != nullptr && value->is_string() ? value->as_string() : std::string();
}

// Each question is solved with exactly the inputs written beside it, as JSON.
void expect_solved_with_inputs(std::span<const std::pair<const char*, const char*>> cases) {
    for (const auto& [question, inputs] : cases) {
        const ov::JsonValue answer = ask(question);
        SCOPED_TRACE(std::string(question) + " -> " + ov::write_json(answer));
        EXPECT_EQ(text_of(answer, "outcome"), "SOLVED");
        ASSERT_NE(answer.find("inputs"), nullptr);
        EXPECT_EQ(ov::write_json(*answer.find("inputs")), inputs);
    }
}

// Whether the question matches documented questions of different entries (capabilities, or
// an unsolved documented question worded like a solved one): the pipeline answers AMBIGUOUS by
// rule. Questions of one capability worded alike must read their values alike, so they never
// excuse an AMBIGUOUS answer.
bool matches_documented_questions_of_different_entries(const std::string& question) {
    const std::shared_ptr<const ov::DocumentedForms> documented = ov::documented_forms(domain_model());
    const std::vector<ov::Token> tokens = ov::tokenize(question);
    const std::span<const ov::Token> trimmed = ov::trim_lead_in(tokens);
    std::set<std::string> entries;
    for (const ov::FormPattern& pattern : documented->patterns)
        if (ov::match_form(pattern, trimmed))
            entries.insert(pattern.key.empty() ? std::string("!").append(ov::outcome_text(pattern.outcome))
                                               : pattern.key);
    return entries.size() >= 2;
}

// The capability a documented question's answer names: a solved one's key, or for a question
// that lacks an input or is refused, the procedure that lists it among its questions.
std::string documented_capability(const ov::JsonValue& form) {
    if (text_of(form, "outcome") == "SOLVED") return text_of(form, "key");
    const std::string question = text_of(form, "q");
    for (const ov::ProcedureSpec& procedure : domain_model().procedures)
        if (std::find(procedure.questions.begin(), procedure.questions.end(), question) != procedure.questions.end())
            return procedure.key;
    return {};
}

// Every documented question of the pack gets its documented outcome and names its capability;
// the only excuse is a question worded like documented questions of different
// entries (AMBIGUOUS by rule, mostly a documented invalid question worded like a solved one).
// Every other difference is listed.
TEST(AskQuestions, EveryDocumentedQuestionGivesItsDocumentedOutcome) {
    std::vector<std::string> differing;
    size_t ambiguous_by_rule = 0, agreeing = 0;
    for (const ov::JsonValue& form : domain_model().forms) {
        const std::string question = text_of(form, "q");
        const ov::JsonValue answer = ask(question);
        const std::string outcome = text_of(answer, "outcome");
        if (outcome == text_of(form, "outcome") && text_of(answer, "capability") == documented_capability(form)) {
            ++agreeing;
        } else if (outcome == "AMBIGUOUS" && matches_documented_questions_of_different_entries(question)) {
            ++ambiguous_by_rule;
        } else {
            differing.push_back(question + " -> " + ov::write_json(answer));
        }
    }
    std::string listed;
    for (const std::string& line : differing) listed += line + "\n";
    EXPECT_TRUE(differing.empty()) << differing.size() << " differ:\n" << listed;
    std::cout << "documented questions: " << agreeing << " agree, " << ambiguous_by_rule
              << " worded like documented questions of other entries\n";
}

// A documented question with a key is solved with the inputs it states and its asked output.
TEST(AskQuestions, DocumentedQuestionSolvesWithItsInputsAndTarget) {
    const ov::JsonValue answer = ask("Mach number at altitude: V = 230 m/s, h = 11 km");
    EXPECT_EQ(text_of(answer, "capability"), "aero_flight_condition");
    EXPECT_EQ(text_of(answer, "reading"), "form");
    EXPECT_EQ(ov::write_json(*answer.find("inputs")), R"({"V":"230 m/s","h":"11 km"})");
    EXPECT_EQ(text_of(answer, "target"), "M");
    EXPECT_EQ(text_of(answer, "outcome"), "SOLVED");
    EXPECT_EQ(text_of(*answer.find("answer"), "solved_for"), "M");
}

// Typed with its first letter in lower case, every documented question is answered as written
// (a first word that is a symbol, such as "NACA", keeps its case in both).
TEST(AskQuestions, DocumentedQuestionsBegunInLowerCaseAnswerAlike) {
    std::vector<std::string> differing;
    for (const ov::JsonValue& form : domain_model().forms) {
        const std::string question = text_of(form, "q");
        std::string lowered = question;
        if (lowered.size() > 1 && std::islower(static_cast<unsigned char>(lowered[1])))
            lowered[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lowered[0])));
        const ov::JsonValue as_written = ask(question);
        const ov::JsonValue answer = ask(lowered);
        if (text_of(answer, "outcome") != text_of(as_written, "outcome") ||
            text_of(answer, "capability") != text_of(as_written, "capability"))
            differing.push_back(lowered + " -> " + text_of(answer, "outcome") + " " + text_of(answer, "message"));
    }
    std::string listed;
    for (const std::string& line : differing) listed += line + "\n";
    EXPECT_TRUE(differing.empty()) << differing.size() << " differ:\n" << listed;
}

// Ordinary words of a documented question match in any case, symbols only as written.
TEST(AskQuestions, DocumentedQuestionsMatchOrdinaryWordsInAnyCase) {
    const ov::JsonValue lower = ask("mach number at altitude: V = 230 m/s, h = 11 km");
    EXPECT_EQ(text_of(lower, "reading"), "form");
    EXPECT_EQ(text_of(lower, "outcome"), "SOLVED");
    EXPECT_EQ(ov::write_json(*lower.find("inputs")), R"({"V":"230 m/s","h":"11 km"})");
    EXPECT_EQ(text_of(ask("Mach number at altitude: v = 230 m/s, h = 11 km"), "reading"), "reader");
}

// A documented question that lacks an input names its capability, the values it states and the
// input it lacks, so the capability's form can open with them.
TEST(AskQuestions, DocumentedIncompleteQuestionNamesItsCapabilityAndTheMissingInput) {
    for (const char* question : {"Critical Mach: Cp0 = -0.43", "critical mach: Cp0 = -0.43"}) {
        const ov::JsonValue answer = ask(question);
        EXPECT_EQ(text_of(answer, "capability"), "aero_critical_mach") << question;
        EXPECT_EQ(text_of(answer, "reading"), "form") << question;
        EXPECT_EQ(text_of(answer, "outcome"), "NEEDS_INPUT") << question;
        EXPECT_EQ(ov::write_json(*answer.find("needs")), R"(["rule"])") << question;
        EXPECT_EQ(ov::write_json(*answer.find("inputs")), R"({"Cp0":-0.43})") << question;
    }
}

// The same question without one of its values is read by the procedure reader, which names
// the input it lacks.
TEST(AskQuestions, QuestionWithAValueRemovedNeedsThatInput) {
    const ov::JsonValue answer = ask("Mach number at altitude: V = 230 m/s");
    EXPECT_EQ(text_of(answer, "capability"), "aero_flight_condition");
    EXPECT_EQ(text_of(answer, "reading"), "reader");
    EXPECT_EQ(text_of(answer, "outcome"), "NEEDS_INPUT");
    EXPECT_EQ(ov::write_json(*answer.find("needs")), R"(["h"])");
    EXPECT_EQ(ov::write_json(*answer.find("inputs")), R"({"V":"230 m/s"})");
}

// A list element beyond the range of doubles is no number of the list: the list is not read,
// and the answer never echoes the number.
TEST(AskQuestions, ListWithAnElementBeyondTheDoubleRangeIsNotRead) {
    const ov::JsonValue answer =
        ask("Multistage rocket: Isp = [290, 300], m0 = [120000, 1.7976931348623159e308], mf = [1E308 4.9e-324]");
    EXPECT_EQ(text_of(answer, "capability"), "aero_multistage_delta_v");
    EXPECT_EQ(text_of(answer, "outcome"), "NEEDS_INPUT");
    EXPECT_EQ(ov::write_json(*answer.find("needs")), R"(["m0","mf"])");
    EXPECT_EQ(ov::write_json(*answer.find("inputs")), R"({"Isp":[290,300]})");
}

// A "/" in the asking sentence, here inside m/s, is a word the capability does not mention:
// the question asks for more input even when every value is given.
// The "/" of an operation in the asking sentence is a doubt; the "/" of a unit is not.
TEST(AskQuestions, SlashInTheAskingSentenceAddsADoubtUnlessItIsAUnitOrARatio) {
    const ov::JsonValue operation = ask("What is the Mach number / 2 for V = 230 m/s at h = 11 km?");
    EXPECT_EQ(text_of(operation, "outcome"), "NEEDS_INPUT");
    EXPECT_NE(text_of(operation, "message").find("the question asks about '/', which this capability does not mention"),
              std::string::npos)
        << text_of(operation, "message");
    const ov::JsonValue unit = ask("What is the Mach number for V = 230 m/s at h = 11 km?");
    EXPECT_EQ(text_of(unit, "outcome"), "SOLVED") << ov::write_json(unit);
    EXPECT_EQ(text_of(unit, "capability"), "aero_flight_condition");
    EXPECT_NEAR(unit.find("answer")->find("value")->number_value(), 0.7793, 1e-3);
}

// Numbers and units as people type them reach the capability as the form would take them.
TEST(AskQuestions, TypedNumbersAndRatiosReachTheirInputs) {
    const std::pair<const char*, const char*> cases[] = {
        {"jet range in km: V = 230 m/s, c = 0.6 lb/(lbf*h), L/D = 17, W0 = 700 kN, W1 = 560 kN", R"("LD":17.0)"},
        {"jet endurance with L/D 16, c = 0.6 lb/(lbf*h), W0 = 600 kN, W1 = 450 kN", R"("LD":16.0)"},
        {"prop range with efficiency 0.8, SFC 0.45 lb/(hp h), L/D 12, W0 = 20 kN, W1 = 17 kN",
         R"x("c":"0.45 lb/(hp*h)")x"},
        {"jet endurance with L/D 16, c = 1.7e-5 kg/(N s), W0 = 600 kN, W1 = 450 kN", R"x("c":"1.7e-5 kg/(N*s)")x"},
        {"what is the orbit altitude for a period of 23 h 56 min", R"("T":"1436 min")"},
        {"wing loading of a 2400 lb aircraft with 174 sq ft wing area", R"("W":"2400 lbf","S":"174 ft^2")"},
        {"wing loading of a 15 tonne aircraft with 60 m2 wing area", R"("W":"147099.75 N","S":"60 m^2")"},
        {"total temperature at 250 m/s with an outside air temperature of 86 F", R"("T":"86 degF")"},
        {"vacuum thrust with mass flow 250 kg/s, exhaust velocity 2900 m/s, exit pressure 0.5 bar and exit area 1.2 m2",
         R"("pa":"0 Pa")"},
        {"max rate of climb of a jet at sea level with W 80 kN, S 30 m2, thrust 20 kN, CD0 0.02, AR 8, e 0.8",
         R"("h":"0 m")"},
        {"time to climb from sea level to 20,000 ft, max RC 3000 ft/min, absolute ceiling 40,000 ft", R"("h1":"0 m")"},
        {"induced angle of attack of an elliptic wing, aspect ratio 7, alpha 6 deg, section slope 6.0 per rad",
         R"("a0":6.0)"},
    };
    for (const auto& [question, inputs] : cases) {
        const ov::JsonValue answer = ask(question);
        const ov::JsonValue* read = answer.find("inputs");
        ASSERT_NE(read, nullptr) << question << " -> " << ov::write_json(answer);
        EXPECT_NE(ov::write_json(*read).find(inputs), std::string::npos) << question << " -> " << ov::write_json(*read);
    }
}

// Values written with no role word, right after the asked quantity or after another value,
// go to the one input their unit fits.
TEST(AskQuestions, ValuesWithNoRoleWordGoWhereTheirUnitFits) {
    const std::pair<const char*, const char*> cases[] = {
        {"turn radius 250 KTAS 45 deg bank", R"({"V":"250 kt","phi":"45 deg"})"},
        {"what is the turn radius 100 m/s 30 deg bank", R"({"V":"100 m/s","phi":"30 deg"})"},
        {"stall speed 2550 lbf 174 sq ft CLmax 1.6 at sea level",
         R"({"W":"2550 lbf","S":"174 ft^2","CLmax":1.6,"h":"0 m"})"},
    };
    expect_solved_with_inputs(cases);
}

// Chat and pilots' voices: masses in tons, an end of a change after an article, a clause joined
// by "and" after a stated condition, a bare inclination, a request after "and".
TEST(AskQuestions, ChatAndPilotsVoicesReachTheirInputs) {
    const std::pair<const char*, const char*> cases[] = {
        {"rocket 30 tons at liftoff and 9 tons at burnout, isp 310 s, delta v?",
         R"({"Isp":"310 s","m0":"30 t","mf":"9 t"})"},
        {"hey, hohmann transfer from a 300 km orbit to GEO, delta v?",
         R"({"h1":"300 km","h2":"35786 km","hb":"35786 km"})"},
        {"hohmann dv to a 1200 km orbit from a 400 km orbit", R"({"h1":"400 km","h2":"1200 km","hb":"1200 km"})"},
        {"max RC 2500 ft/min at sea level and the absolute ceiling is 25,000 ft. Time to climb from sea level to "
         "15,000 ft?",
         R"({"RC0":"2500 ft/min","Hc":"25000 ft","h1":"0 m","h2":"15000 ft"})"},
        {"nodal regression rate for hp 600 km, incl 98", R"({"hp":"600 km","i":"98 deg"})"},
        {"I'm sizing a nozzle and need A/A* at Mach 2.5 with gamma = 1.3", R"({"M":2.5,"gamma":1.3})"},
        {"what's the glide range: L/D 11, 4000 ft", R"({"dh":"4000 ft","LD":11.0})"},
        // The altitude a glide starts from, a flight level too, is the height it has to lose.
        {"glide ratio 14 from FL80, how far?", R"({"dh":"8000 ft","LD":14.0})"},
        {"L/D 9, altitude 1500 m: glide range?", R"({"dh":"1500 m","LD":9.0})"},
    };
    expect_solved_with_inputs(cases);
}

// A qualified quantity another capability gives is never answered with the plain one of the
// atmosphere ("dynamic pressure" is no static pressure, "stagnation temperature" no static
// temperature), whether or not that capability reads the values given; the plain one's own kind is.
TEST(AskQuestions, AQualifiedQuantityIsNotAnsweredWithThePlainOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"what is the dynamic pressure at 35000 ft", "NEEDS_INPUT"},
        {"a 747 at 35000 ft at mach 0.85, what is the dynamic pressure", "NEEDS_INPUT"},
        {"impact pressure at FL300?", "NEEDS_INPUT"},
        {"what is the static pressure at 35000 ft", "SOLVED"},
        {"what is the dynamic viscosity at 35000 ft", "SOLVED"},
        {"what is the stagnation temperature at 35000 ft", "NEEDS_INPUT"},
        {"total air temperature at FL350?", "NEEDS_INPUT"},
        {"what's the total air temperature at 480 KTAS and OAT -50 C", "SOLVED"},
        // A place or a frame that qualifies the quantity says its kind: the pressure on the nose
        // is the stagnation one, a speed over the ground no orbital speed, a scale height no
        // geopotential height.
        {"pressure on the nose of a jet at 300 m/s and 8 km?", "NEEDS_INPUT"},
        {"satellite in a 700 km circular orbit, speed over the ground?", "NEEDS_INPUT"},
        {"scale height of the standard atmosphere at 3 km", "NEEDS_INPUT"},
    };
    for (const auto& [question, outcome] : cases) {
        const ov::JsonValue answer = ask(question);
        EXPECT_EQ(text_of(answer, "outcome"), outcome) << question << " -> " << ov::write_json(answer);
    }
}

// A keyword written as a symbol names the main result only when it shortens that result's
// symbol ("Vs" of V_stall); "Vy" and "Vx" are the speeds of best climb, never the climb rate or angle.
TEST(AskQuestions, KeywordSymbolsNameOnlyTheResultTheyShorten) {
    const std::pair<const char*, const char*> never[] = {
        {"Vy of a jet at sea level with W 80 kN, S 30 m2, thrust 20 kN, CD0 0.02, AR 8, e 0.8", "RC_max"},
        {"Vx of a jet at sea level with W 80 kN, S 30 m2, thrust 20 kN, CD0 0.02, AR 8, e 0.8", "gamma_max_deg"},
        {"Vmp for W 80 kN, S 30 m2, CD0 0.02, AR 8, e 0.8 at sea level", "V_md"},
    };
    for (const auto& [question, primary] : never) {
        const ov::JsonValue answer = ask(question);
        EXPECT_NE(text_of(answer, "target"), primary) << question << " -> " << ov::write_json(answer);
    }
    const ov::JsonValue stall = ask("Vstall of a 2550 lb airplane with wing area 174 sq ft and CLmax 1.6 at sea level");
    EXPECT_EQ(text_of(stall, "outcome"), "SOLVED") << ov::write_json(stall);
    EXPECT_EQ(text_of(stall, "target"), "V_stall");
}

// A calibrated airspeed is never read as the true airspeed a capability takes.
TEST(AskQuestions, AirspeedOfAnotherKindIsNotTheTrueAirspeed) {
    const ov::JsonValue answer = ask("what is the calibrated airspeed for 250 KCAS at 10000 ft");
    EXPECT_NE(text_of(answer, "outcome"), "SOLVED") << ov::write_json(answer);
}

// "Sea level" said of another input ("sea-level thrust") or as a datum ("above sea level") is no altitude.
TEST(AskQuestions, SeaLevelOfAnotherQuantityIsNoAltitude) {
    for (const char* question :
         {"max rate of climb of a jet with W 80 kN, S 30 m2, sea-level thrust 20 kN, CD0 0.02, AR 8, e 0.8",
          "max rate of climb of a jet 300 m above sea level with W 80 kN, S 30 m2, thrust 20 kN, CD0 "
          "0.02, AR 8, e 0.8"}) {
        const ov::JsonValue answer = ask(question);
        const ov::JsonValue* read = answer.find("inputs");
        ASSERT_NE(read, nullptr) << question;
        EXPECT_EQ(ov::write_json(*read).find(R"("h":"0 m")"), std::string::npos)
            << question << " -> " << ov::write_json(*read);
    }
}

// Outputs that repeat one quantity in other units are one asked quantity: the one in base
// units, or the one whose unit the question names.
TEST(AskQuestions, UnitVariantOutputsAreOneAskedQuantity) {
    const ov::JsonValue missing = ask("Absolute ceiling: W = 100 kN, S = 30 m^2, T0 = 13486.7 N, CD0 = 0.02, AR = 7");
    EXPECT_EQ(text_of(missing, "capability"), "aero_absolute_ceiling_jet");
    EXPECT_EQ(text_of(missing, "target"), "h_abs");
    EXPECT_EQ(text_of(missing, "message"),
              "This looks like Absolute ceiling of a jet aircraft, but the question could not be read completely (it "
              "needs: e). Check the inputs and solve it from the form.");
    const struct {
        const char* question;
        const char* target;
    } cases[] = {
        {"What is the absolute ceiling of a jet with W = 100 kN, S = 30 m^2, T0 = 40 kN, CD0 = 0.02, AR = 8, e = 0.8?",
         "h_abs"},
        {"What is the absolute ceiling in feet of a jet with W = 100 kN, S = 30 m^2, T0 = 40 kN, CD0 = 0.02, AR = 8, "
         "e = 0.8?",
         "h_abs_ft"},
        {"The true airspeed is 100 m/s. The pressure altitude is 0 m. What is the calibrated airspeed?", "CAS"},
        {"The true airspeed is 100 m/s. The pressure altitude is 0 m. What is the calibrated airspeed in knots?",
         "CAS_kt"},
        // The unit named is used whichever words named the quantity: a keyword written as
        // a symbol, or the capability's name.
        {"Vs in knots for a 2550 lb airplane with wing area 174 sq ft and CLmax 1.6 at sea level", "V_stall_kt"},
        {"stall speed in knots, 2550 lb, 174 sq ft, CLmax 1.6, sea level", "V_stall_kt"},
        {"true airspeed in knots for 300 KIAS at 25000 ft", "TAS_kt"},
    };
    for (const auto& c : cases) {
        const ov::JsonValue answer = ask(c.question);
        EXPECT_EQ(text_of(answer, "target"), c.target) << c.question << " -> " << ov::write_json(answer);
    }
}

// A mass stands for a force only where the model says the force is a weight: the weight of an
// aircraft, the thrust of a rotor in hover; never the thrust of a propeller in forward flight.
TEST(AskQuestions, MassIsReadAsTheWeightAForceHolds) {
    const struct {
        const char* question;
        const char* outcome;
        const char* read;  // the input and value the mass gives
    } cases[] = {
        {"ideal hover power of a 2,500 kg helicopter with a 10 m rotor at sea level", "SOLVED", R"("T":"24516.625 N")"},
        {"what is the ideal hover power of a helicopter with the mass of 400 kg and rotor diameter 6 m at sea level",
         "SOLVED", R"("T":"3922.66 N")"},
        // The weight a hovering rotor holds, named so, is its thrust.
        {"Hovering rotor, 36 ft diameter, gross weight 5,000 lb, density 0.002377 slug/ft^3. Ideal induced power?",
         "SOLVED", R"("T":"5000 lbf")"},
        // ... and so is the mass the helicopter is said to weigh, in any form of the verb.
        {"induced velocity in hover of a helicopter that weighs 900 kg, 8 m rotor, sea level", "SOLVED",
         R"("T":"8825.985 N")"},
        {"a drone weighing 2 kg hovers on a 0.6 m rotor at sea level: ideal power?", "SOLVED", R"("T":"19.6133 N")"},
        {"stall speed of an airplane with the mass of 1100 kg, wing area 16 m2, CLmax 1.5 at sea level", "SOLVED",
         R"("W":"10787.315 N")"},
        {"ideal power of a propeller with a 400 kg thrust, diameter 2 m, speed 50 m/s at sea level", "NEEDS_INPUT",
         R"({"V":"50 m/s","D":"2 m","rho":"1.225 kg/m^3"})"},
    };
    for (const auto& c : cases) {
        const ov::JsonValue answer = ask(c.question);
        SCOPED_TRACE(std::string(c.question) + " -> " + ov::write_json(answer));
        EXPECT_EQ(text_of(answer, "outcome"), c.outcome);
        const ov::JsonValue* read = answer.find("inputs");
        ASSERT_NE(read, nullptr);
        EXPECT_NE(ov::write_json(*read).find(c.read), std::string::npos);
    }
}

// Leaving out what the capability knows nothing of, or what its model leaves out, is its own
// reading; leaving out what it computes with, or a word that turns the meaning, is not read.
TEST(AskQuestions, LeavingOutWhatTheModelOmitsIsItsOwnReading) {
    const struct {
        const char* question;
        const char* outcome;
    } cases[] = {
        {"glide range from 2000 m with L/D 15, ignoring wind", "SOLVED"},
        {"escape velocity at 400 km, neglecting air drag", "SOLVED"},
        {"max L/D for CD0 0.02, AR 8 and e 0.8, without compressibility", "SOLVED"},
        {"maximum rate of climb of a jet with W 80 kN, S 30 m2, thrust 20 kN, CD0 0.02, AR 8, e 0.8 at sea level, "
         "ignoring induced drag",
         "NEEDS_INPUT"},
        {"ground speed with TAS 120 kt, course 090, no wind", "NEEDS_INPUT"},
        // The model says which effects a capability leaves out and which it includes.
        {"rocket delta-v with Isp 300 s, m0 50000 kg and mf 20000 kg, ignoring drag and gravity", "SOLVED"},
        {"apogee of a vertical rocket with Isp 300 s, m0 50000 kg, mf 20000 kg and burn time 120 s, neglecting drag",
         "SOLVED"},
        {"apogee of a vertical rocket with Isp 300 s, m0 50000 kg, mf 20000 kg and burn time 120 s, neglecting "
         "gravity",
         "NEEDS_INPUT"},
        {"burnout speed of a vertical burn without gravity, Isp 300 s, m0 50000 kg, mf 20000 kg, burn time 120 s",
         "NEEDS_INPUT"},
        // An output whose meaning leaves the effect out is what such words ask for.
        {"ideal delta-v of a vertical burn without gravity, Isp 300 s, m0 50000 kg, mf 20000 kg, burn time 120 s",
         "SOLVED"},
        {"stall speed of a 1100 kg aircraft with wing area 16 m2 and CLmax 1.6, not at sea level", "NEEDS_INPUT"},
        // A value of an effect the model leaves out changes the result: it is no distractor to set aside.
        {"stall speed of an 11 kN aircraft, wing area 16 m2, CLmax 1.5 at sea level, load factor 2", "NEEDS_INPUT"},
        {"Stall speed 11 kN, 16 m2, CLmax 1.5, sea level, n = 2?", "NEEDS_INPUT"},
        {"Stall speed 11 kN, 16 m2, CLmax 1.5, sea level?", "SOLVED"},
    };
    for (const auto& c : cases) {
        const ov::JsonValue answer = ask(c.question);
        EXPECT_EQ(text_of(answer, "outcome"), c.outcome) << c.question << " -> " << ov::write_json(answer);
    }
}

// A direction written as a bare number ("course 090", "wind from 030") is in degrees, as the
// model's words say; the same question with its units written reads the same.
TEST(AskQuestions, BareDirectionsAreDegrees) {
    for (const char* question : {"wind from 030 at 20 kt, TAS 120 kt, course 090, heading?",
                                 "heading and ground speed for TAS 120 kt, course 90, wind from 30 at 20 kt",
                                 "heading for TAS 120 kt, course 090 deg, wind from 030 deg at 20 kt"}) {
        const ov::JsonValue answer = ask(question);
        SCOPED_TRACE(std::string(question) + " -> " + ov::write_json(answer));
        EXPECT_EQ(text_of(answer, "outcome"), "SOLVED");
        EXPECT_EQ(text_of(answer, "target"), "heading_deg");
        const ov::JsonValue* result = answer.find("answer");
        ASSERT_NE(result, nullptr);
        const ov::JsonValue* value = result->find("value");
        ASSERT_TRUE(value != nullptr && value->is_number());
        EXPECT_NEAR(value->number_value(), 81.701, 0.001);  // 90 deg less asin(20 sin 60 deg / 120)
    }
}

// Questions as pilots and students type them: the capability, the asked output and the
// outcome; a question about a quantity no capability knows is out of scope.
TEST(AskQuestions, TypedQuestionsAreReadAsAsked) {
    const struct {
        const char* question;
        const char* outcome;
        const char* capability;
        const char* target;
    } cases[] = {
        {"delta-v of a rocket with Isp 300 s, initial mass 5000 kg and final mass 2000 kg", "SOLVED",
         "aero_rocket_delta_v", "dv"},
        {"what is the air density at 35000 ft in the standard atmosphere?", "SOLVED", "aero_isa_properties", "rho"},
        {"What is the speed of sound at 11 km?", "SOLVED", "aero_isa_properties", "a"},
        {"what is T0/T at Mach 2?", "SOLVED", "aero_isentropic_flow", "T0_T"},
        {"What is the area ratio A/A* at Mach 3?", "SOLVED", "aero_isentropic_flow", "A_Astar"},
        {"normal shock at Mach 2.5", "SOLVED", "aero_normal_shock", "p2_p1"},
        {"What is the load factor in a 60 degree bank at 100 m/s?", "SOLVED", "aero_level_turn_bank", "n"},
        // Without a speed it lacks an input; the page it opens is still the bank angle's.
        {"load factor in a 60 degree bank", "NEEDS_INPUT", "aero_level_turn_bank", "n"},
        {"what's the escape velocity at 400 km?", "SOLVED", "aero_escape_speed", "v_esc"},
        {"What's the max L/D for CD0 0.02, AR 8 and e 0.8?", "SOLVED", "aero_drag_polar_optimum", "LD_max"},
        {"what is the temp at 5000 m in the standard atmosphere?", "SOLVED", "aero_isa_properties", "T"},
        {"How long is the period of a circular orbit at 400 km?", "SOLVED", "aero_circular_orbit", "T"},
        {"What is the total delta-v of a two stage rocket with Isp [300, 350], m0 [100000, 30000] and mf [40000, "
         "10000]?",
         "SOLVED", "aero_multistage_delta_v", "dv"},
        // The capability named by its author's name, the values written against their symbols.
        {"tsiolkovsky isp=450s m0=100t mf=25t", "SOLVED", "aero_rocket_delta_v", "dv"},
        {"turn radius 250 KTAS 45 deg bank", "SOLVED", "aero_level_turn_bank", "R"},
        // A quantity in the words pilots use for it, read as the model's ("loiter" as endurance).
        {"how many orbits per day at 400 km", "SOLVED", "aero_circular_orbit", "revs_per_day"},
        {"time to climb to 10000 ft from 2000 ft, rate of climb 1200 ft / min at sea level, absolute ceiling 20000 ft",
         "SOLVED", "aero_time_to_climb", "t_min"},
        {"how long can a jet loiter with L/D 16, c = 0.6 lb/(lbf*h), W0 = 600 kN, W1 = 450 kN", "SOLVED",
         "aero_breguet_endurance_jet", "E_h"},
        // A keyword written as a symbol names the result; an input's symbol never does.
        {"Vs for a 2550 lb airplane with wing area 174 sq ft and CLmax 1.6 at sea level", "SOLVED", "aero_stall_speed",
         "V_stall"},
        {"CLmax for a 2550 lb airplane with wing area 174 sq ft and stall speed 50 kt at sea level", "NEEDS_INPUT", "",
         ""},
        // The asked word in the model's other form: "delta-v" is the symbol dv.
        {"delta-v to escape from a 500 km orbit", "SOLVED", "aero_escape_speed", "dv"},
        {"what delta-v is needed to escape from a 300 km circular orbit?", "SOLVED", "aero_escape_speed", "dv"},
        // A higher-ranked reading that took a stated result as its input, or that gives the asked
        // quantity the value of the complete one, is no rival to it.
        {"M1=2.5, β=40° — M2?", "SOLVED", "aero_oblique_shock_from_wave_angle", "M2"},
        {"wing loading of a 60 kN jet with a 25 m² wing flying 150 m/s at 4 km", "SOLVED",
         "aero_level_flight_lift_coefficient", "wing_loading"},
        // Short forms: "Δv" is delta-v, "incl." the inclination, "arg of perigee" the argument of
        // perigee, and "prop" the propellant of a burn as well as a propeller.
        {"how much prop do I need for 900 m/s with Isp 300 s and a dry mass of 1,500 kg?", "SOLVED",
         "aero_propellant_for_delta_v", "mp"},
        {"ideal efficiency of a 2 m prop giving 3 kN at 60 m/s at sea level", "SOLVED", "aero_actuator_disk_forward",
         "eta_ideal"},
        {"Isp 300 s, m0 800 kg, mf 500 kg → Δv?", "SOLVED", "aero_rocket_delta_v", "dv"},
        {"incl. of a sun-sync orbit at 800 km", "SOLVED", "aero_sun_synchronous_inclination", "i_deg"},
        // "incl. the" is "including the": no inclination.
        {"thrust incl. the pressure term: mdot 100 kg/s, ve 2800 m/s, pe 70 kPa, pa 101.3 kPa, Ae 0.8 m2", "SOLVED",
         "aero_rocket_thrust", "F"},
        // The asked quantity in everyday words: "how high does it go" of a rocket is its apogee (and
        // "on the pad" its launch mass), the area ratio "at which the shock stands" the one at the
        // shock, the "Mach number at the exit" the exit Mach number, a "coverage circle" its edge.
        {"My rocket weighs 2 kg on the pad and 1.5 kg after a 2 second burn, Isp 100 s. Ignoring drag, how high will "
         "it go?",
         "SOLVED", "aero_vertical_rocket_trajectory", "h_max"},
        {"C-D nozzle, Ae/At 3, reservoir 101.325 kPa, back pressure 60.8 kPa: area ratio A/At at which the shock "
         "stands?",
         "SOLVED", "aero_nozzle_normal_shock", "As_At"},
        {"C-D nozzle, Ae/At 3, reservoir 500 kPa, back pressure 300 kPa. Find the Mach number at the exit.", "SOLVED",
         "aero_nozzle_normal_shock", "Me"},
        {"how big is the coverage circle of a satellite at 700 km with 5 deg minimum elevation?", "SOLVED",
         "aero_satellite_coverage", "lambda_deg"},
        {"At 5 km in the ISA, what fraction of the sea-level pressure is left?", "SOLVED", "aero_isa_properties",
         "delta"},
        {"A 9 kN trainer has 16 m² of wing. How much weight does each square metre of wing carry?", "SOLVED",
         "aero_wing_loading", "wing_loading"},
        {"arg of perigee rate, hp 300 km, ha 3000 km, i 30°", "SOLVED", "aero_j2_apsidal_rotation",
         "argp_rate_deg_day"},
        // "how long" before a verb of coming down asks for the time it takes.
        {"How long to come down 2,000 m at 30 m/s with L/D 12?", "SOLVED", "aero_glide_range", "time"},
        // Greetings and thanks around a question, a letter typed twice, a value's height as its
        // altitude, the pilots' "ASI" and "how strong" of gravity.
        {"Good day, kindly tell me the air density at 3 km height in the standard atmosphere. Thank you", "SOLVED",
         "aero_isa_properties", "rho"},
        {"Hello again - escape speed at 600 km?", "SOLVED", "aero_escape_speed", "v_esc"},
        {"how much is the presssure at 2 km? (ISA)", "SOLVED", "aero_isa_properties", "p"},
        {"At FL200 doing 300 KTAS on a standard day, what does the ASI read?", "SOLVED", "aero_calibrated_airspeed",
         "CAS_kt"},
        {"TAS 200 kt at 10,000 ft pressure altitude. The outside air temperature is standard. Find the CAS.", "SOLVED",
         "aero_calibrated_airspeed", "CAS_kt"},
        {"how strong is gravity up at 250 km?", "SOLVED", "aero_geopotential_altitude", "g"},
        // A ratio asked before givens written "CD0 is 0.025", asked as a chat spells "what".
        {"wut is max L/D if CD0 is 0.025 and aspect ratio 9 and oswald 0.85", "SOLVED", "aero_drag_polar_optimum",
         "LD_max"},
        {"What is the pressure ratio at Mach 2?", "AMBIGUOUS", "", ""},
        // An effect the capability leaves out, taken in: another answer than this one gives.
        {"circular orbit speed at 400 km including the Earth's rotation", "NEEDS_INPUT", "aero_circular_orbit", "v"},
        // A speed named by another quantity ("minimum drag") is not the speed of sound a complete
        // reading at that altitude gives.
        {"What speed gives minimum drag at sea level?", "NEEDS_INPUT", "aero_min_drag_power_speeds", "V_md"},
        // Nor is a temperature "for minimum drag" the temperature of the air at that altitude.
        {"temperature for minimum drag at 3 km", "NEEDS_INPUT", "aero_isa_properties", "T"},
        // A code opening the question labels its values as a label does: the words closing the
        // question ask.
        {"NACA 2412 at 4 deg thin airfoil CL?", "SOLVED", "aero_naca4_thin_airfoil", "CL"},
        // A burn of a speed is the velocity change asked for.
        {"propellant for a 1500 m/s burn, Isp 230 s, dry mass 1200 kg", "SOLVED", "aero_propellant_for_delta_v", "mp"},
        // A change told by an arrow names its two ends beside a third altitude, the intermediate one.
        {"hohmann dv 300 km -> 35786 km", "SOLVED", "aero_bielliptic_transfer", "dv_hohmann"},
        // A code opening the question is no numbered heading; a heading may say in a few words what
        // it numbers.
        {"NACA 2412: at what angle of attack is the lift zero?", "NEEDS_INPUT", "aero_naca4_thin_airfoil",
         "alpha_L0_deg"},
        {"Wind tunnel run 14: the static tap gives 12 kPa and the pitot probe reads 70 kPa. Mach number?", "SOLVED",
         "aero_mach_from_pitot", "M"},
        // "after the burn" is at burnout.
        {"a rocket weighs 1200 kg on the pad and 400 kg after the burn, Isp 250 s. delta-v?", "SOLVED",
         "aero_rocket_delta_v", "dv"},
        {"A 3 kg object moves at 4 m/s. What is its kinetic energy?", "OUT_OF_SCOPE", "", ""},
        {"current exchange rate from euro to dollar", "OUT_OF_SCOPE", "", ""},
    };
    for (const auto& c : cases) {
        const ov::JsonValue answer = ask(c.question);
        SCOPED_TRACE(std::string(c.question) + " -> " + ov::write_json(answer));
        EXPECT_EQ(text_of(answer, "outcome"), c.outcome);
        if (*c.capability == '\0') continue;
        EXPECT_EQ(text_of(answer, "capability"), c.capability);
        EXPECT_EQ(text_of(answer, "target"), c.target);
    }
}

// The question box asks a question, then searches it for the chosen capability's score (20
// hits): glued words beyond the search's twelve words are read in both, and the search finds the
// capability the question chose.
TEST(AskQuestions, GluedWordsBeyondTheSearchWordLimitAreAskedAndSearched) {
    std::string twelve_glued;
    for (int k = 0; k < 12; ++k) twelve_glued += "machnumber ";
    for (const std::string& question :
         {twelve_glued, std::string("what is the machnumber of a jet flying at a high altitude"),
          std::string(
              "wingloading and stallspeed and machnumber and liftcoefficient and dragpolar and totalpressure")}) {
        const ov::JsonValue answer = ask(question);
        SCOPED_TRACE(question + " -> " + ov::write_json(answer));
        EXPECT_EQ(text_of(answer, "outcome"), "NEEDS_INPUT");
        const std::string chosen = text_of(answer, "capability");
        ASSERT_FALSE(chosen.empty());
        const ov::Expected<ov::JsonValue, ov::JsonError> hits =
            ov::parse_json(ov::query_capabilities(domain_model(), question, 20));
        ASSERT_TRUE(hits && hits->is_array());
        EXPECT_TRUE(std::any_of(hits->items().begin(), hits->items().end(),
                                [&](const ov::JsonValue& hit) { return hit.string_member("key") == chosen; }));
    }
}

// A question of another field is refused as such, never offered a capability it "looks like":
// a value of a dimension no quantity of the model has, or a word outside the model with no
// complete reading that takes what it changes.
TEST(AskQuestions, OtherFieldsAreOutOfScope) {
    const struct {
        const char* question;
        const char* outcome;
        const char* note;  // in the message
    } cases[] = {
        {"A shaft of polar moment 2e-6 m^4 carries 500 N m of torque: what is the twist angle?", "OUT_OF_SCOPE",
         "'2e-6 m^4'"},
        {"What temperature drop does 300 W/m^2 give across a 2 cm panel?", "OUT_OF_SCOPE", "'300 W/m^2'"},
        {"Surface pressure on Venus at 5 km altitude?", "OUT_OF_SCOPE", "'venus'"},
        {"Shear stress in a bolt of 1 cm^2 carrying 2 kN?", "OUT_OF_SCOPE", "'stress'"},
        // Another planet's gravity stated as a value is read; left to the Earth's, it is not.
        {"Gravity loss of a burn on the Moon: g = 1.62 m/s^2, Isp 300 s, m0 2000 kg, mf 1000 kg, tb 60 s", "SOLVED",
         "Gravity loss of a vertical rocket burn."},
        {"Gravity loss of a burn on the Moon: Isp 300 s, m0 2000 kg, mf 1000 kg, tb 60 s", "OUT_OF_SCOPE", "'moon'"},
        // The rocket equation holds on any planet: it takes nothing the planet changes.
        {"A lunar lander needs 2 km/s, Isp 310 s, dry mass 1000 kg: how much propellant?", "SOLVED",
         "Propellant mass for a required delta-v."},
        {"Circular orbit speed at 400 km above Mars?", "OUT_OF_SCOPE", "'mars'"},
        // Water carried as ballast is the craft's weight, no fluid it moves in.
        {"stall speed of a 500 kg sailplane carrying water ballast, 11 m^2 wing, CLmax 1.5, sea level", "SOLVED",
         "Stall speed"},
        // A capability's keyword in brackets is no unit of another field.
        {"RAAN drift for a 500 km circular orbit at 51.6° inclination (J2)?", "SOLVED",
         "Nodal regression from the Earth's oblateness (J2)."},
        // An asked quantity named in words the model has not ("noise temperature") is not one
        // of its own, even where a capability reads the values.
        {"What is the noise temperature at 10 km?", "OUT_OF_SCOPE", "No capability"},
        // A sentence of no model word but one of another field is no framing: it asks.
        {"Normal shock at Mach 2: entropy increase across it?", "OUT_OF_SCOPE", "'entropy'"},
        {"Kinematic viscosity of air at 5 km, standard atmosphere?", "OUT_OF_SCOPE", "'kinematic viscosity'"},
        // A symbol of the model, or a piece of one, is a word of the model.
        {"circular orbit at 700 km, revs per day?", "SOLVED", "Circular orbit"},
        // A temperature in degrees written "C" is no charge in coulombs, and a symbol after a unit
        // of the model is the next value's symbol, not a unit of another field.
        {"What is the speed of sound at an outside air temperature of -10 C?", "", ""},
        {"level flight CL: 10 kN W, 20 m^2 S, 50 m/s V at sea level", "", ""},
    };
    for (const auto& c : cases) {
        const ov::JsonValue answer = ask(c.question);
        SCOPED_TRACE(std::string(c.question) + " -> " + ov::write_json(answer));
        if (*c.outcome == '\0') {
            EXPECT_NE(text_of(answer, "outcome"), "OUT_OF_SCOPE");
            continue;
        }
        EXPECT_EQ(text_of(answer, "outcome"), c.outcome);
        EXPECT_NE(text_of(answer, "message").find(c.note), std::string::npos);
    }
}

// A word of another capability vetoes a reading only when that capability takes the same values
// and gives the asked quantity: "KTAS" and "geostationary" name no rival that answers these.
TEST(AskQuestions, AWordOfACapabilityThatCannotAnswerNeverVetoes) {
    const struct {
        const char* question;
        const char* capability;
        const char* target;
    } cases[] = {
        {"Equivalent airspeed at 25000 ft when flying 400 KTAS?", "aero_flight_condition", "EAS_kt"},
        {"Dynamic pressure at 8000 ft and 180 KTAS?", "aero_flight_condition", "q"},
        {"What fraction of the Earth can a geostationary satellite at 35786 km see?", "aero_satellite_coverage",
         "coverage"},
    };
    for (const auto& c : cases) {
        const ov::JsonValue answer = ask(c.question);
        SCOPED_TRACE(std::string(c.question) + " -> " + ov::write_json(answer));
        EXPECT_EQ(text_of(answer, "outcome"), "SOLVED");
        EXPECT_EQ(text_of(answer, "capability"), c.capability);
        EXPECT_EQ(text_of(answer, "target"), c.target);
    }
}

}  // namespace
}  // namespace aero
