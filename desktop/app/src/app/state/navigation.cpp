#include "app/state/navigation.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/state/form_faults.h"
#include "core/compute/workers.h"
#include "core/data/display_tables.h"
#include "core/data/typed_unit.h"

namespace desktop {

void open_capability(App& app, std::string_view model_id, std::string_view key, bool compute) {
    if (model_id != aero::MODEL_ENTRY.id) return;
    std::optional<CapForm> form = build_form(key);
    if (!form) return;
    const CapData* cap_data = find_cap_data(caps_of(0), key);
    CapPage page;
    page.key = std::string(key);
    page.title = cap_data ? cap_data->name : title_from_key(key);
    if (const std::optional<CatalogListing> listing = catalog_listing(model_id, key))
        page.topic = std::string(listing->topic);
    page.form = EditedForm(std::move(*form));  // the boxes now show another form
    page.model = &aero::MODEL_ENTRY;
    page.cap_data = cap_data;
    page.figures_dark = app.dark;
    app.page = std::move(page);
    app.ask_results.reset();
    app.current_key = CapabilityRef{std::string(model_id), std::string(key)};
    app.routed_key.reset();
    app.scroll_to_top = true;
    if (compute) start_compute(app);
}

void open_search_result(App& app, std::string_view model_id, std::string_view key) {
    open_capability(app, model_id, key, true);
    if (const CapPage* page = std::get_if<CapPage>(&app.page); page && page->key == key) {
        app.focus_input = first_input_to_fill(page->form.form());
    }
}

std::optional<std::string> first_input_to_fill(const CapForm& form) {
    std::optional<std::string> first;
    for (const FormField& field : form.fields) {
        const bool text_box = field.input_type != "boolean" && field.input_type != "choice";
        if (!text_box || form.target == field.symbol) continue;
        if (field.required && field.value.find_first_not_of(" \t") == std::string::npos) return field.symbol;
        if (!first) first = field.symbol;
    }
    return first;
}

bool answer_is_stale(const CapPage& page) { return page.result && page.form.form() != page.computed_form; }

void go_home(App& app) {
    app.page = HomePage{};
    dismiss_question(app);
    app.scroll_to_top = true;
}

void open_overview(App& app, std::string_view model_id) {
    app.page = OverviewPage{model_id};
    app.ask_results.reset();
    app.scroll_to_top = true;
}

void dismiss_question(App& app) {
    app.route.reset();
    app.routed_key.reset();
    app.ask_results.reset();
}

void start_compute(App& app) {
    CapPage* page = std::get_if<CapPage>(&app.page);
    if (!page) return;
    ++app.generation;
    page->busy = true;
    // "120 kt" typed in a value box sets the unit box; the boxes then show what is computed.
    CapForm typed = page->form.form();
    take_typed_units(typed);
    if (typed != page->form.form()) page->form.rewrite([&](CapForm& form) { form = std::move(typed); });
    page->computed_form = page->form.form();
    ComputeJob job{app.results_tx, form_to_compute(page->form.form()),
                   page->model,    [repaint = app.repaint] { repaint.request_repaint(); },
                   app.generation, app.dark};
    app.workers.post(WorkerPool::Kind::Compute, [job = std::move(job)]() mutable { compute_thread(std::move(job)); });
}

std::string title_from_key(std::string_view key) {
    std::string title(key);
    std::replace(title.begin(), title.end(), '_', ' ');
    return title;
}

}  // namespace desktop
