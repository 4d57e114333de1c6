/*
 * Gathers the words a question writes before "=" and looks a procedure's input symbols up among
 * them, both sides lower-cased so that case decides no match.
 */
#include "ask/labelled_symbols.h"

#include <algorithm>

#include "ask/search/words.h"
#include "base/text/unicode_text.h"

namespace ov {

std::vector<std::string> labelled_symbols(std::span<const Token> tokens) {
    std::vector<std::string> labels;
    // Adding to k, not subtracting from the unsigned size, keeps an empty question from wrapping
    // round.
    for (size_t k = 0; k + 1 < tokens.size(); ++k)
        if (tokens[k].kind == TokenKind::Word && tokens[k + 1].text == "=") {
            labels.push_back(tokens[k].lower);
            // Both spellings stay when they differ, so an input symbol declared either way is
            // found.
            if (std::string name = normalize_word(tokens[k].lower); name != labels.back())
                labels.push_back(std::move(name));
        }
    return labels;
}

bool labels_own_input(const ProcedureSpec& procedure, const std::vector<std::string>& labels,
                      const std::unordered_set<std::string>& examined) {
    return std::any_of(procedure.inputs.begin(), procedure.inputs.end(), [&](const InputSpec& input) {
        const std::string symbol = lower_case(input.symbol);
        // `examined` is compared with the lower-cased symbol, so its entries must be lower-case to
        // exclude one.
        return character_count(symbol) >= 2 && !examined.contains(symbol) &&
               std::find(labels.begin(), labels.end(), symbol) != labels.end();
    });
}

}  // namespace ov
