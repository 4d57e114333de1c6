// Relations are not solved by this build yet: a relation key is answered as an internal
// error until the relation solver replaces this file.
#include "engine/result_builders.h"
#include "engine/solve_relation.h"

namespace ov {

SolveResult solve_relation(const ModelPack&, const RelationSpec&, const NamedInputs&, const std::optional<std::string>&) {
    return internal_error_result();
}

}  // namespace ov
