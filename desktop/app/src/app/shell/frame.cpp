#include "app/shell/frame.h"

#include <imgui.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "app/pages/ask_cards.h"
#include "app/pages/capability_page.h"
#include "app/pages/home_page.h"
#include "app/shell/about_window.h"
#include "app/shell/side_panel.h"
#include "app/shell/top_bar.h"
#include "app/state/form_faults.h"
#include "app/state/navigation.h"
#include "app/widgets/card.h"
#include "app/widgets/layout_rules.h"
#include "style/imgui_colour.h"
#include "style/palette.h"

namespace desktop {
namespace {

constexpr float TOP_BAR_HEIGHT = 26.0f + 2.0f * 9.0f;
constexpr ImGuiWindowFlags PANEL_FLAGS = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus;

CapPage* capability_page(App& app) { return std::get_if<CapPage>(&app.page); }

// Each returns the input that takes the keyboard: the first one an answer names, where its note shows.
std::optional<std::string> accept(CapPage& page, ResultMessage message) {
    page.busy = false;
    // Inputs at fault before computing were computed with stand-ins: no figure shows those.
    const bool stand_ins = !faults_before_computing(page.computed_form).empty();
    page.result = answer_for_form(page.computed_form, page.title, std::move(message.result));
    page.figures = upload_figures(stand_ins ? std::vector<RenderedFigure>{} : std::move(message.figures));
    page.figures_dark = message.dark;
    const std::vector<FieldNote>& notes = page.result->field_notes;
    return notes.empty() ? std::nullopt : std::optional(notes.front().symbol);
}

std::optional<std::string> accept(CapPage& page, FiguresMessage message) {
    page.figures = upload_figures(std::move(message.figures));
    page.figures_dark = message.dark;
    return std::nullopt;
}

// Only messages of the current generation reach an open capability page; the rest are stale.
void drain_results(App& app) {
    const std::uint64_t generation = app.generation;
    while (std::optional<WorkerMsg> message = app.results_rx.try_receive()) {
        CapPage* page = capability_page(app);
        if (!page) continue;
        std::visit(
            [&](auto&& body) {
                if (body.generation != generation) return;
                if (std::optional<std::string> focus = accept(*page, std::move(body))) {
                    app.focus_input = std::move(focus);
                    app.reveal_outcome = true;
                }
            },
            std::move(*message));
    }
}

// A held Enter repeats every few frames: a repeat starts another computation only when the
// form changed or the previous one has answered, so it cannot pile up worker threads.
bool key_may_compute(const App& app) {
    const CapPage* page = std::get_if<CapPage>(&app.page);
    return page && (!page->busy || page->form.form() != page->computed_form);
}

void handle_global_keys(App& app) {
    const ImGuiIO& io = ImGui::GetIO();
    // The toolkit names no letter keys; its GLFW backend indexes keys by GLFW's codes, where K is 'K'.
    if (io.KeyCtrl && ImGui::IsKeyPressed('K')) app.focus_search = true;
    const bool enter = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter)) ||
                       ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter));
    if (!enter || !key_may_compute(app)) return;
    // Ctrl+Enter computes from anywhere; the form's fields ignore Enter while Ctrl is held, so
    // one press starts exactly one computation. Plain Enter belongs to a focused field.
    if (io.KeyCtrl || !io.WantTextInput) start_compute(app);
}

// Ctrl+T switches the theme as the top bar's button does, for a user on the keyboard alone.
bool theme_key_pressed() { return ImGui::GetIO().KeyCtrl && ImGui::IsKeyPressed('T'); }

void begin_panel(const char* name, ImVec2 position, ImVec2 size, Rgb fill, ImVec2 padding, float border) {
    ImGui::SetNextWindowPos(position);
    ImGui::SetNextWindowSize(size);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, padding);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, border);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, to_imvec4(fill));
    ImGui::Begin(name, nullptr, PANEL_FLAGS);
}

void end_panel() {
    ImGui::End();
    ImGui::PopStyleColor();
    ImGui::PopStyleVar(3);
}

