#include "runtime/pyfmt/format_int.h"

#include <optional>

#include "base/text/unicode_text.h"
#include "runtime/pyfmt/digit_grouping.h"
#include "runtime/pyfmt/format_spec.h"
#include "runtime/pyfmt/padding.h"
#include "runtime/pyfmt/text_form.h"

namespace ov {
namespace {

IntFormatResult text_result(std::string text) { return {IntFormatOutcome::Text, std::move(text)}; }
IntFormatResult refusal(std::string message) { return {IntFormatOutcome::Refused, std::move(message)}; }

// The base of an integer presentation ('c' is 0); none for any other type.
std::optional<int> base_of(std::string_view presentation) {
    if (presentation.empty()) return 10;
    if (presentation.size() > 1) return std::nullopt;
    switch (presentation[0]) {
        case 'd':
        case 'n': return 10;
        case 'b': return 2;
        case 'o': return 8;
        case 'x':
        case 'X': return 16;
        case 'c': return 0;
        default: return std::nullopt;
    }
}

IntFormatResult format_character(const mpz_class& n, const FormatSpec& spec) {
    constexpr long LAST_CODE_POINT = 0x10FFFF;
    if (sgn(n) < 0 || n > LAST_CODE_POINT || (n >= 0xD800 && n <= 0xDFFF))
        return refusal("%c arg not in range(0x110000)");
    std::string encoded;
    append_utf8(encoded, static_cast<char32_t>(n.get_si()));
    return text_result(pad_aligned(spec, "", "", encoded, '<'));
}

std::string prefix_of(char presentation) {
    switch (presentation) {
        case 'b': return "0b";
        case 'o': return "0o";
        case 'x': return "0x";
        case 'X': return "0X";
        default: return {};
    }
}

}  // namespace

IntFormatResult format_int(const mpz_class& n, std::string_view spec_text) {
    const std::optional<FormatSpec> spec = parse_format_spec(spec_text);
    if (!spec) return {IntFormatOutcome::FallBack, {}};
    const std::optional<int> base = base_of(spec->presentation);
    if (!base) return {IntFormatOutcome::FallBack, {}};
    if (*base == 0) return format_character(n, *spec);

    if (spec->precision) return refusal("Precision not allowed in integer format specifier");
    if (spec->grouping == ',' && *base != 10) return refusal("Cannot specify ',' with '" + spec->presentation + "'.");

    const mpz_class magnitude = abs(n);
    std::string digits;
    if (*base == 10) {
        Expected<std::string, PyErr> decimal = int_to_decimal_limited(magnitude);
        if (!decimal) return refusal(std::move(decimal.error().message));
        digits = std::move(*decimal);
    } else {
        // GMP writes upper-case letters for a negative base.
        digits = magnitude.get_str(spec->presentation == "X" ? -*base : *base);
    }
    if (spec->grouping) digits = group_digits(digits, *spec->grouping, *base == 10 ? 3 : 4);

    std::string sign;
    if (sgn(n) < 0)
        sign = "-";
    else if (spec->sign_option != '-')
        sign = std::string(1, spec->sign_option);
    const std::string prefix = spec->alternate && !spec->presentation.empty() ? prefix_of(spec->presentation[0]) : "";
    return text_result(pad_aligned(*spec, sign, prefix, digits, '>'));
}

}  // namespace ov
