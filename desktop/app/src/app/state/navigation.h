#pragma once

#include <string>
#include <string_view>

#include "app/state/app_state.h"

// Moving between pages and starting the open page's computation: what the pages, the side
// panel, the top bar and the command line ask of the application state.
namespace desktop {

// Opens `key` of the model as the page (nothing for another model or an unknown key) and, with
// `compute`, starts computing its worked example. The card of a question that chose no
// capability goes, and the readings card shows only on a page that routing opened.
void open_capability(App& app, std::string_view model_id, std::string_view key, bool compute);

// The home page, at its top, without the cards of the last question.
void go_home(App& app);

// The overview of a model, at its top, without the card of a question that chose no capability.
void open_overview(App& app, std::string_view model_id);

// Closes the cards of the last question: its readings and the question that chose nothing.
void dismiss_question(App& app);

// Starts a computation of the open capability page on a worker thread; nothing on other pages.
void start_compute(App& app);

// The title of a capability without display data: its key with spaces for underscores.
std::string title_from_key(std::string_view key);

}  // namespace desktop
