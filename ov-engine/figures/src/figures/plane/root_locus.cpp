#include "figures/plane/root_locus.h"

#include <algorithm>
#include <cmath>

#include "base/num/float_text.h"
#include "figures/charts/chart_axes.h"
#include "figures/context/budgeted_answer.h"
#include "figures/plane/plane_scale.h"
#include "figures/svg/number_text.h"
#include "figures/svg/svg_text.h"
#include "figures/sweeps/input_variants.h"
#include "figures/sweeps/sweep_samples.h"

namespace ov {
namespace {

constexpr size_t MAX_COMPLEX_OUTPUTS = 4;
constexpr size_t MAX_SAMPLES = 31;
constexpr std::string_view TRACE_CLASSES[] = {"ovp-c", "ovp-c2", "ovp-c3", "ovp-c4"};

using ComplexPoint = std::pair<double, double>;

struct OwnValue {
    std::string name;
    double re = 0;
    double im = 0;
};

struct LocusSample {
    double x = 0;
    std::vector<std::optional<ComplexPoint>> values;
};

std::vector<std::string> complex_outputs(const std::vector<OutputRow>& rows) {
    std::vector<std::string> names;
    for (const OutputRow& row : rows) {
        if (names.size() < MAX_COMPLEX_OUTPUTS && row.value.is_object() && row.value.find("re") != nullptr &&
            row.value.find("im") != nullptr) {
            names.push_back(row.name);
        }
    }
    return names;
}

std::optional<ComplexPoint> complex_of(const std::vector<OutputRow>& rows, const std::string& name) {
    const OutputRow* row = find_row(rows, name);
    return row != nullptr ? complex_parts(row->value) : std::nullopt;
}

bool shows_unit_circle(const std::vector<OutputRow>& rows) {
    return std::any_of(rows.begin(), rows.end(), [](const OutputRow& row) {
        return row.meaning.find("radius") != std::string::npos || row.name == "radius";
    });
}

std::vector<std::vector<ComplexPoint>> traced_samples(FigureBudget& budget, const FigureContext& context,
                                                      const SweepCandidate& candidate,
                                                      const std::vector<std::string>& outputs) {
    const std::vector<double> samples = sweep_samples(candidate, locus_sample_count(evaluations_left(budget)));
    std::vector<LocusSample> kept;
    for (const size_t i : bisection_order(samples.size())) {
        if (!can_start(budget)) break;
        const std::optional<std::vector<OutputRow>> rows =
            budgeted_rows(budget, inputs_with_value(context.entered, candidate, samples[i]));
        if (!rows) continue;
        LocusSample sample{samples[i], {}};
        for (const std::string& name : outputs) sample.values.push_back(complex_of(*rows, name));
        kept.push_back(std::move(sample));
    }
    std::stable_sort(kept.begin(), kept.end(), [](const LocusSample& a, const LocusSample& b) { return a.x < b.x; });
    std::vector<std::vector<ComplexPoint>> traces(outputs.size());
    for (const LocusSample& sample : kept) {
        for (size_t j = 0; j < outputs.size(); ++j) {
            if (sample.values[j]) traces[j].push_back(*sample.values[j]);
        }
    }
    return traces;
}

std::vector<OwnValue> own_values(const std::vector<OutputRow>& rows, const std::vector<std::string>& outputs) {
    std::vector<OwnValue> own;
    for (const std::string& name : outputs) {
        if (const std::optional<ComplexPoint> z = complex_of(rows, name)) own.push_back({name, z->first, z->second});
    }
    return own;
}

// One scale on both axes that holds the traces, the user's own values, the origin and, when
// drawn, the unit circle.
std::optional<PlaneScale> locus_scale(const std::vector<std::vector<ComplexPoint>>& traces,
                                      const std::vector<OwnValue>& own, bool unit_circle) {
    std::vector<std::pair<double, double>> shown;
    for (const auto& trace : traces) shown.insert(shown.end(), trace.begin(), trace.end());
    for (const OwnValue& z : own) shown.emplace_back(z.re, z.im);
    shown.emplace_back(0, 0);
    if (unit_circle) shown.insert(shown.end(), {{-1, -1}, {1, 1}});
    return equal_scale(shown);
}

// The dashed unit circle and a line per traced root, clipped to the plot frame.
void draw_traces(std::string& out, const PlaneScale& scale, const std::vector<std::vector<ComplexPoint>>& traces,
                 bool unit_circle) {
    out +=
        R"svg(<clipPath id="CLIPID"><rect x="96" y="44" width="408" height="234"/></clipPath><g clip-path="url(#CLIPID)">)svg";
    if (unit_circle) {
        const double radius = std::abs(axis_pixel(scale.x, 1) - axis_pixel(scale.x, 0));
        out += R"(<circle class="ovp-c4" stroke-dasharray="5 4" cx=")" + fixed1(axis_pixel(scale.x, 0)) + R"(" cy=")" +
               fixed1(axis_pixel(scale.y, 0)) + R"(" r=")" + fixed1(radius) + R"("/>)";
    }
    for (size_t j = 0; j < traces.size(); ++j) {
        const std::vector<ChartPoint> points(traces[j].begin(), traces[j].end());
        const std::string path = polyline_path(points, scale.x, scale.y);
        if (!path.empty()) out += R"(<path class=")" + std::string(TRACE_CLASSES[j % 4]) + R"(" d=")" + path + R"("/>)";
    }
    out += "</g>";
}

// A marker and its phrase at each of the user's own values; gives the phrases joined.
std::string mark_own_values(std::string& out, const PlaneScale& scale, const std::vector<OwnValue>& own) {
    std::string phrases;
    for (size_t k = 0; k < own.size(); ++k) {
        const double px = axis_pixel(scale.x, own[k].re);
        const double py = axis_pixel(scale.y, own[k].im);
        const std::string phrase = own[k].name + " = " + complex_text(own[k].re, own[k].im);
        out += R"(<circle class="ovp-m" cx=")" + fixed1(px) + R"(" cy=")" + fixed1(py) +
               R"(" r="6"/><text class="ovp-mt" x=")" + fixed1(px + 9) + R"(" y=")" +
               fixed1(py - 8 + 16 * static_cast<double>(k)) + R"(">)" + xml_escape(phrase) + "</text>";
        phrases += (k > 0 ? ", " : "") + phrase;
    }
    return phrases;
}

