#include "ask/readers/reader_state.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "ask/search/words.h"
#include "ask/words/reader_words.h"
#include "engine/units/unit.h"

namespace ov {
namespace {

// The word tokens labelling the number: those right before it, back to a value or a mark.
std::span<const Token> label_before(std::span<const Token> tokens, size_t position) {
    size_t first = position;
    while (first > 0 && tokens[first - 1].kind == TokenKind::Word) --first;
    return tokens.subspan(first, position - first);
}

// Where the phrase begins among the pieces; none when it is not there.
std::optional<size_t> phrase_at(const std::vector<std::string>& pieces, const std::vector<std::string>& phrase) {
    for (size_t k = 0; !phrase.empty() && k + phrase.size() <= pieces.size(); ++k)
        if (std::equal(phrase.begin(), phrase.end(), pieces.begin() + k)) return k;
    return std::nullopt;
}

bool of_rule_sort(const QuantityWords& words, const ImpliedInput& rule) {
    return words.dimension == rule.dimension && words.lower_meaning.find(rule.meaning) != std::string::npos;
}

// Whether the capability takes another input than `input` of the rule's sort.
bool takes_other_input_of(const ReaderState& state, const ImpliedInput& rule, const InputSpec& input) {
    for (size_t k = 0; k < state.procedure.inputs.size(); ++k)
        if (&state.procedure.inputs[k] != &input && of_rule_sort(state.words.inputs[k], rule)) return true;
    return false;
}

// The rule's value in SI ("0 m"); none when it is not a number and a unit.
std::optional<double> rule_si_value(const ImpliedInput& rule) {
    double number = 0.0;
    const auto [end, error] = std::from_chars(rule.value.data(), rule.value.data() + rule.value.size(), number);
    if (error != std::errc{} || end == rule.value.data() + rule.value.size()) return std::nullopt;
    const auto unit = parse_unit(std::string_view(end, rule.value.data() + rule.value.size() - end).substr(1));
    if (!unit) return std::nullopt;
    return number * unit->factor + unit->offset;
}

// Whether the word right before the number names an input not of the rule's sort ("zib 5 kPa").
bool labelled_by_other_input(const ReaderState& state, size_t position, const ImpliedInput& rule) {
    size_t before = position;
    if (before > 0 && (state.tokens[before - 1].text == "=" || state.tokens[before - 1].text == ":")) --before;
    if (before == 0 || state.tokens[before - 1].kind != TokenKind::Word) return false;
    const std::string word = normalize_word(plain_word(state.tokens[before - 1]));
    return std::any_of(state.words.inputs.begin(), state.words.inputs.end(), [&](const QuantityWords& words) {
        return !of_rule_sort(words, rule) && (words.whole_symbol == word || words.meaning_word_set.contains(word));
    });
}

// Whether a number outside the label, other than the one labelled, has a unit of the rule's
// dimension and a value other than the rule's, and no other input's word names it: a condition
// the phrase does not say.
bool states_other_value(const ReaderState& state, size_t label_first, size_t position, const ImpliedInput& rule) {
    const std::optional<double> implied = rule_si_value(rule);
    for (size_t p = 0; p < state.tokens.size(); ++p) {
        if (state.tokens[p].kind != TokenKind::Number || (p >= label_first && p <= position)) continue;
        const std::optional<UnitRun>& unit = state.unit_after(p);
        if (!unit || unit->unit.dim != *rule.dimension || labelled_by_other_input(state, p, rule)) continue;
        const double value = state.tokens[p].value * unit->unit.factor + unit->unit.offset;
        if (!implied || std::abs(value - *implied) > 1e-9 * std::max(1.0, std::abs(*implied))) return true;
    }
    return false;
}

}  // namespace

bool labelled_at_other_condition(const ReaderState& state, const StatedNumber& number, const InputSpec& input) {
    const std::span<const Token> label = label_before(state.tokens, number.position);
    const size_t first = number.position - label.size();
    const auto starts = state.question.implied_phrase_starts.begin();
    if (label.size() < 2 || std::none_of(starts + first, starts + number.position, [](bool start) { return start; }))
        return false;
    const std::vector<std::string> pieces = word_pieces(label);
    const QuantityWords& own = state.words.of(input);
    for (const ImpliedInput& rule : state.reader.vocabulary.implied_inputs) {
        const std::optional<size_t> at = phrase_at(pieces, rule.phrase);
        // The phrase qualifies the noun after it, and stands in no name of the input ("zib surface").
        // A value of the condition's own sort ("from zib level to 3 km") is no value at it.
        if (rule.value.empty() || !rule.dimension || !at || *at + rule.phrase.size() >= pieces.size() ||
            of_rule_sort(own, rule) || phrase_at(word_pieces(own.meaning), rule.phrase))
            continue;
        const bool inside_own_name = std::any_of(pieces.begin(), pieces.begin() + *at, [&](const std::string& piece) {
            return own.meaning_word_set.contains(normalize_word(piece));
        });
        if (!inside_own_name && takes_other_input_of(state, rule, input) &&
            states_other_value(state, first, number.position, rule))
            return true;
    }
    return false;
}

}  // namespace ov
