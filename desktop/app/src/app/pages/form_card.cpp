#include "app/pages/form_card.h"

#include <imgui.h>
#include <imgui_internal.h>  // the item flag that makes Compute a Tab stop

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/widgets/card.h"
#include "app/widgets/field_label.h"
#include "app/widgets/layout_rules.h"

namespace desktop {
namespace {

constexpr float UNIT_BOX_ROOM = 96.0f;
constexpr float UNIT_BOX_WIDTH = 84.0f;
constexpr float ACTION_BUTTON_HEIGHT = 30.0f;
const ImVec4 COMPUTE_FILL{224 / 255.0f, 48 / 255.0f, 111 / 255.0f, 1.0f};

bool has_unit_box(const FormField& field) { return !field.default_unit.empty() && field.default_unit != "1"; }

// Leaving a text box with Enter computes. Ctrl+Enter is the window's own key and computes once
// from there, so the box ignores Enter while Ctrl is held.
bool left_with_enter() {
    return ImGui::IsItemDeactivated() && !ImGui::GetIO().KeyCtrl &&
           (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter)) ||
            ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter)));
}

const char* value_hint(const FormField& field) {
    if (field.input_type == "vector") return "e.g. 1, 2, 3";
    if (field.input_type == "matrix") return "e.g. [[1, 2], [3, 4]]";
    return field.required ? "" : "leave empty for the default";
}

void show_choice_list(EditedForm& form, std::size_t row, const std::vector<std::string>& choices) {
    const FormField& field = form.form().fields[row];
    std::optional<std::string> chosen;
    if (!field.required && ImGui::Selectable("\u2014 default \u2014", field.value.empty())) chosen = "";
    for (const std::string& choice : choices) {
        if (ImGui::Selectable(choice.c_str(), field.value == choice)) chosen = choice;
    }
    if (chosen) form.rewrite([&](CapForm& shown) { shown.fields[row].value = *chosen; });
}

void show_drop_down(EditedForm& form, std::size_t row, float width, const std::vector<std::string>& choices) {
    const FormField& field = form.form().fields[row];
    const char* face = !field.value.empty() ? field.value.c_str()
                       : field.required     ? "\u2014 choose \u2014"
                                            : "\u2014 default \u2014";
    ImGui::SetNextItemWidth(width);
    const std::string id = "##" + field.symbol + "-" + std::to_string(row);
    if (ImGui::BeginCombo(id.c_str(), face)) {
        show_choice_list(form, row, choices);
        ImGui::EndCombo();
    }
}

void show_field_labels(const FormField& field, const Palette& palette, const FontSet& fonts) {
    ImGui::PushFont(fonts.mono(14.0f));
    ImGui::PushStyleColor(ImGuiCol_Text, to_imvec4(palette.accent));
    ImGui::TextUnformatted(field.symbol.c_str());
    ImGui::PopStyleColor();
    ImGui::PopFont();
    ImGui::SameLine();
    styled_text(fonts.sans(FontSet::SMALL), palette.muted, field_label_text(field.meaning, field.required));
}

void show_field_input(EditedForm& form, std::size_t row, float width, const std::optional<std::string>& focus_input,
                      FormRequests& requests) {
    const FormField& field = form.form().fields[row];
    const float reserved = has_unit_box(field) ? UNIT_BOX_ROOM : 0.0f;
    const float value_width = std::max(width - reserved - 8.0f, 60.0f);
    ImGui::PushID(static_cast<int>(row));
    if (field.input_type == "boolean") {
        show_drop_down(form, row, value_width, {"true", "false"});
    } else if (field.input_type == "choice") {
        show_drop_down(form, row, value_width, field.choices);
    } else {
        if (focus_input == field.symbol) ImGui::SetKeyboardFocusHere();
        ImGui::SetNextItemWidth(value_width);
        form.value_box(row, value_hint(field));
        if (left_with_enter()) requests.compute = true;
    }
    if (has_unit_box(field)) {
        ImGui::SameLine();
        ImGui::SetNextItemWidth(UNIT_BOX_WIDTH);
        form.unit_box(row);
        if (ImGui::IsItemHovered()) {
            ImGui::SetTooltip("Unit (any unit of the same kind, e.g. %s)", field.default_unit.c_str());
        }
        if (left_with_enter()) requests.compute = true;
    }
    ImGui::PopID();
}

// Escape leaves a text box; the toolkit would also put back the text the box held when it was
// entered, silently dropping what was typed since. The typed text stays, written back as the
// application's own rewrite: the toolkit's revert, kept in the box's undo history, goes with it.
template <class Show>
void keeping_typed_text_on_escape(EditedForm& form, std::size_t row, Show show) {
    const FormField typed = form.form().fields[row];
    show();
    if (!ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape))) return;
    const FormField& shown = form.form().fields[row];
    if (shown.value == typed.value && shown.unit == typed.unit) return;
    form.rewrite([&](CapForm& rewritten) {
        rewritten.fields[row].value = typed.value;
        rewritten.fields[row].unit = typed.unit;
    });
}

