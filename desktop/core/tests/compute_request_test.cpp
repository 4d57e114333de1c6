// Forms sent to the engine as text, and answers read back for the page.
#include "core/compute/compute_request.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/compute/field_notes.h"
#include "core/compute/read_answer.h"
#include "core/compute/solve_request.h"
#include "core/data/display_tables.h"
#include "model/dispatch/model_entry.h"

namespace desktop {
namespace {

FormField row(const char* symbol, const char* value, const char* unit, const char* default_unit,
              const char* input_type = "number") {
    FormField field;
    field.symbol = symbol;
    field.meaning = std::string("meaning of ") + symbol;
    field.value = value;
    field.unit = unit;
    field.default_unit = default_unit;
    field.input_type = input_type;
    return field;
}

TEST(SolveRequestTest, EveryInputIsSentAsTextWithItsUnit) {
    CapForm form;
    form.key = "k";
    form.fields = {row("m", " 2.5 ", " kg ", "kg"), row("eta", "0.8", "kg", "1"), row("L", "12", "", "m"),
                   row("blank", " \t ", "m", "m"),  row("x", "3", "", ""),        row("F", "9", "N", "N")};
    form.target = "F";
    const SolveRequest request = build_solve_request(form);
    EXPECT_EQ(request.text, R"({"key":"k","inputs":{"m":"2.5 kg","eta":"0.8","L":"12","x":"3"},"target":"F"})");
    EXPECT_EQ(ov::write_json(request.explained_inputs),
              R"({"m":{"value":2.5,"unit":"kg"},"eta":{"value":0.8,"unit":""},"L":{"value":12,"unit":""},)"
              R"("x":{"value":3,"unit":""}})");

    CapForm empty;
    empty.key = "k";
    empty.fields = {row("a", "", "", "")};
    EXPECT_EQ(build_solve_request(empty).text, R"({"key":"k","inputs":{},"target":null})");
}

TEST(SolveRequestTest, TypedValuesForTheExplanation) {
    struct Case {
        const char* value;
        const char* input_type;
        const char* json;
    };
    const Case cases[] = {
        {"+007", "number", "7"},
        {"-000", "number", "-0"},
        {"0", "integer", "0"},
        {"1e3", "number", "1000.0"},
        {"2.5", "number", "2.5"},
        {".5", "number", "0.5"},
        {"-1.5e-3", "number", "-0.0015"},
        {"1.2.3", "number", R"("1.2.3")"},
        {"5 m", "number", R"("5 m")"},
        {"1e999", "number", R"("1e999")"},
        {"e5", "number", R"("e5")"},
        {"+-1", "number", R"("+-1")"},
        {"TRUE", "boolean", "true"},
        {"False", "boolean", "false"},
        {"TRUE", "number", R"("TRUE")"},
        {"prograde", "choice", R"("prograde")"},
        {"123456789012345678901234567890", "integer", "123456789012345678901234567890"},
    };
    for (const Case& c : cases) EXPECT_EQ(ov::write_json(typed_value(c.value, c.input_type)), c.json) << c.value;
}

CapForm answer_form() {
    CapForm form;
    form.key = "aero_critical_mach";
    form.fields = {row("Cp0", "-0.43", "", "")};
    return form;
}

ComputeResult read(const std::string& answer, const CapForm& form = answer_form(), const CapsFile* caps = nullptr) {
    return read_answer(answer, form, caps, ov::JsonValue::object());
}

TEST(ReadAnswerTest, OutcomeAndMessageOfEveryAnswer) {
    const ComputeResult garbled = read("not json");
    EXPECT_EQ(garbled.outcome, ov::Outcome::InternalError);
    EXPECT_EQ(garbled.message, "");
    EXPECT_FALSE(garbled.solved);

    const ComputeResult no_outcome = read(R"({"outcome":5,"message":"m"})");
    EXPECT_EQ(no_outcome.outcome, ov::Outcome::InternalError);
    EXPECT_EQ(no_outcome.message, "m");

    const ComputeResult invalid =
        read(R"({"outcome":"INVALID_INPUT","message":"bad","values":[["a",1,"m"]],"name":"n","assumptions":["x"]})");
    EXPECT_EQ(invalid.outcome, ov::Outcome::InvalidInput);
    EXPECT_EQ(invalid.message, "bad");
    EXPECT_TRUE(invalid.rows.empty() && invalid.method_line.empty() && invalid.assumptions.empty());
    EXPECT_FALSE(invalid.explanation);
}

TEST(ReadAnswerTest, RowsOfASolvedAnswer) {
    const ComputeResult solved =
        read(R"({"outcome":"SOLVED","message":"","values":[["Cp0",-0.43,"1"],["M_cr",0.123456789,""],["flag",true,""],)"
             R"(["none",null,""],["list",[1,2.5],"m"],7],"name":"Critical Mach","equation":"Critical Mach",)"
             R"("assumptions":["air",3,"subsonic"]})");
    ASSERT_TRUE(solved.solved);
    ASSERT_EQ(solved.rows.size(), 6u);
    EXPECT_EQ(solved.rows[0].meaning, "meaning of Cp0");
    EXPECT_EQ(solved.rows[0].unit, "");
    EXPECT_EQ(solved.rows[1].display_text, "0.123457");
    EXPECT_EQ(solved.rows[1].full_text, "0.123456789");
    EXPECT_EQ(solved.rows[2].display_text, "true");
    EXPECT_EQ(solved.rows[2].full_text, "true");
    EXPECT_EQ(solved.rows[3].display_text, "none");
    EXPECT_EQ(solved.rows[3].full_text, "null");
    EXPECT_EQ(solved.rows[4].display_text, "[1, 2.5]");
    EXPECT_EQ(solved.rows[4].full_text, "[1,2.5]");
    EXPECT_EQ(solved.rows[4].unit, "m");
    EXPECT_EQ(solved.rows[5].name, "");
    EXPECT_EQ(solved.rows[5].display_text, "none");
    EXPECT_EQ(solved.method_line, "Critical Mach");
    EXPECT_EQ(solved.assumptions, (std::vector<std::string>{"air", "subsonic"}));

    EXPECT_EQ(read(R"({"outcome":"SOLVED","name":"N","equation":"a = b"})").method_line, "N: a = b");
    EXPECT_EQ(read(R"({"outcome":"SOLVED","name":"N","equation":""})").method_line, "N");
}

TEST(ReadAnswerTest, ASingleValueIsNamedByTheAnswersTargetElseTheForms) {
    const std::string single = R"({"outcome":"SOLVED","values":[],"value":12,"unit":"N")";
    EXPECT_EQ(read(single + R"(,"target":"F"})").rows.at(0).name, "F");
    EXPECT_EQ(read(single + "}").rows.at(0).name, "value");
    CapForm targeted = answer_form();
    targeted.target = "T";
    const ComputeResult named = read(single + "}", targeted);
    ASSERT_EQ(named.rows.size(), 1u);
    EXPECT_EQ(named.rows[0].name, "T");
    EXPECT_EQ(named.rows[0].unit, "N");
    EXPECT_TRUE(read(R"({"outcome":"SOLVED","value":null})").rows.empty());
}

TEST(ReadAnswerTest, ExplanationFallsBackToTheShortTemplate) {
    CapsFile caps;
    caps.caps["aero_critical_mach"].outputs = {{"M_cr", "critical Mach number", ""}};
    caps.explain["aero_critical_mach"] = {"Needs {out:missing}.", "Mach {out:M_cr} from {in:Cp0}."};
    const ov::JsonValue inputs = ov::JsonValue::object(
        {{"Cp0",
          ov::JsonValue::object({{"value", ov::JsonValue::number(-0.43)}, {"unit", ov::JsonValue::string("")}})}});
    const std::string answer = R"({"outcome":"SOLVED","values":[["M_cr",0.69,"1"]]})";
    const ComputeResult result = read_answer(answer, answer_form(), &caps, inputs);
    EXPECT_EQ(result.rows.at(0).meaning, "critical Mach number");
    EXPECT_EQ(result.explanation, "Mach 0.69 from -0.43.");

    caps.explain["aero_critical_mach"] = {std::nullopt, "Needs {out:missing}."};
    EXPECT_FALSE(read_answer(answer, answer_form(), &caps, inputs).explanation);
}

TEST(ComputeRequestTest, SolvesAWorkedExampleThroughTheEngine) {
    const auto form = build_form("aero_critical_mach");
    ASSERT_TRUE(form);
    const auto [result, request] = compute_request(aero::MODEL_ENTRY, *form);
    EXPECT_EQ(request,
              R"({"key":"aero_critical_mach","inputs":{"Cp0":"-0.43","rule":"prandtl-glauert"},"target":null})");
    ASSERT_TRUE(result.solved) << result.message;
    ASSERT_EQ(result.rows.size(), 2u);
    EXPECT_EQ(result.rows[0].name, "M_cr");
    ASSERT_TRUE(result.explanation);
    EXPECT_NE(result.explanation->find("prandtl-glauert rule"), std::string::npos) << *result.explanation;
    EXPECT_GE(result.elapsed_ms, 0.0);

    const aero::ModelEntry unregistered{"other_model", aero::MODEL_ENTRY.model, ""};
    const auto [plain, unused] = compute_request(unregistered, *form);
    EXPECT_TRUE(plain.solved);
    EXPECT_FALSE(plain.explanation) << "display data belongs to the registered model only";
    EXPECT_EQ(plain.rows[0].meaning, "");
}

const ValueRow* row_named(const ComputeResult& result, std::string_view name) {
    for (const ValueRow& row : result.rows) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

ComputeResult computed(std::string_view key) {
    const auto form = build_form(key);
    EXPECT_TRUE(form) << key;
    return form ? compute_request(aero::MODEL_ENTRY, *form).first : ComputeResult{};
}

// An output whose number is in a named unit shows it: "56.033 kt", and the explanation writes
// the unit after the value once, whether or not its template names the unit in words.
TEST(ComputeRequestTest, OutputsInANamedUnitShowIt) {
    const ComputeResult stall = computed("aero_stall_speed");
    ASSERT_TRUE(stall.solved) << stall.message;
    const ValueRow* knots = row_named(stall, "V_stall_kt");
    ASSERT_NE(knots, nullptr);
    EXPECT_EQ(knots->unit, "kt");

    for (const char* key : {"aero_oblique_shock", "aero_max_deflection_angle"}) {
        const ComputeResult shock = computed(key);
        ASSERT_TRUE(shock.solved && shock.explanation) << key;
        const ValueRow* beta = row_named(shock, "beta_deg");
        ASSERT_NE(beta, nullptr) << key;
        EXPECT_EQ(beta->unit, "deg");
        const std::string written = beta->display_text + " deg";
        EXPECT_NE(shock.explanation->find(written), std::string::npos) << *shock.explanation;
        EXPECT_EQ(shock.explanation->find("deg degrees"), std::string::npos) << *shock.explanation;
    }
}

// Every worked example whose outputs declare the unit their number is written in shows each such
// row with that unit, and its explanation writes a unit after a value once ("52 kt", never
// "52 kt kt" or "40 deg degrees").
TEST(ComputeRequestTest, EveryWorkedExampleShowsTheUnitsItsOutputsDeclare) {
    std::size_t declared_rows = 0;
    for (const ov::ProcedureSpec& procedure : aero::domain_model().procedures) {
        const bool declares_a_unit = std::any_of(procedure.outputs.begin(), procedure.outputs.end(),
                                                 [](const ov::OutputSpec& output) { return !output.unit.empty(); });
        if (!declares_a_unit || !build_form(procedure.key)) continue;
        const ComputeResult result = computed(procedure.key);
        ASSERT_TRUE(result.solved) << procedure.key << ": " << result.message;
        for (const ov::OutputSpec& output : procedure.outputs) {
            const ValueRow* row = row_named(result, output.symbol);
            if (output.unit.empty() || row == nullptr) continue;
            ++declared_rows;
            EXPECT_EQ(row->unit, output.unit) << procedure.key << " " << output.symbol;
            if (!result.explanation) continue;
            for (const std::string& twice : {" " + row->unit + " " + row->unit, std::string(" deg degree")}) {
                EXPECT_EQ(result.explanation->find(twice), std::string::npos)
                    << procedure.key << ": " << *result.explanation;
            }
        }
    }
    EXPECT_GT(declared_rows, 0u) << "the model declares no output unit any worked example shows";
}

// ---- Inputs an answer names, marked at their fields

CapForm delta_v_form(const char* isp, const char* m0, const char* mf) {
    CapForm form = *build_form("aero_rocket_delta_v");
    for (FormField& field : form.fields) {
        if (field.symbol == "Isp") field.value = isp;
        if (field.symbol == "m0") field.value = m0;
        if (field.symbol == "mf") field.value = mf;
    }
    return form;
}

TEST(FieldNotesTest, AnInvalidInputIsNotedAtItsField) {
    struct Case {
        const char* isp;
        const char* m0;
        const char* mf;
        ov::Outcome outcome;
        std::vector<FieldNote> notes;
    };
    const Case cases[] = {
        {"300", "1e999", "400", ov::Outcome::InvalidInput, {{"m0", "not a finite number"}}},
        {"300", "1000", "-5", ov::Outcome::InvalidInput, {{"mf", "must be a positive number"}}},
        {"", "1000", "400", ov::Outcome::NeedsInput, {{"Isp", "needed"}}},
        {"300", "1000", "400", ov::Outcome::Solved, {}},
    };
    for (const Case& c : cases) {
        const ComputeResult result = compute_request(aero::MODEL_ENTRY, delta_v_form(c.isp, c.m0, c.mf)).first;
        EXPECT_EQ(result.outcome, c.outcome) << result.message;
        EXPECT_EQ(result.field_notes, c.notes) << result.message;
    }
    const ComputeResult needs = compute_request(aero::MODEL_ENTRY, delta_v_form("", "1000", "400")).first;
    EXPECT_NE(needs.message.find("needs the specific impulse Isp (s)."), std::string::npos) << needs.message;
    EXPECT_EQ(needs.message.find("aero_rocket_delta_v"), std::string::npos) << needs.message;
}

TEST(FieldNotesTest, MessagesNameInputsBySymbolAsAWord) {
    CapForm form;
    form.fields = {row("a", "1", "", ""), row("m0", "2", "", ""), row("M1", "-3", "", "")};
    const auto noted = [&](const char* message) {
        ComputeResult result;
        result.outcome = ov::Outcome::InvalidInput;
        result.message = message;
        note_named_fields(result, form, "Title");
        return result.field_notes;
    };
    EXPECT_EQ(noted("m0: 'inf' is not a finite number"),
              (std::vector<FieldNote>{{"m0", "'inf' is not a finite number"}}));
    EXPECT_EQ(noted("a must be a positive number"), (std::vector<FieldNote>{{"a", "must be a positive number"}}));
    // "a" inside a sentence is a word, not the input; M1 holds the only number that is not positive.
    EXPECT_EQ(noted("the speed must be a positive number"),
              (std::vector<FieldNote>{{"M1", "must be a positive number"}}));
    EXPECT_TRUE(noted("the flow is not a supersonic one").empty());
}

TEST(FieldNotesTest, InputsInWords) {
    FormField isp = row("Isp", "", "", "s");
    isp.meaning = "specific impulse (s)";
    FormField m0 = row("m0", "", "", "kg");
    m0.meaning = "initial (lift-off or ignition) mass";
    EXPECT_EQ(input_phrase(isp), "the specific impulse Isp (s)");
    EXPECT_EQ(input_phrase(m0), "the initial (lift-off or ignition) mass m0");
    CapForm form;
    form.fields = {isp, m0, row("mf", "3", "", "kg")};
    const std::optional<ComputeResult> needs = needs_input_result(form, "Rocket delta-v");
    ASSERT_TRUE(needs);
    EXPECT_EQ(needs->message,
              "Rocket delta-v needs the specific impulse Isp (s) and the initial (lift-off or ignition) mass m0.");
    form.fields[0].value = form.fields[1].value = "1";
    EXPECT_FALSE(needs_input_result(form, "Rocket delta-v"));
}

}  // namespace
}  // namespace desktop
