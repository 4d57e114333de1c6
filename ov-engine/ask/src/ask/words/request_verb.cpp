/*
 * Decides from a word and its neighbours whether it opens the asking. asks_at takes an intent word
 * as it is and otherwise turns to requests_at, which looks one token ahead for what is wanted and,
 * unless that is "the", one token back through opens_request. No state is kept, so any position
 * can be tested on its own.
 */
#include "ask/words/request_verb.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "ask/search/words.h"
#include "ask/words/asked_output.h"
#include "ask/words/reader_words.h"

namespace ov {
namespace {

constexpr std::array<std::string_view, 4> REQUEST_VERBS = {"need", "needs", "want", "wants"};
constexpr std::array<std::string_view, 3> REQUESTING_SUBJECTS = {"i", "we", "you"};

bool listed(std::span<const std::string_view> words, std::string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Whether the verb at `k` opens its clause, or follows a subject that asks ("I need zorp").
bool opens_request(std::span<const Token> tokens, size_t k) {
    if (k == 0) return true;
    const Token& before = tokens[k - 1];
    if (before.kind == TokenKind::Symbol)
        return before.text == "." || before.text == "?" || before.text == "!" || before.text == ";" ||
               before.text == ":" || before.text == ",";
    return before.kind == TokenKind::Word && listed(REQUESTING_SUBJECTS, before.lower);
}

}  // namespace

bool requests_at(std::span<const Token> tokens, size_t k) {
    if (k + 1 >= tokens.size() || tokens[k].kind != TokenKind::Word || !listed(REQUEST_VERBS, tokens[k].lower))
        return false;
    const Token& next = tokens[k + 1];
    if (next.kind != TokenKind::Word) return false;
    if (next.lower == "the") return true;
    // Without "the", the verb needs a content word after it and a clause start or asking subject
    // before it: "we need zorp" asks, "pumps need zorp" does not.
    return !is_stop_word(plain_word(next)) && opens_request(tokens, k);
}

bool asks_at(std::span<const Token> tokens, size_t k) {
    return k < tokens.size() && (is_intent_word(tokens[k]) || requests_at(tokens, k));
}

}  // namespace ov
