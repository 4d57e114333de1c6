#include "app/pages/capability_page.h"

#include <imgui.h>

#include <algorithm>

#include "app/pages/ask_cards.h"
#include "app/pages/asking.h"
#include "app/pages/form_card.h"
#include "app/pages/outcome_card.h"
#include "app/state/navigation.h"
#include "app/widgets/card.h"
#include "app/widgets/formula_widgets.h"
#include "app/widgets/layout_rules.h"
#include "core/data/display_tables.h"

namespace desktop {
namespace {

constexpr float FIGURE_ROW_SPACE = 8.0f;
constexpr float PAGE_END_SPACE = 24.0f;
constexpr float STALE_ALPHA = 0.45f;

// Draws `show` faded while the answer no longer matches the form.
template <class Show>
void faded_when(bool stale, Show show) {
    if (stale) ImGui::PushStyleVar(ImGuiStyleVar_Alpha, ImGui::GetStyle().Alpha * STALE_ALPHA);
    show();
    if (stale) ImGui::PopStyleVar();
}

std::string model_display_name(std::string_view model_id) {
    const IndexModel* entry = catalog_entry(model_id);
    return entry ? entry->display : std::string(model_id);
}

void show_conditions(const CapData& cap, float width, const Palette& palette, const FontSet& fonts) {
    vertical_space(4.0f);
    section_heading(fonts, palette.muted, "Holds when");
    for (std::size_t i = 0; i < cap.conditions.size(); ++i) {
        condition_widget(palette.text, palette.accent, condition_tree(cap, i), cap.conditions[i], width, fonts);
    }
}

void show_description(const CapPage& page, float width, const Palette& palette, const FontSet& fonts) {
    section_heading(fonts, palette.muted, model_display_name(page.model->id) + " \u00b7 " + page.topic);
    styled_text(fonts.bold(24.0f), palette.text, page.title);
    if (!page.cap_data) return;
    const CapData& cap = *page.cap_data;
    if (!cap.eq.empty() || cap.math) {
        vertical_space(4.0f);
        const FrameStyle equation_frame{palette.inset, palette.border, 8.0f, {14.0f, 10.0f}};
        draw_frame(equation_frame, width, [&](float inner) { formula_widget(cap, inner, fonts, palette.text); });
    }
    if (!cap.purpose.empty()) {
        vertical_space(4.0f);
        text_wrapped_at_spaces(cap.purpose);
    }
    if (!cap.conditions.empty()) show_conditions(cap, width, palette, fonts);
}

void show_explanation(const std::string& text, const Palette& palette, const FontSet& fonts) {
    styled_text(fonts.bold(17.0f), palette.text, "What this means");
    text_wrapped_at_spaces(text);
}

void show_figure(const ShownFigure& shown, float width, const Palette& palette, const FontSet& fonts) {
    styled_text(fonts.bold(15.0f), palette.text, shown.figure.title);
    if (!shown.texture) {
        styled_text(fonts.sans(FontSet::BODY), palette.negative, "This figure could not be drawn.");
    } else {
        const float image_width =
            std::min(figure_shown_width(width), 0.8f * static_cast<float>(shown.texture->width()));
        const float image_height =
            image_width * static_cast<float>(shown.texture->height()) / static_cast<float>(shown.texture->width());
        ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (width - image_width) / 2.0f);
        ImGui::Image(shown.texture->handle(), ImVec2(image_width, image_height));
    }
    if (!shown.figure.caption.empty()) styled_text(fonts.sans(FontSet::SMALL), palette.muted, shown.figure.caption);
}

void show_figures(const CapPage& page, float width, const Palette& palette, const FontSet& fonts) {
    if (page.figures.empty()) {
        if (page.result && page.result->solved && !page.busy) {
            styled_text(fonts.sans(FontSet::SMALL), palette.muted, "No figure is drawn for these inputs.");
        }
        return;
    }
    section_heading(fonts, palette.muted, "Figures for these inputs");
    const std::size_t columns = static_cast<std::size_t>(figure_columns(width));
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    const float column_width = (width - gap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    for (std::size_t first = 0; first < page.figures.size(); first += columns) {
        const ImVec2 row_start = ImGui::GetCursorScreenPos();
        float row_bottom = row_start.y;
        for (std::size_t i = first; i < std::min(first + columns, page.figures.size()); ++i) {
            ImGui::SetCursorScreenPos(
                ImVec2(row_start.x + static_cast<float>(i - first) * (column_width + gap), row_start.y));
            const float height = draw_frame(card_style(palette), column_width,
                                            [&](float inner) { show_figure(page.figures[i], inner, palette, fonts); });
            row_bottom = std::max(row_bottom, row_start.y + height);
        }
        ImGui::SetCursorScreenPos(ImVec2(row_start.x, row_bottom));
        vertical_space(FIGURE_ROW_SPACE);
    }
}

bool same_capability(const SearchRow& row, const CapPage& page) {
    return row.model_id == page.model->id && row.key == page.key;
}

// The readings card of the question that opened this page, when it did; tells the reading the
// user picked instead, or that the card was closed.
CardChoice show_question_readings(const App& app, const CapPage& page, float width, const Palette& palette) {
    if (!app.route || app.routed_key != CapabilityRef{std::string(page.model->id), page.key}) return {};
    const QuestionRoute& route = *app.route;
    const bool is_chosen = same_capability(route.row, page);
    const bool is_alternative = std::any_of(route.alternatives.begin(), route.alternatives.end(),
                                            [&](const SearchRow& row) { return same_capability(row, page); });
    if (!is_chosen && !is_alternative) return {};
    CardChoice choice;
    draw_page_card(palette, width, [&](float inner) {
        choice = show_readings(page, route, is_chosen, app.ask_text.text(), inner, palette, app.fonts);
    });
    return choice;
}

// The output the question that opened this page asked for, when this page is its own reading.
std::optional<std::string> asked_output(const App& app, const CapPage& page) {
    const bool routed_here = app.route && app.routed_key == CapabilityRef{std::string(page.model->id), page.key};
    return routed_here && same_capability(app.route->row, page) ? app.route->asked_output : std::nullopt;
}

// Scrolls the page to show it from `top` down to `bottom` (screen positions of this frame). The
// toolkit applies a scroll on the next frame, which an idle window draws only when woken.
void scroll_to_show(float top, float bottom, const RepaintHandle& repaint) {
    const float scroll = ImGui::GetScrollY();
    const float to_page = scroll - ImGui::GetWindowPos().y;
    const float wanted = scroll_showing(scroll, top + to_page, bottom + to_page, ImGui::GetWindowHeight());
    if (wanted == scroll) return;
    ImGui::SetScrollY(wanted);
    repaint.request_repaint();
}

// A click, the wheel, Tab or a computation: the keyboard's field is no longer to be kept in view.
bool user_took_over(const FormRequests& requests) {
    const ImGuiIO& io = ImGui::GetIO();
    return ImGui::IsMouseClicked(ImGuiMouseButton_Left) || io.MouseWheel != 0.0f ||
           ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Tab)) || requests.compute || requests.reset;
}

