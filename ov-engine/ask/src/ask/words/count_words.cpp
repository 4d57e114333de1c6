#include "ask/words/count_words.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "ask/search/words.h"
#include "ask/words/unit_run.h"

namespace ov {
namespace {

constexpr std::array<std::pair<std::string_view, int>, 13> COUNT_WORDS = {{
    {"one", 1},
    {"two", 2},
    {"three", 3},
    {"four", 4},
    {"five", 5},
    {"six", 6},
    {"seven", 7},
    {"eight", 8},
    {"nine", 9},
    {"ten", 10},
    {"eleven", 11},
    {"twelve", 12},
    {"single", 1},
}};

constexpr std::array<std::string_view, 3> SUM_WORDS = {"total", "combined", "overall"};

constexpr double LARGEST_COUNT = 1000.0;

bool is_noun(const Token& token, std::string_view noun) {
    return token.kind == TokenKind::Word && normalize_word(token.lower) == noun;
}

// The count of a digit token with no unit after it: a whole positive number.
std::optional<int> digit_count(std::span<const Token> tokens, size_t p) {
    const Token& token = tokens[p];
    if (token.kind != TokenKind::Number || token.value < 1.0 || token.value > LARGEST_COUNT ||
        token.value != std::trunc(token.value) || read_unit_after_number(tokens, p))
        return std::nullopt;
    return static_cast<int>(token.value);
}

// "two-tier", "3-tier": the count and the noun joined by a hyphen in one word.
std::optional<WrittenCount> hyphen_count(const Token& token, std::string_view noun) {
    const std::vector<std::string_view> parts = hyphen_parts(token.lower);
    if (parts.size() != 2 || normalize_word(parts[1]) != noun) return std::nullopt;
    if (const std::optional<int> value = count_word_value(parts[0])) return WrittenCount{*value, false};
    return std::nullopt;
}

}  // namespace

bool is_sum_word(std::string_view word) {
    return std::find(SUM_WORDS.begin(), SUM_WORDS.end(), word) != SUM_WORDS.end();
}

std::optional<int> count_word_value(std::string_view word) {
    for (const auto& [text, value] : COUNT_WORDS)
        if (word == text) return value;
    return std::nullopt;
}

std::optional<WrittenCount> count_at(std::span<const Token> tokens, size_t p, std::string_view noun) {
    const Token& token = tokens[p];
    if (token.kind == TokenKind::Word && token.lower.find('-') != std::string::npos) return hyphen_count(token, noun);
    const bool number = token.kind == TokenKind::Number;
    if (!number && token.kind != TokenKind::Word) return std::nullopt;
    size_t next = p + 1;
    // "3-tier" reads as the number, a hyphen and the noun.
    if (number && next < tokens.size() && is_symbol(tokens[next], "-") && !tokens[next].space_before) ++next;
    bool counts_noun = false;
    for (size_t k = next; k < tokens.size() && k <= next + 1 && !counts_noun; ++k) {
        counts_noun = is_noun(tokens[k], noun);
        if (tokens[k].kind != TokenKind::Word) break;
    }
    if (!counts_noun) return std::nullopt;
    const std::optional<int> value = number ? digit_count(tokens, p) : count_word_value(token.lower);
    if (!value) return std::nullopt;
    return WrittenCount{*value, number};
}

}  // namespace ov
