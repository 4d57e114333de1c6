#include "app/pages/outcome_card.h"

#include <imgui.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/pages/readable_message.h"
#include "app/pages/result_text.h"
#include "app/widgets/card.h"
#include "app/widgets/line_breaks.h"
#include "core/compute/typeset_text.h"

namespace desktop {
namespace {

constexpr float COPY_BUTTON_ROOM = 60.0f;

void show_copy_button(const ValueRow& row) {
    const ShownValue first = first_shown_value(row);
    if (ImGui::Button("Copy")) ImGui::SetClipboardText(value_with_unit(first.full_text, first.unit).c_str());
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("Copy every digit");
}

// A piece of the value line in a font and colour of its own.
struct ValueRun {
    ImFont* font;
    Rgb colour;
    std::string text;
};

float run_width(ImFont* font, std::string_view text) {
    ImGui::PushFont(font);
    const float width = ImGui::CalcTextSize(text.data(), text.data() + text.size()).x;
    ImGui::PopFont();
    return width;
}

// Calls `visit(run, piece)` for each run's part of the bytes [begin, end) of the runs laid end
// to end, in order.
template <typename Visit>
void for_each_piece(const std::vector<ValueRun>& runs, std::size_t begin, std::size_t end, Visit visit) {
    std::size_t run_start = 0;
    for (const ValueRun& run : runs) {
        const std::size_t run_end = run_start + run.text.size();
        const std::size_t from = std::max(begin, run_start);
        const std::size_t to = std::min(end, run_end);
        if (from < to) visit(run, std::string_view(run.text).substr(from - run_start, to - from));
        run_start = run_end;
    }
}

// The width of the bytes [begin, end) of the runs laid end to end, each part in its run's font.
float runs_width(const std::vector<ValueRun>& runs, std::size_t begin, std::size_t end) {
    float width = 0.0f;
    for_each_piece(runs, begin, end,
                   [&](const ValueRun& run, std::string_view piece) { width += run_width(run.font, piece); });
    return width;
}

// One line of the runs, the bytes [begin, end), the runs of different sizes sharing a baseline.
void draw_runs_line(const std::vector<ValueRun>& runs, LineRange line, float baseline) {
    const float top = ImGui::GetCursorPosY();
    for_each_piece(runs, line.begin, line.end, [&](const ValueRun& run, std::string_view piece) {
        ImGui::SetCursorPosY(top + baseline - run.font->Ascent);
        ImGui::PushFont(run.font);
        ImGui::PushStyleColor(ImGuiCol_Text, to_imvec4(run.colour));
        ImGui::TextUnformatted(piece.data(), piece.data() + piece.size());
        ImGui::PopStyleColor();
        ImGui::PopFont();
        ImGui::SameLine(0.0f, 0.0f);
    });
    ImGui::NewLine();
}

// name = value unit, broken only at spaces so the value never splits, with the Copy button at
// the right end.
void show_value_line(const ValueRow& row, const Palette& palette, const FontSet& fonts, float width) {
    const float line_start = ImGui::GetCursorPosX();
    const ShownValue first = first_shown_value(row);
    std::vector<ValueRun> runs{{fonts.mono(17.0f), palette.accent, row.name},
                               {fonts.mono(17.0f), palette.muted, " = "},
                               {fonts.bold(19.0f), palette.text, shown_value_text(first.display_text)}};
    if (!first.unit.empty())
        runs.push_back({fonts.sans(16.0f), palette.text, std::string(" ").append(typeset_unit(first.unit))});
    if (row.in_user_unit) {
        runs.push_back({fonts.sans(16.0f), palette.muted,
                        std::string(" (").append(shown_value_with_unit(row.display_text, row.unit)).append(")")});
    }
    std::string composed;
    float baseline = 0.0f;
    for (const ValueRun& run : runs) {
        composed += run.text;
        baseline = std::max(baseline, run.font->Ascent);
    }
    const std::vector<LineRange> lines =
        line_ranges(composed, width - COPY_BUTTON_ROOM,
                    [&](std::size_t begin, std::size_t end) { return runs_width(runs, begin, end); });
    ImGui::BeginGroup();
    ImGui::PushTextWrapPos(-1.0f);  // the lines are already broken
    for (const LineRange& line : lines) draw_runs_line(runs, line, baseline);
    ImGui::PopTextWrapPos();
    ImGui::EndGroup();
    if (ImGui::IsItemHovered()) {
        ImGui::BeginTooltip();
        ImGui::PushTextWrapPos(480.0f);
        text_wrapped_at_spaces(first.full_text);
        ImGui::PopTextWrapPos();
        ImGui::EndTooltip();
    }
    const float button_width = ImGui::CalcTextSize("Copy").x + 2.0f * ImGui::GetStyle().FramePadding.x;
    ImGui::SameLine();
    ImGui::SetCursorPosX(line_start + width - button_width);
    show_copy_button(row);
}

void show_values(const ValueRow& row, const Palette& palette, const FontSet& fonts, float width) {
    ImGui::PushID(&row);
    show_value_line(row, palette, fonts, width);
    ImGui::PopID();
    if (!row.meaning.empty()) styled_text(fonts.sans(FontSet::SMALL), palette.muted, row.meaning);
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text.append(separator);
        text += part;
    }
    return text;
}

}  // namespace

void show_outcome(const ComputeResult& result, const std::optional<std::string>& asked, float width,
                  const Palette& palette, const FontSet& fonts) {
    styled_text(fonts.bold(17.0f), result.solved ? palette.positive : palette.negative,
                outcome_heading(result.outcome));
    if (!result.solved) {
        text_wrapped_at_spaces(readable_message(result.message));
        return;
    }
    const FrameStyle value_frame{palette.inset, std::nullopt, 8.0f, {12.0f, 8.0f}};
    const FrameStyle asked_frame{palette.inset, palette.accent, 8.0f, {12.0f, 8.0f}};
    for (const ValueRow* row : rows_asked_first(result.rows, asked)) {
        const bool is_asked = asked && row->name == *asked;
        draw_frame(is_asked ? asked_frame : value_frame, width, [&](float inner) {
            if (is_asked) section_heading(fonts, palette.accent, "Asked for");
            show_values(*row, palette, fonts, inner);
        });
        vertical_space(2.0f - ImGui::GetStyle().ItemSpacing.y);
    }
    if (!result.method_line.empty()) styled_text(fonts.sans(FontSet::SMALL), palette.muted, result.method_line);
    if (!result.assumptions.empty()) {
        styled_text(fonts.sans(FontSet::SMALL), palette.muted, "Assumes: " + joined(result.assumptions, "; "));
    }
    styled_text(fonts.sans(FontSet::SMALL), palette.muted,
                "Computed in " + elapsed_text(result.elapsed_ms) + " on this computer.");
}

}  // namespace desktop
