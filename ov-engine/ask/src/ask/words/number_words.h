#pragma once

#include <span>
#include <string>
#include <vector>

#include "ask/search/token.h"

namespace ov {

// The tokens with numbers written in English words read as numbers: "seven and a half",
// "ninety-eight", "one and a half thousand", "one-tenth", "half a", "a quarter of a". Words that
// may only count or point ("two zibs", "the other one") stay as written: the words read as a
// number where a unit follows them, where they are more than one count word (a whole with a
// fraction, tens and ones, a scale), and a lone count word above one where it closes its clause
// right after a word that is no determiner nor a number's unit ("zap three?"); a multiple written
// as one word ("tenfold") reads as the number and "times". A note says each number so read.
std::vector<Token> read_number_words(std::span<const Token> tokens, std::vector<std::string>& notes);

// The shortest text that reads back as `value`, as a number read from words is written.
std::string number_text(double value);

}  // namespace ov
