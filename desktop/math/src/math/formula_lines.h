#pragma once

#include <span>
#include <vector>

#include "base/lib/json_value.h"

// How an equation too wide for the page is broken into lines: cut at its full-em spaces, after
// its commas and before its prose "for", the pieces packed greedily. Pure rules, apart from any
// layout.
namespace desktop {

inline constexpr float EQUATION_SIZE = 21.0f;
inline constexpr float EQUATION_SMALLEST_SCALE = 0.7f;
inline constexpr float CONDITION_SIZE = 15.5f;
inline constexpr float CONDITION_SMALLEST_SIZE = 13.5f;  // its scripts then stay smaller than its text
inline constexpr float NARROWEST_WIDTH = 80.0f;

// The width a formula may fill: the available width, never below 80 points.
float width_limit(float available);

// One piece of an equation, and whether it was cut off at a full-em space, which a line puts
// back between it and the piece before (a piece cut off at a comma or before "for" follows the
// piece before directly).
struct EquationPiece {
    ov::JsonValue tree;
    bool after_space = false;
};

// The pieces of an equation. A row is cut, when the current piece holds something, at each
// space of at least 0.99 em (the space itself is dropped), after a comma that no such space
// follows, and before a prose leaf that begins with the word "for" ("M ≤ 1, | p = … | for M > 1");
// any other tree is one piece.
std::vector<EquationPiece> equation_pieces(const ov::JsonValue& tree);

// The width a piece adds to a line that already holds something: 21 for a full em before it.
float piece_gap(const EquationPiece& piece);

// Pieces of these widths packed into lines in order: a piece joins the current line when the
// line's width + its gap + its width fits the limit. Each line lists its pieces' indices.
std::vector<std::vector<std::size_t>> pack_pieces(std::span<const float> widths, std::span<const float> gaps,
                                                  float limit);

// The pieces of one line as a row, a full-em space before each piece after the first that was
// cut off at one.
ov::JsonValue line_row(std::span<const EquationPiece> pieces, std::span<const std::size_t> indices);

// The size a line of natural width `width` (set at 21) is shrunk to so that it fits `limit`,
// never below 0.7 of 21; 21 when it fits.
float equation_line_size(float width, float limit);

// The size a condition of natural width `width` (set at 15.5) is shrunk to, never below 13.5.
float condition_size(float width, float limit);

}  // namespace desktop
