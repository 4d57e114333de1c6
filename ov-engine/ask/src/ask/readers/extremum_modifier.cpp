#include "ask/readers/extremum_modifier.h"

#include <algorithm>

namespace ov {

bool extremum_tells_nothing(const ReaderState& state, const std::string& modifier, const std::string& noun) {
    const ModelVocabulary& vocabulary = state.reader.vocabulary;
    WordSet forms{modifier};
    add_words_in_full(vocabulary, forms);
    if (std::none_of(forms.begin(), forms.end(),
                     [&](const std::string& word) { return vocabulary.extremum_words.contains(word); }))
        return false;
    const auto joins = [&](const QuantityWords& quantity) {
        return quantity.words.contains(noun) && std::any_of(forms.begin(), forms.end(), [&](const std::string& word) {
                   return quantity.words.contains(word);
               });
    };
    return std::none_of(state.model.procedures.begin(), state.model.procedures.end(),
                        [&](const ProcedureSpec& procedure) {
                            const CapabilityWords& words = state.reader.words_of(procedure);
                            return std::any_of(words.inputs.begin(), words.inputs.end(), joins) ||
                                   std::any_of(words.outputs.begin(), words.outputs.end(), joins);
                        });
}

size_t past_extremum_word(const ReaderState& state, size_t at) {
    if (at + 1 >= state.tokens.size() || state.tokens[at].kind != TokenKind::Word) return at;
    WordSet forms{state.tokens[at].lower};
    add_words_in_full(state.reader.vocabulary, forms);
    const bool extreme = std::any_of(forms.begin(), forms.end(), [&](const std::string& word) {
        return state.reader.vocabulary.extremum_words.contains(word);
    });
    return extreme ? at + 1 : at;
}

}  // namespace ov
