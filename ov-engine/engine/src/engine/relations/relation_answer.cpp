#include "engine/relations/relation_answer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "base/lib/fatal.h"
#include "base/text/join_texts.h"
#include "engine/relations/relation_messages.h"
#include "engine/relations/relation_residual.h"
#include "engine/relations/relation_symbols.h"
#include "engine/relations/resolve_target.h"
#include "engine/relations/solve_relation.h"
#include "engine/solve/result_builders.h"

namespace ov {
namespace {

// A value known to fewer significant digits than this is not shown as solved.
constexpr double LARGEST_RELATIVE_UNCERTAINTY = 1e-5;

const char* const INCONSISTENT_UNITS_MESSAGE =
    "I computed a value but this relation is not known to have consistent units, so I am not showing it.";

Outcome outcome_of(const RelationFailure& failure) {
    if (std::holds_alternative<RelationFailure::Ambiguous>(failure.kind)) return Outcome::Ambiguous;
    if (std::holds_alternative<RelationFailure::OutOfRange>(failure.kind) ||
        std::holds_alternative<RelationFailure::Unreliable>(failure.kind)) {
        return Outcome::OutOfScope;
    }
    return Outcome::InvalidInput;
}

SolveResult failure_result(const RelationSpec& relation, const ModelPack& pack, const RelationRequest& request,
                           const RelationFailure& failure, const std::string& target) {
    SolveResult result = result_with_outcome(
        outcome_of(failure), relation.name + ": " + failure_text(relation, pack, failure, request.given_texts, target));
    result.solved_for = target;
    return result;
}

std::vector<std::string> missing_symbols(const RelationSpec& relation, const RelationRequest& request) {
    std::vector<std::string> missing;
    for (const RelationSymbol& symbol : relation.symbols) {
        if (!request.values.contains(symbol.name)) missing.push_back(symbol.name);
    }
    return missing;
}

// "the situation is: ..." with the relation's requirements, "_" shown as spaces like kinds.
std::string situation_text(const std::vector<std::string>& requirements) {
    std::vector<std::string> shown;
    for (const std::string& requirement : requirements) shown.push_back(kind_display_name(requirement));
    return "the situation is: " + join_texts(shown, ", ");
}

// The result with every field of a computed value; the outcome, message and value are the caller's.
SolveResult computed_result(const RelationSpec& relation, const ModelPack& pack, const RelationRequest& request,
                            const RelationSymbol& target) {
    SolveResult result;
    result.unit = unit_of_kind(pack, target.kind);
    result.solved_for = target.name;
    result.target = target.name;
    result.phrase = symbol_description(target);
    result.assumptions = request.assumptions;
    if (!relation.requirements.empty()) result.assumptions.push_back(situation_text(relation.requirements));
    result.name = relation.name;
    result.equation = relation.equation;
    for (const std::string& symbol : request.given_order) {
        const double value = request.values.at(symbol);
        result.si.emplace_back(symbol, value);
        const RelationSymbol* entry = find_relation_symbol(relation.symbols, symbol);
        result.quantities.push_back(QuantityRecord{symbol, entry ? unit_of_kind(pack, entry->kind) : std::string(),
                                                   value, request.given_texts.at(symbol)});
    }
    return result;
}

}  // namespace

SolveResult verify_relation_value(const RelationSpec& relation, const ModelPack& pack, const RelationRequest& request,
                                  const RelationSymbol& target, const RelationRoot& root) {
    SymbolValues at_root = request.values;
    at_root[target.name] = root.value;
    const std::optional<RelativeResidual> residual = relative_residual(relation, at_root);
    if (!residual) {
        return failure_result(relation, pack, request, RelationFailure{RelationFailure::NoRealValue{target.name}},
                              target.name);
    }
    if (!relation_holds(*residual) || !relation.dimensions_consistent) {
        SolveResult result = computed_result(relation, pack, request, target);
        result.outcome = Outcome::InternalError;
        result.message = relation_holds(*residual) ? INCONSISTENT_UNITS_MESSAGE : FAILED_CHECK_MESSAGE;
        return result;
    }
    // A bound that is not finite says nothing, not even for a zero value.
    const double uncertainty = !std::isfinite(root.err) ? std::numeric_limits<double>::infinity()
                               : root.value == 0.0      ? 0.0
                                                        : root.err / std::fabs(root.value);
    if (uncertainty > LARGEST_RELATIVE_UNCERTAINTY) {
        SolveResult result = result_with_outcome(
            Outcome::OutOfScope, uncertain_value_message(relation, pack, target, root.value, uncertainty));
        result.solved_for = target.name;
        return result;
    }
    SolveResult result = computed_result(relation, pack, request, target);
    result.outcome = Outcome::Solved;
    result.value = root.value;
    return result;
}

SolveResult answer_relation_request(const RelationSpec& relation, const ModelPack& pack, RelationRequest& request,
                                    const std::optional<std::string>& requested_target) {
    std::optional<std::string> target;
    if (requested_target) {
        target = resolve_target(relation.symbols, pack, *requested_target);
        if (!target) {
            return result_with_outcome(Outcome::InvalidInput,
                                       "target '" + *requested_target + "' is not a quantity of " + relation.key +
                                           ". It has: " + symbol_list_text(relation, pack) + ".");
        }
        if (request.values.contains(*target)) {
            return result_with_outcome(Outcome::InvalidInput,
                                       *target + " is given as an input and asked for as the target.");
        }
    }
    give_defaults(request, relation, target);

    const std::vector<std::string> missing = missing_symbols(relation, request);
    if (!target) {
        if (missing.size() == 1) {
            target = missing.front();
        } else if (std::find(missing.begin(), missing.end(), relation.lhs) != missing.end()) {
            target = relation.lhs;
        }
    }
    if (missing.empty()) {
        return result_with_outcome(
            Outcome::InvalidInput,
            "every quantity of " + relation.key + " is given; leave out the one to compute (or pass target=).");
    }
    std::vector<std::string> still_missing = missing;
    std::erase(still_missing, target.value_or(std::string()));
    if (!target || !still_missing.empty()) {
        return result_with_outcome(Outcome::NeedsInput,
                                   needs_input_message(relation, pack, still_missing, target.value_or(relation.lhs)));
    }

    const RelationSymbol* target_symbol = find_relation_symbol(relation.symbols, *target);
    if (!target_symbol) fatal_stop("the target of a relation request is one of its symbols");
    const RootResult root = solve_relation(relation, *target, request.values);
    if (!root) return failure_result(relation, pack, request, root.error(), *target);
    return verify_relation_value(relation, pack, request, *target_symbol, *root);
}

}  // namespace ov
