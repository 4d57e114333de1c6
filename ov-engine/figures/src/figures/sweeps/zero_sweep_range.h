#pragma once

#include <optional>
#include <vector>

#include "figures/context/figure_budget.h"
#include "figures/context/figure_context.h"
#include "figures/sweeps/sweep_candidate.h"

namespace ov {

// A number entered as 0 is swept over -1 … 1 of its unit, often too little for the answer to
// change at 4 significant digits (air density over ±1 m of altitude). Then the sweep runs from
// 0 up to the first power of ten of the unit at which the answer has plainly changed, or to
// the last one the capability still answers: `count` samples over that range. None when the
// candidate is not such a number or its answer already changes over -1 … 1.
std::optional<std::vector<double>> widened_zero_samples(FigureBudget& budget, const FigureContext& context,
                                                        const SweepCandidate& candidate, size_t count);

}  // namespace ov
