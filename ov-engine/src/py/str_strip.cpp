#include <algorithm>

#include "py/str_method_parts.h"
#include "py/char_spans.h"

namespace ov {

PyResult str_strip(const std::string& text, std::string_view name, StrArgs args) {
    std::vector<char32_t> chars;
    const bool white_space = args.empty();
    if (!white_space) {
        Expected<std::string_view, PyErr> given = str_argument(args[0]);
        if (!given) return fail(given.error());
        for (const CharSpan& c : char_spans(*given)) chars.push_back(c.code_point);
    }
    auto strips = [&](const CharSpan& c) {
        if (white_space) return is_str_white_space(c.code_point);
        return std::find(chars.begin(), chars.end(), c.code_point) != chars.end();
    };

    const std::vector<CharSpan> spans = char_spans(text);
    std::size_t first = 0;
    std::size_t last = spans.size();
    if (name != "rstrip")
        while (first < last && strips(spans[first])) ++first;
    if (name != "lstrip")
        while (last > first && strips(spans[last - 1])) --last;
    if (first == last) return new_str_value("");
    return new_str_value(text.substr(spans[first].start, spans[last - 1].end - spans[first].start));
}

}  // namespace ov
