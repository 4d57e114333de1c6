#pragma once

#include <optional>
#include <vector>

#include "figures/context/answer_rows.h"
#include "figures/context/figure_budget.h"

namespace ov {

// The answer rows of one budgeted solve; none when it is refused or gives no SOLVED answer.
std::optional<std::vector<OutputRow>> budgeted_rows(FigureBudget& budget, const NamedInputs& inputs);
// One numeric value of those rows.
std::optional<double> budgeted_number(FigureBudget& budget, const NamedInputs& inputs, const OutputRef& ref);

}  // namespace ov
