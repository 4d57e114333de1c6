#include "app/shell/side_panel.h"

#include <imgui.h>

#include "app/state/navigation.h"
#include "app/widgets/card.h"
#include "core/data/display_tables.h"
#include "core/search/search_rows.h"

namespace desktop {
namespace {

constexpr std::size_t SIDE_PANEL_RESULTS = 60;
constexpr float BROWSER_TEXT_SIZE = 13.5f;

bool key_pressed(ImGuiKey key) { return ImGui::IsKeyPressed(ImGui::GetKeyIndex(key)); }

bool is_blank(const std::string& text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

// One result: its title over "model · topic", highlighted when selected; true when clicked.
bool show_result(const SearchRow& row, bool selected, bool scroll_to, bool dark, const Palette& palette,
                 const FontSet& fonts, float width) {
    const ImVec2 margin(8.0f, 5.0f);
    const ImVec2 top_left = ImGui::GetCursorScreenPos();
    ImDrawList* draw_list = ImGui::GetWindowDrawList();
    ImDrawListSplitter splitter;
    splitter.Split(draw_list, 2);
    splitter.SetCurrentChannel(draw_list, 1);
    ImGui::SetCursorScreenPos(ImVec2(top_left.x + margin.x, top_left.y + margin.y));
    ImGui::BeginGroup();
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width - 2.0f * margin.x);
    styled_text(fonts.sans(FontSet::BODY), palette.text, row.title);
    styled_text(fonts.sans(FontSet::SMALL), palette.muted, row.model_name + " \u00b7 " + row.topic);
    ImGui::PopTextWrapPos();
    ImGui::EndGroup();
    const ImVec2 bottom_right(top_left.x + width, ImGui::GetItemRectMax().y + margin.y);
    splitter.SetCurrentChannel(draw_list, 0);
    if (selected) {
        draw_list->AddRectFilled(top_left, bottom_right,
                                 ImGui::GetColorU32(premultiplied_to_imvec4(search_highlight(dark))), 6.0f);
    }
    splitter.Merge(draw_list);
    ImGui::SetCursorScreenPos(top_left);
    const bool clicked = ImGui::InvisibleButton(row.key.c_str(), ImVec2(width, bottom_right.y - top_left.y));
    if (scroll_to) ImGui::SetScrollHereY(0.5f);
    return clicked;
}

void show_results(App& app, const std::vector<SearchRow>& rows, const Palette& palette) {
    if (rows.empty()) {
        styled_text(app.fonts.sans(FontSet::BODY), palette.muted, "Nothing matches. Try fewer or shorter words.");
        return;
    }
    const float width = ImGui::GetContentRegionAvail().x;
    const SearchRow* clicked = nullptr;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool selected = i == app.search_selection;
        if (show_result(rows[i], selected, selected && rows.size() > 1, app.dark, palette, app.fonts, width)) {
            clicked = &rows[i];
        }
    }
    if (clicked) open_search_result(app, clicked->model_id, clicked->key);
}

void show_model_browser(App& app, const Palette& palette) {
    const std::optional<CapabilityRef> reveal = std::exchange(app.current_key, std::nullopt);
    const CapPage* page = std::get_if<CapPage>(&app.page);
    const IndexModel* entry = catalog_entry(aero::MODEL_ENTRY.id);
    if (!entry) return;
    std::size_t count = 0;
    for (const IndexTopic& topic : entry->topics) count += topic.caps.size();

    if (ImGui::Selectable(("Overview \u00b7 " + std::to_string(count) + " capabilities").c_str(), false)) {
        open_overview(app, aero::MODEL_ENTRY.id);
    }
    const std::string* clicked = nullptr;
    ImGui::PushFont(app.fonts.sans(BROWSER_TEXT_SIZE));
    for (const IndexTopic& topic : entry->topics) {
        const bool holds_reveal = reveal && reveal->first == entry->id &&
                                  std::any_of(topic.caps.begin(), topic.caps.end(),
                                              [&](const CatalogRow& row) { return row.key == reveal->second; });
        // Revealing a capability shows its topic alone, so the list does not grow with every visit.
        if (reveal) ImGui::SetNextItemOpen(holds_reveal);
        ImGui::PushStyleColor(ImGuiCol_Text, to_imvec4(palette.muted));
        ImGui::PushStyleColor(ImGuiCol_Header, ImVec4(0, 0, 0, 0));  // headings, not selections
        const bool open = ImGui::CollapsingHeader((topic.name + "##" + entry->id).c_str());
        ImGui::PopStyleColor(2);
        if (!open) continue;
        for (const CatalogRow& row : topic.caps) {
            const bool current = page && page->key == row.key;
            // Long titles wrap at spaces, as the search results do, so none is cut.
            const std::string lines = broken_to_width(row.title, ImGui::GetContentRegionAvail().x);
            if (ImGui::Selectable((lines + "###" + row.key).c_str(), current)) clicked = &row.key;
            if (current && reveal) ImGui::SetScrollHereY(0.5f);
        }
    }
    ImGui::PopFont();
    if (clicked) {
        open_capability(app, aero::MODEL_ENTRY.id, *clicked, true);
        app.current_key.reset();  // the browser already shows it: no jump on the next frame
    }
}

}  // namespace

void show_side_panel(App& app, const Palette& palette) {
    ImGui::SetNextItemWidth(-1.0f);
    if (app.focus_search) {
        ImGui::SetKeyboardFocusHere();
        app.focus_search = false;
    }
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(8.0f, 5.0f));
    const bool changed = text_box("##search", "Search this model  (Ctrl+K)", app.search_text);
    ImGui::PopStyleVar();
    // The field lets go of the focus in the very frame of Escape or Enter: it still had it then.
    const bool focused = ImGui::IsItemActive() || ImGui::IsItemDeactivated();
    const bool left_with_enter = ImGui::IsItemDeactivated() && key_pressed(ImGuiKey_Enter);
    if (changed) app.search_selection = 0;
    const std::vector<SearchRow> rows = search_rows(app.search_text.text(), SIDE_PANEL_RESULTS);
    if (focused) {
        if (key_pressed(ImGuiKey_DownArrow) && app.search_selection + 1 < rows.size()) ++app.search_selection;
        if (key_pressed(ImGuiKey_UpArrow) && app.search_selection > 0) --app.search_selection;
        if (key_pressed(ImGuiKey_Escape)) {
            app.search_text.write("");
        }
    }
    if (left_with_enter && app.search_selection < rows.size()) {
        open_search_result(app, rows[app.search_selection].model_id, rows[app.search_selection].key);
    }
    vertical_space(6.0f - ImGui::GetStyle().ItemSpacing.y);
    ImGui::BeginChild("##side-list");
    if (is_blank(app.search_text.text())) {
        show_model_browser(app, palette);
    } else {
        show_results(app, rows, palette);
    }
    ImGui::EndChild();
}

}  // namespace desktop
