#include "pack_assembly.h"

#include "question_word_groups.h"

#include <array>
#include <unordered_set>
#include <utility>
#include <vector>

namespace aero {
namespace {

using ov::JsonValue;
using Failure = ov::Unexpected<std::string>;
using Problem = std::optional<std::string>;

struct TermGroup {
    std::string_view name;
    bool is_object;  // merged by key; every other group is a list and is concatenated
};

// The groups in the order the assembled document writes them: the relations reader's seven,
// then the words the question reader knows (question_word_groups.h).
constexpr std::array<TermGroup, 40> TERM_GROUPS{{
    {"context", false},           {"implied", false},
    {"kind_tags", true},          {"refine", false},
    {"role_default_tags", false}, {"sign", false},
    {"unsupported", false},       {"synonyms", false},
    {"acronyms", false},          {"scene_words", false},
    {"joined_by_to", false},      {"phrase_ending_verbs", false},
    {"asked_by_how", false},      {"ratio_names", false},
    {"end_words", false},         {"implied_inputs", false},
    {"output_units", false},      {"phrases", false},
    {"values_read_as", false},    {"out_of_scope", false},
    {"qualified_units", false},   {"counting_units", false},
    {"number_codes", false},      {"station_words", false},
    {"extremum_words", false},    {"values_left_aside", false},
    {"context_labels", false},    {"values_below_zero", false},
    {"spent_values", false},      {"symbol_labels", false},
    {"kind_qualifiers", false},   {"defining_qualifiers", false},
    {"angle_references", false},  {"turn_senses", false},
    {"exclusive_states", false},  {"counted_items", false},
    {"part_qualifiers", false},   {"labels_of_no_input", false},
    {"effects", false},           {"values_from_reference", false},
}};

constexpr std::array<std::string_view, 5> SOURCE_KEYS{"kinds", "procedures", "labels", "terms", "forms"};

const TermGroup* find_term_group(std::string_view name) {
    for (const TermGroup& group : TERM_GROUPS) {
        if (group.name == name) return &group;
    }
    return nullptr;
}

bool is_source_key(std::string_view name) {
    for (std::string_view key : SOURCE_KEYS) {
        if (key == name) return true;
    }
    return false;
}

// Adds each member of `incoming` to `merged`; a name already there must carry an identical value.
Problem merge_members(JsonValue& merged, const JsonValue& incoming, std::string_view what) {
    for (const auto& [name, value] : incoming.members()) {
        const JsonValue* earlier = merged.find(name);
        if (earlier == nullptr) {
            merged.add_member(name, value);
        } else if (!(*earlier == value)) {
            return "conflicting " + std::string(what) + " " + quoted(name) + " (differs from an earlier source)";
        }
    }
    return std::nullopt;
}

void append_items(JsonValue& merged, const JsonValue& incoming) {
    for (const JsonValue& item : incoming.items()) merged.push_back(item);
}

class PackBuilder {
public:
    PackBuilder() {
        for (const TermGroup& group : TERM_GROUPS) {
            terms_.add_member(std::string(group.name), group.is_object ? JsonValue::object() : JsonValue::array());
        }
    }

    Problem add_source(const JsonValue& source) {
        if (!source.is_object()) return "a source must be a JSON object";
        for (const auto& [key, value] : source.members()) {
            if (!is_source_key(key)) return "unknown key " + quoted(key);
            if (Problem problem = add_part(key, value)) return problem;
        }
        return std::nullopt;
    }

