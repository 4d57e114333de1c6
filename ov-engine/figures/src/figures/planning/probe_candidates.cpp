#include <algorithm>
#include <cmath>

#include "figures/context/figure_rows.h"
#include "figures/sweeps/input_variants.h"
#include "figures/sweeps/sweep_candidates.h"
#include "figures/sweeps/sweep_samples.h"

namespace ov {
namespace {

constexpr uint64_t PROBING_NEEDS = 10;
constexpr uint64_t PROBE_RESERVE = 3;
constexpr size_t PROBES_PER_CANDIDATE = 14;
constexpr size_t MAX_PROBE_REFS = 12;
constexpr size_t MAX_LABEL_ROWS = 4;
constexpr size_t WALK_ANSWERS = 8;
constexpr double EFFECT = 1e-9;
constexpr size_t MAX_SHOWN_REFS = 3;
constexpr double MAX_SIZE_RATIO = 30;

enum class Shape { Plain, Symmetric, Log, Walk };

struct ProbeGroup {
    std::optional<double> step;
    std::vector<double> values;
    Shape shape = Shape::Plain;
};

// What probing compares against: the references' values and the label rows' labels.
struct ProbeBase {
    std::vector<OutputRef> refs;
    std::vector<std::optional<double>> values;
    std::vector<std::string> label_rows;
    std::vector<std::optional<std::string>> labels;
};

struct GroupResult {
    double score = 0;
    std::vector<double> changes;  // per probe reference
    std::optional<std::string> changed_label_row;
};

ProbeBase probe_base(const FigureContext& context) {
    ProbeBase base;
    if (context.primary_refs.empty() || !context.primary_refs.front().index) {
        for (const OutputRow& row : context.rows) {
            if (base.refs.size() < MAX_PROBE_REFS && finite_number(row.value))
                base.refs.push_back({row.name, std::nullopt});
        }
    } else {
        base.refs = context.primary_refs;
    }
    for (const OutputRef& ref : base.refs) base.values.push_back(answer_number(context.rows, ref));
    if (context.label_output) base.label_rows.push_back(*context.label_output);
    for (const OutputRow& row : context.rows) {
        if (base.label_rows.size() >= MAX_LABEL_ROWS) break;
        if (!short_value_label(row.value) || row.name.ends_with("_exact")) continue;
        if (std::find(base.label_rows.begin(), base.label_rows.end(), row.name) == base.label_rows.end()) {
            base.label_rows.push_back(row.name);
        }
    }
    for (const std::string& name : base.label_rows) base.labels.push_back(output_value_label(context.rows, name));
    return base;
}

std::vector<ProbeGroup> probe_groups(const SweepCandidate& c) {
    const double v = c.value;
    std::vector<ProbeGroup> groups;
    if (c.whole) {
        const double d = std::max(std::round(0.4 * std::abs(v)), 1.0);
        for (const double w : {d, 1.0, 2.0, 3.0, 4.0, 6.0})
            groups.push_back({std::nullopt, {v - w, v + w}, Shape::Plain});
        if (std::abs(v) >= 10 && !c.text && !c.entry) {
            ProbeGroup walk{std::nullopt, {}, Shape::Walk};
            for (int k = 1; k <= 40; ++k) {
                walk.values.push_back(v - k);
                walk.values.push_back(v + k);
            }
            groups.push_back(std::move(walk));
        }
        return groups;
    }
    if (v != 0) {
        for (const double f : {0.4, 0.1, 0.01})
            groups.push_back({std::nullopt, {(1 - f) * v, (1 + f) * v}, Shape::Plain});
    } else {
        groups.push_back({std::nullopt, {-0.5, 0.5}, Shape::Plain});
        groups.push_back({std::nullopt, {-0.05, 0.05}, Shape::Plain});
    }
    if (std::abs(v) <= 50 && std::trunc(2 * v) == 2 * v && !c.text && !c.entry) {
        groups.push_back({0.5, {v - 0.5, v + 0.5}, Shape::Plain});
        groups.push_back({1.0, {v - 1, v + 1}, Shape::Plain});
    }
    const double d = v == 0 ? 3 : 2 * std::abs(v);
    groups.push_back({std::nullopt, {v - d, v + d}, Shape::Symmetric});
    if (v > 0 && !c.text && !c.columns) groups.push_back({std::nullopt, {v / 10, 10 * v, v / 3, 3 * v}, Shape::Log});
    return groups;
}

// The range probing keeps a whole candidate's plain probes inside.
std::pair<double, double> probe_range(const SweepCandidate& candidate) {
    SweepCandidate plain = candidate;
    plain.step.reset();
    plain.log = plain.symmetric = false;
    plain.values.reset();
    return sweep_range(plain);
}

void record(GroupResult& result, const ProbeBase& base, const std::vector<OutputRow>& rows) {
    for (size_t r = 0; r < base.refs.size(); ++r) {
        const std::optional<double> a = answer_number(rows, base.refs[r]);
        const std::optional<double> b = base.values[r];
        if (a && b)
            result.changes[r] = std::max(result.changes[r], std::abs(*a - *b) / (std::abs(*a) + std::abs(*b) + 1e-300));
    }
    for (size_t l = 0; l < base.label_rows.size(); ++l) {
        if (!result.changed_label_row && output_value_label(rows, base.label_rows[l]) != base.labels[l]) {
            result.changed_label_row = base.label_rows[l];
        }
    }
}

// Evaluations that could still start, estimated with the counters as they stood at `then`.
uint64_t left_since(const FigureBudget& now, const FigureBudget& then) {
    FigureBudget estimate = then;
    estimate.clock = now.clock;
    return evaluations_left(estimate);
}

GroupResult run_group(FigureBudget& budget, const FigureContext& context, const SweepCandidate& candidate,
                      const ProbeGroup& group, const ProbeBase& base, size_t& probes) {
    GroupResult result;
    result.changes.assign(base.refs.size(), 0.0);
    const auto [lo, hi] = probe_range(candidate);
    const FigureBudget at_start = budget;
    size_t answers = 0;
    for (const double x : group.values) {
        if (group.shape == Shape::Walk) {
            if (answers >= WALK_ANSWERS || left_since(budget, at_start) < PROBE_RESERVE) break;
            if ((candidate.min && x < *candidate.min) || (candidate.max && x > *candidate.max)) continue;
        } else if (candidate.whole && (x < lo || x > hi || x == candidate.value)) {
            continue;
        }
        ++probes;
        const std::optional<SolveResult> answer =
            budgeted_solve(budget, inputs_with_value(context.entered, candidate, x));
        if (!answer) continue;
        ++answers;
        record(result, base, figure_rows(*budget.engine, budget.key, *answer));
    }
    result.score = result.changes.empty() ? 0 : *std::max_element(result.changes.begin(), result.changes.end());
    if (result.changed_label_row) result.score += 1.0;
    return result;
}

// Two numbers of one physical unit within a factor of 30 of each other.
bool like_sized(const OutputRow& a, const OutputRow& b) {
    const std::optional<double> x = finite_number(a.value);
    const std::optional<double> y = finite_number(b.value);
    if (is_dimensionless(a.unit) || a.unit != b.unit || !x || !y || *x == 0 || *y == 0) return false;
    return std::max(std::abs(*x / *y), std::abs(*y / *x)) <= MAX_SIZE_RATIO;
}

std::vector<OutputRef> shown_refs(const FigureContext& context, const ProbeBase& base, const GroupResult& result) {
    if (context.primary_refs.empty()) return {};
    const std::string first = entry_name(context.primary_refs.front());
    for (size_t r = 0; r < base.refs.size(); ++r) {
        if (entry_name(base.refs[r]) == first && result.changes[r] > EFFECT) return context.primary_refs;
    }
    if (context.primary_refs.front().index) return context.primary_refs;
    std::optional<size_t> strongest;
    for (size_t r = 0; r < base.refs.size(); ++r) {
        if (result.changes[r] > EFFECT && (!strongest || result.changes[r] >= result.changes[*strongest]))
            strongest = r;
    }
    if (!strongest) return {};
    // Beside it, the values of its unit and size that moved too (|v1| and |v2| of a transfer).
    std::vector<OutputRef> refs{base.refs[*strongest]};
    const OutputRow* main = find_row(context.rows, refs.front().name);
    for (size_t r = 0; r < base.refs.size() && main != nullptr && refs.size() < MAX_SHOWN_REFS; ++r) {
        const OutputRow* row = find_row(context.rows, base.refs[r].name);
        if (r != *strongest && result.changes[r] > EFFECT && row != nullptr && like_sized(*main, *row)) {
            refs.push_back(base.refs[r]);
        }
    }
    return refs;
}

// Too few evaluations to probe: the first candidate is swept as it is, over fewer samples.
std::vector<SweepCandidate> short_path(const FigureBudget& budget, const FigureContext& context,
                                       SweepCandidate candidate) {
    candidate.refs = context.primary_refs;
    candidate.shade_output = context.label_output;
    const uint64_t left = evaluations_left(budget);
    const double v = candidate.value;
    if (candidate.whole && !candidate.entry && v >= 16 && !candidate.text) {
        if (left <= 2) {
            std::vector<double> values;
            const double lower = candidate.min.value_or(0.0);
            for (const double m : {0.5, 0.25, 0.75, 0.125, 0.375, 0.0625, 0.875, 0.03125}) {
                const double x = std::round(m * v);
                if (x >= lower && x < v && std::find(values.begin(), values.end(), x) == values.end())
                    values.push_back(x);
            }
            candidate.values = values;
            candidate.log = true;
        }
    } else if (!candidate.whole && v != 0 && left <= 5) {
        candidate.values = std::vector<double>{0.7 * v, 1.3 * v};
    }
    return {std::move(candidate)};
}

}  // namespace

std::vector<SweepCandidate> probe_candidates(FigureBudget& budget, const FigureContext& context,
                                             std::vector<SweepCandidate> candidates) {
    if (candidates.empty()) return candidates;
    if (evaluations_left(budget) < PROBING_NEEDS) return short_path(budget, context, std::move(candidates.front()));
    const ProbeBase base = probe_base(context);
    std::vector<std::pair<double, SweepCandidate>> scored;
    for (SweepCandidate& candidate : candidates) {
        if (evaluations_left(budget) < PROBE_RESERVE) break;
        size_t probes = 0;
        for (const ProbeGroup& group : probe_groups(candidate)) {
            if (evaluations_left(budget) < PROBE_RESERVE) break;
            if (probes >= PROBES_PER_CANDIDATE && group.shape != Shape::Walk) continue;
            const GroupResult result = run_group(budget, context, candidate, group, base, probes);
            if (result.score <= EFFECT) continue;
            candidate.symmetric = group.shape == Shape::Symmetric;
            candidate.log = group.shape == Shape::Log;
            candidate.walk = group.shape == Shape::Walk;
            candidate.step = group.step;
            candidate.refs = shown_refs(context, base, result);
            candidate.shade_output = result.changed_label_row ? result.changed_label_row : context.label_output;
            scored.emplace_back(result.score, std::move(candidate));
            break;
        }
    }
    // One coordinate of a vector in space ranks after the other candidates: it moves the answer
    // a lot, but the time of flight is what a transfer between two positions is about.
    const auto coordinate = [&](const SweepCandidate& c) {
        const InputInfo* info = find_input(context.inputs, c.input);
        return c.entry && !c.columns && info != nullptr && info->meaning.find("vector") != std::string::npos;
    };
    std::stable_sort(scored.begin(), scored.end(), [&](const auto& a, const auto& b) {
        if (coordinate(a.second) != coordinate(b.second)) return coordinate(b.second);
        return a.first > b.first;
    });
    std::vector<SweepCandidate> ranked;
    for (auto& [score, candidate] : scored) ranked.push_back(std::move(candidate));
    return ranked;
}

}  // namespace ov
