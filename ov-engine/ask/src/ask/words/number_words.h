#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/model_vocabulary.h"

namespace ov {

// The tokens with numbers written in English words read as numbers: "seven and a half", "ninety-eight", "one and a half
// thousand", "one-tenth", "half a", "a quarter of a". Words that may only count or point ("two zibs", "the other one")
// stay as written: the words read as a number where a unit follows them, where they are more than one count word (a
// whole with a fraction, tens and ones, a scale), and a lone count word above one where it closes its clause right
// after a word that is no determiner nor a number's unit ("zap three?"); a multiple written as one word ("tenfold")
// reads as the number and "times". A note says each number so read.
std::vector<Token> read_number_words(std::span<const Token> tokens, std::vector<std::string>& notes);

// The whole number an English count word says: "one" to "nineteen", and "single" for one.
std::optional<int> count_word_value(std::string_view word);

// Whether a word says a number or a piece of one ("zero", "seven", "ninety-eight", "thousand"): a count, not what is
// asked, and beside a number a piece of it left unread.
bool is_number_word(std::string_view word);

// The shortest text that reads back as `value`, as a number read from words is written.
std::string number_text(double value);

// The tokens with a positive value written with a unit right before a phrase the model reads as below the zero of that
// unit's scale ("1,000 ft below sea level") read as the negative value. A note says each value so read.
std::vector<Token> read_values_below_zero(std::vector<Token> tokens, const ModelVocabulary& vocabulary,
                                          std::vector<std::string>& notes);

// The tokens with a number before a unit that a "k" for thousands is typed against, where the unit takes no prefix ("70
// klb", "20 klbf", "35 kft") or the "k" touches the number ("30k ft"), read as a thousand times the number in that
// unit. A word that is itself a unit ("kt", "kg") stays as written. A note says each value so read.
std::vector<Token> read_thousand_units(std::span<const Token> tokens, std::vector<std::string>& notes);

}  // namespace ov
