#include "ask/words/closing_words.h"

#include "ask/search/words.h"
#include "ask/words/asked_output.h"
#include "ask/words/reader_words.h"

namespace ov {

std::vector<std::string> closing_words(const QuestionWords& question) {
    const std::span<const Token> tokens = question.tokens;
    if (tokens.empty() || is_intent_word(tokens[question.intent.first])) return {};
    size_t end = tokens.size();
    while (end > 0 && (tokens[end - 1].text == "?" || tokens[end - 1].text == ".")) --end;
    size_t from = end;
    while (from > 0 && tokens[from - 1].kind == TokenKind::Word) --from;
    if (from == 0 || from == end || tokens[from - 1].kind != TokenKind::Number) return {};
    std::vector<std::string> words;
    for (size_t k = from; k < end; ++k) words.push_back(normalize_word(plain_word(tokens[k])));
    return words;
}

}  // namespace ov