void describe_locus(FigureDraft& draft, const SweepCandidate* candidate, const std::string& phrases, bool unit_circle) {
    draft.title = candidate != nullptr ? "The roots in the complex plane as " + candidate_phrase(*candidate) + " varies"
                                       : "The roots in the complex plane";
    draft.description = "Your inputs give " + phrases + ".";
    if (candidate != nullptr) {
        const auto [lo, hi] = sweep_range(*candidate);
        draft.description += " The lines trace each root as " + candidate_phrase(*candidate) + " runs from " +
                             readable_number(lo, 4) + " to " + readable_number(hi, 4) +
                             " (the other inputs as entered).";
    }
    if (unit_circle) draft.description += " Dashed: the unit circle.";
}

}  // namespace

size_t locus_sample_count(uint64_t left) {
    const uint64_t wide = left * 3 / 10;
    const uint64_t c = std::max(wide, std::min<uint64_t>(left, 9));
    return c < 3 ? 2 : static_cast<size_t>(std::min<uint64_t>(c, MAX_SAMPLES));
}

std::optional<FigureDraft> root_locus_figure(FigureBudget& budget, const FigureContext& context,
                                             const std::vector<SweepCandidate>& candidates) {
    const std::vector<std::string> outputs = complex_outputs(context.rows);
    if (outputs.empty()) return std::nullopt;
    const std::vector<OwnValue> own = own_values(context.rows, outputs);
    const bool unit_circle = shows_unit_circle(context.rows);
    const SweepCandidate* candidate = candidates.empty() ? nullptr : &candidates.front();
    const std::vector<std::vector<ComplexPoint>> traces = candidate != nullptr
                                                              ? traced_samples(budget, context, *candidate, outputs)
                                                              : std::vector<std::vector<ComplexPoint>>{};
    const std::optional<PlaneScale> scale = locus_scale(traces, own, unit_circle);
    if (!scale) return std::nullopt;
    FigureDraft draft;
    draw_axes(draft.body, scale->x, scale->y, "Real part", "Imaginary part", context.answer_text);
    draw_traces(draft.body, *scale, traces, unit_circle);
    const std::string phrases = mark_own_values(draft.body, *scale, own);
    describe_locus(draft, candidate, phrases, unit_circle);
    return draft;
}

}  // namespace ov
