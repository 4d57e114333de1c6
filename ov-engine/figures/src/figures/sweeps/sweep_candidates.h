#pragma once

#include <string>
#include <vector>

#include "figures/context/figure_budget.h"
#include "figures/context/figure_context.h"
#include "figures/sweeps/sweep_candidate.h"

namespace ov {

// The entered numbers worth varying, in request order: plain numbers and whole numbers
// first, then numbers inside texts and vector entries, matrix entries only when nothing
// else is found; cut to what the budget can probe.
std::vector<SweepCandidate> sweep_candidates(const FigureContext& context, const FigureBudget& budget);

// False for a whole number of a "number" or "vector" input that names a node of the graph.
bool keep_candidate(const std::vector<std::string>& node_names, const std::vector<InputInfo>& inputs,
                    const SweepCandidate& candidate);

// Moves each candidate a little to see whether and how the answer reacts; drops those whose
// answer never moves and ranks the rest, the strongest effect first.
std::vector<SweepCandidate> probe_candidates(FigureBudget& budget, const FigureContext& context,
                                             std::vector<SweepCandidate> candidates);

}  // namespace ov
