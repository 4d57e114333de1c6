#include "ask/readers/reader_state.h"

#include <algorithm>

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

// Whether the token at `k` ends the label written after a value: the end, a mark that is no
// label's link, or a stop word. A label running on into a number is that number's ("5 m blip zorp 3 m").
bool ends_label_after(std::span<const Token> tokens, size_t k) {
    if (k >= tokens.size()) return true;
    const Token& token = tokens[k];
    if (token.kind == TokenKind::Word) return is_stop_word(token.lower) && !links_label_to_value(token);
    return token.kind != TokenKind::Number && !links_label_to_value(token);
}

// "5 m blip zorp" for an input named "plain zorp": the value's unit runs straight into a word the
// model names kinds by, not the input's, and then the input's noun, which ends the label.
bool labelled_after_as_other_kind(const ModelVocabulary& vocabulary, std::span<const Token> tokens,
                                  const StatedNumber& number, const QuantityWords& input) {
    const size_t kind = number.position + number.span + 1;
    if (kind + 1 >= tokens.size() || tokens[kind].kind != TokenKind::Word || tokens[kind + 1].kind != TokenKind::Word)
        return false;
    const std::string word = normalize_word(plain_word(tokens[kind]));
    if (!vocabulary.kind_qualifiers.contains(word) || is_sum_word(word) ||
        holds_any(input.words, forms_in_full(vocabulary, word)))
        return false;
    const std::string noun = content_form(plain_word(tokens[kind + 1]));
    return !noun.empty() && holds_any(input.words, forms_in_full(vocabulary, noun)) &&
           ends_label_after(tokens, kind + 2);
}

// "blip zorp 5 m": the label before the value, read back from it.
bool labelled_before_as_other_kind(const ModelVocabulary& vocabulary, std::span<const Token> tokens,
                                   const StatedNumber& number, const QuantityWords& input) {
    size_t k = number.position;
    if (k > 0 && links_label_to_value(tokens[k - 1])) --k;
    if (k < 2 || tokens[k - 1].kind != TokenKind::Word || !kind_word_before(vocabulary, tokens, k - 1)) return false;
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

}  // namespace

bool labels_other_kind(const ReaderState& state, const StatedNumber& number, const InputSpec& spec) {
    const ModelVocabulary& vocabulary = state.reader.vocabulary;
    const QuantityWords& input = state.words.of(spec);
    return names_kind_of_its_noun(vocabulary, input) &&
           (labelled_before_as_other_kind(vocabulary, state.tokens, number, input) ||
            labelled_after_as_other_kind(vocabulary, state.tokens, number, input));
}

}  // namespace ov
