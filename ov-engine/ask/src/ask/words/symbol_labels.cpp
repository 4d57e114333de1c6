/*
 * Rewrites, in place, words that label a number into the symbol the vocabulary pairs with them.
 * Each word is looked up by its lower-case form, so the vocabulary's keys have to be in lower
 * case, and the first matching entry wins. The token count never changes, so positions stay valid.
 */
#include "ask/words/symbol_labels.h"

#include <algorithm>

#include "base/text/unicode_text.h"

namespace ov {
namespace {

// Whether the token at `k` labels a number: the number right after it, or after "=" or ":".
bool labels_number(const std::vector<Token>& tokens, size_t k) {
    if (k > 0 && tokens[k - 1].kind == TokenKind::Number) return false;  // a unit after a number
    // At most one "=" or ":" is passed over: "q: 3" moves from the mark to the 3, while "q =" at
    // the end finds no number.
    size_t value = k + 1;
    if (value < tokens.size() && (is_symbol(tokens[value], "=") || is_symbol(tokens[value], ":"))) ++value;
    return value < tokens.size() && tokens[value].kind == TokenKind::Number;
}

}  // namespace

void read_symbol_labels(std::vector<Token>& tokens, std::vector<std::string>& notes,
                        const ModelVocabulary& vocabulary) {
    if (vocabulary.symbol_labels.empty()) return;
    for (size_t k = 0; k < tokens.size(); ++k) {
        Token& token = tokens[k];
        if (token.kind != TokenKind::Word) continue;
        const auto label =
            std::find_if(vocabulary.symbol_labels.begin(), vocabulary.symbol_labels.end(),
                         [&](const std::pair<std::string, std::string>& entry) { return entry.first == token.lower; });
        if (label == vocabulary.symbol_labels.end() || !labels_number(tokens, k)) continue;
        // The note needs the word as typed, so it is made before the text is overwritten.
        notes.push_back("'" + token.text + "' read as '" + label->second + "'");
        token.text = label->second;
        token.lower = lower_case(label->second);
    }
}

}  // namespace ov
