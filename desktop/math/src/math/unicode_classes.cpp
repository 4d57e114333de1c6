#include "math/unicode_classes.h"

#include <algorithm>
#include <string>

#include "base/text/unicode_text.h"

namespace desktop {
namespace {

bool contains(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

constexpr std::u32string_view TALL = U"bdfhklt()[]{}|/∑∏∫√‖⌊⌋⌈⌉ℓ∂";
constexpr std::u32string_view DEEP = U"gjpqyβγζημξρφχψ()[]{}|/,;∫⌊⌋";

}  // namespace

bool has_tall_character(std::string_view text) {
    const std::u32string chars = ov::decode_utf8(text);
    return std::any_of(chars.begin(), chars.end(), [](char32_t c) {
        return ov::is_upper_case_letter(c) || ov::is_ascii_digit(c) || contains(TALL, c);
    });
}

bool has_deep_character(std::string_view text) {
    const std::u32string chars = ov::decode_utf8(text);
    return std::any_of(chars.begin(), chars.end(), [](char32_t c) { return contains(DEEP, c); });
}

bool is_word(std::string_view text) { return ov::decode_utf8(text).size() >= 2 && is_letter_text(text); }

bool is_letter_text(std::string_view text) {
    const std::u32string chars = ov::decode_utf8(text);
    return !chars.empty() && std::all_of(chars.begin(), chars.end(), ov::is_letter);
}

}  // namespace desktop
