#include "ask/asked_fit.h"

#include <algorithm>
#include <optional>
#include <string>

#include "ask/search/words.h"
#include "ask/words/asked_output.h"
#include "ask/words/reader_words.h"
#include "engine/solve/find_procedure.h"

namespace ov {

AskedOutputWords asked_output_words(const ModelPack& model, const ReaderModel& reader, const Reading& reading) {
    const ProcedureSpec* procedure = find_procedure(model.procedures, reading.capability);
    const OutputSpec* output =
        procedure == nullptr || !reading.target ? nullptr : declared_output(*procedure, *reading.target);
    if (output == nullptr) return {};
    const CapabilityWords& words = reader.words_of(*procedure);
    return {&words, &words.of(*output)};
}

namespace {

// The asked words the reading's output has, or none when the reading has no output asked.
std::optional<WordSet> fitted_words(const ModelPack& model, const ReaderModel& reader, const Reading& reading,
                                    const std::vector<std::string>& asked) {
    const QuantityWords* output = asked_output_words(model, reader, reading).output;
    if (output == nullptr) return std::nullopt;
    WordSet fitted;
    for (const std::string& word : asked)
        if (output->words.contains(word)) fitted.insert(word);
    return fitted;
}

constexpr size_t FEWEST_NAME_WORDS_IN_CONDITION = 2;

// The words of the asked range after its first "at", in the model's words; empty when there is none.
WordSet condition_words(const QuestionWords& question) {
    const auto [from, end] = question.asked_range;
    const std::span<const Token> asked = question.tokens.subspan(from, end - from);
    const auto at = std::ranges::find(asked, "at", &Token::lower);
    WordSet words;
    if (at != asked.end())
        for (const std::string& piece : word_pieces(std::span(at + 1, asked.end())))
            if (!is_stop_word(piece)) words.insert(normalize_word(piece));
    add_words_in_full(*question.vocabulary, words);
    return words;
}

// Whether the condition names the capability: every word of its name is said, enough of them in
// the condition, the modifier among them; and its asked output holds every asked word.
bool condition_names(const AskedOutputWords& other, const WordSet& condition, const QuestionWords& question,
                     const std::string& modifier, const WordSet& asked) {
    const WordSet& name = other.capability->distinctive_name;
    return name.contains(modifier) && count_held(condition, name) >= FEWEST_NAME_WORDS_IN_CONDITION &&
           holds_all(question.words, name) && holds_all(other.output->words, asked);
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

// The content words of the condition an output's meaning states after "at" ("at the peak"),
// up to the next mark; empty when it states none.
std::vector<std::string> condition_words(const QuantityWords& output) {
    std::vector<std::string> words;
    const auto at = std::ranges::find(output.meaning, "at", &Token::lower);
    for (auto token = at == output.meaning.end() ? at : at + 1;
         token != output.meaning.end() && token->kind == TokenKind::Word; ++token) {
        std::string word = normal_word(*token);
        if (word.size() >= 3 && !is_generic_word(word) && !is_stop_word(word)) words.push_back(std::move(word));
    }
    return words;
}

// Whether the rival names the output's quantity plainly: every head word of the output is one
// of the rival's ("zoom angle" of "glorp zoom angle"), and the question says each of those.
bool names_plainly(const QuantityWords& rival, const QuantityWords& output, const WordSet& question) {
    return !unsaid_modifier(rival, question) && holds_all(normal_word_set(rival.head), output.head, normalize_word);
}

// The first word of the output's condition when the question says none of them.
std::optional<std::string> unsaid_condition(const QuantityWords& output, const WordSet& question) {
    const std::vector<std::string> words = condition_words(output);
    if (words.empty() || holds_any(question, words)) return std::nullopt;
    return words.front();
}

// A reading held back only by inputs the question does not give, and perhaps by a word that
// would tell it from a sibling capability: the question names its quantity all the same.
bool lacks_only_inputs(const Reading& reading) {
    return !reading.needs.empty() && reading.unread == 0 && std::ranges::all_of(reading.doubts, [](const Doubt& doubt) {
        return doubt.kind == DoubtKind::UnsaidSibling;
    });
}

constexpr size_t LEFT_OUT_REACH = 4;

// Whether a word leaving something out ("no", "ignoring") stands a few words before the word at
// `k`, with only words and commas between: "ignoring drag and gravity" names no quantity asked.
bool left_out_at(std::span<const Token> tokens, size_t k) {
    for (size_t j = k; j-- > 0 && k - j <= LEFT_OUT_REACH;) {
        if (leaves_out(tokens[j].lower)) return true;
        if (tokens[j].kind != TokenKind::Word && !is_symbol(tokens[j], ",")) return false;
    }
    return false;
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
    add_doubts(readings, [&](size_t b) -> std::optional<Doubt> {
        for (size_t r = 0; r < readings.size() && fitted[b]; ++r) {
            if (r == b || !fitted[r] || readings[r].capability == readings[b].capability ||
                fitted[r]->size() <= fitted[b]->size() || !holds_all(*fitted[r], *fitted[b]))
                continue;
            for (const std::string& word : asked)
                if (fitted[r]->contains(word) && !fitted[b]->contains(word))
                    return Doubt{DoubtKind::FitsAnotherResult,
                                 {word, find_procedure(model.procedures, readings[r].capability)->name}};
        }
        return std::nullopt;
    });
}

void doubt_modifiers_of_a_named_condition(const ModelPack& model, const ReaderModel& reader,
                                          const QuestionWords& question, std::vector<Reading>& readings) {
    const WordSet condition = condition_words(question);
    if (condition.empty()) return;
    const WordSet asked = word_set(question.asked_words);
    std::vector<AskedOutputWords> outputs;
    for (const Reading& reading : readings)
        outputs.push_back(reading.complete() ? asked_output_words(model, reader, reading) : AskedOutputWords{});
    add_doubts(readings, [&](size_t r) -> std::optional<Doubt> {
        if (outputs[r].output == nullptr) return std::nullopt;
        const std::optional<std::string> modifier = modifier_in_condition(*outputs[r].output, asked, condition);
        if (!modifier) return std::nullopt;
        for (size_t b = 0; b < readings.size(); ++b)
            if (b != r && outputs[b].output != nullptr && readings[b].capability != readings[r].capability &&
                condition_names(outputs[b], condition, question, *modifier, asked))
                return Doubt{DoubtKind::UnsaidModifier, {*modifier}};
        return std::nullopt;
    });
}

void doubt_unsaid_conditions(const ModelPack& model, const ReaderModel& reader, const QuestionWords& question,
                             std::vector<Reading>& readings) {
    if (readings.empty() || !lacks_only_inputs(readings.front())) return;
    const QuantityWords* plain = asked_output_words(model, reader, readings.front()).output;
    if (plain == nullptr || unsaid_condition(*plain, question.words)) return;
    for (Reading& reading : readings) {
        const QuantityWords* output = reading.complete() ? asked_output_words(model, reader, reading).output : nullptr;
        if (output == nullptr || reading.capability == readings.front().capability ||
            !names_plainly(*plain, *output, question.words))
            continue;
        if (const std::optional<std::string> condition = unsaid_condition(*output, question.words))
            reading.doubts.push_back({DoubtKind::UnsaidModifier, {*condition}});
    }
}

void doubt_results_named_by_more_words(const ModelPack& model, const ReaderModel& reader, const QuestionWords& question,
                                       std::vector<Reading>& readings) {
    if (readings.empty() || !lacks_only_inputs(readings.front())) return;
    const Reading& best = readings.front();
    const QuantityWords* named = asked_output_words(model, reader, best).output;
    if (named == nullptr) return;
    const std::string& name = find_procedure(model.procedures, best.capability)->name;
    for (Reading& reading : readings) {
        const AskedOutputWords own = reading.complete() && reading.capability != best.capability
                                         ? asked_output_words(model, reader, reading)
                                         : AskedOutputWords{};
        if (own.output == nullptr || own.output->dimension != named->dimension) continue;
        const auto named_beyond = [&](const std::string& word) {
            return named->words.contains(word) && reader.quantity_words.contains(word) &&
                   !own.capability->all.contains(word) && !is_generic_word(word);
        };
        const std::span<const Token> tokens = question.tokens;
        for (size_t k = 0; k < tokens.size(); ++k) {
            const std::string word = normal_word_at(tokens, k);
            if (named_beyond(word) && !left_out_at(tokens, k)) {
                reading.doubts.push_back({DoubtKind::FitsAnotherResult, {word, name}});
                break;
            }
        }
    }
}

}  // namespace ov
