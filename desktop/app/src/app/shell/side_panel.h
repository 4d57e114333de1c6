#pragma once

#include "app/state/app_state.h"
#include "style/palette.h"

namespace desktop {

// The left panel: the search box with its live results, or, while the box is blank, the
// browser of the model's topics and capabilities.
void show_side_panel(App& app, const Palette& palette);

}  // namespace desktop
