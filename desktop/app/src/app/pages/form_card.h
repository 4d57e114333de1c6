#pragma once

#include <imgui.h>

#include <optional>
#include <string>

#include "app/widgets/edited_form.h"
#include "core/compute/compute_result.h"
#include "core/data/cap_form.h"
#include "style/fonts.h"
#include "style/palette.h"

namespace desktop {

// Shown where an answer no longer matches its form, beside Compute and atop the faded answer.
inline constexpr const char* STALE_NOTE = "Inputs changed \u2014 press Enter to compute";

// Where the form's computation stands: running, or its answer outdated by an edit since.
struct FormState {
    bool busy = false;
    bool stale = false;
};

// What the user asked for while the form was drawn; the page acts on it afterwards.
struct FormRequests {
    bool compute = false;
    bool reset = false;
    std::optional<ImVec2> keyboard_field;  // the top and bottom (screen) of the field being edited
};

// The form card: heading, hint, one labelled input per field in up to three columns, then
// Compute, Reset, the busy spinner and the offline note (or, while the answer is stale, that
// the inputs changed). Edits go straight into the form. A field
// that `notes` names is framed in the negative colour with its note below it.
FormRequests show_form(EditedForm& form, float width, FormState state, const std::optional<std::string>& focus_input,
                       const std::vector<FieldNote>& notes, const Palette& palette, const FontSet& fonts);

}  // namespace desktop
