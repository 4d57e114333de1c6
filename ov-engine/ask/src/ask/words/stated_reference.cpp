#include "ask/words/question_words.h"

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

// "from the local zib, 80 deg": a reference said right before the value, set off from it by a
// comma or a colon, that no value before it already took.
std::optional<StatedReference> reference_before(std::span<const Token> tokens, size_t position,
                                                const std::vector<bool>& said_after_value,
                                                const ModelVocabulary& vocabulary) {
    if (position < 2 || (tokens[position - 1].text != "," && tokens[position - 1].text != ":")) return std::nullopt;
    const size_t last = position - 2;  // the reference word
    for (size_t at = last; at > 0 && last - at <= MOST_WORDS_BETWEEN + 1;) {
        --at;
        if (tokens[at].kind != TokenKind::Word) break;
        const std::optional<StatedReference> found = reference_at(tokens, at, vocabulary);
        if (found) return found->word == tokens[last].lower && !said_after_value[at] ? found : std::nullopt;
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
    std::vector<bool> said_after_value(tokens.size(), false);  // relations read after a value
    for (size_t p = 0; p < tokens.size(); ++p) {
        if (tokens[p].kind != TokenKind::Number) continue;
        const size_t end = p + 1 + (units_after[p] ? units_after[p]->count : 0);
        // The relation right after the value, or after one word of the way it stands ("away from").
        for (const size_t at : {end, end + 1}) {
            if (at > end && (end >= tokens.size() || tokens[end].kind != TokenKind::Word)) break;
            references[p] = reference_at(tokens, at, vocabulary);
            if (references[p]) {
                said_after_value[at] = true;
                break;
            }
        }
    }
    for (size_t p = 0; p < tokens.size(); ++p)
        if (tokens[p].kind == TokenKind::Number && !references[p])
            references[p] = reference_before(tokens, p, said_after_value, vocabulary);
    return references;
}

}  // namespace ov
