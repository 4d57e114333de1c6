/*
 * Splits a quantity's name into its noun, the last word that content_form leaves non-empty, and
 * the qualifiers before it.
 */
#include "ask/readers/reader_state.h"

#include "ask/search/words.h"
#include "ask/words/reader_words.h"

namespace ov {

std::string content_form(const std::string& word) {
    std::string normal = normalize_word(word);
    return normal.size() < 3 || is_generic_word(normal) || is_stop_word(normal) ? std::string() : normal;
}

QualifiedNoun qualified_noun(const QuantityWords& words) {
    QualifiedNoun named;
    for (const std::string& word : words.head) {
        std::string normal = content_form(word);
        if (normal.empty()) continue;
        // A later content word demotes the noun held so far, so "plain zorp speed" ends with
        // qualifiers plain, zorp.
        if (!named.noun.empty()) named.qualifiers.push_back(named.noun);
        named.noun = std::move(normal);
    }
    return named;
}

}  // namespace ov