const FieldNote* note_of(const std::vector<FieldNote>& notes, const std::string& symbol) {
    const auto found =
        std::find_if(notes.begin(), notes.end(), [&](const FieldNote& note) { return note.symbol == symbol; });
    return found == notes.end() ? nullptr : &*found;
}

// A field the answer names: its boxes framed in the negative colour, its note below them.
void push_marked_field(const Palette& palette) {
    ImGui::PushStyleColor(ImGuiCol_Border, to_imvec4(palette.negative));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 2.0f);
}

void pop_marked_field(const FieldNote& note, const Palette& palette, const FontSet& fonts) {
    ImGui::PopStyleVar();
    ImGui::PopStyleColor();
    styled_text(fonts.sans(FontSet::SMALL), palette.negative, note.text);
}

void show_target_selector(EditedForm& edited, float width) {
    const CapForm& form = edited.form();
    ImGui::TextUnformatted("Find");
    ImGui::SameLine();
    const auto label = [](const FormField& field) { return field.symbol + " \u2014 " + field.meaning; };
    const auto current = std::find_if(form.fields.begin(), form.fields.end(), [&](const FormField& field) {
        return form.target && field.symbol == *form.target;
    });
    const std::string face = current != form.fields.end() ? label(*current) : form.target.value_or("");
    ImGui::SetNextItemWidth(std::min(width - 8.0f, 460.0f));
    if (ImGui::BeginCombo(("##find-" + form.key).c_str(), face.c_str())) {
        for (const FormField& field : form.fields) {
            if (ImGui::Selectable(label(field).c_str(), form.target == field.symbol)) {
                edited.rewrite([symbol = field.symbol](CapForm& shown) { shown.target = symbol; });
            }
        }
        ImGui::EndCombo();
    }
}

// Three arcs turning about a centre, the height of a standard widget, centred on the action
// row: drawn only while a computation runs, whose frames keep coming for it. Its room is kept
// when idle, so the note after it stays in place.
void show_spinner(Rgb colour, bool busy) {
    constexpr float PI = std::numbers::pi_v<float>;
    constexpr int ARCS = 3;
    constexpr float ARC_SWEEP = 1.2f;  // radians
    constexpr float TURNS_PER_SECOND = 0.8f;
    const float size = ImGui::GetFrameHeight();
    const ImVec2 top_left = ImGui::GetCursorScreenPos();
    ImGui::Dummy(ImVec2(size, ACTION_BUTTON_HEIGHT));
    if (!busy) return;
    const ImVec2 centre(top_left.x + size / 2.0f, top_left.y + ACTION_BUTTON_HEIGHT / 2.0f);
    const float radius = size / 2.0f - 2.0f;
    const float turn = static_cast<float>(std::fmod(ImGui::GetTime() * TURNS_PER_SECOND, 1.0)) * 2.0f * PI;
    ImDrawList* draw_list = ImGui::GetWindowDrawList();
    for (int i = 0; i < ARCS; ++i) {
        const float start = turn + static_cast<float>(i) * 2.0f * PI / ARCS;
        draw_list->PathArcTo(centre, radius, start, start + ARC_SWEEP, 12);
        draw_list->PathStroke(to_imu32(colour), 0, 2.5f);
    }
}

// Compute holding the keyboard, reached by Tab from the last input: ringed, and Space presses
// it (Enter computes anyway while no text box has the keyboard).
void show_compute_focus(const Palette& palette, FormRequests& requests) {
    if (!ImGui::IsItemFocused() || ImGui::IsAnyItemActive()) return;
    constexpr float RING_GAP = 3.0f;
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    ImGui::GetWindowDrawList()->AddRect(ImVec2(min.x - RING_GAP, min.y - RING_GAP),
                                        ImVec2(max.x + RING_GAP, max.y + RING_GAP), to_imu32(palette.text),
                                        ImGui::GetStyle().FrameRounding + RING_GAP, 0, 2.0f);
    if (!ImGui::GetIO().WantTextInput && ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Space), false)) {
        requests.compute = true;
    }
}

