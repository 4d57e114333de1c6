/*
 * Finds the asked words that the tied outputs leave unaccounted for, and the first word of a list
 * that names a model quantity. Both look a word up in the forms forms_in_full gives it, so another
 * form of it still matches.
 */
#include "ask/words/asked_output.h"

#include <algorithm>

#include "ask/search/words.h"
#include "ask/words/reader_words.h"
#include "base/text/unicode_text.h"

namespace ov {

std::vector<std::string> words_beyond_tied(const CapabilityWords& capability,
                                           const std::vector<const OutputSpec*>& tied, const QuestionWords& question) {
    const ModelVocabulary& vocabulary = *question.vocabulary;
    // Inputs are tested on their own words, outputs on with_capability, so a word of the
    // capability's name counts as held. With no tied outputs, each word that passes the earlier
    // tests is unheld.
    const auto unheld = [&](const std::string& word) {
        if (character_count(word) < 3 || is_generic_word(word) || vocabulary.scene_words.contains(word)) return false;
        const WordSet forms = forms_in_full(vocabulary, word);
        const auto holds = [&](const QuantityWords& quantity) { return holds_any(quantity.words_and_symbol, forms); };
        if (std::ranges::any_of(capability.inputs, holds)) return false;
        return std::ranges::none_of(
            tied, [&](const OutputSpec* output) { return holds_any(capability.of(*output).with_capability, forms); });
    };
    std::vector<std::string> beyond;
    for (const std::string& word : question.asked_words)
        if (unheld(word)) beyond.push_back(word);
    // Tail words are normalised here before the tests, and come after the head's words.
    for (const std::string& word : question.asked_phrase.tail) {
        const std::string normal = normalize_word(word);
        if (is_extremum_word(vocabulary, normal) && unheld(normal)) beyond.push_back(normal);
    }
    return beyond;
}

std::optional<std::string> word_naming_a_quantity(const ModelVocabulary& vocabulary, const WordSet& quantity_words,
                                                  const std::vector<std::string>& words) {
    // The order of `words` decides, and the word is returned as given, not the form that matched.
    for (const std::string& word : words)
        if (holds_any(quantity_words, forms_in_full(vocabulary, word))) return word;
    return std::nullopt;
}

}  // namespace ov
