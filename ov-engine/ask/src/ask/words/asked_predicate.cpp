#include "ask/words/asked_predicate.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "ask/search/words.h"
#include "ask/words/asked_output.h"
#include "ask/words/question_words.h"
#include "ask/words/reader_words.h"
#include "base/text/unicode_text.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

// Words past which the predicate names no more of the asked quantity: givens ("when ..."), a need's goal ("needed to").
constexpr std::array<std::string_view, 6> CLAUSE_OPENERS = {"when", "while", "if", "during", "needed", "required"};

// How many of the words the output holds, either written in any of the model's forms of the other.
size_t held_by(const ModelVocabulary& vocabulary, const CapabilityWords& capability, const OutputSpec& output,
               const std::vector<WordSet>& words) {
    WordSet held = capability.of(output).words_and_symbol;
    add_words_in_full(vocabulary, held);
    return static_cast<size_t>(
        std::ranges::count_if(words, [&](const WordSet& forms) { return holds_any(held, forms); }));
}

}  // namespace

std::vector<std::string> asked_predicate_words(std::span<const Token> tokens, size_t from) {
    size_t k = from;
    // The asked noun: words up to the linking verb, nothing else between.
    while (k < tokens.size() && tokens[k].kind == TokenKind::Word && !is_linking_verb(tokens[k].lower)) ++k;
    if (k == from || k >= tokens.size() || !is_linking_verb(tokens[k].lower)) return {};
    std::vector<std::string> words;
    const auto opens_clause = [](const Token& token) { return listed(CLAUSE_OPENERS, token.lower); };
    for (++k; k < tokens.size() && !is_mark_of(tokens[k], ".?!") && !opens_clause(tokens[k]); ++k) {
        if (tokens[k].kind != TokenKind::Word) return {};  // a value: the sentence gives, not asks
        std::string word = normalize_word(tokens[k].lower);
        if (character_count(word) >= 3 && !is_stop_word(word) && !is_generic_word(word)) words.push_back(word);
    }
    return words;
}

std::optional<std::string> output_told_by_predicate(const ProcedureSpec& procedure, const CapabilityWords& capability,
                                                    const QuestionWords& question, const std::string& chosen) {
    if (question.asked_predicate.empty()) return std::nullopt;
    std::vector<WordSet> words;
    for (const std::string& word : question.asked_predicate) words.push_back(forms_in_full(*question.vocabulary, word));
    const OutputSpec* asked = declared_output(procedure, chosen);
    if (asked == nullptr) return std::nullopt;
    const size_t held_by_chosen = held_by(*question.vocabulary, capability, *asked, words);
    std::vector<const OutputSpec*> alike;
    for (const OutputSpec& output : procedure.outputs)
        if (output.kind == asked->kind && output.symbol != chosen) alike.push_back(&output);
    const std::vector<const OutputSpec*> told = scoring_most(
        alike, std::max<size_t>(2, held_by_chosen + 1),
        [&](const OutputSpec& output) { return held_by(*question.vocabulary, capability, output, words); });
    if (told.size() != 1) return std::nullopt;
    return told.front()->symbol;
}

}  // namespace ov
