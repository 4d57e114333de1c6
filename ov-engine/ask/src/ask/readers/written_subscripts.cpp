#include "ask/readers/written_subscripts.h"

#include <algorithm>

#include "ask/search/words.h"
#include "base/text/unicode_text.h"

namespace ov {
namespace {

bool glued_at(const std::vector<Token>& tokens, size_t k) { return k < tokens.size() && !tokens[k].space_before; }

// How many tokens from `k` write one subscripted symbol: the word, and a comma glued between it
// and a second subscript glued after it ("C_D,0").
size_t symbol_length(const std::vector<Token>& tokens, size_t k) {
    if (!glued_at(tokens, k + 1) || !is_symbol(tokens[k + 1], ",") || !glued_at(tokens, k + 2)) return 1;
    const Token& second = tokens[k + 2];
    const bool short_word = second.kind == TokenKind::Word && second.text.size() <= 2;
    const bool digits = second.kind == TokenKind::Number && std::all_of(second.text.begin(), second.text.end(),
                                                                        [](char c) { return c >= '0' && c <= '9'; });
    return short_word || digits ? 3 : 1;
}

std::string without_marks(std::string_view text) {
    std::string plain;
    for (char c : text)
        if (c != '_' && c != ',') plain += c;
    return plain;
}

}  // namespace

std::vector<Token> read_written_subscripts(std::vector<Token> tokens, const ReaderModel& reader,
                                           std::vector<std::string>& notes) {
    for (size_t k = 0; k < tokens.size(); ++k) {
        Token& token = tokens[k];
        if (token.kind != TokenKind::Word || token.text.find('_') == std::string::npos) continue;
        const size_t length = symbol_length(tokens, k);
        if (length == 1 && reader.is_whole_symbol(normalize_word(token.lower))) continue;
        std::string written = token.text;
        for (size_t j = k + 1; j < k + length; ++j) written += tokens[j].text;
        const std::string plain = without_marks(written);
        if (plain.empty() || !reader.is_whole_symbol(normalize_word(lower_case(plain)))) continue;
        notes.push_back("'" + written + "' read as '" + plain + "'");
        token.text = plain;
        token.lower = lower_case(plain);
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(k + 1),
                     tokens.begin() + static_cast<std::ptrdiff_t>(k + length));
    }
    return tokens;
}

}  // namespace ov