void show_actions(FormState state, const Palette& palette, const FontSet& fonts, FormRequests& requests) {
    const bool busy = state.busy;
    ImGui::PushFont(fonts.bold(FontSet::BODY));
    ImGui::PushStyleColor(ImGuiCol_Button, COMPUTE_FILL);
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, COMPUTE_FILL);
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1, 1, 1, 1));
    ImGui::BeginDisabled(busy);
    // The toolkit's Tab stops only at items that take typed input: marked as one, Compute is the
    // stop after the last input (and Shift+Tab leads back to it). Tab activates no button.
    ImGui::PushItemFlag(ImGuiItemFlags_Inputable, true);
    if (ImGui::Button("Compute", ImVec2(110.0f, ACTION_BUTTON_HEIGHT))) requests.compute = true;
    ImGui::PopItemFlag();
    ImGui::EndDisabled();
    ImGui::PopStyleColor(3);
    ImGui::PopFont();
    show_compute_focus(palette, requests);
    // Its key shows below it, in the card's margin, clear of Reset beside it and of the last input
    // above it; above it when the button sits on the window's bottom edge.
    if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) {
        const char* key = "Enter";
        const float height = ImGui::CalcTextSize(key).y + 2.0f * ImGui::GetStyle().WindowPadding.y;
        const ImGuiViewport* view = ImGui::GetMainViewport();
        ImGui::SetNextWindowPos(
            ImVec2(ImGui::GetItemRectMin().x, tooltip_top(ImGui::GetItemRectMin().y, ImGui::GetItemRectMax().y, height,
                                                          view->WorkPos.y + view->WorkSize.y)));
        ImGui::SetTooltip("%s", key);
    }
    ImGui::SameLine();
    if (ImGui::Button("Reset", ImVec2(80.0f, ACTION_BUTTON_HEIGHT))) requests.reset = true;
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("Back to the worked example");
    ImGui::SameLine();
    show_spinner(palette.accent, busy);
    ImGui::SameLine();
    ImGui::AlignTextToFramePadding();
    if (state.stale && !busy) {
        styled_text(fonts.bold(FontSet::SMALL), palette.accent, STALE_NOTE);
    } else {
        styled_text(fonts.sans(FontSet::SMALL), palette.muted, "Runs on this computer, offline.");
    }
}

}  // namespace

FormRequests show_form(EditedForm& edited, float width, FormState state, const std::optional<std::string>& focus_input,
                       const std::vector<FieldNote>& notes, const Palette& palette, const FontSet& fonts) {
    FormRequests requests;
    const CapForm& form = edited.form();
    styled_text(fonts.bold(17.0f), palette.text, "Compute");
    styled_text(
        fonts.sans(FontSet::SMALL), palette.muted,
        form.target_choice
            ? "Choose the quantity to find, fill in the others (any unit of the right kind), then press Compute."
            : "Fill in the inputs (prefilled with a worked example), then press Compute.");
    vertical_space(6.0f);
    if (form.target_choice) {
        show_target_selector(edited, width);
        vertical_space(4.0f);
    }

    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < form.fields.size(); ++i) {
        if (!form.target || form.fields[i].symbol != *form.target) shown.push_back(i);
    }
    // The boxes of every capability page stand at the same places: the key tells them apart.
    ImGui::PushID(form.key.c_str());
    const int columns = form_columns(width);
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    const float column_width = (width - gap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    for (std::size_t first = 0; first < shown.size(); first += static_cast<std::size_t>(columns)) {
        const std::size_t end = std::min(shown.size(), first + static_cast<std::size_t>(columns));
        // Columns placed by position, not on one line: a line would align them by its text
        // baseline and shift the later columns down.
        const ImVec2 row_start = ImGui::GetCursorScreenPos();
        float row_bottom = row_start.y;
        for (std::size_t i = first; i < end; ++i) {
            ImGui::SetCursorScreenPos(
                ImVec2(row_start.x + static_cast<float>(i - first) * (column_width + gap), row_start.y));
            ImGui::BeginGroup();
            ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + column_width);
            const FormField& field = form.fields[shown[i]];
            show_field_labels(field, palette, fonts);
            const FieldNote* note = note_of(notes, field.symbol);
            if (note) push_marked_field(palette);
            keeping_typed_text_on_escape(
                edited, shown[i], [&] { show_field_input(edited, shown[i], column_width, focus_input, requests); });
            if (note) pop_marked_field(*note, palette, fonts);
            ImGui::PopTextWrapPos();
            ImGui::EndGroup();
            if (ImGui::IsItemActive())
                requests.keyboard_field = ImVec2(ImGui::GetItemRectMin().y, ImGui::GetItemRectMax().y);
            row_bottom = std::max(row_bottom, ImGui::GetItemRectMax().y);
        }
        ImGui::SetCursorScreenPos(ImVec2(row_start.x, row_bottom));
        vertical_space(4.0f);
    }
    ImGui::PopID();
    vertical_space(6.0f);
    show_actions(state, palette, fonts, requests);
    return requests;
}

}  // namespace desktop
