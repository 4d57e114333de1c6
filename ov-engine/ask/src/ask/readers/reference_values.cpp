/*
 * Fills an input that the question gives only as an offset from a reference, such as so many
 * degrees above it. For each vocabulary rule it needs the input still unplaced and the rule's `at`
 * input already placed, so it has to run after the plain values are placed and the leftover
 * numbers collected. It then takes the first unread number that states a difference, solves the
 * rule's capability at the placed value, and places the sum of the two. The number moves from
 * unread to used, and a note records the arithmetic.
 */
#include <algorithm>
#include <optional>
#include <string>

#include "ask/readers/reader_state.h"
#include "ask/search/words.h"
#include "base/num/float_text.h"
#include "engine/capability/solve.h"
#include "engine/coerce/input_text.h"

namespace ov {
namespace {

// A number stated as a difference from a reference, in the input's unit, and the tokens that state it.
struct StatedDifference {
    // Signed: negative when the value lies below the reference.
    double value;
    size_t first;
    // One past the last token, so [first, end) covers the reference, sign or comparative, number
    // and unit.
    size_t end;
};

// "<reference> +10", "<reference>-10", "<reference> -10": a sign after the reference's word, apart or on the number;
// "10 <above> <reference>", "10 <below> than <reference>": a comparative after the number and its unit. The size is
// read as a difference: a bare number or one in degrees is in the input's unit, °C or °F without their offsets.
std::optional<StatedDifference> stated_difference(const ReaderState& state, const StatedNumber& number,
                                                  const ValueFromReference& rule, const InputSpec& input) {
    const std::span<const Token> tokens = state.tokens;
    const size_t at = number.position;
    // The bounds check covers only the upper end; callers test `at` before subtracting from it.
    const auto reference_at = [&](size_t k) { return k < tokens.size() && listed(rule.references, tokens[k].lower); };
    const std::optional<UnitRun> unit =
        number.unit ? unit_for_input(state, number.unit, input, tokens[at].value) : std::nullopt;
    // A percentage is no difference, and a unit that does not fit the input is refused unless it
    // is dimensionless, when the bare number is used.
    if (number.percent || (number.unit && !unit && !is_dimensionless(number.unit->unit.dim))) return std::nullopt;
    // Only the factor is applied, never an offset: with a factor of 5/9, a difference of 18
    // becomes 10.
    const double size = tokens[at].value * (unit ? unit->unit.factor : 1.0);
    const size_t after = at + 1 + number.span;
    // Here the sign is part of the number's token, so `size` already carries it; in the next case
    // it is a separate token and has to be applied.
    if (at >= 1 && reference_at(at - 1) && (tokens[at].text.front() == '+' || tokens[at].text.front() == '-'))
        return StatedDifference{size, at - 1, after};
    if (at >= 2 && reference_at(at - 2) && is_mark_of(tokens[at - 1], "+-"))
        return StatedDifference{tokens[at - 1].text == "-" ? -size : size, at - 2, after};
    if (after >= tokens.size()) return std::nullopt;
    const bool above = listed(rule.above, tokens[after].lower);
    // Skips an optional "than": in "10 below than <reference>" starting at token 0, `after` is 1,
    // the reference is 3 and the end is 4, giving -10.
    const size_t reference = after + (after + 1 < tokens.size() && tokens[after + 1].lower == "than" ? 2 : 1);
    if ((!above && !listed(rule.below, tokens[after].lower)) || !reference_at(reference)) return std::nullopt;
    return StatedDifference{above ? size : -size, at, reference + 1};
}

// Gives null when no input or more than one has the text in its meaning, so an ambiguous rule is
// skipped. The search is in the lower-cased meaning, so the rule's text must be in lower case.
const InputSpec* input_meaning(const ReaderState& state, const std::string& meaning) {
    return sole(state.procedure.inputs, [&](const InputSpec& input) {
        return state.words.of(input).lower_meaning.find(meaning) != std::string::npos;
    });
}

// The reference's output solved at the value `at`; none where it does not solve.
std::optional<AnswerValue> reference_output(const ReaderState& state, const ValueFromReference& rule,
                                            const InputValue& at) {
    const SolveResult reference = solve(state.model, rule.capability, {{rule.input, at}}, std::nullopt);
    const auto output = std::ranges::find(reference.values, rule.output, &AnswerValue::name);
    // The end test has to come before `output` is dereferenced, as a solve may return no value of
    // that name.
    if (reference.outcome != Outcome::Solved || output == reference.values.end() || !output->value.is_number())
        return std::nullopt;
    return *output;
}

}  // namespace

void place_values_from_reference(ReaderState& state) {
    for (const ValueFromReference& rule : state.reader.vocabulary.values_from_reference) {
        const InputSpec* input = input_meaning(state, rule.meaning);
        const InputSpec* at = input_meaning(state, rule.at);
        const bool other_sort =
            std::ranges::any_of(state.tokens, [&](const Token& t) { return listed(rule.unless, t.lower); });
        // The null tests come first because the later ones dereference both inputs. A value
        // already placed is kept, and one word from the rule's `unless` list anywhere in the
        // question turns the rule off.
        if (input == nullptr || at == nullptr || other_sort || state.is_placed(*input) ||
            !state.placed.contains(at->symbol))
            continue;
        const auto stated = std::ranges::find_if(state.unread_numbers, [&](const StatedNumber& number) {
            return stated_difference(state, number, rule, *input).has_value();
        });
        // Still read for the note after the emplace below, so it relies on `placed` keeping
        // references valid across insertions.
        const InputValue& at_value = state.placed.at(at->symbol);
        // The capability is solved only once a number is found to need it; if it gives nothing,
        // the number stays unread.
        const std::optional<AnswerValue> reference =
            stated == state.unread_numbers.end() ? std::nullopt : reference_output(state, rule, at_value);
        if (!reference) continue;
        // The search kept only the number's position, so the difference is worked out again; the
        // same arguments succeeded there, which makes the dereference hold.
        const StatedDifference difference = *stated_difference(state, *stated, rule, *input);
        const double value = reference->value.number_value() + difference.value;
        // A reference of 288.15 with a difference of -10 is placed as 278.15 in the output's unit.
        // Later rules see it, so it can serve as their `at` value.
        state.placed.emplace(input->symbol, InputValue(format_significant(value, 12) + " " + reference->unit));
        for (size_t k = difference.first; k < difference.end; ++k)
            if (state.tokens[k].kind != TokenKind::Number) state.implying_words.insert(state.tokens[k].lower);
        state.use(difference.first, difference.end);
        const std::string written =
            written_text(state.tokens.subspan(difference.first, difference.end - difference.first));
        state.note(std::string("'").append(written).append("' read as ") + input->symbol + " = " +
                   format_significant(value, 5) + " " + reference->unit + ", the " + rule.as + " " + rule.output +
                   " at " + at->symbol + " = " + input_text(at_value) + " with " +
                   format_significant(difference.value, 5) + " " + reference->unit);
        // Removing the entry keeps a later rule from using the same number again, and the unread
        // count drops with it. `stated` is invalid from here on.
        state.unread_numbers.erase(stated);
        --state.reading.unread;
    }
}

}  // namespace ov
