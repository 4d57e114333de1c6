#include "ask/words/unit_run.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/text/ascii_text.h"
#include "engine/units/unit_names.h"

namespace ov {
namespace {

constexpr size_t MAX_UNIT_TOKENS = 9;

// A unit meant another way where the quantity asks for it: written spelling, meant spelling.
constexpr std::pair<std::string_view, std::string_view> MEANT_UNITS[] = {
    {"F", "degF"},
    {"C", "degC"},
    {"lb", "lbf"},
};

bool is_unit_symbol(std::string_view text) {
    return text == "/" || text == "^" || text == "*" || text == "(" || text == ")" || text == "°" || text == "%" ||
           text == "-" || text == "·" || text == "⋅";
}

// A unit text cannot end in an operator; the next token has to complete it first.
bool ends_incomplete(std::string_view run) {
    return !run.empty() && std::string_view("(*-/^").find(run.back()) != std::string_view::npos;
}

std::optional<Unit> unit_of(std::string_view text) {
    Expected<Unit, std::string> unit = parse_unit(text);
    if (!unit) return std::nullopt;
    return std::move(*unit);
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

}  // namespace

// A spelled-out name, a power written as a last digit ("m2", "ft3"), else as written.
std::string unit_spelling(const Token& token) {
    if (const std::optional<std::string_view> symbol = unit_symbol_for_name(token.lower)) return std::string(*symbol);
    const std::string& text = token.text;
    if (text.size() >= 2 && (text.back() == '2' || text.back() == '3') &&
        std::all_of(text.begin(), text.end() - 1, [](char c) { return is_ascii_letter(c); })) {
        std::string base = text.substr(0, text.size() - 1);
        if (unit_of(base)) return base + "^" + text.back();
    }
    return text;
}

namespace {

// The power a word before a unit gives it: "sq" and "square" 2, "cubic" 3.
std::string power_word(const Token& token) {
    if (token.kind != TokenKind::Word) return {};
    if (token.lower == "sq" || token.lower == "square") return "^2";
    if (token.lower == "cubic") return "^3";
    return {};
}

// Symbols and words after the number, touching one another, joined as written. Inside
// parentheses a space between two unit words is a product, as written in print ("J/(kg K)");
// a "/" spaced between two words divides them as one touching them would ("ft / min").
std::optional<UnitRun> joined_run(std::span<const Token> tokens, size_t index) {
    std::string run;
    std::optional<UnitRun> best;
    int depth = 0;
    for (size_t k = 1; k <= MAX_UNIT_TOKENS && index + k < tokens.size(); ++k) {
        const Token& token = tokens[index + k];
        if (k >= 2 && token.space_before) {
            const Token& before = tokens[index + k - 1];
            const bool product = depth > 0 && token.kind == TokenKind::Word && before.kind == TokenKind::Word;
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
        const bool taken = token.kind == TokenKind::Word ||
                           (token.kind == TokenKind::Number && (k >= 2 || reciprocal)) ||
                           (token.kind == TokenKind::Symbol && is_unit_symbol(token.text) &&
                            (k >= 2 || token.text == "%" || token.text == "°" || per));
        if (!taken) break;
        if (per) run += "1";
        if (token.text == "(") ++depth;
        if (token.text == ")") --depth;
        run += token.kind == TokenKind::Word ? unit_spelling(token) : token.text;
        if (ends_incomplete(run)) continue;
        const std::string grouped = denominator_grouped(run);
        if (std::optional<Unit> unit = unit_of(grouped)) best = UnitRun{grouped, k, std::move(*unit)};
    }
    return best;
}

// One unit of a spelled-out run from `position`: "sq ft", "cubic meters", "nautical miles",
// "degrees F", "hours"; its text and the position after it, or none.
std::optional<std::pair<std::string, size_t>> spelled_unit(std::span<const Token> tokens, size_t position) {
    if (position >= tokens.size()) return std::nullopt;
    const std::string power = power_word(tokens[position]);
    if (!power.empty()) ++position;
    if (position >= tokens.size() || tokens[position].kind != TokenKind::Word) return std::nullopt;
    const Token& word = tokens[position];
    if (word.lower == "nautical" && position + 1 < tokens.size() &&
        (tokens[position + 1].lower == "miles" || tokens[position + 1].lower == "mile") && power.empty())
        return std::pair{std::string("nmi"), position + 2};
    std::string text = unit_spelling(word);
    if (!unit_of(text)) return std::nullopt;
    ++position;
    if (text == "deg" && power.empty() && position < tokens.size()) {
        const std::string& scale = tokens[position].lower;
        if (scale == "f" || scale == "fahrenheit") return std::pair{std::string("degF"), position + 1};
        if (scale == "c" || scale == "celsius") return std::pair{std::string("degC"), position + 1};
    }
    if (!power.empty()) text += power;
    return std::pair{std::move(text), position};
}

// A unit spelled out over words apart: a unit, optionally "per" another ("feet per minute"),
// and "per" further ones, each dividing what comes before ("grams per watt per hour").
std::optional<UnitRun> spelled_run(std::span<const Token> tokens, size_t index) {
    const bool per = index + 1 < tokens.size() && tokens[index + 1].lower == "per";  // "5.7 per radian"
    std::optional<std::pair<std::string, size_t>> first = spelled_unit(tokens, index + (per ? 2 : 1));
    if (!first) return std::nullopt;
    auto [text, end] = std::move(*first);
    if (per) text = "1/" + text;
    while (end < tokens.size() && tokens[end].lower == "per") {
        std::optional<std::pair<std::string, size_t>> next = spelled_unit(tokens, end + 1);
        if (!next) break;
        text += "/" + next->first;
        end = next->second;
    }
    std::optional<Unit> unit = unit_of(text);
    if (!unit) return std::nullopt;
    return UnitRun{std::move(text), end - index - 1, std::move(*unit)};
}

}  // namespace

std::optional<UnitRun> read_unit_after_number(std::span<const Token> tokens, size_t index) {
    // "a 60-tonne load", "a 12-hour period": a hyphen joins the number to its unit word.
    if (index + 2 < tokens.size() && is_symbol(tokens[index + 1], "-") && !tokens[index + 1].space_before &&
        tokens[index + 2].kind == TokenKind::Word && !tokens[index + 2].space_before) {
        std::optional<UnitRun> hyphened = read_unit_after_number(tokens, index + 1);
        if (hyphened) ++hyphened->count;
        return hyphened;
    }
    std::optional<UnitRun> joined = joined_run(tokens, index);
    std::optional<UnitRun> spelled = spelled_run(tokens, index);
    std::optional<UnitRun> run = spelled && (!joined || spelled->count > joined->count) ? spelled : joined;
    // "in" alone after a number is the preposition ("2 in a row"); the inch is read only in a
    // unit it is part of ("in^2", "lb/in") or spelled out.
    if (run && run->count == 1 && tokens[index + 1].lower == "in") return std::nullopt;
    return run;
}

std::optional<UnitRun> unit_for_dimension(const UnitRun& run, const Dimension& wanted) {
    if (run.unit.dim == wanted) return run;
    for (const auto& [written, meant] : MEANT_UNITS) {
        if (run.text != written) continue;
        if (std::optional<Unit> unit = unit_of(meant); unit && unit->dim == wanted)
            return UnitRun{std::string(meant), run.count, std::move(*unit)};
    }
    return std::nullopt;
}

std::vector<std::optional<UnitRun>> units_after_numbers(std::span<const Token> tokens) {
    std::vector<std::optional<UnitRun>> units(tokens.size());
    for (size_t p = 0; p < tokens.size(); ++p)
        if (tokens[p].kind == TokenKind::Number) units[p] = read_unit_after_number(tokens, p);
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
