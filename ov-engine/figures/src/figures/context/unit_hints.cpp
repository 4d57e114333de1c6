#include "figures/context/unit_hints.h"

#include <algorithm>
#include <optional>

#include "base/text/ascii_text.h"
#include "base/text/unicode_text.h"
#include "engine/units/unit.h"

namespace ov {
namespace {

// A unit as a meaning names it: letters in it (so no bare number reads as one) and readable.
bool names_unit(std::string_view item) {
    const bool letters = std::any_of(
        item.begin(), item.end(), [](char c) { return is_ascii_letter(c) || static_cast<unsigned char>(c) >= 0x80; });
    return letters && item.find(' ') == std::string_view::npos && parse_unit(item).has_value();
}

// The units of a parenthesised text when its part before any ";" lists nothing else.
std::optional<std::vector<std::string_view>> unit_list(std::string_view inside) {
    const std::string_view listed = inside.substr(0, inside.find(';'));
    std::vector<std::string_view> units;
    for (size_t start = 0; start <= listed.size();) {
        const size_t comma = std::min(listed.find(',', start), listed.size());
        const std::string_view item = trim_white_space(listed.substr(start, comma - start));
        if (!names_unit(item)) return std::nullopt;
        units.push_back(item);
        start = comma + 1;
    }
    return units;
}

struct Group {
    size_t open;   // of the " (" before it
    size_t close;  // of its ")"
};

// The parenthesised groups of a text that list units, in order.
std::vector<Group> unit_groups(std::string_view text) {
    std::vector<Group> groups;
    for (size_t open = text.find(" ("); open != std::string_view::npos; open = text.find(" (", open + 2)) {
        const size_t close = text.find(')', open);
        if (close == std::string_view::npos) break;
        if (unit_list(text.substr(open + 2, close - open - 2))) groups.push_back({open, close});
    }
    return groups;
}

// ", -1 km to 47 km" after a unit list: the range a value may be typed in. A figure states the
// range it shows, which need not be this one.
bool is_typed_range(std::string_view tail) {
    return tail.starts_with(", ") && tail.find(" to ") != std::string_view::npos &&
           tail.find_first_of("0123456789") != std::string_view::npos && tail.find('(') == std::string_view::npos;
}

}  // namespace

std::string without_unit_hints(std::string_view meaning) {
    std::string out;
    size_t from = 0;
    for (const Group& group : unit_groups(meaning)) {
        out.append(meaning.substr(from, group.open - from));
        const std::string_view inside = meaning.substr(group.open + 2, group.close - group.open - 2);
        const size_t rest = inside.find(';');
        if (rest != std::string_view::npos && !trim_white_space(inside.substr(rest + 1)).empty()) {
            out += " (" + std::string(trim_white_space(inside.substr(rest + 1))) + ")";
        }
        from = group.close + 1;
        if (is_typed_range(meaning.substr(from))) return out;
    }
    return out.append(meaning.substr(from));
}

std::vector<std::string> named_units(std::string_view meaning) {
    const std::vector<Group> groups = unit_groups(meaning);
    if (groups.empty()) return {};
    const Group& group = groups.front();
    const std::vector<std::string_view> units =
        *unit_list(meaning.substr(group.open + 2, group.close - group.open - 2));
    return {units.begin(), units.end()};
}

}  // namespace ov
