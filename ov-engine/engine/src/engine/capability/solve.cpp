#include "engine/capability/solve.h"

#include "engine/relations/relation_road.h"
#include "engine/solve/find_procedure.h"
#include "engine/solve/result_builders.h"
#include "engine/solve/run_procedure.h"

namespace ov {

SolveResult solve(const ModelPack& pack, std::string_view key, const NamedInputs& inputs,
                  const std::optional<std::string>& target) {
    if (find_procedure(pack.procedures, key) != nullptr) return run_procedure(pack, key, inputs);
    for (const RelationSpec& relation : pack.relations) {
        if (relation.key == key) return solve_relation_road(pack, relation, inputs, target);
    }
    return unknown_capability_result(key);
}

}  // namespace ov
