#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "ask/search/token.h"
#include "ask/words/capability_words.h"
#include "engine/pack/model_pack.h"

namespace ov {

// A formula written in the question as the meaning of one of the capability's outputs writes it
// ("m/(k A)" of "pod factor m/(k A)"): a word, a "/" or "*" touching it, then a word or a
// bracketed run of words. Ratios of two words ("p2/p1") are read as written ratios instead.
struct WrittenFormula {
    size_t start;  // the formula's first token in the question
    size_t end;
    const OutputSpec* output;
};

// The first formula of an output's meaning that the question writes from `from` on, token for
// token in lower case.
std::optional<WrittenFormula> written_formula(std::span<const Token> tokens, const ProcedureSpec& procedure,
                                              const CapabilityWords& capability, size_t from = 0);

}  // namespace ov
