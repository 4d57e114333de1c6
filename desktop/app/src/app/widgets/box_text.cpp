#include "app/widgets/box_text.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "app/widgets/text_edit_state.h"

namespace desktop {

void BoxText::write(std::string text) {
    text_ = std::move(text);
    forget_text_edits();
}

bool text_box(const char* id, const char* hint, BoxText& text) {
    return ImGui::InputTextWithHint(id, hint, &text.text_);
}

}  // namespace desktop
