#pragma once

#include <span>
#include <vector>

#include "ask/search/rank.h"
#include "ask/search/search_index.h"
#include "ask/search/token.h"
#include "ask/types/reading.h"
#include "engine/pack/model_pack.h"

namespace ov {

// The relation readings of a question, in candidate order, and the reader's notes: wording
// it does not follow, and why no relation could be read at all.
struct RelationReadings {
    std::vector<Reading> readings;
    std::vector<Doubt> notes;
};

// Reads the question against the relations among the first 40 candidates: the asked
// quantity through the model's labels, the stated numbers placed by their units and words,
// values the wording implies, and the situation the relation requires. Never fails.
RelationReadings read_relations(const ModelPack& model, const SearchIndex& index, std::span<const Token> tokens,
                                const std::vector<Candidate>& candidates);

}  // namespace ov
