#include "base/text/unicode_text.h"
#include "runtime/pystr/str_method_parts.h"

namespace ov {
namespace {

// One word: its first character upper-cased, the rest lower-cased.
std::string title_word(std::string_view word) {
    if (word.empty()) return "";
    const std::size_t first_length = text_characters(word.substr(0, 4)).front().bytes.size();
    return upper_case(word.substr(0, first_length)) + lower_case(word.substr(first_length));
}

}  // namespace

PyResult str_upper(const std::string& text) { return new_str_value(upper_case(text)); }

PyResult str_lower(const std::string& text) { return new_str_value(lower_case(text)); }

PyResult str_title(const std::string& text) {
    // Words are cut at spaces only; every space survives.
    std::string out;
    std::size_t word_start = 0;
    for (std::size_t space = text.find(' '); space != std::string::npos; space = text.find(' ', word_start)) {
        out += title_word(std::string_view(text).substr(word_start, space - word_start));
        out += ' ';
        word_start = space + 1;
    }
    out += title_word(std::string_view(text).substr(word_start));
    return new_str_value(std::move(out));
}

}  // namespace ov
