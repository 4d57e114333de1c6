#include "app/pages/asking.h"

#include "app/state/navigation.h"
#include "base/text/unicode_text.h"
#include "core/compute/field_notes.h"
#include "core/search/routed_form.h"

namespace desktop {

void submit_question(App& app) {
    const std::string_view question = ov::trim_white_space(app.ask_text.text());
    if (question.empty()) return;
    RoutedQuestion routed = route_question(question);
    if (AskResults* results = std::get_if<AskResults>(&routed)) {
        app.route.reset();
        app.ask_results = std::move(*results);
        app.scroll_to_top = true;  // its card is drawn above the page, wherever the page was scrolled
        return;
    }
    app.ask_results.reset();
    app.route = std::get<QuestionRoute>(std::move(routed));
    const CapabilityRef chosen{std::string(app.route->row.model_id), app.route->row.key};
    open_routed_capability(app, chosen.first, chosen.second);
}

void open_routed_capability(App& app, std::string_view model_id, std::string_view key) {
    if (!app.route) {
        open_capability(app, model_id, key, true);
        return;
    }
    const QuestionRoute route = *app.route;
    const bool is_chosen = model_id == route.row.model_id && key == route.row.key;
    open_capability(app, model_id, key, false);
    app.routed_key = CapabilityRef{std::string(model_id), std::string(key)};
    // A key the model lacks opens nothing: the page shown before must keep its own form.
    CapPage* page = std::get_if<CapPage>(&app.page);
    if (!page || page->key != key) return;
    RoutedOpening opening;
    page->form.rewrite([&](CapForm& form) { opening = fill_routed_form(form, route, is_chosen); });
    if (opening.compute) {
        start_compute(app);
        return;
    }
    app.focus_input = opening.focus_input;
    app.reveal_outcome = opening.focus_input.has_value();
    // Nothing is computed: the inputs still needed are noted at their fields, where the keyboard
    // goes, so the reason stays in view however far the page scrolls to the focused field.
    if (std::optional<ComputeResult> needs = needs_input_result(page->form.form(), page->title)) {
        page->result = std::move(needs);
        page->computed_form = page->form.form();  // the form this outcome speaks of
    }
}

}  // namespace desktop
