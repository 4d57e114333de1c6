#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "figures/context/figure_budget.h"
#include "figures/context/figure_context.h"
#include "figures/svg/svg_document.h"

namespace ov {

// The answer for every combination of truth values that a text input lists ("p=1, q=0"), or
// the truth of each boolean formula the answer depends on; a table up to 4 variables, a
// Karnaugh map for 5 or 6. Every value is an answer of the capability, solved anew.
std::optional<FigureDraft> truth_table_figure(FigureBudget& budget, const FigureContext& context);

// A finite number as itself, a boolean as 1 or 0; none for any other value or a missing row.
std::optional<double> answer_value(const std::vector<OutputRow>& rows, std::string_view name);

// The entered "text" inputs with their texts, in entered order.
std::vector<std::pair<std::string, std::string>> text_inputs(const FigureContext& context);

}  // namespace ov
