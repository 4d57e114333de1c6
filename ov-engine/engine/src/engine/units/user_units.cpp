#include "engine/units/user_units.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/text/ascii_text.h"
#include "engine/units/unit.h"
#include "engine/units/unit_table.h"
#include "engine/units/unit_tokens.h"

namespace ov {
namespace {

// The unit a family shows a quantity of its dimension in, from the SI magnitude `least` up.
struct FamilyUnit {
    std::string_view unit;
    double least = 0;
};

constexpr FamilyUnit CUSTOMARY_UNITS[] = {
    {"ft"},        {"nmi", KILOMETRE_LENGTH},
    {"kt"},        {"lbf"},
    {"lb"},        {"ft^2"},
    {"ft^3"},      {"psf"},
    {"slug/ft^3"}, {"ft/s^2"},
    {"lb/s"},      {"hp"},
};
constexpr FamilyUnit METRIC_UNITS[] = {{"km", KILOMETRE_LENGTH}};

std::optional<Unit> plain_unit(std::string_view text) {
    const Expected<Unit, std::string> unit = parse_unit(text.empty() ? "1" : text);
    if (!unit || unit->offset != 0) return std::nullopt;
    return *unit;
}

bool is_customary_word(std::string_view word) {
    if (const std::optional<BaseUnit> base = lookup_base_unit(word)) return base->customary;
    if (const std::optional<SpecialUnit> special = lookup_special_unit(word)) return special->customary;
    return false;
}

bool has_customary_word(std::string_view text) {
    const std::string normalised = normalise_unit(text);
    const std::optional<std::vector<std::string_view>> tokens = tokenise_unit(normalised);
    return tokens && std::any_of(tokens->begin(), tokens->end(), is_customary_word);
}

// +1 for a customary unit, -1 for a metric one other than SI's own, 0 for one of neither
// (seconds, degrees, kelvin) or no unit.
int family_vote(std::string_view text) {
    const Expected<Unit, std::string> unit = parse_unit(text);
    if (!unit) return 0;
    if (has_customary_word(text)) return 1;
    const bool mass_or_length = unit->dim.exponents[MASS].num != 0 || unit->dim.exponents[LENGTH].num != 0;
    return mass_or_length && unit->factor != 1.0 ? -1 : 0;
}

bool same_dimension(const Unit& unit, std::string_view text) {
    const std::optional<Unit> other = plain_unit(text);
    return !text.empty() && other && other->dim == unit.dim;
}

// The family's unit of the dimension for a value of SI magnitude `largest`, or none.
template <size_t N>
std::optional<std::string_view> family_unit(const FamilyUnit (&units)[N], const Unit& own, double largest) {
    std::optional<std::string_view> chosen;
    for (const FamilyUnit& candidate : units) {
        if (same_dimension(own, candidate.unit) && std::abs(largest) >= candidate.least) chosen = candidate.unit;
    }
    return chosen;
}

// The unit with each radian written as a degree ("rad/s" is "deg/s"); none without one.
std::optional<std::string> in_degrees(std::string_view unit) {
    std::string text(unit);
    bool replaced = false;
    for (size_t at = text.find("rad"); at != std::string::npos; at = text.find("rad", at + 3)) {
        const bool alone =
            (at == 0 || !is_ascii_letter(text[at - 1])) && (at + 3 == text.size() || !is_ascii_letter(text[at + 3]));
        if (!alone) continue;
        text.replace(at, 3, "deg");
        replaced = true;
    }
    return replaced ? std::optional(text) : std::nullopt;
}

std::optional<std::string> chosen_unit(std::string_view unit, const Unit& own, const UserUnits& user, double largest) {
    if (own.dim.exponents[ANGLE].num != 0) {
        if (std::optional<std::string> degrees = in_degrees(unit)) return degrees;
    }
    // To a user of customary units an SI unit typed is what its box started with, and no choice.
    const auto typed = std::find_if(user.typed.begin(), user.typed.end(), [&](const std::string& text) {
        return same_dimension(own, text) && (!user.customary || plain_unit(text)->factor != 1.0);
    });
    if (typed != user.typed.end()) return *typed;
    const std::optional<std::string_view> family =
        user.customary ? family_unit(CUSTOMARY_UNITS, own, largest) : family_unit(METRIC_UNITS, own, largest);
    return family ? std::optional<std::string>(*family) : std::nullopt;
}

}  // namespace

UserUnits user_units(std::vector<std::string> typed) {
    int votes = 0;
    for (const std::string& text : typed) votes += family_vote(text);
    return {std::move(typed), votes > 0};
}

ShownUnit unit_for_user(std::string_view unit, const UserUnits& user, double largest) {
    const std::optional<Unit> own = plain_unit(unit);
    if (is_dimensionless(unit) || !own || own->factor != 1) return {std::string(unit), 1};
    const std::optional<std::string> target = chosen_unit(unit, *own, user, largest * own->factor);
    const std::optional<Unit> shown = target ? plain_unit(*target) : std::nullopt;
    if (!shown) return {std::string(unit), 1};
    return {*target, own->factor / shown->factor};
}

}  // namespace ov
