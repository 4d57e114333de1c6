#include "app/widgets/formula_widgets.h"

#include <imgui.h>

#include <algorithm>

#include "app/widgets/card.h"
#include "app/widgets/equation_text.h"
#include "math/formula_lines.h"
#include "math/math_layout.h"
#include "math/paint_math.h"
#include "notation/math_notation.h"
#include "style/imgui_colour.h"

namespace desktop {
namespace {

using ov::JsonValue;

constexpr float EQUATION_PAD = 2.0f;
constexpr float CONDITION_PAD = 1.0f;
constexpr const char* BULLET = "\u2022";

MathBox layout_at(const MathContext& context, const JsonValue& tree, float size, bool display) {
    return layout_node(context, tree, {size, size, display});
}

// The tree laid out at `natural` size, shrunk until it fits the limit or reaches its smallest
// size by `shrunk(width at natural size, limit)`. Scripts keep a smallest size of their own, so a
// formula does not narrow in proportion to its size: each step measures again.
template <class Shrink>
MathBox fitted(const MathContext& context, const JsonValue& tree, float natural, bool display, float limit,
               Shrink shrunk) {
    constexpr int MOST_STEPS = 4;
    MathBox box = layout_at(context, tree, natural, display);
    float size = natural;
    for (int step = 0; step < MOST_STEPS && box.width > limit; ++step) {
        const float smaller = shrunk(box.width * natural / size, limit);
        if (smaller >= size) break;
        size = smaller;
        box = layout_at(context, tree, size, display);
    }
    return box;
}

// How a formula is set: its natural size, display or text style, and how it shrinks.
struct FormulaSetting {
    float natural;
    bool display;
    float (*shrunk)(float width, float limit);
};

constexpr FormulaSetting EQUATION_SETTING{EQUATION_SIZE, true, equation_line_size};
constexpr FormulaSetting CONDITION_SETTING{CONDITION_SIZE, false, condition_size};

// The lines of a formula wider than the limit: its pieces packed, each line shrunk if still
// too wide.
std::vector<MathBox> broken_lines(const MathContext& context, const JsonValue& tree, float limit,
                                  const FormulaSetting& setting) {
    const std::vector<EquationPiece> pieces = equation_pieces(tree);
    std::vector<float> widths;
    std::vector<float> gaps;
    for (const EquationPiece& piece : pieces) {
        widths.push_back(layout_at(context, piece.tree, setting.natural, setting.display).width);
        gaps.push_back(piece_gap(piece));
    }
    std::vector<MathBox> lines;
    for (const std::vector<std::size_t>& indices : pack_pieces(widths, gaps, limit)) {
        lines.push_back(
            fitted(context, line_row(pieces, indices), setting.natural, setting.display, limit, setting.shrunk));
    }
    return lines;
}

}  // namespace

const JsonValue* equation_tree(const CapData& cap) { return cap.math && !check_node(*cap.math) ? &*cap.math : nullptr; }

const JsonValue* condition_tree(const CapData& cap, std::size_t index) {
    if (index >= cap.cond_math.size() || !cap.cond_math[index]) return nullptr;
    const JsonValue& tree = *cap.cond_math[index];
    return check_node(tree) ? nullptr : &tree;
}

void formula_widget(const CapData& cap, float width, const FontSet& fonts, Rgb text_colour) {
    const JsonValue* tree = equation_tree(cap);
    if (tree == nullptr) {
        show_equation_runs(cap, width, fonts, text_colour);
        return;
    }
    const ImU32 colour = to_imu32(text_colour);
    const MathContext context{fonts, colour, colour};
    const float limit = width_limit(width);
    MathBox whole = layout_at(context, *tree, EQUATION_SIZE, true);
    if (whole.width <= limit) {
        paint_math_line(whole, limit, EQUATION_PAD, colour);
        return;
    }
    for (const MathBox& line : broken_lines(context, *tree, limit, EQUATION_SETTING)) {
        paint_math_line(line, limit, EQUATION_PAD, colour);
    }
}

void condition_widget(Rgb text_colour, Rgb bullet_colour, const JsonValue* tree, const std::string& condition,
                      float width, const FontSet& fonts) {
    const auto bullet = [&] {
        ImGui::PushStyleColor(ImGuiCol_Text, to_imvec4(bullet_colour));
        ImGui::TextUnformatted(BULLET);
        ImGui::PopStyleColor();
        ImGui::SameLine();
    };
    if (tree == nullptr) {
        bullet();
        text_wrapped_at_spaces(condition);
        return;
    }
    const ImU32 colour = to_imu32(text_colour);
    const MathContext context{fonts, colour, colour};
    const float bullet_width = ImGui::CalcTextSize(BULLET).x + ImGui::GetStyle().ItemSpacing.x;
    const float limit = width_limit(width - bullet_width);
    // A condition too wide even at its smallest size is broken into lines as an equation is.
    std::vector<MathBox> lines{fitted(context, *tree, CONDITION_SIZE, false, limit, condition_size)};
    if (lines.front().width > limit) lines = broken_lines(context, *tree, limit, CONDITION_SETTING);
    // The bullet sits on the first line's baseline, however tall the formula is above it.
    const float row_top = ImGui::GetCursorPosY();
    const float drop = std::max(0.0f, CONDITION_PAD + lines.front().ascent - ImGui::GetFont()->Ascent);
    ImGui::SetCursorPosY(row_top + drop);
    bullet();
    ImGui::SetCursorPosY(row_top);
    const float line_left = ImGui::GetCursorPosX();
    for (const MathBox& line : lines) {
        ImGui::SetCursorPosX(line_left);
        paint_math_line(line, limit, CONDITION_PAD, colour);
    }
}

}  // namespace desktop
