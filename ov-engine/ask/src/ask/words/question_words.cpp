#include "ask/words/question_words.h"

#include <algorithm>

#include "ask/search/words.h"
#include "ask/words/asked_output.h"
#include "ask/words/typed_numbers.h"
#include "ask/words/unit_run.h"
#include "ask/words/unit_variants.h"

namespace ov {

WordSet question_word_set(std::span<const Token> tokens, const ModelVocabulary& vocabulary) {
    WordSet words;
    for (const std::string& piece : word_pieces(tokens)) words.insert(normalize_word(piece));
    add_words_in_full(vocabulary, words);
    return words;
}

WordSet words_outside_units(std::span<const Token> tokens, const std::vector<bool>& in_unit,
                            const ModelVocabulary& vocabulary) {
    std::vector<Token> words;
    for (size_t k = 0; k < tokens.size(); ++k)
        if (!in_unit[k]) words.push_back(tokens[k]);
    return question_word_set(words, vocabulary);
}

namespace {

// The count written "2 x" right before the value at `p`, where there is one.
const CountedValue* times_count_of(const QuestionWords& question, size_t p) {
    const auto found = std::find_if(question.counted.begin(), question.counted.end(),
                                    [&](const CountedValue& c) { return c.times && c.value_at == p; });
    return found == question.counted.end() ? nullptr : &*found;
}

// The words around each number, which every capability's reading weighs its values by. The
// words of a value written "2 x 15 kN" stand before its count ("zorp 2 x 15 kN").
std::vector<std::optional<NumberContext>> number_contexts(const QuestionWords& question) {
    const std::span<const Token> tokens = question.tokens;
    std::vector<std::optional<NumberContext>> contexts(tokens.size());
    for (size_t p = 0; p < tokens.size(); ++p) {
        if (tokens[p].kind != TokenKind::Number) continue;
        const bool percent = p + 1 < tokens.size() && tokens[p + 1].text == "%";
        const std::optional<UnitRun>& unit = question.units_after[p];
        const size_t span = percent ? 1 : unit ? unit->count : 0;
        const CountedValue* count = times_count_of(question, p);
        const size_t from = count == nullptr ? p : count->count_at;
        contexts[p] = NumberContext{span, value_context_words(tokens, from, p - from + span, *question.vocabulary)};
    }
    return contexts;
}

std::vector<bool> implied_phrase_starts(std::span<const Token> tokens, const ModelVocabulary& vocabulary) {
    std::vector<bool> starts(tokens.size(), false);
    for (size_t k = 0; k < tokens.size(); ++k)
        starts[k] = tokens[k].kind == TokenKind::Word &&
                    std::any_of(vocabulary.implied_inputs.begin(), vocabulary.implied_inputs.end(),
                                [&](const ImpliedInput& rule) {
                                    return !rule.value.empty() && !rule.phrase.empty() &&
                                           tokens[k].lower.starts_with(rule.phrase.front());
                                });
    return starts;
}

}  // namespace

QuestionWords read_question_words(std::span<const Token> tokens, const ModelVocabulary& vocabulary,
                                  std::span<const Dimension> model_dimensions) {
    QuestionWords question;
    question.tokens = tokens;
    question.vocabulary = &vocabulary;
    question.units_after = units_after_numbers(tokens);
    drop_foreign_unit_labels(tokens, model_dimensions, question.units_after);
    question.counted = counted_values(tokens, question.units_after, vocabulary);
    question.number_contexts = number_contexts(question);
    question.references = stated_references(tokens, question.units_after, vocabulary);
    question.implied_phrase_starts = implied_phrase_starts(tokens, vocabulary);
    question.unit_flags = unit_tokens(question.units_after);
    for (size_t k = 0; k < tokens.size(); ++k) question.qualified_units.push_back(qualifier_at(tokens, k, vocabulary));
    question.words = question_word_set(tokens, vocabulary);
    question.words_outside_units = words_outside_units(tokens, question.unit_flags, vocabulary);
    read_asked_phrase(question);
    question.unit_asked = asked_unit(tokens, question.intent);
    question.count_asked = asked_count(tokens, question.intent);
    for (const std::string& word : question.asked_phrase.head)
        for (std::string& piece : content_words(word)) question.asked_pieces.insert(std::move(piece));
    return question;
}

}  // namespace ov
