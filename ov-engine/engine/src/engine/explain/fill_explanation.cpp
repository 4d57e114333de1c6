#include "engine/explain/fill_explanation.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/text/ascii_text.h"
#include "engine/explain/value_text.h"
#include "engine/units/dimension.h"

namespace ov {
namespace {

constexpr std::array<std::pair<std::string_view, PlaceholderKind>, 4> KINDS{{
    {"in", PlaceholderKind::In},
    {"out", PlaceholderKind::Out},
    {"val", PlaceholderKind::Val},
    {"unit", PlaceholderKind::Unit},
}};

bool is_name_start(char c) { return is_ascii_letter(c) || c == '_'; }
bool is_name_char(char c) { return is_name_start(c) || is_ascii_digit(c); }

bool is_name(std::string_view text) {
    return !text.empty() && is_name_start(text.front()) && std::all_of(text.begin(), text.end(), is_name_char);
}

// The entries of one member of the fill data; none when it is absent or not an object.
const JsonValue* entries_of(const JsonValue& data, std::string_view member) {
    const JsonValue* entries = data.find(member);
    return entries && entries->is_object() ? entries : nullptr;
}

const JsonValue* find_entry(const JsonValue* entries, const std::string& name) {
    return entries ? entries->find(name) : nullptr;
}

// The unit an entry is shown with; a unit of "1" means a plain number.
std::string unit_text(const JsonValue& entry) {
    const JsonValue* unit = entry.find("unit");
    std::string text;
    if (unit && unit->is_string()) {
        text = unit->as_string();
    } else if (unit && !unit->is_null()) {
        text = write_json(*unit);
    }
    return is_dimensionless(text) ? std::string() : text;
}

// What a placeholder renders; none when it cannot be filled.
std::optional<std::string> render(const Placeholder& placeholder, const JsonValue* inputs, const JsonValue* outputs) {
    const JsonValue* entry = nullptr;
    switch (placeholder.kind) {
        case PlaceholderKind::In: entry = find_entry(inputs, placeholder.name); break;
        case PlaceholderKind::Out: entry = find_entry(outputs, placeholder.name); break;
        case PlaceholderKind::Val:
        case PlaceholderKind::Unit:
            entry = find_entry(outputs, placeholder.name);
            if (!entry) entry = find_entry(inputs, placeholder.name);
            break;
    }
    if (!entry || !entry->is_object()) return std::nullopt;
    const std::string unit = unit_text(*entry);
    if (placeholder.kind == PlaceholderKind::Unit) {
        if (unit.empty()) return std::nullopt;
        return unit;
    }
    const JsonValue* value = entry->find("value");
    std::optional<std::string> shown = value ? value_text(*value) : std::nullopt;
    if (!shown) return std::nullopt;
    if (!unit.empty()) *shown += " " + unit;
    return shown;
}

}  // namespace

std::optional<Placeholder> parse_placeholder(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view kind_text = text.substr(0, colon);
    const auto kind =
        std::find_if(KINDS.begin(), KINDS.end(), [&](const auto& known) { return known.first == kind_text; });
    if (kind == KINDS.end()) return std::nullopt;
    const size_t close = text.find('}', colon + 1);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view name = text.substr(colon + 1, close - colon - 1);
    if (!is_name(name)) return std::nullopt;
    return Placeholder{kind->second, std::string(name), close + 1};
}

std::optional<std::string> fill_explanation(std::string_view template_text, const JsonValue& data) {
    const JsonValue* inputs = entries_of(data, "inputs");
    const JsonValue* outputs = entries_of(data, "outputs");
    std::string filled;
    size_t position = 0;
    while (true) {
        const size_t brace = template_text.find('{', position);
        if (brace == std::string_view::npos) {
            filled += template_text.substr(position);
            break;
        }
        filled += template_text.substr(position, brace - position);
        const std::optional<Placeholder> placeholder = parse_placeholder(template_text.substr(brace + 1));
        if (!placeholder) {
            filled += '{';
            position = brace + 1;
            continue;
        }
        const std::optional<std::string> rendered = render(*placeholder, inputs, outputs);
        if (!rendered) return std::nullopt;
        filled += *rendered;
        position = brace + 1 + placeholder->consumed;
    }
    return filled;
}

}  // namespace ov
