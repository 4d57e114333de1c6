#include "ask/input_value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace ov {
namespace {

// An optional sign and decimal digits only, within the signed 64-bit range.
std::optional<int64_t> read_int64(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

InputValue value_from_json(const JsonValue& json) {
    if (json.is_string()) return json.as_string();
    if (!json.is_number()) return json;
    if (const std::optional<int64_t> integer = read_int64(json.as_number_text())) return *integer;
    const double value = json.number_value();
    return std::isfinite(value) ? value : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace ov
