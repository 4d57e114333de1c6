#include "figures/sweeps/candidate_unit.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "figures/context/shown_unit.h"
#include "figures/context/unit_hints.h"
#include "figures/sweeps/sweep_samples.h"

namespace ov {
namespace {

// Varies the candidate in `target` when its unit converts to it without an offset.
void convert_to(SweepCandidate& candidate, const std::string& target) {
    if (candidate.unit == target) return;
    const std::optional<Unit> from = plain_unit(candidate.unit);
    const std::optional<Unit> to = plain_unit(target);
    if (!from || !to || from->dim != to->dim) return;
    const double scale = from->factor / to->factor;
    candidate.value *= scale;
    if (candidate.min) *candidate.min *= scale;
    if (candidate.max) *candidate.max *= scale;
    candidate.unit_text = target;
    candidate.unit = target;
}

double in_metres(const SweepCandidate& candidate, double x) {
    const std::optional<Unit> unit = plain_unit(candidate.unit);
    return unit ? x * unit->factor : x;
}

}  // namespace

void apply_stated_bounds(SweepCandidate& candidate, const InputInfo& info, const NamedInputs& entered) {
    candidate.min = info.min;
    candidate.max = info.max;
    const std::optional<Unit> typed = plain_unit(candidate.unit);
    const std::optional<Unit> kind = plain_unit(info.unit);
    if (typed && kind && typed->dim == kind->dim) {
        const double scale = kind->factor / typed->factor;
        if (info.stated.min) candidate.min = std::max(candidate.min.value_or(-INFINITY), *info.stated.min * scale);
        if (info.stated.max) candidate.max = std::min(candidate.max.value_or(INFINITY), *info.stated.max * scale);
    }
    std::vector<std::string> names;
    for (const auto& [name, value] : entered) names.push_back(name);
    candidate.open_min = names_any(info.stated.open_min, names);
    candidate.open_max = names_any(info.stated.open_max, names);
}

void choose_shown_unit(SweepCandidate& candidate, std::string_view meaning) {
    if (candidate.unit.empty()) return;
    if (has_dimension(candidate.unit, "rad")) {
        convert_to(candidate, "deg");
        return;
    }
    const std::vector<std::string> named = named_units(meaning);
    if (std::find(named.begin(), named.end(), candidate.unit) != named.end()) return;
    if (!named.empty()) {
        convert_to(candidate, named.front());
    } else if (has_dimension(candidate.unit, "m")) {
        const auto [lo, hi] = sweep_range(candidate);
        if (std::max(std::abs(in_metres(candidate, lo)), std::abs(in_metres(candidate, hi))) >= KILOMETRE_LENGTH) {
            convert_to(candidate, "km");
        }
    }
}

}  // namespace ov
