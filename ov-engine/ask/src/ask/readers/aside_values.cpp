#include "ask/readers/reader_state.h"

#include <algorithm>
#include <string>

#include "ask/search/words.h"
#include "ask/words/asked_output.h"
#include "ask/words/framing.h"
#include "ask/words/reader_words.h"

namespace ov {
namespace {

// Whether a word of the rule is written after the value in its clause, before the next value:
// "at 20 zm where the glorp is 5 kPa" says which value the 20 zm goes with.
bool named_later_in_clause(const ReaderState& state, const ValueLeftAside& rule, const StatedNumber& number) {
    for (size_t k = number.position + number.span + 1; k < state.tokens.size(); ++k) {
        const Token& token = state.tokens[k];
        if (token.kind == TokenKind::Number || (token.kind == TokenKind::Symbol && token.text != "-")) return false;
        if (token.kind == TokenKind::Word && listed(rule.named_by, normal_word(token))) return true;
    }
    return false;
}

// Whether a rule with words holds for the value: a word of it stands beside the value, or after it in its clause, and
// the capability has inputs whose meaning has the word `when_given`, each holding a stated value.
bool holds_by_words(const ReaderState& state, const ValueLeftAside& rule, const StatedNumber& number) {
    if (rule.named_by.empty() && rule.when_given.empty()) return true;
    const std::vector<ContextWord> context = state.context_words(number.position, number.span);
    const bool named =
        rule.named_by.empty() ||
        std::ranges::any_of(context, [&](const ContextWord& word) { return listed(rule.named_by, word.word); }) ||
        named_later_in_clause(state, rule, number);
    if (!named || rule.when_given.empty()) return named;
    bool any = false;
    for (const InputSpec& input : state.procedure.inputs) {
        if (!state.words.of(input).meaning_word_set.contains(rule.when_given)) continue;
        if (!state.placed.contains(input.symbol)) return false;
        any = true;
    }
    return any;
}

// A rule of the value's dimension that holds for it; a bare number only by a rule's words
// ("set to 4.5": a pure number says nothing of what it is by itself).
const ValueLeftAside* aside_rule(const ReaderState& state, const StatedNumber& number) {
    for (const ValueLeftAside& rule : state.reader.vocabulary.values_left_aside) {
        if ((!number.unit && rule.named_by.empty()) ||
            (rule.value && *rule.value != state.tokens[number.position].value))
            continue;
        const std::optional<Unit>& unit = rule.unit_read;
        const bool fits = unit && (number.unit ? unit->dim == number.unit->unit.dim : is_dimensionless(unit->dim));
        if (fits && holds_by_words(state, rule, number)) return &rule;
    }
    return nullptr;
}

}  // namespace

bool input_takes(const ReaderState& state, const StatedNumber& number, const InputSpec& input) {
    if (is_list_type(input.type) || state.words.of(input).dimension == number.dimension()) return true;
    const double value = state.tokens[number.position].value;
    return state.dimensioned(input) ? unit_for_input(state, number.unit, input, value).has_value()
                                    : pure_for_input(state, number.unit, input);
}

bool capability_uses(const ReaderState& state, const StatedNumber& number) {
    const Dimension dimension = number.dimension();
    const auto of_dimension = [&](const OutputSpec& output) { return state.words.of(output).dimension == dimension; };
    const bool input = std::ranges::any_of(state.procedure.inputs,
                                           [&](const InputSpec& in) { return input_takes(state, number, in); });
    return input || (number.unit && std::ranges::any_of(state.procedure.outputs, of_dimension));
}

void keep_unread_values(ReaderState& state, const std::vector<StatedNumber>& numbers,
                        const std::vector<size_t>& free_rows) {
    for (const size_t v : free_rows) {
        const StatedNumber& number = numbers[v];
        const ValueLeftAside* rule = number.percent ? nullptr : aside_rule(state, number);
        // A rule for one value named by its words ("altimeter 29.92") says what it is, whatever
        // input might take a number so written.
        const bool said = rule != nullptr && rule->value && !rule->named_by.empty();
        if (rule == nullptr || (!said && capability_uses(state, number))) {
            ++state.reading.unread;
            state.unread_numbers.push_back(number);
            continue;
        }
        state.aside_numbers.push_back(number);
        // A rule that holds by words says in its own words why the value is not needed.
        const std::string why = rule->when_given.empty() ? rule->as + " this capability does not use" : rule->as;
        state.note(state.written(number) + " left aside: " + why);
    }
}

// "what's M2? I got 0.577", "0.577, is that right?": the asker's answer, which the answer computes, is never an
// input's value, nor is a value of the story.
void set_aside_values_no_input_takes(ReaderState& state) {
    const std::span<const Token> tokens = state.tokens;
    // The offering words are looked for first: few questions offer an answer, and the asked output
    // is dear to read for every capability tried.
    std::vector<StatedNumber> offered;
    for (const StatedNumber& number : stated_numbers(state)) {
        // "(14 kids were watching)", "cost me $1,800": a count a context label names, or money, tells the story.
        const size_t p = number.position, end = p + number.span + 1;
        const auto count = number.unit || number.percent ? std::nullopt : context_label(state, number);
        if (count || (p > 0 && is_currency_sign(tokens[p - 1]))) {
            state.use(p, end);
            ++state.reading.set_aside;
            state.note(state.written(number) + " (" + count.value_or("a sum of money") +
                       ") is no input of this capability: set aside");
            continue;
        }
        const size_t hedge = phrase_length(tokens, number.position, "about, around, roughly", true);
        const bool checked =
            phrase_length(tokens, end + (end < tokens.size() && is_symbol(tokens[end], ",")), "is that right") > 0;
        if (!number.percent && (checked || phrase_length(tokens, number.position - hedge, OFFERING_WORDS, true)))
            offered.push_back(number);
    }
    if (offered.empty()) return;
    const std::optional<std::string> asked = asked_output_of(state.procedure, state.words, state.question).symbol;
    const OutputSpec* output = asked ? declared_output(state.procedure, *asked) : nullptr;
    if (output == nullptr) return;
    const Dimension wanted = state.words.of(*output).dimension.value_or(Dimension{});
    for (const StatedNumber& number : offered) {
        const bool as_output = number.unit && number.unit->text == output->unit;  // "26 deg" of a number of degrees
        if (number.unit ? !as_output && !unit_for_dimension(*number.unit, wanted) : !is_dimensionless(wanted)) continue;
        state.use(number.position, number.position + number.span + 1);
        std::string note = "'";  // appended to: GCC 12 misreads an insert before a string as overlapping
        state.note(note.append(state.written(number))
                       .append("' is an answer offered for checking, not an input: the answer computes it"));
    }
}

}  // namespace ov
