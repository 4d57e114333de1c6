// The capability display document and the catalog assembled for the desktop, checked
// against the model pack they describe and solved through the engine's JSON entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/lib/json_value.h"
#include "engine/explain/fill_explanation.h"
#include "entry/engine_entries.h"
#include "model/dispatch/capability_table.h"
#include "model/dispatch/model_entry.h"
#include "model_test/solve_answers.h"

// The catalog's bytes and their count are two separate symbols with C linkage. catalog_document
// joins them into one view, so the text needs no terminating zero, but the size must belong to
// this very array.
extern "C" const char CATALOG_JSON[];
extern "C" const unsigned long CATALOG_JSON_size;

namespace aero {
namespace {

using ov::JsonValue;

// Parsed once, on first use, and kept for the whole run, so tests can hold references and find()
// pointers into it.
const JsonValue& caps_document() {
    static const JsonValue document = ov::parse_json(MODEL_ENTRY.caps_json).value();
    return document;
}

const JsonValue& catalog_document() {
    static const JsonValue document = ov::parse_json({CATALOG_JSON, CATALOG_JSON_size}).value();
    return document;
}

// Names come in the object's own member order and the callers compare whole vectors, so a
// reordered, missing or extra member fails alike.
std::vector<std::string> member_names(const JsonValue& object) {
    std::vector<std::string> names;
    for (const auto& [name, value] : object.members()) names.push_back(name);
    return names;
}

std::vector<std::string> texts(const JsonValue& list) {
    std::vector<std::string> result;
    for (const JsonValue& item : list.items()) result.push_back(item.as_string());
    return result;
}

// Returns null for a key the pack lacks. example_request and the test of examples and templates
// dereference the result at once for keys of the caps member, so those keys must be in the pack.
const ov::ProcedureSpec* procedure_of(const std::string& key) {
    for (const ov::ProcedureSpec& procedure : domain_model().procedures) {
        if (procedure.key == key) return &procedure;
    }
    return nullptr;
}

// The unit the desktop shows beside an output: its kind's unit, none when dimensionless.
std::string shown_unit(const std::string& kind) {
    // A kind absent from the table, as well as one whose unit is "1", gives the empty text, which
    // example_request takes as the sign to send the bare value.
    auto found = domain_model().kinds.find(kind);
    if (found == domain_model().kinds.end() || found->second.unit == "1") return {};
    return found->second.unit;
}

std::set<std::pair<std::string, std::string>> solved_questions() {
    // Pairs of capability key and question, so a question counts only for the capability that
    // solves it. Forms without a key are passed over, and the questions of a form's checks are not
    // collected.
    std::set<std::pair<std::string, std::string>> solved;
    for (const JsonValue& form : domain_model().forms) {
        const JsonValue* key = form.find("key");
        if (key != nullptr && form.find("outcome")->as_string() == "SOLVED") {
            solved.emplace(key->as_string(), form.find("q")->as_string());
        }
    }
    return solved;
}

TEST(DisplayDocuments, CapabilityDocumentNamesTheModelWithItsKeysInOrder) {
    const JsonValue& document = caps_document();
    EXPECT_EQ(member_names(document), (std::vector<std::string>{"id", "dist", "display", "field", "summary", "version",
                                                                "topics", "caps", "explain"}));
    EXPECT_EQ(document.find("id")->as_string(), MODEL_ENTRY.id);
    EXPECT_EQ(document.find("dist")->as_string(), domain_model().distribution);
    EXPECT_EQ(document.find("display")->as_string(), "Aerospace Engineering");
    EXPECT_EQ(document.find("version")->as_string(), domain_model().version);
    EXPECT_EQ(document.find("caps")->members().size(), 80u);
    for (const auto& [key, data] : document.find("caps")->members()) {
        EXPECT_EQ(member_names(data), (std::vector<std::string>{"name", "kind", "purpose", "eq", "conditions",
                                                                "outputs", "question", "math", "cond_math", "example"}))
            << key;
    }
}

// Title, conditions, outputs and question are the pack's own, so the page and the engine agree.
TEST(DisplayDocuments, EveryRecordMirrorsItsPackProcedure) {
    const auto solved = solved_questions();
    for (const auto& [key, data] : caps_document().find("caps")->members()) {
        SCOPED_TRACE(key);
        const ov::ProcedureSpec* procedure = procedure_of(key);
        ASSERT_NE(procedure, nullptr);
        EXPECT_EQ(data.find("name")->as_string(), procedure->name);
        EXPECT_EQ(data.find("kind")->as_string(), "procedure");
        EXPECT_FALSE(data.find("purpose")->as_string().empty());
        EXPECT_EQ(texts(*data.find("conditions")), procedure->assumptions);
        const std::vector<JsonValue>& outputs = data.find("outputs")->items();
        // Outputs are paired by position; a count mismatch must end the test before the pack's
        // list is indexed.
        ASSERT_EQ(outputs.size(), procedure->outputs.size());
        for (size_t i = 0; i < outputs.size(); ++i) {
            const ov::OutputSpec& declared = procedure->outputs[i];
            EXPECT_EQ(outputs[i].find("symbol")->as_string(), declared.symbol);
            EXPECT_EQ(outputs[i].find("meaning")->as_string(), declared.meaning);
            EXPECT_EQ(outputs[i].find("unit")->as_string(), shown_unit(declared.kind)) << declared.symbol;
        }
        const std::string& question = data.find("question")->as_string();
        // An empty question is allowed. Any other must be, word for word, one that the pack
        // documents as SOLVED for this same key.
        if (!question.empty()) {
            EXPECT_TRUE(solved.contains({key, question})) << question;
        }
    }
}

TEST(DisplayDocuments, CatalogListsTheTopicsSortedWithTitlesEqualToTheDisplayNames) {
    const JsonValue& catalog = catalog_document();
    ASSERT_EQ(catalog.items().size(), 1u);
    const JsonValue& entry = catalog.items()[0];
    EXPECT_EQ(member_names(entry),
              (std::vector<std::string>{"id", "display", "field", "summary", "version", "topics"}));
    for (std::string_view field : {"id", "display", "field", "summary", "version"}) {
        EXPECT_EQ(*entry.find(field), *caps_document().find(field)) << field;
    }

    // A std::map iterates in ascending name order, so stepping through it beside the topics checks
    // their sorting as well as their names: "Rocket propulsion" precedes "Rockets" because a space
    // sorts before an s. The counts add up to 80, the number of capabilities, and change whenever
    // a capability is added or moves to another topic.
    const std::map<std::string, size_t> rows_per_topic{{"Aerodynamics", 3},
                                                       {"Aircraft performance", 24},
                                                       {"Airspeeds", 4},
                                                       {"Compressible flow", 13},
                                                       {"Nozzles", 2},
                                                       {"Orbits", 9},
                                                       {"Propellers and rotors", 2},
                                                       {"Re-entry", 3},
                                                       {"Rocket performance", 7},
                                                       {"Rocket propulsion", 6},
                                                       {"Rockets", 1},
                                                       {"Stability", 1},
                                                       {"Standard atmosphere", 5}};
    const JsonValue& caps = *caps_document().find("caps");
    const std::vector<JsonValue>& topics = entry.find("topics")->items();
    const std::vector<JsonValue>& document_topics = caps_document().find("topics")->items();
    // Equal sizes keep expected_topic from running past the map's end and document_topics[t]
    // within its list.
    ASSERT_EQ(topics.size(), rows_per_topic.size());
    ASSERT_EQ(document_topics.size(), topics.size());
    auto expected_topic = rows_per_topic.begin();
    for (size_t t = 0; t < topics.size(); ++t, ++expected_topic) {
        const std::string& name = topics[t].find("name")->as_string();
        EXPECT_EQ(name, expected_topic->first);
        EXPECT_EQ(document_topics[t].find("name")->as_string(), name);
        const std::vector<JsonValue>& rows = topics[t].find("caps")->items();
        EXPECT_EQ(rows.size(), expected_topic->second) << name;
        std::vector<std::string> keys;
        for (const JsonValue& row : rows) {
            // A catalog row is a triple of key, title and the word procedure. The capability
            // document's topics list keys alone, so only the keys are gathered for that
            // comparison.
            ASSERT_EQ(row.items().size(), 3u);
            const std::string& key = row.items()[0].as_string();
            keys.push_back(key);
            ASSERT_NE(caps.find(key), nullptr) << key;
            EXPECT_EQ(row.items()[1].as_string(), caps.find(key)->find("name")->as_string());
            EXPECT_EQ(row.items()[2].as_string(), "procedure");
        }
        EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end())) << name;
        EXPECT_EQ(texts(*document_topics[t].find("caps")), keys) << name;
    }
}

