#include "style/theme.h"

#include <imgui.h>

#include "style/imgui_colour.h"
#include "style/palette.h"

namespace desktop {
namespace {

void set_look(ImGuiStyle& style, const Palette& p, bool dark) {
    ImVec4* colours = style.Colors;
    colours[ImGuiCol_WindowBg] = to_imvec4(p.card);
    colours[ImGuiCol_PopupBg] = to_imvec4(p.card);
    colours[ImGuiCol_ChildBg] = ImVec4(0, 0, 0, 0);
    colours[ImGuiCol_MenuBarBg] = to_imvec4(p.surface);
    colours[ImGuiCol_TableRowBgAlt] = to_imvec4(p.surface);
    colours[ImGuiCol_FrameBg] = to_imvec4(p.inset);
    colours[ImGuiCol_Border] = to_imvec4(p.border);
    colours[ImGuiCol_Text] = to_imvec4(p.text);
    colours[ImGuiCol_TextDisabled] = to_imvec4(p.muted);
    colours[ImGuiCol_TitleBg] = to_imvec4(p.surface);
    colours[ImGuiCol_TitleBgActive] = to_imvec4(p.surface);
    colours[ImGuiCol_TitleBgCollapsed] = to_imvec4(p.surface);
    colours[ImGuiCol_CheckMark] = to_imvec4(p.accent);
    colours[ImGuiCol_NavHighlight] = to_imvec4(p.accent);
    // The toolkit's standard buttons are blue in both looks; neutral fills with an accent tint
    // while hovered or pressed match the palette.
    const ImVec4 accent = to_imvec4(p.accent);
    colours[ImGuiCol_Button] = to_imvec4(p.border);
    colours[ImGuiCol_ButtonHovered] = ImVec4(accent.x, accent.y, accent.z, 0.35f);
    colours[ImGuiCol_ButtonActive] = ImVec4(accent.x, accent.y, accent.z, 0.55f);
    colours[ImGuiCol_FrameBgHovered] = to_imvec4(p.inset);
    colours[ImGuiCol_FrameBgActive] = to_imvec4(p.inset);
    // The side panel's resize grip and the separators: the border at rest, the accent in use,
    // not the toolkit's blue.
    colours[ImGuiCol_ResizeGrip] = to_imvec4(p.border);
    colours[ImGuiCol_ResizeGripHovered] = ImVec4(accent.x, accent.y, accent.z, 0.6f);
    colours[ImGuiCol_ResizeGripActive] = accent;
    colours[ImGuiCol_SeparatorHovered] = ImVec4(accent.x, accent.y, accent.z, 0.6f);
    colours[ImGuiCol_SeparatorActive] = accent;
    colours[ImGuiCol_HeaderHovered] = ImVec4(accent.x, accent.y, accent.z, 0.25f);
    colours[ImGuiCol_HeaderActive] = ImVec4(accent.x, accent.y, accent.z, 0.4f);
    const ImVec4 selection = premultiplied_to_imvec4(selection_fill(dark));
    colours[ImGuiCol_Header] = selection;
    colours[ImGuiCol_TextSelectedBg] = selection;
    style.FrameBorderSize = 1.0f;
    style.WindowBorderSize = 1.0f;
    style.FrameRounding = 6.0f;
    style.GrabRounding = 6.0f;
    style.WindowRounding = 10.0f;
    style.PopupRounding = 6.0f;
}

void set_text_styles(ImGuiStyle& style) {
    style.ItemSpacing = ImVec2(8.0f, 7.0f);
    // A 14.5-point label inside 5.75 points above and below makes the 26-point widget height.
    style.FramePadding = ImVec2(10.0f, 5.75f);
}

}  // namespace

void apply_theme(bool dark) {
    ImGuiStyle style;
    if (dark) {
        ImGui::StyleColorsDark(&style);
    } else {
        ImGui::StyleColorsLight(&style);
    }
    set_look(style, palette_of(dark), dark);
    set_text_styles(style);
    ImGui::GetStyle() = style;
}

}  // namespace desktop
