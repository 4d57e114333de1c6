#include "figures/context/figure_budget.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "engine/capability/solve.h"
#include "runtime/py/work_budget.h"

namespace ov {
namespace {

constexpr uint64_t U64_MAX = std::numeric_limits<uint64_t>::max();
constexpr uint64_t MIN_SOLVE_COST = 2000;
constexpr uint64_t COSTLY_SOLVE_STEPS = 20'000;
constexpr double TIME_BOX_MS = 450.0;
constexpr double TIME_BOX_SOLVES = 400.0;

uint64_t saturating_add(uint64_t a, uint64_t b) {
    uint64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? U64_MAX : sum;
}

uint64_t saturating_mul(uint64_t a, uint64_t b) {
    uint64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? U64_MAX : product;
}

uint64_t saturating_u64(double x) {
    if (!(x > 0.0)) return 0;
    if (x >= 18446744073709551616.0) return U64_MAX;
    return static_cast<uint64_t>(x);
}

uint64_t less_or_zero(uint64_t a, uint64_t b) { return a > b ? a - b : 0; }

// Bounds the thread's work for one solve and lifts the bound again on every way out,
// a fatal stop included: a bound left behind would fail every later solve of the thread.
class WorkAllowance {
public:
    explicit WorkAllowance(uint64_t fuel) { begin_work_allowance(fuel); }
    ~WorkAllowance() {
        if (!ended_) end_work_allowance();
    }
    WorkAllowance(const WorkAllowance&) = delete;
    WorkAllowance& operator=(const WorkAllowance&) = delete;

    // Lifts the bound; true when the solve ran out of its fuel.
    bool end() {
        ended_ = true;
        return end_work_allowance();
    }

private:
    bool ended_ = false;
};

bool refused(const FigureBudget& budget) {
    if (budget.started >= evaluation_cap(budget)) return true;
    if (budget.calibrated && budget.used_steps >= step_allowance(budget)) return true;
    return elapsed_microseconds(budget) >= FIGURE_TIME_LIMIT_US;
}

SolveResult limited_solve(FigureBudget& budget, const NamedInputs& inputs, uint64_t steps_before) {
    const uint64_t allowance = step_allowance(budget);
    const uint64_t fuel = std::max<uint64_t>(
        std::min(std::max(budget.cost + budget.cost / 2, allowance / 8), less_or_zero(allowance, budget.used_steps)),
        1);
    WorkAllowance bound(fuel);
    SolveResult result = solve(*budget.engine, budget.key, inputs, budget.target);
    budget.out_of_fuel = bound.end();
    const uint64_t spent = WORK_STEPS - steps_before;
    budget.used_steps = saturating_add(budget.used_steps, spent);
    budget.limited_steps = saturating_add(budget.limited_steps, spent);
    budget.limited_solves += 1;
    return result;
}

}  // namespace

uint64_t steady_clock_microseconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

FigureBudget start_figure_budget(const ModelPack& engine, std::string key, std::optional<std::string> target,
                                 std::optional<uint64_t> budget, std::optional<double> ms, MonotonicClock clock) {
    FigureBudget figure_budget;
    figure_budget.start = clock();
    figure_budget.clock = std::move(clock);
    figure_budget.max_evaluations = budget ? std::clamp<uint64_t>(*budget, 1, MAX_EVALUATIONS) : MAX_EVALUATIONS;
    figure_budget.ms = ms;
    figure_budget.engine = &engine;
    figure_budget.key = std::move(key);
    figure_budget.target = std::move(target);
    return figure_budget;
}

void calibrate_from_cache(FigureBudget& budget, uint64_t cached_steps) {
    budget.calibrated = true;
    budget.cost = std::max(cached_steps, MIN_SOLVE_COST);
}

uint64_t evaluation_cap(const FigureBudget& budget) {
    if (budget.ms && budget.calibrated && budget.cost >= COSTLY_SOLVE_STEPS) return MAX_EVALUATIONS;
    return budget.max_evaluations;
}

uint64_t step_allowance(const FigureBudget& budget) {
    if (budget.ms) {
        const double solves = std::min(TIME_BOX_MS / *budget.ms, TIME_BOX_SOLVES);
        return saturating_u64(solves * static_cast<double>(budget.cost));
    }
    return saturating_mul(saturating_mul(budget.cost, budget.max_evaluations), 3) / 2;
}

uint64_t elapsed_microseconds(const FigureBudget& budget) { return less_or_zero(budget.clock(), budget.start); }

std::optional<SolveResult> budgeted_solve(FigureBudget& budget, const NamedInputs& inputs) {
    budget.out_of_fuel = false;
    if (refused(budget)) return std::nullopt;
    budget.started += 1;
    const uint64_t steps_before = WORK_STEPS;
    SolveResult result;
    if (budget.calibrated) {
        result = limited_solve(budget, inputs, steps_before);
        if (budget.out_of_fuel) return std::nullopt;
    } else {
        result = solve(*budget.engine, budget.key, inputs, budget.target);
        budget.cost = std::max(WORK_STEPS - steps_before, MIN_SOLVE_COST);
        budget.calibrated = true;
        budget.used_steps = budget.cost;
    }
    if (result.outcome != Outcome::Solved) return std::nullopt;
    return result;
}

uint64_t evaluations_left(const FigureBudget& budget) {
    uint64_t left = less_or_zero(evaluation_cap(budget), budget.started);
    if (budget.calibrated) {
        const uint64_t per = budget.limited_solves > 0
                                 ? std::max<uint64_t>(budget.limited_steps / budget.limited_solves, 1)
                                 : std::max<uint64_t>(budget.cost, 1);
        left = std::min(left, less_or_zero(step_allowance(budget), budget.used_steps) / per);
    }
    const uint64_t elapsed = elapsed_microseconds(budget);
    if (elapsed >= FIGURE_TIME_LIMIT_US) return 0;
    if (budget.started == 0) return left;
    const uint64_t per_time = std::max<uint64_t>(elapsed / budget.started, 1);
    return std::min(left, (FIGURE_TIME_LIMIT_US - elapsed) / per_time);
}

bool can_start(const FigureBudget& budget) { return !refused(budget); }

}  // namespace ov
