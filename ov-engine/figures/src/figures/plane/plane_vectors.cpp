#include "figures/plane/plane_parts.h"
#include "figures/svg/svg_text.h"

namespace ov {
namespace {

constexpr size_t MAX_DRAWN_VECTORS = 5;
constexpr std::string_view ANSWER_LINE_CLASSES[] = {"ovp-c", "ovp-c2", "ovp-c3"};
constexpr std::string_view ANSWER_DOT_CLASSES[] = {"ovp-d", "ovp-d2", "ovp-d3"};

std::vector<PlaneVector> answer_vectors(const std::vector<OutputRow>& rows) {
    std::vector<PlaneVector> vectors;
    for (const OutputRow& row : rows) {
        if (!row.value.is_array() || row.value.items().size() != 2) continue;
        if (const std::optional<std::vector<double>> entries = finite_numbers(row.value.items())) {
            vectors.push_back({row.name, (*entries)[0], (*entries)[1], row.unit, true});
        }
    }
    return vectors;
}

std::string vector_text(const PlaneVector& vector) {
    return vector.name + " (" + plane_number(vector.x) + ", " + plane_number(vector.y) + ")";
}

std::string vector_element(const PlaneScale& scale, const PlaneVector& vector, size_t position) {
    const auto [ox, oy] = plane_pixel(scale, 0, 0);
    const auto [px, py] = plane_pixel(scale, vector.x, vector.y);
    const std::string_view line = vector.answer ? ANSWER_LINE_CLASSES[position % 3] : "ovp-c4";
    const std::string_view dot = vector.answer ? ANSWER_DOT_CLASSES[position % 3] : "ovp-d4";
    return R"(<line class=")" + std::string(line) + R"(" x1=")" + fixed1(ox) + R"(" y1=")" + fixed1(oy) + R"(" x2=")" +
           fixed1(px) + R"(" y2=")" + fixed1(py) + R"("/><circle class=")" + std::string(dot) + R"(" cx=")" +
           fixed1(px) + R"(" cy=")" + fixed1(py) + R"(" r="4.5"/><text class="ovp-bt" x=")" + fixed1(px + 7) +
           R"(" y=")" + fixed1(py - 7) + R"(">)" + xml_escape(vector_text(vector)) + "</text>";
}

}  // namespace

std::optional<FigureDraft> vectors_figure(const FigureContext& context, const PlaneInputs& inputs) {
    const std::vector<PlaneVector> answers = answer_vectors(context.rows);
    std::vector<PlaneVector> candidates = inputs.vectors;
    candidates.insert(candidates.end(), answers.begin(), answers.end());
    // Two entries are coordinates only of a quantity with a unit (a position, a velocity), and
    // only vectors of the answer's unit share its axes; plain numbers side by side (specific
    // impulses, masses per stage) are no points of a plane.
    if (answers.empty() || is_dimensionless(answers.front().unit)) return std::nullopt;
    const std::string unit = answers.front().unit;
    std::vector<PlaneVector> vectors;
    std::vector<std::string> zero;
    bool has_answer = false;
    for (PlaneVector& vector : candidates) {
        if (vector.unit != unit) continue;
        if (vector.x == 0 && vector.y == 0) {
            zero.push_back(vector.name);
            continue;
        }
        has_answer |= vector.answer;
        vectors.push_back(std::move(vector));
    }
    if (vectors.size() < 2 || !has_answer) return std::nullopt;
    if (vectors.size() > MAX_DRAWN_VECTORS) vectors.resize(MAX_DRAWN_VECTORS);

    std::vector<std::pair<double, double>> shown{{0.0, 0.0}};
    for (const PlaneVector& vector : vectors) shown.emplace_back(vector.x, vector.y);
    const std::optional<PlaneScale> scale = equal_scale(shown);
    if (!scale) return std::nullopt;

    FigureDraft draft;
    draw_axes(draft.body, scale->x, scale->y, "First entry", "Second entry", context.answer_text);
    std::string listed;
    for (size_t k = 0; k < vectors.size(); ++k) {
        draft.body += vector_element(*scale, vectors[k], k);
        listed += (k > 0 ? ", " : "") + vectors[k].name + " = (" + plane_number(vectors[k].x) + ", " +
                  plane_number(vectors[k].y) + ")";
    }
    draft.title = "The vectors in the plane";
    draft.description = "Each vector drawn from the origin: " + listed + " (answers drawn bold).";
    if (!zero.empty()) {
        std::string names;
        for (const std::string& name : zero) names += (names.empty() ? "" : ", ") + name;
        draft.description += " Zero (not drawn): " + names + ".";
    }
    return draft;
}

}  // namespace ov
