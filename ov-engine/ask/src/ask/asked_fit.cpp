#include "ask/asked_fit.h"

#include <algorithm>
#include <optional>
#include <string>

#include "ask/search/words.h"
#include "ask/words/reader_words.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

// The asked words the reading's output has, or none when the reading has no output asked.
std::optional<WordSet> fitted_words(const ModelPack& model, const ReaderModel& reader, const Reading& reading,
                                    const std::vector<std::string>& asked) {
    const ProcedureSpec* procedure = find_procedure(model.procedures, reading.capability);
    const OutputSpec* output =
        procedure == nullptr || !reading.target ? nullptr : declared_output(*procedure, *reading.target);
    if (output == nullptr) return std::nullopt;
    const WordSet& words = reader.words_of(*procedure).of(*output).words;
    WordSet fitted;
    for (const std::string& word : asked)
        if (words.contains(word)) fitted.insert(word);
    return fitted;
}

bool holds_all(const WordSet& larger, const WordSet& smaller) {
    return std::all_of(smaller.begin(), smaller.end(), [&](const std::string& word) { return larger.contains(word); });
}

}  // namespace

void doubt_outputs_fitting_less(const ModelPack& model, const ReaderModel& reader, const QuestionWords& question,
                                std::vector<Reading>& readings) {
    if (question.asked_ratio) return;  // a written ratio names its result exactly
    std::vector<std::string> asked;
    for (const auto* part : {&question.asked_phrase.head, &question.asked_phrase.tail})
        for (const std::string& word : *part) {
            std::string normal = normalize_word(word);
            if (!is_generic_word(normal) && !is_stop_word(normal)) asked.push_back(std::move(normal));
        }
    if (asked.empty()) return;
    std::vector<std::optional<WordSet>> fitted;
    for (const Reading& reading : readings)
        fitted.push_back(reading.complete() ? fitted_words(model, reader, reading, asked) : std::nullopt);
    std::vector<std::optional<Doubt>> doubts(readings.size());
    for (size_t b = 0; b < readings.size(); ++b) {
        if (!fitted[b]) continue;
        for (size_t r = 0; r < readings.size() && !doubts[b]; ++r) {
            if (r == b || !fitted[r] || readings[r].capability == readings[b].capability ||
                fitted[r]->size() <= fitted[b]->size() || !holds_all(*fitted[r], *fitted[b]))
                continue;
            for (const std::string& word : asked)
                if (fitted[r]->contains(word) && !fitted[b]->contains(word)) {
                    const ProcedureSpec* theirs = find_procedure(model.procedures, readings[r].capability);
                    doubts[b] = Doubt{DoubtKind::FitsAnotherResult, {word, theirs->name}};
                    break;
                }
        }
    }
    for (size_t b = 0; b < readings.size(); ++b)
        if (doubts[b]) readings[b].doubts.push_back(std::move(*doubts[b]));
}

}  // namespace ov
