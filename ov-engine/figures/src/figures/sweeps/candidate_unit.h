#pragma once

#include <string>
#include <string_view>

#include "figures/planning/figure_context.h"
#include "figures/sweeps/sweep_candidate.h"

namespace ov {

// The bounds the input table gives a typed number, in the unit it was typed in: the declared
// ones and those its capability's assumptions state. An open side (a limit set by other
// inputs) is marked so that the sweep looks for it.
void apply_stated_bounds(SweepCandidate& candidate, const InputInfo& info);

// The unit a typed number is varied and shown in, so that one figure shows one unit per kind
// and every figure of a kind the same one: the first unit its meaning names ("inclination
// (deg)"), else degrees for every angle, else kilometres for a length swept over 100 km or
// more (orbit altitudes); else the unit as typed. The value and its bounds are converted.
void choose_shown_unit(SweepCandidate& candidate, std::string_view meaning);

// An answer value's unit as a figure shows it, and the factor its numbers are multiplied by.
struct ShownUnit {
    std::string unit;
    double scale = 1;
};

// A value of the swept number's kind is shown in the swept number's unit (ground speed in kt
// when the airspeed is typed in kt), an angle in degrees, a length of 100 km or more (largest
// magnitude `largest`) in kilometres. A unit the model names on purpose (kt, ft, deg) stays.
ShownUnit shown_output_unit(const std::string& unit, const std::string& swept_unit, double largest);

}  // namespace ov
