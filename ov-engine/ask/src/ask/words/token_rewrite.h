#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ask/search/token.h"

namespace ov {

// The tokens a rewrite gives and the position after the tokens it read.
struct Rewrite {
    std::vector<Token> tokens;
    size_t next;
};

// The tokens with each rewrite that `rewrite_at` finds at a position in place of what it spans.
template <typename RewriteAt>
std::vector<Token> rewritten(std::span<const Token> tokens, RewriteAt rewrite_at) {
    std::vector<Token> joined;
    joined.reserve(tokens.size());
    for (size_t i = 0; i < tokens.size();) {
        const std::optional<Rewrite> rewrite = rewrite_at(tokens, i);
        if (!rewrite) {
            joined.push_back(tokens[i++]);
            continue;
        }
        joined.insert(joined.end(), rewrite->tokens.begin(), rewrite->tokens.end());
        i = rewrite->next;
    }
    return joined;
}

// The tokens of words a rewrite writes in ("brisk pace" of a qualified unit), each with a blank before it.
inline void push_words(std::vector<Token>& tokens, const std::string& words) {
    for (Token token : tokenize(words)) {
        token.space_before = true;
        tokens.push_back(std::move(token));
    }
}

}  // namespace ov
