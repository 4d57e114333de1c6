#pragma once

#include "app/state/app_state.h"

namespace desktop {

// One frame: drain the channel, keys, top bar, central page, About window. True while a
// computation runs, whose spinner turns.
bool update_frame(App& app);

}  // namespace desktop
