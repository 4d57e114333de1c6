#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace ov {

// ASCII letters and digits alone, for texts whose rules name A to Z and 0 to 9 (never a locale's
// or Unicode's letters and digits). They take a decoded character or a byte alike: a byte of a
// multi-byte sequence is none of them.

constexpr bool is_ascii_digit(char32_t c) { return c >= U'0' && c <= U'9'; }
constexpr bool is_ascii_hex_digit(char32_t c) {
    return is_ascii_digit(c) || (c >= U'a' && c <= U'f') || (c >= U'A' && c <= U'F');
}
constexpr bool is_ascii_upper(char32_t c) { return c >= U'A' && c <= U'Z'; }
constexpr bool is_ascii_letter(char32_t c) { return is_ascii_upper(c) || (c >= U'a' && c <= U'z'); }
constexpr char ascii_lower(char c) { return is_ascii_upper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The text with A to Z lowered and every other byte kept.
inline std::string ascii_lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = ascii_lower(c);
    return out;
}

// Whether the text with A to Z lowered starts with `prefix`, compared in place.
constexpr bool ascii_lowered_starts_with(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) { return ascii_lower(t) == p; });
}

// Whether the text with A to Z lowered is `lowered`, compared in place.
constexpr bool ascii_lowers_to(std::string_view text, std::string_view lowered) {
    return text.size() == lowered.size() && ascii_lowered_starts_with(text, lowered);
}

}  // namespace ov
