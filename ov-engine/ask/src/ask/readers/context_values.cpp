#include "ask/readers/reader_state.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ask/search/words.h"
#include "ask/words/reader_words.h"
#include "base/num/float_text.h"
#include "base/num/round_twelve_digits.h"
#include "base/text/unicode_text.h"
#include "engine/solve/read_quantity.h"
#include "engine/units/unit.h"

namespace ov {
namespace {

constexpr size_t NEAR_WORDS = 2;  // words read each side of a value for what names it

bool joins_label(const Token& token) {
    return token.lower == "of" || token.lower == "is" || token.lower == "are" || token.text == "=" || token.text == ":";
}

std::string word_at(std::span<const Token> tokens, size_t k) {
    return k < tokens.size() && tokens[k].kind == TokenKind::Word ? normalize_word(plain_word(tokens[k]))
                                                                  : std::string();
}

// The words that label a value: the one right before it, through a joining word ("reach of
// 3 zm", "the reach is 3 zm"), and the last of the words right after its unit, through "in"
// ("3 zm in reach", "a 3 zm glide reach": a noun's last word names it).
std::vector<std::string> label_words(const ReaderState& state, const StatedNumber& number) {
    const std::span<const Token> tokens = state.tokens;
    std::vector<std::string> words;
    size_t before = number.position;
    if (before > 0 && joins_label(tokens[before - 1])) --before;
    if (before > 0) words.push_back(word_at(tokens, before - 1));
    size_t after = number.position + number.span + 1;
    if (after < tokens.size() && tokens[after].lower == "in") ++after;
    std::string head;
    for (size_t k = after; k < after + NEAR_WORDS; ++k) {
        const std::string word = word_at(tokens, k);
        if (word.empty() || is_stop_word(word)) break;
        head = word;
    }
    words.push_back(head);
    std::erase(words, std::string());
    return words;
}

// The words nearest the value each side within its clause: what a value is of is said there
// ("a 60 zd tilted zorp" is a tilt of the zorp).
std::vector<std::string> near_words(const ReaderState& state, const StatedNumber& number) {
    const std::span<const Token> tokens = state.tokens;
    std::vector<std::string> words;
    size_t read = 0;
    for (size_t k = number.position; k-- > 0 && read < NEAR_WORDS && !ends_value_clause(tokens[k]);)
        if (tokens[k].kind == TokenKind::Word) {
            words.push_back(normalize_word(plain_word(tokens[k])));
            ++read;
        }
    read = 0;
    for (size_t k = number.position + number.span + 1;
         k < tokens.size() && read < NEAR_WORDS && !ends_value_clause(tokens[k]); ++k)
        if (tokens[k].kind == TokenKind::Word) {
            words.push_back(normalize_word(plain_word(tokens[k])));
            ++read;
        }
    return words;
}

bool names_own_quantity(const ReaderState& state, const std::string& word) {
    const auto has_word = [&](const QuantityWords& quantity) { return quantity.words.contains(word); };
    return std::any_of(state.words.inputs.begin(), state.words.inputs.end(), has_word) ||
           std::any_of(state.words.outputs.begin(), state.words.outputs.end(), has_word);
}

// The context label of the value's dimension that labels it, when no quantity of the capability
// has its word and no other label word names one.
const std::string* context_label(const ReaderState& state, const StatedNumber& number) {
    const Dimension dimension = number.unit ? number.unit->unit.dim : Dimension{};
    const std::vector<std::string> words = label_words(state, number);
    if (std::any_of(words.begin(), words.end(),
                    [&](const std::string& word) { return names_own_quantity(state, word); }))
        return nullptr;
    for (const ContextLabel& label : state.reader.vocabulary.context_labels) {
        if (!label.dimension || *label.dimension != dimension) continue;
        for (const std::string& word : words)
            if (std::find(label.words.begin(), label.words.end(), word) != label.words.end())
                return &*std::find(label.words.begin(), label.words.end(), word);
    }
    return nullptr;
}

// Whether the value is of a dimension some quantity of the model has but none of the capability
// is of or takes, and no word near it names a quantity of the model, which it might be a value of.
bool of_foreign_dimension(const ReaderState& state, const StatedNumber& number) {
    // A dimension no quantity of the model has is of another field, which no reading answers.
    const std::vector<Dimension>& known = state.reader.dimensions;
    if (!number.unit || number.pure || capability_uses(state, number) ||
        std::find(known.begin(), known.end(), number.unit->unit.dim) == known.end())
        return false;
    // A result named by its own number ("t_360") may be what a value of that number is about.
    const std::string& written = state.tokens[number.position].text;
    if (std::any_of(state.procedure.outputs.begin(), state.procedure.outputs.end(), [&](const OutputSpec& output) {
            const std::vector<std::string> pieces = symbol_pieces(output.symbol);
            return std::find(pieces.begin(), pieces.end(), written) != pieces.end();
        }))
        return false;
    const std::vector<std::string> words = near_words(state, number);
    const auto names_quantity = [&](const std::string& word) {
        return !is_generic_word(word) && !state.reader.vocabulary.station_words.contains(word) &&
               state.reader.quantity_words.contains(word);
    };
    return std::none_of(words.begin(), words.end(), names_quantity);
}

// "wing area 16 m^2" of a dynamic pressure: a word beside a value of a dimension the capability
// neither takes nor gives names a quantity of the model of that dimension and no quantity of the
// capability, as an exam problem gives values the answer does not need. The word, if any; none
// for a pure number or an angle, which may set a condition the capability assumes away ("banked").
std::optional<std::string> named_unused_quantity(const ReaderState& state, const StatedNumber& number) {
    static const Dimension angle = parse_unit("deg")->dim;
    if (!number.unit || number.pure || number.unit->unit.dim == angle || capability_uses(state, number))
        return std::nullopt;
    const std::vector<std::string> words = near_words(state, number);
    if (std::any_of(words.begin(), words.end(),
                    [&](const std::string& word) { return names_own_quantity(state, word); }))
        return std::nullopt;
    for (const std::string& word : words) {
        const auto found = state.reader.word_dimensions.find(word);
        if (is_generic_word(word) || found == state.reader.word_dimensions.end()) continue;
        if (std::find(found->second.begin(), found->second.end(), number.unit->unit.dim) != found->second.end())
            return word;
    }
    return std::nullopt;
}

// The first number input with a dimension whose meaning holds the word: an end of the change a
// rule of SpentBetweenEnds names by `from` or `to`.
const InputSpec* end_input(const ReaderState& state, const std::string& word) {
    const std::vector<QuantityWords>& words = state.words.inputs;  // in declared order
    for (size_t k = 0; k < words.size() && k < state.procedure.inputs.size(); ++k) {
        const std::vector<std::string>& meaning = words[k].meaning_words;
        if (std::find(meaning.begin(), meaning.end(), word) == meaning.end()) continue;
        const InputSpec& input = state.procedure.inputs[k];
        if (is_number_type(input.type) && state.dimensioned(input)) return &input;
    }
    return nullptr;
}

bool is_rule_word(const SpentBetweenEnds& rule, const Token& token) {
    return token.kind == TokenKind::Word &&
           std::find(rule.words.begin(), rule.words.end(), lower_case(plain_word(token))) != rule.words.end();
}

// "ballast 40 kg", "ballast: 40 kg", "ballast is 20%", "40 kg of ballast", "40 kg of loose ballast".
bool named_by_rule(const ReaderState& state, const SpentBetweenEnds& rule, const StatedNumber& number) {
    const std::span<const Token> tokens = state.tokens;
    size_t before = number.position;
    if (before > 0) {
        const std::string& link = tokens[before - 1].lower;
        if (link == "=" || link == ":" || link == "is" || link == "of") --before;
    }
    if (before > 0 && is_rule_word(rule, tokens[before - 1])) return true;
    const size_t of = number.position + number.span + 1;
    if (of + 1 >= tokens.size() || tokens[of].lower != "of") return false;
    if (is_rule_word(rule, tokens[of + 1])) return true;
    return of + 2 < tokens.size() && tokens[of + 1].kind == TokenKind::Word && is_rule_word(rule, tokens[of + 2]);
}

// Whether the word names the asked quantity, or an input of the ends' kind: then a value after it is that quantity's.
bool word_names_quantity(const ReaderState& state, const std::string& word, const InputSpec& end) {
    const std::string normal = normalize_word(word);
    const auto has = [&](const WordSet& words) { return words.contains(word) || words.contains(normal); };
    if (has(state.question.asked_pieces)) return true;
    return std::any_of(state.procedure.inputs.begin(), state.procedure.inputs.end(), [&](const InputSpec& input) {
        const QuantityWords& words = state.words.of(input);
        return input.kind == end.kind && (has(words.words) || has(words.named_with_synonyms));
    });
}

bool fits_end(const ReaderState& state, const StatedNumber& number, const InputSpec& end) {
    if (number.percent) return true;
    return unit_for_input(state, number.unit, end, state.tokens[number.position].value).has_value();
}

// The values named by the rule's words that the final end could take, where the rule holds.
std::vector<StatedNumber> spent_values(const ReaderState& state, const SpentBetweenEnds& rule, const InputSpec*& start,
                                       const InputSpec*& end) {
    start = end_input(state, rule.from);
    end = end_input(state, rule.to);
    if (start == nullptr || end == nullptr || start == end || start->kind != end->kind || state.is_placed(*end))
        return {};
    if (std::any_of(rule.words.begin(), rule.words.end(),
                    [&](const std::string& word) { return word_names_quantity(state, word, *end); }))
        return {};
    std::vector<StatedNumber> found;
    for (const StatedNumber& number : stated_numbers(state))
        if (named_by_rule(state, rule, number) && fits_end(state, number, *end)) found.push_back(number);
    return found;
}

// The value as a number in SI and the unit it is written in, read back from its text.
struct SiValue {
    double si;
    Quantity written;
    Dimension dimension;
};

std::optional<SiValue> si_value(const InputValue& value) {
    std::optional<Quantity> quantity = read_quantity(value, "");
    if (!quantity) return std::nullopt;
    Expected<Unit, std::string> unit = parse_unit(quantity->unit);
    if (!unit || unit->offset != 0.0) return std::nullopt;
    return SiValue{quantity->number * unit->factor, *quantity, unit->dim};
}

}  // namespace

void set_aside_context_values(ReaderState& state) {
    Reading& reading = state.reading;
    if (reading.unread == 0 || reading.unread != state.unread_numbers.size() || !reading.needs.empty() ||
        !reading.doubts.empty())
        return;
    // A value left aside by its dimension but named by a word of the capability ("a 2 zt zorp" of
    // a zorp ratio) says the question may be another's.
    const auto named_here = [&](const StatedNumber& number) {
        const std::vector<std::string> words = label_words(state, number);
        return std::any_of(words.begin(), words.end(),
                           [&](const std::string& word) { return names_own_quantity(state, word); });
    };
    if (std::any_of(state.aside_numbers.begin(), state.aside_numbers.end(), named_here)) return;
    std::vector<std::string> notes;
    for (const StatedNumber& number : state.unread_numbers) {
        if (number.percent) return;
        const std::string written =
            state.tokens[number.position].text + (number.unit ? " " + number.unit->text : std::string());
        if (const std::string* label = context_label(state, number))
            notes.push_back(written + " (" + *label + ") is no input of this capability: set aside");
        else if (of_foreign_dimension(state, number))
            notes.push_back(written + " is of no quantity of this capability: set aside");
        else if (const std::optional<std::string> word = named_unused_quantity(state, number))
            notes.push_back(written + " (" + *word + ") is given but not used by this capability: set aside");
        else
            return;
    }
    reading.notes.insert(reading.notes.end(), notes.begin(), notes.end());
    reading.set_aside = reading.unread;
    reading.unread = 0;
}

void hold_spent_value(ReaderState& state) {
    for (const SpentBetweenEnds& rule : state.reader.vocabulary.spent_values) {
        const InputSpec *start = nullptr, *end = nullptr;
        const std::vector<StatedNumber> spent = spent_values(state, rule, start, end);
        if (spent.empty()) continue;
        for (const StatedNumber& number : spent)
            for (size_t k = 0; k <= number.span; ++k) state.used[number.position + k] = true;
        if (spent.size() > 1) {
            // Two values spent: which is which is not read, and neither is the final end.
            state.reading.unread += spent.size();
            return;
        }
        state.placed.insert_or_assign(end->symbol, InputValue(state.tokens[spent.front().position].value));
        state.spent = SpentValue{spent.front(), start, end};
        return;
    }
}

void place_spent_value(ReaderState& state) {
    if (!state.spent) return;
    const SpentValue& spent = *state.spent;
    state.placed.erase(spent.end->symbol);
    const auto start = state.placed.find(spent.start->symbol);
    if (start == state.placed.end()) return;
    const std::optional<SiValue> from = si_value(start->second);
    if (!from) return;
    const Token& token = state.tokens[spent.number.position];
    double end = 0.0;
    std::string spent_text;
    if (spent.number.percent) {
        end = from->written.number * (1.0 - token.value / 100.0);
        spent_text = token.text + "%";
    } else {
        const std::optional<UnitRun> meant = unit_for_input(state, spent.number.unit, *spent.end, token.value);
        if (!meant || !spent.number.unit) return;
        const std::optional<SiValue> used = si_value(value_text(token, *meant));
        if (!used || used->dimension != from->dimension) return;
        end = (from->si - used->si) / (from->si / from->written.number);
        spent_text = token.text + " " + spent.number.unit->text;
    }
    if (!(end > 0.0)) return;
    const std::string value = float_repr(round_to_twelve_digits(end)) + " " + from->written.unit;
    state.placed.insert_or_assign(spent.end->symbol, InputValue(value));
    state.reading.notes.push_back(spent.end->symbol + " read as " + spent.start->symbol + " less the " + spent_text +
                                  " spent: " + value);
}

namespace {

void leave_unread(ReaderState& state, const InputSpec& input, const StatedNumber& number) {
    state.placed.erase(input.symbol);
    state.unread_numbers.push_back(number);
    ++state.reading.unread;
}

std::optional<double> si_number(const InputValue& value) {
    const std::optional<Quantity> quantity = read_quantity(value, "");
    if (!quantity) return std::nullopt;
    if (quantity->unit.empty()) return quantity->number;
    const auto unit = parse_unit(quantity->unit);
    if (!unit || unit->offset != 0.0) return std::nullopt;
    return quantity->number * unit->factor;
}

// Whether two values are the same quantity to a part in a thousand: the number restates the phrase.
bool same_value(const InputValue& placed, const std::string& implied) {
    const std::optional<double> a = si_number(placed), b = si_number(InputValue(implied));
    return a && b && std::abs(*a - *b) <= 1e-3 * std::max(std::abs(*a), std::abs(*b));
}

bool ends_clause_at(const Token& token) {
    return token.text == "," || token.text == ";" || token.text == ":" || token.text == "." || token.text == "?";
}

// "..., 150 kN, ...": no word in the clause of the value but its unit.
bool stands_alone(const ReaderState& state, const StatedNumber& number) {
    const std::span<const Token> tokens = state.tokens;
    for (size_t k = number.position; k-- > 0 && !ends_clause_at(tokens[k]);)
        if (tokens[k].kind != TokenKind::Number) return false;
    for (size_t k = number.position + number.span + 1; k < tokens.size() && !ends_clause_at(tokens[k]); ++k)
        if (tokens[k].kind != TokenKind::Number) return false;
    return true;
}

}  // namespace

bool release_for_phrase(ReaderState& state, const InputSpec& input, const std::string& implied) {
    const auto bare = state.placed_by_kind.find(input.symbol);
    const auto placed = state.placed.find(input.symbol);
    if (implied.empty() || bare == state.placed_by_kind.end() || placed == state.placed.end()) return false;
    const size_t p = bare->second.position;
    if ((p > 0 && state.tokens[p - 1].lower == "at") || same_value(placed->second, implied)) return false;
    leave_unread(state, input, bare->second);
    state.placed_by_kind.erase(bare);
    return true;
}

void release_bare_end(ReaderState& state) {
    if (state.spent) return;
    for (const SpentBetweenEnds& rule : state.reader.vocabulary.spent_values) {
        const InputSpec* start = end_input(state, rule.from);
        const InputSpec* end = end_input(state, rule.to);
        if (start == nullptr || end == nullptr || start == end || start->kind != end->kind) continue;
        for (const auto& [bare, other] : {std::pair{start, end}, std::pair{end, start}}) {
            const auto placed = state.placed_by_kind.find(bare->symbol);
            if (placed == state.placed_by_kind.end() || !state.placed.contains(bare->symbol) ||
                !state.placed.contains(other->symbol) || state.placed_by_kind.contains(other->symbol) ||
                !stands_alone(state, placed->second))
                continue;
            leave_unread(state, *bare, placed->second);
            state.placed_by_kind.erase(placed);
            return;
        }
    }
}

}  // namespace ov
