#include "ask/search/token.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <ranges>

#include "base/num/float_text.h"
#include "base/num/parse_float_text.h"
#include "base/text/ascii_text.h"
#include "base/text/decimal_digit.h"
#include "base/text/join_texts.h"
#include "base/text/unicode_text.h"

namespace ov {
namespace {

constexpr size_t MAX_CHARS = 2000;
constexpr size_t MAX_TOKENS = 400;
constexpr size_t MAX_TUPLE_PARTS = 2000;
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// Typographic characters and what they are read as: a no-break space a space, a middle dot or a times sign "*", dashes
// and the minus sign "-", a raised minus a negative power, curly quotes and full-width marks their ASCII forms; a dot
// above, alone or composed ("ω̇", "ṁ"), is Newton's: the letter's rate, spelt as symbols do ("mdot").
using TypedAs = std::pair<char32_t, std::u32string_view>;
constexpr TypedAs READ_AS[] = {
    {0x00A0, U" "},  {0x00B7, U"*"},  {0x00D7, U"*"}, {0x22C5, U"*"}, {0x2013, U"-"},   {0x2014, U"-"},
    {0x2212, U"-"},  {0x207B, U"^-"}, {0x2018, U"'"}, {0x2019, U"'"}, {0x201C, U"\""},  {0x201D, U"\""},
    {0x2264, U"<="}, {0x2265, U">="}, {0xFF0C, U","}, {0xFF0E, U"."}, {0x0307, U"dot"},
};

// Typographic characters written the way the scanner expects them.
std::u32string normalise_chars(std::string_view text) {
    std::u32string working = decode_utf8(text, MAX_CHARS);
    if (std::ranges::all_of(working, [](char32_t c) { return c < 0xA0; })) return working;  // no typographic character
    std::u32string normalised;
    normalised.reserve(working.size() + 8);
    bool raised = false;
    for (const char32_t c : with_dots_above_apart(working)) {
        // "10⁻⁵", "10⁵", "s⁻¹": a power written raised after a digit or a raised minus reads as typed after "^".
        const bool raised_digit = superscript_digit_value(c).has_value();
        if (raised_digit && !raised && !normalised.empty() && is_ascii_digit(normalised.back())) normalised += U'^';
        raised = c == 0x207B || (raised_digit && (raised || normalised.ends_with(U'^')));
        // "M∞", "T∞": the free stream's subscript after a letter is the plain quantity's, the flow undisturbed.
        if (c == 0x221E && !normalised.empty() && is_letter(normalised.back())) continue;
        if (const auto typed = std::ranges::find(READ_AS, c, &TypedAs::first); typed != std::end(READ_AS)) {
            normalised += typed->second;
            continue;
        }
        // Digits of any script ("３５") read as the digits they are, as do a raised power's ("m²" stays).
        const std::optional<int> digit = raised ? superscript_digit_value(c) : decimal_digit_value(c);
        normalised += digit ? static_cast<char32_t>(U'0' + *digit) : c;
        // A fraction of one character is its decimal, the digits after the point of a whole before it ("2½").
        if (const std::optional<double> fraction = vulgar_fraction_value(c)) {
            normalised.pop_back();
            const std::string decimal = float_repr(*fraction);
            const bool after_whole = !normalised.empty() && is_ascii_digit(normalised.back());
            normalised.append(decimal.begin() + (after_whole ? 1 : 0), decimal.end());
        }
    }
    return normalised;
}

bool continues_word(char32_t c) {
    return is_letter(c) || is_ascii_digit(c) || c == '_' || (c >= 0xB2 && is_number_character(c));
}

class Scanner {
public:
    explicit Scanner(std::u32string chars) : w_(std::move(chars)) {}

    std::vector<Token> run() {
        std::vector<Token> tokens;
        tokens.reserve(std::min(MAX_TOKENS, w_.size() / 2 + 1));
        size_t i = 0;
        while (tokens.size() < MAX_TOKENS) {
            while (i < w_.size() && is_white_space(w_[i])) ++i;
            if (i == w_.size()) break;
            const bool space_before = i == 0 || is_white_space(w_[i - 1]);
            tokens.push_back(next_token(i));
            tokens.back().space_before = space_before;
        }
        return tokens;
    }

private:
    char32_t at(size_t i) const { return i < w_.size() ? w_[i] : U'\0'; }
    bool digit_at(size_t i) const { return is_ascii_digit(at(i)); }

    Token next_token(size_t& i) {
        const char32_t c = w_[i];
        if (c == '(' && i + 1 < w_.size())
            if (std::optional<Token> tuple = number_tuple(i)) return *tuple;
        if (c == '[')
            if (std::optional<Token> group = bracket_group(i)) return *group;
        if (number_starts(i)) return number(i);
        if (is_letter(c) || c == '_') return word(i);
        // "5900'": a prime after digits, before no letter or digit, is the foot's symbol; "--" one dash, a clause mark.
        if ((c == '\'' || c == 0x2032) && digit_at(i - 1) && !continues_word(at(i + 1)))
            return make(TokenKind::Word, i, i + 1, i);
        const size_t last = c == '-' ? std::min(w_.find_first_not_of(U'-', i), w_.size()) - 1 : i;
        return make(c == '@' ? TokenKind::Word : TokenKind::Symbol, last, last + 1, i);
    }

