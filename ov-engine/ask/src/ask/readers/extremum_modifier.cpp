/*
 * Expands a word with forms_in_full and tests the forms against the vocabulary's extremum words,
 * to judge a modifier before a noun or to step over one before a value.
 */
#include "ask/readers/reader_state.h"

#include <algorithm>

#include "ask/words/reader_words.h"

namespace ov {

bool extremum_tells_nothing(const ReaderState& state, const std::string& modifier, const std::string& noun) {
    const ModelVocabulary& vocabulary = state.reader.vocabulary;
    const WordSet forms = forms_in_full(vocabulary, modifier);
    // False also covers a modifier that is no extreme, so it doesn't prove the model joins the two
    // words.
    if (!holds_any(vocabulary.extremum_words, forms)) return false;
    const auto joins = [&](const QuantityWords& quantity) {
        // One quantity must hold both; `noun` is matched exactly as passed, only the modifier in
        // its other forms.
        return quantity.words.contains(noun) && holds_any(quantity.words, forms);
    };
    return std::none_of(state.model.procedures.begin(), state.model.procedures.end(),
                        [&](const ProcedureSpec& procedure) {
                            const CapabilityWords& words = state.reader.words_of(procedure);
                            return std::any_of(words.inputs.begin(), words.inputs.end(), joins) ||
                                   std::any_of(words.outputs.begin(), words.outputs.end(), joins);
                        });
}

size_t past_extremum_word(const ReaderState& state, size_t at) {
    // The last token is never skipped, so a valid `at` stays a valid index; with "max" at 1 and
    // "18" at 2, 1 becomes 2.
    if (at + 1 >= state.tokens.size() || state.tokens[at].kind != TokenKind::Word) return at;
    const bool extreme = holds_any(state.reader.vocabulary.extremum_words,
                                   forms_in_full(state.reader.vocabulary, state.tokens[at].lower));
    return extreme ? at + 1 : at;
}

}  // namespace ov
