#include "core/compute/user_unit_values.h"

#include <cmath>

#include "base/num/float_text.h"
#include "base/num/parse_float_text.h"
#include "core/compute/typeset_text.h"
#include "engine/explain/value_text.h"

namespace desktop {
namespace {

std::optional<double> finite_number(const ov::JsonValue& value) {
    if (!value.is_number()) return std::nullopt;
    const std::optional<double> number = ov::parse_float_text(value.as_number_text());
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string with_unit(std::string text, const std::string& unit) {
    if (!unit.empty() && unit != "1") text.append(" ").append(typeset_unit(unit));
    return text;
}

}  // namespace

ov::UserUnits user_units_of(const ov::JsonValue& explained_inputs) {
    std::vector<std::string> typed;
    if (explained_inputs.is_object()) {
        for (const ov::JsonMember& member : explained_inputs.members()) {
            const std::string unit = member.second.is_object() ? member.second.string_member("unit") : std::string();
            if (!unit.empty()) typed.push_back(unit);
        }
    }
    return ov::user_units(std::move(typed));
}

std::optional<ValueInUserUnit> in_user_unit(const ov::JsonValue& value, const std::string& unit,
                                            const ov::UserUnits& user) {
    const std::optional<double> number = finite_number(value);
    if (!number) return std::nullopt;
    const ov::ShownUnit shown = ov::unit_for_user(unit, user, *number);
    if (shown.unit == unit) return std::nullopt;
    const double converted = *number * shown.scale;
    const std::optional<std::string> text = ov::value_text(ov::JsonValue::number(converted));
    return ValueInUserUnit{powers_of_ten(text.value_or(ov::float_repr(converted))), ov::float_repr(converted),
                           shown.unit};
}

ov::JsonValue explained_output(const ov::JsonValue& value, const std::string& unit, const ov::UserUnits& user) {
    const std::optional<ValueInUserUnit> shown = in_user_unit(value, unit, user);
    if (!shown) return ov::JsonValue::object({{"value", value}, {"unit", ov::JsonValue::string(unit)}});
    const std::string own = with_unit(ov::value_text(value).value_or(""), unit);
    return ov::JsonValue::object(
        {{"value", ov::JsonValue::string(with_unit(shown->display_text, shown->unit) + " (" + own + ")")},
         {"unit", ov::JsonValue::string("")}});
}

}  // namespace desktop