// Names that a placeholder may use: the capability's own inputs and outputs.
std::set<std::string> value_names(const ov::ProcedureSpec& procedure) {
    // Inputs and outputs share one set, so it tells whether a name exists, not on which side.
    std::set<std::string> names;
    for (const ov::InputSpec& input : procedure.inputs) names.insert(input.symbol);
    for (const ov::OutputSpec& output : procedure.outputs) names.insert(output.symbol);
    return names;
}

// Every placeholder of a template, as written after its "{".
std::vector<ov::Placeholder> placeholders(std::string_view text) {
    std::vector<ov::Placeholder> found;
    // The search resumes one character after each brace, and a brace whose text does not parse as
    // a placeholder is passed over without a fault.
    for (size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
        if (auto placeholder = ov::parse_placeholder(text.substr(at + 1))) found.push_back(*placeholder);
    }
    return found;
}

TEST(DisplayDocuments, ExamplesAndTemplatesNameTheCapabilitysOwnValues) {
    for (const auto& [key, data] : caps_document().find("caps")->members()) {
        SCOPED_TRACE(key);
        const ov::ProcedureSpec& procedure = *procedure_of(key);
        // An example maps a symbol to a pair of value and unit text. The unit must be empty, since
        // the value stands in the input's default unit, which example_request adds itself.
        for (const auto& [symbol, pair] : data.find("example")->members()) {
            EXPECT_TRUE(std::any_of(procedure.inputs.begin(), procedure.inputs.end(), [&](const ov::InputSpec& input) {
                return input.symbol == symbol;
            })) << symbol;
            EXPECT_EQ(pair.items().at(1).as_string(), "") << symbol;
        }
    }
    const JsonValue& explain = *caps_document().find("explain");
    EXPECT_EQ(explain.members().size(), 80u);
    for (const auto& [key, templates] : explain.members()) {
        SCOPED_TRACE(key);
        const ov::ProcedureSpec* procedure = procedure_of(key);
        ASSERT_NE(procedure, nullptr);
        const std::set<std::string> names = value_names(*procedure);
        for (const auto& [name, text] : templates.members()) {
            const std::vector<ov::Placeholder> used = placeholders(text.as_string());
            EXPECT_FALSE(used.empty()) << name;
            for (const ov::Placeholder& placeholder : used) {
                // Filled values bring their unit along, so a placeholder for the unit alone is
                // refused.
                EXPECT_NE(placeholder.kind, ov::PlaceholderKind::Unit) << name;
                EXPECT_TRUE(names.contains(placeholder.name)) << name << " names " << placeholder.name;
            }
        }
    }
}

