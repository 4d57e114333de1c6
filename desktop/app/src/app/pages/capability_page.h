#pragma once

#include "app/state/app_state.h"
#include "style/palette.h"

namespace desktop {

// The page of one open capability: description, form, outcome, explanation and figures. Clicks
// only raise flags while drawing; the page acts on them once every section is drawn.
void show_capability_page(App& app, CapPage& page, float width, const Palette& palette);

}  // namespace desktop
