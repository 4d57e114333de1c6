#include "ask/named_otherwise.h"

#include <algorithm>
#include <optional>
#include <string>

#include "ask/readers/reader_state.h"
#include "ask/unused_words.h"
#include "base/text/unicode_text.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

bool distinctive(const SearchIndex& index, const std::string& word) {
    const auto weight = index.idf.find(word);
    return weight != index.idf.end() && weight->second >= distinctive_threshold(index);
}

// Whether the question says the word in a form the model writes it, or by a stem of four letters or more.
bool said(const ModelVocabulary& vocabulary, const QuestionWords& question, const std::string& word) {
    WordSet forms{word};
    add_words_in_full(vocabulary, forms);
    return std::any_of(forms.begin(), forms.end(),
                       [&](const std::string& form) { return question.words.contains(form); }) ||
           std::any_of(question.words.begin(), question.words.end(), [&](const std::string& written) {
               return character_count(written) >= 4 && word.starts_with(written);
           });
}

// The first distinctive word of the capability's name that the question never says.
std::optional<std::string> unsaid_name_word(const SearchIndex& index, const ModelVocabulary& vocabulary,
                                            const CapabilityWords& capability, const QuestionWords& question) {
    std::vector<std::string> words(capability.distinctive_name.begin(), capability.distinctive_name.end());
    std::sort(words.begin(), words.end());
    for (const std::string& word : words)
        if (distinctive(index, word) && !said(vocabulary, question, word)) return word;
    return std::nullopt;
}

bool uses_word(const ModelVocabulary& vocabulary, const CapabilityWords& capability, const std::string& word) {
    WordSet forms{word};
    add_words_in_full(vocabulary, forms);
    return std::any_of(forms.begin(), forms.end(), [&](const std::string& form) {
        return capability.known.contains(form) || capability.all.contains(form);
    });
}

// The doubt of a reading whose capability another one's name in the question displaces, if any.
std::optional<Doubt> named_otherwise(const ModelPack& model, const SearchIndex& index, const ReaderModel& reader,
                                     const QuestionWords& question, const std::vector<Reading>& readings,
                                     const Reading& reading) {
    const ProcedureSpec* procedure = find_procedure(model.procedures, reading.capability);
    if (procedure == nullptr || !reading.complete()) return std::nullopt;
    const CapabilityWords& own = reader.words_of(*procedure);
    const std::optional<std::string> unsaid = unsaid_name_word(index, reader.vocabulary, own, question);
    if (!unsaid) return std::nullopt;
    std::vector<std::string> words(question.words_outside_units.begin(), question.words_outside_units.end());
    std::sort(words.begin(), words.end());
    for (const std::string& word : words) {
        if (is_generic_word(word) || reader.vocabulary.scene_words.contains(word) || !distinctive(index, word) ||
            uses_word(reader.vocabulary, own, word) || reads_as_value(reading, word))
            continue;
        for (const Reading& other : readings) {
            const ProcedureSpec* theirs = find_procedure(model.procedures, other.capability);
            if (theirs == nullptr || theirs == procedure || !other.target || !reads_asked_quantity(other) ||
                !reader.words_of(*theirs).distinctive_name.contains(word) ||
                unsaid_name_word(index, reader.vocabulary, reader.words_of(*theirs), question))
                continue;
            return Doubt{DoubtKind::NamesAnother, {word, theirs->name, *unsaid}};
        }
    }
    return std::nullopt;
}

}  // namespace

void doubt_readings_named_otherwise(const ModelPack& model, const SearchIndex& index, const ReaderModel& reader,
                                    const QuestionWords& question, std::vector<Reading>& readings) {
    std::vector<std::optional<Doubt>> doubts;
    for (const Reading& reading : readings)
        doubts.push_back(named_otherwise(model, index, reader, question, readings, reading));
    for (size_t r = 0; r < readings.size(); ++r)
        if (doubts[r]) readings[r].doubts.push_back(std::move(*doubts[r]));
}

}  // namespace ov