    // A token over w_[begin, end); `next` is where scanning goes on.
    Token make(TokenKind kind, size_t begin, size_t end, size_t& next) const {
        next = end;
        std::string text = encode_utf8(std::u32string_view(w_).substr(begin, end - begin));
        // "300 & 400 s", "wind 200 @ 25": an ampersand or an at sign is read as the word it stands
        // for; the at sign is a word, as "at" is ("zib @ M 2: zab?").
        std::string lower = text == "&" ? std::string("and") : text == "@" ? std::string("at") : lower_case(text);
        return Token{std::move(lower), std::move(text), NOT_A_NUMBER, false, kind};
    }

    bool number_starts(size_t i) const {
        const char32_t c = w_[i];
        if (is_ascii_digit(c)) return true;
        if (c == '.') return digit_at(i + 1);
        // A sign opens a number that starts right after it, at the start, after a space or after an opening mark.
        if ((c != '+' && c != '-') || !number_starts(i + 1)) return false;
        const char32_t before = i == 0 ? U' ' : w_[i - 1];
        return is_white_space(before) || std::u32string_view(U"([{,=:;<>").find(before) != std::u32string_view::npos;
    }

    // The end of the digits from `end`, an underscore between two digits among them ("2_000").
    size_t digits_end(size_t end) const {
        while (digit_at(end) || (at(end) == '_' && end > 0 && digit_at(end - 1) && digit_at(end + 1))) ++end;
        return end;
    }

    Token number(size_t& i) {
        size_t end = i;
        if (w_[end] == '+' || w_[end] == '-') ++end;
        end = digits_end(end);
        if (at(end) == '.' && digit_at(end + 1)) end = digits_end(end + 1);
        if (at(end) == 'e' || at(end) == 'E') {  // "1.2e5", "3E-4"; "2e" and "5ex" have none
            const size_t digits = end + 1 + (at(end + 1) == '+' || at(end + 1) == '-' ? 1 : 0);
            const size_t exponent_end = digits_end(digits);
            if (exponent_end > digits && !is_letter(at(exponent_end))) end = exponent_end;
        }
        const std::u32string_view suffix = std::u32string_view(w_).substr(end, 2);  // "3rd", "21st": an ordinal, a word
        if ((suffix == U"st" || suffix == U"nd" || suffix == U"rd" || suffix == U"th") && !is_letter(at(end + 2)))
            return make(TokenKind::Word, i, end + 2, i);
        Token token = make(TokenKind::Number, i, end, i);
        std::erase(token.text, '_');
        std::erase(token.lower, '_');
        token.value = parse_float_text(token.text).value_or(NOT_A_NUMBER);  // a plain decimal, any magnitude
        return token;
    }

    Token word(size_t& i) {
        size_t end = i + 1;
        while (continues_word(at(end)) || ((at(end) == '-' || at(end) == '\'') && is_letter(at(end + 1)))) ++end;
        return make(TokenKind::Word, i, glued_number_start(i, end), i);
    }

    // "M2.04": ASCII letters with a decimal number glued after them end before the number, which
    // is read as a number of its own; a word with whole digits alone ("M2") stays one word.
    size_t glued_number_start(size_t begin, size_t end) const {
        size_t digits = end;
        while (digits > begin && digit_at(digits - 1)) --digits;
        if (digits == end || digits == begin || at(end) != '.' || !digit_at(end + 1)) return end;
        return std::all_of(w_.begin() + begin, w_.begin() + digits, is_ascii_letter) ? digits : end;
    }

    std::optional<Token> bracket_group(size_t& i) const {
        size_t depth = 0;
        for (size_t end = i; end < w_.size(); ++end) {
            if (w_[end] == '[') ++depth;
            if (w_[end] == ']' && --depth == 0) return make(TokenKind::Group, i, end + 1, i);
        }
        return std::nullopt;
    }

    std::optional<Token> number_tuple(size_t& i) const {
        size_t close = i + 1;
        while (close < w_.size() && w_[close] != '(' && w_[close] != ')') ++close;
        if (close == w_.size() || w_[close] == '(') return std::nullopt;

        const std::string inside = encode_utf8(std::u32string_view(w_).substr(i + 1, close - i - 1));
        std::vector<std::string> parts;
        for (const auto part : std::views::split(std::string_view(inside), ','))
            parts.emplace_back(trim_white_space(std::string_view(part.begin(), part.end())));
        if (parts.size() < 2 || parts.size() > MAX_TUPLE_PARTS) return std::nullopt;
        if (!std::ranges::all_of(parts, is_tuple_number)) return std::nullopt;

        std::string text = std::string("(").append(join_texts(parts, ", ")).append(")");
        i = close + 1;
        return Token{text, std::move(text), NOT_A_NUMBER, false, TokenKind::Group};
    }

    static bool is_tuple_number(std::string_view part) {
        if (part.empty() || part.find_first_of("0123456789") == std::string_view::npos) return false;
        if (part.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return false;
        return parse_float_text(part).has_value();
    }

    std::u32string w_;
};

}  // namespace

std::vector<Token> tokenize(std::string_view text) { return Scanner(normalise_chars(text)).run(); }

std::string written_text(std::span<const Token> tokens) {
    std::string text;
    for (const Token& token : tokens) {
        if (!text.empty() && token.space_before) text += ' ';
        text += token.text;
    }
    return text;
}

}  // namespace ov
