#include "ask/condition_fit.h"

#include <algorithm>
#include <optional>
#include <string>

#include "ask/search/words.h"
#include "ask/words/reader_words.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

constexpr size_t FEWEST_NAME_WORDS_IN_CONDITION = 2;

// The words of the asked range after its first "at", in the model's words; empty when there is none.
WordSet condition_words(const QuestionWords& question) {
    const auto [from, end] = question.asked_range;
    WordSet words;
    bool after_at = false;
    for (size_t k = from; k < end; ++k) {
        const Token& token = question.tokens[k];
        if (token.kind != TokenKind::Word) continue;
        if (after_at)
            for (const std::string& piece : word_pieces(question.tokens.subspan(k, 1)))
                if (!is_stop_word(piece)) words.insert(normalize_word(piece));
        after_at = after_at || token.lower == "at";
    }
    add_words_in_full(*question.vocabulary, words);
    return words;
}

struct AskedOutputWords {
    const CapabilityWords* capability = nullptr;
    const QuantityWords* output = nullptr;
};

AskedOutputWords asked_output_words(const ModelPack& model, const ReaderModel& reader, const Reading& reading) {
    const ProcedureSpec* procedure = find_procedure(model.procedures, reading.capability);
    const OutputSpec* output =
        procedure == nullptr || !reading.target ? nullptr : declared_output(*procedure, *reading.target);
    if (output == nullptr) return {};
    const CapabilityWords& words = reader.words_of(*procedure);
    return {&words, &words.of(*output)};
}

// Whether the condition names the capability: every word of its name is said, enough of them in
// the condition, the modifier among them; and its asked output holds every asked word.
bool condition_names(const AskedOutputWords& other, const WordSet& condition, const QuestionWords& question,
                     const std::string& modifier, const WordSet& asked) {
    const WordSet& name = other.capability->distinctive_name;
    const size_t in_condition =
        std::count_if(name.begin(), name.end(), [&](const std::string& word) { return condition.contains(word); });
    return name.contains(modifier) && in_condition >= FEWEST_NAME_WORDS_IN_CONDITION &&
           std::all_of(name.begin(), name.end(),
                       [&](const std::string& word) { return question.words.contains(word); }) &&
           std::all_of(asked.begin(), asked.end(),
                       [&](const std::string& word) { return other.output->words.contains(word); });
}

// The modifier of the output, a head word before its noun, that the asked words leave out and the
// condition says; none when there is no such word.
std::optional<std::string> modifier_in_condition(const QuantityWords& output, const WordSet& asked,
                                                 const WordSet& condition) {
    for (size_t k = 0; k + 1 < output.head.size(); ++k) {
        const std::string word = normalize_word(output.head[k]);
        if (!asked.contains(word) && condition.contains(word)) return word;
    }
    return std::nullopt;
}

}  // namespace

void doubt_modifiers_of_a_named_condition(const ModelPack& model, const ReaderModel& reader,
                                          const QuestionWords& question, std::vector<Reading>& readings) {
    const WordSet condition = condition_words(question);
    if (condition.empty()) return;
    WordSet asked;
    for (const std::string& word : question.asked_words) asked.insert(word);
    std::vector<AskedOutputWords> outputs;
    for (const Reading& reading : readings)
        outputs.push_back(reading.complete() ? asked_output_words(model, reader, reading) : AskedOutputWords{});
    std::vector<std::optional<std::string>> doubted(readings.size());
    for (size_t r = 0; r < readings.size(); ++r) {
        if (outputs[r].output == nullptr) continue;
        const std::optional<std::string> modifier = modifier_in_condition(*outputs[r].output, asked, condition);
        if (!modifier) continue;
        for (size_t b = 0; b < readings.size() && !doubted[r]; ++b)
            if (b != r && outputs[b].output != nullptr && readings[b].capability != readings[r].capability &&
                condition_names(outputs[b], condition, question, *modifier, asked))
                doubted[r] = modifier;
    }
    for (size_t r = 0; r < readings.size(); ++r)
        if (doubted[r]) readings[r].doubts.push_back({DoubtKind::UnsaidModifier, {*doubted[r]}});
}

}  // namespace ov
