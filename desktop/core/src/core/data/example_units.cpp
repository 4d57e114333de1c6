#include "core/data/example_units.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "base/num/parse_float_text.h"
#include "base/text/ascii_text.h"
#include "base/text/unicode_text.h"
#include "engine/units/unit.h"

namespace desktop {
namespace {

constexpr int SIGNIFICANT_DIGITS = 12;

// A unit of the same kind as the default unit, without an offset (so not °C).
std::optional<ov::Unit> same_kind_unit(std::string_view text, const ov::Unit& default_unit) {
    const auto unit = ov::parse_unit(text);
    if (!unit || unit->dim != default_unit.dim || unit->offset != 0.0) return std::nullopt;
    return *unit;
}

// The unit the label names for a value of the default unit: the first parenthesised text that
// is a unit of the same kind, else degrees for a radian angle, as people read angles.
std::optional<std::pair<std::string, ov::Unit>> label_unit(std::string_view label, const ov::Unit& default_unit,
                                                           std::string_view default_text) {
    for (std::size_t open = label.find('('); open != std::string_view::npos; open = label.find('(', open + 1)) {
        const std::size_t close = label.find(')', open);
        if (close == std::string_view::npos) break;
        const std::string_view inside = ov::trim_white_space(label.substr(open + 1, close - open - 1));
        if (const auto unit = same_kind_unit(inside, default_unit)) return std::pair{std::string(inside), *unit};
    }
    if (default_text == "rad") {
        if (const auto degree = same_kind_unit("deg", default_unit)) return std::pair{std::string("deg"), *degree};
    }
    return std::nullopt;
}

std::size_t significant_digits(std::string_view number) {
    std::size_t digits = 0;
    bool leading = true;
    for (const char c : number) {
        if (c == 'e' || c == 'E') break;
        if (!ov::is_ascii_digit(c)) continue;
        if (c != '0') leading = false;
        if (!leading) ++digits;
    }
    return digits;
}

std::optional<double> plain_number(std::string_view text) {
    const bool plain = !text.empty() && text.find_first_not_of("0123456789.eE+-") == std::string_view::npos;
    const std::optional<double> number = plain ? ov::parse_float_text(text) : std::nullopt;
    return number && std::isfinite(*number) ? number : std::nullopt;
}

// Calls `visit(element)` for each comma-separated element of the value: a list's numbers, or
// the value itself.
template <typename Visit>
void for_each_element(std::string_view value, Visit visit) {
    for (std::size_t start = 0; start <= value.size();) {
        const std::size_t comma = std::min(value.find(',', start), value.size());
        visit(value.substr(start, comma - start), comma < value.size());
        start = comma + 1;
    }
}

bool all_numbers(std::string_view value) {
    bool numbers = true;
    for_each_element(value, [&](std::string_view element, bool) {
        numbers = numbers && plain_number(ov::trim_white_space(element));
    });
    return numbers;
}

// One number of the example: in the label's unit when there is one, at most 12 significant
// digits. A text that is not a plain number stays as it is.
std::string shown_number(std::string_view text, double factor) {
    const std::optional<double> number = plain_number(text);
    if (!number) return std::string(text);
    if (factor == 1.0 && significant_digits(text) <= SIGNIFICANT_DIGITS) return std::string(text);
    char shown[40];
    std::snprintf(shown, sizeof shown, "%.*g", SIGNIFICANT_DIGITS, *number * factor);
    return shown;
}

// Each comma-separated element shown on its own: "1000, 183.93972058572118" is a list.
std::string shown_value(std::string_view value, double factor) {
    std::string shown;
    for_each_element(value, [&](std::string_view element, bool comma_follows) {
        const std::string_view trimmed = ov::trim_white_space(element);
        const std::size_t lead = trimmed.empty() ? 0 : static_cast<std::size_t>(trimmed.data() - element.data());
        shown.append(element.substr(0, lead)).append(shown_number(trimmed, factor));
        shown.append(element.substr(lead + trimmed.size()));
        if (comma_follows) shown.push_back(',');
    });
    return shown;
}

}  // namespace

std::pair<std::string, std::string> example_in_label_unit(std::string value, std::string unit,
                                                          std::string_view default_unit, std::string_view label) {
    const bool in_default_unit = unit.empty() || unit == default_unit;
    const auto held = ov::parse_unit(default_unit);
    if (default_unit.empty() || !held || !in_default_unit) return {shown_value(value, 1.0), std::move(unit)};
    const auto named = label_unit(label, *held, default_unit);
    if (!named || named->first == default_unit || !all_numbers(value)) {
        return {shown_value(value, 1.0), std::move(unit)};
    }
    return {shown_value(value, held->factor / named->second.factor), named->first};
}

}  // namespace desktop
