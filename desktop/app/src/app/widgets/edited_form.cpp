#include "app/widgets/edited_form.h"

#include <imgui.h>
#include <imgui_stdlib.h>

namespace desktop {

bool EditedForm::value_box(std::size_t row, const char* hint) {
    return ImGui::InputTextWithHint("##value", hint, &form_.fields.at(row).value);
}

bool EditedForm::unit_box(std::size_t row) { return ImGui::InputText("##unit", &form_.fields.at(row).unit); }

}  // namespace desktop
