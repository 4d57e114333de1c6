/*
 * Matches a small pack of documented questions against the patterns built from that same pack,
 * then compares the values read with the inputs each entry documents. The pack is built in memory.
 * Every question goes through tokenizing, lead-in trimming and matching in that order, and the
 * trimmed span points into the token vector, so the vector has to outlive it. A separate test
 * reads "symbol = value" pairs straight from tokens and a procedure's input symbols, with no
 * patterns involved.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "ask/documented/form_values.h"
#include "ask/documented/read_forms.h"
#include "ask/search/token.h"
#include "ask/words/framing.h"
#include "engine/solve/answer_json.h"

namespace ov {
namespace {

// Documented questions of several shapes, each with checks that change one value.
ModelPack documented_model() {
    ModelPack model;
    model.model = "documented_fixture";
    // The procedures carry a key and nothing else, which is all the entries below refer to.
    for (const char* key : {"demo_reach", "demo_vanes", "demo_curve", "demo_loop"}) {
        model.procedures.emplace_back();
        model.procedures.back().key = key;
    }
    // The first two questions differ only in the sign of CD0. No check varies CD0, so the solved
    // pattern holds it fixed at 0.02 and the question with -0.02 is left to the invalid entry. For
    // the pump, 300 rpm is documented in rad/s: 300 * 2 * pi / 60 = 31.4159.
    const char* forms[] = {
        R"({"q": "Absolute reach: W = 100 kN, S = 30 m^2, CD0 = 0.02", "outcome": "SOLVED", "key": "demo_reach",
            "inputs": {"W": "100 kN", "S": "30 m^2", "CD0": 0.02},
            "checks": [{"q": "Absolute reach: W = 110 kN, S = 30 m^2, CD0 = 0.02",
                        "inputs": {"W": "110 kN", "S": "30 m^2", "CD0": 0.02}},
                       {"q": "Absolute reach: W = 100 kN, S = 33 m^2, CD0 = 0.02",
                        "inputs": {"W": "100 kN", "S": "33 m^2", "CD0": 0.02}}]})",
        R"({"q": "Absolute reach: W = 100 kN, S = 30 m^2, CD0 = -0.02", "outcome": "INVALID_INPUT"})",
        R"({"q": "What is the flow of a pump with 4 vanes turning at 300 rpm?", "outcome": "SOLVED",
            "key": "demo_vanes", "inputs": {"n": 4, "N": 31.41592653589793},
            "checks": [{"q": "What is the flow of a pump with 5 vanes turning at 300 rpm?",
                        "inputs": {"n": 5, "N": 31.41592653589793}}]})",
        R"({"q": "Yield curve through the points [[0.1, 0.02], [0.5, 0.03]] at 85 % fill efficiency",
            "outcome": "SOLVED", "key": "demo_curve", "inputs": {"points": [[0.1, 0.02], [0.5, 0.03]], "e": 0.85}})",
        R"({"q": "Loop from (7000, 42164) km", "outcome": "SOLVED", "key": "demo_loop",
            "inputs": {"r1": 7000, "r2": 42164}})",
    };
    for (const char* form : forms) model.forms.push_back(parse_json(form).value());
    return model;
}

// Every documented question read as an asked one: the patterns that match it all
// name its capability, and the first reads the values it documents.
TEST(SearchDocumented, EveryQuestionMatchesItsOwnCapability) {
    const ModelPack model = documented_model();
    const std::shared_ptr<const DocumentedForms> documented = documented_forms(model);
    ASSERT_EQ(documented->patterns.size(), model.forms.size());
    for (const JsonValue& form : model.forms) {
        const std::string question = form.find("q")->as_string();
        const std::vector<Token> tokens = tokenize(question);
        const std::span<const Token> asked = trim_lead_in(tokens);

        // The pointers refer to elements of documented->patterns, which the shared pointer keeps
        // alive until the test ends.
        std::vector<std::pair<const FormPattern*, std::vector<FormValue>>> matches;
        for (const FormPattern& pattern : documented->patterns)
            if (std::optional<std::vector<FormValue>> values = match_form(pattern, asked))
                matches.emplace_back(&pattern, std::move(*values));
        ASSERT_FALSE(matches.empty()) << question;
        // An entry without a key, such as the INVALID_INPUT one, expects an empty key in its
        // pattern.
        const JsonValue* key = form.find("key");
        for (const auto& match : matches) {
            EXPECT_EQ(match.first->key, key ? key->as_string() : "") << question;
            EXPECT_EQ(outcome_text(match.first->outcome), form.find("outcome")->as_string()) << question;
        }
        const JsonValue* inputs = form.find("inputs");
        if (inputs == nullptr) continue;
        const std::vector<FormValue>& values = matches.front().second;
        // The loop below runs over the values read, so it would not notice a documented input that
        // no slot read; comparing the counts first does.
        ASSERT_EQ(values.size(), inputs->members().size()) << question;
        for (const FormValue& value : values)
            EXPECT_TRUE(form_values_equal(form_value_to_json(value.value), *inputs->find(value.name), false))
                << question << ": " << value.name << " = " << write_json(form_value_to_json(value.value));
    }
}

// "symbol = value" pairs of a procedure's inputs, as a request would state them; other
// words, unknown symbols and a second value of one symbol are passed over.
TEST(SearchDocumented, StatedInputsAreReadAsARequestStatesThem) {
    ProcedureSpec procedure;
    procedure.key = "demo_rack";
    for (const char* symbol : {"W", "S", "n", "pts"}) {
        procedure.inputs.emplace_back();
        procedure.inputs.back().symbol = symbol;
    }
    // Four of the seven pairs count: X is not an input, w differs from W by case, and W = 7 comes
    // after W already has its value.
    const std::vector<Token> tokens = tokenize("Rack: W = 100 kN, S = 30, n = -2, pts = [1, 2], X = 5, w = 3, W = 7");
    const NamedInputs inputs = stated_inputs(procedure, tokens);
    ASSERT_EQ(inputs.size(), 4u);
    EXPECT_EQ(inputs[0].first, "W");
    // The written form decides the type: a number with a unit stays text, a bare number becomes a
    // double even when it is whole, and a list stays text.
    EXPECT_EQ(std::get<std::string>(inputs[0].second), "100 kN");
    EXPECT_EQ(inputs[1].first, "S");
    EXPECT_EQ(std::get<double>(inputs[1].second), 30.0);
    EXPECT_EQ(std::get<double>(inputs[2].second), -2.0);
    EXPECT_EQ(std::get<std::string>(inputs[3].second), "[1, 2]");
    // A symbol with nothing after its equals sign yields no entry, not an empty value.
    EXPECT_TRUE(stated_inputs(procedure, tokenize("Rack: W =")).empty());
}

}  // namespace
}  // namespace ov
