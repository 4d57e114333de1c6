#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/model_vocabulary.h"

namespace ov {

// The question's tokens with numbers written the way people type them read as one number each: grouped digits
// ("11,000", "36 089"), ratios ("9:1", "9 to 1"), compound durations ("23 h 56 min", kept in the last unit) and powers
// of ten ("1.6 × 10^-5"); a unit the model's vocabulary qualifies reads as its unit and the qualifier's words, after
// the number or before a bare one; a value restated after "=" in another unit is read once. The rest stays.
std::vector<Token> join_typed_numbers(std::span<const Token> tokens,
                                      const ModelVocabulary& vocabulary = empty_vocabulary());

// The tokens with each number written in digit groups ("35,000", "36 089") or with a decimal
// comma ("1,5") read as one number, and nothing else changed.
std::vector<Token> join_digit_groups(std::span<const Token> tokens);

// The words of a qualified unit written at `position` ("steady pace" of "250 mph steady pace"), if any.
std::optional<std::string> qualifier_at(std::span<const Token> tokens, size_t position,
                                        const ModelVocabulary& vocabulary);

// Whether an input of this meaning takes a value so qualified: it says the same words, or no
// qualified words of the same noun at all ("shaft speed").
bool takes_qualified(std::string_view meaning, const std::string& words, const ModelVocabulary& vocabulary);

// The tokens without a value written again after "=" in another unit of the same quantity
// ("2 h = 7200 s", "1 blorp = 12 zibs"): the same value twice is one value, read once. A value
// after "=" that is not the same (more than a rounding apart) is kept, to be read as written; one
// taken back by another of its quantity ("10 psi, no wait, 12 psi") gives way to the correction.
std::vector<Token> without_restated_values(std::span<const Token> tokens);

// The tokens without a value written again inside the brackets right after it, in any unit of the
// same quantity and after a few words at most ("12 zibs (1 blorp)", "12 zibs (say 1 blorp flat)"):
// the words in the brackets are kept, the value is read once.
void drop_values_restated_in_brackets(std::vector<Token>& tokens);

}  // namespace ov
