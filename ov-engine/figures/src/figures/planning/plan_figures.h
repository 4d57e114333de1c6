#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/pack/model_pack.h"
#include "engine/solve/procedure_inputs.h"
#include "engine/solve/solve_result.h"
#include "figures/context/figure_budget.h"
#include "figures/svg/svg_document.h"

namespace ov {

// The thread's own answer to the request, with the runtime steps it took.
struct CachedAnswer {
    SolveResult result;
    uint64_t steps = 0;
};

// What one figure run is asked: the solve request, its optional evaluation cap and solve time.
struct FigurePlanRequest {
    std::string key;
    NamedInputs inputs;
    std::optional<std::string> target;
    std::optional<uint64_t> budget;
    std::optional<double> ms;
};

// Up to four figures of the answer; never fails, every problem gives fewer figures.
std::vector<Figure> plan_figures(const ModelPack& engine, const FigurePlanRequest& request,
                                 std::optional<CachedAnswer> cached, MonotonicClock clock = steady_clock_microseconds);

// " Your inputs: a = 1, b = 2 m." for the first eight entered inputs; empty without inputs.
std::string caption_tail(const NamedInputs& entered);

}  // namespace ov
