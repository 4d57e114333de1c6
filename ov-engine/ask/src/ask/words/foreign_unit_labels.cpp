/*
 * Tests each one-word run in `units_after` by its spacing, its dimension and the token after it,
 * and resets in place those that fail all three.
 */
#include "ask/words/foreign_unit_labels.h"

#include <algorithm>

namespace ov {
namespace {

// What runs straight into the word after a number: another number, or a "/" or "*" touching it.
bool labels_what_follows(std::span<const Token> tokens, size_t word) {
    if (word + 1 >= tokens.size()) return false;
    const Token& next = tokens[word + 1];
    if (next.kind == TokenKind::Number) return true;
    // With a space before the "/" or "*", the word keeps its reading as a unit.
    return next.kind == TokenKind::Symbol && (next.text == "/" || next.text == "*") && !next.space_before;
}

}  // namespace

void drop_foreign_unit_labels(std::span<const Token> tokens, std::span<const Dimension> model_dimensions,
                              std::vector<std::optional<UnitRun>>& units_after) {
    // With no dimensions to compare against, every unit would count as foreign below.
    if (model_dimensions.empty()) return;
    for (size_t p = 0; p + 1 < tokens.size() && p < units_after.size(); ++p) {
        const std::optional<UnitRun>& run = units_after[p];
        // A run of several tokens stays whatever follows it, as does a unit touching its number
        // ("5km").
        if (!run || run->count != 1 || !tokens[p + 1].space_before || tokens[p + 1].kind != TokenKind::Word) continue;
        const bool foreign =
            std::find(model_dimensions.begin(), model_dimensions.end(), run->unit.dim) == model_dimensions.end();
        if (foreign && labels_what_follows(tokens, p + 1)) units_after[p].reset();
    }
}

}  // namespace ov
