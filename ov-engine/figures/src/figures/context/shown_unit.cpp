/*
 * Bridges unit texts and the units figures display: it compares dimensions, collects the units
 * typed with the entered numbers and picks a display unit from them.
 */
#include "figures/context/shown_unit.h"

namespace ov {

std::optional<Unit> plain_unit(std::string_view text) {
    const Expected<Unit, std::string> unit = parse_unit(text.empty() ? "1" : text);
    if (!unit || unit->offset != 0) return std::nullopt;
    return *unit;
}

// An empty unit never matches, although an empty `of` counts as "1".
bool has_dimension(std::string_view unit, std::string_view of) {
    const std::optional<Unit> a = plain_unit(unit);
    const std::optional<Unit> b = plain_unit(of);
    return !unit.empty() && a && b && a->dim == b->dim;
}

std::vector<std::string> typed_units(const FigureContext& context) {
    std::vector<std::string> units;
    for (const auto& [name, value] : context.entered) {
        const InputInfo* info = find_input(context.inputs, name);
        const std::optional<std::string> text = input_value_text(value);
        // Unknown inputs, non-numeric types and values without text say nothing about units. Bare
        // numbers are dropped below, while repeated units are kept.
        if (info == nullptr || info->type != "number" || !text) continue;
        const auto number = leading_number(*text);
        if (number && !number->second.empty()) units.push_back(number->second);
    }
    return units;
}

ShownUnit shown_output_unit(const std::string& unit, const std::vector<std::string>& typed, double largest) {
    return unit_for_user(unit, user_units(typed), largest);
}

}  // namespace ov
