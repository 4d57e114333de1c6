#include "core/data/typed_unit.h"

#include <optional>
#include <vector>

#include "ask/readers/reader_model.h"
#include "ask/words/number_codes.h"
#include "base/text/ascii_text.h"
#include "base/text/unicode_text.h"
#include "engine/units/unit.h"
#include "engine/units/unit_names.h"
#include "model/dispatch/model_entry.h"

namespace desktop {
namespace {

bool has_unit(const FormField& field) { return !field.default_unit.empty() && field.default_unit != "1"; }

std::optional<ov::Unit> unit_of(std::string_view text) {
    const auto unit = ov::parse_unit(text);
    return unit ? std::optional(*unit) : std::nullopt;
}

bool of_dimension(std::string_view text, const ov::Dimension& dimension) {
    const std::optional<ov::Unit> unit = unit_of(text);
    return unit && unit->dim == dimension;
}

// "F", "deg F", "° F" or "Fahrenheit" where a temperature is meant: the scale's symbol, with the
// degree sign ("°F"); none for any other text.
std::optional<std::string> temperature_scale_text(std::string_view text) {
    std::string_view rest = ov::trim_white_space(text);
    for (const std::string_view degree : {"°", "º", "deg"}) {
        if (rest.starts_with(degree)) rest = ov::trim_white_space(rest.substr(degree.size()));
    }
    const std::optional<std::string_view> scale = ov::temperature_scale(ov::ascii_lowered(rest));
    if (!scale) return std::nullopt;
    const std::string symbol(*scale);
    return symbol.starts_with("deg") ? "°" + symbol.substr(3) : symbol;
}

// The unit text as the row reads it: a temperature scale's letter or name where the row's kind is
// a temperature and the text reads as no temperature unit, else the text itself.
std::string read_unit_text(std::string_view text, const ov::Dimension& dimension) {
    const std::string_view trimmed = ov::trim_white_space(text);
    const std::optional<ov::Unit> temperature = unit_of("K");
    if (!temperature || dimension != temperature->dim || of_dimension(trimmed, dimension)) return std::string(trimmed);
    return temperature_scale_text(trimmed).value_or(std::string(trimmed));
}

// Where a leading number ends: sign, digits and one point, an exponent only with its digits; 0
// when no digit was read.
std::size_t number_end(std::string_view text) {
    std::size_t at = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    bool digits = false;
    bool point = false;
    for (; at < text.size(); ++at) {
        if (ov::is_ascii_digit(text[at])) {
            digits = true;
        } else if (text[at] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    std::size_t exponent = at + 1;
    if (digits && at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const std::size_t first = exponent;
        while (exponent < text.size() && ov::is_ascii_digit(text[exponent])) ++exponent;
        if (exponent > first) at = exponent;
    }
    return digits ? at : 0;
}

// A unit may follow a number when it starts with a letter or a unit sign, never with a digit or
// a comma ("1000, 183.9" is a list).
bool starts_unit(std::string_view text) {
    return !text.empty() && (ov::is_ascii_letter(text[0]) || text.starts_with("°") || text.starts_with("º") ||
                             text.starts_with("µ") || text.starts_with("μ") || text.starts_with("%"));
}

// "FL100": the one number of the model's code with its unit, when that unit is of the row's kind.
std::optional<ValueAndUnit> code_value(std::string_view value, const ov::Dimension& dimension) {
    std::vector<ov::Token> tokens = ov::tokenize(value);
    std::vector<std::string> notes;
    ov::read_number_codes(tokens, notes, ov::reader_model(aero::domain_model())->vocabulary);
    if (notes.size() != 1) return std::nullopt;
    std::optional<ValueAndUnit> read;
    for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
        if (tokens[k].kind != ov::TokenKind::Number || !of_dimension(tokens[k + 1].text, dimension)) continue;
        if (read) return std::nullopt;
        read = ValueAndUnit{tokens[k].text, tokens[k + 1].text};
    }
    return read;
}

}  // namespace

ValueAndUnit typed_value_and_unit(const FormField& field) {
    const std::optional<ov::Unit> kind = has_unit(field) ? unit_of(field.default_unit) : std::nullopt;
    if (!kind || field.input_type != "number") return {field.value, field.unit};
    const std::string_view value = ov::trim_white_space(field.value);
    const std::size_t end = number_end(value);
    const std::string_view rest = ov::trim_white_space(value.substr(end));
    if (end > 0 && starts_unit(rest)) return {std::string(value.substr(0, end)), read_unit_text(rest, kind->dim)};
    if (end == 0 && !value.empty()) {
        if (std::optional<ValueAndUnit> code = code_value(value, kind->dim)) return *code;
    }
    return {field.value, read_unit_text(field.unit, kind->dim)};
}

void take_typed_units(CapForm& form) {
    for (FormField& field : form.fields) {
        ValueAndUnit read = typed_value_and_unit(field);
        field.value = std::move(read.value);
        field.unit = std::move(read.unit);
    }
}

}  // namespace desktop
