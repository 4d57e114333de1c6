#include "question_word_groups.h"

#include <algorithm>
#include <array>
#include <vector>

#include "source_documents.h"

namespace aero {
namespace {

using ov::JsonValue;

enum class Field { Word, Words, Pairs, Text, Texts, Number, Flag, Objects };

struct FieldShape {
    std::string_view name;
    Field type;
    bool required = true;
};

// A group's entries: a bare word each, or objects with exactly these fields.
struct GroupShape {
    std::string_view group;
    std::vector<FieldShape> fields;                 // empty: every entry is a word
    std::vector<std::string_view> one_of_fields{};  // optional fields of which an entry needs at least one
};

// Words are compared with a question's lower-case word pieces: no capital, no blank.
bool is_word_text(std::string_view text) {
    return !text.empty() &&
           std::none_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= 'A' && c <= 'Z'); });
}

bool is_word(const JsonValue& value) { return value.is_string() && is_word_text(value.as_string()); }

bool is_text(const JsonValue& value) { return value.is_string(); }

// Two words written one after the other, with one blank between them.
bool is_word_pair(const JsonValue& value) {
    if (!value.is_string()) return false;
    const std::string_view text = value.as_string();
    const size_t blank = text.find(' ');
    return blank != std::string_view::npos && is_word_text(text.substr(0, blank)) &&
           is_word_text(text.substr(blank + 1));
}

bool all_items(const JsonValue& value, bool (*check)(const JsonValue&)) {
    return value.is_array() && !value.items().empty() && std::all_of(value.items().begin(), value.items().end(), check);
}

const std::vector<GroupShape>& group_shapes() {
    static const std::vector<GroupShape> shapes = {
        {"synonyms", {{"word", Field::Word}, {"written", Field::Words}}},
        {"acronyms", {{"acronym", Field::Word}, {"words", Field::Words}}},
        {"scene_words", {}},
        {"joined_by_to", {}},
        {"phrase_ending_verbs", {}},
        {"asked_by_how",
         {{"adverb", Field::Word},
          {"quantity", Field::Word, false},
          {"units", Field::Texts, false},
          {"ending_verbs", Field::Words, false}}},
        {"ratio_names", {{"meaning", Field::Word}, {"ratio", Field::Word}}},
        {"end_words", {{"before", Field::Word}, {"meaning", Field::Words}}},
        {"implied_inputs",
         {{"phrase", Field::Text},
          {"meaning", Field::Text},
          {"unit", Field::Text},
          {"value", Field::Text, false},
          {"same_as", Field::Word, false},
          {"unlike", Field::Text, false}}},
        {"output_units", {{"suffix", Field::Text}, {"names", Field::Texts}}},
        {"phrases", {{"written", Field::Text}, {"model", Field::Text}}},
        {"qualified_units",
         {{"written", Field::Word},
          {"unit", Field::Text, false},
          {"after_unit_of", Field::Text, false},
          {"words", Field::Text, false},
          {"before_number_only", Field::Flag, false}}},
        {"counting_units", {{"unit", Field::Text}, {"meaning", Field::Text}}},
        {"number_codes",
         {{"word", Field::Word},
          {"digits", Field::Number},
          {"parts", Field::Objects, false},
          {"separator", Field::Text, false}}},
        {"out_of_scope",
         {{"words", Field::Words, false},
          {"pairs", Field::Pairs, false},
          {"reason", Field::Text},
          {"given_by", Field::Texts, false},
          {"changes", Field::Texts, false},
          {"in_passing", Field::Flag, false}},
         {"words", "pairs"}},
        {"values_read_as",
         {{"from", Field::Text},
          {"to", Field::Text},
          {"meaning", Field::Word},
          {"factor", Field::Number},
          {"as", Field::Text},
          {"capability_keywords", Field::Words, false},
          {"named_by", Field::Words, false}}},
        {"values_from_reference",
         {{"references", Field::Words},
          {"meaning", Field::Text},
          {"at", Field::Text},
          {"capability", Field::Text},
          {"input", Field::Text},
          {"output", Field::Text},
          {"as", Field::Text},
          {"unless", Field::Words}}},
        {"station_words", {{"station", Field::Number}, {"words", Field::Words}}},
        {"extremum_words", {}},
        {"values_left_aside",
         {{"unit", Field::Text},
          {"as", Field::Text},
          {"named_by", Field::Words, false},
          {"when_given", Field::Word, false},
          {"value", Field::Number, false}}},
        {"context_labels", {{"words", Field::Words}, {"unit", Field::Text}}},
        {"values_below_zero", {{"phrase", Field::Text}, {"unit", Field::Text}}},
        {"spent_values",
         {{"words", Field::Words},
          {"from", Field::Word},
          {"to", Field::Word},
          {"before_number_only", Field::Flag, false}}},
        {"symbol_labels", {{"written", Field::Word}, {"symbol", Field::Text}}},
        {"kind_qualifiers", {}},
        {"defining_qualifiers", {{"qualifier", Field::Text}, {"written", Field::Texts, false}}},
        {"angle_references", {{"words", Field::Words}, {"perpendicular", Field::Words}}},
        {"turn_senses", {{"words", Field::Words}, {"opposite", Field::Words}}},
        {"exclusive_states", {{"words", Field::Words}, {"opposite", Field::Words}}},
        {"counted_items", {{"item", Field::Word}, {"written", Field::Words, false}, {"sums", Field::Words}}},
        {"part_qualifiers",
         {{"word", Field::Word}, {"written", Field::Words, false}, {"whole_in", Field::Words, false}}},
        {"labels_of_no_input", {{"words", Field::Words}}},
        {"effects",
         {{"words", Field::Words}, {"left_out_by", Field::Words, false}, {"included_by", Field::Words, false}},
         {"left_out_by", "included_by"}},
    };
    return shapes;
}

