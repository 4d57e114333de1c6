#include "ask/named_in_full.h"

#include <algorithm>

#include "ask/readers/reader_state.h"
#include "ask/search/words.h"
#include "engine/solve/find_procedure.h"

namespace ov {

bool names_asked_output_in_full(const ModelPack& model, const SearchIndex& index, const ReaderModel& reader,
                                const std::vector<std::string>& known_words, const Reading& reading) {
    constexpr size_t FEWEST_WORDS = 2;
    if (known_words.size() < FEWEST_WORDS || !reading.complete() || !reading.target) return false;
    const ProcedureSpec* procedure = find_procedure(model.procedures, reading.capability);
    const OutputSpec* output = procedure == nullptr ? nullptr : declared_output(*procedure, *reading.target);
    if (output == nullptr) return false;
    const QuantityWords& words = reader.words_of(*procedure).of(*output);
    const auto of_output = [&](const std::string& word) {
        WordSet forms{word};
        add_words_in_full(reader.vocabulary, forms);
        return std::any_of(forms.begin(), forms.end(), [&](const std::string& form) {
            return words.words.contains(form) || words.named_with_synonyms.contains(form);
        });
    };
    if (!std::all_of(known_words.begin(), known_words.end(), of_output)) return false;
    const bool whole_head =
        !words.head.empty() && std::all_of(words.head.begin(), words.head.end(), [&](const std::string& head) {
            return std::find(known_words.begin(), known_words.end(), normalize_word(head)) != known_words.end();
        });
    const float threshold = distinctive_threshold(index);
    return whole_head || std::any_of(known_words.begin(), known_words.end(), [&](const std::string& word) {
               const auto weight = index.idf.find(word);
               return weight != index.idf.end() && weight->second >= threshold;
           });
}

}  // namespace ov
