#include "app/pages/home_page.h"

#include <imgui.h>
#include <algorithm>
#include <span>

#include "app/widgets/card.h"
#include "app/widgets/layout_rules.h"
#include "core/data/display_tables.h"

namespace desktop {
namespace {

constexpr float TOPIC_ROW_SPACE = 6.0f;

std::size_t capability_count(const IndexModel& entry) {
    std::size_t count = 0;
    for (const IndexTopic& topic : entry.topics) count += topic.caps.size();
    return count;
}

void show_model_header(const IndexModel& entry, const Palette& palette, const FontSet& fonts) {
    section_heading(fonts, palette.muted, entry.field);
    styled_text(fonts.bold(26.0f), palette.text, entry.display);
    styled_text(fonts.sans(FontSet::BODY), palette.muted, entry.summary);
    const std::string counts = model_counts_line(capability_count(entry), entry.topics.size(), entry.version);
    styled_text(fonts.sans(FontSet::SMALL), palette.accent, counts);
}

void show_topic_card(const IndexTopic& topic, const Palette& palette, const FontSet& fonts,
                     std::optional<std::string>& clicked) {
    styled_text(fonts.bold(15.0f), palette.text, topic.name);
    ImGui::Dummy(ImVec2(0.0f, 2.0f));
    for (const CatalogRow& row : topic.caps) {
        ImGui::PushID(row.key.c_str());
        if (link_text(row.title, palette.accent)) clicked = row.key;
        ImGui::PopID();
    }
}

// One row of topic cards in `columns` equal columns; a short last row leaves columns empty.
void show_topic_row(std::span<const IndexTopic> topics, int columns, float width, const Palette& palette,
                    const FontSet& fonts, std::optional<std::string>& clicked) {
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    const float column_width = (width - gap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    const ImVec2 row_start = ImGui::GetCursorScreenPos();
    float row_bottom = row_start.y;
    for (std::size_t i = 0; i < topics.size(); ++i) {
        ImGui::SetCursorScreenPos(ImVec2(row_start.x + static_cast<float>(i) * (column_width + gap), row_start.y));
        const float height = draw_frame(card_style(palette), column_width,
                                        [&](float) { show_topic_card(topics[i], palette, fonts, clicked); });
        row_bottom = std::max(row_bottom, row_start.y + height);
    }
    ImGui::SetCursorScreenPos(ImVec2(row_start.x, row_bottom));
    ImGui::Dummy(ImVec2(0.0f, TOPIC_ROW_SPACE));
}

}  // namespace

std::string model_counts_line(std::size_t capabilities, std::size_t topics, const std::string& version) {
    return std::to_string(capabilities) + " capabilities in " + std::to_string(topics) + " topics \u00b7 version " +
           version;
}

std::optional<std::string> show_home(std::string_view model_id, float width, const Palette& palette,
                                     const FontSet& fonts) {
    const IndexModel* entry = catalog_entry(model_id);
    if (!entry) return std::nullopt;
    std::optional<std::string> clicked;
    draw_page_card(palette, width, [&](float) { show_model_header(*entry, palette, fonts); });

    const int columns = topic_columns(width);
    const std::span<const IndexTopic> topics(entry->topics);
    for (std::size_t first = 0; first < topics.size(); first += static_cast<std::size_t>(columns)) {
        const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(columns), topics.size() - first);
        show_topic_row(topics.subspan(first, count), columns, width, palette, fonts, clicked);
    }
    return clicked;
}

}  // namespace desktop
