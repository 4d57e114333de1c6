#include "ask/words/unit_run.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "ask/search/words.h"
#include "base/text/ascii_text.h"
#include "engine/units/unit_names.h"
#include "engine/units/unit_table.h"

namespace ov {

std::optional<Unit> unit_of(std::string_view text) {
    Expected<Unit, std::string> unit = parse_unit(text);
    return unit ? std::optional<Unit>(std::move(*unit)) : std::nullopt;
}

namespace {

constexpr size_t MAX_UNIT_TOKENS = 12;

// A unit meant another way where the quantity asks for it: written spelling, meant spelling.
constexpr std::pair<std::string_view, std::string_view> MEANT_UNITS[] = {{"F", "degF"}, {"C", "degC"}};

// "20c", "3200k": a temperature scale's letter typed in lower case against its number.
constexpr std::pair<std::string_view, std::string_view> TOUCHING_SCALES[] = {{"c", "degC"}, {"f", "degF"}, {"k", "K"}};

std::optional<std::string_view> touching_scale(const Token& token) {
    if (token.space_before || token.kind != TokenKind::Word) return std::nullopt;
    for (const auto& [written, scale] : TOUCHING_SCALES)
        if (token.text == written) return scale;
    return std::nullopt;
}

bool is_unit_symbol(std::string_view text) {  // a symbol token is one character
    return !text.empty() && std::string_view("/^*()°%-·⋅").find(text) != std::string_view::npos;
}

// "hpa", "n", "kn": a word typed all in lower case read in another letter case as the one unit it
// spells so; none when it spells none or several ("mw": mW or MW). A unit's own symbol is read
// before units built of a prefix: "pa" is the pascal, not a pico- or peta-ampere.
std::optional<std::string> cased_unit(std::string_view text) {
    if (text.empty() || text.size() > 5 ||  // a unit symbol is short; flips grow as 2^letters
        !std::ranges::all_of(text, [](char c) { return c >= 'a' && c <= 'z'; }))
        return std::nullopt;
    std::vector<std::string> units, own_symbols;
    for (unsigned flips = 1; flips < (1U << text.size()); ++flips) {
        std::string variant(text);
        for (size_t k = 0; k < text.size(); ++k)
            if ((flips >> k) & 1U) variant[k] = ascii_upper(variant[k]);
        if (!unit_of(variant)) continue;
        if (lookup_base_unit(variant)) own_symbols.push_back(variant);
        units.push_back(std::move(variant));
    }
    if (units.size() == 1) return units.front();
    if (own_symbols.size() == 1) return own_symbols.front();
    return std::nullopt;
}

// "J/kg*K", "J/kg·K": a product written after the one "/" of a unit is all of its denominator,
// as people write it; the unit as written when it has no such product or has parentheses.
std::string denominator_grouped(const std::string& run) {
    const size_t slash = run.find('/');
    if (slash == std::string::npos || run.find('/', slash + 1) != std::string::npos ||
        run.find('(') != std::string::npos)
        return run;
    const std::string denominator = run.substr(slash + 1);
    const bool product = denominator.find('*') != std::string::npos || denominator.find("·") != std::string::npos ||
                         denominator.find("⋅") != std::string::npos;
    if (!product) return run;
    return run.substr(0, slash + 1) + "(" + denominator + ")";
}

// A word spelled otherwise than the engine writes its unit: a spelled-out name, or a power written
// as a last digit or sign ("m2", "sec²" give "m^2", "s^2"); none for any other word.
std::optional<std::string> respelled_unit(std::string_view lower, std::string_view text) {
    if (const std::optional<std::string_view> symbol = unit_symbol_for_name(lower)) return std::string(*symbol);
    for (const auto& [written, power] : {std::pair{"2", "^2"}, {"3", "^3"}, {"²", "^2"}, {"³", "^3"}}) {
        const std::string_view mark(written);
        if (text.size() <= mark.size() || !text.ends_with(mark)) continue;
        const std::string_view base = text.substr(0, text.size() - mark.size());
        if (!std::ranges::all_of(base, [](char c) { return is_ascii_letter(c); })) continue;
        const std::optional<std::string_view> name = unit_symbol_for_name(lower.substr(0, base.size()));
        if (!is_ascii_digit(mark.back()) && (!name || *name == base)) continue;  // "ft²" reads as written
        const std::string spelled = name ? std::string(*name) : std::string(base);
        if (unit_of(spelled)) return spelled + power;
    }
    return std::nullopt;
}

// "lbf-hr", "kg-K", "ft-lbf": units joined by hyphens are their product, as in print.
std::optional<std::string> hyphened_product(std::string_view lower, std::string_view text) {
    if (text.find('-') == std::string_view::npos || lower.size() != text.size()) return std::nullopt;
    std::string product;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('-', start), text.size());
        const std::string_view part = text.substr(start, end - start);
        std::optional<std::string> unit = respelled_unit(lower.substr(start, end - start), part);
        if (!unit && unit_of(part)) unit = std::string(part);
        if (!unit) return std::nullopt;
        product += (product.empty() ? "" : "*") + *unit;
        start = end + 1;
    }
    return product;
}

