#pragma once

#include <string>

#include "app/widgets/text_edit_state.h"
#include "core/data/cap_form.h"

// A capability's form as its page edits it. The toolkit edits the values and units through the
// boxes bound here; the application changes the form only through `rewrite`, which also forgets
// the toolkit's undo history of the boxes (see text_edit_state.h): no other way writes a field.
namespace desktop {

class EditedForm {
public:
    EditedForm() = default;
    // A form newly shown in the boxes: what they kept of the last one is forgotten.
    explicit EditedForm(CapForm form) : form_(std::move(form)) { forget_text_edits(); }

    const CapForm& form() const { return form_; }

    // The application's change of the form: Reset, a question filling it, Escape keeping what
    // was typed, a choice from a list.
    template <class Edit>
    void rewrite(Edit edit) {
        edit(form_);
        forget_text_edits();
    }

    // The value and unit boxes of field `row`, edited by the toolkit; true when an edit changed it.
    bool value_box(std::size_t row, const char* hint);
    bool unit_box(std::size_t row);

private:
    CapForm form_;
};

}  // namespace desktop
