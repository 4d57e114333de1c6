#include "app/widgets/text_edit_state.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace desktop {

void forget_text_edits() {
    ImGuiContext* context = ImGui::GetCurrentContext();
    if (context == nullptr) return;
    ImGuiInputTextState& state = context->InputTextState;
    // An active box reads its text from this state, never from its bound text: it must let go.
    if (state.ID != 0 && context->ActiveId == state.ID) ImGui::ClearActiveID();
    state.ID = 0;
}

}  // namespace desktop
