// The relation road of solve: a key that names a relation rather than a procedure.
#include "engine/relations/relation_road.h"

#include <string>

#include "base/text/unicode_text.h"
#include "engine/relations/relation_answer.h"
#include "engine/relations/relation_messages.h"
#include "engine/relations/relation_request.h"
#include "engine/relations/relation_symbols.h"
#include "engine/relations/resolve_target.h"
#include "engine/solve/kind_quantity.h"
#include "engine/solve/result_builders.h"

namespace ov {

SolveResult solve_relation_road(const ModelPack& pack, const RelationSpec& relation, const NamedInputs& inputs,
                                const std::optional<std::string>& target) {
    RelationRequest request(relation);
    for (const auto& [name, value] : inputs) {
        const std::optional<std::string> symbol = resolve_target(relation.symbols, pack, name);
        if (!symbol) {
            return result_with_outcome(Outcome::InvalidInput,
                                       '\'' + message_excerpt(name) + "' is not an input of " + relation.key +
                                           ". It takes: " + symbol_list_text(relation, pack) + ".");
        }
        // A symbol of a kind the pack does not define is a broken pack, not a fault of the request.
        const auto kind = pack.kinds.find(find_relation_symbol(relation.symbols, *symbol)->kind);
        if (kind == pack.kinds.end()) return internal_error_result();
        Expected<KindQuantity, SolveResult> quantity = read_kind_quantity(kind->second, name, value);
        if (!quantity) return std::move(quantity.error());
        request.give(*symbol, quantity->si, given_quantity_text(quantity->number, quantity->unit));
    }
    return answer_relation_request(relation, pack, request, target);
}

}  // namespace ov
