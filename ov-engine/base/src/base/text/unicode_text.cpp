#include "base/text/unicode_text.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace ov {

namespace {

// Calls `visit(code, bytes)` for each character in order until it returns false.
template <class Visit>
void for_each_character(std::string_view text, Visit visit) {
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        const char32_t code = next_char(text, at);
        if (!visit(code, text.substr(start, at - start))) return;
    }
}

}  // namespace

char32_t next_char(std::string_view text, size_t& at) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    int32_t position = static_cast<int32_t>(at);
    UChar32 c;
    U8_NEXT(bytes, position, static_cast<int32_t>(text.size()), c);
    at = static_cast<size_t>(position);
    return c < 0 ? REPLACEMENT_CHARACTER : static_cast<char32_t>(c);
}

size_t leading_character_length(std::string_view text) {
    if (text.empty()) return 0;
    int32_t end = 0;
    UChar32 c = U_SENTINEL;
    U8_NEXT(text.data(), end, static_cast<int32_t>(text.size()), c);
    return c < 0 ? 0 : static_cast<size_t>(end);
}

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
        return;
    }
    const bool encodable = c <= 0x10FFFF && !U_IS_SURROGATE(c);
    uint8_t buffer[U8_MAX_LENGTH];
    int32_t length = 0;
    U8_APPEND_UNSAFE(buffer, length, static_cast<UChar32>(encodable ? c : REPLACEMENT_CHARACTER));
    out.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(length));
}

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

std::string truncate_chars(std::string_view text, size_t n) {
    size_t at = 0;
    for (size_t count = 0; count < n && at < text.size(); ++count) next_char(text, at);
    return std::string(text.substr(0, at));
}

std::string message_excerpt(std::string_view text) {
    constexpr size_t MAX_EXCERPT_CHARS = 300;
    std::string excerpt = truncate_chars(text, MAX_EXCERPT_CHARS);
    if (excerpt.size() < text.size()) excerpt += " …";
    return excerpt;
}

bool is_white_space(char32_t c) {
    if (c < 0x80) return c == ' ' || (c >= '\t' && c <= '\r');
    return u_isUWhiteSpace(static_cast<UChar32>(c));
}

bool is_alphabetic(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC); }

bool is_ascii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool is_letter(char32_t c) { return is_ascii_letter(c) || (c >= 0xAA && is_alphabetic(c)); }

bool is_upper_case_letter(char32_t c) { return is_ascii_upper(c) || (c >= 0xC0 && u_isupper(static_cast<UChar32>(c))); }

bool is_lower_case_letter(char32_t c) { return u_islower(static_cast<UChar32>(c)); }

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

size_t character_count(std::string_view text) {
    if (is_ascii(text)) return text.size();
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
    if (is_ascii(text)) return ascii_lowered(text);
    icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
        .toLower(icu::Locale::getRoot())
        .toUTF8String(lower);
    return lower;
}

bool lowers_to(std::string_view text, std::string_view lowered) {
    if (!is_ascii(text)) return lower_case(text) == lowered;
    return ascii_lowers_to(text, lowered);
}

bool lowered_starts_with(std::string_view text, std::string_view prefix) {
    if (!is_ascii(text)) return lower_case(text).starts_with(prefix);
    return ascii_lowered_starts_with(text, prefix);
}

std::string upper_case(std::string_view text) {
    std::string upper;
    icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
        .toUpper(icu::Locale::getRoot())
        .toUTF8String(upper);
    return upper;
}

std::u32string with_dots_above_apart(std::u32string_view text) {
    constexpr char32_t DOT_ABOVE = 0x0307;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* decomposition = icu::Normalizer2::getNFDInstance(status);
    std::u32string apart;
    for (const char32_t c : text) {
        icu::UnicodeString parts;
        if (U_FAILURE(status) || c < 0xC0 || !decomposition->getDecomposition(static_cast<UChar32>(c), parts) ||
            parts.char32At(parts.moveIndex32(parts.length(), -1)) != static_cast<UChar32>(DOT_ABOVE)) {
            apart.push_back(c);
            continue;
        }
        for (int32_t at = 0; at < parts.length(); at = parts.moveIndex32(at, 1))
            apart.push_back(static_cast<char32_t>(parts.char32At(at)));
    }
    return apart;
}

std::string_view trim_white_space(std::string_view text) {
    size_t start = 0;
    for (size_t at = 0; at < text.size(); start = at)
        if (!is_white_space(next_char(text, at))) break;
    size_t end = text.size();
    while (end > start) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
        int32_t previous = static_cast<int32_t>(end);
        UChar32 c;
        U8_PREV(bytes, static_cast<int32_t>(start), previous, c);
        if (c < 0 || !is_white_space(static_cast<char32_t>(c))) break;
        end = static_cast<size_t>(previous);
    }
    return text.substr(start, end - start);
}

}  // namespace ov
