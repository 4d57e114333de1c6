#include "figures/charts/tick_texts.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "base/num/float_text.h"
#include "base/num/parse_float_text.h"
#include "figures/svg/number_text.h"

namespace ov {
namespace {

constexpr unsigned TICK_DIGITS = 4;
// More digits than a double holds would tell nothing further apart.
constexpr unsigned MOST_TICK_DIGITS = 15;

// A tick that rounds to zero reads "0", never "-0" (a negative zero, or a tick a hair below zero
// on an axis whose step is too small for the tolerance that clears it).
std::string tick_text(double v, unsigned digits) {
    const std::string text = format_significant(v, digits);
    const std::optional<double> read = parse_float_text(text);
    return read && *read == 0 ? "0" : text;
}

std::vector<std::string> texts_with_digits(const std::vector<double>& values, unsigned digits) {
    std::vector<std::string> texts;
    for (const double v : values) texts.push_back(tick_text(v, digits));
    return texts;
}

bool neighbours_differ(const std::vector<std::string>& texts) {
    return std::adjacent_find(texts.begin(), texts.end()) == texts.end();
}

bool any_exponent_form(const std::vector<std::string>& texts) {
    return std::any_of(texts.begin(), texts.end(),
                       [](const std::string& t) { return t.find('e') != std::string::npos; });
}

std::vector<std::string> distinct_texts(const std::vector<double>& values) {
    for (unsigned digits = TICK_DIGITS; digits < MOST_TICK_DIGITS; ++digits) {
        std::vector<std::string> texts = texts_with_digits(values, digits);
        if (neighbours_differ(texts)) return texts;
    }
    return texts_with_digits(values, MOST_TICK_DIGITS);
}

// Decades in plain digits while they all stay short (0.01 … 1000), else every one as a power of
// ten (10⁴ … 10⁷): one form along an axis.
std::vector<std::string> log_tick_texts(const std::vector<double>& ticks) {
    std::vector<std::string> plain = texts_with_digits(ticks, TICK_DIGITS);
    if (!any_exponent_form(plain)) return plain;
    std::vector<std::string> powers;
    for (const double t : ticks) {
        const double exponent = std::round(std::log10(t));
        const bool decade = std::abs(t / std::pow(10.0, exponent) - 1) < 1e-9;
        powers.push_back(decade ? power_of_ten(static_cast<int>(exponent)) : readable_number(t, TICK_DIGITS));
    }
    return powers;
}

}  // namespace

TickTexts tick_texts(const Axis& axis, const std::vector<double>& ticks) {
    if (axis.log) return {log_tick_texts(ticks), 0};
    std::vector<std::string> plain = distinct_texts(ticks);
    double largest = 0;
    for (const double t : ticks) largest = std::max(largest, std::abs(t));
    if (!any_exponent_form(plain) || !(largest > 0) || !std::isfinite(largest)) return {std::move(plain), 0};
    const int exponent = static_cast<int>(std::floor(std::log10(largest)));
    const double scale = std::pow(10.0, exponent);
    std::vector<double> scaled;
    for (const double t : ticks) scaled.push_back(t / scale);
    return {distinct_texts(scaled), exponent};
}

std::string power_of_ten_text(int exponent) { return exponent == 0 ? "" : " × 10" + superscript(exponent); }

}  // namespace ov
