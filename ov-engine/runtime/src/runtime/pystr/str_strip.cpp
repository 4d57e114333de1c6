/*
 * Trims characters from one or both ends of a str. Without an argument it trims white space,
 * otherwise the characters of the argument, taken as a set in which order does not matter. The
 * text is cut into characters first, so a multi-byte character is kept or dropped whole.
 */
#include <algorithm>

#include "base/text/unicode_text.h"
#include "runtime/pystr/str_method_parts.h"

namespace ov {

PyResult str_strip(const std::string& text, std::string_view name, MethodArgs args) {
    std::vector<char32_t> chars;
    const bool white_space = args.empty();
    if (!white_space) {
        Expected<std::string_view, PyErr> given = str_argument(args[0]);
        if (!given) return fail(given.error());
        for (const TextChar& c : text_characters(*given)) chars.push_back(c.code);
    }
    auto strips = [&](const TextChar& c) {
        if (white_space) return is_white_space(c.code);
        return std::find(chars.begin(), chars.end(), c.code) != chars.end();
    };

    const std::vector<TextChar> spans = text_characters(text);
    std::size_t first = 0;
    std::size_t last = spans.size();
    if (name != "rstrip")
        while (first < last && strips(spans[first])) ++first;
    if (name != "lstrip")
        while (last > first && strips(spans[last - 1])) --last;
    // Empty or fully stripped text leaves no span to index; after rstrip last can be 0, and last -
    // 1 would wrap around.
    if (first == last) return new_str_value("");
    const char* begin = spans[first].bytes.data();
    const char* end = spans[last - 1].bytes.data() + spans[last - 1].bytes.size();
    return new_str_value(std::string(begin, end));
}

}  // namespace ov
