/*
 * Reads two numbers joined by a times sign, as in "5 x 3 m", as the values of two inputs. Each
 * pair found is handed on with the second number's unit, and is placed only when exactly two free
 * inputs take that unit. Placed tokens are marked used, which keeps the scan from pairing them
 * again.
 */
#include <algorithm>

#include "ask/readers/reader_state.h"

namespace ov {
namespace {

// "x", "by", or "×" as the tokens write it.
bool writes_times(const Token& token) { return token.lower == "x" || token.lower == "by" || is_symbol(token, "*"); }

// The free number inputs that take a value of this unit by their kind as written (not read as
// another quantity), in declared order.
std::vector<const InputSpec*> inputs_taking(const ReaderState& state, const UnitRun& unit, double value) {
    std::vector<const InputSpec*> inputs;
    for (const InputSpec& input : state.procedure.inputs) {
        if (!is_number_type(input.type) || state.is_placed(input) || !state.dimensioned(input)) continue;
        const std::optional<UnitRun> meant = unit_for_input(state, unit, input, value);
        // An input that takes the unit only by reading it as another quantity is left out, so it
        // cannot make the count of two ambiguous.
        if (meant && meant->read_as.empty()) inputs.push_back(&input);
    }
    return inputs;
}

void place_pair(ReaderState& state, size_t first, size_t second, const UnitRun& unit) {
    const std::vector<const InputSpec*> inputs = inputs_taking(state, unit, state.tokens[second].value);
    // With any other count nothing is placed or marked used, so both numbers stay free.
    if (inputs.size() != 2) return;
    // The first number goes to the input declared first.
    for (size_t k = 0; k < 2; ++k) {
        const Token& number = state.tokens[k == 0 ? first : second];
        const UnitRun meant = *unit_for_input(state, unit, *inputs[k], number.value);
        state.placed.insert_or_assign(inputs[k]->symbol, InputValue(number.text + " " + meant.text));
    }
    // The end is exclusive: in "5 m x 3 m" the second number is token 3 with a one-token unit, so
    // tokens 0 to 4 are marked.
    const size_t end = std::min(second + unit.count + 1, state.tokens.size());
    std::fill(state.used.begin() + static_cast<std::ptrdiff_t>(first),
              state.used.begin() + static_cast<std::ptrdiff_t>(end), true);
}

}  // namespace

void place_pairs(ReaderState& state) {
    const std::span<const Token> tokens = state.tokens;
    if (std::none_of(tokens.begin(), tokens.end(), writes_times)) return;
    for (size_t p = 0; p < tokens.size(); ++p) {
        if (tokens[p].kind != TokenKind::Number || state.used[p]) continue;
        const std::optional<UnitRun>& own = state.unit_after(p);
        // The first number's own unit is skipped: the sign is token 1 in "5 x 3 m" but token 2 in
        // "5 m x 3 m".
        const size_t times = p + 1 + (own ? own->count : 0);
        const size_t second = times + 1;
        if (second >= tokens.size() || !writes_times(tokens[times]) || tokens[second].kind != TokenKind::Number ||
            state.used[second])
            continue;
        const std::optional<UnitRun>& unit = state.unit_after(second);
        // The second number must have a unit, which a bare first number shares; two units written
        // differently make no pair.
        if (!unit || (own && (own->text != unit->text))) continue;
        place_pair(state, p, second, *unit);
    }
}

}  // namespace ov
