#pragma once

#include <optional>
#include <string>
#include <vector>

#include "figures/context/figure_budget.h"
#include "figures/context/figure_context.h"
#include "figures/sweeps/sweep_candidate.h"

namespace ov {

// One evaluated sample: the candidate's refs' values and the shade output's label there.
struct SweepPoint {
    std::vector<std::optional<double>> values;
    double x = 0;
    std::optional<std::string> label;

    bool answered() const;
};

// One sweep's points (kept sorted by x), the samples that took too long, and the evaluations
// that sample, extend and refine it.
class SweepStudy {
public:
    SweepStudy(FigureBudget& budget, const FigureContext& context, const SweepCandidate& candidate)
        : budget_(budget), context_(context), candidate_(candidate) {}

    void walk(size_t count);
    void sample_pass(const std::vector<double>& samples);
    std::optional<std::vector<double>> zoom_samples() const;
    // Samples reaching a limit other inputs set: past the usual range, on to where the
    // capability stops answering. None when the candidate has no such open side.
    std::optional<std::vector<double>> open_edge_samples(size_t count);
    // Bisects towards the ends of the answered range and between the points where the first
    // curve bends sharply, so that a curve rising to a pole or a limit is drawn without corners.
    void refine(size_t evaluations);
    // Whether ref r's value jumps between two neighbouring points and keeps jumping however
    // close they are brought: another branch of the answer, not a curve to draw.
    bool jumps(size_t r);
    // Towards an end of the inputs' domain (the next point has no answer, or the stated bound is
    // reached) where the first value grows past ten times `entered`, the answer rises to a pole
    // (turn radius as the load factor nears 1): the points past that are left out, so that the
    // rest of the curve keeps its height.
    void cut_poles(std::optional<double> entered);

    const std::vector<SweepPoint>& points() const { return points_; }
    const std::vector<double>& too_long() const { return too_long_; }

private:
    SweepPoint point_of(const std::vector<OutputRow>& rows, double x) const;
    const SweepPoint* evaluate(double x);
    std::optional<double> value_at(double x, size_t r);
    bool has_point(double x) const;
    size_t answered_count() const;
    void sort_points();
    void refine_edge(size_t inside, size_t outside, size_t& evaluations);

    FigureBudget& budget_;
    const FigureContext& context_;
    const SweepCandidate& candidate_;
    std::vector<SweepPoint> points_;
    std::vector<double> too_long_;
};

}  // namespace ov
