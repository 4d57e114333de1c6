#include "ask/words/unit_after_asked.h"

#include <algorithm>

#include "ask/search/words.h"
#include "ask/words/reader_words.h"
#include "ask/words/unit_run.h"

namespace ov {
namespace {

// A word of content, such as a quantity's noun, that a unit may follow.
bool content_word(const Token& token) {
    return token.kind == TokenKind::Word && !is_stop_word(plain_word(token)) && !is_phrase_stop_word(plain_word(token));
}

bool written_in_lower_case(std::span<const Token> run) {
    return std::all_of(run.begin(), run.end(),
                       [](const Token& token) { return token.kind != TokenKind::Word || token.text == token.lower; });
}

}  // namespace

std::pair<size_t, size_t> unit_after_asked_words(std::span<const Token> tokens, std::pair<size_t, size_t> range) {
    const auto [from, end] = range;
    if (end > tokens.size()) return {0, 0};
    const std::span<const Token> asked = tokens.first(end);
    size_t first = from;  // past "is the" and the like
    while (first < end && tokens[first].kind == TokenKind::Word && !content_word(tokens[first])) ++first;
    // A quotient's "/" stands within its first two tokens ("deg/s", "sq ft/s").
    const auto slash_at = [&](size_t at) { return at < end && is_symbol(tokens[at], "/"); };
    for (size_t k = first + 1; k < end && content_word(tokens[k - 1]); ++k) {
        if (!slash_at(k + 1) && !slash_at(k + 2)) continue;
        // A word that itself begins a unit ("how many m/s") is no noun the unit follows.
        if (k >= 2 && read_unit_after_number(asked, k - 2)) continue;
        const std::optional<UnitRun> run = read_unit_after_number(asked, k - 1);
        if (!run || !written_in_lower_case(asked.subspan(k, run->count))) continue;
        const std::span<const Token> written = asked.subspan(k, run->count);
        if (std::any_of(written.begin(), written.end(), [](const Token& token) { return is_symbol(token, "/"); }))
            return {k, k + run->count};
    }
    return {0, 0};
}

}  // namespace ov
