#pragma once

#include <string>

#include "engine/pack/model_pack.h"
#include "engine/relations/failure_message.h"
#include "engine/relations/relation_failure.h"

namespace ov {

// Every symbol as "name (kind[/role], unit)", joined by ", ": the list of quantities that
// messages about unknown names show.
std::string symbol_list_text(const RelationSpec& relation, const ModelPack& pack);

// The NEEDS_INPUT message: the missing symbols and an example call that gives every
// symbol except `computed` (the target, or the relation's lhs when there is none).
std::string needs_input_message(const RelationSpec& relation, const ModelPack& pack,
                                const std::vector<std::string>& missing, const std::string& computed);

// The sentence for a failure of the root finder, without the relation's name: the worded
// message, or a short one when that has nothing to say.
std::string failure_text(const RelationSpec& relation, const ModelPack& pack, const RelationFailure& failure,
                         const GivenTexts& given_texts, const std::string& target);

// The OUT_OF_SCOPE message for a value of relative uncertainty u (> 1e-5), with the
// relation's name.
std::string uncertain_value_message(const RelationSpec& relation, const ModelPack& pack, const RelationSymbol& target,
                                    double x, double u);

}  // namespace ov