// "kg/Ns": a word after a "/" that is no unit, but two unit symbols written together, is their
// product, as a denominator is typed ("N s", "N·s").
std::string denominator_spelling(const Token& token) {
    std::string spelled = unit_spelling(token);
    if (unit_of(spelled)) return spelled;
    const std::string& text = token.text;
    if (!std::ranges::all_of(text, [](char c) { return is_ascii_letter(c); })) return spelled;
    for (size_t cut = 1; cut < text.size(); ++cut)
        if (unit_of(text.substr(0, cut)) && unit_of(text.substr(cut)))
            return text.substr(0, cut) + "*" + text.substr(cut);
    return spelled;
}

// The power a word before a unit gives it: "sq" and "square" 2, "cubic" 3.
std::string power_word(const Token& token) {
    if (token.kind != TokenKind::Word) return {};
    if (token.lower == "sq" || token.lower == "square") return "^2";
    if (token.lower == "cubic") return "^3";
    return {};
}

// An abbreviation's dot ("sq. ft", "in. Hg"): a "." touching the word before it.
bool abbreviation_dot(std::span<const Token> tokens, size_t position) {
    return position < tokens.size() && is_symbol(tokens[position], ".") && !tokens[position].space_before;
}

// Whether a power touches the unit word before `k`: "^-3", or "-3" of one digit ("m s-1").
bool power_at(std::span<const Token> tokens, size_t k) {
    return glued(tokens, k) && tokens[k - 1].kind == TokenKind::Word &&
           (is_symbol(tokens[k], "^") || (is_symbol(tokens[k], "-") && glued(tokens, k + 1) &&
                                          tokens[k + 1].text.size() == 1 && all_digits(tokens[k + 1].text)));
}

