#include "figures/sweeps/candidate_unit.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/units/unit.h"
#include "figures/planning/unit_hints.h"
#include "figures/sweeps/sweep_samples.h"

namespace ov {
namespace {

// A length swept this far (in metres) reads better in kilometres.
constexpr double KILOMETRE_SWEEP = 1e5;

std::optional<Unit> plain_unit(std::string_view text) {
    const Expected<Unit, std::string> unit = parse_unit(text.empty() ? "1" : text);
    if (!unit || unit->offset != 0) return std::nullopt;
    return *unit;
}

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

bool has_dimension(std::string_view unit, std::string_view of) {
    const std::optional<Unit> a = plain_unit(unit);
    const std::optional<Unit> b = plain_unit(of);
    return !unit.empty() && a && b && a->dim == b->dim;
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
        if (std::max(std::abs(in_metres(candidate, lo)), std::abs(in_metres(candidate, hi))) >= KILOMETRE_SWEEP) {
            convert_to(candidate, "km");
        }
    }
}

std::vector<std::string> typed_units(const FigureContext& context) {
    std::vector<std::string> units;
    for (const auto& [name, value] : context.entered) {
        const InputInfo* info = find_input(context.inputs, name);
        const std::optional<std::string> text = input_value_text(value);
        if (info == nullptr || info->type != "number" || !text) continue;
        const auto number = leading_number(*text);
        if (number && !number->second.empty()) units.push_back(number->second);
    }
    return units;
}

ShownUnit shown_output_unit(const std::string& unit, const std::vector<std::string>& typed, double largest) {
    const std::optional<Unit> own = plain_unit(unit);
    // Units the model names on purpose (V_stall_kt in kt, beta_deg in deg) stay; the SI unit of
    // a kind is the one converted.
    if (is_dimensionless(unit) || !own || own->factor != 1) return {unit, 1};
    std::string target = unit;
    const auto same_kind = std::find_if(typed.begin(), typed.end(), [&](const std::string& t) { return has_dimension(t, unit); });
    if (has_dimension(unit, "rad")) {
        target = "deg";
    } else if (same_kind != typed.end()) {
        target = *same_kind;
    } else if (has_dimension(unit, "m") && std::abs(largest) * own->factor >= KILOMETRE_SWEEP) {
        target = "km";
    }
    const std::optional<Unit> shown = plain_unit(target);
    if (!shown) return {unit, 1};
    return {target, own->factor / shown->factor};
}

}  // namespace ov
