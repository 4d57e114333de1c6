#include "ask/words/number_list.h"

#include <algorithm>
#include <cmath>

#include "base/num/parse_float_text.h"
#include "base/text/unicode_text.h"

namespace ov {
namespace {

constexpr size_t MAX_LIST_SIZE = 2000;
constexpr size_t MAX_LIST_LEVELS = 3;
constexpr size_t MAX_LENIENT_DEPTH = 3;

// A number beyond the range of doubles is no number of a list, as the list reader finds too.
bool is_number_list(const JsonValue& value, size_t levels) {
    if (!value.is_array() || levels > MAX_LIST_LEVELS || value.items().size() > MAX_LIST_SIZE) return false;
    return std::all_of(value.items().begin(), value.items().end(), [&](const JsonValue& item) {
        return (item.is_number() && std::isfinite(item.number_value())) || is_number_list(item, levels + 1);
    });
}

// Reads lists written loosely: "[1 ,2,]", "[+1, .5]". Numbers that are not JSON
// literals are stored in their shortest form so the result is valid JSON.
class LenientListReader {
public:
    explicit LenientListReader(std::u32string chars) : t_(std::move(chars)) {}

    // The list at the start, when it reads and spans the whole text.
    std::optional<JsonValue> read_whole() {
        std::optional<JsonValue> list = read_list(0);
        if (!list || p_ != t_.size()) return std::nullopt;
        return list;
    }

private:
    std::optional<JsonValue> read_list(size_t depth) {
        if (depth > MAX_LENIENT_DEPTH || p_ >= t_.size() || t_[p_] != '[') return std::nullopt;
        ++p_;
        JsonValue list = JsonValue::array();
        while (true) {
            if (!skip_white_space()) return std::nullopt;
            if (t_[p_] == ']') {
                ++p_;
                return list;
            }
            std::optional<JsonValue> item = t_[p_] == '[' ? read_list(depth + 1) : read_number();
            if (!item) return std::nullopt;
            list.push_back(std::move(*item));
            if (list.items().size() > MAX_LIST_SIZE || !skip_white_space()) return std::nullopt;
            if (t_[p_] == ',')
                ++p_;
            else if (t_[p_] != ']')
                return std::nullopt;
        }
    }

    // "100_000": an underscore between two digits groups them, as in code.
    std::optional<JsonValue> read_number() {
        std::u32string digits;
        for (; p_ < t_.size(); ++p_) {
            const bool grouping = t_[p_] == U'_' && !digits.empty() && is_ascii_digit(digits.back()) &&
                                  p_ + 1 < t_.size() && is_ascii_digit(t_[p_ + 1]);
            if (grouping) continue;
            if (!is_ascii_digit(t_[p_]) && std::u32string_view(U"+-.eE").find(t_[p_]) == std::u32string_view::npos)
                break;
            digits += t_[p_];
        }
        const std::string run = encode_utf8(digits);
        const std::optional<double> value = parse_float_text(run);
        if (run.empty() || !value || !std::isfinite(*value)) return std::nullopt;
        Expected<JsonValue, JsonError> literal = parse_json(run);
        if (literal && literal->is_number()) return std::move(*literal);
        return JsonValue::number(*value);
    }

    // False when the text ends.
    bool skip_white_space() {
        while (p_ < t_.size() && is_white_space(t_[p_])) ++p_;
        return p_ < t_.size();
    }

    std::u32string t_;
    size_t p_ = 0;
};

// "[7,000, 0, 0]": where a comma and a space part the entries, a comma between a digit and three
// digits that no further digit follows groups them, as people write thousands.
std::string without_grouping_commas(const std::string& list) {
    if (list.find(", ") == std::string::npos) return list;
    const auto digit_at = [&](size_t k) { return k < list.size() && is_ascii_digit(list[k]); };
    std::string read;
    for (size_t k = 0; k < list.size(); ++k)
        if (list[k] != ',' || k == 0 || !digit_at(k - 1) || !digit_at(k + 1) || !digit_at(k + 2) || !digit_at(k + 3) ||
            digit_at(k + 4))
            read += list[k];
    return read;
}

}  // namespace

bool numbers_close(double a, double b, double tolerance) {
    if (!std::isfinite(a) || !std::isfinite(b)) return false;
    return std::abs(a - b) <= tolerance * std::max({std::abs(a), std::abs(b), 1e-300});
}

std::optional<JsonValue> parse_number_list(std::string_view text) {
    std::string t(trim_white_space(text));
    if (t.size() >= 2 && t.front() == '(' && t.back() == ')')
        t = in_brackets(std::string_view(t).substr(1, t.size() - 2));
    // The reader needs a whole bracketed list of numbers: no other ASCII character.
    if (t.size() < 2 || t.front() != '[' || t.back() != ']') return std::nullopt;
    const bool foreign = std::ranges::any_of(t, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x80 && !is_white_space(byte) &&
               std::string_view("0123456789+-.eE,[]_").find(c) == std::string_view::npos;
    });
    if (foreign) return std::nullopt;
    t = without_grouping_commas(t);
    std::optional<JsonValue> list = LenientListReader(decode_utf8(t)).read_whole();
    if (!list || !is_number_list(*list, 1)) return std::nullopt;
    return list;
}

bool number_lists_equal(const JsonValue& a, const JsonValue& b) {
    if (a.is_number() && b.is_number()) return numbers_close(a.number_value(), b.number_value());
    return a.is_array() && b.is_array() && std::ranges::equal(a.items(), b.items(), number_lists_equal);
}

std::string in_brackets(std::string_view inside) { return std::string("[").append(inside).append("]"); }

size_t list_depth(const JsonValue& list) {
    size_t depth = 0;
    for (const JsonValue* level = &list; level->is_array(); ++depth) {
        if (level->items().empty()) return depth + 1;
        level = &level->items().front();
    }
    return depth;
}

}  // namespace ov