// Symbols and words after the number, touching one another, joined as written. A space before a unit word is a product
// inside parentheses, as in print ("J/(kg K)"), and before one raised to a power ("kg m^-3", "J kg^-1 K^-1"); a "/"
// spaced between two words divides them as one touching them would ("ft / min").
std::optional<UnitRun> joined_run(std::span<const Token> tokens, size_t index, bool any_case) {
    std::string run, typed;
    std::optional<UnitRun> best;
    bool cased_words = false;
    int depth = 0;
    for (size_t k = 1; k <= MAX_UNIT_TOKENS && index + k < tokens.size(); ++k) {
        const Token& token = tokens[index + k];
        if (k >= 2 && token.space_before) {
            const Token& before = tokens[index + k - 1];
            const bool product = token.kind == TokenKind::Word &&
                                 ((depth > 0 && before.kind == TokenKind::Word) || power_at(tokens, index + k + 1));
            const bool spaced_per = token.text == "/" && before.kind == TokenKind::Word &&
                                    index + k + 1 < tokens.size() && tokens[index + k + 1].kind == TokenKind::Word &&
                                    tokens[index + k + 1].space_before;
            const bool after_spaced_per = before.text == "/" && before.space_before && token.kind == TokenKind::Word;
            if (!product && !spaced_per && !after_spaced_per) break;
            if (product) run += "*";
        }
        // "5.7 /rad": a unit may begin with "/" when a unit touches it; "0.6 1/h": or with a 1
        // that a "/" touches, a unit per time.
        const bool per = k == 1 && token.text == "/" && index + 2 < tokens.size() && !tokens[index + 2].space_before;
        const bool reciprocal = k == 1 && token.kind == TokenKind::Number && token.text == "1" &&
                                index + 2 < tokens.size() && tokens[index + 2].text == "/" &&
                                !tokens[index + 2].space_before;
        // "lb/lbf.h", "J/kg.K": a dot touching two unit words on both sides is their product.
        const bool dot_product = k >= 2 && abbreviation_dot(tokens, index + k) &&
                                 tokens[index + k - 1].kind == TokenKind::Word && index + k + 1 < tokens.size() &&
                                 tokens[index + k + 1].kind == TokenKind::Word && !tokens[index + k + 1].space_before;
        const bool taken = dot_product || token.kind == TokenKind::Word ||
                           (token.kind == TokenKind::Number && (k >= 2 || reciprocal)) ||
                           (token.kind == TokenKind::Symbol && is_unit_symbol(token.text) &&
                            (k >= 2 || token.text == "%" || token.text == "°" || per));
        if (!taken) break;
        if (per) run += "1";
        if (token.text == "(") ++depth;
        if (token.text == ")") --depth;
        const std::optional<std::string_view> scale = k == 1 ? touching_scale(token) : std::nullopt;
        std::string spelled = token.kind != TokenKind::Word       ? token.text
                              : tokens[index + k - 1].text == "/" ? denominator_spelling(token)
                                                                  : unit_spelling(token);
        if (any_case && token.kind == TokenKind::Word && !scale && !unit_of(spelled))
            if (std::optional<std::string> cased = cased_unit(token.text)) {
                spelled = std::move(*cased);
                cased_words = true;
            }
        const bool minus_power = k >= 3 && token.text == "-" && power_at(tokens, index + k);  // "s-1" of "m s-1"
        run += dot_product ? std::string("*") : scale ? std::string(*scale) : minus_power ? std::string("^-") : spelled;
        typed += (k >= 2 && token.space_before ? " " : "") + token.text;
        // A unit text cannot end in an operator; the next token has to complete it first.
        if (!run.empty() && std::string_view("(*-/^").find(run.back()) != std::string_view::npos) continue;
        const std::string grouped = denominator_grouped(run);
        if (std::optional<Unit> unit = unit_of(grouped))
            best = UnitRun{grouped, k, std::move(*unit), 1.0, {}, scale.has_value(), cased_words ? typed : ""};
    }
    return best;
}

// A unit named in two or three words from `position` ("nautical miles", "in. Hg", "° C"): its
// symbol and the position after it, or none.
std::optional<std::pair<std::string, size_t>> unit_phrase(std::span<const Token> tokens, size_t position) {
    std::string_view words[3];
    size_t after[3] = {};
    size_t count = 0;
    for (size_t at = position; count < 3 && at < tokens.size(); ++at) {
        const Token& token = tokens[at];
        if (token.kind != TokenKind::Word && !is_symbol(token, "°")) break;
        words[count] = token.lower;
        if (abbreviation_dot(tokens, at + 1)) ++at;
        after[count++] = at + 1;
    }
    const std::optional<UnitPhraseMatch> match = unit_symbol_for_phrase(std::span(words, count));
    if (!match) return std::nullopt;
    return std::pair{std::string(match->symbol), after[match->words - 1]};
}

