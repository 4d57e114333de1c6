#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/question_words.h"
#include "engine/pack/model_pack.h"

namespace ov {

bool is_intent_word(const Token& token);

// What "how far", "how long" and the like at the intent word ask for, when the vocabulary says.
const HowAsked* how_asked(const ModelVocabulary& vocabulary, std::span<const Token> tokens, size_t intent);

// [start, end): from the last intent word ("what", "find" ...) to the end of its sentence.
std::pair<size_t, size_t> intent_span(std::span<const Token> tokens);

// Where the asked phrase begins after the intent word at `intent`: right after it, or after
// "how long is", "how far can" and the like.
size_t asked_phrase_start(std::span<const Token> tokens, size_t intent);

// The head words of the phrase the question asks about; empty when nothing is asked.
std::vector<std::string> asked_phrase_words(std::span<const Token> tokens);

// Fills the question's asked phrase from its tokens, each part read once from the one before:
// the intent span, the words after it, the range a procedure reads (past "how long is" and the
// like, or the closing clause of "x = 3: y?"), that range's words ("how far"
// asks for a range, whatever the words after it), their head words, and the ratio written there.
void read_asked_phrase(QuestionWords& question);

// The asked head word: the only asked word, else the last of at least 2 characters.
std::optional<std::string> head_word(const std::vector<std::string>& words);

}  // namespace ov
