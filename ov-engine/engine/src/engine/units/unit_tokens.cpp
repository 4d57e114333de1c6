#include "engine/units/unit_tokens.h"

#include <cstdint>

#include "base/text/unicode_text.h"

namespace ov {
namespace {

// Signed, so that END_OF_TEXT (past the end) is no character.
using CodePoint = std::int32_t;
constexpr CodePoint END_OF_TEXT = -1;

// The code point at `at`, or END_OF_TEXT past the end; malformed UTF-8 reads as U+FFFD.
CodePoint code_point_at(std::string_view text, size_t at) {
    if (at >= text.size()) return END_OF_TEXT;
    return static_cast<CodePoint>(next_char(text, at));
}

constexpr CodePoint DEGREE_SIGN = 0x00B0;
constexpr CodePoint MICRO_SIGN = 0x00B5;
constexpr CodePoint GREEK_CAPITAL_OMEGA = 0x03A9;
constexpr CodePoint GREEK_SMALL_MU = 0x03BC;

bool is_word_character(CodePoint c) {
    return is_ascii_letter(static_cast<char32_t>(c)) || c == DEGREE_SIGN || c == MICRO_SIGN ||
           c == GREEK_CAPITAL_OMEGA || c == GREEK_SMALL_MU;
}

bool is_alphanumeric(CodePoint c) {
    return c >= 0 && (is_alphabetic(static_cast<char32_t>(c)) || is_number_character(static_cast<char32_t>(c)));
}

// Walks a normalised unit text; each read_* step consumes one shape or reports that it does not fit.
class UnitTokeniser {
public:
    explicit UnitTokeniser(std::string_view text) : text_(text) {}

    std::optional<std::vector<std::string_view>> run() {
        std::vector<std::string_view> tokens;
        while (true) {
            skip_white_space();
            if (at_ >= text_.size()) return tokens;
            const size_t start = at_;
            if (!read_token()) return std::nullopt;
            tokens.push_back(text_.substr(start, at_ - start));
        }
    }

private:
    CodePoint peek() const { return code_point_at(text_, at_); }
    void advance() { next_char(text_, at_); }

    bool accept(CodePoint c) {
        if (peek() != c) return false;
        advance();
        return true;
    }

    void skip_white_space() {
        while (at_ < text_.size() && is_white_space(static_cast<char32_t>(peek()))) advance();
    }

    bool read_digits() {
        if (!is_ascii_digit(peek())) return false;
        while (is_ascii_digit(peek())) advance();
        return true;
    }

    bool read_token() {
        const CodePoint c = peek();
        switch (c) {
            case '(':
            case ')':
            case '*':
            case '/':
            case '%': advance(); return true;
            case '1': return read_one();
            case '^': advance(); return accept('(') ? read_parenthesised_power() : read_plain_power();
            default:
                if (!is_word_character(c)) return false;
                while (is_word_character(peek())) advance();
                return true;
        }
    }

    // "1" stands alone only when no word or number is glued to it.
    bool read_one() {
        advance();
        const CodePoint next = peek();
        return !(next >= 0 && (is_alphanumeric(next) || next == '.' || next == '_'));
    }

    // After "^(": an integer or a quotient of integers, spaces allowed, then ")".
    bool read_parenthesised_power() {
        skip_white_space();
        accept('-');
        if (!read_digits()) return false;
        skip_white_space();
        if (accept('/')) {
            skip_white_space();
            if (!read_digits()) return false;
            skip_white_space();
        }
        return accept(')');
    }

    // After "^": an integer or a decimal, with no space after the "^".
    bool read_plain_power() {
        accept('-');
        if (!read_digits()) return false;
        if (peek() == '.' && is_ascii_digit(code_point_at(text_, at_ + 1))) {
            advance();
            read_digits();
        }
        return true;
    }

    std::string_view text_;
    size_t at_ = 0;
};

}  // namespace

std::string normalise_unit_text(char32_t c) {
    switch (c) {
        case U'\u00B2': return "^2";
        case U'\u00B3': return "^3";
        case U'\u00B7':
        case U'\u22C5': return "*";
        case U'\u2212': return "-";
        default: {
            std::string same;
            append_utf8(same, c);
            return same;
        }
    }
}

std::string normalise_unit(std::string_view text) {
    std::string replaced;
    for (size_t at = 0; at < text.size();) {
        // Most units are ASCII, which reads as itself.
        if (static_cast<unsigned char>(text[at]) < 0x80)
            replaced += text[at++];
        else
            replaced += normalise_unit_text(next_char(text, at));
    }

    std::string powers;
    for (size_t at = 0; at < replaced.size(); ++at) {
        if (replaced.compare(at, 2, "**") == 0) {
            powers.push_back('^');
            ++at;
        } else {
            powers.push_back(replaced[at]);
        }
    }
    return std::string(trim_white_space(powers));
}

std::optional<std::vector<std::string_view>> tokenise_unit(std::string_view text) { return UnitTokeniser(text).run(); }

}  // namespace ov