// One unit of a spelled-out run from `position`: "sq ft", "cubic meters", "nautical miles",
// "degrees F", "hours"; its text and the position after it, or none.
std::optional<std::pair<std::string, size_t>> spelled_unit(std::span<const Token> tokens, size_t position) {
    if (position >= tokens.size()) return std::nullopt;
    const std::string power = power_word(tokens[position]);
    if (!power.empty()) position += abbreviation_dot(tokens, position + 1) ? 2 : 1;
    if (power.empty())
        if (std::optional<std::pair<std::string, size_t>> phrase = unit_phrase(tokens, position)) return phrase;
    if (position >= tokens.size() || tokens[position].kind != TokenKind::Word) return std::nullopt;
    std::string text = unit_spelling(tokens[position]);
    if (!unit_of(text)) return std::nullopt;
    ++position;
    // "degrees F", "deg C", "degree Rankine": a degree followed by its scale.
    if (text == "deg" && power.empty() && position < tokens.size())
        if (const std::optional<std::string_view> scale = temperature_scale(tokens[position].lower))
            return std::pair{std::string(*scale), position + 1};
    if (!power.empty()) text += power;
    return std::pair{std::move(text), position};
}

// A unit spelled out over words apart: a unit, optionally "per" another ("feet per minute"),
// and "per" further ones, each dividing what comes before ("grams per watt per hour"), a time or a temperature
// written after one of them with it ("kg per kilowatt hour", "kg per newton second", "joules per kilogram kelvin").
std::optional<UnitRun> spelled_run(std::span<const Token> tokens, size_t index) {
    static const Dimension time = unit_of("s")->dim, temperature = unit_of("K")->dim;
    const bool per = index + 1 < tokens.size() && tokens[index + 1].lower == "per";  // "5.7 per radian"
    std::optional<std::pair<std::string, size_t>> first = spelled_unit(tokens, index + (per ? 2 : 1));
    if (!first) return std::nullopt;
    auto [text, end] = std::move(*first);
    if (per) text = "1/" + text;
    // "0.5 kg of propellant per second": the word of what is measured may part a unit from its "per".
    if (end + 3 < tokens.size() && tokens[end].lower == "of" && tokens[end + 1].kind == TokenKind::Word &&
        tokens[end + 2].lower == "per" && spelled_unit(tokens, end + 3))
        end += 2;
    while (end < tokens.size() && tokens[end].lower == "per") {
        std::optional<std::pair<std::string, size_t>> next = spelled_unit(tokens, end + 1);
        if (!next) break;
        text += "/" + next->first;
        end = next->second;
        const std::optional<std::pair<std::string, size_t>> after = spelled_unit(tokens, end);
        if (const std::optional<Unit> unit = after ? unit_of(after->first) : std::nullopt;
            unit && (unit->dim == time || unit->dim == temperature)) {
            text += "/" + after->first;
            end = after->second;
        }
    }
    std::optional<Unit> unit = unit_of(text);
    if (!unit) return std::nullopt;
    return UnitRun{std::move(text), end - index - 1, std::move(*unit)};
}

// "lb/ft^2" for a pressure, "lb" read as pound-force wherever it stands in the unit; none when the unit has no "lb".
std::optional<UnitRun> pounds_as_force(const UnitRun& run) {
    if (run.text.find("lb") == std::string::npos) return std::nullopt;  // most units hold no pound
    std::string text;
    bool changed = false;
    for (size_t at = 0; at < run.text.size();) {
        const bool whole = run.text.compare(at, 2, "lb") == 0 && (at == 0 || !is_ascii_letter(run.text[at - 1])) &&
                           (at + 2 == run.text.size() || !is_ascii_letter(run.text[at + 2]));
        text += whole ? "lbf" : run.text.substr(at, 1);
        at += whole ? 2 : 1;
        changed = changed || whole;
    }
    if (!changed) return std::nullopt;
    std::optional<Unit> unit = unit_of(text);
    if (!unit) return std::nullopt;
    return UnitRun{std::move(text), run.count, std::move(*unit)};
}

