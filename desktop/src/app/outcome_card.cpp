#include "app/outcome_card.h"

#include <imgui.h>

#include <algorithm>

#include "app/card.h"
#include "app/readable_message.h"
#include "app/result_text.h"

namespace desktop {
namespace {

constexpr float COPY_BUTTON_ROOM = 60.0f;

void show_copy_button(const ValueRow& row) {
    if (ImGui::Button("Copy")) ImGui::SetClipboardText(copied_value_text(row.full_text, row.unit).c_str());
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("Copy every digit");
}

// One run of the value line, placed so that the runs of different sizes share a baseline.
void text_run(ImFont* font, Rgb colour, std::string_view text, float line_top, float baseline) {
    ImGui::SetCursorPosY(line_top + baseline - font->Ascent);
    ImGui::PushFont(font);
    ImGui::PushStyleColor(ImGuiCol_Text, to_imvec4(colour));
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
    ImGui::PopFont();
    ImGui::SameLine(0.0f, 0.0f);
}

// name = value unit, on one line, with the Copy button at the right end.
void show_value_line(const ValueRow& row, const Palette& palette, const FontSet& fonts, float width) {
    const float line_start = ImGui::GetCursorPosX();
    ImGui::BeginGroup();
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width - COPY_BUTTON_ROOM);
    ImFont* name_font = fonts.mono(17.0f);
    ImFont* value_font = fonts.bold(19.0f);
    ImFont* unit_font = fonts.sans(16.0f);
    const float top = ImGui::GetCursorPosY();
    const float baseline = std::max({name_font->Ascent, value_font->Ascent, unit_font->Ascent});
    text_run(name_font, palette.accent, row.name, top, baseline);
    text_run(name_font, palette.muted, " = ", top, baseline);
    text_run(value_font, palette.text, shown_value_text(row.display_text), top, baseline);
    if (!row.unit.empty()) text_run(unit_font, palette.text, " " + row.unit, top, baseline);
    ImGui::NewLine();
    ImGui::PopTextWrapPos();
    ImGui::EndGroup();
    if (ImGui::IsItemHovered()) {
        ImGui::BeginTooltip();
        ImGui::PushTextWrapPos(480.0f);
        ImGui::TextUnformatted(row.full_text.c_str());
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

void show_outcome(const ComputeResult& result, float width, const Palette& palette, const FontSet& fonts) {
    styled_text(fonts.bold(17.0f), result.solved ? palette.positive : palette.negative, outcome_heading(result.outcome));
    if (!result.solved) {
        text_wrapped_at_spaces(readable_message(result.message));
        return;
    }
    const FrameStyle value_frame{palette.inset, std::nullopt, 8.0f, {12.0f, 8.0f}};
    for (const ValueRow& row : result.rows) {
        draw_frame(value_frame, width, [&](float inner) { show_values(row, palette, fonts, inner); });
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
