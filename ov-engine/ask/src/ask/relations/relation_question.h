#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/lib/json_value.h"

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

// The model's wording hints for reading questions against its relations. Every part is optional in the pack: a missing
// or mistyped part is empty, a mistyped element is skipped and a mistyped field reads as the empty text.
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

}  // namespace ov
