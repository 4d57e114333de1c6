#include "ask/asked_unit_value.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ask/ask_result.h"
#include "engine/units/unit.h"

namespace ov {

JsonValue given_in_asked_unit(JsonValue result, const std::optional<UnitRun>& asked) {
    const JsonValue* outcome = result.find("outcome");
    if (!asked || is_dimensionless(asked->unit.dim) || outcome == nullptr || !outcome->is_string() ||
        outcome->as_string() != "SOLVED")
        return result;
    const auto answer = std::find_if(result.members().begin(), result.members().end(),
                                     [](const JsonMember& member) { return member.first == "answer"; });
    if (answer == result.members().end()) return result;
    JsonValue& solved = answer->second;
    const JsonValue* value = solved.find("value");
    const JsonValue* unit_text = solved.find("unit");
    if (value == nullptr || !value->is_number() || unit_text == nullptr || !unit_text->is_string() ||
        unit_text->as_string() == asked->text)
        return result;
    const Expected<Unit, std::string> unit = parse_unit(unit_text->as_string());
    if (!unit || unit->dim != asked->unit.dim ||
        (unit->factor == asked->unit.factor && unit->offset == asked->unit.offset))
        return result;
    const double in_si = value->number_value() * unit->factor + unit->offset;
    const double in_asked = (in_si - asked->unit.offset) / asked->unit.factor;
    if (!std::isfinite(in_asked)) return result;
    set_member(solved, "solved_value", *value);
    set_member(solved, "solved_unit", *unit_text);
    set_member(solved, "value", JsonValue::number(in_asked));
    set_member(solved, "unit", JsonValue::string(asked->text));
    return result;
}

}  // namespace ov
