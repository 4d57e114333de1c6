#pragma once

#include "app/state/app_state.h"
#include "style/palette.h"

namespace desktop {

// The strip across the top: the brand (back to Home), the ask box, the theme switch and About.
// True when the theme switch was clicked: the caller switches once the top bar's panel has
// given back the colours it pushed, which would otherwise be restored over the new look.
bool show_top_bar(App& app, const Palette& palette);

// Flips the look and re-rasterises the page's figures when they were drawn for the other one;
// they are replaced when the worker's message arrives. Only outside any pushed style.
void switch_theme(App& app);

}  // namespace desktop
