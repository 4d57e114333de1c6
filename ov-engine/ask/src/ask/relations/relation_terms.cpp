/*
 * Converts the pack's JSON wording hints into a RelationTerms value. Lists of plain text are read
 * directly, while context phrases, kind tags and implied values each have a helper that passes
 * over elements of the wrong shape, so a partly filled pack still gives a usable result.
 */
#include "ask/relations/relation_terms.h"

#include "engine/pack/pack_fields.h"

namespace ov {
namespace {

std::string text_or_empty(const JsonValue& value) { return value.is_string() ? value.as_string() : std::string(); }

std::vector<SituationPhrase> read_context(const JsonValue& terms) {
    std::vector<SituationPhrase> context;
    for (const JsonValue& entry : array_items(terms, "context")) {
        if (entry.is_object()) context.push_back({entry.string_member("phrase"), entry.string_member("tag")});
    }
    return context;
}

std::vector<std::pair<std::string, std::string>> read_kind_tags(const JsonValue& terms) {
    std::vector<std::pair<std::string, std::string>> tags;
    const JsonValue* members = terms.find("kind_tags");
    if (members == nullptr || !members->is_object()) return tags;
    // An entry with a mistyped tag is kept with an empty tag, not dropped, so the list is as long
    // as the JSON object.
    for (const auto& [kind, tag] : members->members()) tags.emplace_back(kind, text_or_empty(tag));
    return tags;
}

std::vector<ImpliedValue> read_implied(const JsonValue& terms) {
    std::vector<ImpliedValue> implied;
    for (const JsonValue& entry : array_items(terms, "implied")) {
        if (!entry.is_object()) continue;
        const JsonValue* role = entry.find("role");
        const JsonValue* value = entry.find("value");
        // A missing role defaults to "plain" and a value that is no number to 0, so the entry
        // stays in the list either way.
        implied.push_back({entry.string_member("kind"), entry.string_member("phrase"),
                           role != nullptr ? text_or_empty(*role) : std::string("plain"), entry.string_member("unit"),
                           value != nullptr && value->is_number() ? value->number_value() : 0.0});
    }
    return implied;
}

}  // namespace

RelationTerms read_relation_terms(const JsonValue& terms) {
    return {read_string_list(terms, "unsupported"),
            read_string_list(terms, "sign"),
            read_string_list(terms, "refine"),
            read_context(terms),
            read_kind_tags(terms),
            read_string_list(terms, "role_default_tags"),
            read_implied(terms)};
}

}  // namespace ov
