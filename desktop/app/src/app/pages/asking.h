#pragma once

#include <string_view>

#include "app/state/app_state.h"

// Asking in words: the ask box's question routed to a capability page, or to the card of
// closest capabilities above the page.
namespace desktop {

// Routes the trimmed ask text; a blank one does nothing.
void submit_question(App& app);

// Opens a capability for the routed question: its form takes the values the question gave, and
// it computes when they suffice; otherwise keyboard focus goes to the input still needed.
// Without a route it opens the capability with its worked example, computed.
void open_routed_capability(App& app, std::string_view model_id, std::string_view key);

}  // namespace desktop
