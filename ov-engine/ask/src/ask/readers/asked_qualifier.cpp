#include <algorithm>

#include "ask/readers/reader_state.h"
#include "ask/search/words.h"
#include "ask/words/reader_words.h"
#include "ask/words/unit_variants.h"

namespace ov {
namespace {

// The noun a quantity's name ends in, generic words aside ("blip" of "blip number").
std::string noun_of(const QuantityWords& words) {
    for (auto word = words.head.rbegin(); word != words.head.rend(); ++word) {
        std::string normal = normalize_word(*word);
        if (!is_generic_word(normal)) return normal;
    }
    return words.last_head;
}

// Whether the procedure takes every value the reading placed: an input of the same name that
// takes a list where the reading's took a list, a number where it took a number.
bool takes_values_read(const ReaderState& state, const ProcedureSpec& procedure) {
    return std::all_of(state.reading.inputs.begin(), state.reading.inputs.end(), [&](const auto& input) {
        const auto read = std::find_if(state.procedure.inputs.begin(), state.procedure.inputs.end(),
                                       [&](const InputSpec& spec) { return spec.symbol == input.first; });
        return std::any_of(procedure.inputs.begin(), procedure.inputs.end(), [&](const InputSpec& spec) {
            return spec.symbol == input.first &&
                   (read == state.procedure.inputs.end() || is_list_type(read->type) == is_list_type(spec.type));
        });
    });
}

// Whether words after an output's noun that the asked phrase does not say narrow it to a part
// ("zorp of each tier"): such an output is no other kind of the asked noun. Words naming a kind
// the model tells quantities by ("zorp as a true zorp") make it another kind.
bool narrowed_past_asked(const ReaderState& state, const QuantityWords& output) {
    const ModelVocabulary& vocabulary = state.reader.vocabulary;
    const PhraseWords phrase = phrase_words(output.meaning, 0, output.meaning.size(), vocabulary);
    if (std::any_of(phrase.tail.begin(), phrase.tail.end(),
                    [&](const std::string& word) { return vocabulary.kind_qualifiers.contains(normalize_word(word)); }))
        return false;
    WordSet asked;
    for (const auto* words : {&state.question.asked_phrase.head, &state.question.asked_phrase.tail})
        for (const std::string& word : *words) asked.insert(normalize_word(word));
    return std::any_of(phrase.tail.begin(), phrase.tail.end(), [&](const std::string& word) {
        const std::string normal = normalize_word(word);
        return !is_generic_word(normal) && !is_stop_word(normal) && !asked.contains(normal);
    });
}

// Whether another capability taking the values read has an output whose name holds the word and
// ends in the noun ("outer blip" of a capability that also reads the blip's values).
bool named_by_another(const ReaderState& state, const WordSet& forms, const std::string& noun) {
    return std::any_of(state.model.procedures.begin(), state.model.procedures.end(), [&](const ProcedureSpec& other) {
        if (other.key == state.procedure.key) return false;
        const CapabilityWords& words = state.reader.words_of(other);
        const bool names = std::any_of(words.outputs.begin(), words.outputs.end(), [&](const QuantityWords& output) {
            return holds_any(output.named_with_synonyms, forms) && noun_of(output) == noun;
        });
        return names && takes_values_read(state, other);
    });
}

}  // namespace

bool qualifier_left_to_rule(const ReaderState& state, const OutputSpec& target, const std::string& word) {
    const ModelVocabulary& vocabulary = state.reader.vocabulary;
    // The word qualifies the target's own noun as the question writes it, or its symbol written
    // for it ("total zb").
    const QuantityWords& own = state.words.of(target);
    const std::string noun = noun_of(own);
    const WordSet& asked = state.question.asked_head_forms;
    if (noun.empty() || (!asked.contains(noun) && !asked.contains(own.whole_symbol))) return false;
    if (sum_word_tells_quantities(state, word, target)) return false;
    const WordSet forms = forms_in_full(vocabulary, word);
    // An extreme ("maximum") changes the result wherever the model names one.
    if (holds_any(vocabulary.extremum_words, forms)) return false;
    size_t with_noun = 0;
    for (const OutputSpec& output : state.procedure.outputs) {
        const QuantityWords& words = state.words.of(output);
        // The word of another output of this capability may ask for that one.
        if (holds_any(words.named_with_synonyms, forms)) return false;
        const bool repeat = quantity_symbol(vocabulary, state.procedure, output.symbol) != output.symbol;
        if (!repeat && noun_of(words) == noun && (output.symbol == target.symbol || !narrowed_past_asked(state, words)))
            ++with_noun;
    }
    return with_noun == 1 && !named_by_another(state, forms, noun);
}

}  // namespace ov
