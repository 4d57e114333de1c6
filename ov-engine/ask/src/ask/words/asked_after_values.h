#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "ask/search/token.h"

namespace ov {

// Questions typed as a run of labelled values with no intent word ("zib 4 kg zab 3 m glim?").

// Whether the words opening the sentence at `start` run straight into a number: they label it
// ("zib 4 kg ...", "x/y 2.5 ..."), and ask nothing. An article opens a phrase, not a label.
bool opens_with_label(std::span<const Token> tokens, size_t start);

// [from, stop) of the words, and ratios written among them, that close the question after its
// last value and that value's unit (`unit_flags`, unit_tokens), before a closing "?" or ".":
// "glim" of "zib 4 kg zab 3 m glim?". None when the question closes with a value, or a mark or
// stop word stands between the value and the words.
std::optional<std::pair<size_t, size_t>> closing_words_after_values(std::span<const Token> tokens,
                                                                    const std::vector<bool>& unit_flags, size_t start);

// "zorp rate zb 14 ...": the last of two or more head words read from `from`, a short word that
// runs straight into a number, labels that number and is no word of the asked quantity; it is
// dropped.
void drop_label_word(std::span<const Token> tokens, size_t from, std::vector<std::string>& head);

}  // namespace ov
