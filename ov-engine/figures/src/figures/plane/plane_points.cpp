#include <algorithm>
#include <cmath>

#include "base/lib/json_value.h"
#include "figures/charts/painters.h"
#include "figures/plane/plane_parts.h"
#include "figures/svg/svg_text.h"

namespace ov {
namespace {

constexpr size_t MAX_INPUT_SQUARES = 20;
constexpr size_t MAX_DRAWN_SQUARES = 40;
constexpr size_t MAX_LEGEND_GROUPS = 4;
constexpr double SMALLEST_COEFFICIENT = 1e-300;

using PlanePoint = std::pair<double, double>;

// A text for each point: points of one text share a colour.
struct Colouring {
    std::string name;
    std::vector<std::string> texts;  // one per point
};

struct SquareSet {
    std::string name;
    InputMatrix points;
};

// The line w0 x + w1 y + b = 0.
struct Boundary {
    double w0 = 0;
    double w1 = 0;
    double b = 0;
};

std::vector<PlanePoint> as_points(const InputMatrix& rows) {
    std::vector<PlanePoint> points;
    points.reserve(rows.size());
    for (const std::vector<double>& row : rows) points.emplace_back(row[0], row[1]);
    return points;
}

std::optional<std::vector<std::string>> answer_texts(const JsonValue& value, size_t count) {
    if (!value.is_array() || value.items().size() != count) return std::nullopt;
    std::vector<std::string> texts;
    for (const JsonValue& item : value.items()) {
        if (item.is_string()) {
            texts.push_back(item.as_string());
        } else if (item.is_number()) {
            const double x = json_number_or_nan(item);
            texts.push_back(plane_number(std::isfinite(x) ? x : 0));
        } else {
            return std::nullopt;
        }
    }
    return texts;
}

// A per-point answer list, else a per-point vector input.
std::optional<Colouring> colouring(const FigureContext& context, const PlaneInputs& inputs, size_t count) {
    for (const OutputRow& row : context.rows) {
        if (std::optional<std::vector<std::string>> texts = answer_texts(row.value, count))
            return Colouring{row.name, std::move(*texts)};
    }
    for (const TypedEntry& entry : inputs.typed) {
        const auto* vector = std::get_if<std::vector<double>>(&entry.value);
        if (vector == nullptr || vector->size() != count) continue;
        Colouring by_input{entry.name, {}};
        for (const double v : *vector) by_input.texts.push_back(plane_number(v));
        return by_input;
    }
    return std::nullopt;
}

std::vector<SquareSet> square_sets(const FigureContext& context, const PlaneInputs& inputs) {
    std::vector<SquareSet> sets;
    for (const OutputRow& row : context.rows) {
        std::optional<Matrix> matrix = matrix_from_value(row.value);
        if (matrix && matrix->front().size() == 2) sets.push_back({row.name, std::move(*matrix)});
    }
    for (const TypedEntry& entry : inputs.typed) {
        const auto* matrix = std::get_if<InputMatrix>(&entry.value);
        if (matrix == nullptr || matrix->empty() || matrix->front().size() != 2 || entry.name == inputs.points->name ||
            matrix->size() > MAX_INPUT_SQUARES) {
            continue;
        }
        sets.push_back({entry.name, *matrix});
    }
    return sets;
}

std::optional<Boundary> boundary(const FigureContext& context, const PlaneInputs& inputs) {
    const auto w =
        std::find_if(inputs.vectors.begin(), inputs.vectors.end(), [](const PlaneVector& v) { return v.name == "w"; });
    if (w == inputs.vectors.end()) return std::nullopt;
    const auto b = std::find_if(context.entered.begin(), context.entered.end(),
                                [](const auto& input) { return input.first == "b"; });
    if (b == context.entered.end()) return std::nullopt;
    const std::optional<std::string> text = input_value_text(b->second);
    const std::optional<std::pair<double, std::string>> number = text ? leading_number(*text) : std::nullopt;
    if (!number) return std::nullopt;
    return Boundary{w->x, w->y, number->first};
}

std::string line_element(const PlaneScale& scale, const PlanePoint& from, const PlanePoint& to) {
    const auto [x1, y1] = plane_pixel(scale, from.first, from.second);
    const auto [x2, y2] = plane_pixel(scale, to.first, to.second);
    // A line nearly parallel to an axis can end beyond the numbers a pixel can hold: not drawn.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return {};
    return R"(<line class="ovp-c4" stroke-dasharray="6 4" x1=")" + fixed1(x1) + R"(" y1=")" + fixed1(y1) + R"(" x2=")" +
           fixed1(x2) + R"(" y2=")" + fixed1(y2) + R"("/>)";
}

