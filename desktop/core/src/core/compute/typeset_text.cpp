#include "core/compute/typeset_text.h"

#include <array>
#include <utility>

#include "base/text/ascii_text.h"

namespace desktop {
namespace {

constexpr std::array<std::string_view, 10> SUPERSCRIPT_DIGITS{"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
constexpr std::string_view SUPERSCRIPT_MINUS = "⁻";

constexpr std::pair<std::string_view, std::string_view> OPERATORS[] = {
    {"<=", "≤"}, {">=", "≥"}, {"!=", "≠"}, {"->", "→"}, {"sqrt", "√"}};

constexpr std::pair<std::string_view, std::string_view> GREEK_LETTERS[] = {
    {"alpha", "α"}, {"beta", "β"},  {"gamma", "γ"},  {"delta", "δ"}, {"Delta", "Δ"}, {"epsilon", "ε"},
    {"eta", "η"},   {"theta", "θ"}, {"lambda", "λ"}, {"mu", "μ"},    {"nu", "ν"},    {"pi", "π"},
    {"rho", "ρ"},   {"sigma", "σ"}, {"tau", "τ"},    {"phi", "φ"},   {"omega", "ω"}, {"Omega", "Ω"}};

bool is_symbol_char(char c) { return ov::is_ascii_letter(c) || ov::is_ascii_digit(c) || c == '_'; }
bool is_digit(char c) { return ov::is_ascii_digit(c); }

// The length of the run of digits at `at`.
std::size_t digits_at(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && is_digit(text[end])) ++end;
    return end - at;
}

std::string superscript(std::string_view sign, std::string_view digits) {
    std::string text(sign == "-" ? SUPERSCRIPT_MINUS : "");
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size() - 1);
    for (const char c : digits.substr(first)) text += SUPERSCRIPT_DIGITS[c - '0'];
    return text;
}

// The length of a number with an exponent at `at` ("6.35e+06"), where its mantissa ends and
// its exponent's sign and digits; the length is 0 when none stands there.
struct ExponentNumber {
    std::size_t length = 0;
    std::size_t mantissa = 0;
    std::string_view sign;
    std::string_view digits;
};

ExponentNumber exponent_number(std::string_view text, std::size_t at) {
    std::size_t end = at + digits_at(text, at);
    if (end == at) return {};
    if (end + 1 < text.size() && text[end] == '.' && is_digit(text[end + 1])) end += 1 + digits_at(text, end + 1);
    if (end >= text.size() || (text[end] != 'e' && text[end] != 'E')) return {};
    const std::size_t mantissa = end;
    std::size_t exponent = end + 1;
    std::string_view sign;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) sign = text.substr(exponent++, 1);
    const std::size_t digits = digits_at(text, exponent);
    const std::size_t after = exponent + digits;
    if (digits == 0 || (after < text.size() && (is_symbol_char(text[after]) || text[after] == '.'))) return {};
    return {after - at, mantissa - at, sign, text.substr(exponent, digits)};
}

// Whether a symbol starts at `at`: the text before it is no letter, digit, "_" or ".".
bool starts_symbol(std::string_view text, std::size_t at) {
    return at == 0 || !(is_symbol_char(text[at - 1]) || text[at - 1] == '.');
}

// "^2", "^-1", "^(3)" or "^(-2)" at `at`: its length and the superscript; length 0 otherwise.
std::pair<std::size_t, std::string> integer_power(std::string_view text, std::size_t at) {
    if (text[at] != '^') return {0, {}};
    const bool bracketed = at + 1 < text.size() && text[at + 1] == '(';
    std::size_t next = at + 1 + (bracketed ? 1 : 0);
    const std::string_view sign = next < text.size() && text[next] == '-' ? "-" : "";
    next += sign.size();
    const std::size_t digits = digits_at(text, next);
    std::size_t end = next + digits;
    if (digits == 0 || (end < text.size() && text[end] == '.')) return {0, {}};
    if (bracketed) {
        if (end >= text.size() || text[end] != ')') return {0, {}};
        ++end;
    }
    return {end - at, superscript(sign, text.substr(next, digits))};
}

// A "*" with a symbol character right before and after it is a product.
bool is_product_star(std::string_view text, std::size_t at) {
    return text[at] == '*' && at > 0 && at + 1 < text.size() && is_symbol_char(text[at - 1]) &&
           (is_symbol_char(text[at + 1]) || text[at + 1] == '(');
}

// What the unit rules write at `at`, and how many characters they take (0: none applies).
std::pair<std::size_t, std::string> unit_piece(std::string_view text, std::size_t at) {
    if (auto power = integer_power(text, at); power.first > 0) return power;
    if (is_product_star(text, at)) return {1, "·"};
    return {0, {}};
}

std::pair<std::size_t, std::string> power_of_ten_piece(std::string_view text, std::size_t at) {
    if (!is_digit(text[at]) || !starts_symbol(text, at)) return {0, {}};
    const ExponentNumber number = exponent_number(text, at);
    if (number.length == 0) return {0, {}};
    return {number.length,
            std::string(text.substr(at, number.mantissa)) + "×10" + superscript(number.sign, number.digits)};
}

// A Greek letter's name standing alone or before a "_" subscript.
std::pair<std::size_t, std::string> greek_piece(std::string_view text, std::size_t at) {
    if (!ov::is_ascii_letter(text[at]) || !starts_symbol(text, at)) return {0, {}};
    for (const auto& [name, letter] : GREEK_LETTERS) {
        if (text.compare(at, name.size(), name) != 0) continue;
        const std::size_t end = at + name.size();
        if (end == text.size() || !is_symbol_char(text[end]) || text[end] == '_')
            return {name.size(), std::string(letter)};
    }
    return {0, {}};
}

std::pair<std::size_t, std::string> operator_piece(std::string_view text, std::size_t at) {
    for (const auto& [ascii, symbol] : OPERATORS) {
        if (text.compare(at, ascii.size(), ascii) != 0) continue;
        const bool is_word = ov::is_ascii_letter(ascii.front());
        if (is_word && (!starts_symbol(text, at) ||
                        (at + ascii.size() < text.size() && is_symbol_char(text[at + ascii.size()])))) {
            continue;
        }
        return {ascii.size(), std::string(symbol)};
    }
    return {0, {}};
}

// The text with each piece that one of `rules` reads at a position replaced, tried in order.
template <typename... Rules>
std::string rewritten(std::string_view text, Rules... rules) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        std::pair<std::size_t, std::string> piece{0, {}};
        ((piece.first == 0 ? (void)(piece = rules(text, at)) : (void)0), ...);
        if (piece.first == 0) {
            out += text[at++];
            continue;
        }
        out += piece.second;
        at += piece.first;
    }
    return out;
}

}  // namespace

std::string powers_of_ten(std::string_view text) { return rewritten(text, power_of_ten_piece); }

std::string typeset_unit(std::string_view unit) { return rewritten(unit, unit_piece); }

std::string typeset_formula(std::string_view text) {
    return rewritten(text, power_of_ten_piece, operator_piece, greek_piece, unit_piece);
}

}  // namespace desktop
