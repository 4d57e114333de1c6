#include "base/lib/number_placeholders.h"

#include <algorithm>

#include "base/text/unicode_text.h"

namespace ov {
namespace {

bool is_number_character(char c) {
    return is_ascii_digit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// Moves `at` past one or more digits; false when none stands there.
bool skip_digits(std::string_view text, size_t& at) {
    const size_t start = at;
    while (at < text.size() && is_ascii_digit(text[at])) ++at;
    return at > start;
}

// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][-+]?[0-9]+)?, checked by hand: a token may be megabytes
// long, and a backtracking matcher recurses once per character.
bool is_json_number(std::string_view token) {
    size_t at = 0;
    if (at < token.size() && token[at] == '-') ++at;
    if (at < token.size() && token[at] == '0') {
        ++at;
    } else if (!skip_digits(token, at)) {
        return false;
    }
    if (at < token.size() && token[at] == '.' && !skip_digits(token, ++at)) return false;
    if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
        ++at;
        if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
        if (!skip_digits(token, at)) return false;
    }
    return at == token.size();
}

// The offset just after the string whose opening quote is at `at`, or the end of the text.
size_t skip_string(std::string_view text, size_t at) {
    for (++at; at < text.size(); ++at) {
        if (text[at] == '\\') {
            ++at;
        } else if (text[at] == '"') {
            return at + 1;
        }
    }
    return text.size();
}

}  // namespace

NumberPlaceholders with_number_placeholders(std::string_view text) {
    NumberPlaceholders result{std::string(text), {}};
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '"') {
            at = skip_string(text, at);
            continue;
        }
        if (text[at] != '-' && !is_ascii_digit(text[at])) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < text.size() && is_number_character(text[end])) ++end;
        const std::string_view token = text.substr(at, end - at);
        if (is_json_number(token)) {
            result.numbers.emplace_back(token);
            result.text[at] = '0';
            std::fill(result.text.begin() + static_cast<std::ptrdiff_t>(at + 1),
                      result.text.begin() + static_cast<std::ptrdiff_t>(end), ' ');
        }
        at = end;
    }
    return result;
}

}  // namespace ov
