#include <algorithm>

#include "base/num/parse_float_text.h"
#include "base/text/ascii_text.h"
#include "symbolic/symparse/parser.h"

namespace ov {
namespace {

bool all_digits(std::string_view s) { return std::all_of(s.begin(), s.end(), is_ascii_digit); }

bool is_float_text(std::string_view text) {
    const std::size_t e = text.find('e');
    const std::string_view mantissa = text.substr(0, e);
    if (mantissa.empty() || mantissa == "." || std::count(mantissa.begin(), mantissa.end(), '.') > 1) return false;
    if (!std::all_of(mantissa.begin(), mantissa.end(), [](char c) { return is_ascii_digit(c) || c == '.'; }))
        return false;
    if (e == std::string_view::npos) return mantissa.find('.') != std::string_view::npos;
    std::string_view exponent = text.substr(e + 1);
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) exponent.remove_prefix(1);
    return !exponent.empty() && all_digits(exponent);
}

}  // namespace

std::optional<std::string> strip_digit_underscores(std::string_view text) {
    if (text.starts_with('_') || text.ends_with('_')) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '_') {
            out += text[i];
            continue;
        }
        if (!is_ascii_hex_digit(text[i - 1]) || !is_ascii_hex_digit(text[i + 1])) return std::nullopt;
    }
    return out;
}

std::optional<ParseNode> parse_number_literal(std::string_view written) {
    const std::optional<std::string> text = strip_digit_underscores(ascii_lowered(written));
    if (!text) return std::nullopt;
    if (all_digits(*text)) {
        if (text->size() > 1 && (*text)[0] == '0' && text->find_first_not_of('0') != std::string::npos)
            return std::nullopt;
        return ParseNode{IntLiteral{mpz_class(text->empty() ? "0" : *text)}};
    }
    if (!is_float_text(*text)) return std::nullopt;
    const std::optional<double> value = parse_float_text(*text);
    if (!value) return std::nullopt;
    return ParseNode{FloatLiteral{*value}};
}

}  // namespace ov
