#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ov {

enum class TokenKind : uint8_t { Word = 0, Number = 1, Group = 2, Symbol = 3 };

// One token of a question, a query or a model text.
struct Token {
    std::string lower;  // lower-cased text; a number tuple keeps its text as it is
    std::string text;   // as written after character normalisation (a tuple: rewritten)
    double value;       // the number of a Number token; NaN for every other kind
    bool space_before;  // first token, or white space stands directly before it
    TokenKind kind;
};

// A word a reader writes into the question ("times" for "tenfold", a unit for "KTAS"), set apart
// from the token before it.
inline Token word_token(std::string lower, std::string text) {
    return Token{std::move(lower), std::move(text), std::numeric_limits<double>::quiet_NaN(), true, TokenKind::Word};
}

// A mark a reader writes into the question ("," parting a list, "%" for "percent"), glued to the token before it.
inline Token symbol_token(const std::string& text) {
    return Token{text, text, std::numeric_limits<double>::quiet_NaN(), false, TokenKind::Symbol};
}

// Whether the token is the punctuation or operator `text` ("/", "*", ",").
inline bool is_symbol(const Token& token, std::string_view text) {
    return token.kind == TokenKind::Symbol && token.text == text;
}

// Whether the token is one of the marks listed in `marks` (".?!", a dash "\u2013"); a symbol is one character.
inline bool is_mark_of(const Token& token, std::string_view marks) {
    return token.kind == TokenKind::Symbol && !token.text.empty() && marks.find(token.text) != marks.npos;
}

inline bool is_number(const Token& token) { return token.kind == TokenKind::Number; }

// Whether the token is a currency sign: a number beside it is a sum of money ("$0.80", "12 €").
inline bool is_currency_sign(const Token& token) {
    return token.kind == TokenKind::Symbol &&
           (token.text == "$" || token.text == "€" || token.text == "£" || token.text == "¥");
}

// Whether a token stands at `k` with no space before it: it touches the token before.
inline bool glued(std::span<const Token> tokens, size_t k) { return k < tokens.size() && !tokens[k].space_before; }

// Whether the text is digits alone, one or more: a whole number written plainly ("4711").
inline bool all_digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

// The tokens of at most the first 2000 characters of a text, at most 400 of them.
std::vector<Token> tokenize(std::string_view text);

// The tokens' text as written, a space where one stood before a token: "FL350 (35,000 ft)".
std::string written_text(std::span<const Token> tokens);

}  // namespace ov
