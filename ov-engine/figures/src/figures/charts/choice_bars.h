#pragma once

#include <optional>

#include "figures/context/figure_budget.h"
#include "figures/context/figure_context.h"
#include "figures/svg/svg_document.h"

namespace ov {

// The main answer for every choice of the first choice or boolean input whose choices change it.
std::optional<FigureDraft> choice_bars_figure(FigureBudget& budget, const FigureContext& context);

}  // namespace ov
