#pragma once

#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "ask/relations/relation_terms.h"
#include "ask/search/token.h"
#include "ask/types/reading.h"
#include "ask/words/reader_words.h"
#include "engine/pack/model_pack.h"
#include "engine/units/dimension.h"

namespace ov {

// A number the question states: as written with its unit, the words around it, its dimension.
struct StatedQuantity {
    std::string text;
    std::vector<ContextWord> context;
    Dimension dim;
};

// What the relations reader reads from a question once, before it looks at any relation.
struct RelationQuestion {
    std::vector<std::string> pieces;  // the question's word pieces
    std::vector<Doubt> notes;         // wording the reader does not follow, in the order found
    std::unordered_set<std::string> situation;
    std::vector<StatedQuantity> quantities;
    WordSet asked;                        // the normalised asked words
    std::optional<LabelEntry> label;      // the kind and role the asked phrase names, if one alone
    std::vector<std::string> asked_rest;  // asked words outside the label, ascending
};

RelationQuestion read_relation_question(const ModelPack& model, const RelationTerms& terms,
                                        std::span<const Token> tokens);

}  // namespace ov
