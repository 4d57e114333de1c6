#include "display_assembly.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "base/num/integer_text.h"
#include "notation/math_notation.h"

namespace aero {
namespace {

using ov::JsonValue;
using Failure = ov::Unexpected<std::string>;
using Problem = std::optional<std::string>;

constexpr std::string_view MANIFEST_NAME = "display/manifest.json";
constexpr std::array<std::string_view, 4> MANIFEST_FIELDS{"display", "field", "summary", "topics"};
constexpr std::array<std::string_view, 5> RECORD_FIELDS{"key", "purpose", "eq", "example", "explain"};
constexpr std::array<std::string_view, 2> EXPLAIN_FIELDS{"standard", "short"};
constexpr std::array<std::string_view, 2> MATH_FIELDS{"math", "cond_math"};
constexpr int LARGEST_RUN_STYLE = 255;

template <size_t N>
bool one_of(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

const std::string* text_member(const JsonValue& object, std::string_view name) {
    const JsonValue* value = object.find(name);
    return value != nullptr && value->is_string() ? &value->as_string() : nullptr;
}

// An object whose members are all known and none repeated.
template <size_t N>
Problem check_members(const JsonValue& object, const std::array<std::string_view, N>& known, std::string_view what) {
    if (!object.is_object()) return std::string(what) + " must be a JSON object";
    std::set<std::string_view> seen;
    for (const auto& [name, value] : object.members()) {
        if (!one_of(known, name)) return "unknown field " + quoted(name) + " in " + std::string(what);
        if (!seen.insert(name).second) return "field " + quoted(name) + " given twice in " + std::string(what);
    }
    return std::nullopt;
}

// A run of the equation: its text and a style from 0 to 255 (0 plain, 1 superscript, 2 subscript).
bool is_equation_run(const JsonValue& run) {
    if (!run.is_array() || run.items().size() != 2) return false;
    const JsonValue& text = run.items()[0];
    const JsonValue& style = run.items()[1];
    if (!text.is_string() || !style.is_number()) return false;
    const std::optional<int> style_number = ov::read_digits<int>(style.as_number_text());
    return style_number && *style_number <= LARGEST_RUN_STYLE;
}

Problem check_record(const JsonValue& record) {
    if (Problem problem = check_members(record, RECORD_FIELDS, "a record")) return problem;
    for (std::string_view field : {"key", "purpose"}) {
        if (text_member(record, field) == nullptr) return "a record needs a text " + quoted(field);
    }
    const JsonValue* eq = record.find("eq");
    if (eq == nullptr || !eq->is_array()) return "a record needs its \"eq\" runs";
    for (const JsonValue& run : eq->items()) {
        if (!is_equation_run(run)) return "an \"eq\" run must be [text, style 0 to 255]";
    }
    if (const JsonValue* example = record.find("example")) {
        if (!example->is_object()) return "\"example\" must be an object of texts";
        std::set<std::string_view> seen;
        for (const auto& [symbol, value] : example->members()) {
            if (!value.is_string()) return "the example value of " + quoted(symbol) + " must be a text";
            if (!seen.insert(symbol).second) return "the example gives " + quoted(symbol) + " twice";
        }
    }
    if (const JsonValue* explain = record.find("explain")) {
        if (Problem problem = check_members(*explain, EXPLAIN_FIELDS, "\"explain\"")) return problem;
        for (const auto& [name, value] : explain->members()) {
            if (!value.is_string()) return "the " + quoted(name) + " template must be a text";
        }
    }
    return std::nullopt;
}

// What the display takes from the assembled model pack.
class PackView {
public:
    explicit PackView(const JsonValue& pack) : pack_(pack) {
        if (const JsonValue* procedures = pack.find("procedures"); procedures != nullptr && procedures->is_array()) {
            for (const JsonValue& procedure : procedures->items()) {
                if (const std::string* key = text_member(procedure, "key")) procedures_.emplace(*key, &procedure);
            }
        }
        if (const JsonValue* forms = pack.find("forms"); forms != nullptr && forms->is_array()) {
            for (const JsonValue& form : forms->items()) {
                const std::string* key = text_member(form, "key");
                const std::string* question = text_member(form, "q");
                const std::string* outcome = text_member(form, "outcome");
                if (key != nullptr && question != nullptr && outcome != nullptr && *outcome == "SOLVED") {
                    solved_questions_.emplace(*key, *question);
                }
            }
        }
    }

    const JsonValue* procedure(const std::string& key) const {
        auto found = procedures_.find(key);
        return found == procedures_.end() ? nullptr : found->second;
    }

    std::vector<std::string> keys() const {
        std::vector<std::string> keys;
        for (const auto& [key, procedure] : procedures_) keys.push_back(key);
        return keys;
    }

    const std::string* model_field(std::string_view name) const { return text_member(pack_, name); }

    // The unit shown beside an output: its kind's unit, none for a dimensionless output.
    std::string unit_of(const std::string& kind) const {
        const JsonValue* kinds = pack_.find("kinds");
        const JsonValue* entry = kinds != nullptr ? kinds->find(kind) : nullptr;
        const std::string* unit = entry != nullptr ? text_member(*entry, "unit") : nullptr;
        return unit == nullptr || *unit == "1" ? std::string() : *unit;
    }

    // The first of the procedure's questions that the pack documents as solved; none when
    // every question it lists is one the capability refuses.
    std::string question_of(const std::string& key, const JsonValue& procedure) const {
        const JsonValue* questions = procedure.find("questions");
        if (questions == nullptr || !questions->is_array()) return {};
        for (const JsonValue& question : questions->items()) {
            if (question.is_string() && solved_questions_.contains({key, question.as_string()})) {
                return question.as_string();
            }
        }
        return {};
    }

private:
    const JsonValue& pack_;
    std::map<std::string, const JsonValue*> procedures_;
    std::set<std::pair<std::string, std::string>> solved_questions_;
};

JsonValue displayed_outputs(const PackView& pack, const JsonValue& procedure) {
    JsonValue outputs = JsonValue::array();
    const JsonValue* declared = procedure.find("outputs");
    for (const JsonValue& output :
         declared != nullptr && declared->is_array() ? declared->items() : std::vector<JsonValue>{}) {
        const std::string* symbol = text_member(output, "symbol");
        const std::string* meaning = text_member(output, "meaning");
        const std::string* kind = text_member(output, "kind");
        outputs.push_back(JsonValue::object({
            {"symbol", JsonValue::string(symbol != nullptr ? *symbol : std::string())},
            {"meaning", JsonValue::string(meaning != nullptr ? *meaning : std::string())},
            {"unit", JsonValue::string(kind != nullptr ? pack.unit_of(*kind) : std::string())},
        }));
    }
    return outputs;
}

// Each example value goes into the form in its input's default unit, so its unit text is empty.
JsonValue example_pairs(const JsonValue* example) {
    JsonValue pairs = JsonValue::object();
    if (example == nullptr) return pairs;
    for (const auto& [symbol, value] : example->members()) {
        pairs.add_member(symbol, JsonValue::array({value, JsonValue::string("")}));
    }
    return pairs;
}

// The typeset forms of one capability from its topic's math source: the equation tree and the
// condition trees by position; none where the source gives none.
struct CapabilityMath {
    JsonValue math;
    JsonValue cond_math = JsonValue::array();
};

JsonValue capability_data(const PackView& pack, const JsonValue& procedure, const JsonValue& record,
                          CapabilityMath typeset) {
    const std::string& key = *text_member(record, "key");
    const JsonValue* assumptions = procedure.find("assumptions");
    return JsonValue::object({
        {"name", *procedure.find("name")},
        {"kind", JsonValue::string("procedure")},
        {"purpose", *record.find("purpose")},
        {"eq", *record.find("eq")},
        {"conditions", assumptions != nullptr ? *assumptions : JsonValue::array()},
        {"outputs", displayed_outputs(pack, procedure)},
        {"question", JsonValue::string(pack.question_of(key, procedure))},
        {"math", std::move(typeset.math)},
        {"cond_math", std::move(typeset.cond_math)},
        {"example", example_pairs(record.find("example"))},
    });
}

// A math layout tree must be one the desktop can typeset: the same validator refuses it here.
Problem check_tree(const JsonValue& tree, const std::string& what) {
    if (std::optional<std::string> error = desktop::check_node(tree)) return what + ": " + *error;
    return std::nullopt;
}

// One entry of a topic's math source: {"math": tree or null, "cond_math": [tree or null, ...]},
// with no more condition trees than the procedure has conditions.
ov::Expected<CapabilityMath, std::string> read_capability_math(const std::string& key, const JsonValue& entry,
                                                               const JsonValue& procedure) {
    if (Problem problem = check_members(entry, MATH_FIELDS, "the math of " + quoted(key))) return Failure{*problem};
    CapabilityMath typeset;
    if (const JsonValue* math = entry.find("math"); math != nullptr && !math->is_null()) {
        if (Problem problem = check_tree(*math, "the equation of " + quoted(key))) return Failure{*problem};
        typeset.math = *math;
    }
    if (const JsonValue* trees = entry.find("cond_math")) {
        if (!trees->is_array()) return Failure{"the condition trees of " + quoted(key) + " must be an array"};
        const JsonValue* conditions = procedure.find("assumptions");
        const size_t condition_count = conditions != nullptr && conditions->is_array() ? conditions->items().size() : 0;
        if (trees->items().size() > condition_count) {
            return Failure{quoted(key) + " has " + std::to_string(trees->items().size()) + " condition trees for " +
                           std::to_string(condition_count) + " conditions"};
        }
        for (size_t i = 0; i < trees->items().size(); ++i) {
            const JsonValue& tree = trees->items()[i];
            if (tree.is_null()) continue;
            if (Problem problem = check_tree(tree, "condition " + std::to_string(i + 1) + " of " + quoted(key))) {
                return Failure{*problem};
            }
        }
        typeset.cond_math = *trees;
    }
    return typeset;
}

Problem check_manifest(const JsonValue& manifest) {
    if (Problem problem = check_members(manifest, MANIFEST_FIELDS, "the manifest")) return problem;
    for (std::string_view field : {"display", "field", "summary"}) {
        if (text_member(manifest, field) == nullptr) return "the manifest needs a text " + quoted(field);
    }
    const JsonValue* topics = manifest.find("topics");
    if (topics == nullptr || !topics->is_array()) return "the manifest needs a \"topics\" array";
    std::set<std::string> names;
    std::set<std::string> sources;
    for (const JsonValue& topic : topics->items()) {
        const std::string* name = topic.is_object() ? text_member(topic, "name") : nullptr;
        const std::string* source = topic.is_object() ? text_member(topic, "source") : nullptr;
        const std::string* math = topic.is_object() ? text_member(topic, "math") : nullptr;
        if (name == nullptr || source == nullptr || topic.members().size() != (math != nullptr ? 3u : 2u)) {
            return "every topic must be {\"name\": text, \"source\": file name, optional \"math\": file name}";
        }
        if (!is_plain_json_name(*source) || (math != nullptr && !is_plain_json_name(*math))) {
            return "every topic source must be a plain .json file name";
        }
        if (math != nullptr && !sources.insert(*math).second) return "source " + quoted(*math) + " is listed twice";
        if (!names.insert(*name).second) return "topic " + quoted(*name) + " is listed twice";
        if (!sources.insert(*source).second) return "source " + quoted(*source) + " is listed twice";
    }
    return std::nullopt;
}

class DisplayBuilder {
public:
    explicit DisplayBuilder(const JsonValue& pack) : pack_(pack) {}

    // A topic from its display records and, when it has one, its math source: an object of
    // the typeset forms by capability key.
    Problem add_topic(const std::string& name, const JsonValue& source, const JsonValue* math_source) {
        if (math_source != nullptr && !math_source->is_object()) return "a math source must be a JSON object";
        if (Problem problem = check_members(source, std::array<std::string_view, 1>{"caps"}, "a topic source")) {
            return problem;
        }
        const JsonValue* records = source.find("caps");
        if (records == nullptr || !records->is_array()) return "a topic source needs its \"caps\" array";
        JsonValue keys = JsonValue::array();
        JsonValue rows = JsonValue::array();
        for (const JsonValue& record : records->items()) {
            if (Problem problem = check_record(record)) return problem;
            const std::string& key = *text_member(record, "key");
            const JsonValue* procedure = pack_.procedure(key);
            if (procedure == nullptr) return "capability " + quoted(key) + " is not a procedure of the model pack";
            if (text_member(*procedure, "name") == nullptr) return "the pack gives " + quoted(key) + " no name";
            if (!placed_.insert(key).second) return "capability " + quoted(key) + " has a second record";
            const JsonValue* math_entry = math_source != nullptr ? math_source->find(key) : nullptr;
            auto typeset = math_entry != nullptr ? read_capability_math(key, *math_entry, *procedure)
                                                 : ov::Expected<CapabilityMath, std::string>(CapabilityMath{});
            if (!typeset) return typeset.error();
            capabilities_.add_member(key, capability_data(pack_, *procedure, record, std::move(*typeset)));
            if (const JsonValue* explain = record.find("explain")) explanations_.add_member(key, *explain);
            keys.push_back(JsonValue::string(key));
            rows.push_back(
                JsonValue::array({JsonValue::string(key), *procedure->find("name"), JsonValue::string("procedure")}));
        }
        if (math_source != nullptr) {
            for (const auto& [key, entry] : math_source->members()) {
                if (std::find(keys.items().begin(), keys.items().end(), JsonValue::string(key)) == keys.items().end()) {
                    return "the math source gives " + quoted(key) + ", which has no record in this topic";
                }
            }
        }
        document_topics_.push_back(JsonValue::object({{"name", JsonValue::string(name)}, {"caps", std::move(keys)}}));
        catalog_topics_.push_back(JsonValue::object({{"name", JsonValue::string(name)}, {"caps", std::move(rows)}}));
        return std::nullopt;
    }

    // The pack procedures that no topic source describes.
    Problem check_complete() const {
        for (const std::string& key : pack_.keys()) {
            if (!placed_.contains(key)) return "capability " + quoted(key) + " has no display record";
        }
        return std::nullopt;
    }

    ov::Expected<DisplayDocuments, std::string> finish(const JsonValue& manifest) && {
        for (std::string_view field : {"model", "distribution", "version"}) {
            if (pack_.model_field(field) == nullptr) return Failure{"the model pack has no text " + quoted(field)};
        }
        JsonValue id = JsonValue::string(*pack_.model_field("model"));
        JsonValue version = JsonValue::string(*pack_.model_field("version"));
        const JsonValue& display = *manifest.find("display");
        const JsonValue& field = *manifest.find("field");
        const JsonValue& summary = *manifest.find("summary");

        JsonValue capabilities = JsonValue::object({
            {"id", id},
            {"dist", JsonValue::string(*pack_.model_field("distribution"))},
            {"display", display},
            {"field", field},
            {"summary", summary},
            {"version", version},
            {"topics", std::move(document_topics_)},
            {"caps", std::move(capabilities_)},
            {"explain", std::move(explanations_)},
        });
        JsonValue entry = JsonValue::object({
            {"id", std::move(id)},
            {"display", display},
            {"field", field},
            {"summary", summary},
            {"version", std::move(version)},
            {"topics", std::move(catalog_topics_)},
        });
        return DisplayDocuments{std::move(capabilities), JsonValue::array({std::move(entry)})};
    }

private:
    PackView pack_;
    std::set<std::string> placed_;
    JsonValue capabilities_ = JsonValue::object();
    JsonValue explanations_ = JsonValue::object();
    JsonValue document_topics_ = JsonValue::array();
    JsonValue catalog_topics_ = JsonValue::array();
};

}  // namespace

ov::Expected<DisplayDocuments, std::string> assemble_display(std::string_view manifest_text, const JsonValue& pack,
                                                             const SourceReader& read_source) {
    auto manifest = parse_source(manifest_text, MANIFEST_NAME);
    if (!manifest) return Failure{manifest.error()};
    if (Problem problem = check_manifest(*manifest)) return Failure{std::string(MANIFEST_NAME) + ": " + *problem};

    DisplayBuilder builder(pack);
    for (const JsonValue& topic : manifest->find("topics")->items()) {
        const std::string& name = *text_member(topic, "source");
        auto source = read_source_document(read_source, name, MANIFEST_NAME);
        if (!source) return Failure{source.error()};
        std::optional<JsonValue> math_source;
        const std::string* math_name = text_member(topic, "math");
        if (math_name != nullptr) {
            auto math = read_source_document(read_source, *math_name, MANIFEST_NAME);
            if (!math) return Failure{math.error()};
            math_source = std::move(*math);
        }
        if (Problem problem =
                builder.add_topic(*text_member(topic, "name"), *source, math_source ? &*math_source : nullptr)) {
            return Failure{(math_name != nullptr ? name + " with " + *math_name : name) + ": " + *problem};
        }
    }
    if (Problem problem = builder.check_complete()) return Failure{std::string(MANIFEST_NAME) + ": " + *problem};
    return std::move(builder).finish(*manifest);
}

}  // namespace aero
