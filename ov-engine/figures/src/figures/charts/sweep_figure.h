#pragma once

#include <optional>

#include "figures/context/figure_budget.h"
#include "figures/context/figure_context.h"
#include "figures/svg/svg_document.h"
#include "figures/sweeps/sweep_candidate.h"

namespace ov {

// How the candidate's answer values change as its number varies, every other input as
// entered; none when there is nothing worth showing. `count` samples, at least 3.
std::optional<FigureDraft> sweep_figure(FigureBudget& budget, const FigureContext& context,
                                        const SweepCandidate& candidate, size_t count);

}  // namespace ov
