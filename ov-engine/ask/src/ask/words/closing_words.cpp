/*
 * Takes the words that end a question with no asking word: it trims end marks, walks back over the
 * unbroken run of words, then accepts the run only if a number, or a mark with a number somewhere
 * before it, stands right in front.
 */
#include "ask/words/closing_words.h"

#include "ask/search/words.h"
#include "ask/words/reader_words.h"
#include "ask/words/request_verb.h"

namespace ov {
namespace {

bool sets_off(const Token& token) {
    if (token.kind != TokenKind::Symbol) return false;
    const std::string& text = token.text;
    return text == ">" || text == "-" || text == ":" || text == "?" || text == ";" || text == "\u2013" ||
           text == "\u2014";
}

// The number may stand any distance before `end`, so a unit between it and the mark does no harm.
bool value_before(std::span<const Token> tokens, size_t end) {
    for (size_t k = 0; k < end; ++k)
        if (tokens[k].kind == TokenKind::Number) return true;
    return false;
}

}  // namespace

std::vector<std::string> closing_words(const QuestionWords& question) {
    const std::span<const Token> tokens = question.tokens;
    if (tokens.empty() || asks_at(tokens, question.intent.first)) return {};
    size_t end = tokens.size();
    while (end > 0 && std::string_view("?.!").find(tokens[end - 1].text) != std::string_view::npos) --end;
    // "k 2.5 glim ratio?" gives end 4 and from 2, just past the number.
    size_t from = end;
    while (from > 0 && tokens[from - 1].kind == TokenKind::Word) --from;
    // Past this check the run is not empty and tokens[from - 1] exists.
    if (from == 0 || from == end) return {};
    // The words follow the last value, or a mark that sets them off after it ("... 3 kg -> glim ratio").
    const bool after_value = tokens[from - 1].kind == TokenKind::Number;
    if (!after_value && !(sets_off(tokens[from - 1]) && value_before(tokens, from - 1))) return {};
    std::vector<std::string> words;
    for (size_t k = from; k < end; ++k) words.push_back(normalize_word(plain_word(tokens[k])));
    return words;
}

}  // namespace ov
