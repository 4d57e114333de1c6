#pragma once

#include <string>
#include <string_view>

#include "engine/pack/model_pack.h"
#include "figures/context/figure_budget.h"
#include "figures/planning/plan_figures.h"

namespace ov {

// The figures of a solve request as a JSON array of {"slug", "title", "svg", "caption"}; the
// thread's last solve of the same request is reused. "[]" on any failure.
// The figure request's members; any member of the wrong form counts as absent.
Expected<FigurePlanRequest, std::string> read_figure_request(const JsonValue& request);

std::string figures_json(const ModelPack& engine, std::string_view request_text,
                         const MonotonicClock& clock = steady_clock_microseconds);

}  // namespace ov
