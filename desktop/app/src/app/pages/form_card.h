#pragma once

#include <optional>
#include <string>

#include "core/compute/compute_result.h"
#include "core/data/cap_form.h"
#include "style/fonts.h"
#include "style/palette.h"

namespace desktop {

// What the user asked for while the form was drawn; the page acts on it afterwards.
struct FormRequests {
    bool compute = false;
    bool reset = false;
};

// The form card: heading, hint, one labelled input per field in up to three columns, then
// Compute, Reset, the busy spinner and the offline note. Edits go straight into the form. A field
// that `notes` names is framed in the negative colour with its note below it.
FormRequests show_form(CapForm& form, float width, bool busy, const std::optional<std::string>& focus_input,
                       const std::vector<FieldNote>& notes, const Palette& palette, const FontSet& fonts);

}  // namespace desktop
