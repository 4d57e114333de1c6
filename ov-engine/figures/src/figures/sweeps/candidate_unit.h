#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "figures/context/figure_context.h"
#include "figures/sweeps/sweep_candidate.h"

namespace ov {

// The bounds the input table gives a typed number, in the unit it was typed in: the declared
// ones and those its capability's assumptions state. An open side (a limit set by other
// entered inputs) is marked so that the sweep looks for it.
void apply_stated_bounds(SweepCandidate& candidate, const InputInfo& info, const NamedInputs& entered);

// The unit a typed number is varied and shown in, so that one figure shows one unit per kind
// and every figure of a kind the same one: degrees for every angle; else the unit as typed
// when its meaning names it, else the first unit its meaning names ("altitude of the circular
// orbit (km)"), else kilometres for a length swept over 100 km or more (orbit altitudes); else
// the unit as typed. The value and its bounds are converted.
void choose_shown_unit(SweepCandidate& candidate, std::string_view meaning);

}  // namespace ov
