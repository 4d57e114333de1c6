#include "engine/explain/value_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "base/num/float_text.h"
#include "base/num/parse_float_text.h"

namespace ov {
namespace {

constexpr unsigned SHOWN_DIGITS = 6;
// Half a unit in the last of the shown digits: a list element smaller than this share of the
// list's largest is rounding noise of the computation beside it.
constexpr double BELOW_SHOWN_DIGITS = 5e-7;

double number_as_double(const JsonValue& number) {
    return parse_float_text(number.as_number_text()).value_or(std::numeric_limits<double>::quiet_NaN());
}

std::string number_text(const JsonValue& number) {
    const std::string& digits = number.as_number_text();
    if (digits.find_first_of(".eE") == std::string::npos) return digits == "-0" ? "0" : digits;
    return format_significant(number_as_double(number), SHOWN_DIGITS);
}

// The largest magnitude of a list's numbers; 0 when an item is no number.
double largest_number(const std::vector<JsonValue>& items) {
    double largest = 0;
    for (const JsonValue& item : items) {
        if (!item.is_number()) return 0;
        largest = std::max(largest, std::fabs(number_as_double(item)));
    }
    return largest;
}

// A list element as shown beside the others: one below the rounding of the largest reads 0,
// as it would in the largest one's digits ([-7.4e-12, 7.54605, 0] is [0, 7.54605, 0]).
std::optional<std::string> element_text(const JsonValue& item, double largest) {
    if (item.is_number() && std::isfinite(largest) &&
        std::fabs(number_as_double(item)) < largest * BELOW_SHOWN_DIGITS) {
        return std::string("0");
    }
    return value_text(item);
}

bool is_complex_object(const std::vector<JsonMember>& members) {
    return members.size() == 2 && ((members[0].first == "re" && members[1].first == "im") ||
                                   (members[0].first == "im" && members[1].first == "re"));
}

// "1 - 2i": the real part, the sign of the imaginary part (negative zero counts), its size.
std::optional<std::string> complex_text(const JsonValue& value) {
    const JsonValue* re = value.find("re");
    const JsonValue* im = value.find("im");
    if (!re->is_number() || !im->is_number()) return std::nullopt;
    const double imaginary = number_as_double(*im);
    return format_significant(number_as_double(*re), SHOWN_DIGITS) + (std::signbit(imaginary) ? " - " : " + ") +
           format_significant(std::fabs(imaginary), SHOWN_DIGITS) + "i";
}

// The texts of the parts joined by ", " between the brackets; none when a part has none.
template <class Parts, class PartText>
std::optional<std::string> joined_text(const Parts& parts, std::string_view open, std::string_view close,
                                       PartText part_text) {
    std::string text(open);
    bool first = true;
    for (const auto& part : parts) {
        std::optional<std::string> shown = part_text(part);
        if (!shown) return std::nullopt;
        if (!first) text += ", ";
        first = false;
        text += *shown;
    }
    text += close;
    return text;
}

}  // namespace

std::optional<std::string> value_text(const JsonValue& value) {
    switch (value.kind()) {
        case JsonValue::Kind::Null: return std::nullopt;
        case JsonValue::Kind::Bool: return std::string(value.as_bool() ? "yes" : "no");
        case JsonValue::Kind::Number: return number_text(value);
        case JsonValue::Kind::String: return value.as_string();
        case JsonValue::Kind::Array:
            return joined_text(value.items(), "[", "]",
                               [largest = largest_number(value.items())](const JsonValue& item) {
                                   return element_text(item, largest);
                               });
        case JsonValue::Kind::Object:
            if (is_complex_object(value.members())) return complex_text(value);
            return joined_text(value.members(), "{", "}", [](const JsonMember& member) -> std::optional<std::string> {
                std::optional<std::string> shown = value_text(member.second);
                if (!shown) return std::nullopt;
                return member.first + ": " + *shown;
            });
    }
    return std::nullopt;
}

}  // namespace ov
