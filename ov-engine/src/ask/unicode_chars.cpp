#include "ask/unicode_chars.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace ov {
namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

bool is_ascii_letter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Steps over one character at `at`, answering it (U+FFFD for an invalid sequence).
char32_t next_char(std::string_view text, size_t& at) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    int32_t position = static_cast<int32_t>(at);
    UChar32 c;
    U8_NEXT(bytes, position, static_cast<int32_t>(text.size()), c);
    at = static_cast<size_t>(position);
    return c < 0 ? REPLACEMENT_CHARACTER : static_cast<char32_t>(c);
}

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
        return;
    }
    uint8_t buffer[U8_MAX_LENGTH];
    int32_t length = 0;
    U8_APPEND_UNSAFE(buffer, length, static_cast<UChar32>(c));
    out.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(length));
}

}  // namespace

bool is_space_char(char32_t c) {
    if (c < 0x80) return c == ' ' || (c >= '\t' && c <= '\r');
    return is_white_space(c);
}

bool is_ascii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool is_letter(char32_t c) { return is_ascii_letter(c) || (c >= 0xAA && is_alphabetic(c)); }

bool is_upper_case_letter(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && u_isupper(static_cast<UChar32>(c)));
}

bool is_number_character(char32_t c) {
    const int8_t category = u_charType(static_cast<UChar32>(c));
    return category == U_DECIMAL_DIGIT_NUMBER || category == U_LETTER_NUMBER || category == U_OTHER_NUMBER;
}

std::u32string decode_utf8(std::string_view text, size_t limit) {
    std::u32string chars;
    chars.reserve(std::min(text.size(), limit));
    size_t at = 0;
    while (at < text.size() && chars.size() < limit) {
        const auto byte = static_cast<unsigned char>(text[at]);
        chars.push_back(byte < 0x80 ? (++at, byte) : next_char(text, at));
    }
    return chars;
}

std::string encode_utf8(std::u32string_view chars) {
    std::string out;
    out.reserve(chars.size());
    for (const char32_t c : chars) append_utf8(out, c);
    return out;
}

size_t count_chars(std::string_view text) { return is_ascii(text) ? text.size() : character_count(text); }

std::string truncate_chars(std::string_view text, size_t n) {
    size_t at = 0;
    for (size_t count = 0; count < n && at < text.size(); ++count) next_char(text, at);
    return std::string(text.substr(0, at));
}

std::string to_lower(std::string_view text) {
    if (!is_ascii(text)) return lower_case(text);
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace ov
