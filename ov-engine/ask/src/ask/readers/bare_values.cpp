
#include <cmath>

#include "ask/readers/reader_state.h"
#include "engine/solve/read_quantity.h"
#include "engine/units/unit.h"

namespace ov {
namespace {

void leave_unread(ReaderState& state, const InputSpec& input, const StatedNumber& number) {
    state.placed.erase(input.symbol);
    state.unread_numbers.push_back(number);
    ++state.reading.unread;
}

std::optional<double> si_number(const InputValue& value) {
    const std::optional<Quantity> quantity = read_quantity(value, "");
    if (!quantity) return std::nullopt;
    if (quantity->unit.empty()) return quantity->number;
    const auto unit = parse_unit(quantity->unit);
    if (!unit || unit->offset != 0.0) return std::nullopt;
    return quantity->number * unit->factor;
}

// Whether two values are the same quantity to a part in a thousand: the number restates the phrase.
bool same_value(const InputValue& placed, const std::string& implied) {
    const std::optional<double> a = si_number(placed), b = si_number(InputValue(implied));
    return a && b && std::abs(*a - *b) <= 1e-3 * std::max(std::abs(*a), std::abs(*b));
}

bool ends_clause_at(const Token& token) {
    return token.text == "," || token.text == ";" || token.text == ":" || token.text == "." || token.text == "?";
}

// "..., 150 kN, ...": no word in the clause of the value but its unit.
bool stands_alone(const ReaderState& state, const StatedNumber& number) {
    const std::span<const Token> tokens = state.tokens;
    for (size_t k = number.position; k-- > 0 && !ends_clause_at(tokens[k]);)
        if (tokens[k].kind != TokenKind::Number) return false;
    for (size_t k = number.position + number.span + 1; k < tokens.size() && !ends_clause_at(tokens[k]); ++k)
        if (tokens[k].kind != TokenKind::Number) return false;
    return true;
}

}  // namespace

bool release_for_phrase(ReaderState& state, const InputSpec& input, const std::string& implied) {
    const auto bare = state.placed_by_kind.find(input.symbol);
    const auto placed = state.placed.find(input.symbol);
    if (implied.empty() || bare == state.placed_by_kind.end() || placed == state.placed.end()) return false;
    const size_t p = bare->second.position;
    if ((p > 0 && state.tokens[p - 1].lower == "at") || same_value(placed->second, implied)) return false;
    leave_unread(state, input, bare->second);
    state.placed_by_kind.erase(bare);
    return true;
}

void release_bare_end(ReaderState& state) {
    if (state.spent) return;
    for (const SpentBetweenEnds& rule : state.reader.vocabulary.spent_values) {
        const InputSpec* start = end_input(state, rule.from);
        const InputSpec* end = end_input(state, rule.to);
        if (start == nullptr || end == nullptr || start == end || start->kind != end->kind) continue;
        for (const auto& [bare, other] : {std::pair{start, end}, std::pair{end, start}}) {
            const auto placed = state.placed_by_kind.find(bare->symbol);
            if (placed == state.placed_by_kind.end() || !state.placed.contains(bare->symbol) ||
                !state.placed.contains(other->symbol) || state.placed_by_kind.contains(other->symbol) ||
                !stands_alone(state, placed->second))
                continue;
            leave_unread(state, *bare, placed->second);
            state.placed_by_kind.erase(placed);
            return;
        }
    }
}

}  // namespace ov
