/*
 * Reads the numeric range of one input out of assumption texts. Each assumption is cut at ", "
 * into clauses and each clause at its "<" signs into terms; the neighbours of the symbol then
 * become its bounds. Bounds from several clauses are intersected, and an expression is remembered
 * only as an open side. Strict and non-strict comparisons end up the same, so the range does not
 * tell whether its ends are included.
 */
#include "figures/context/stated_range.h"

#include <algorithm>
#include <cctype>

#include "base/text/unicode_text.h"
#include "engine/units/unit.h"
#include "figures/context/answer_rows.h"

namespace ov {
namespace {

// "a <= b < c" as its terms a, b, c: the comparisons of one chain all point the same way.
std::vector<std::string_view> chain_terms(std::string_view clause) {
    std::vector<std::string_view> terms;
    size_t start = 0;
    for (size_t at = clause.find('<'); at != std::string_view::npos; at = clause.find('<', start)) {
        terms.push_back(trim_white_space(clause.substr(start, at - start)));
        // Steps over "<=" as two characters and "<" as one, so the "=" never sticks to the next
        // term.
        start = at + (at + 1 < clause.size() && clause[at + 1] == '=' ? 2 : 1);
    }
    terms.push_back(trim_white_space(clause.substr(start)));
    return terms;
}

// A bound term: a number in the kind's unit, an expression of other inputs (an open side), or
// a number in a unit that does not convert, which bounds nothing here.
struct Bound {
    std::optional<double> value;
    bool expression = false;
};

// A bare number takes the unit written elsewhere in its chain: "1 <= Mw <= 300 g/mol".
Bound bound_of(std::string_view term, std::string_view kind_unit, std::string_view chain_unit) {
    const auto number = leading_number(term);
    if (!number) return {std::nullopt, true};
    const std::string_view unit = number->second.empty() ? chain_unit : std::string_view(number->second);
    if (unit.empty()) return {number->first, false};
    const Expected<Unit, std::string> written = parse_unit(unit);
    const Expected<Unit, std::string> kind = parse_unit(kind_unit.empty() ? "1" : kind_unit);
    // The empty result has neither value nor expression, so the side is not taken for an open one.
    // Units with an offset are turned away because the line below converts by factors alone: 47 km
    // for a kind in m becomes 47 * 1000 / 1 = 47000.
    if (!written || !kind || written->dim != kind->dim || written->offset != 0 || kind->offset != 0) return {};
    return {number->first * written->factor / kind->factor, false};
}

// Keeps the narrower bound whatever the order of the clauses: an upper 5 followed by 3 leaves 3,
// and so does 3 followed by 5. An absent bound changes nothing.
void tighten(StatedRange& range, std::optional<double> lower, std::optional<double> upper) {
    if (lower && (!range.min || *lower > *range.min)) range.min = lower;
    if (upper && (!range.max || *upper < *range.max)) range.max = upper;
}

void read_clause(StatedRange& range, std::string_view clause, std::string_view symbol, std::string_view kind_unit) {
    const std::vector<std::string_view> terms = chain_terms(clause);
    if (terms.size() < 2) return;
    std::string chain_unit;
    for (const std::string_view term : terms) {
        const auto number = leading_number(term);
        if (number && !number->second.empty()) {
            chain_unit = number->second;
            break;
        }
    }
    std::string magnitude(1, '|');
    magnitude.append(symbol).push_back('|');
    for (size_t k = 0; k < terms.size(); ++k) {
        if (terms[k] == magnitude && k + 1 < terms.size()) {
            // "|alpha| <= 15 deg": as far below zero as above it.
            if (const auto upper = bound_of(terms[k + 1], kind_unit, chain_unit).value) tighten(range, -*upper, upper);
        }
        // In "0 < theta < theta_max(M1)" the symbol is term 1, so term 0 gives the minimum 0 and
        // term 2 becomes open_max. The first expression found on a side is kept.
        if (terms[k] != symbol) continue;
        if (k > 0) {
            const Bound lower = bound_of(terms[k - 1], kind_unit, chain_unit);
            tighten(range, lower.value, std::nullopt);
            if (lower.expression && range.open_min.empty()) range.open_min = terms[k - 1];
        }
        if (k + 1 < terms.size()) {
            const Bound upper = bound_of(terms[k + 1], kind_unit, chain_unit);
            tighten(range, std::nullopt, upper.value);
            if (upper.expression && range.open_max.empty()) range.open_max = terms[k + 1];
        }
    }
}

}  // namespace

// Compares whole identifiers, not substrings: "theta_max(M1)" yields "theta_max" and "M1", so an
// input "theta" is not found in it.
bool names_any(std::string_view expression, const std::vector<std::string>& inputs) {
    const auto identifier = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (size_t at = 0; at < expression.size();) {
        if (!identifier(expression[at])) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < expression.size() && identifier(expression[end])) ++end;
        if (std::find(inputs.begin(), inputs.end(), expression.substr(at, end - at)) != inputs.end()) return true;
        at = end;
    }
    return false;
}

StatedRange stated_range(const std::vector<std::string>& assumptions, std::string_view symbol,
                         std::string_view kind_unit) {
    StatedRange range;
    for (const std::string& assumption : assumptions) {
        std::string_view rest = assumption;
        // "0.003 <= CD <= 0.5, CD < CL": each comma-separated clause is one chain.
        for (size_t comma = rest.find(", ");; comma = rest.find(", ")) {
            read_clause(range, rest.substr(0, comma), symbol, kind_unit);
            // The last clause has no comma after it; leaving here keeps npos out of the addition
            // below.
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 2);
        }
    }
    // A number on a side outranks an expression there, wherever each was stated. For CD, "0.003 <=
    // CD <= 0.5, CD < CL" first yields max 0.5 and open_max "CL", and the latter is dropped here.
    if (range.min) range.open_min.clear();
    if (range.max) range.open_max.clear();
    return range;
}

}  // namespace ov
