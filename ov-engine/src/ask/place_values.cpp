#include "ask/reader_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ask/assign_values.h"
#include "ask/number_list.h"
#include "ask/typed_numbers.h"
#include "lib/unicode_text.h"
#include "ask/words.h"

namespace ov {
namespace {

constexpr float LIST_MARGIN = 1.25f;
constexpr float NUMBER_MARGIN = 1.5f;

bool takes_depth(const InputSpec& input, size_t depth) {
    if (input.type == "vector") return depth == 1;
    return (input.type == "matrix" || input.type == "edges") && depth == 2;
}

std::vector<const InputSpec*> unplaced_inputs(const ReaderState& state, bool (*typed)(const std::string&)) {
    std::vector<const InputSpec*> inputs;
    for (const InputSpec& input : state.procedure.inputs)
        if (typed(input.type) && !state.is_placed(input)) inputs.push_back(&input);
    return inputs;
}

bool is_choice_type(const std::string& type) { return type == "choice"; }

bool is_whole(double value) { return value == std::trunc(value); }

int64_t saturated_integer(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    if (value <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

// The lists, in question order, each on the next list input that takes its shape.
void place_lists_in_order(ReaderState& state, const std::vector<const InputSpec*>& inputs) {
    size_t cursor = 0;
    for (ListValue& list : state.lists) {
        const size_t depth = list_depth(list.value);
        while (cursor < inputs.size() && !takes_depth(*inputs[cursor], depth) && !inputs[cursor]->required) ++cursor;
        if (cursor < inputs.size() && takes_depth(*inputs[cursor], depth)) {
            state.placed.insert_or_assign(inputs[cursor]->symbol, std::move(list.value));
            ++cursor;
        } else {
            ++state.reading.unread;
        }
    }
}

bool eligible(const ReaderState& state, const StatedNumber& number, const InputSpec& input) {
    // "250 KCAS" is a calibrated airspeed: never the value of a true airspeed.
    if (const auto kind = airspeed_kind_at(state.tokens, number.position + number.span + 1);
        kind && !takes_airspeed_kind(input.meaning, *kind))
        return false;
    if (state.dimensioned(input)) {
        if (!unit_for_input(state, number.unit, input)) return false;
    } else if (!pure_for_input(number.unit, input)) {
        return false;
    }
    return input.type != "integer" || (is_whole(state.tokens[number.position].value) && !number.percent);
}

// The lone-number rule: a single bare number that matches no words fills a single missing
// dimensionless input whose meaning names no more than a data set.
bool lone_number_fits(const ReaderState& state, const StatedNumber& number, const InputSpec& input,
                      const std::vector<ContextWord>& context) {
    if (state.dimensioned(input) || !number.pure) return false;
    if (input.type == "integer" && !is_whole(state.tokens[number.position].value)) return false;
    for (const std::string& word : content_words(input.meaning))
        if (!is_dataset_noun(word) && character_count(word) != 1) return false;
    return std::none_of(state.procedure.outputs.begin(), state.procedure.outputs.end(), [&](const OutputSpec& output) {
        return context_match_score(context, word_set(content_words(output.meaning)), state.index.idf) > 0.0f;
    });
}

InputValue number_value(const ReaderState& state, const StatedNumber& number, const InputSpec& input) {
    const Token& token = state.tokens[number.position];
    if (state.dimensioned(input)) return token.text + " " + unit_for_input(state, number.unit, input)->text;
    if (number.percent && lower_case(input.meaning).find("percent") == std::string::npos) return token.value / 100.0;
    if (input.type == "integer") return saturated_integer(token.value);
    return token.value;
}

}  // namespace

float distinctive_threshold(const SearchIndex& index) {
    return std::log(static_cast<float>(index.docs.size()) / 15.0f + 1.0f);
}

WordSet question_word_set(std::span<const Token> tokens) {
    WordSet words;
    for (const std::string& piece : word_pieces(tokens)) words.insert(normalize_word(piece));
    return words;
}

void place_lists(ReaderState& state) {
    const std::vector<const InputSpec*> inputs = unplaced_inputs(state, is_list_type);
    if (state.lists.size() >= 2 && inputs.size() >= 2) {
        ScoreTable scores(state.lists.size(), std::vector<float>(inputs.size(), 0.0f));
        bool any_words = false;
        for (size_t j = 0; j < state.lists.size(); ++j) {
            const std::vector<ContextWord> context = value_context_words(state.tokens, state.lists[j].position, 0);
            for (size_t k = 0; k < inputs.size(); ++k) {
                if (!takes_depth(*inputs[k], list_depth(state.lists[j].value))) continue;
                scores[j][k] = context_match_score(context, input_words(*inputs[k]), state.index.idf);
                any_words = any_words || scores[j][k] > 0.0f;
            }
        }
        const Assignment assignment = assign_values(scores, LIST_MARGIN);
        if (assignment.pairs.size() == state.lists.size()) {
            for (const auto& [list, input] : assignment.pairs)
                state.placed.insert_or_assign(inputs[input]->symbol, std::move(state.lists[list].value));
            return;
        }
        if (any_words) state.reading.doubts.push_back("which list is which is not clear from the words before them");
    }
    place_lists_in_order(state, inputs);
}

void place_numbers(ReaderState& state, const std::vector<StatedNumber>& numbers) {
    const std::vector<const InputSpec*> inputs = unplaced_inputs(state, is_number_type);
    std::vector<std::vector<ContextWord>> contexts;
    std::vector<WordSet> words;
    for (const StatedNumber& number : numbers)
        contexts.push_back(value_context_words(state.tokens, number.position, number.span));
    for (const InputSpec* input : inputs) words.push_back(input_words(*input));

    ScoreTable scores(numbers.size(), std::vector<float>(inputs.size(), 0.0f));
    for (size_t v = 0; v < numbers.size(); ++v)
        for (size_t k = 0; k < inputs.size(); ++k)
            if (eligible(state, numbers[v], *inputs[k]))
                scores[v][k] = context_match_score(contexts[v], words[k], state.index.idf);
    Assignment assignment = assign_values(scores, NUMBER_MARGIN);

    std::vector<size_t> free_required;
    std::copy_if(assignment.free_columns.begin(), assignment.free_columns.end(), std::back_inserter(free_required),
                 [&](size_t k) { return inputs[k]->required; });
    if (assignment.free_rows.size() == 1 && free_required.size() == 1) {
        const size_t v = assignment.free_rows.front(), k = free_required.front();
        const bool no_words = std::all_of(scores[v].begin(), scores[v].end(), [](float s) { return s == 0.0f; });
        if (no_words && lone_number_fits(state, numbers[v], *inputs[k], contexts[v])) {
            assignment.pairs.emplace_back(v, k);
            assignment.free_rows.clear();
        }
    }

    std::vector<WordSet> output_words;
    for (const OutputSpec& output : state.procedure.outputs)
        output_words.push_back(symbol_and_meaning_words(output.symbol, output.meaning));
    for (const auto& [v, k] : assignment.pairs) {
        const float own = context_match_score(contexts[v], words[k], state.index.idf);
        for (const WordSet& output : output_words) {
            if (context_match_score(contexts[v], output, state.index.idf) > own) {
                state.reading.doubts.push_back("the words before " + state.tokens[numbers[v].position].text +
                                               " describe a result, not " + inputs[k]->symbol);
                break;
            }
        }
        state.placed.insert_or_assign(inputs[k]->symbol, number_value(state, numbers[v], *inputs[k]));
    }
    state.reading.unread += assignment.free_rows.size();
}

void place_choices(ReaderState& state) {
    const std::vector<std::string> pieces = word_pieces(state.tokens);
    for (const InputSpec* input : unplaced_inputs(state, is_choice_type)) {
        std::vector<const std::string*> written;
        for (const std::string& choice : input->choices)
            if (phrase_occurs(choice, pieces)) written.push_back(&choice);
        if (written.size() == 1) state.placed.insert_or_assign(input->symbol, InputValue(*written.front()));
        if (written.size() >= 2) state.reading.doubts.push_back("several values of " + input->symbol + " are written");
    }
}

void finish_inputs(ReaderState& state) {
    const WordSet question = words_outside_units(state.tokens);
    const float threshold = distinctive_threshold(state.index);
    for (const InputSpec& input : state.procedure.inputs) {
        if (const auto value = state.placed.find(input.symbol); value != state.placed.end()) {
            state.reading.inputs.emplace_back(input.symbol, std::move(value->second));
            state.placed.erase(value);
        } else if (input.required) {
            state.reading.needs.push_back(input.symbol);
        } else if (input.type != "choice") {
            for (const std::string& word : content_words(input.meaning)) {
                if (is_dataset_noun(word) || !question.contains(word)) continue;
                const auto weight = state.index.idf.find(word);
                if (weight == state.index.idf.end() || weight->second < threshold) continue;
                state.reading.doubts.push_back("the question mentions '" + word + "' of the optional input " +
                                               input.symbol + ", which is not read");
                break;
            }
        }
    }
}

}  // namespace ov
