#pragma once

#include <optional>
#include <span>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/unit_run.h"
#include "engine/units/dimension.h"

namespace ov {

// "zib .8 cd .045": a unit word set off by a space from the number before it, of a dimension no
// quantity of the model has, that runs straight into a number or into a written ratio ("2 fL*/D")
// labels what follows; it is no unit of the number before it. Clears those runs of `units_after`
// (units_after_numbers); none are cleared when `model_dimensions` is empty.
void drop_foreign_unit_labels(std::span<const Token> tokens, std::span<const Dimension> model_dimensions,
                              std::vector<std::optional<UnitRun>>& units_after);

}  // namespace ov
