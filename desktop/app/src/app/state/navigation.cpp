#include "app/state/navigation.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/widgets/text_edit_state.h"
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
    page.form = std::move(*form);
    page.model = &aero::MODEL_ENTRY;
    page.cap_data = cap_data;
    page.figures_dark = app.dark;
    app.page = std::move(page);
    forget_text_edits();  // the boxes now show another form, which a question may fill next
    app.ask_results.reset();
    app.current_key = CapabilityRef{std::string(model_id), std::string(key)};
    app.routed_key.reset();
    app.scroll_to_top = true;
    if (compute) start_compute(app);
}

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
    take_typed_units(page->form);  // "120 kt" typed in the value box sets the unit box
    page->computed_form = page->form;
    ComputeJob job{app.results_tx, page->form, page->model, [repaint = app.repaint] { repaint.request_repaint(); },
                   app.generation, app.dark};
    app.workers.post(WorkerPool::Kind::Compute, [job = std::move(job)]() mutable { compute_thread(std::move(job)); });
}

std::string title_from_key(std::string_view key) {
    std::string title(key);
    std::replace(title.begin(), title.end(), '_', ' ');
    return title;
}

}  // namespace desktop
