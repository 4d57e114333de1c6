#include "ask/readers/reader_state.h"

#include <algorithm>
#include <unordered_set>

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

void read_plain(Token& token, const std::string& plain) {
    token.text = plain;
    token.lower = lower_case(plain);
}

bool subscripted_word(const Token& token) {
    return token.kind == TokenKind::Word && token.text.find('_') != std::string::npos;
}

// "p_2/p_1": a ratio with a subscripted side reads plain ("p2/p1") where a procedure writes that
// ratio and none writes it as it stands.
void read_ratio_subscripts(std::vector<Token>& tokens, const ReaderModel& reader, std::vector<std::string>& notes) {
    for (size_t slash = 1; slash + 1 < tokens.size(); ++slash) {
        Token& left = tokens[slash - 1];
        Token& right = tokens[slash + 1];
        if (!is_symbol(tokens[slash], "/") || !glued_at(tokens, slash) || !glued_at(tokens, slash + 1) ||
            left.kind != TokenKind::Word || right.kind != TokenKind::Word ||
            !(subscripted_word(left) || subscripted_word(right)))
            continue;
        const std::string written = left.text + "/" + right.text;
        const std::string plain_left = without_marks(left.text), plain_right = without_marks(right.text);
        if (plain_left.empty() || plain_right.empty() || reader.is_written_ratio(lower_case(written)) ||
            !reader.is_written_ratio(lower_case(plain_left + "/" + plain_right)))
            continue;
        notes.push_back("'" + written + "' read as '" + plain_left + "/" + plain_right + "'");
        read_plain(left, plain_left);
        read_plain(right, plain_right);
    }
}

// Whether a subscripted word stays as written: it is a symbol of the model, unless only its plain
// form is a symbol in the very letter case written ("A_t" is At where the model has a_t and At).
bool kept_as_written(const Token& token, const std::string& plain, const ReaderModel& reader) {
    if (!reader.is_whole_symbol(normalize_word(token.lower))) return false;
    return reader.is_symbol_as_written(token.text) || !reader.is_symbol_as_written(plain);
}

}  // namespace

std::vector<Token> read_written_subscripts(std::vector<Token> tokens, const ReaderModel& reader,
                                           std::vector<std::string>& notes) {
    read_ratio_subscripts(tokens, reader, notes);
    for (size_t k = 0; k < tokens.size(); ++k) {
        Token& token = tokens[k];
        if (!subscripted_word(token)) continue;
        const size_t length = symbol_length(tokens, k);
        if (length == 1 && kept_as_written(token, without_marks(token.text), reader)) continue;
        std::string written = token.text;
        for (size_t j = k + 1; j < k + length; ++j) written += tokens[j].text;
        const std::string plain = without_marks(written);
        if (plain.empty() || !reader.is_whole_symbol(normalize_word(lower_case(plain)))) continue;
        notes.push_back("'" + written + "' read as '" + plain + "'");
        read_plain(token, plain);
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(k + 1),
                     tokens.begin() + static_cast<std::ptrdiff_t>(k + length));
    }
    return tokens;
}

std::vector<Token> read_lower_case_symbols(std::vector<Token> tokens, const ReaderModel& reader) {
    for (size_t k = 0; k + 1 < tokens.size(); ++k) {
        Token& token = tokens[k];
        if (token.kind != TokenKind::Word || token.text != token.lower || !is_symbol(tokens[k + 1], "=") ||
            reader.is_symbol_as_written(token.text))
            continue;
        std::unordered_set<std::string> found;  // the symbols written so in any letter case
        for (const auto& [key, words] : reader.capabilities)
            for (const std::vector<QuantityWords>* quantities : {&words.inputs, &words.outputs})
                for (const QuantityWords& quantity : *quantities)
                    if (lower_case(quantity.symbol) == token.lower) found.insert(quantity.symbol);
        if (found.size() == 1) read_plain(token, *found.begin());
    }
    return tokens;
}

}  // namespace ov
