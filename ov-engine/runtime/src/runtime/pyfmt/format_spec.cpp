#include "runtime/pyfmt/format_spec.h"

#include "base/num/integer_text.h"
#include "base/text/unicode_text.h"

namespace ov {
namespace {

bool is_alignment(char c) { return c == '<' || c == '=' || c == '>' || c == '^'; }

// Reads the run of ASCII digits at `pos`, moving past it.
std::string_view take_digits(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    while (pos < text.size() && is_ascii_digit(text[pos])) ++pos;
    return text.substr(start, pos - start);
}

bool take_if(std::string_view text, std::size_t& pos, char wanted) {
    if (pos < text.size() && text[pos] == wanted) {
        ++pos;
        return true;
    }
    return false;
}

}  // namespace

std::optional<FormatSpec> parse_format_spec(std::string_view text) {
    FormatSpec spec;
    std::size_t pos = 0;

    if (!text.empty()) {
        const std::size_t fill_length = leading_character_length(text);
        if (fill_length == 0) return std::nullopt;
        if (fill_length < text.size() && is_alignment(text[fill_length])) {
            spec.fill = std::string(text.substr(0, fill_length));
            spec.align = text[fill_length];
            pos = fill_length + 1;
        } else if (is_alignment(text[0])) {
            spec.align = text[0];
            pos = 1;
        }
    }
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-' || text[pos] == ' ')) spec.sign_option = text[pos++];
    take_if(text, pos, 'z');  // accepted, with no effect
    spec.alternate = take_if(text, pos, '#');
    spec.zero = take_if(text, pos, '0');

    const std::string_view width = take_digits(text, pos);
    if (!width.empty()) {
        const std::optional<std::size_t> value = read_digits<std::size_t>(width);
        if (!value || *value > MAX_FORMAT_WIDTH) return std::nullopt;
        spec.width = *value;
    }
    if (pos < text.size() && (text[pos] == ',' || text[pos] == '_')) spec.grouping = text[pos++];
    if (take_if(text, pos, '.')) {
        spec.precision = read_digits<std::size_t>(take_digits(text, pos));
        if (!spec.precision) return std::nullopt;
    }

    const std::string_view rest = text.substr(pos);
    if (character_count(rest) > 1) return std::nullopt;
    spec.presentation = std::string(rest);

    if (spec.zero && !spec.align) {
        spec.fill = std::string(1, '0');
        spec.align = '=';
    }
    return spec;
}

}  // namespace ov
