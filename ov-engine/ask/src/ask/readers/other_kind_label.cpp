#include "ask/readers/other_kind_label.h"

#include <algorithm>

#include "ask/readers/qualified_noun.h"
#include "ask/search/words.h"
#include "ask/words/reader_words.h"

namespace ov {
namespace {

// A word joining a label to its value: "zorp of 5 m", "zorp is 5 m", "zorp = 5 m".
bool links_label_to_value(const Token& token) {
    return token.lower == "of" || token.lower == "is" || token.lower == "was" || token.text == "=" || token.text == ":";
}

// A label the model's own number code wrote ("LV350" read as "LV gauge level 35000 ft"): the
// code says how the model reads its number, which goes to the input its words fit, kind or not.
bool written_by_code(const ModelVocabulary& vocabulary, std::span<const Token> tokens, size_t k) {
    return k > 0 && std::any_of(vocabulary.number_codes.begin(), vocabulary.number_codes.end(),
                                [&](const NumberCode& code) { return code.word == tokens[k - 1].lower; });
}

// Whether a word the model names kinds by, as written, stands among the few words before `noun`:
// most labels hold none, and need no closer look.
bool kind_word_before(const ModelVocabulary& vocabulary, std::span<const Token> tokens, size_t noun) {
    constexpr size_t LONGEST_LABEL = 4;  // words of a label before its noun
    for (size_t j = noun; j-- > 0 && noun - j <= LONGEST_LABEL && tokens[j].kind == TokenKind::Word;)
        if (vocabulary.kind_qualifiers.contains(tokens[j].lower)) return true;
    return false;
}

// Whether a word the model names kinds by qualifies the noun of the input's name ("plain" of
// "plain zorp speed").
bool names_kind_of_its_noun(const ModelVocabulary& vocabulary, const QuantityWords& input) {
    return input.head.size() >= 2 &&
           std::any_of(input.head.begin(), input.head.end() - 1,
                       [&](const std::string& word) { return vocabulary.kind_qualifiers.contains(word); });
}

}  // namespace

bool labels_other_kind(const ReaderState& state, const StatedNumber& number, const InputSpec& spec) {
    const ModelVocabulary& vocabulary = state.reader.vocabulary;
    const std::span<const Token> tokens = state.tokens;
    size_t k = number.position;
    if (k > 0 && links_label_to_value(tokens[k - 1])) --k;
    if (k < 2 || tokens[k - 1].kind != TokenKind::Word || !kind_word_before(vocabulary, tokens, k - 1)) return false;
    const QuantityWords& input = state.words.of(spec);
    if (!names_kind_of_its_noun(vocabulary, input)) return false;
    const std::string noun = content_form(plain_word(tokens[k - 1]));
    if (noun.empty() || !holds_any(input.words, forms_in_full(vocabulary, noun))) return false;
    for (size_t j = k - 1; j-- > 0;) {
        const Token& token = tokens[j];
        if (token.kind != TokenKind::Word) return false;
        const std::string word = normalize_word(plain_word(token));
        if (is_stop_word(word) || is_phrase_stop_word(plain_word(token)) || is_generic_word(word)) return false;
        if (holds_any(input.words, forms_in_full(vocabulary, word))) continue;
        return vocabulary.kind_qualifiers.contains(word) && !is_sum_word(word) &&
               !written_by_code(vocabulary, tokens, j);
    }
    return false;
}

}  // namespace ov
