#include "figures/planning/plan_figures.h"

#include "figures/charts/answer_bars.h"
#include "figures/charts/choice_bars.h"
#include "figures/charts/input_grid.h"
#include "figures/charts/sweep_figure.h"
#include "figures/context/answer_rows.h"
#include "figures/context/figure_context.h"
#include "figures/context/figure_rows.h"
#include "figures/diagrams/genotype_figure.h"
#include "figures/diagrams/letter_shifts.h"
#include "figures/diagrams/matrix_cells.h"
#include "figures/diagrams/network_figure.h"
#include "figures/diagrams/truth_table_figure.h"
#include "figures/plane/plane_figure.h"
#include "figures/plane/root_locus.h"
#include "figures/planning/prefix_figures.h"
#include "figures/svg/svg_text.h"
#include "figures/sweeps/sweep_candidates.h"

namespace ov {
namespace {

constexpr size_t MAX_CAPTION_INPUTS = 8;
constexpr size_t MAX_CAPTION_VALUE = 28;

// The user's own answer: the cached one, else one budgeted solve that calibrates the budget.
std::optional<SolveResult> own_answer(FigureBudget& budget, const NamedInputs& inputs,
                                      std::optional<CachedAnswer> cached) {
    if (cached && cached->result.outcome == Outcome::Solved) {
        calibrate_from_cache(budget, cached->steps);
        return std::move(cached->result);
    }
    return budgeted_solve(budget, inputs);
}

constexpr uint64_t FIRST_SWEEP_POINTS = 41;
constexpr uint64_t LATER_SWEEP_POINTS = 29;
constexpr uint64_t LATER_SWEEP_NEEDS = 5;
constexpr size_t ANSWER_SHAPE_FIGURES = 2;

// One figure run: the drafts of each figure kind in a fixed order, the most telling first.
class FigureSequence {
public:
    FigureSequence(FigureBudget& budget, const FigureContext& context, std::string tail, std::string dashed)
        : budget_(budget), context_(context), tail_(std::move(tail)), dashed_(std::move(dashed)) {}

    std::vector<Figure> run(std::vector<SweepCandidate> candidates);

private:
    void add(const std::optional<FigureDraft>& draft) { finish_figure(tail_, dashed_, figures_, draft); }
    uint64_t left() const { return evaluations_left(budget_); }
    bool later_sweep(const std::vector<SweepCandidate>& candidates, size_t index);

    FigureBudget& budget_;
    const FigureContext& context_;
    std::string tail_;
    std::string dashed_;
    std::vector<Figure> figures_;
};

// Two candidates of plain numbers, the first naming the label that shades a grid.
bool grid_pair(const std::vector<SweepCandidate>& candidates) {
    const auto plain = [](const SweepCandidate& c) { return !c.entry && !c.text; };
    return candidates.size() >= 2 && candidates[0].shade_output && plain(candidates[0]) && plain(candidates[1]);
}

bool FigureSequence::later_sweep(const std::vector<SweepCandidate>& candidates, size_t index) {
    const uint64_t r = left();
    const uint64_t n = std::max(std::min<uint64_t>(r, 9), r * 6 / 10);
    if (n < LATER_SWEEP_NEEDS) return false;
    const std::optional<FigureDraft> draft =
        sweep_figure(budget_, context_, candidates[index], std::min(n, LATER_SWEEP_POINTS));
    add(draft);
    return draft.has_value();
}

std::vector<Figure> FigureSequence::run(std::vector<SweepCandidate> candidates) {
    bool first_drawn = false;
    if (!candidates.empty() && can_start(budget_)) {
        const uint64_t r = left();
        const uint64_t n = std::min(FIRST_SWEEP_POINTS, std::max(std::min<uint64_t>(r, 9), r * 4 / 10));
        const std::optional<FigureDraft> draft = sweep_figure(budget_, context_, candidates.front(), n);
        first_drawn = draft.has_value();
        add(draft);
    } else {
        candidates.clear();
    }
    if (!context_.primary_refs.empty()) add(choice_bars_figure(budget_, context_));
    add(truth_table_figure(budget_, context_));
    for (const FigureDraft& draft : genotype_figure(budget_, context_)) add(draft);
    std::vector<std::optional<FigureDraft>> shapes{
        network_figure(context_),     plane_figure(context_),        root_locus_figure(budget_, context_, candidates),
        series_figure(context_),      matrix_cells_figure(context_), dict_bars_figure(context_, 2),
        letter_shift_figure(context_)};
    size_t passed = 0;
    for (const std::optional<FigureDraft>& draft : shapes) {
        if (draft && passed < ANSWER_SHAPE_FIGURES) {
            add(draft);
            ++passed;
        }
    }
    if (grid_pair(candidates)) add(input_grid_figure(budget_, context_, candidates[0], candidates[1]));
    const size_t s = first_drawn ? 1 : 0;
    if (candidates.size() > s && figures_.size() < 3 && !later_sweep(candidates, s) && candidates.size() > s + 1 &&
        figures_.size() < 3) {
        later_sweep(candidates, s + 1);
    }
    if (figures_.size() < 2 && !context_.primary_refs.empty()) add(prefix_figure(budget_, context_));
    if (figures_.size() < 2) {
        if (figures_.empty()) add(dict_bars_figure(context_, 1));
        if (figures_.empty()) add(answer_bars_figure(context_));
    }
    return std::move(figures_);
}

}  // namespace

std::string caption_tail(const NamedInputs& entered) {
    std::string joined;
    for (size_t i = 0; i < std::min(entered.size(), MAX_CAPTION_INPUTS); ++i) {
        const auto& [name, value] = entered[i];
        if (i > 0) joined += ", ";
        joined += name + " = " + cut_text(input_value_text(value).value_or("(list)"), MAX_CAPTION_VALUE);
    }
    return joined.empty() ? joined : " Your inputs: " + joined + ".";
}

std::vector<Figure> plan_figures(const ModelPack& engine, const FigurePlanRequest& request,
                                 std::optional<CachedAnswer> cached, MonotonicClock clock) {
    FigureBudget budget =
        start_figure_budget(engine, request.key, request.target, request.budget, request.ms, std::move(clock));
    const std::optional<SolveResult> answer = own_answer(budget, request.inputs, std::move(cached));
    if (!answer) return {};
    std::vector<OutputRow> rows = figure_rows(engine, request.key, *answer);
    if (rows.empty()) return {};
    const FigureContext context = figure_context(engine, request.key, *answer, std::move(rows), request.inputs);
    std::vector<SweepCandidate> candidates = probe_candidates(budget, context, sweep_candidates(context, budget));
    return FigureSequence(budget, context, caption_tail(request.inputs), dashed_key(request.key))
        .run(std::move(candidates));
}

}  // namespace ov
