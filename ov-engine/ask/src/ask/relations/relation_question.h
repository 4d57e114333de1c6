#pragma once

#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ask/search/token.h"
#include "ask/types/reading.h"
#include "ask/words/reader_words.h"
#include "base/lib/json_value.h"
#include "engine/pack/model_pack.h"
#include "engine/units/dimension.h"

namespace ov {

// A phrase of the question that states a situation.
struct SituationPhrase {
    std::string phrase;
    std::string tag;
};

// A value that a phrase implies for a quantity of a kind in a role ("from rest").
struct ImpliedValue {
    std::string kind;
    std::string phrase;
    std::string role;
    std::string unit;
    double value = 0.0;
};

// The model's wording hints for reading questions against its relations. Every part is
// optional in the pack: a missing or mistyped part is empty, a mistyped element is skipped
// and a mistyped field reads as the empty text.
struct RelationTerms {
    std::vector<std::string> unsupported;  // wording no reader follows
    std::vector<std::string> sign;         // wording that would turn a sign
    std::vector<std::string> refine;       // wording that would narrow the quantity
    std::vector<SituationPhrase> context;
    std::vector<std::pair<std::string, std::string>> kind_tags;  // kind -> tag, in the pack's order
    std::vector<std::string> role_default_tags;
    std::vector<ImpliedValue> implied;
};

RelationTerms read_relation_terms(const JsonValue& terms);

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
