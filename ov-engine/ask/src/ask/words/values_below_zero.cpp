#include "ask/words/values_below_zero.h"

#include <optional>

#include "ask/search/words.h"
#include "ask/words/number_words.h"
#include "ask/words/unit_run.h"

namespace ov {
namespace {

// The longest unit read after a number, in tokens.
constexpr size_t LONGEST_UNIT = 8;

// The position after the words from `k` on where they write the phrase's pieces in order,
// hyphens read as spaces ("below sea-level"); none where they do not.
std::optional<size_t> phrase_end(std::span<const Token> tokens, size_t k, const std::vector<std::string>& phrase) {
    if (phrase.empty() || !tokens[k].lower.starts_with(phrase.front())) return std::nullopt;
    size_t piece = 0;
    for (; k < tokens.size() && piece < phrase.size() && tokens[k].kind == TokenKind::Word; ++k)
        for (const std::string_view part : hyphen_parts(tokens[k].lower))
            if (piece == phrase.size() || part != phrase[piece++]) return std::nullopt;
    return piece == phrase.size() ? std::optional<size_t>(k) : std::nullopt;
}

// The number whose unit, of the rule's dimension, ends right before `start`, if any.
std::optional<size_t> value_before(std::span<const Token> tokens, size_t start, const ValueBelowZero& rule) {
    for (size_t p = start; p-- > 0 && start - p <= LONGEST_UNIT + 1;) {
        if (tokens[p].kind != TokenKind::Number) continue;
        const std::optional<UnitRun> unit = read_unit_after_number(tokens, p);
        if (!unit || p + unit->count + 1 != start) return std::nullopt;
        if (!rule.dimension || unit->unit.dim != *rule.dimension || tokens[p].value <= 0.0) return std::nullopt;
        return p;
    }
    return std::nullopt;
}

}  // namespace

std::vector<Token> read_values_below_zero(std::vector<Token> tokens, const ModelVocabulary& vocabulary,
                                          std::vector<std::string>& notes) {
    for (const ValueBelowZero& rule : vocabulary.values_below_zero)
        for (size_t k = 1; k < tokens.size(); ++k) {
            if (tokens[k].kind != TokenKind::Word) continue;
            const std::optional<size_t> end = phrase_end(tokens, k, rule.phrase);
            const std::optional<size_t> value = end ? value_before(tokens, k, rule) : std::nullopt;
            if (!value) continue;
            Token& number = tokens[*value];
            const std::string written = written_text(std::span<const Token>(tokens).subspan(*value, *end - *value));
            const std::string unit = written_text(std::span<const Token>(tokens).subspan(*value + 1, k - *value - 1));
            number.value = -number.value;
            number.text = number.lower = number_text(number.value);
            notes.push_back("'" + written + "' read as " + number.text + " " + unit);
        }
    return tokens;
}

}  // namespace ov