// A form value as the explanation shows it: a number when it reads as one, else its text.
JsonValue typed_value(const std::string& text) {
    // The whole text has to be used up for a number: "2.5" becomes 2.5, while "2 m" stops after
    // one character and stays a text, as do "weak", an empty value and a list in brackets.
    // std::from_chars ignores the locale, so the decimal sign is a point everywhere.
    double number = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size()) return JsonValue::number(number);
    return JsonValue::string(text);
}

// The worked example as the desktop sends it: each value in its input's default unit.
struct ExampleRequest {
    // One example in two shapes: text is the request the solver reads, explanation_inputs the same
    // values as objects of value and unit for the template filler.
    std::string text;
    JsonValue explanation_inputs = JsonValue::object();
};

ExampleRequest example_request(const std::string& key, const JsonValue& data) {
    ExampleRequest request;
    JsonValue inputs = JsonValue::object();
    // Walks the declared inputs, not the example, so the request follows the declaration's order.
    // An input the example leaves out is skipped in both shapes.
    for (const ov::InputSpec& input : procedure_of(key)->inputs) {
        const JsonValue* pair = data.find("example")->find(input.symbol);
        if (pair == nullptr) continue;
        const std::string& value = pair->items()[0].as_string();
        const std::string unit = shown_unit(input.kind);
        // The solver gets texts: "1000" for a kind shown in m is sent as "1000 m", a dimensionless
        // value as it stands.
        inputs.add_member(input.symbol, JsonValue::string(unit.empty() ? value : value + " " + unit));
        request.explanation_inputs.add_member(
            input.symbol, JsonValue::object({{"value", typed_value(value)}, {"unit", JsonValue::string(unit)}}));
    }
    request.text = ov::write_json(JsonValue::object({{"key", JsonValue::string(key)}, {"inputs", std::move(inputs)}}));
    return request;
}

