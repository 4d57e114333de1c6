#include "ask/words/precision_request.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ov {
namespace {

// The words after a count of digits that say it is a precision.
constexpr std::array<std::array<std::string_view, 2>, 11> PRECISION_WORDS = {{
    {"significant", "figures"},
    {"significant", "figure"},
    {"significant", "digits"},
    {"sig", "figs"},
    {"sig", "fig"},
    {"decimal", "places"},
    {"decimal", "place"},
    {"sigfigs", ""},
    {"sf", ""},
    {"decimals", ""},
    {"dp", ""},
}};

constexpr std::string_view LEAD_WORDS[] = {"to", "in", "with", "at"};

// How many tokens after `k` name a precision, 0 when none do.
size_t precision_words_at(std::span<const Token> tokens, size_t k) {
    for (const auto& words : PRECISION_WORDS) {
        const size_t count = words[1].empty() ? 1 : 2;
        if (k + count > tokens.size()) continue;
        if (tokens[k].lower == words[0] && (count == 1 || tokens[k + 1].lower == words[1])) return count;
    }
    return 0;
}

bool is_digit_count(const Token& token) {
    return token.kind == TokenKind::Number && token.value >= 0.0 && token.value <= 20.0 &&
           token.value == static_cast<double>(static_cast<int>(token.value));
}

}  // namespace

std::vector<Token> without_precision_request(std::span<const Token> tokens, std::vector<std::string>& notes) {
    std::vector<Token> kept(tokens.begin(), tokens.end());
    for (size_t k = 0; k < kept.size(); ++k) {
        const size_t words = is_digit_count(kept[k]) ? precision_words_at(kept, k + 1) : 0;
        if (words == 0) continue;
        const bool lead =
            k > 0 && kept[k - 1].kind == TokenKind::Word &&
            std::find(std::begin(LEAD_WORDS), std::end(LEAD_WORDS), kept[k - 1].lower) != std::end(LEAD_WORDS);
        const size_t first = lead ? k - 1 : k;
        const size_t end = k + 1 + words;
        notes.push_back(std::string("'")
                            .append(written_text(std::span<const Token>(kept).subspan(first, end - first)))
                            .append("' is a precision, not a value: the answer shows its value as computed"));
        kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(first), kept.begin() + static_cast<std::ptrdiff_t>(end));
        k = first;
    }
    return kept;
}

}  // namespace ov
