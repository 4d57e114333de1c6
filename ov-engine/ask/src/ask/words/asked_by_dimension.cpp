
/*
 * Picks an output by its physical dimension when the question says only what sort of quantity it
 * wants, through a "how" question or a single noun that is a kind of the model. Either way the
 * question is turned into dimensions, and one shared search looks for the only output that has
 * them, then gives it in the asked unit. The small word tests at the top recognise the verbs and
 * subjects such questions are built with.
 */
#include <array>
#include <string_view>
#include <vector>

#include "ask/words/asked_output.h"
#include "ask/words/reader_words.h"
#include "ask/words/unit_variants.h"
#include "engine/units/unit.h"

namespace ov {

bool is_auxiliary(std::string_view word) {
    static constexpr std::array<std::string_view, 8> AUXILIARIES = {"do",    "does", "did",   "can",
                                                                    "could", "will", "would", "should"};
    return listed(AUXILIARIES, word);
}

bool is_subject_pronoun(std::string_view word) {
    return listed(std::array<std::string_view, 8>{"i", "im", "you", "he", "she", "it", "we", "they"}, word);
}

// "how dense is the air": after a linking verb too, the words say what the adverb measures.
bool subject_after_how(std::span<const Token> tokens, size_t intent, size_t from) {
    // In "how dense is the air" with `intent` at 0, the verb is token 2 and the subject starts at
    // `from` 3. Checking `from` against the size first also keeps the three reads after `intent`
    // in range.
    return from == intent + 3 && from < tokens.size() && tokens[intent].lower == "how" &&
           tokens[intent + 1].kind == TokenKind::Word &&
           (is_auxiliary(tokens[intent + 2].lower) || is_linking_verb(tokens[intent + 2].lower));
}

namespace {

// "how high is it when the motor burns out": a word of the clause of time after the asked words.
bool said_in_time_clause(const QuestionWords& question, const WordSet& words) {
    static constexpr std::array<std::string_view, 4> OPENERS = {"when", "before", "until", "once"};
    const std::span<const Token> tokens = question.tokens.subspan(question.intent.first);
    auto k = std::ranges::find_if(tokens, [](const Token& token) { return listed(OPENERS, token.lower); });
    // Reading starts at the first opener after the intent and stops at a sentence mark; a comma
    // does not end the clause. Without an opener `k` is already at the end and the answer is
    // false.
    for (; k != tokens.end() && !is_mark_of(*k, ".?!"); ++k)
        if (words.contains(normalize_word(k->lower))) return true;
    return false;
}

// The output alone of the dimensions, its repeats in other units counted once, in the unit asked for;
// of several, the one a clause of time names.
std::optional<std::string> output_of_dimensions(const ProcedureSpec& procedure, const CapabilityWords& capability,
                                                const QuestionWords& question,
                                                const std::vector<Dimension>& dimensions) {
    // Repeats in other units are skipped, else one quantity given in two units would count as two
    // outputs and `sole` would find none.
    const auto of_dimensions = [&](const OutputSpec& output) {
        const std::optional<Dimension>& dimension = capability.of(output).dimension;
        return quantity_symbol(*question.vocabulary, procedure, output.symbol) == output.symbol && dimension &&
               listed(dimensions, *dimension);
    };
    const OutputSpec* found = sole(procedure.outputs, of_dimensions);
    // Reached when no output or several have the dimensions. With none this search fails too, as
    // it repeats the same test; with two, the one that alone holds a word of the time clause wins.
    if (found == nullptr)
        found = sole(procedure.outputs, [&](const OutputSpec& output) {
            return of_dimensions(output) && said_in_time_clause(question, capability.of(output).words);
        });
    if (found == nullptr) return std::nullopt;
    return in_asked_unit(*question.vocabulary, procedure, found->symbol, question);
}

}  // namespace

std::optional<std::string> output_of_how_dimension(const ModelPack& model, const ProcedureSpec& procedure,
                                                   const CapabilityWords& capability, const QuestionWords& question) {
    if (!question.how_subject) return std::nullopt;
    const HowAsked* how = how_asked(*question.vocabulary, question.tokens, question.intent.first);
    // An empty quantity passes, but a named one must be a kind of this model.
    if (how == nullptr || (!how->quantity.empty() && !model.kinds.contains(how->quantity)) || how->units.empty())
        return std::nullopt;
    return output_of_dimensions(procedure, capability, question, how->dimensions);
}

std::optional<std::string> output_of_kind_noun(const ModelPack& model, const ProcedureSpec& procedure,
                                               const CapabilityWords& capability, const QuestionWords& question) {
    const PhraseWords& asked = question.asked_phrase;
    if (asked.head.size() != 1) return std::nullopt;
    // The first form found among the kinds settles the result: when its dimension gives no single
    // output, no further form is tried.
    for (const std::string& form : forms_in_full(*question.vocabulary, normalize_word(asked.head.front())))
        if (const auto kind = model.kinds.find(form); kind != model.kinds.end())
            return output_of_dimensions(procedure, capability, question, {kind->second.dim});
    return std::nullopt;
}

}  // namespace ov
