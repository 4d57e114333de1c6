#include "figures/svg/label_text.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/text/unicode_text.h"

namespace ov {
namespace {

// Names of people and bodies that the model's labels and meanings begin with.
constexpr std::array<std::string_view, 12> PROPER_NAMES{"Mach",    "Reynolds", "Prandtl", "Oswald",
                                                        "Earth",   "Hohmann",  "Fanno",   "Rayleigh",
                                                        "Breguet", "Lambert",  "Kepler",  "Vandenkerckhove"};

// The characters of the text's first word (up to white space or a hyphen).
size_t first_word_length(const std::vector<TextChar>& chars) {
    size_t length = 0;
    while (length < chars.size() && !is_white_space(chars[length].code) && chars[length].code != U'-') ++length;
    return length;
}

bool all_letters_lower(const std::vector<TextChar>& chars, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
        if (!is_lower_case_letter(chars[i].code)) return false;
    }
    return true;
}

}  // namespace

std::string capitalize_first(std::string_view text) {
    const std::vector<TextChar> chars = text_characters(text);
    if (first_word_length(chars) < 2 || !all_letters_lower(chars, 0, first_word_length(chars)))
        return std::string(text);
    const std::string_view first = chars.front().bytes;
    return upper_case(first) + std::string(text.substr(first.size()));
}

std::string lower_first_letter(std::string_view text) {
    const std::vector<TextChar> chars = text_characters(text);
    const size_t word_length = first_word_length(chars);
    if (word_length < 2 || !is_upper_case_letter(chars[0].code)) return std::string(text);
    if (!all_letters_lower(chars, 1, word_length)) return std::string(text);
    size_t word_bytes = 0;
    for (size_t i = 0; i < word_length; ++i) word_bytes += chars[i].bytes.size();
    const std::string_view word = text.substr(0, word_bytes);
    if (std::find(PROPER_NAMES.begin(), PROPER_NAMES.end(), word) != PROPER_NAMES.end()) return std::string(text);
    const std::string_view first = chars[0].bytes;
    return lower_case(first) + std::string(text.substr(first.size()));
}

std::string strip_parenthetical(std::string_view text) {
    const size_t open = text.rfind(" (");
    if (!text.ends_with(')') || open == std::string_view::npos) return std::string(text);
    return std::string(text.substr(0, open));
}

}  // namespace ov