    JsonValue finish(const JsonValue& manifest) && {
        JsonValue pack = JsonValue::object();
        pack.add_member("kinds", std::move(kinds_));
        pack.add_member("relations", JsonValue::array());
        pack.add_member("procedures", std::move(procedures_));
        pack.add_member("labels", std::move(labels_));
        for (std::string_view field : {"model", "distribution", "version"}) {
            pack.add_member(std::string(field), *manifest.find(field));
        }
        pack.add_member("terms", std::move(terms_));
        pack.add_member("forms", std::move(forms_));
        pack.add_member("skipped", JsonValue::array());
        return pack;
    }

private:
    Problem add_part(std::string_view key, const JsonValue& value) {
        if (key == "kinds") {
            if (!value.is_object()) return "\"kinds\" must be an object";
            return merge_members(kinds_, value, "kind");
        }
        if (key == "labels") {
            if (!value.is_object()) return "\"labels\" must be an object";
            return merge_members(labels_, value, "label");
        }
        if (key == "procedures") return add_procedures(value);
        if (key == "terms") return add_terms(value);
        if (!value.is_array()) return "\"forms\" must be an array";
        append_items(forms_, value);
        return std::nullopt;
    }

    Problem add_procedures(const JsonValue& procedures) {
        if (!procedures.is_array()) return "\"procedures\" must be an array";
        for (const JsonValue& procedure : procedures.items()) {
            const JsonValue* key = procedure.find("key");
            if (key == nullptr || !key->is_string()) return "a procedure without a text \"key\"";
            if (!procedure_keys_.insert(key->as_string()).second) {
                return "duplicate procedure " + quoted(key->as_string());
            }
            procedures_.push_back(procedure);
        }
        return std::nullopt;
    }

    Problem add_terms(const JsonValue& terms) {
        if (!terms.is_object()) return "\"terms\" must be an object";
        for (const auto& [name, value] : terms.members()) {
            const TermGroup* group = find_term_group(name);
            if (group == nullptr) return "unknown term group " + quoted(name);
            JsonValue& merged = terms_.members()[static_cast<size_t>(group - TERM_GROUPS.data())].second;
            if (group->is_object) {
                if (!value.is_object()) return "term group " + quoted(name) + " must be an object";
                if (Problem problem = merge_members(merged, value, "term " + std::string(name))) return problem;
            } else {
                if (!value.is_array()) return "term group " + quoted(name) + " must be an array";
                for (const JsonValue& entry : value.items()) {
                    if (Problem problem = question_word_entry_problem(name, entry)) return problem;
                }
                append_items(merged, value);
            }
        }
        return std::nullopt;
    }

    JsonValue kinds_ = JsonValue::object();
    JsonValue procedures_ = JsonValue::array();
    JsonValue labels_ = JsonValue::object();
    JsonValue terms_ = JsonValue::object();
    JsonValue forms_ = JsonValue::array();
    std::unordered_set<std::string> procedure_keys_;
};

Problem check_manifest(const JsonValue& manifest) {
    if (!manifest.is_object()) return "the manifest must be a JSON object";
    for (std::string_view field : {"model", "distribution", "version"}) {
        const JsonValue* value = manifest.find(field);
        if (value == nullptr || !value->is_string()) return "the manifest needs a text " + quoted(field);
    }
    const JsonValue* sources = manifest.find("sources");
    if (sources == nullptr || !sources->is_array()) return "the manifest needs a \"sources\" array";
    std::unordered_set<std::string> seen;
    for (const JsonValue& name : sources->items()) {
        if (!name.is_string() || !is_plain_json_name(name.as_string())) {
            return "every manifest source must be a plain .json file name";
        }
        if (!seen.insert(name.as_string()).second) return "source " + quoted(name.as_string()) + " is listed twice";
    }
    return std::nullopt;
}

}  // namespace

ov::Expected<JsonValue, std::string> assemble_pack(std::string_view manifest_text, const SourceReader& read_source) {
    auto manifest = parse_source(manifest_text, "manifest.json");
    if (!manifest) return Failure{manifest.error()};
    if (Problem problem = check_manifest(*manifest)) return Failure{"manifest.json: " + *problem};

    PackBuilder builder;
    for (const JsonValue& entry : manifest->find("sources")->items()) {
        const std::string& name = entry.as_string();
        auto source = read_source_document(read_source, name, "manifest.json");
        if (!source) return Failure{source.error()};
        if (Problem problem = builder.add_source(*source)) return Failure{name + ": " + *problem};
    }
    return std::move(builder).finish(*manifest);
}

}  // namespace aero
