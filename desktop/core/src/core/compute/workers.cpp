#include "core/compute/workers.h"

#include <exception>

#include "core/compute/compute_request.h"
#include "core/compute/figure_request.h"
#include "core/compute/rasterize_svg.h"
#include "core/data/display_tables.h"
#include "entry/engine_entries.h"

namespace desktop {
namespace {

ComputeResult stopped_unexpectedly() {
    ComputeResult result;
    result.outcome = ov::Outcome::InternalError;
    result.message = STOPPED_UNEXPECTEDLY;
    return result;
}

void request_repaint(const RepaintRequest& repaint) {
    if (repaint) repaint();
}

}  // namespace

std::vector<RenderedFigure> rendered_figures(std::string_view answer, bool dark, float scale) {
    std::vector<RenderedFigure> figures;
    const ov::Expected<ov::JsonValue, ov::JsonError> parsed = ov::parse_json(answer);
    if (!parsed || !parsed->is_array()) return figures;
    for (const ov::JsonValue& item : parsed->items()) {
        RenderedFigure& figure = figures.emplace_back();
        figure.slug = item.string_member("slug");
        figure.title = item.string_member("title");
        figure.caption = item.string_member("caption");
        figure.svg = item.string_member("svg");
        figure.raster = rasterize_svg(figure.svg, dark, scale);
    }
    return figures;
}

std::vector<RenderedFigure> compute_figures(const ov::ModelPack& (*model)(), std::string_view request_text, bool dark,
                                            float scale) {
    return rendered_figures(request_figures(model(), request_text), dark, scale);
}

void compute_thread(ComputeJob job) {
    ResultMessage message{{}, {}, job.generation, job.dark};
    // A stop inside the engine or the figures (a broken invariant, memory exhausted) drops
    // everything computed so far: the page shows the stop, the program goes on.
    try {
        auto [result, request_text] = compute_request(*job.model, job.form);
        if (result.solved) message.figures = compute_figures(job.model->model, request_text, job.dark, FIGURE_SCALE);
        message.result = std::move(result);
    } catch (const std::exception&) {
        message.result = stopped_unexpectedly();
        message.figures.clear();
    }
    job.sender.send(std::move(message));
    request_repaint(job.repaint);
}

void rerender_thread(RerenderJob job) {
    for (RenderedFigure& figure : job.figures) figure.raster = rasterize_svg(figure.svg, job.dark, FIGURE_SCALE);
    job.sender.send(FiguresMessage{std::move(job.figures), job.generation, job.dark});
    request_repaint(job.repaint);
}

void warm_up() {
    ov::query_capabilities(aero::domain_model(), "energy", 1);
    caps_of(0);  // the display data, read here rather than when the first page opens
}

}  // namespace desktop
