#include <algorithm>
#include <string_view>

#include "ask/readers/reader_state.h"
#include "ask/search/words.h"

namespace ov {
namespace {

constexpr size_t LONGEST_NAME = 3;  // the words after a sum word that may name the input it sums

Dimension dimension_of(const ModelPack& model, const std::string& kind) {
    const auto found = model.kinds.find(kind);
    return found == model.kinds.end() ? Dimension{} : found->second.dim;
}

// Whether a quantity of the model of this dimension is named with one of the forms: the word
// then tells one such quantity from another ("total" of a stagnation pressure), not a sum. The
// quantities are looked up by word, as a question may repeat a sum word hundreds of times.
bool names_quantity_of_dimension(const ReaderState& state, const WordSet& forms, const Dimension& dimension) {
    const auto of_dimension = [&](const QuantityPlace& place) {
        const ProcedureSpec& procedure = state.model.procedures[place.procedure];
        const std::string& kind =
            place.output ? procedure.outputs[place.index].kind : procedure.inputs[place.index].kind;
        return dimension_of(state.model, kind) == dimension;
    };
    return std::any_of(forms.begin(), forms.end(), [&](const std::string& form) {
        const auto places = state.reader.quantities_with_word.find(form);
        return places != state.reader.quantities_with_word.end() &&
               std::any_of(places->second.begin(), places->second.end(), of_dimension);
    });
}

// Whether the reading holds a value of the input (the phases' values, once they are all placed).
bool given(const ReaderState& state, const InputSpec& input) {
    const NamedInputs& inputs = state.reading.inputs;
    return state.placed.contains(input.symbol) ||
           std::any_of(inputs.begin(), inputs.end(), [&](const auto& named) { return named.first == input.symbol; });
}

}  // namespace

bool sums_stated_input(const ReaderState& state, size_t k) {
    const std::string word = normalize_word(state.tokens[k].lower);
    if (!is_sum_word(word)) return false;
    const WordSet forms = forms_in_full(state.reader.vocabulary, word);
    for (size_t next = k + 1; next < state.tokens.size() && next <= k + LONGEST_NAME; ++next) {
        if (state.tokens[next].kind != TokenKind::Word) return false;
        const std::string noun = normalize_word(plain_word(state.tokens[next]));
        if (is_generic_word(noun)) continue;
        for (const InputSpec& input : state.procedure.inputs)
            if (given(state, input) && state.words.of(input).words.contains(noun))
                return !names_quantity_of_dimension(state, forms, dimension_of(state.model, input.kind));
    }
    return false;
}

bool sum_word_asks_whole(const ReaderState& state, const std::string& word, const OutputSpec& target) {
    return is_sum_word(word) && !sum_word_tells_quantities(state, word, target);
}

bool sum_word_tells_quantities(const ReaderState& state, const std::string& word, const OutputSpec& target) {
    if (!is_sum_word(word)) return false;
    return names_quantity_of_dimension(state, forms_in_full(state.reader.vocabulary, word),
                                       dimension_of(state.model, target.kind));
}

}  // namespace ov
