#pragma once

#include <optional>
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

// Opens a capability chosen among the search results, computing its worked example; the
// keyboard goes to its form, at the input to fill first, so that typing and Tab go on there.
void open_search_result(App& app, std::string_view model_id, std::string_view key);

// The input of the form that takes the keyboard when a page opens for filling: the first empty
// required text box, else the first text box; none when the form has no text box.
std::optional<std::string> first_input_to_fill(const CapForm& form);

// The answer shown no longer matches the form: an input, a unit or the quantity to find
// changed since it was computed.
bool answer_is_stale(const CapPage& page);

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
