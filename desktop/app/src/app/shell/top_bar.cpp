#include "app/shell/top_bar.h"

#include <imgui.h>

#include "app/pages/asking.h"
#include "app/state/navigation.h"
#include "app/widgets/layout_rules.h"
#include "core/compute/workers.h"
#include "style/imgui_colour.h"
#include "style/theme.h"

namespace desktop {
namespace {

constexpr const char* ASK_HINT = "Ask in words, e.g. What is the air density at 35,000 ft?";

void show_brand(App& app, const Palette& palette) {
    ImGui::PushFont(app.fonts.bold(19.0f));
    ImGui::PushStyleColor(ImGuiCol_Text, to_imvec4(palette.accent));
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0, 0, 0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(0.0f, 2.0f));
    const bool clicked = ImGui::Button("ORVENA");
    ImGui::PopStyleVar(2);
    ImGui::PopStyleColor(2);
    ImGui::PopFont();
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("Home");
    if (clicked) go_home(app);
}

bool has_text(const std::string& text) { return text.find_first_not_of(" \t\r\n") != std::string::npos; }

void show_ask_box(App& app) {
    const float width = ask_box_width(ImGui::GetContentRegionAvail().x);
    ImGui::SetNextItemWidth(width);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(8.0f, 5.0f));
    text_box("##ask", ASK_HINT, app.ask_text);
    const bool left_with_enter =
        ImGui::IsItemDeactivated() && (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter)) ||
                                       ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter)));
    ImGui::PopStyleVar();
    ImGui::SameLine();
    ImGui::BeginDisabled(!has_text(app.ask_text.text()));
    const bool ask_clicked = ImGui::Button("Ask");
    ImGui::EndDisabled();
    if (ask_clicked || left_with_enter) submit_question(app);
}

// True when the theme switch was clicked.
bool show_header_buttons(App& app) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const char* theme_label = app.dark ? "\u2600 Light" : "\u263e Dark";
    const float about_width = ImGui::CalcTextSize("About").x + 2.0f * style.FramePadding.x;
    const float theme_width = ImGui::CalcTextSize(theme_label).x + 2.0f * style.FramePadding.x;
    const float right = ImGui::GetWindowContentRegionMax().x;
    ImGui::SameLine(right - about_width - style.ItemSpacing.x - theme_width);
    const bool switch_clicked = ImGui::Button(theme_label);
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("Switch theme");
    ImGui::SameLine();
    if (ImGui::Button("About")) app.about_open = true;
    return switch_clicked;
}

}  // namespace

bool show_top_bar(App& app, const Palette& palette) {
    show_brand(app, palette);
    ImGui::SameLine(0.0f, 10.0f);
    show_ask_box(app);
    return show_header_buttons(app);
}

void switch_theme(App& app) {
    app.dark = !app.dark;
    apply_theme(app.dark);
    CapPage* page = std::get_if<CapPage>(&app.page);
    if (!page || page->figures.empty() || page->figures_dark == app.dark) return;
    std::vector<RenderedFigure> copies;
    for (const ShownFigure& shown : page->figures) copies.push_back(shown.figure);
    RerenderJob job{app.results_tx, std::move(copies), [repaint = app.repaint] { repaint.request_repaint(); },
                    app.generation, app.dark};
    app.workers.post(WorkerPool::Kind::Rerender, [job = std::move(job)]() mutable { rerender_thread(std::move(job)); });
}

}  // namespace desktop