std::string boundary_element(const PlaneScale& scale, const Boundary& line) {
    const double x_lo = scale.x.min;
    const double x_hi = scale.x.max;
    if (std::abs(line.w1) > SMALLEST_COEFFICIENT) {
        return line_element(scale, {x_lo, -(line.w0 * x_lo + line.b) / line.w1},
                            {x_hi, -(line.w0 * x_hi + line.b) / line.w1});
    }
    if (std::abs(line.w0) > SMALLEST_COEFFICIENT) {
        const double x = -line.b / line.w0;
        return line_element(scale, {x, scale.y.min}, {x, scale.y.max});
    }
    return {};
}

std::string star_element(const PlaneScale& scale, const PlaneVector& star) {
    const auto [px, py] = plane_pixel(scale, star.x, star.y);
    const PlanePoint corners[] = {{px, py - 9}, {px + 8, py + 6}, {px - 8, py - 3}, {px + 8, py - 3}, {px - 8, py + 6}};
    std::string path;
    for (const auto& [x, y] : corners) path += (path.empty() ? "M" : " L") + fixed1(x) + "," + fixed1(y);
    return R"(<path class="ovp-m" d=")" + path + R"( Z"/>)";
}

size_t group_of(std::vector<std::string>& groups, const std::string& text) {
    const auto found = std::find(groups.begin(), groups.end(), text);
    if (found != groups.end()) return static_cast<size_t>(found - groups.begin());
    groups.push_back(text);
    return groups.size() - 1;
}

}  // namespace

std::optional<FigureDraft> points_figure(const FigureContext& context, const PlaneInputs& inputs) {
    const std::string& label = inputs.points->name;
    const std::vector<PlanePoint> points = as_points(std::get<InputMatrix>(inputs.points->value));
    const std::optional<Colouring> colours = colouring(context, inputs, points.size());
    const std::vector<SquareSet> squares = square_sets(context, inputs);
    const std::optional<Boundary> line = boundary(context, inputs);
    std::vector<PlaneVector> stars;
    for (const PlaneVector& vector : inputs.vectors) {
        if (vector.name != "w") stars.push_back(vector);
    }

    std::vector<PlanePoint> shown = points;
    for (const SquareSet& set : squares) {
        for (const std::vector<double>& row : set.points) shown.emplace_back(row[0], row[1]);
    }
    for (const PlaneVector& star : stars) shown.emplace_back(star.x, star.y);
    const std::optional<PlaneScale> scale = equal_scale(shown);
    if (!scale) return std::nullopt;

    FigureDraft draft;
    std::string& body = draft.body;
    draw_axes(body, scale->x, scale->y, "First column", "Second column", context.answer_text);
    body += R"(<clipPath id="CLIPID"><rect x=")" + plain_number(PLOT_LEFT) + R"(" y=")" + plain_number(PLOT_TOP) +
            R"(" width=")" + plain_number(PLOT_WIDTH) + R"(" height=")" + plain_number(PLOT_HEIGHT) +
            R"svg("/></clipPath><g clip-path="url(#CLIPID)">)svg";
    if (line) body += boundary_element(*scale, *line);
    std::vector<std::string> groups;
    for (size_t i = 0; i < points.size(); ++i) {
        const std::string_view css = colours ? dot_class(group_of(groups, colours->texts[i])) : dot_class(0);
        const auto [px, py] = plane_pixel(*scale, points[i].first, points[i].second);
        body += R"(<circle class=")" + std::string(css) + R"(" cx=")" + fixed1(px) + R"(" cy=")" + fixed1(py) +
                R"(" r="5"/>)";
    }
    for (const SquareSet& set : squares) {
        for (size_t i = 0; i < std::min(set.points.size(), MAX_DRAWN_SQUARES); ++i) {
            const auto [px, py] = plane_pixel(*scale, set.points[i][0], set.points[i][1]);
            body += R"(<rect class="ovp-k" x=")" + fixed1(px - 6) + R"(" y=")" + fixed1(py - 6) +
                    R"(" width="12" height="12"/>)";
        }
    }
    for (const PlaneVector& star : stars) body += star_element(*scale, star);
    body += "</g>";
    if (colours && groups.size() <= MAX_LEGEND_GROUPS) {
        std::vector<LegendEntry> legend;
        for (size_t i = 0; i < groups.size(); ++i) legend.push_back({colours->name + " " + groups[i], dot_class(i)});
        draw_legend(body, legend);
    }

    draft.title = "The points of " + label + " in the plane";
    draft.description = "The " + std::to_string(points.size()) + " rows of " + label +
                        " as points (first column across, second up)" +
                        (colours ? ", coloured by " + colours->name : "") + ".";
    for (const SquareSet& set : squares) {
        draft.description += " Squares: " + set.name + " (" + std::to_string(set.points.size()) + " points).";
    }
    for (const PlaneVector& star : stars) {
        draft.description += " Star: " + star.name + " = (" + plane_number(star.x) + ", " + plane_number(star.y) + ").";
    }
    if (line) draft.description += " Line: where w.x + b = 0.";
    return draft;
}

}  // namespace ov
