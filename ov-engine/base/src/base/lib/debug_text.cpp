#include "base/lib/debug_text.h"

#include "base/text/unicode_text.h"

namespace ov {
namespace {

void append_code_point(std::string& out, unsigned code) {
    constexpr char HEX[] = "0123456789abcdef";
    std::string digits;
    do {
        digits.insert(digits.begin(), HEX[code % 16]);
        code /= 16;
    } while (code != 0);
    out += "\\u{" + digits + "}";
}

// Marks and overrides of the writing direction: a terminal that honours them would show the
// rest of the line reordered, so that it reads other than it is.
bool is_bidi_control(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7f && c < 0xa0); }

}  // namespace

// Malformed UTF-8 is kept byte for byte, as it came.
std::string debug_escaped(const std::string& text) {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        const char32_t c = next_char(text, at);
        switch (c) {
            case '"': out += "\\\""; continue;
            case '\\': out += "\\\\"; continue;
            case '\n': out += "\\n"; continue;
            case '\r': out += "\\r"; continue;
            case '\t': out += "\\t"; continue;
            case '\0': out += "\\0"; continue;
            default: break;
        }
        if (is_control(c) || is_bidi_control(c)) {
            append_code_point(out, static_cast<unsigned>(c));
        } else {
            out.append(text, start, at - start);
        }
    }
    return out;
}

}  // namespace ov
