#include "app/shell/about_window.h"

#include <imgui.h>

#include "app/shell/identity.h"
#include "app/widgets/card.h"
#include "app/widgets/layout_rules.h"
#include "core/data/display_tables.h"

namespace desktop {
namespace {

constexpr float ABOUT_WIDTH = 420.0f;

std::uint64_t catalog_capability_count() {
    std::uint64_t count = 0;
    for (const IndexModel& entry : catalog()) {
        for (const IndexTopic& topic : entry.topics) count += topic.caps.size();
    }
    return count;
}

void show_about(const Palette& palette, const FontSet& fonts) {
    const std::string title = window_title();
    styled_text(fonts.bold(24.0f), palette.accent, title);
    ImGui::TextUnformatted((std::string("Version ") + APP_VERSION).c_str());
    text_wrapped_at_spaces(about_catalog_line());
    ImGui::Dummy(ImVec2(0.0f, 6.0f));
    text_wrapped_at_spaces("Everything is computed on this computer. The app makes no network connection.");
    ImGui::Dummy(ImVec2(0.0f, 6.0f));
    ImGui::PushFont(fonts.sans(FontSet::SMALL));
    text_wrapped_at_spaces(
        "Keyboard: Ctrl+K search \u00b7 \u2191 \u2193 choose a search result, Enter open it \u00b7 Tab next input, "
        "then Compute \u00b7 Shift+Tab back \u00b7 Enter (or Space on Compute) compute \u00b7 Page Up, Page Down, "
        "Home, End scroll the page \u00b7 Esc clear the search \u00b7 Ctrl+T switch theme");
    ImGui::PopFont();
}

}  // namespace

std::string about_catalog_line() {
    const auto& entries = catalog();
    const std::string total = format_count(catalog_capability_count());
    if (entries.size() != 1) return std::to_string(entries.size()) + " models, " + total + " capabilities.";
    const IndexModel& entry = entries.front();
    return total + " capabilities in " + std::to_string(entry.topics.size()) + " topics (model version " +
           entry.version + "). Each answer is computed twice and shown only when both runs agree.";
}

void show_about_window(bool& open, const Palette& palette, const FontSet& fonts) {
    if (!open) return;
    bool still_open = open;
    const std::string window_name = "About " + window_title();
    ImGui::SetNextWindowSize(ImVec2(ABOUT_WIDTH, 0.0f), ImGuiCond_Appearing);
    const ImVec2 centre = ImGui::GetMainViewport()->GetCenter();
    ImGui::SetNextWindowPos(centre, ImGuiCond_Appearing, ImVec2(0.5f, 0.5f));
    if (ImGui::Begin(window_name.c_str(), &still_open, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize)) {
        show_about(palette, fonts);
    }
    ImGui::End();
    open = still_open;
}

}  // namespace desktop
