/*
 * Judges a value by its neighbours on both sides: the word before it, past one article, must be a
 * fitting preposition, and then the words after its unit are checked against the input's words.
 */
#include "ask/readers/reader_state.h"

#include <string>

#include "ask/search/words.h"
#include "ask/words/reader_words.h"

namespace ov {
namespace {

// The value has words of its own after it, all of them the input's: "for 2 km height".
bool own_words_are_the_input(std::span<const Token> tokens, size_t after, const WordSet& input_words) {
    bool own = false;
    for (size_t k = after; k < tokens.size() && tokens[k].kind == TokenKind::Word; ++k) {
        const std::string word = normalize_word(plain_word(tokens[k]));
        // Ends the name here, so later words cannot reject it; plain stop words are skipped and do
        // not count as own words.
        if (is_phrase_stop_word(plain_word(tokens[k]))) break;
        if (is_stop_word(word)) continue;
        if (!input_words.contains(word)) return false;
        own = true;
    }
    return own;
}

}  // namespace

bool introduced_as_condition(std::span<const Token> tokens, size_t position, size_t span, const WordSet& input_words) {
    if (position == 0 || position > tokens.size()) return false;
    size_t before = position - 1;
    const bool article = is_article(tokens[before]);
    // Nothing precedes the article, and stepping back from 0 would wrap the unsigned index.
    if (article && before == 0) return false;
    if (article) --before;
    const std::string& word = tokens[before].lower;
    const bool introduced = word == "at" || word == "for" || (article && word == "of");
    // In "for 2 km height", position 1 and span 1 give 3, the index of "height".
    return introduced && own_words_are_the_input(tokens, position + span + 1, input_words);
}

}  // namespace ov