const GroupShape* shape_of(std::string_view group) {
    const std::vector<GroupShape>& shapes = group_shapes();
    const auto found =
        std::find_if(shapes.begin(), shapes.end(), [&](const GroupShape& shape) { return shape.group == group; });
    return found == shapes.end() ? nullptr : &*found;
}

bool fits(const JsonValue& value, Field type) {
    switch (type) {
        case Field::Word: return is_word(value);
        case Field::Words: return all_items(value, is_word);
        case Field::Pairs: return all_items(value, is_word_pair);
        case Field::Text: return is_text(value);
        case Field::Texts: return all_items(value, is_text);
        case Field::Number: return value.is_number();
        case Field::Flag: return value.is_bool();
        case Field::Objects: return all_items(value, [](const JsonValue& item) { return item.is_object(); });
    }
    return false;
}

std::string_view described(Field type) {
    switch (type) {
        case Field::Word: return "a lower-case word";
        case Field::Words: return "a list of lower-case words";
        case Field::Pairs: return "a list of two lower-case words, one blank between them";
        case Field::Text: return "a text";
        case Field::Texts: return "a list of texts";
        case Field::Number: return "a number";
        case Field::Flag: return "true or false";
        case Field::Objects: return "a list of objects";
    }
    return "";
}

}  // namespace

bool is_question_word_group(std::string_view group) { return shape_of(group) != nullptr; }

std::optional<std::string> question_word_entry_problem(std::string_view group, const JsonValue& entry) {
    const GroupShape* shape = shape_of(group);
    if (shape == nullptr) return std::nullopt;
    if (shape->fields.empty()) {
        if (is_word(entry)) return std::nullopt;
        return "every entry of " + quoted(group) + " must be a lower-case word";
    }
    if (!entry.is_object()) return "every entry of " + quoted(group) + " must be an object";
    for (const auto& [name, value] : entry.members()) {
        const auto field = std::find_if(shape->fields.begin(), shape->fields.end(),
                                        [&](const FieldShape& known) { return known.name == name; });
        if (field == shape->fields.end()) return "unknown field " + quoted(name) + " in " + quoted(group);
        if (!fits(value, field->type)) {
            return quoted(group) + " field " + quoted(name) + " must be " + std::string(described(field->type));
        }
    }
    for (const FieldShape& field : shape->fields) {
        if (field.required && entry.find(field.name) == nullptr)
            return "an entry of " + quoted(group) + " needs " + quoted(field.name);
    }
    const std::vector<std::string_view>& one_of = shape->one_of_fields;
    if (!one_of.empty() &&
        std::none_of(one_of.begin(), one_of.end(), [&](std::string_view name) { return entry.find(name) != nullptr; }))
        return "an entry of " + quoted(group) + " needs " + quoted(one_of[0]) + " or " + quoted(one_of[1]);
    return std::nullopt;
}

}  // namespace aero
