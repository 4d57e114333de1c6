#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pack/model_pack.h"
#include "relations/relation_failure.h"
#include "relations/relation_request.h"

namespace ov {

// The answer of the relation road, field for field the answer `solve` gives.
struct RelationAnswer {
    struct Quantity {
        std::string symbol;
        std::string unit;
        double value = 0.0;
        std::string text;
    };

    std::string outcome;
    std::string message;
    std::optional<double> value;
    std::optional<std::string> unit;
    std::optional<std::string> solved_for;
    std::vector<std::pair<std::string, double>> si;
    std::optional<std::string> target;
    std::string phrase;
    std::vector<std::string> assumptions;
    std::string name;
    std::string equation;
    std::vector<Quantity> quantities;
};

// The answer with only an outcome and a message.
RelationAnswer bare_relation_answer(std::string outcome, std::string message);

// The rest of a relation request once every input is read into `request`: the target
// (the requested one, resolved, or the one symbol left to compute), defaults, the root
// finder and the check of its value.
RelationAnswer answer_relation_request(const RelationSpec& relation, const ModelPack& pack, RelationRequest& request,
                                       const std::optional<std::string>& requested_target);

// The check of a value x with error bound e for the target: the relation must hold at x,
// be marked dimensionally consistent (else INTERNAL_ERROR with the computed fields), and x
// must be known to a relative 1e-5 (else OUT_OF_SCOPE); then SOLVED.
RelationAnswer verify_relation_value(const RelationSpec& relation, const ModelPack& pack,
                                     const RelationRequest& request, const RelationSymbol& target,
                                     const RelationRoot& root);

}  // namespace ov
