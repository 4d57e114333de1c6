#include "ask/words/question_words.h"

#include "ask/readers/reader_state.h"
#include "ask/search/words.h"
#include "ask/words/asked_output.h"
#include "ask/words/unit_run.h"

namespace ov {

QuestionWords read_question_words(std::span<const Token> tokens, const ModelVocabulary& vocabulary) {
    QuestionWords question;
    question.tokens = tokens;
    question.vocabulary = &vocabulary;
    question.unit_flags = unit_tokens(tokens);
    question.words = question_word_set(tokens, vocabulary);
    question.words_outside_units = words_outside_units(tokens, question.unit_flags, vocabulary);
    read_asked_phrase(question);
    for (const std::string& word : question.asked_phrase.head)
        for (std::string& piece : content_words(word)) question.asked_pieces.insert(std::move(piece));
    return question;
}

}  // namespace ov
