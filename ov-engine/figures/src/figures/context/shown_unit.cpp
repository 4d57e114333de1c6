#include "figures/context/shown_unit.h"

#include <algorithm>
#include <cmath>

namespace ov {

std::optional<Unit> plain_unit(std::string_view text) {
    const Expected<Unit, std::string> unit = parse_unit(text.empty() ? "1" : text);
    if (!unit || unit->offset != 0) return std::nullopt;
    return *unit;
}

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
    const auto same_kind =
        std::find_if(typed.begin(), typed.end(), [&](const std::string& t) { return has_dimension(t, unit); });
    if (has_dimension(unit, "rad")) {
        target = "deg";
    } else if (same_kind != typed.end()) {
        target = *same_kind;
    } else if (has_dimension(unit, "m") && std::abs(largest) * own->factor >= KILOMETRE_LENGTH) {
        target = "km";
    }
    const std::optional<Unit> shown = plain_unit(target);
    if (!shown) return {unit, 1};
    return {target, own->factor / shown->factor};
}

}  // namespace ov
