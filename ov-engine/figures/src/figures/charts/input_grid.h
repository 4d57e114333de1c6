#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "figures/context/figure_budget.h"
#include "figures/context/figure_context.h"
#include "figures/svg/svg_document.h"
#include "figures/sweeps/sweep_candidate.h"

namespace ov {

// A short label answer over two entered numbers at once: each combination of a few values of
// candidates a and b is solved and coloured by a's shade output; a ring marks the user's pair.
std::optional<FigureDraft> input_grid_figure(FigureBudget& budget, const FigureContext& context,
                                             const SweepCandidate& a, const SweepCandidate& b);

// Values a side of the grid with `left` evaluations left: 5 to 11, or none below 5.
std::optional<size_t> input_grid_side(uint64_t left);

}  // namespace ov
