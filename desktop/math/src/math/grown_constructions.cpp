// Delimited groups with delimiters drawn to any height, big operators with limits, and
// matrices: the constructions that grow with their contents.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "base/text/unicode_text.h"
#include "math/constructions.h"
#include "math/math_layout.h"
#include "math/unicode_classes.h"
#include "notation/math_notation.h"

namespace desktop {
namespace {

using ov::JsonValue;

constexpr float MATH_AXIS = 0.3f;
constexpr float DELIMITER_WIDTH = 0.45f;

// x as a fraction of the delimiter's width, y a position between its top and bottom.
struct Shape {
    std::vector<std::vector<ImVec2>> paths;
};

float smoothstep(float v) { return v * v * (3.0f - 2.0f * v); }

// A brace: a stem at 0.45 of the width that curls out to the tips and in to the middle point.
std::vector<ImVec2> brace(float top, float bottom, bool opening) {
    const float middle = (top + bottom) / 2.0f;
    const float span = bottom - top;
    std::vector<ImVec2> points;
    for (int i = 0; i <= 48; ++i) {
        const float y = top + static_cast<float>(i) / 48.0f * span;
        const float u = span > 0.0f ? std::min(std::abs(y - middle) / (span / 2.0f), 1.0f) : 1.0f;
        float f = 0.45f;
        if (u > 0.82f) f = 0.45f + 0.37f * smoothstep((u - 0.82f) / 0.18f);
        if (u < 0.18f) f = 0.45f - 0.37f * smoothstep((0.18f - u) / 0.18f);
        points.push_back({opening ? f : 1.0f - f, y});
    }
    return points;
}

std::vector<ImVec2> parenthesis(float top, float bottom, bool opening) {
    std::vector<ImVec2> points;
    for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16.0f;
        const float bulge = 0.45f * std::sin(std::numbers::pi_v<float> * t);
        points.push_back({opening ? 0.7f - bulge : 0.3f + bulge, top + t * (bottom - top)});
    }
    return points;
}

std::optional<Shape> delimiter_shape(std::string_view text, float top, float bottom) {
    const float middle = (top + bottom) / 2.0f;
    if (text == "(") return Shape{{parenthesis(top, bottom, true)}};
    if (text == ")") return Shape{{parenthesis(top, bottom, false)}};
    if (text == "[") return Shape{{{{0.8f, top}, {0.35f, top}, {0.35f, bottom}, {0.8f, bottom}}}};
    if (text == "]") return Shape{{{{0.2f, top}, {0.65f, top}, {0.65f, bottom}, {0.2f, bottom}}}};
    if (text == "⌈") return Shape{{{{0.8f, top}, {0.35f, top}, {0.35f, bottom}}}};
    if (text == "⌊") return Shape{{{{0.35f, top}, {0.35f, bottom}, {0.8f, bottom}}}};
    if (text == "⌉") return Shape{{{{0.2f, top}, {0.65f, top}, {0.65f, bottom}}}};
    if (text == "⌋") return Shape{{{{0.65f, top}, {0.65f, bottom}, {0.2f, bottom}}}};
    if (text == "{") return Shape{{brace(top, bottom, true)}};
    if (text == "}") return Shape{{brace(top, bottom, false)}};
    if (text == "|") return Shape{{{{0.5f, top}, {0.5f, bottom}}}};
    if (text == "‖") return Shape{{{{0.35f, top}, {0.35f, bottom}}, {{0.65f, top}, {0.65f, bottom}}}};
    if (text == "⟨") return Shape{{{{0.8f, top}, {0.25f, middle}, {0.8f, bottom}}}};
    if (text == "⟩") return Shape{{{{0.2f, top}, {0.75f, middle}, {0.2f, bottom}}}};
    return std::nullopt;
}

bool is_integral(std::string_view op) { return op == "∫" || op == "∬" || op == "∭" || op == "∮" || op == "∯"; }

struct Limits {
    std::optional<MathBox> lower;
    std::optional<MathBox> upper;
};

MathBox stacked_limits(MathBox op, Limits limits, float s) {
    float width = op.width;
    if (limits.upper) width = std::max(width, limits.upper->width);
    if (limits.lower) width = std::max(width, limits.lower->width);
    MathBox box;
    const float op_ascent = op.ascent;
    const float op_descent = op.descent;
    const float op_x = (width - op.width) / 2.0f;
    push_box(box, std::move(op), op_x, 0.0f);
    if (limits.upper) {
        const float raise = op_ascent + 0.12f * s + limits.upper->descent;
        const float x = (width - limits.upper->width) / 2.0f;
        push_box(box, std::move(*limits.upper), x, -raise);
    }
    if (limits.lower) {
        const float drop = op_descent + 0.12f * s + limits.lower->ascent;
        const float x = (width - limits.lower->width) / 2.0f;
        push_box(box, std::move(*limits.lower), x, drop);
    }
    box.width = width + 0.1f * s;
    return box;
}

MathBox side_limits(MathBox op, Limits limits, bool integral, float s) {
    MathBox box;
    const float op_width = op.width;
    const float op_ascent = op.ascent;
    const float op_descent = op.descent;
    push_box(box, std::move(op), 0.0f, 0.0f);
    float extra = 0.0f;
    if (limits.upper) {
        extra = std::max(extra, limits.upper->width);
        const float raise = op_ascent - 0.35f * s + std::min(limits.upper->descent, 0.1f * s);
        push_box(box, std::move(*limits.upper), op_width + (integral ? 0.0f : 0.04f * s), -raise);
    }
    if (limits.lower) {
        extra = std::max(extra, limits.lower->width);
        const float drop = op_descent - 0.1f * s + 0.5f * limits.lower->ascent;
        push_box(box, std::move(*limits.lower), op_width - (integral ? 0.18f * s : 0.0f), drop);
    }
    box.width = op_width + extra + 0.12f * s;
    return box;
}

struct MatrixRow {
    std::vector<MathBox> cells;
    float ascent = 0.0f;
    float descent = 0.0f;
};

// The laid-out cells of each row; a row is as tall as its tallest cell, and never shorter than a strut.
std::vector<MatrixRow> matrix_rows(const MathContext& context, const JsonValue& rows_node, MathStyle style) {
    const float s = style.size;
    const MathStyle cell_style{s, style.base_size, false};
    std::vector<MatrixRow> rows;
    if (!rows_node.is_array()) return rows;
    for (const JsonValue& row_node : rows_node.items()) {
        MatrixRow row{{}, 0.7f * s, 0.2f * s};
        if (row_node.is_array()) {
            for (const JsonValue& cell : row_node.items()) {
                row.cells.push_back(layout_node(context, cell, cell_style));
                row.ascent = std::max(row.ascent, row.cells.back().ascent);
                row.descent = std::max(row.descent, row.cells.back().descent);
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Each column as wide as its widest cell; a short row leaves its last columns empty.
std::vector<float> column_widths(const std::vector<MatrixRow>& rows) {
    std::size_t columns = 0;
    for (const MatrixRow& row : rows) columns = std::max(columns, row.cells.size());
    std::vector<float> widths(columns, 0.0f);
    for (const MatrixRow& row : rows) {
        for (std::size_t k = 0; k < row.cells.size(); ++k) widths[k] = std::max(widths[k], row.cells[k].width);
    }
    return widths;
}

// The column alignments: "l" sets every column flush left; "rl" pairs a column set right with one
// set left, as aligned equations are; any other centres each cell in its column.
float gap_after_column(std::string_view alignment, std::size_t k, float s) {
    if (alignment == "l") return s;
    if (alignment == "rl") return k % 2 == 0 ? s : 0.0f;
    return 0.8f * s;
}

float offset_in_column(std::string_view alignment, std::size_t k, float column_width, float cell_width) {
    if (alignment == "l") return 0.0f;
    if (alignment == "rl") return k % 2 == 0 ? column_width - cell_width : 0.0f;
    return (column_width - cell_width) / 2.0f;
}

// Where each column starts across the grid, and the grid's whole width.
struct ColumnPlacement {
    std::vector<float> x;
    float width = 0.0f;
};

ColumnPlacement place_columns(const std::vector<float>& widths, std::string_view alignment, float s) {
    ColumnPlacement placement{std::vector<float>(widths.size(), 0.0f), 0.0f};
    for (std::size_t k = 0; k < widths.size(); ++k) {
        placement.x[k] = placement.width;
        placement.width += widths[k] + (k + 1 < widths.size() ? gap_after_column(alignment, k, s) : 0.0f);
    }
    return placement;
}

// The rows stacked with a gap between each two, the whole grid centred on the math axis.
MathBox matrix_grid(std::vector<MatrixRow> rows, std::string_view alignment, float s) {
    const std::vector<float> widths = column_widths(rows);
    const ColumnPlacement columns = place_columns(widths, alignment, s);
    const float row_gap = 0.28f * s;
    float height = 0.0f;
    for (const MatrixRow& row : rows) height += row.ascent + row.descent;
    if (!rows.empty()) height += row_gap * static_cast<float>(rows.size() - 1);
    const float top = MATH_AXIS * s + height / 2.0f;

    MathBox grid;
    float above = 0.0f;
    for (MatrixRow& row : rows) {
        const float baseline = above - top + row.ascent;
        for (std::size_t k = 0; k < row.cells.size(); ++k) {
            const float x = columns.x[k] + offset_in_column(alignment, k, widths[k], row.cells[k].width);
            push_box(grid, std::move(row.cells[k]), x, baseline);
        }
        above += row.ascent + row.descent + row_gap;
    }
    grid.width = columns.width;
    grid.ascent = std::max(grid.ascent, top);
    grid.descent = std::max(grid.descent, height - top);
    return grid;
}

}  // namespace

MathBox stretchy_delimiter(const MathContext& context, std::string_view text, float ascent, float descent, float size) {
    const std::optional<Shape> shape = delimiter_shape(text, -ascent, descent);
    if (!shape) return layout_text(context.fonts, text, "math", size, context.color);
    const float width = DELIMITER_WIDTH * size;
    const float stroke = std::max(0.075f * size, 1.3f);
    MathBox box;
    box.width = width;
    box.ascent = ascent;
    box.descent = descent;
    for (const std::vector<ImVec2>& path : shape->paths) {
        PolylineItem line{{}, stroke};
        for (const ImVec2& point : path) line.points.push_back({point.x * width, point.y});
        box.items.push_back(std::move(line));
    }
    return box;
}

MathBox layout_delimited(const MathContext& context, std::string_view open, std::string_view close, float size,
                         MathBox body) {
    const float s = size;
    const bool tall = body.ascent + body.descent > 1.15f * s;
    const float ascent = std::max(body.ascent, 0.74f * s);
    const float descent = std::max(body.descent, 0.22f * s);
    const auto delimiter = [&](std::string_view text) {
        if (text.empty()) {
            MathBox blank;
            blank.width = 0.05f * s;
            return blank;
        }
        if (tall) return stretchy_delimiter(context, text, ascent + 0.08f * s, descent + 0.08f * s, s);
        return layout_text(context.fonts, text, "math", s, context.color);
    };
    const float gap = (tall ? 0.1f : 0.04f) * s;
    MathBox group;
    append_in_row(group, delimiter(open));
    append_space(group, gap);
    append_in_row(group, std::move(body));
    append_space(group, gap);
    append_in_row(group, delimiter(close));
    return group;
}

MathBox layout_big_operator(const MathContext& context, std::string_view op, const JsonValue* lower,
                            const JsonValue* upper, MathStyle style) {
    const float s = style.size;
    const MathStyle script = script_style(style);
    Limits limits;
    if (lower != nullptr) limits.lower = layout_node(context, *lower, script);
    if (upper != nullptr) limits.upper = layout_node(context, *upper, script);

    if (ov::character_count(op) >= 2) {
        return stacked_limits(layout_text(context.fonts, op, "math", s, context.color), std::move(limits), s);
    }
    const bool integral = is_integral(op);
    const float k = style.display_style ? (integral ? 1.75f : 1.45f) : (integral ? 1.25f : 1.1f);
    MathBox symbol = layout_text(context.fonts, op, "math", k * s, context.color);
    const float height = (integral ? 0.93f : 0.77f) * k * s;
    const float depth = (integral ? 0.26f : 0.25f) * k * s;
    const float shift = (height - depth) / 2.0f - MATH_AXIS * s;
    MathBox box;
    box.width = symbol.width;
    push_box(box, std::move(symbol), 0.0f, shift);
    box.ascent = height - shift;
    box.descent = depth + shift;
    if (style.display_style && !integral) return stacked_limits(std::move(box), std::move(limits), s);
    return side_limits(std::move(box), std::move(limits), integral, s);
}

MathBox layout_matrix(const MathContext& context, const JsonValue& rows_node, std::string_view open,
                      std::string_view close, MathStyle style, std::string_view alignment) {
    const float s = style.size;
    MathBox grid = matrix_grid(matrix_rows(context, rows_node, style), alignment, s);
    if (open.empty() && close.empty()) return grid;

    // The delimiters reach a little beyond the grid, above and below.
    const float ascent = grid.ascent + 0.06f * s;
    const float descent = grid.descent + 0.06f * s;
    MathBox box;
    if (!open.empty()) append_in_row(box, stretchy_delimiter(context, open, ascent, descent, s));
    append_space(box, 0.18f * s);
    append_in_row(box, std::move(grid));
    append_space(box, 0.18f * s);
    if (!close.empty()) append_in_row(box, stretchy_delimiter(context, close, ascent, descent, s));
    return box;
}

}  // namespace desktop
