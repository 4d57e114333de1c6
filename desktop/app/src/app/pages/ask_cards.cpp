#include "app/pages/ask_cards.h"

#include <imgui.h>

#include "app/pages/readable_message.h"
#include "app/pages/result_text.h"
#include "app/widgets/card.h"
#include "app/widgets/wrapping_row.h"
#include "base/text/unicode_text.h"
#include "style/imgui_colour.h"

namespace desktop {
namespace {

void show_question(const std::string& ask_text, const Palette& palette, const FontSet& fonts) {
    styled_text(fonts.family("math-it", FontSet::BODY), palette.muted,
                "Your question: " + std::string(ov::trim_white_space(ask_text)));
}

constexpr float CLOSE_BUTTON_ROOM = 30.0f;

// A frameless "×" at the top right of the card's body; the cursor stays where it was. Bold and
// large enough that its thin strokes keep the muted colour's contrast rather than fading.
bool close_button(float width, const Palette& palette, const FontSet& fonts) {
    constexpr float CLOSE_MARK_SIZE = 20.0f;
    const ImVec2 start = ImGui::GetCursorScreenPos();
    ImGui::PushFont(fonts.bold(CLOSE_MARK_SIZE));
    const float button_width = ImGui::CalcTextSize("\u00d7").x + 2.0f * ImGui::GetStyle().FramePadding.x;
    ImGui::SetCursorScreenPos(ImVec2(start.x + width - button_width, start.y - 4.0f));
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_Text, to_imvec4(palette.muted));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0.0f);
    const bool clicked = ImGui::Button("\u00d7##close-card");
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(2);
    ImGui::PopFont();
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("Close");
    ImGui::SetCursorScreenPos(start);
    return clicked;
}

CapabilityRef reference_of(const SearchRow& row) { return {std::string(row.model_id), row.key}; }

std::optional<CapabilityRef> show_closest(const std::vector<SearchRow>& rows, float width, const Palette& palette,
                                          const FontSet& fonts) {
    std::optional<CapabilityRef> clicked;
    WrappingRow line(width);
    line.text(fonts.sans(FontSet::BODY), palette.muted, "Closest capabilities:");
    for (const SearchRow& row : rows) {
        if (line.link(fonts.sans(FontSet::BODY), palette.accent, row.title + " (" + row.model_name + ")")) {
            clicked = reference_of(row);
        }
    }
    return clicked;
}

void show_reading_heading(const CapPage& page, bool is_chosen, float width, const Palette& palette,
                          const FontSet& fonts) {
    WrappingRow line(width);
    line.text(fonts.bold(FontSet::BODY), palette.text, "Read as:");
    line.text(fonts.bold(FontSet::BODY), palette.accent, page.title);
    if (!is_chosen) line.text(fonts.sans(FontSet::BODY), palette.muted, "(your choice)");
}

// The route's own capability and its alternatives, except the page's.
std::optional<CapabilityRef> show_other_readings(const CapPage& page, const QuestionRoute& route, float width,
                                                 const Palette& palette, const FontSet& fonts) {
    std::vector<const SearchRow*> others;
    const auto add_unless_shown = [&](const SearchRow& row) {
        if (row.model_id != page.model->id || row.key != page.key) others.push_back(&row);
    };
    add_unless_shown(route.row);
    for (const SearchRow& row : route.alternatives) add_unless_shown(row);
    if (others.empty()) return std::nullopt;

    std::optional<CapabilityRef> clicked;
    WrappingRow line(width);
    line.text(fonts.sans(FontSet::BODY), palette.muted, "Or read as:");
    for (const SearchRow* row : others) {
        const std::string label =
            row->model_id == page.model->id ? row->title : row->title + " (" + row->model_name + ")";
        if (line.link(fonts.sans(FontSet::BODY), palette.accent, label)) clicked = reference_of(*row);
    }
    return clicked;
}

// The asked value where the question is read, so the answer is in view with it wherever the
// outcome card lies on the page.
void show_asked_value(const CapPage& page, const QuestionRoute& route, const Palette& palette, const FontSet& fonts) {
    if (!page.result || !page.result->solved || page.busy) return;
    const std::vector<const ValueRow*> rows = rows_asked_first(page.result->rows, route.asked_output);
    if (rows.empty()) return;
    const bool asked_row = route.asked_output == rows.front()->name;
    styled_text(fonts.bold(FontSet::BODY), palette.positive,
                asked_value_line(*rows.front(), asked_row ? route.in_asked_unit : std::nullopt));
}

}  // namespace

CardChoice show_ask_results(const std::string& ask_text, const AskResults& results, float width, const Palette& palette,
                            const FontSet& fonts) {
    CardChoice choice;
    choice.close = close_button(width, palette, fonts);
    styled_text(fonts.bold(FontSet::BODY), palette.text, "Not read");
    show_question(ask_text, palette, fonts);
    styled_text(fonts.sans(FontSet::BODY), palette.negative, readable_message(results.message));
    if (!results.rows.empty()) choice.open = show_closest(results.rows, width, palette, fonts);
    return choice;
}

CardChoice show_readings(const CapPage& page, const QuestionRoute& route, bool is_chosen, const std::string& ask_text,
                         float width, const Palette& palette, const FontSet& fonts) {
    CardChoice choice;
    choice.close = close_button(width, palette, fonts);
    show_reading_heading(page, is_chosen, width - CLOSE_BUTTON_ROOM, palette, fonts);
    show_question(ask_text, palette, fonts);
    if (is_chosen && !route.answered && !route.message.empty()) {
        styled_text(fonts.sans(FontSet::BODY), palette.negative, readable_message(route.message));
    }
    if (is_chosen && !route.inputs.empty()) {
        styled_text(fonts.sans(FontSet::BODY), palette.muted,
                    "Read from the question: " + read_inputs_text(route.inputs) + ".");
    }
    if (is_chosen) {
        for (const std::string& note : route.notes) styled_text(fonts.sans(FontSet::SMALL), palette.muted, note);
        show_asked_value(page, route, palette, fonts);
    }
    choice.open = show_other_readings(page, route, width, palette, fonts);
    return choice;
}

}  // namespace desktop