// "k=1.5 A=3 m^2": a word touching the "=" after it labels the value after it, though it spells
// a unit, unless that value is written in a unit of the same quantity ("2h=7200s" restates it).
bool labels_value_after(std::span<const Token> tokens, size_t index, const UnitRun& run) {
    const size_t equals = index + 2, value = index + 3;
    if (run.count != 1 || value >= tokens.size() || !is_symbol(tokens[equals], "=") || tokens[equals].space_before)
        return false;
    if (tokens[value].kind != TokenKind::Number) return true;
    const std::optional<UnitRun> restated = read_unit_after_number(tokens, value);
    return !restated || restated->unit.dim != run.unit.dim;
}

}  // namespace

std::string unit_spelling(const Token& token) {
    if (std::optional<std::string> respelled = respelled_unit(token.lower, token.text)) return *respelled;
    if (std::optional<std::string> product = hyphened_product(token.lower, token.text)) return *product;
    return token.text;
}

std::optional<UnitRun> read_unit_after_number(std::span<const Token> tokens, size_t index, bool any_case) {
    // "a 60-tonne load", "a 12-hour period": a hyphen joins the number to its unit word.
    if (index + 2 < tokens.size() && is_symbol(tokens[index + 1], "-") && !tokens[index + 1].space_before &&
        tokens[index + 2].kind == TokenKind::Word && !tokens[index + 2].space_before) {
        std::optional<UnitRun> hyphened = read_unit_after_number(tokens, index + 1, any_case);
        if (hyphened) ++hyphened->count;
        return hyphened;
    }
    std::optional<UnitRun> joined = joined_run(tokens, index, any_case);
    std::optional<UnitRun> spelled = spelled_run(tokens, index);
    std::optional<UnitRun> run = spelled && (!joined || spelled->count > joined->count) ? spelled : joined;
    // "in" alone after a number is the preposition ("2 in a row"); the inch is read only in a
    // unit it is part of ("in^2", "lb/in") or spelled out. "3 pm" is a time of day, no length.
    if (run && run->count == 1 && (tokens[index + 1].lower == "in" || numbers_or_dates(tokens[index + 1].lower)))
        return std::nullopt;
    if (run && labels_value_after(tokens, index, *run)) return std::nullopt;
    return run;
}

std::optional<UnitRun> unit_for_dimension(const UnitRun& run, const Dimension& wanted) {
    if (run.unit.dim == wanted) return run;
    if (std::optional<UnitRun> forces = pounds_as_force(run); forces && forces->unit.dim == wanted) return forces;
    for (const auto& [written, meant] : MEANT_UNITS) {
        if (run.text != written) continue;
        if (std::optional<Unit> unit = unit_of(meant); unit && unit->dim == wanted)
            return UnitRun{std::string(meant), run.count, std::move(*unit)};
    }
    return std::nullopt;
}

std::vector<std::optional<UnitRun>> units_after_numbers(std::span<const Token> tokens, bool any_case) {
    std::vector<std::optional<UnitRun>> units(tokens.size());
    for (size_t p = 0; p < tokens.size(); ++p)
        if (tokens[p].kind == TokenKind::Number) units[p] = read_unit_after_number(tokens, p, any_case);
    return units;
}

std::vector<bool> unit_tokens(const std::vector<std::optional<UnitRun>>& units_after) {
    std::vector<bool> flags(units_after.size(), false);
    for (size_t p = 0; p < units_after.size(); ++p)
        if (const std::optional<UnitRun>& unit = units_after[p])
            for (size_t k = p + 1; k <= p + unit->count; ++k) flags[k] = true;
    return flags;
}

}  // namespace ov
