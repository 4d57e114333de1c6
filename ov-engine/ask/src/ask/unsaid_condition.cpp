#include "ask/unsaid_condition.h"

#include <algorithm>
#include <optional>
#include <string>

#include "ask/search/words.h"
#include "ask/words/asked_output.h"
#include "ask/words/reader_words.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

// The content words of the condition an output's meaning states after "at" ("at the peak"),
// up to the next mark; empty when it states none.
std::vector<std::string> condition_words(const QuantityWords& output) {
    std::vector<std::string> words;
    const auto at = std::find_if(output.meaning.begin(), output.meaning.end(), [](const Token& token) {
        return token.kind == TokenKind::Word && token.lower == "at";
    });
    for (auto token = at == output.meaning.end() ? at : at + 1;
         token != output.meaning.end() && token->kind == TokenKind::Word; ++token) {
        std::string word = normalize_word(plain_word(*token));
        if (word.size() >= 3 && !is_generic_word(word) && !is_stop_word(word)) words.push_back(std::move(word));
    }
    return words;
}

// Whether the rival names the output's quantity plainly: every head word of the output is one
// of the rival's ("zoom angle" of "glorp zoom angle"), and the question says each of those.
bool names_plainly(const QuantityWords& rival, const QuantityWords& output, const WordSet& question) {
    WordSet rival_head;
    for (const std::string& word : rival.head) rival_head.insert(normalize_word(word));
    return !unsaid_modifier(rival, question) &&
           std::all_of(output.head.begin(), output.head.end(),
                       [&](const std::string& word) { return rival_head.contains(normalize_word(word)); });
}

const QuantityWords* asked_output_words(const ModelPack& model, const ReaderModel& reader, const Reading& reading) {
    const ProcedureSpec* procedure = find_procedure(model.procedures, reading.capability);
    const OutputSpec* output =
        procedure == nullptr || !reading.target ? nullptr : declared_output(*procedure, *reading.target);
    return output == nullptr ? nullptr : &reader.words_of(*procedure).of(*output);
}

// The first word of the output's condition when the question says none of them.
std::optional<std::string> unsaid_condition(const QuantityWords& output, const WordSet& question) {
    const std::vector<std::string> words = condition_words(output);
    if (words.empty() ||
        std::any_of(words.begin(), words.end(), [&](const std::string& word) { return question.contains(word); }))
        return std::nullopt;
    return words.front();
}

// A reading held back only by inputs the question does not give, and perhaps by a word that
// would tell it from a sibling capability: the question names its quantity all the same.
bool lacks_only_inputs(const Reading& reading) {
    return !reading.needs.empty() && reading.unread == 0 &&
           std::all_of(reading.doubts.begin(), reading.doubts.end(),
                       [](const Doubt& doubt) { return doubt.kind == DoubtKind::UnsaidSibling; });
}

}  // namespace

void doubt_unsaid_conditions(const ModelPack& model, const ReaderModel& reader, const QuestionWords& question,
                             std::vector<Reading>& readings) {
    if (readings.empty() || !lacks_only_inputs(readings.front())) return;
    const QuantityWords* plain = asked_output_words(model, reader, readings.front());
    if (plain == nullptr || unsaid_condition(*plain, question.words)) return;
    for (Reading& reading : readings) {
        const QuantityWords* output = reading.complete() ? asked_output_words(model, reader, reading) : nullptr;
        if (output == nullptr || reading.capability == readings.front().capability ||
            !names_plainly(*plain, *output, question.words))
            continue;
        if (const std::optional<std::string> condition = unsaid_condition(*output, question.words))
            reading.doubts.push_back({DoubtKind::UnsaidModifier, {*condition}});
    }
}

}  // namespace ov
