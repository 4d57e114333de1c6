#pragma once

#include <optional>
#include <vector>

#include "figures/context/figure_budget.h"
#include "figures/context/figure_context.h"
#include "figures/svg/svg_document.h"
#include "figures/sweeps/sweep_candidate.h"

namespace ov {

// The complex values of the answer in the complex plane: a marker at each, and a line tracing
// each as the best sweep candidate runs over its range. None without a complex output.
std::optional<FigureDraft> root_locus_figure(FigureBudget& budget, const FigureContext& context,
                                             const std::vector<SweepCandidate>& candidates);

// How many samples a locus asks for with `left` evaluations left.
size_t locus_sample_count(uint64_t left);

}  // namespace ov
