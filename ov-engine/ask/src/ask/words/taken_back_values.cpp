/*
 * Applies spoken corrections to a copy of the tokens, so that only the corrected value remains,
 * standing where the earlier one stood. For each word, value_after_taking_back matches a phrase
 * and finds the number after it; the main loop then searches backwards for the nearest number
 * whose unit has the same dimension. Without a unit on the new value, or an earlier value to
 * match, the tokens stay as they are.
 */
#include "ask/words/taken_back_values.h"

#include <array>
#include <optional>
#include <string_view>

#include "ask/words/unit_run.h"

namespace ov {
namespace {

// The words that take back the value said before them.
constexpr std::array<std::array<std::string_view, 3>, 6> TAKING_BACK = {{
    {"no", "wait", ""},
    {"sorry", "i", "meant"},
    {"i", "meant", ""},
    {"i", "mean", ""},
    {"make", "that", ""},
    {"correction", "", ""},
}};

// A "-" is not passed over, so a number with a separate minus sign before it is not matched
// without its sign.
bool is_mark(const Token& token) { return token.kind == TokenKind::Symbol && token.text != "-"; }

// Where the value after taking-back words at `k` starts, marks between the words passed over.
std::optional<size_t> value_after_taking_back(std::span<const Token> tokens, size_t k) {
    for (const auto& words : TAKING_BACK) {
        size_t at = k;
        bool said = true;
        for (const std::string_view word : words) {
            if (word.empty()) break;
            while (at > k && at < tokens.size() && is_mark(tokens[at])) ++at;
            said = at < tokens.size() && tokens[at].lower == word;
            if (!said) break;
            ++at;
        }
        while (said && at < tokens.size() && is_mark(tokens[at])) ++at;
        if (said && at < tokens.size() && tokens[at].kind == TokenKind::Number) return at;
    }
    return std::nullopt;
}

}  // namespace

std::vector<Token> with_values_taken_back(std::span<const Token> tokens, std::vector<std::string>& notes) {
    std::vector<Token> kept(tokens.begin(), tokens.end());
    for (size_t k = 1; k < kept.size(); ++k) {
        const std::optional<size_t> value =
            kept[k].kind == TokenKind::Word ? value_after_taking_back(kept, k) : std::nullopt;
        const std::optional<UnitRun> unit = value ? read_unit_after_number(kept, *value) : std::nullopt;
        if (!unit) continue;
        size_t earlier = k;
        std::optional<UnitRun> earlier_unit;
        while (earlier-- > 0 && !earlier_unit)
            if (kept[earlier].kind == TokenKind::Number)
                if (std::optional<UnitRun> run = read_unit_after_number(kept, earlier);
                    run && run->unit.dim == unit->unit.dim)
                    earlier_unit = run;
        if (!earlier_unit) continue;
        // The loop condition decrements once more after a match, so this steps back onto the
        // number; a match at 0 wraps around and returns to 0.
        ++earlier;
        const auto at = [&](size_t i) { return kept.begin() + static_cast<std::ptrdiff_t>(i); };
        const size_t old_end = earlier + 1 + earlier_unit->count;
        const size_t new_end = *value + 1 + unit->count;
        const std::vector<Token> said(at(*value), at(new_end));
        notes.push_back("'" + written_text(std::span<const Token>(kept).subspan(earlier, old_end - earlier)) +
                        "' taken back for '" + written_text(said) + "'");
        // The later span goes first so that the earlier positions still hold. In "20 psi? no wait,
        // 12 psi", tokens 3 to 7 go, then 0 and 1, and "12 psi" is put at 0, leaving "12 psi?".
        kept.erase(at(k), at(new_end));
        kept.erase(at(earlier), at(old_end));
        kept.insert(at(earlier), said.begin(), said.end());
        // Scanning resumes just after the replaced number, so a second correction further on can
        // replace this value in turn.
        k = earlier;
    }
    return kept;
}

}  // namespace ov
