#include "ask/readers/reader_state.h"

#include <algorithm>

#include "ask/search/words.h"
#include "ask/words/reader_words.h"

namespace ov {
namespace {

// A word of the capability's name: it says the scene, not which of its quantities a value is.
bool in_capability_name(const ReaderState& state, const std::string& word) {
    const std::vector<std::string>& name = state.words.name;
    return std::find(name.begin(), name.end(), word) != name.end();
}

bool written_as_input_word(const ReaderState& state, const std::string& word, const WordSet& input_words) {
    if (input_words.contains(word)) return true;
    const WordSet forms = forms_in_full(state.reader.vocabulary, word);
    return std::any_of(forms.begin(), forms.end(), [&](const std::string& form) { return input_words.contains(form); });
}

// Whether a quantity of the capability other than the input writes `word` right before `noun` in its name.
bool names_quantity_of_capability(const ReaderState& state, const WordSet& input_words, const std::string& word,
                                  const std::string& noun) {
    const auto writes = [&](const QuantityWords& quantity) {
        // The input's own words are the very set it is read with.
        if (&quantity.words == &input_words || !quantity.words.contains(word) || !quantity.words.contains(noun))
            return false;
        const std::vector<std::string>& head = quantity.head;
        for (size_t k = 0; k + 1 < head.size(); ++k)
            if (normalize_word(head[k]) == word && normalize_word(head[k + 1]) == noun) return true;
        return false;
    };
    return std::any_of(state.words.inputs.begin(), state.words.inputs.end(), writes) ||
           std::any_of(state.words.outputs.begin(), state.words.outputs.end(), writes);
}

}  // namespace

bool label_names_other_quantity(const ReaderState& state, const StatedNumber& number, const WordSet& input_words) {
    const std::span<const Token> tokens = state.tokens;
    for (size_t k = number.position; k >= 2 && k <= tokens.size(); --k) {
        const Token& noun = tokens[k - 1];
        const Token& before = tokens[k - 2];
        if (noun.kind != TokenKind::Word || before.kind != TokenKind::Word) return false;
        const std::string noun_word = normalize_word(plain_word(noun));
        if (!input_words.contains(noun_word)) return false;
        const std::string word = normalize_word(plain_word(before));
        if (is_stop_word(word) || is_phrase_stop_word(plain_word(before)) || is_generic_word(word)) return false;
        if (input_words.contains(word)) continue;
        if (is_sum_word(word) || in_capability_name(state, word) ||
            !names_quantity_of_capability(state, input_words, word, noun_word))
            return false;
        if (!written_as_input_word(state, word, input_words)) return true;
    }
    return false;
}

}  // namespace ov