JsonValue explanation_outputs(const JsonValue& answer) {
    // An answer row is symbol, value and unit; regrouping it under the symbol gives outputs the
    // same form as the inputs have in the filling.
    JsonValue outputs = JsonValue::object();
    for (const JsonValue& row : answer.find("values")->items()) {
        outputs.add_member(row.items()[0].as_string(),
                           JsonValue::object({{"value", row.items()[1]}, {"unit", row.items()[2]}}));
    }
    return outputs;
}

// The form prefilled with the worked example computes: every capability solves it and one of
// its explanation templates fills.
TEST(DisplayDocuments, EveryWorkedExampleSolvesAndExplains) {
    const JsonValue& explain = *caps_document().find("explain");
    for (const auto& [key, data] : caps_document().find("caps")->members()) {
        SCOPED_TRACE(key);
        const ExampleRequest request = example_request(key, data);
        const JsonValue answer = testing::solve_answer(request.text);
        // explanation_outputs reads the value rows of a solved answer, so any other outcome ends
        // the test here.
        ASSERT_EQ(testing::outcome_of(answer), "SOLVED") << request.text << ": " << testing::message_of(answer);
        const JsonValue* templates = explain.find(key);
        ASSERT_NE(templates, nullptr);
        const JsonValue filling =
            JsonValue::object({{"inputs", request.explanation_inputs}, {"outputs", explanation_outputs(answer)}});
        bool filled = false;
        // One template that fills is enough, and the || skips the filling of those after it.
        for (const auto& [name, text] : templates->members()) {
            filled = filled || ov::fill_explanation(text.as_string(), filling).has_value();
        }
        EXPECT_TRUE(filled) << "no template fills from the worked example";
    }
}

// Units a reader would take for a second unit when written right after a filled value.
const std::set<std::string> UNIT_WORDS{
    "m",  "km", "ft",  "s",  "min",   "h",    "hours", "minutes", "N",   "kN", "lbf", "Pa",  "kPa",  "MPa",   "K",
    "kg", "t",  "m/s", "kt", "knots", "km/h", "deg",   "degrees", "rad", "W",  "kW",  "m^2", "ft^2", "m/s^2", "kg/s"};

