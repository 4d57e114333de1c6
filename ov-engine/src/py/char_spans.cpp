#include "py/char_spans.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace ov {

std::vector<CharSpan> char_spans(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    std::vector<CharSpan> spans;
    int32_t at = 0;
    while (at < length) {
        const int32_t start = at;
        UChar32 c;
        U8_NEXT(bytes, at, length, c);
        spans.push_back({static_cast<char32_t>(c < 0 ? 0xFFFD : c), static_cast<std::size_t>(start), static_cast<std::size_t>(at)});
    }
    return spans;
}

bool is_str_white_space(char32_t c) { return u_isUWhiteSpace(static_cast<UChar32>(c)) != 0; }

}  // namespace ov