// The page key pressed this frame, when no text box has the keyboard: in a box those keys move its cursor.
std::optional<PageKey> page_key_pressed() {
    if (ImGui::GetIO().WantTextInput) return std::nullopt;
    const std::pair<ImGuiKey_, PageKey> keys[] = {{ImGuiKey_PageUp, PageKey::Up},
                                                  {ImGuiKey_PageDown, PageKey::Down},
                                                  {ImGuiKey_Home, PageKey::Home},
                                                  {ImGuiKey_End, PageKey::End}};
    for (const auto& [key, page_key] : keys) {
        if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(key))) return page_key;
    }
    return std::nullopt;
}

void show_central_panel(App& app, const Palette& palette) {
    if (app.scroll_to_top) {
        ImGui::SetScrollY(0.0f);
        app.scroll_to_top = false;
    } else if (const std::optional<PageKey> key = page_key_pressed()) {
        ImGui::SetScrollY(paged_scroll(*key, ImGui::GetScrollY(), ImGui::GetScrollMaxY(), ImGui::GetWindowHeight()));
        app.reveal_outcome = false;  // the user moves the page now
    }
    const ColumnGeometry column = centred_column_geometry(ImGui::GetContentRegionAvail().x);
    ImGui::Indent(column.left_margin);
    CardChoice not_read;
    if (app.ask_results) {
        draw_page_card(palette, column.width, [&](float inner) {
            not_read = show_ask_results(app.ask_text.text(), *app.ask_results, inner, palette, app.fonts);
        });
    }
    if (CapPage* page = capability_page(app)) {
        show_capability_page(app, *page, column.width, palette);
    } else {
        const std::string_view model_id = std::holds_alternative<OverviewPage>(app.page)
                                              ? std::get<OverviewPage>(app.page).model_id
                                              : aero::MODEL_ENTRY.id;
        if (const std::optional<std::string> clicked = show_home(model_id, column.width, palette, app.fonts)) {
            open_capability(app, model_id, *clicked, true);
        }
    }
    ImGui::Unindent(column.left_margin);
    if (not_read.close) app.ask_results.reset();
    if (not_read.open) open_capability(app, not_read.open->first, not_read.open->second, true);
}

// The side panel: 330 points wide at first, resizable by its right edge between 250 and 560,
// and narrower in a narrow window, so the page keeps room for its figures. Returns its width,
// where the central panel begins.
float show_side_column(App& app, const Palette& palette, ImVec2 position, ImVec2 window_size) {
    const float height = window_size.y;
    const float most = side_panel_most_width(window_size.x);
    ImGui::SetNextWindowPos(position);
    ImGui::SetNextWindowSize(ImVec2(std::min(330.0f, most), height), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSizeConstraints(ImVec2(250.0f, height), ImVec2(most, height));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(12.0f, 12.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, to_imvec4(palette.surface));
    ImGui::Begin("##side", nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                     ImGuiWindowFlags_NoScrollbar);
    show_side_panel(app, palette);
    const float width = ImGui::GetWindowWidth();
    ImGui::End();
    ImGui::PopStyleColor();
    ImGui::PopStyleVar(2);
    return width;
}

}  // namespace

bool update_frame(App& app) {
    app.fonts.forget_least_recent();
    drain_results(app);
    const Palette& palette = palette_of(app.dark);
    handle_global_keys(app);

    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    const ImVec2 origin = viewport->WorkPos;
    const ImVec2 size = viewport->WorkSize;
    begin_panel("##top", origin, ImVec2(size.x, TOP_BAR_HEIGHT), palette.surface, ImVec2(14.0f, 9.0f), 1.0f);
    const bool switch_requested = show_top_bar(app, palette) || theme_key_pressed();
    end_panel();

    const float below_top = size.y - TOP_BAR_HEIGHT;
    const float side_width =
        show_side_column(app, palette, ImVec2(origin.x, origin.y + TOP_BAR_HEIGHT), ImVec2(size.x, below_top));
    begin_panel("##page", ImVec2(origin.x + side_width, origin.y + TOP_BAR_HEIGHT),
                ImVec2(size.x - side_width, below_top), palette.background, ImVec2(20.0f, 14.0f), 0.0f);
    show_central_panel(app, palette);
    end_panel();

    show_about_window(app.about_open, palette, app.fonts);
    // Last, so that this frame is drawn in one look throughout and the next in the other.
    if (switch_requested) switch_theme(app);
    const CapPage* page = capability_page(app);
    return page && page->busy;
}

}  // namespace desktop
