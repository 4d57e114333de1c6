// The output named after the asked words: "..., Fi?", "..., r2/r1", "zib flow k 2.5 glim ratio".

#include <algorithm>
#include <string>
#include <vector>

#include "ask/search/words.h"
#include "ask/words/asked_output.h"
#include "ask/words/asked_predicate.h"
#include "ask/words/framing.h"
#include "ask/words/question_words.h"
#include "ask/words/reader_words.h"
#include "ask/words/unit_variants.h"
#include "ask/words/written_notation.h"
#include "base/text/unicode_text.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

bool sets_off(const Token& token) { return is_mark_of(token, ">-:,?;\u2013\u2014"); }

// "zib flow k 2.5 glim ratio", "zib flow k 2.5, glim ratio": the words that close a question with no intent word after
// its last value, or after a mark that sets them off after it, normalised; none when the question has an intent word,
// states no value, or holds anything else after its last words (a closing "?" or "." aside, and a statement of the
// asker's after a "?": "...: glim? I already know the zab"), or holds a verb or its subject ("..., zib when it is").
std::vector<std::string> closing_words(const QuestionWords& question) {
    const std::span<const Token> tokens = question.tokens;
    if (tokens.empty() || asks_at(tokens, question.intent.first)) return {};
    const auto asks = std::find_if(tokens.rbegin(), tokens.rend(), [](const Token& t) { return t.text == "?"; });
    const bool stated = std::any_of(tokens.rbegin(), asks, [](const Token& t) { return is_subject_pronoun(t.lower); });
    size_t end = stated ? static_cast<size_t>(tokens.rend() - asks) : tokens.size();
    while (end > 0 && is_closing_mark(tokens[end - 1])) --end;
    size_t from = end;
    while (from > 0 && tokens[from - 1].kind == TokenKind::Word) --from;
    if (from == 0 || from == end) return {};
    // The words follow the last value, or a mark that sets them off after it ("... 3 kg -> glim ratio").
    if (!is_number(tokens[from - 1]) &&
        !(sets_off(tokens[from - 1]) && std::ranges::any_of(tokens.first(from), is_number)))
        return {};
    std::vector<std::string> words;
    for (size_t k = from; k < end; ++k) words.push_back(normal_word(tokens[k]));
    if (std::ranges::any_of(words, is_linking_verb) || std::ranges::any_of(words, is_subject_pronoun)) return {};
    return words;
}

// Symbols and words of the inputs label the values given ("for W 12 kN"); they name no output.
std::vector<std::string> naming_no_input(const CapabilityWords& capability, const std::vector<std::string>& words) {
    std::vector<std::string> kept;
    for (const std::string& word : words) {
        std::string normal = normalize_word(word);
        const bool labels_input = std::ranges::any_of(
            capability.inputs, [&](const QuantityWords& input) { return input.words_and_symbol.contains(normal); });
        if (character_count(normal) >= 3 && !labels_input) kept.push_back(std::move(normal));
    }
    return kept;
}

// The output whose symbol a closing word is, written in any case ("zb" for "Zb").
const OutputSpec* names_whole_symbol(const ProcedureSpec& procedure, const std::string& word) {
    return first_of(procedure.outputs, [&](const OutputSpec& output) { return lowers_to(output.symbol, word); });
}

}  // namespace

const OutputSpec* symbol_after_comma(const ProcedureSpec& procedure, const QuestionWords& question) {
    const auto [start, end] = question.intent;
    const std::span<const Token> tokens = question.tokens;
    if (end < start + 3 || end > tokens.size() || tokens[end - 1].kind != TokenKind::Word) return nullptr;
    if (is_mark_of(tokens[end - 2], ",>→")) return declared_output(procedure, tokens[end - 1].text);
    const std::optional<WrittenRatio> ratio = written_ratio(tokens.first(end), end - 2);
    if (!ratio || ratio->end != end || ratio->start <= start + 1 || !is_symbol(tokens[ratio->start - 1], ","))
        return nullptr;
    return sole(procedure.outputs,
                [&](const OutputSpec& output) { return ratio_names_symbol(ratio->text, output.symbol); });
}

const OutputSpec* symbol_among_described(const ProcedureSpec& procedure, const CapabilityWords& capability,
                                         const std::vector<std::string>& words, std::span<const Token> written) {
    const OutputSpec* named = nullptr;
    if (words.size() < 2) return nullptr;
    for (const std::string& word : words) {
        const auto letter = std::ranges::find(written, word, &Token::lower);
        const bool alone = letter != written.end() && (letter + 1 == written.end() || letter[1].text != "/");
        const OutputSpec* output = alone ? declared_output(procedure, letter->text) : nullptr;
        if (character_count(word) > 1) output = names_whole_symbol(procedure, word);
        if (output != nullptr && named == nullptr)
            named = output;
        else if (!capability.described.contains(word) || capability.symbols.contains(word))
            return nullptr;
    }
    return named;
}

std::optional<std::string> output_named_by_closing_words(const ProcedureSpec& procedure,
                                                         const CapabilityWords& capability,
                                                         const QuestionWords& question) {
    std::vector<std::string> closing;
    for (std::string& word : closing_words(question))
        if (!is_stop_word(word) && (character_count(word) >= 3 || names_whole_symbol(procedure, word)))
            closing.push_back(std::move(word));
    if (const OutputSpec* named = symbol_among_described(procedure, capability, closing, {})) return named->symbol;
    // Words an input holds every one of label a value, not the result.
    const auto labels_input = [&](const QuantityWords& input) { return holds_all(input.words_and_symbol, closing); };
    if (std::ranges::any_of(capability.inputs, labels_input)) return std::nullopt;
    // Repeats of one quantity in other units ("period in minutes") name that quantity; of others, the one whose name
    // ends with a lone closing noun ("zib 3 m glim" of the glim, not its ratio).
    std::vector<const OutputSpec*> fitting = outputs_fitting(capability, every_output(procedure), closing);
    const auto ends = [&](const OutputSpec* fit) {
        return listed(closing, capability.of(*fit).last_head) || listed(closing, capability.of(*fit).noun);
    };
    if (closing.size() == 1 && std::ranges::count_if(fitting, ends) == 1)
        std::erase_if(fitting, [&](const auto* fit) { return !ends(fit); });
    const std::optional<std::string> closed = choose_unit_variant(*question.vocabulary, procedure, fitting, question);
    const OutputSpec* output = closed ? declared_output(procedure, *closed) : nullptr;
    if (output == nullptr) return std::nullopt;
    const auto held = [&](const std::string& w) { return capability.of(*output).words_and_symbol.contains(w); };
    // Words name an output with the noun its meaning ends with ("static zorp" is no zorp ratio); one
    // word names it only as that noun or its whole symbol ("... -> Zb").
    if (closing.size() == 1 && names_whole_symbol(procedure, closing.front()) == output) return output->symbol;
    if (ends(output) && (closing.size() == 1 || std::ranges::count_if(closing, held) >= 2)) return output->symbol;
    return std::nullopt;
}

std::optional<std::string> output_named_after(const ProcedureSpec& procedure, const CapabilityWords& capability,
                                              const QuestionWords& question) {
    const std::vector<const OutputSpec*> fitting =
        outputs_fitting(capability, every_output(procedure), naming_no_input(capability, question.asked_phrase.tail));
    if (fitting.size() == 1) return fitting.front()->symbol;
    return output_named_by_closing_words(procedure, capability, question);
}

}  // namespace ov
