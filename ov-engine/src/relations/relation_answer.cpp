#include "relations/relation_answer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "lib/fatal.h"
#include "relations/relation_messages.h"
#include "relations/relation_residual.h"
#include "relations/relation_symbols.h"
#include "relations/resolve_target.h"
#include "relations/solve_relation.h"

namespace ov {
namespace {

// A value known to fewer significant digits than this is not shown as solved.
constexpr double LARGEST_RELATIVE_UNCERTAINTY = 1e-5;

const char* const FAILED_CHECK_MESSAGE = "I computed a value but it did not pass the checks, so I am not showing it.";
const char* const INCONSISTENT_UNITS_MESSAGE =
    "I computed a value but this relation is not known to have consistent units, so I am not showing it.";

std::string outcome_of(const RelationFailure& failure) {
    if (std::holds_alternative<RelationFailure::Ambiguous>(failure.kind)) return "AMBIGUOUS";
    if (std::holds_alternative<RelationFailure::OutOfRange>(failure.kind) ||
        std::holds_alternative<RelationFailure::Unreliable>(failure.kind)) {
        return "OUT_OF_SCOPE";
    }
    return "INVALID_INPUT";
}

RelationAnswer failure_answer(const RelationSpec& relation, const ModelPack& pack, const RelationRequest& request,
                              const RelationFailure& failure, const std::string& target) {
    RelationAnswer answer = bare_relation_answer(
        outcome_of(failure),
        relation.name + ": " + failure_text(relation, pack, failure, request.given_texts, target));
    answer.solved_for = target;
    return answer;
}

std::vector<std::string> missing_symbols(const RelationSpec& relation, const RelationRequest& request) {
    std::vector<std::string> missing;
    for (const RelationSymbol& symbol : relation.symbols) {
        if (!request.values.contains(symbol.name)) missing.push_back(symbol.name);
    }
    return missing;
}

// The answer with every field of a computed value; the outcome and message are the caller's.
RelationAnswer computed_answer(const RelationSpec& relation, const ModelPack& pack, const RelationRequest& request,
                               const RelationSymbol& target) {
    RelationAnswer answer;
    answer.unit = relation_kind_unit(pack, target.kind);
    answer.solved_for = target.name;
    answer.target = target.name;
    answer.phrase = symbol_description(target);
    answer.assumptions = request.assumptions;
    if (!relation.requirements.empty()) {
        std::string situation = "the situation is: ";
        for (size_t i = 0; i < relation.requirements.size(); ++i) {
            if (i > 0) situation += ", ";
            situation += underscores_as_spaces(relation.requirements[i]);
        }
        answer.assumptions.push_back(std::move(situation));
    }
    answer.name = relation.name;
    answer.equation = relation.equation;
    for (const std::string& symbol : request.given_order) {
        const double value = request.values.at(symbol);
        answer.si.emplace_back(symbol, value);
        const RelationSymbol* entry = find_relation_symbol(relation.symbols, symbol);
        answer.quantities.push_back(RelationAnswer::Quantity{
            symbol, entry ? relation_kind_unit(pack, entry->kind) : std::string(), value, request.given_texts.at(symbol)});
    }
    return answer;
}

}  // namespace

RelationAnswer bare_relation_answer(std::string outcome, std::string message) {
    RelationAnswer answer;
    answer.outcome = std::move(outcome);
    answer.message = std::move(message);
    return answer;
}

RelationAnswer verify_relation_value(const RelationSpec& relation, const ModelPack& pack, const RelationRequest& request,
                               const RelationSymbol& target, const RelationRoot& root) {
    SymbolValues at_root = request.values;
    at_root[target.name] = root.value;
    const std::optional<RelativeResidual> residual = relative_residual(relation, at_root);
    if (!residual) {
        return failure_answer(relation, pack, request, RelationFailure{RelationFailure::NoRealValue{target.name}},
                              target.name);
    }
    if (!relation_holds(*residual) || !relation.dimensions_consistent) {
        RelationAnswer answer = computed_answer(relation, pack, request, target);
        answer.outcome = "INTERNAL_ERROR";
        answer.message = relation_holds(*residual) ? INCONSISTENT_UNITS_MESSAGE : FAILED_CHECK_MESSAGE;
        return answer;
    }
    // A bound that is not finite says nothing, not even for a zero value.
    const double uncertainty = !std::isfinite(root.err) ? std::numeric_limits<double>::infinity()
                               : root.value == 0.0     ? 0.0
                                                       : root.err / std::fabs(root.value);
    if (uncertainty > LARGEST_RELATIVE_UNCERTAINTY) {
        RelationAnswer answer = bare_relation_answer(
            "OUT_OF_SCOPE", uncertain_value_message(relation, pack, target, root.value, uncertainty));
        answer.solved_for = target.name;
        return answer;
    }
    RelationAnswer answer = computed_answer(relation, pack, request, target);
    answer.outcome = "SOLVED";
    answer.value = root.value;
    return answer;
}

RelationAnswer answer_relation_request(const RelationSpec& relation, const ModelPack& pack, RelationRequest& request,
                                       const std::optional<std::string>& requested_target) {
    std::optional<std::string> target;
    if (requested_target) {
        target = resolve_target(relation.symbols, pack, *requested_target);
        if (!target) {
            return bare_relation_answer("INVALID_INPUT", "target '" + *requested_target + "' is not a quantity of " +
                                                             relation.key + ". It has: " +
                                                             symbol_list_text(relation, pack) + ".");
        }
        if (request.values.contains(*target)) {
            return bare_relation_answer("INVALID_INPUT",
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
        return bare_relation_answer("INVALID_INPUT", "every quantity of " + relation.key +
                                                         " is given; leave out the one to compute (or pass target=).");
    }
    std::vector<std::string> still_missing = missing;
    std::erase(still_missing, target.value_or(std::string()));
    if (!target || !still_missing.empty()) {
        return bare_relation_answer(
            "NEEDS_INPUT", needs_input_message(relation, pack, still_missing, target.value_or(relation.lhs)));
    }

    const RelationSymbol* target_symbol = find_relation_symbol(relation.symbols, *target);
    if (!target_symbol) fatal_stop("the target of a relation request is one of its symbols");
    const RootResult root = solve_relation(relation, *target, request.values);
    if (!root) return failure_answer(relation, pack, request, root.error(), *target);
    return verify_relation_value(relation, pack, request, *target_symbol, *root);
}

}  // namespace ov
