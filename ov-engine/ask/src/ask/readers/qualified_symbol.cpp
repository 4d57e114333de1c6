/*
 * Resolves a bare symbol to a subscripted input through the word before it, giving the end
 * iterator unless exactly one input fits.
 */
#include "ask/readers/reader_state.h"

#include "ask/search/words.h"

namespace ov {

std::vector<InputSpec>::const_iterator input_qualified_by_word(const ReaderState& state, size_t symbol_at) {
    const auto none = state.procedure.inputs.end();
    if (symbol_at == 0 || state.tokens[symbol_at - 1].kind != TokenKind::Word) return none;
    const std::string base = state.tokens[symbol_at].text;
    const std::string qualifier = normalize_word(state.tokens[symbol_at - 1].lower);
    if (base.empty() || is_generic_word(qualifier)) return none;
    auto found = none;
    for (auto input = state.procedure.inputs.begin(); input != none; ++input) {
        const std::string& symbol = input->symbol;
        // At least one character must follow the underscore: for the base q, q_f passes, but q_
        // and qf do not.
        if (symbol.size() < base.size() + 2 || !symbol.starts_with(base) || symbol[base.size()] != '_' ||
            !state.words.of(*input).words.contains(qualifier))
            continue;
        // A second fit makes the label ambiguous, so neither input is returned.
        if (found != none) return none;
        found = input;
    }
    return found;
}

}  // namespace ov