void reset_to_example(EditedForm& form) {
    form.rewrite([](CapForm& shown) {
        for (FormField& field : shown.fields) {
            field.value = field.example_value;
            field.unit = field.example_unit;
        }
        shown.target = shown.initial_target;
    });
}

}  // namespace

void show_capability_page(App& app, CapPage& page, float width, const Palette& palette) {
    const FontSet& fonts = app.fonts;
    // A window's first frame has no settled layout yet, and focusing a field then scrolls the page
    // away from its top: a focus request made before the first frame (--ask) waits one frame.
    const std::optional<std::string> focus_input =
        ImGui::IsWindowAppearing() ? std::nullopt : std::exchange(app.focus_input, std::nullopt);
    const CardChoice readings = show_question_readings(app, page, width, palette);
    draw_page_card(palette, width, [&](float inner) { show_description(page, inner, palette, fonts); });
    FormRequests requests;
    const bool stale = answer_is_stale(page);
    static const std::vector<FieldNote> no_notes;
    const std::vector<FieldNote>& notes = page.result ? page.result->field_notes : no_notes;
    draw_page_card(palette, width, [&](float inner) {
        requests = show_form(page.form, inner, FormState{page.busy, stale}, focus_input, notes, palette, fonts);
    });
    if (page.result) {
        const std::optional<std::string> asked = asked_output(app, page);
        draw_page_card(palette, width, [&](float inner) {
            if (stale) styled_text(fonts.bold(FontSet::BODY), palette.accent, STALE_NOTE);
            faded_when(stale, [&] { show_outcome(*page.result, asked, inner, palette, fonts); });
        });
        // Kept up on every frame until the user takes over: the toolkit brings a newly focused
        // field into view itself a frame or two later, and its scroll would undo a single one.
        if (app.reveal_outcome && requests.keyboard_field) {
            scroll_to_show(requests.keyboard_field->x, ImGui::GetCursorScreenPos().y, app.repaint);
        }
        if (page.result->solved && page.result->explanation) {
            draw_page_card(palette, width, [&](float) {
                faded_when(stale, [&] { show_explanation(*page.result->explanation, palette, fonts); });
            });
        }
    }
    faded_when(stale, [&] { show_figures(page, width, palette, fonts); });
    vertical_space(PAGE_END_SPACE);

    if (user_took_over(requests)) app.reveal_outcome = false;
    if (requests.reset) reset_to_example(page.form);
    if (requests.compute || requests.reset) start_compute(app);
    if (readings.close) dismiss_question(app);
    // Last: opening another reading replaces this page.
    if (readings.open) open_routed_capability(app, readings.open->first, readings.open->second);
}

}  // namespace desktop
