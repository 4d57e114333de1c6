#include "ask/words/lead_in.h"

#include <algorithm>

namespace ov {

const std::array<std::vector<std::string_view>, 19> LEAD_IN_PHRASES = {{
    {"please"}, {"can", "you"}, {"could", "you"}, {"what", "is"}, {"what", "are"}, {"what's"}, {"whats"},
    {"find"},   {"compute"},    {"calculate"},    {"determine"},  {"evaluate"},    {"give"},   {"get"},
    {"obtain"}, {"tell", "me"}, {"work", "out"},  {"me"},         {"the"},
}};

namespace {

bool phrase_applies(const std::vector<std::string_view>& phrase, const std::vector<Token>& tokens, size_t start) {
    if (tokens.size() - start <= phrase.size()) return false;
    for (size_t k = 0; k < phrase.size(); ++k) {
        const Token& token = tokens[start + k];
        if (token.kind != TokenKind::Word || token.lower != phrase[k]) return false;
    }
    return true;
}

bool is_closing_mark(const Token& token) {
    return token.kind == TokenKind::Symbol && (token.text == "." || token.text == "?" || token.text == "!");
}

}  // namespace

std::pair<size_t, size_t> trim_lead_in(const std::vector<Token>& tokens) {
    size_t start = 0;
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::vector<std::string_view>& phrase : LEAD_IN_PHRASES) {
            if (phrase_applies(phrase, tokens, start)) {
                start += phrase.size();
                trimmed = true;
                break;
            }
        }
    }
    size_t end = tokens.size();
    while (end > start && is_closing_mark(tokens[end - 1])) --end;
    return {start, end};
}

}  // namespace ov
