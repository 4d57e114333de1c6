#pragma once

#include <optional>
#include <span>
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

}  // namespace ov
