#include "ask/words/question_words.h"

#include "ask/search/words.h"
#include "ask/words/asked_output.h"
#include "ask/words/typed_numbers.h"
#include "ask/words/unit_run.h"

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

QuestionWords read_question_words(std::span<const Token> tokens, const ModelVocabulary& vocabulary) {
    QuestionWords question;
    question.tokens = tokens;
    question.vocabulary = &vocabulary;
    question.units_after = units_after_numbers(tokens);
    question.unit_flags = unit_tokens(question.units_after);
    for (size_t k = 0; k < tokens.size(); ++k) question.qualified_units.push_back(qualifier_at(tokens, k, vocabulary));
    question.words = question_word_set(tokens, vocabulary);
    question.words_outside_units = words_outside_units(tokens, question.unit_flags, vocabulary);
    read_asked_phrase(question);
    question.unit_asked = asked_unit(tokens);
    for (const std::string& word : question.asked_phrase.head)
        for (std::string& piece : content_words(word)) question.asked_pieces.insert(std::move(piece));
    return question;
}

}  // namespace ov
