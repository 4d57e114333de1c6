#pragma once

#include <optional>
#include <string>

#include "app/state/app_state.h"
#include "style/fonts.h"
#include "style/palette.h"

// The two cards of asking in words: the question that chose no capability with its closest
// capabilities, and the readings of a question on the page it opened. Each has a close button
// and tells what the user clicked, for the page to act on once it is drawn.
namespace desktop {

struct CardChoice {
    std::optional<CapabilityRef> open;  // a capability to open
    bool close = false;                 // the card's close button
};

CardChoice show_ask_results(const std::string& ask_text, const AskResults& results, float width, const Palette& palette,
                            const FontSet& fonts);

// `is_chosen`: the page is the route's own capability, not another reading the user picked.
CardChoice show_readings(const CapPage& page, const QuestionRoute& route, bool is_chosen, const std::string& ask_text,
                         float width, const Palette& palette, const FontSet& fonts);

}  // namespace desktop
