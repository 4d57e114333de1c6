#include "coerce/text_chars.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace ov {

namespace {

// Calls `visit(code, bytes)` for each character in order until it returns false.
template <class Visit>
void for_each_character(std::string_view text, Visit visit) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const int32_t length = static_cast<int32_t>(text.size());
    for (int32_t at = 0; at < length;) {
        const int32_t start = at;
        UChar32 c;
        U8_NEXT(bytes, at, length, c);
        if (c < 0) c = 0xFFFD;
        if (!visit(static_cast<char32_t>(c), text.substr(start, at - start))) return;
    }
}

}  // namespace

std::vector<TextChar> text_characters(std::string_view text) {
    std::vector<TextChar> characters;
    characters.reserve(text.size());
    for_each_character(text, [&](char32_t code, std::string_view bytes) {
        characters.push_back({code, bytes});
        return true;
    });
    return characters;
}

std::string_view character_at(std::string_view text, size_t index) {
    std::string_view found;
    size_t seen = 0;
    for_each_character(text, [&](char32_t, std::string_view bytes) {
        if (seen++ < index) return true;
        found = bytes;
        return false;
    });
    return found;
}

bool is_white_space(char32_t c) { return u_isUWhiteSpace(static_cast<UChar32>(c)); }

bool is_alphabetic(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC); }

bool is_ascii_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

size_t character_count(std::string_view text) {
    size_t count = 0;
    for_each_character(text, [&](char32_t, std::string_view) {
        ++count;
        return true;
    });
    return count;
}

std::string with_ascii_minus(std::string_view text) {
    constexpr std::string_view MINUS_SIGN = "\u2212";
    std::string plain;
    for (size_t at = 0; at < text.size();) {
        if (text.substr(at, MINUS_SIGN.size()) == MINUS_SIGN) {
            plain += '-';
            at += MINUS_SIGN.size();
        } else {
            plain += text[at++];
        }
    }
    return plain;
}

std::string lower_case(std::string_view text) {
    std::string lower;
    icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
        .toLower(icu::Locale::getRoot())
        .toUTF8String(lower);
    return lower;
}

}  // namespace ov
