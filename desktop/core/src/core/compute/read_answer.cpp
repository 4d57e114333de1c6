#include "core/compute/read_answer.h"

#include <cctype>
#include <optional>

#include "core/compute/solve_request.h"
#include "core/compute/typeset_text.h"
#include "core/compute/user_unit_values.h"
#include "core/data/display_tables.h"
#include "engine/explain/fill_explanation.h"
#include "engine/explain/value_text.h"
#include "engine/solve/answer_json.h"

namespace desktop {
namespace {

// One answered value as the answer gives it.
struct RawRow {
    std::string name;
    ov::JsonValue value;
    std::string unit;
};

std::vector<RawRow> raw_rows(const ov::JsonValue& answer, const CapForm& form) {
    std::vector<RawRow> rows;
    const ov::JsonValue* values = answer.find("values");
    if (values && values->is_array() && !values->items().empty()) {
        for (const ov::JsonValue& item : values->items()) {
            RawRow& row = rows.emplace_back();
            if (!item.is_array()) continue;
            const std::vector<ov::JsonValue>& parts = item.items();
            if (!parts.empty() && parts[0].is_string()) row.name = parts[0].as_string();
            if (parts.size() > 1) row.value = parts[1];
            if (parts.size() > 2 && parts[2].is_string()) row.unit = parts[2].as_string();
        }
        return rows;
    }
    const ov::JsonValue* value = answer.find("value");
    if (!value || value->is_null()) return rows;
    const ov::JsonValue* target = answer.find("target");
    const std::string name = target && target->is_string() ? target->as_string() : form.target.value_or("value");
    rows.push_back({name, *value, answer.string_member("unit")});
    return rows;
}

// The unit a shown value carries is the answer's own, which already names the unit an output
// declares (V_stall_kt in "kt"); "1" marks a plain number.
std::string shown_unit(const std::string& unit) { return unit == "1" ? std::string() : unit; }

// The words a template may already write after a value in this unit.
std::vector<std::string> unit_words(const std::string& unit) {
    if (unit == "deg") return {" degrees", " degree", " deg"};
    return {" " + unit};
}

// Drops a unit word written after an output's placeholder once the value carries its unit:
// "{out:beta_deg} degrees" would read "40 deg degrees".
std::string without_written_units(std::string text, const std::vector<RawRow>& rows) {
    for (const RawRow& row : rows) {
        const std::string unit = shown_unit(row.unit);
        if (unit.empty()) continue;
        const std::string placeholder = "{out:" + row.name + "}";
        for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + 1)) {
            const std::size_t after = at + placeholder.size();
            for (const std::string& word : unit_words(unit)) {
                if (text.compare(after, word.size(), word) != 0) continue;
                // The word is there, so its end lies within the text; a letter after it makes it part of a longer word.
                const std::size_t end = after + word.size();
                if (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) continue;
                text.erase(after, word.size());
                break;
            }
        }
    }
    return text;
}

std::string meaning_of(const std::string& name, const CapForm& form, const CapData* data) {
    for (const FormField& field : form.fields) {
        if (field.symbol == name) return field.meaning;
    }
    if (data) {
        for (const Output& output : data->outputs) {
            if (output.symbol == name) return output.meaning;
        }
    }
    return {};
}

std::string display_text(const ov::JsonValue& value) {
    if (value.is_null()) return "none";
    if (value.is_bool()) return value.as_bool() ? "true" : "false";
    return ov::value_text(value).value_or(ov::write_json(value));
}

std::string full_text(const ov::JsonValue& value) {
    if (value.is_number()) return value.as_number_text();
    if (value.is_string()) return value.as_string();
    return ov::write_json(value);
}

std::string method_line(const ov::JsonValue& answer) {
    const std::string name = answer.string_member("name");
    const std::string equation = answer.string_member("equation");
    return typeset_formula(equation.empty() || equation == name ? name : name + ": " + equation);
}

std::vector<std::string> assumptions(const ov::JsonValue& answer) {
    std::vector<std::string> texts;
    const ov::JsonValue* listed = answer.find("assumptions");
    if (!listed || !listed->is_array()) return texts;
    for (const ov::JsonValue& item : listed->items()) {
        if (item.is_string()) texts.push_back(typeset_formula(item.as_string()));
    }
    return texts;
}

// The standard template, else the short one: the first that fills. Outputs read in the user's
// units, as the rows show them; numbers with powers of ten and units in proper symbols.
std::optional<std::string> explanation(const Explain& templates, const ov::JsonValue& explained_inputs,
                                       const std::vector<RawRow>& rows, const ov::UserUnits& user) {
    ov::JsonValue outputs = ov::JsonValue::object();
    for (const RawRow& row : rows) set_member(outputs, row.name, explained_output(row.value, row.unit, user));
    const ov::JsonValue data = ov::JsonValue::object({{"inputs", explained_inputs}, {"outputs", std::move(outputs)}});
    for (const std::optional<std::string>* text : {&templates.standard, &templates.short_}) {
        if (!*text || (*text)->empty()) continue;
        if (std::optional<std::string> filled = ov::fill_explanation(without_written_units(**text, rows), data)) {
            return typeset_unit(powers_of_ten(*filled));
        }
    }
    return std::nullopt;
}

}  // namespace

ComputeResult read_answer(std::string_view answer_text, const CapForm& form, const CapsFile* caps,
                          const ov::JsonValue& explained_inputs) {
    const ov::Expected<ov::JsonValue, ov::JsonError> parsed = ov::parse_json(answer_text);
    const ov::JsonValue answer = parsed ? *parsed : ov::JsonValue();
    ComputeResult result;
    result.outcome = ov::outcome_from_text(answer.string_member("outcome")).value_or(ov::Outcome::InternalError);
    result.message = answer.string_member("message");
    result.solved = result.outcome == ov::Outcome::Solved;
    if (!result.solved) return result;

    const std::vector<RawRow> rows = raw_rows(answer, form);
    const CapData* data = caps ? find_cap_data(*caps, form.key) : nullptr;
    const ov::UserUnits user = user_units_of(explained_inputs);
    for (const RawRow& row : rows) {
        result.rows.push_back({row.name, meaning_of(row.name, form, data), powers_of_ten(display_text(row.value)),
                               full_text(row.value), shown_unit(row.unit), in_user_unit(row.value, row.unit, user)});
    }
    result.method_line = method_line(answer);
    result.assumptions = assumptions(answer);
    if (const Explain* templates = caps ? find_cap_explain(*caps, form.key) : nullptr) {
        result.explanation = explanation(*templates, explained_inputs, rows, user);
    }
    return result;
}

}  // namespace desktop
