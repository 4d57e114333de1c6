#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ask/readers/reader_state.h"
#include "ask/search/words.h"
#include "ask/words/reader_words.h"
#include "base/num/float_text.h"
#include "base/text/join_texts.h"
#include "base/text/unicode_text.h"
#include "engine/capability/solve.h"
#include "engine/coerce/input_text.h"

namespace ov {
namespace {

// The inputs whose kind has the dimension of the rule's unit and whose meaning says the rule's word.
using Matching = std::vector<const InputSpec*>;

Matching inputs_like(const ReaderState& state, const ImpliedInput& rule) {
    Matching matching;
    if (!rule.dimension) return matching;
    for (size_t k = 0; k < state.procedure.inputs.size(); ++k) {
        const InputSpec& input = state.procedure.inputs[k];
        const QuantityWords& words = state.words.inputs[k];
        // A kind the model does not list is a pure number, as a rule of unit "1" says.
        if (words.dimension.value_or(Dimension{}) != *rule.dimension ||
            words.lower_meaning.find(rule.meaning) == std::string::npos)
            continue;
        matching.push_back(&input);
    }
    return matching;
}

// The normalised words of the meanings of the inputs other than those of `matching`, leaving
// out the words those share (the noun of both a low and a high point of a loop).
WordSet other_input_words(const ReaderState& state, const Matching& matching) {
    WordSet words, own;
    for (const InputSpec& input : state.procedure.inputs) {
        const bool matched = listed(matching, &input);
        for (const std::string& word : state.words.of(input).meaning_words) (matched ? own : words).insert(word);
    }
    std::erase_if(words, [&](const std::string& word) { return own.contains(word); });
    return words;
}

// Per rule of the vocabulary: whether its phrase stands among the question's word pieces, read once for the question.
const std::vector<bool>& said_phrases(const ReaderState& state) {
    std::optional<std::vector<bool>>& said = state.question.implied_phrases;
    if (said) return *said;
    const std::vector<WordPiece> pieces = word_pieces_by_token(state.question.tokens);
    said.emplace();
    for (const ImpliedInput& rule : state.reader.vocabulary.implied_inputs)
        said->push_back(!rule.phrase.empty() &&
                        !std::ranges::search(pieces, rule.phrase, {}, &WordPiece::text).empty());
    return *said;
}

// "zorb rim 60 m^2": the phrase, after a word of another input and right before a number, is
// that input's noun naming the value, not the scene.
bool labels_value_of_another(std::span<const Token> tokens, size_t first, size_t next, const WordSet& other_inputs) {
    if (first == 0 || !other_inputs.contains(normal_word_at(tokens, first - 1))) return false;
    if (next < tokens.size() && is_mark_of(tokens[next], "=:")) ++next;
    return next < tokens.size() && tokens[next].kind == TokenKind::Number;
}

// Where the phrase stands among the question's word pieces, said of the whole question: not measured from ("above" the
// phrase) or compared with ("vs" the phrase), and not of another input (the phrase qualifying another noun).
std::vector<size_t> phrase_places(std::span<const Token> tokens, const std::vector<WordPiece>& pieces,
                                  const std::vector<std::string>& phrase, const WordSet& other_inputs) {
    constexpr std::string_view REFERENCE[] = {"above", "below", "vs", "versus", "relative", "compared"};
    std::vector<size_t> places;
    for (size_t k = 0; k < pieces.size(); ++k) {
        if (k + phrase.size() > pieces.size() ||
            !std::ranges::equal(phrase, std::span(pieces).subspan(k, phrase.size()), {}, {}, &WordPiece::text))
            continue;
        const size_t first = pieces[k].token, next = pieces[k + phrase.size() - 1].token + 1;
        const bool measured = std::any_of(tokens.begin() + (first >= 2 ? first - 2 : 0), tokens.begin() + first,
                                          [&](const Token& token) { return listed(REFERENCE, token.lower); });
        const bool of_another = other_inputs.contains(normal_word_at(tokens, next));
        if (!measured && !of_another && !labels_value_of_another(tokens, first, next, other_inputs))
            places.push_back(k);
    }
    return places;
}

// Of several inputs of the rule's sort, the one the word before the phrase names the end of ("from" the phrase "to" a
// value: the starting one), or else the starting one where "to" follows the phrase (the phrase "to" a value).
const InputSpec* input_at_end(const ReaderState& state, const Matching& matching, const std::vector<WordPiece>& pieces,
                              size_t place, size_t length) {
    const auto ended_by = [&](const std::string& end) {
        return sole(matching, [&](const InputSpec* input) { return names_end(state, *input, end.c_str()); });
    };
    const InputSpec* named = place == 0 ? nullptr : ended_by(pieces[place - 1].text);
    const bool opens_change = place + length < pieces.size() && pieces[place + length].text == "to";
    return named != nullptr || !opens_change ? named : ended_by("from");
}

// The input whose meaning says `meaning`; none where no input or several do.
const InputSpec* input_meaning(const ReaderState& state, const std::string& meaning) {
    return sole(state.procedure.inputs, [&](const InputSpec& input) {
        return state.words.of(input).lower_meaning.find(meaning) != std::string::npos;
    });
}

// The value a rule puts and how the note writes it: its own, or the value stated for the input
// its `same_as` names ("direct": the middle stop at the final loop).
std::optional<std::pair<InputValue, std::string>> rule_value(const ReaderState& state, const ImpliedInput& rule) {
    if (rule.same_as.empty()) return std::pair{InputValue(rule.value), rule.value};
    const InputSpec* input = input_meaning(state, rule.same_as);
    if (input == nullptr || !state.placed.contains(input->symbol)) return std::nullopt;
    return std::pair{state.placed.at(input->symbol), input->symbol};
}

bool says_default(const ImpliedInput& rule) { return rule.value.empty() && rule.same_as.empty(); }

// Puts the rule's value on the input the phrase names at `place`; the phrase's words are then
// read, and the reading notes how. A rule without a value says the input's default.
void apply(ReaderState& state, const ImpliedInput& rule, const Matching& matching, const std::vector<WordPiece>& pieces,
           size_t place) {
    const InputSpec* input =
        matching.size() == 1 ? matching.front() : input_at_end(state, matching, pieces, place, rule.phrase.size());
    if (input == nullptr) return;
    // A number placed there by its kind alone gives way to the phrase and is left unread.
    const size_t end = pieces[place + rule.phrase.size() - 1].token;
    if (state.is_placed(*input) && (says_default(rule) || !release_for_phrase(state, *input, rule.value, end))) return;
    std::string read_as = " at its default";
    if (says_default(rule)) {
        if (input->required) return;
        state.defaulted.insert(input->symbol);
    } else {
        std::optional<std::pair<InputValue, std::string>> value = rule_value(state, rule);
        if (!value) return;
        state.placed.insert_or_assign(input->symbol, std::move(value->first));
        read_as = " = " + read_restated_value(state, *input, end, value->second);
    }
    const std::string phrase = join_texts(rule.phrase, " ");
    state.note("'" + phrase + "' read as " + input->symbol + read_as);
    state.implying_words.insert(rule.phrase.begin(), rule.phrase.end());
    state.implied.push_back(&rule);
}

// The rules that say a default, or those that give a value, each where its phrase stands.
void apply_rules(ReaderState& state, bool defaults) {
    std::optional<std::vector<WordPiece>> pieces;  // read once a rule finds an input of its sort
    const std::vector<ImpliedInput>& rules = state.reader.vocabulary.implied_inputs;
    const std::vector<bool>& said = said_phrases(state);
    for (size_t r = 0; r < rules.size(); ++r) {
        if (says_default(rules[r]) != defaults || !said[r]) continue;
        const Matching matching = inputs_like(state, rules[r]);
        if (matching.empty()) continue;
        // Of the rules of one phrase, the first that finds an input of its sort holds.
        const auto decided = [&](const ImpliedInput& earlier) {
            return earlier.phrase == rules[r].phrase && !inputs_like(state, earlier).empty();
        };
        if (std::any_of(rules.begin(), rules.begin() + static_cast<std::ptrdiff_t>(r), decided)) continue;
        if (!pieces) pieces = word_pieces_by_token(state.tokens);
        for (const size_t place :
             phrase_places(state.tokens, *pieces, rules[r].phrase, other_input_words(state, matching)))
            apply(state, rules[r], matching, *pieces, place);
    }
}

constexpr std::string_view DEFAULT_WORD = "default ";
constexpr double ROUNDING = 0.01;  // the share of the default a rounded value may be off by

// The content words after the leaving-out word at `k`, up to a stop word or a non-word; empty when
// a number follows them, which states a value of its own.
std::vector<std::string> left_out_words(std::span<const Token> tokens, size_t k) {
    std::vector<std::string> words;
    size_t j = k + 1;
    for (; j < tokens.size() && tokens[j].kind == TokenKind::Word; ++j) {
        const std::string word = plain_word(tokens[j]);
        if (is_phrase_stop_word(word)) break;
        std::string normal = normalize_word(word);
        if (!is_generic_word(normal)) words.push_back(std::move(normal));
    }
    if (j < tokens.size() && (tokens[j].kind == TokenKind::Number || tokens[j].text == "=")) return {};
    return words;
}

// The optional number input not yet placed whose meaning holds every one of the words; none when
// no input or several do.
const InputSpec* optional_input_named(const ReaderState& state, const std::vector<std::string>& words) {
    return sole(state.procedure.inputs, [&](const InputSpec& input) {
        return !input.required && is_number_type(input.type) && !state.is_placed(input) &&
               holds_all(state.words.of(input).meaning_word_set, words);
    });
}

}  // namespace

void place_default_inputs(ReaderState& state) { apply_rules(state, true); }

void place_implied_values(ReaderState& state) {
    apply_rules(state, false);
    for (const ValueFromReference& rule : state.reader.vocabulary.values_from_reference) {
        const InputSpec* input = input_meaning(state, rule.meaning);
        const InputSpec* at = input_meaning(state, rule.at);
        // "ISA+10", "isa-10": a sign between a word naming the reference and a bare number.
        const auto stated = std::ranges::find_if(state.unread_numbers, [&](const StatedNumber& number) {
            const size_t k = number.position;
            return !number.unit && !number.percent && k >= 2 && is_mark_of(state.tokens[k - 1], "+-") &&
                   listed(rule.references, state.tokens[k - 2].lower);
        });
        if (input == nullptr || at == nullptr || state.is_placed(*input) || !state.placed.contains(at->symbol) ||
            stated == state.unread_numbers.end() || holds_any(state.question.words, rule.unless))
            continue;
        const InputValue& at_value = state.placed.at(at->symbol);
        const SolveResult reference = solve(state.model, rule.capability, {{rule.input, at_value}}, std::nullopt);
        const auto output = std::ranges::find(reference.values, rule.output, &AnswerValue::name);
        if (output == reference.values.end() || !output->value.is_number()) continue;
        const size_t first = stated->position - 2;
        const double difference = (state.tokens[first + 1].text == "-" ? -1.0 : 1.0) * state.tokens[first + 2].value;
        const double value = output->value.number_value() + difference;
        state.placed.emplace(input->symbol, InputValue(format_significant(value, 12) + " " + output->unit));
        state.implying_words.insert({state.tokens[first].lower, state.tokens[first + 1].lower});
        state.use(first, first + 3);
        state.note("'" + written_text(state.tokens.subspan(first, 3)) + "' read as " + input->symbol + " = " +
                   format_significant(value, 5) + " " + output->unit + ", the " + rule.as + " " + rule.output + " at " +
                   at->symbol + " = " + input_text(at_value) + " with " + format_significant(difference, 5) + " " +
                   output->unit);
        state.unread_numbers.erase(stated);
        --state.reading.unread;
    }
}

void check_implied_outputs(ReaderState& state, const OutputSpec& asked) {
    const std::string meaning = lower_case(asked.meaning);
    for (const ImpliedInput* rule : state.implied)
        if (!rule->unlike.empty() && meaning.find(rule->unlike) != std::string::npos)
            return state.doubt(DoubtKind::NotGivenByPhrase, {join_texts(rule->phrase, " "), asked.meaning});
}

std::optional<UnitRun> default_unit(std::string_view lower_meaning, const Dimension& wanted, double value) {
    const size_t at = lower_meaning.find(DEFAULT_WORD);
    if (at == std::string_view::npos) return std::nullopt;
    const std::vector<Token> tokens = tokenize(lower_meaning.substr(at + DEFAULT_WORD.size()));
    if (tokens.empty() || tokens.front().kind != TokenKind::Number) return std::nullopt;
    std::optional<UnitRun> unit = read_unit_after_number(tokens, 0);
    const double stated = tokens.front().value;
    if (!unit || unit->unit.dim != wanted || stated == 0.0 || std::abs(value - stated) > ROUNDING * std::abs(stated))
        return std::nullopt;
    unit->count = 0;
    unit->read_as = "a value in its default's unit";
    return unit;
}

void place_left_out_inputs(ReaderState& state) {
    for (size_t k = 0; k < state.tokens.size(); ++k) {
        if (!leaves_out(state.tokens[k].lower)) continue;
        const std::vector<std::string> words = left_out_words(state.tokens, k);
        const InputSpec* input = words.empty() ? nullptr : optional_input_named(state, words);
        if (input == nullptr) continue;
        const std::string& unit = held_at(state.model.kinds, input->kind).unit;
        const std::string zero = unit.empty() || unit == "1" ? "0" : "0 " + unit;
        state.placed.insert_or_assign(input->symbol, unit.empty() || unit == "1" ? InputValue(0.0) : InputValue(zero));
        state.reading.left_out = words;
        state.implying_words.insert(state.tokens[k].lower);
        state.implying_words.insert(words.begin(), words.end());
        state.note("'" + state.tokens[k].text + " " + join_texts(words, " ") + "' read as " + input->symbol + " = " +
                   zero);
    }
}

}  // namespace ov
