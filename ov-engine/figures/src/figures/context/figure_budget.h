#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/pack/model_pack.h"
#include "engine/solve/procedure_inputs.h"
#include "engine/solve/solve_result.h"

namespace ov {

inline constexpr uint64_t MAX_EVALUATIONS = 400;
inline constexpr uint64_t FIGURE_TIME_LIMIT_US = 250'000;

// Microseconds on a monotonic clock. Production reads the steady clock; tests inject their own
// so that what a run draws never depends on the machine's speed.
using MonotonicClock = std::function<uint64_t()>;
uint64_t steady_clock_microseconds();

// The limits of one figure run: how many evaluations may start, how many runtime steps they
// may spend, and until when they may start.
struct FigureBudget {
    std::optional<double> ms;  // the time of one solve, when the request tells it
    bool calibrated = false;
    uint64_t cost = 0;  // steps of one solve, once calibrated
    MonotonicClock clock;
    uint64_t start = 0;
    const ModelPack* engine = nullptr;
    std::string key;
    std::optional<std::string> target;
    uint64_t started = 0;
    uint64_t max_evaluations = MAX_EVALUATIONS;
    uint64_t limited_steps = 0;
    uint64_t limited_solves = 0;
    uint64_t used_steps = 0;
    bool out_of_fuel = false;
};

// A budget that starts now; `budget` is the request's evaluation cap (400 at most, 0 counts as 1).
FigureBudget start_figure_budget(const ModelPack& engine, std::string key, std::optional<std::string> target,
                                 std::optional<uint64_t> budget, std::optional<double> ms, MonotonicClock clock);

// Calibrates from the thread's cached answer: its steps are the cost of one solve.
void calibrate_from_cache(FigureBudget& budget, uint64_t cached_steps);

uint64_t evaluation_cap(const FigureBudget& budget);
// Steps the whole run may spend; only meaningful once calibrated.
uint64_t step_allowance(const FigureBudget& budget);
uint64_t elapsed_microseconds(const FigureBudget& budget);

// One evaluation under the budget: none when refused, out of fuel or not SOLVED.
std::optional<SolveResult> budgeted_solve(FigureBudget& budget, const NamedInputs& inputs);
// An estimate of how many more evaluations can start.
uint64_t evaluations_left(const FigureBudget& budget);
// Whether the cap, the allowance and the clock would let an evaluation start now.
bool can_start(const FigureBudget& budget);

}  // namespace ov
