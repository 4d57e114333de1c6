#include "ask/words/stated_reference.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ov {
namespace {

// The words that say how an angle stands to what it is measured from.
constexpr std::array<std::string_view, 6> RELATION_WORDS{"from", "off", "to", "below", "above", "with"};
// Words between the relation and the reference ("from the local zib").
constexpr size_t MOST_WORDS_BETWEEN = 2;

bool listed(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

std::optional<StatedReference> reference_named(const std::string& relation, const std::string& word,
                                               const ModelVocabulary& vocabulary) {
    const std::vector<PerpendicularReferences>& entries = vocabulary.angle_references;
    for (size_t e = 0; e < entries.size(); ++e) {
        if (listed(entries[e].words, word)) return StatedReference{relation, word, e, false};
        if (listed(entries[e].perpendicular, word)) return StatedReference{relation, word, e, true};
    }
    return std::nullopt;
}

}  // namespace

std::optional<StatedReference> reference_at(std::span<const Token> tokens, size_t at,
                                            const ModelVocabulary& vocabulary) {
    if (at >= tokens.size() || tokens[at].kind != TokenKind::Word ||
        std::find(RELATION_WORDS.begin(), RELATION_WORDS.end(), tokens[at].lower) == RELATION_WORDS.end())
        return std::nullopt;
    for (size_t k = at + 1; k < tokens.size() && k <= at + MOST_WORDS_BETWEEN + 1; ++k) {
        if (tokens[k].kind != TokenKind::Word) break;
        if (std::optional<StatedReference> found = reference_named(tokens[at].lower, tokens[k].lower, vocabulary))
            return found;
    }
    return std::nullopt;
}

std::vector<std::optional<StatedReference>> stated_references(std::span<const Token> tokens,
                                                              const std::vector<std::optional<UnitRun>>& units_after,
                                                              const ModelVocabulary& vocabulary) {
    std::vector<std::optional<StatedReference>> references(tokens.size());
    if (vocabulary.angle_references.empty()) return references;
    for (size_t p = 0; p < tokens.size(); ++p) {
        if (tokens[p].kind != TokenKind::Number) continue;
        const size_t end = p + 1 + (units_after[p] ? units_after[p]->count : 0);
        // The relation right after the value, or after one word of the way it stands ("away from").
        references[p] = reference_at(tokens, end, vocabulary);
        if (!references[p] && end < tokens.size() && tokens[end].kind == TokenKind::Word)
            references[p] = reference_at(tokens, end + 1, vocabulary);
    }
    return references;
}

}  // namespace ov
