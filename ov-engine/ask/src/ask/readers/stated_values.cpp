#include "ask/readers/reader_state.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

#include "ask/search/words.h"
#include "ask/words/number_list.h"
#include "ask/words/written_notation.h"
#include "base/num/float_text.h"
#include "base/num/round_twelve_digits.h"
#include "base/text/unicode_text.h"
#include "engine/units/unit_names.h"

namespace ov {
namespace {

bool ends_word_value(const Token& token) { return is_mark_of(token, "!,.;?") || token.lower == "and"; }

// The value a named input gets from the tokens at `value`, or none. Written after "=" (`said`), a value that does not
// fit leaves the reading in doubt; after the bare symbol it is left to the later phases.
std::optional<InputValue> named_value(ReaderState& state, const InputSpec& input, size_t value, bool said = true) {
    const std::span<const Token> tokens = state.tokens;
    const Token& token = tokens[value];
    const auto doubt = [&](DoubtKind kind) -> std::optional<InputValue> {
        if (said) state.doubt(kind, {input.symbol});
        return std::nullopt;
    };
    switch (token.kind) {
        case TokenKind::Word:
            if (input.type != "choice" && input.type != "text") return std::nullopt;
            if (value + 1 >= tokens.size() || ends_word_value(tokens[value + 1])) return InputValue(token.text);
            return doubt(DoubtKind::UnreadExpression);
        case TokenKind::Number: {
            if (!is_number_type(input.type)) return std::nullopt;
            const std::optional<UnitRun>& unit = state.unit_after(value);
            if (state.dimensioned(input)) {
                const ReferenceFit fit = reference_fit(state, value, input);
                if (fit == ReferenceFit::Unreadable) return doubt(DoubtKind::UnreadExpression);
                if (const std::optional<UnitRun> meant = unit_for_input(state, unit, input, token.value)) {
                    state.use(value + 1, value + 1 + meant->count);
                    if (fit == ReferenceFit::Perpendicular) {
                        std::string text = complement_text(state, value, *meant);
                        note_complement(state, value, input, text);
                        return InputValue(std::move(text));
                    }
                    InputValue read(value_text(token, *meant));
                    note_read_as(state, token, unit, *meant, std::get<std::string>(read));
                    if (!count_value(state, input, value, read)) return std::nullopt;
                    return read;
                }
                return doubt(DoubtKind::UnitMissing);
            }
            if (!pure_for_input(state, unit, input)) return doubt(DoubtKind::UnitOnPureNumber);
            if (value + 1 < tokens.size() && tokens[value + 1].text == "%") {
                state.used[value + 1] = true;
                return InputValue(token.value / 100.0);
            }
            const double pure = pure_value(token, unit);
            note_pure_value(state, token, unit, pure);
            return InputValue(pure);
        }
        case TokenKind::Group:
            if (is_number_type(input.type)) return std::nullopt;
            if (std::optional<JsonValue> list = parse_number_list(token.text)) return InputValue(std::move(*list));
            return std::nullopt;
        case TokenKind::Symbol: return std::nullopt;
    }
    return std::nullopt;
}

// The value at `value` on the input its label from `label` names, read as named_value reads it after
// "=" or not (`said`); a second one leaves the reading in doubt.
void place_named_value(ReaderState& state, const InputSpec& input, size_t label, size_t value, bool said = true) {
    if (said_spent_as_end(state, input, value)) return;  // the value's own words say what it is, not the label
    std::optional<InputValue> read = named_value(state, input, value, said);
    if (!read) return;
    if (state.placed.contains(input.symbol)) state.doubt(DoubtKind::GivenTwice, {input.symbol});
    state.placed.insert_or_assign(input.symbol, std::move(*read));
    state.use(label, value + 1);
}

// Whether a word, `name` normalised, writes the symbol: itself in any case, or a Greek letter
// whose name the symbol is or begins ("γ" for gamma, "ε" for eps).
bool writes_symbol(const Token& word, const std::string& name, const std::string& symbol) {
    if (lowers_to(symbol, word.lower)) return true;
    if (name == word.lower) return false;
    const std::string lower = lower_case(symbol);
    return name == lower || (lower.size() >= 3 && name.starts_with(lower));
}

// Whether `symbol` is `base` with a subscript: a "1" ("M1") or an "_" part ("gamma_e").
bool subscripted(const std::string& symbol, const std::string& base) {
    if (symbol.size() <= base.size() || !symbol.starts_with(base)) return false;
    const std::string rest = symbol.substr(base.size());
    return rest == "1" || (rest.front() == '_' && rest.size() >= 2);
}

// "h_ac 0.25", "St/S .15", "deps 0.35", "a Qz of 280 s": an input's symbol of two or more
// characters written right before a number, or before "of" and a number, names it as "=" would;
// a word such as "at" that is also a symbol does not.
void read_symbol_value(ReaderState& state, const InputSpec& input, size_t at) {
    const std::span<const Token> tokens = state.tokens;
    const size_t value_at = tokens[at + 1].lower == "of" && at + 2 < tokens.size() ? at + 2 : at + 1;
    if (character_count(input.symbol) < 2 || is_stop_word(tokens[at].lower) ||
        tokens[value_at].kind != TokenKind::Number || state.used[value_at] || state.is_placed(input))
        return;
    place_named_value(state, input, at, value_at, false);
}

// Whether a written name is the name of a derivative's variable: itself, its Greek letter, or a
// beginning of it of three letters or more ("eps" of epsilon), or its first letter alone ("de/da"):
// both variables of the derivative must be written so.
bool writes_variable(const std::string& written, const std::string& name) {
    const std::string word = normalize_word(written);
    return word == name || ((word.size() >= 3 || word.size() == 1) && name.starts_with(word));
}

// "deps/dalpha", "dε/dα": a derivative written as the input's meaning writes it, "d(epsilon)/d(alpha)".
bool writes_derivative(const std::string& ratio, const InputSpec& input) {
    const size_t slash = ratio.find('/');
    if (slash == std::string::npos || slash < 2 || ratio.size() < slash + 3 || ratio[0] != 'd' ||
        ratio[slash + 1] != 'd')
        return false;
    const std::string meaning = lower_case(input.meaning);
    const size_t open = meaning.find("d(");
    const size_t close = open == std::string::npos ? open : meaning.find(")/d(", open);
    const size_t end = close == std::string::npos ? close : meaning.find(')', close + 4);
    if (end == std::string::npos) return false;
    return writes_variable(ratio.substr(1, slash - 1), meaning.substr(open + 2, close - open - 2)) &&
           writes_variable(ratio.substr(slash + 2), meaning.substr(close + 4, end - close - 4));
}

// The unit the model's words give a value written in `unit`, or bare, for this input, if any: the written unit to the
// rule's, across the rule, to the unit the value is written in.
std::optional<UnitRun> unit_read_as(const ReaderState& state, const std::optional<UnitRun>& unit,
                                    const InputSpec& input, const Dimension& wanted) {
    const std::string& meaning = state.words.of(input).lower_meaning;
    for (const ValueReadAs& rule : state.reader.vocabulary.values_read_as) {
        const std::optional<Unit>& from = rule.from_unit;
        const std::optional<Unit>& to = rule.to_unit;  // the units rule out most rules before the meaning is searched
        const bool from_fits = from && (unit ? from->dim == unit->unit.dim : is_dimensionless(from->dim));
        if (!from_fits || !to || to->dim != wanted || !read_as_holds(rule, meaning, state.procedure)) continue;
        const double scale = unit ? unit->unit.factor / from->factor * rule.factor : rule.factor;
        return UnitRun{rule.to, unit ? unit->count : 0, *to, scale, rule.as};
    }
    return std::nullopt;
}

// The kind's own unit for a bare 0: none for a temperature, whose zero depends on the scale.
std::optional<UnitRun> zero_unit(const ReaderState& state, const InputSpec& input, const Dimension& wanted) {
    if (wanted.exponents[TEMPERATURE] != Rational{}) return std::nullopt;
    const std::string& text = state.model.kinds.at(input.kind).unit;
    const auto unit = parse_unit(text);
    if (!unit || unit->dim != wanted) return std::nullopt;
    return UnitRun{text, 0, *unit};
}

// "q0 = 3 bar", "q0 3 bar" where this capability calls the same quantity "qc": the symbol another
// capability of the model gives a quantity names the one input here whose meaning has the same
// words and whose kind is the same; none when no input or more than one has.
const InputSpec* input_named_elsewhere(const ReaderState& state, const Token& word) {
    const std::vector<std::string>* meant_key = nullptr;  // the meaning's words
    const std::string* meant_kind = nullptr;
    for (const QuantityPlace& place : held_at(state.reader.quantities_with_symbol, word.text)) {
        if (place.output) continue;
        const InputSpec& input = state.model.procedures[place.procedure].inputs[place.index];
        const std::vector<std::string>& key = state.quantity_at(place).meaning_key;
        if (meant_key != nullptr && (*meant_key != key || *meant_kind != input.kind)) return nullptr;
        meant_key = &key;
        meant_kind = &input.kind;
    }
    if (meant_key == nullptr || meant_key->empty()) return nullptr;
    return sole(state.procedure.inputs, [&](const InputSpec& input) {
        return input.kind == *meant_kind && state.words.of(input).meaning_key == *meant_key;
    });
}

// "Q = 20 kg/m^3" where the one input whose symbol begins with "Q" takes a value of that unit (Qd): a symbol written
// short names that input when the unit written says it is the one meant, or of several ("h" of hp and ha) the one
// required: an optional one keeps its default. None when the value has no unit of a dimension or no one input fits.
const InputSpec* input_of_unit(const ReaderState& state, const Token& word, size_t value) {
    if (value >= state.tokens.size() || state.tokens[value].kind != TokenKind::Number) return nullptr;
    const std::optional<UnitRun>& unit = state.unit_after(value);
    if (!unit || is_dimensionless(unit->unit.dim)) return nullptr;
    const auto fits = [&](const InputSpec& input) {
        const std::optional<Dimension>& wanted = state.kind_dimension(input);
        const std::string symbol = lower_case(input.symbol);  // longer than the word, and begins with it
        return symbol.size() > word.lower.size() && symbol.starts_with(word.lower) && wanted &&
               unit_for_dimension(*unit, *wanted);
    };
    if (const InputSpec* only = sole(state.procedure.inputs, fits)) return only;
    return sole(state.procedure.inputs, [&](const InputSpec& input) { return input.required && fits(input); });
}

// "front q = 3" where this capability has inputs q_f and q_r: a symbol written without its
// subscript and qualified by the word before it names the one input that is the symbol with a
// subscript and whose words hold the qualifier; none when no input or more than one does.
const InputSpec* input_qualified_by_word(const ReaderState& state, size_t symbol_at) {
    if (symbol_at == 0 || state.tokens[symbol_at - 1].kind != TokenKind::Word) return nullptr;
    const std::string base = state.tokens[symbol_at].text;
    const std::string qualifier = normalize_word(state.tokens[symbol_at - 1].lower);
    if (base.empty() || is_generic_word(qualifier)) return nullptr;
    return sole(state.procedure.inputs, [&](const InputSpec& input) {
        return input.symbol.size() >= base.size() + 2 && input.symbol.starts_with(base) &&
               input.symbol[base.size()] == '_' && state.words.of(input).words.contains(qualifier);
    });
}

// "zorp power in hp: 2,300 lb, ...": the word after "in" is the unit the result is asked in, not
// the symbol of another capability's quantity labelling the value after it.
bool names_asked_unit(const ReaderState& state, size_t word) {
    if (!state.question.unit_asked || word == 0 || state.tokens[word - 1].lower != "in") return false;
    const std::optional<UnitRun> run = read_unit_after_number(state.tokens, word - 1);
    return run && run->count == 1 && run->text == state.question.unit_asked->text;
}

// "a 360 turn": a bare number before a word that is part of a result's symbol (t_360) names
// that result; it is no value. So does one written with a unit ("a 360 deg turn") when the word
// after the unit is one of that result's meaning.
bool names_result(const ReaderState& state, size_t position, const std::optional<UnitRun>& unit) {
    const size_t next = position + 1 + (unit ? unit->count : 0);
    if (next >= state.tokens.size() || state.tokens[next].kind != TokenKind::Word) return false;
    return std::ranges::any_of(state.procedure.outputs, [&](const OutputSpec& output) {
        if (output.symbol.find(state.tokens[position].text) == std::string::npos) return false;
        if (!listed(symbol_pieces(output.symbol), state.tokens[position].text)) return false;
        return !unit || state.words.of(output).words.contains(normal_word(state.tokens[next]));
    });
}

// Whether the token at `k` is a hyphen with no space either side, joining the tokens around it into one name.
bool hyphen_joins(std::span<const Token> tokens, size_t k) {
    return k + 1 < tokens.size() && tokens[k].text == "-" && !tokens[k].space_before && !tokens[k + 1].space_before;
}

// Whether the token at `position` is a whole number hyphen-joined to the whole number before it ("4711-200").
bool joined_to_number(std::span<const Token> tokens, size_t position) {
    return position >= 2 && hyphen_joins(tokens, position - 1) && tokens[position].kind == TokenKind::Number &&
           tokens[position - 2].kind == TokenKind::Number && all_digits(tokens[position].text);
}

// "the Zx-12 hovers", "a Q-7", "the ZX-12-181": a whole number joined by a hyphen, with no space either side, to a
// word before it writes a name, as does the series number joined to it; it is no value. The word is a capital letter
// or two that a symbol or an acronym may share (a type's letters), or no word of the model and no acronym it spells
// out ("isa-10" is a value).
bool names_by_hyphen(const ReaderState& state, size_t position) {
    const std::span<const Token> tokens = state.tokens;
    if (joined_to_number(tokens, position)) position -= 2;
    if (position < 2 || !hyphen_joins(tokens, position - 1) || tokens[position - 2].kind != TokenKind::Word ||
        !all_digits(tokens[position].text))
        return false;
    const Token& word = tokens[position - 2];
    const bool type_letters = word.text.size() <= 2 && std::isupper(static_cast<unsigned char>(word.text.front()));
    return type_letters || (acronym_words(state.reader.vocabulary, word.lower) == nullptr &&
                            !state.reader.quantity_words.contains(normalize_word(word.lower)));
}

constexpr std::array<std::string_view, 6> JOINING_NUMBERS = {"to", "by", "and", "or", "x", "per"};

// "a 4711 with 30 zibs", "my 4711 at 50 blorps", "a 4711 (30 zibs)", "a 4711-200 at 50 blorps", "roughly a 4711: …": a
// whole number with no unit after an article or a possessive, and the series number joined to it, before a preposition,
// an opening bracket or the end of a clause, names a thing by its type; it is no value. Of three digits or more,
// counts being smaller, it names one before any word after a possessive ("my 4711 weighs 30 zibs"), and after an
// article before any word but a quantity's ("a 4711 hovers", not "a 150 zib ratio"). A word that joins it to another
// number ("a 3 to 1", "a 2 by 4") leaves it a number.
bool names_a_type(const ReaderState& state, size_t position) {
    const std::span<const Token> tokens = state.tokens;
    if (joined_to_number(tokens, position)) position -= 2;
    const size_t after = joined_to_number(tokens, position + 2) ? position + 3 : position + 1;
    if (position == 0 || after >= tokens.size()) return false;
    const Token& number = tokens[position];
    if (!is_determiner(tokens[position - 1].lower) || !all_digits(number.text)) return false;
    const Token& next = tokens[after];
    if (next.kind != TokenKind::Word) return is_mark_of(next, ",.?;:(");
    const bool type_number = number.text.size() >= 3 && (!is_article(tokens[position - 1]) ||
                                                         !state.reader.quantity_words.contains(normal_word(next)));
    return (is_stop_word(next.lower) || type_number) && !listed(JOINING_NUMBERS, next.lower);
}

// "a Cessna 172 per hour", "the Falcon 9 upper stage": a whole number right after a capitalised word inside a sentence
// that is no word, symbol or unit of the model names a maker's model; it is no value.
bool names_by_maker(const ReaderState& state, size_t position) {
    const std::span<const Token> tokens = state.tokens;
    if (position < 2 || !all_digits(tokens[position].text)) return false;
    const Token& maker = tokens[position - 1];
    // Capitalised, not in capitals: a question typed in capitals capitalises every word.
    if (maker.kind != TokenKind::Word || tokens[position - 2].kind != TokenKind::Word ||
        !is_upper_case_letter(static_cast<unsigned char>(maker.text.front())) ||
        std::ranges::none_of(maker.text, [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }))
        return false;
    const std::string word = normal_word(maker);
    return !is_stop_word(word) && !state.index.idf.contains(word) && !state.reader.symbols.contains(word) &&
           !unit_symbol_for_name(maker.lower);
}

// "a 4711-ish", "our 3U zorb": a whole number joined by a hyphen, with no space either side, to a
// word after it, or with a capital letter glued to it (a size), that is no unit and no word of the
// model writes a name or a likeness; it is no value.
bool names_by_suffix(const ReaderState& state, size_t position) {
    const std::span<const Token> tokens = state.tokens;
    const size_t word = hyphen_joins(tokens, position + 1) ? position + 2 : position + 1;
    const bool glued = word < tokens.size() && !tokens[word].space_before && tokens[word].kind == TokenKind::Word;
    return glued && (word > position + 1 || is_upper_case_letter(static_cast<unsigned char>(tokens[word].text[0]))) &&
           all_digits(tokens[position].text) &&
           !state.reader.quantity_words.contains(normalize_word(tokens[word].lower));
}

// The position of the last end of a range whose first end is at `position`: after "to" or an
// arrow ("->", "→") alone, after "and" only where "between" opens the range.
std::optional<size_t> range_last_end(std::span<const Token> tokens, size_t position) {
    if (position == 0 || position + 2 >= tokens.size()) return std::nullopt;
    const std::string& joining = tokens[position + 1].lower;
    size_t last = position + 2;
    if (joining == "-" && tokens[last].text == ">" && !tokens[last].space_before) ++last;
    const bool arrow = joining == "→" || last == position + 3;
    if (!arrow && joining != "to" && !(tokens[position - 1].lower == "between" && joining == "and"))
        return std::nullopt;
    if (last >= tokens.size() || tokens[last].kind != TokenKind::Number) return std::nullopt;
    return last;
}

// "from 300 kN to 250", "from 10 t down to 4": the unit of the first end of a range that the last, at `position`, is
// written without.
std::optional<UnitRun> range_start_unit(const ReaderState& state, size_t position) {
    if (position < 4 || state.tokens[position - 1].lower != "to") return std::nullopt;
    const std::string& way = state.tokens[position - 2].lower;
    const size_t joining = position - (way == "down" || way == "up" ? 2 : 1);
    for (size_t first = joining - 1; first-- > 1;) {
        if (state.tokens[first].kind != TokenKind::Number) continue;
        const std::optional<UnitRun>& unit = state.unit_after(first);
        if (!unit || first + 1 + unit->count != joining || state.tokens[first - 1].lower != "from") break;
        return unit;
    }
    return std::nullopt;
}

// "from 170,000 to 130,000 lbf", "zorb 400 to 900 km", "between 5000 and 30000 ft", "20,000 -> 16,000 lbf": the first
// end of a range written once with its unit after the last takes that unit, and so does the last written without it
// ("from 300 kN to 250"); it spans no tokens of its own.
std::optional<UnitRun> unit_of_range_end(const ReaderState& state, size_t position) {
    const std::optional<size_t> last = range_last_end(state.tokens, position);
    std::optional<UnitRun> unit = last ? state.unit_after(*last) : range_start_unit(state, position);
    if (unit) unit->count = 0;
    return unit;
}

// Whether the word labels an input of the capability whose kind is of the dimension.
bool labels_input_of(const ReaderState& state, const Token& word, const Dimension& dimension) {
    const std::string label = normalize_word(word.lower);
    return word.kind == TokenKind::Word && std::ranges::any_of(state.words.inputs, [&](const QuantityWords& input) {
               return input.dimension == dimension && input.words_and_symbol.contains(label);
           });
}

// "perigee 300 apogee 3000 km", "W0 600 W1 450 kN": a bare number between two labels of inputs
// of one kind borrows the unit of the next value, as the first end of a range does.
std::optional<UnitRun> unit_of_next_labelled(const ReaderState& state, size_t position) {
    const std::span<const Token> tokens = state.tokens;
    if (position == 0 || position + 2 >= tokens.size() || tokens[position + 2].kind != TokenKind::Number)
        return std::nullopt;
    std::optional<UnitRun> unit = state.unit_after(position + 2);
    if (!unit || !labels_input_of(state, tokens[position - 1], unit->unit.dim) ||
        !labels_input_of(state, tokens[position + 1], unit->unit.dim))
        return std::nullopt;
    unit->count = 0;
    return unit;
}

// "at = 4.4" of a_t: a symbol written with its "_" left out, as a label before "=" writes it.
const InputSpec* input_written_joined(const ProcedureSpec& procedure, const Token& word) {
    return first_of(procedure.inputs, [&](const InputSpec& spec) {
        return spec.symbol.find('_') != std::string::npos && without_marks(lower_case(spec.symbol)) == word.lower;
    });
}

// A value written with leading zeros ("090", a three-digit bearing) named by the number it is.
std::string without_leading_zeros(const std::string& text) {
    std::size_t first = text.find_first_not_of('0');
    if (first == std::string::npos) return text.empty() ? text : "0";
    if (first > 0 && !std::isdigit(static_cast<unsigned char>(text[first]))) --first;
    return text.substr(first);
}

}  // namespace

const InputSpec* input_written(const ProcedureSpec& procedure, const Token& word) {
    // Of symbols told apart by case alone ("h" and "H"), the one written in the same case.
    if (const InputSpec* as_written = declared_input(procedure, word.text)) return as_written;
    const std::string name = normalize_word(word.lower);
    const auto exact = [&](const InputSpec& spec) { return writes_symbol(word, name, spec.symbol); };
    if (const InputSpec* written = first_of(procedure.inputs, exact)) return written;
    const InputSpec* found = sole(procedure.inputs, [&](const InputSpec& input) {
        return lowered_starts_with(input.symbol, word.lower) || lowered_starts_with(input.symbol, name);
    });
    const std::string symbol = found != nullptr ? lower_case(found->symbol) : std::string();
    return found != nullptr && (subscripted(symbol, word.lower) || subscripted(symbol, name)) ? found : nullptr;
}

std::optional<UnitRun> unit_for_input(const ReaderState& state, const std::optional<UnitRun>& unit,
                                      const InputSpec& input, double value) {
    const std::optional<Dimension>& wanted = state.kind_dimension(input);
    if (!wanted) return std::nullopt;
    if (!unit) {
        if (std::optional<UnitRun> meant = unit_read_as(state, unit, input, *wanted)) return meant;
        if (value == 0.0) return zero_unit(state, input, *wanted);
        return default_unit(state.words.of(input).lower_meaning, *wanted, value);
    }
    if (std::optional<UnitRun> meant = unit_for_dimension(*unit, *wanted)) return meant;
    return unit_read_as(state, unit, input, *wanted);
}

bool pure_for_input(const ReaderState& state, const std::optional<UnitRun>& unit, const InputSpec& input) {
    if (!unit || is_dimensionless(unit->unit.dim) || unit->scale_letter) return true;
    // A pure number "per radian" (a twist-curve slope) may be written with its radians: "6 /rad";
    // a value so written is one whose meaning says it is per radian.
    static const Dimension radian = parse_unit("rad")->dim, per_radian = parse_unit("1/rad")->dim;
    const std::string& meaning = state.words.of(input).lower_meaning;
    if (unit->unit.factor == 1.0 && unit->unit.dim == radian) return true;
    if (unit->unit.dim == per_radian) return meaning.find("rad") != std::string::npos;
    return state.reader.vocabulary.counts_in(unit->text, meaning);
}

double pure_value(const Token& number, const std::optional<UnitRun>& unit) {
    static const Dimension per_radian = parse_unit("1/rad")->dim;
    if (!unit || unit->unit.dim != per_radian || unit->unit.factor == 1.0) return number.value;
    return round_to_twelve_digits(number.value * unit->unit.factor);
}

void note_pure_value(ReaderState& state, const Token& number, const std::optional<UnitRun>& unit, double value) {
    if (value == number.value || !unit) return;
    state.note(number.text + " " + unit->text + " read as " + float_repr(value) + " 1/rad");
}

std::string value_text(const Token& number, const UnitRun& meant) {
    if (meant.scale == 1.0) return number.text + " " + meant.text;
    return float_repr(round_to_twelve_digits(number.value * meant.scale)) + " " + meant.text;
}

void note_read_as(ReaderState& state, const Token& number, const std::optional<UnitRun>& written, const UnitRun& meant,
                  const std::string& value) {
    if (meant.read_as.empty() && !meant.cased_from.empty())
        state.note(number.text + " " + meant.cased_from + " read as " + value);
    if (meant.read_as.empty()) return;
    state.note(number.text + (written ? " " + written->text : std::string()) + " read as " + meant.read_as + " of " +
               without_leading_zeros(value));
}

bool is_number_type(const std::string& type) { return type.empty() || type == "number" || type == "integer"; }
bool is_list_type(const std::string& type) { return type == "vector" || type == "matrix" || type == "edges"; }

std::vector<ContextWord> ReaderState::context_words(size_t position, size_t span) const {
    const std::vector<std::optional<NumberContext>>& read = question.number_contexts;
    const bool same_question = question.tokens.data() == tokens.data() && question.tokens.size() == tokens.size() &&
                               question.vocabulary == &reader.vocabulary;
    if (same_question && position < read.size() && read[position] && read[position]->span == span)
        return read[position]->words;
    return value_context_words(tokens, position, span, reader.vocabulary);
}

bool ReaderState::dimensioned(const InputSpec& input) const {
    const std::optional<Dimension>& dimension = kind_dimension(input);
    return dimension && !is_dimensionless(*dimension);
}

ReaderState start_reading(const ModelPack& model, const SearchIndex& index, const ReaderModel& reader,
                          const ProcedureSpec& procedure, const QuestionWords& question) {
    ReaderState state{model, index, reader, procedure, reader.words_of(procedure), question, question.tokens};
    state.reading.capability = procedure.key;
    return state;
}

std::optional<std::string> noun_of_other_symbol(const ReaderState& state, size_t value) {
    if (value < 2 || !is_mark_of(state.tokens[value - 1], "=:") ||
        input_written(state.procedure, state.tokens[value - 2]))
        return std::nullopt;
    const std::optional<UnitRun>& unit = state.unit_after(value);
    std::set<std::string> nouns;
    bool written = false;
    for (const QuantityPlace& place : held_at(state.reader.quantities_with_symbol, state.tokens[value - 2].text))
        if (const std::optional<Dimension>& kind = state.quantity_at(place).dimension) {
            written = true;
            if (unit ? unit_for_dimension(*unit, *kind).has_value() : is_dimensionless(*kind))
                nouns.insert(state.quantity_at(place).noun);
        }
    if (!written || nouns.size() > 1) return std::nullopt;
    return nouns.empty() ? "" : *nouns.begin();
}

void read_named_values(ReaderState& state) {
    const std::span<const Token> tokens = state.tokens;
    for (size_t i = 0; i + 1 < tokens.size(); ++i) {
        const bool said = is_mark_of(tokens[i + 1], "=:");
        const bool of_value = tokens[i + 1].lower == "of" && i + 2 < tokens.size();
        if (tokens[i].kind != TokenKind::Word || (!said && !of_value && tokens[i + 1].kind != TokenKind::Number) ||
            (i >= 2 && written_ratio(tokens, i - 1)))  // "L/D = 16": a ratio
            continue;
        const InputSpec* input = input_written(state.procedure, tokens[i]);
        if (said && input == nullptr) input = input_written_joined(state.procedure, tokens[i]);
        if (input == nullptr) input = input_named_elsewhere(state, tokens[i]);
        if (said && input == nullptr && i + 2 < tokens.size()) input = input_of_unit(state, tokens[i], i + 2);
        if (said && input == nullptr) input = input_qualified_by_word(state, i);
        if (!said) {
            if (input != nullptr) read_symbol_value(state, *input, i);
            continue;
        }
        if (i + 2 >= tokens.size()) continue;
        if (input == nullptr) {
            // Another capability's input symbol, a Greek letter by its name ("β =" as "beta =").
            const TokenKind kind = tokens[i + 2].kind;
            // A symbol naming one noun of the value's kind, or none, leaves it to be read as that noun labels it.
            const bool told = kind == TokenKind::Number && noun_of_other_symbol(state, i + 2).has_value();
            if ((state.index.symbols.contains(tokens[i].lower) ||
                 state.index.symbols.contains(normalize_word(tokens[i].lower))) &&
                !names_asked_unit(state, i) && !told && (kind == TokenKind::Number || kind == TokenKind::Group)) {
                state.used[i + 2] = true;
                ++state.reading.unread;
                // A number, kept with its unit so that the reading may set it aside.
                if (kind == TokenKind::Number) {
                    const std::optional<UnitRun>& unit = state.unit_after(i + 2);
                    state.unread_numbers.push_back(
                        {i + 2, unit, false, unit ? unit->count : 0, !unit || is_dimensionless(unit->unit.dim)});
                }
            }
            continue;
        }
        place_named_value(state, *input, i, i + 2);
    }
}

void read_ratio_values(ReaderState& state) {
    const std::span<const Token> tokens = state.tokens;
    for (size_t slash = 1; slash + 1 < tokens.size(); ++slash) {
        const std::optional<WrittenRatio> ratio = written_ratio(tokens, slash);
        if (!ratio) continue;
        const auto input = std::ranges::find_if(state.procedure.inputs, [&](const InputSpec& spec) {
            return is_number_type(spec.type) &&
                   (ratio_names_symbol(ratio->text, spec.symbol) || writes_derivative(ratio->text, spec));
        });
        size_t value = past_extremum_word(state, ratio->end);
        if (value < tokens.size() && links_label_to_value(tokens[value])) ++value;
        if (value >= tokens.size() || tokens[value].kind != TokenKind::Number || state.used[value]) continue;
        if (input == state.procedure.inputs.end()) {
            // The symbol of another capability: a value this one does not read.
            if (ratio_names_any_symbol(ratio->text, state.index.symbols)) {
                state.used[value] = true;
                ++state.reading.unread;
            }
            continue;
        }
        place_named_value(state, *input, ratio->start, value);
    }
}

std::vector<StatedNumber> stated_numbers(const ReaderState& state) {
    const std::span<const Token> tokens = state.tokens;
    std::vector<StatedNumber> numbers;
    for (size_t p = 0; p < tokens.size(); ++p) {
        if (tokens[p].kind != TokenKind::Number) continue;
        if (state.used[p]) {
            // A number placed already ("a_w = 5.2 1/rad") keeps its unit, numbers and all.
            if (const std::optional<UnitRun>& unit = state.unit_after(p)) p += unit->count;
            continue;
        }
        if ((p > 0 && is_symbol(tokens[p - 1], "^")) || ruled_out_by_not(tokens, p) || names_by_maker(state, p))
            continue;
        std::optional<UnitRun> unit = state.unit_after(p);
        if (!unit) unit = unit_of_range_end(state, p);
        if (!unit) unit = unit_of_next_labelled(state, p);
        const bool pure = !unit || is_dimensionless(unit->unit.dim);
        const bool percent = p + 1 < tokens.size() && tokens[p + 1].text == "%";
        if (!percent && names_result(state, p, unit)) continue;
        if (!unit && !percent && (names_a_type(state, p) || names_by_hyphen(state, p) || names_by_suffix(state, p)))
            continue;
        const size_t span = percent ? 1 : unit ? unit->count : 0;
        numbers.push_back({p, std::move(unit), percent, span, pure});
        p += span;  // a number inside the unit ("1/h") is the unit's
    }
    return numbers;
}

}  // namespace ov
