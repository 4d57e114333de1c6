#include "core/compute/field_notes.h"

#include <algorithm>
#include <cmath>

#include "base/text/ascii_text.h"
#include "base/text/unicode_text.h"
#include "core/compute/plain_number.h"

namespace desktop {
namespace {

constexpr std::string_view NOT_FINITE = "not a finite number";
constexpr std::string_view NEEDED = "needed";
constexpr std::string_view POSITIVE = "must be a positive number";

bool is_shown(const FormField& field, const CapForm& form) { return !form.target || field.symbol != *form.target; }

// Each comma-separated element of a value: a vector's components, or the value itself.
template <typename Visit>
void for_each_element(std::string_view value, Visit visit) {
    for (std::size_t start = 0; start <= value.size();) {
        const std::size_t comma = std::min(value.find(',', start), value.size());
        visit(ov::trim_white_space(value.substr(start, comma - start)));
        start = comma + 1;
    }
}

bool holds_number_where(const FormField& field, bool (*test)(double)) {
    bool found = false;
    for_each_element(field.value, [&](std::string_view element) {
        const std::optional<double> number = read_plain_number(element);
        found = found || (number && test(*number));
    });
    return found;
}

bool is_symbol_character(char c) { return ov::is_ascii_letter(c) || ov::is_ascii_digit(c) || c == '_'; }

// The symbol stands as a word of the message: at its start, or anywhere when it is longer than
// one character (a one-letter symbol inside a sentence reads as a word: "a", "e").
bool names_symbol(std::string_view message, std::string_view symbol) {
    for (std::size_t at = message.find(symbol); at != std::string_view::npos; at = message.find(symbol, at + 1)) {
        const std::size_t end = at + symbol.size();
        const bool starts_word = at == 0 || !is_symbol_character(message[at - 1]);
        const bool ends_word = end == message.size() || !is_symbol_character(message[end]);
        if (starts_word && ends_word && (at == 0 || symbol.size() > 1)) return true;
    }
    return false;
}

// What the message says of the input: the part after "symbol: ", else the message itself.
std::string note_for(std::string_view message, std::string_view symbol) {
    if (message.size() > symbol.size() + 1 && message.substr(0, symbol.size()) == symbol &&
        message[symbol.size()] == ':') {
        return std::string(ov::trim_white_space(message.substr(symbol.size() + 1)));
    }
    if (message.find(POSITIVE) != std::string_view::npos) return std::string(POSITIVE);
    return std::string(message);
}

std::string joined_in_words(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += i + 1 == parts.size() ? " and " : ", ";
        text += parts[i];
    }
    return text;
}

}  // namespace

std::vector<FieldNote> non_finite_fields(const CapForm& form) {
    std::vector<FieldNote> notes;
    for (const FormField& field : form.fields) {
        if (is_shown(field, form) && holds_number_where(field, [](double x) { return !std::isfinite(x); })) {
            notes.push_back({field.symbol, std::string(NOT_FINITE)});
        }
    }
    return notes;
}

ComputeResult refused_at_fields(std::vector<FieldNote> notes) {
    ComputeResult result;
    result.outcome = ov::Outcome::InvalidInput;
    for (const FieldNote& note : notes) {
        if (!result.message.empty()) result.message += "; ";
        result.message += note.symbol + ": " + note.text;
    }
    result.message += ".";
    result.field_notes = std::move(notes);
    return result;
}

std::string input_phrase(const FormField& field) {
    std::string_view meaning = ov::trim_white_space(field.meaning);
    std::string_view unit;
    // A closing parenthesis at the end holds the unit or a remark: it follows the symbol.
    if (!meaning.empty() && meaning.back() == ')') {
        if (const std::size_t open = meaning.rfind('('); open != std::string_view::npos && open > 0) {
            unit = meaning.substr(open);
            meaning = ov::trim_white_space(meaning.substr(0, open));
        }
    }
    std::string phrase = meaning.empty() ? field.symbol : "the " + std::string(meaning) + " " + field.symbol;
    if (!unit.empty()) phrase.append(" ").append(unit);
    return phrase;
}

std::optional<ComputeResult> needs_input_result(const CapForm& form, std::string_view title) {
    std::vector<std::string> phrases;
    ComputeResult result;
    result.outcome = ov::Outcome::NeedsInput;
    for (const FormField& field : form.fields) {
        if (!is_shown(field, form) || !field.required || !ov::trim_white_space(field.value).empty()) continue;
        phrases.push_back(input_phrase(field));
        result.field_notes.push_back({field.symbol, std::string(NEEDED)});
    }
    if (phrases.empty()) return std::nullopt;
    result.message = std::string(title) + " needs " + joined_in_words(phrases) + ".";
    return result;
}

void note_named_fields(ComputeResult& result, const CapForm& form, std::string_view title) {
    if (result.solved) return;
    if (result.outcome == ov::Outcome::NeedsInput) {
        if (std::optional<ComputeResult> needs = needs_input_result(form, title)) {
            result.message = std::move(needs->message);
            result.field_notes = std::move(needs->field_notes);
        }
        return;
    }
    if (result.outcome != ov::Outcome::InvalidInput) return;
    for (const FormField& field : form.fields) {
        if (is_shown(field, form) && names_symbol(result.message, field.symbol)) {
            result.field_notes.push_back({field.symbol, note_for(result.message, field.symbol)});
        }
    }
    if (!result.field_notes.empty() || result.message.find(POSITIVE) == std::string::npos) return;
    for (const FormField& field : form.fields) {
        if (is_shown(field, form) && holds_number_where(field, [](double x) { return x <= 0.0; })) {
            result.field_notes.push_back({field.symbol, std::string(POSITIVE)});
        }
    }
}

}  // namespace desktop
