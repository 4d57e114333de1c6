#include "app/pages/result_text.h"

#include <algorithm>
#include <cstdio>

#include "base/text/unicode_text.h"
#include "core/compute/typeset_text.h"

namespace desktop {
namespace {

constexpr std::size_t SHOWN_VALUE_CHARACTERS = 1500;

}  // namespace

std::string_view outcome_heading(ov::Outcome outcome) {
    switch (outcome) {
        case ov::Outcome::Solved: return "Answer";
        case ov::Outcome::InvalidInput: return "An input cannot be used";
        case ov::Outcome::UnrecognizedFormat: return "Not understood";
        case ov::Outcome::Ambiguous: return "More than one reading";
        case ov::Outcome::OutOfScope: return "Outside this model";
        case ov::Outcome::NeedsInput:
        case ov::Outcome::InternalError: break;
    }
    return "Not computed";
}

std::string elapsed_text(double milliseconds) {
    const char* format = milliseconds < 1.0 ? "%.2f ms" : milliseconds < 100.0 ? "%.1f ms" : "%.0f ms";
    char text[64];
    std::snprintf(text, sizeof text, format, milliseconds);
    return text;
}

std::string shown_value_text(std::string_view display_text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < display_text.size(); ++i) {
        if (!ov::is_utf8_lead(display_text[i])) continue;
        if (characters == SHOWN_VALUE_CHARACTERS) return std::string(display_text.substr(0, i)) + " \u2026";
        ++characters;
    }
    return std::string(display_text);
}

std::string value_with_unit(std::string_view value_text, std::string_view unit) {
    std::string text(value_text);
    if (!unit.empty()) text.append(" ").append(unit);
    return text;
}

std::string shown_value_with_unit(std::string_view display_text, std::string_view unit) {
    return value_with_unit(shown_value_text(display_text), typeset_unit(unit));
}

ShownValue first_shown_value(const ValueRow& row) {
    if (row.in_user_unit) return {row.in_user_unit->display_text, row.in_user_unit->full_text, row.in_user_unit->unit};
    return {row.display_text, row.full_text, row.unit};
}

std::string value_line(const ValueRow& row) {
    const ShownValue first = first_shown_value(row);
    std::string line = row.name + " = " + shown_value_with_unit(first.display_text, first.unit);
    if (row.in_user_unit) line += " (" + shown_value_with_unit(row.display_text, row.unit) + ")";
    return line;
}

std::string asked_value_line(const ValueRow& row, const std::optional<ValueInAskedUnit>& in_asked_unit) {
    if (!in_asked_unit) return value_line(row);
    return row.name + " = " + shown_value_with_unit(powers_of_ten(in_asked_unit->value_text), in_asked_unit->unit) +
           " (" + shown_value_with_unit(row.display_text, row.unit) + ")";
}

std::vector<const ValueRow*> rows_asked_first(const std::vector<ValueRow>& rows,
                                              const std::optional<std::string>& asked) {
    std::vector<const ValueRow*> ordered;
    for (const ValueRow& row : rows) ordered.push_back(&row);
    std::stable_partition(ordered.begin(), ordered.end(),
                          [&](const ValueRow* row) { return asked && row->name == *asked; });
    return ordered;
}

}  // namespace desktop
