#include "engine/units/unit.h"

#include <algorithm>
#include <cmath>

#include "base/text/unicode_text.h"
#include "engine/units/unit_table.h"
#include "engine/units/unit_tokens.h"

namespace ov {
namespace {

constexpr size_t MAX_UNIT_CHARACTERS = 60;

Unexpected<std::string> not_a_unit(std::string_view text) { return Unexpected{"not a unit: " + std::string(text)}; }

// A factor that overflowed or underflowed on the way (fm^25, km^103/km^102) would turn every
// value into 0, an infinity or NaN: such a text is no unit.
bool has_usable_factor(const Unit& unit) { return std::isnormal(unit.factor); }

// NaN counts as an offset too, so that it never slips into a product.
bool has_offset(const Unit& unit) { return !(unit.offset == 0.0); }

Unit make_unit(const std::array<int8_t, DIMENSION_COUNT>& exponents, double factor, double offset) {
    Unit unit;
    for (size_t i = 0; i < DIMENSION_COUNT; ++i) unit.dim.exponents[i] = Rational{exponents[i], 1};
    unit.factor = factor;
    unit.offset = offset;
    return unit;
}

// A word is tried whole in the table, then as a special name, then as a prefix
// before a prefixable symbol: so "min" is the minute and "mm" the millimetre.
Expected<Unit, std::string> read_word(std::string_view word) {
    if (const std::optional<BaseUnit> base = lookup_base_unit(word)) {
        return make_unit(base->exponents, base->factor, 0.0);
    }
    if (const std::optional<SpecialUnit> special = lookup_special_unit(word)) {
        return make_unit(special->exponents, special->factor, special->offset);
    }
    size_t split = 0;
    next_char(word, split);  // a prefix is one character
    if (split < word.size()) {
        const std::optional<double> prefix = prefix_factor(word.substr(0, split));
        const std::optional<BaseUnit> base = lookup_base_unit(word.substr(split));
        if (prefix && base && base->prefixable) return make_unit(base->exponents, base->factor * *prefix, 0.0);
    }
    return Unexpected{"unknown unit: " + std::string(word)};
}

// The rational of a power token: "^2", "^-0.5" or "^( 1 / 2 )".
std::string power_exponent_text(std::string_view token) {
    std::string_view inner = token.substr(1);
    const auto is_trimmed = [](char c) { return c == '(' || c == ')' || c == ' '; };
    while (!inner.empty() && is_trimmed(inner.front())) inner.remove_prefix(1);
    while (!inner.empty() && is_trimmed(inner.back())) inner.remove_suffix(1);
    std::string exponent;
    std::copy_if(inner.begin(), inner.end(), std::back_inserter(exponent), [](char c) { return c != ' '; });
    return exponent;
}

Expected<Unit, std::string> apply_power(Unit atom, std::string_view token, std::string_view text) {
    const std::optional<Rational> power = parse_rational(power_exponent_text(token));
    if (!power) return not_a_unit(text);
    if (has_offset(atom)) return Unexpected{std::string("an offset unit cannot be raised to a power")};
    const std::optional<Dimension> dim = dimension_pow(atom.dim, power->num, power->den);
    if (!dim) return not_a_unit(text);
    atom.dim = *dim;
    atom.factor = std::pow(atom.factor, static_cast<double>(power->num) / static_cast<double>(power->den));
    if (!has_usable_factor(atom)) return not_a_unit(text);
    return atom;
}

bool starts_with_any(std::string_view token, std::string_view characters) {
    return characters.find(token.front()) != std::string_view::npos;
}

}  // namespace

Expected<Unit, std::string> parse_unit(std::string_view text) {
    // Most units are one plain word ("km"): nothing to normalise or split, read straight away.
    const auto letter = [](char c) { return is_ascii_letter(c); };
    if (!text.empty() && text.size() <= MAX_UNIT_CHARACTERS && std::ranges::all_of(text, letter))
        return read_word(text);
    const std::string normalised = normalise_unit(text);
    if (normalised.empty() || character_count(normalised) > MAX_UNIT_CHARACTERS) {
        return Unexpected{std::string("empty or oversized unit")};
    }
    const std::optional<std::vector<std::string_view>> tokens = tokenise_unit(normalised);
    if (!tokens) return not_a_unit(text);
    size_t position = 0;
    Expected<Unit, std::string> product = parse_unit_product(*tokens, position, text);
    if (product && position != tokens->size()) return not_a_unit(text);
    return product;
}

Expected<Unit, std::string> parse_unit_product(const std::vector<std::string_view>& tokens, size_t& position,
                                               std::string_view text) {
    Expected<Unit, std::string> left = parse_unit_factor(tokens, position, text);
    if (!left) return left;
    Unit product = *left;
    // Left to right: m/s/s is m s^-2.
    while (position < tokens.size() && (tokens[position] == "*" || tokens[position] == "/")) {
        const bool divide = tokens[position] == "/";
        ++position;
        Expected<Unit, std::string> right = parse_unit_factor(tokens, position, text);
        if (!right) return right;
        if (has_offset(product) || has_offset(*right)) {
            return Unexpected{std::string("an offset unit cannot be combined with another unit")};
        }
        const std::optional<Dimension> dim =
            divide ? dimension_div(product.dim, right->dim) : dimension_mul(product.dim, right->dim);
        if (!dim) return not_a_unit(text);
        product.dim = *dim;
        product.factor = divide ? product.factor / right->factor : product.factor * right->factor;
        product.offset = 0.0;
        if (!has_usable_factor(product)) return not_a_unit(text);
    }
    return product;
}

Expected<Unit, std::string> parse_unit_factor(const std::vector<std::string_view>& tokens, size_t& position,
                                              std::string_view text) {
    if (position >= tokens.size()) return not_a_unit(text);
    const std::string_view token = tokens[position];
    Unit atom;
    if (token == "1") {
        ++position;
    } else if (token == "(") {
        ++position;
        Expected<Unit, std::string> inner = parse_unit_product(tokens, position, text);
        if (!inner) return inner;
        if (position >= tokens.size() || tokens[position] != ")") {
            return Unexpected{std::string("unbalanced parenthesis")};
        }
        ++position;
        atom = *inner;
    } else if (starts_with_any(token, ")*/^")) {
        return not_a_unit(text);
    } else {
        Expected<Unit, std::string> word = read_word(token);
        if (!word) return word;
        ++position;
        atom = *word;
    }
    // At most one power per factor: in m^2^3 the second is left over.
    if (position < tokens.size() && tokens[position].front() == '^') {
        const std::string_view power = tokens[position];
        ++position;
        return apply_power(atom, power, text);
    }
    return atom;
}

}  // namespace ov
