#include "ask/words/shorthand.h"

#include <cmath>
#include <string>

namespace ov {
namespace {

// A word of the one letter `text`, in lower case as shorthand is written ("W/S" is a ratio).
bool is_lone(const Token& token, std::string_view text) { return token.kind == TokenKind::Word && token.text == text; }

// Whether the token at `k` ends a written word: the last token, or one a space follows.
bool ends_word(std::span<const Token> tokens, size_t k) { return k + 1 >= tokens.size() || tokens[k + 1].space_before; }

Token word(const Token& first, const char* text) {
    return Token{text, text, std::nan(""), first.space_before, TokenKind::Word};
}

}  // namespace

std::vector<Token> spell_out_shorthand(std::span<const Token> tokens) {
    std::vector<Token> out;
    out.reserve(tokens.size());
    for (size_t k = 0; k < tokens.size(); ++k) {
        const bool slash_after_w = is_lone(tokens[k], "w") && k + 1 < tokens.size() && is_symbol(tokens[k + 1], "/") &&
                                   !tokens[k + 1].space_before;
        if (slash_after_w && k + 2 < tokens.size() && ends_word(tokens, k + 1)) {
            out.push_back(word(tokens[k], "with"));
            ++k;
        } else if (slash_after_w && k + 2 < tokens.size() && is_lone(tokens[k + 2], "o") &&
                   !tokens[k + 2].space_before && ends_word(tokens, k + 2)) {
            out.push_back(word(tokens[k], "without"));
            k += 2;
        } else {
            out.push_back(tokens[k]);
        }
    }
    return out;
}

}  // namespace ov