// The templates filled from the worked example, with each output standing in at 1.5 in its
// displayed unit: one of them fills (a standard template naming an optional input the example
// leaves out gives way to the short one), and no value that the filler follows with its unit is
// followed by a unit written in the template as well.
TEST(DisplayDocuments, TemplatesFillFromTheWorkedExampleWithoutAUnitWrittenTwice) {
    const JsonValue& caps = *caps_document().find("caps");
    for (const auto& [key, templates] : caps_document().find("explain")->members()) {
        SCOPED_TRACE(key);
        const JsonValue& data = *caps.find(key);
        JsonValue outputs = JsonValue::object();
        // Nothing is solved here: 1.5 stands for every output, so the check rests on units and
        // wording alone.
        for (const JsonValue& output : data.find("outputs")->items()) {
            outputs.add_member(output.find("symbol")->as_string(),
                               JsonValue::object({{"value", JsonValue::number(1.5)}, {"unit", *output.find("unit")}}));
        }
        const JsonValue filling = JsonValue::object(
            {{"inputs", example_request(key, data).explanation_inputs}, {"outputs", std::move(outputs)}});
        bool filled = false;
        for (const auto& [name, text] : templates.members()) {
            const std::string& written = text.as_string();
            // Once a template has filled, later ones are no longer filled but are still scanned
            // for doubled units.
            filled = filled || ov::fill_explanation(written, filling).has_value();
            for (size_t at = written.find('{'); at != std::string::npos; at = written.find('{', at + 1)) {
                auto placeholder = ov::parse_placeholder(std::string_view(written).substr(at + 1));
                if (!placeholder) continue;
                const JsonValue& group =
                    *filling.find(placeholder->kind == ov::PlaceholderKind::In ? "inputs" : "outputs");
                const JsonValue* entry = group.find(placeholder->name);
                // With no entry or no unit there is nothing a unit written in the template could
                // repeat.
                if (entry == nullptr || entry->find("unit")->as_string().empty()) continue;
                // consumed counts from behind the opening brace through the closing one. For "{V}
                // m" with the brace at 0 it is 2, so word_start is 0 + 1 + 2 + 1 = 4, the m, and
                // the character before it must be the space. The bounds test comes first, as the
                // template may end at the placeholder.
                const size_t word_start = at + 1 + placeholder->consumed + 1;
                if (word_start >= written.size() || written[word_start - 1] != ' ') continue;
                // The word runs to the next space, comma, point, semicolon or closing parenthesis.
                // When none follows, npos minus word_start is still longer than what is left, and
                // substr stops at the end. A slash does not end the word, so m/s is looked up
                // whole.
                std::string word = written.substr(word_start, written.find_first_of(" ,.;)", word_start) - word_start);
                EXPECT_FALSE(UNIT_WORDS.contains(word)) << name << ": {" << placeholder->name << "} " << word;
            }
        }
        EXPECT_TRUE(filled);
    }
}

// An output in another unit than SI carries that unit in its symbol; its meaning names it too,
// so that it never reads like its SI twin.
TEST(DisplayDocuments, OutputsWithAUnitSuffixNameTheirUnit) {
    // One word of a row is enough, matched case-sensitively within the meaning. Suffixes are
    // compared at the symbol's end only: a name in _deg_day falls under its own row and not under
    // _deg.
    const std::vector<std::pair<std::string, std::vector<std::string>>> suffixes{
        {"_ft", {"feet"}},
        {"_kt", {"knots"}},
        {"_km", {"km"}},
        {"_h", {"hours"}},
        {"_min", {"minutes"}},
        {"_deg", {"degrees", "deg"}},
        {"_psf", {"lbf/ft^2", "pounds-force per square foot"}},
        {"_kg_m2", {"kg/m^2"}},
        {"_kN", {"kN"}},
        {"_deg_day", {"degrees per day"}},
        {"_days", {"days"}}};
    for (const ov::ProcedureSpec& procedure : domain_model().procedures) {
        for (const ov::OutputSpec& output : procedure.outputs) {
            // Other kinds carry a unit of their own; a plain number has its symbol and meaning to
            // tell it.
            if (output.kind != "number") continue;
            for (const auto& [suffix, words] : suffixes) {
                if (!output.symbol.ends_with(suffix)) continue;
                EXPECT_TRUE(std::any_of(
                    words.begin(), words.end(),
                    [&](const std::string& word) { return output.meaning.find(word) != std::string::npos; }))
                    << procedure.key << " " << output.symbol << ": " << output.meaning;
            }
        }
    }
}

}  // namespace
}  // namespace aero
