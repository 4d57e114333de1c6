#include "figures/diagrams/network_figure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/num/float_text.h"
#include "base/num/integer_text.h"
#include "base/text/join_texts.h"
#include "base/text/unicode_text.h"
#include "engine/coerce/coerce_input.h"
#include "figures/charts/chart_axes.h"
#include "figures/plane/plane_scale.h"
#include "figures/svg/number_text.h"
#include "figures/svg/svg_text.h"

namespace ov {
namespace {

constexpr size_t MAX_EDGES = 60;
constexpr size_t MAX_NODES = 32;
constexpr size_t MAX_LIST_ENTRIES = 64;
constexpr size_t MAX_WEIGHT_TEXTS = 30;
constexpr size_t LARGE_NODE_LIMIT = 16;
constexpr double CIRCLE_X = 300;
constexpr double CIRCLE_Y = 165;
constexpr double CIRCLE_RX = 136.25;
constexpr double CIRCLE_RY = 109;
constexpr std::string_view NAMING_WORDS[] = {"best", "most", "node", "nearest", "farthest"};

struct EdgeList {
    std::vector<InputEdge> edges;
    std::string label;
    bool from_input = false;
};

using Pixel = std::pair<double, double>;

bool contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

const InputInfo* declared_as(const FigureContext& context, std::string_view name, std::string_view type) {
    const InputInfo* info = find_input(context.inputs, name);
    return info != nullptr && info->type == type && info->spec ? info : nullptr;
}

std::optional<EdgeList> edges_from_inputs(const FigureContext& context) {
    for (const auto& [name, value] : context.entered) {
        const InputInfo* info = declared_as(context, name, "edges");
        if (info == nullptr) continue;
        CoerceResult coerced = coerce_input(*info->spec, value);
        if (!coerced) continue;
        auto* edges = std::get_if<std::vector<InputEdge>>(&*coerced);
        if (edges == nullptr) continue;
        if (edges->empty()) return std::nullopt;
        return EdgeList{std::move(*edges), name, true};
    }
    return std::nullopt;
}

std::string node_text(const JsonValue& value) { return value.is_string() ? value.as_string() : write_json(value); }

// Edges from every answer row named like an edge list; none at all when an entry is no pair.
std::optional<EdgeList> edges_from_answer(const FigureContext& context) {
    EdgeList list;
    for (const OutputRow& row : context.rows) {
        if (row.name.find("edge") == std::string::npos || !row.value.is_array()) continue;
        const std::vector<JsonValue>& items = row.value.items();
        for (size_t i = 0; i < std::min(items.size(), MAX_EDGES); ++i) {
            if (!items[i].is_array() || items[i].items().size() < 2) return std::nullopt;
            list.edges.push_back({node_text(items[i].items()[0]), node_text(items[i].items()[1]), std::nullopt});
        }
        list.label = row.name;
    }
    return list;
}

std::vector<std::string> node_names(const std::vector<InputEdge>& edges) {
    std::vector<std::string> nodes;
    for (const InputEdge& edge : edges) {
        if (!contains(nodes, edge.from)) nodes.push_back(edge.from);
        if (!contains(nodes, edge.to)) nodes.push_back(edge.to);
    }
    return nodes;
}

std::optional<uint64_t> row_index(std::string_view name) {
    if (name.starts_with('+')) name.remove_prefix(1);
    return read_digits<uint64_t>(name);
}

// Each node's (x, y) from the last matrix input of two columns that every node name indexes.
std::optional<std::vector<Pixel>> node_coordinates(const FigureContext& context,
                                                   const std::vector<std::string>& nodes) {
    std::optional<std::vector<Pixel>> found;
    for (const auto& [name, value] : context.entered) {
        const InputInfo* info = declared_as(context, name, "matrix");
        if (info == nullptr) continue;
        const CoerceResult coerced = coerce_input(*info->spec, value);
        const auto* matrix = coerced ? std::get_if<InputMatrix>(&*coerced) : nullptr;
        if (matrix == nullptr || matrix->empty() || matrix->front().size() != 2) continue;
        std::vector<Pixel> points;
        for (const std::string& node : nodes) {
            const std::optional<uint64_t> index = row_index(node);
            if (!index || *index >= matrix->size()) break;
            points.emplace_back((*matrix)[*index][0], (*matrix)[*index][1]);
        }
        if (points.size() == nodes.size()) found = std::move(points);
    }
    return found;
}

// The nodes at their coordinates with one unit as long across as up; none when they cannot be
// mapped onto pixels.
std::optional<std::vector<Pixel>> placed_at_coordinates(const std::vector<Pixel>& points) {
    const std::optional<PlaneScale> scale = equal_scale(points);
    if (!scale) return std::nullopt;
    std::vector<Pixel> pixels;
    for (const auto& [x, y] : points) pixels.push_back(plane_pixel(*scale, x, y));
    return pixels;
}

std::vector<Pixel> placed_on_circle(size_t n) {
    std::vector<Pixel> pixels;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) * 2 * std::numbers::pi / static_cast<double>(n) - std::numbers::pi / 2;
        pixels.emplace_back(CIRCLE_X + CIRCLE_RX * std::cos(t), CIRCLE_Y + CIRCLE_RY * std::sin(t));
    }
    return pixels;
}

// A string's text, or a number's when it reads as a whole 64-bit integer.
std::optional<std::string> naming_text(const JsonValue& value) {
    if (value.is_string()) return value.as_string();
    if (!value.is_number()) return std::nullopt;
    const std::optional<int64_t> whole = read_int64_text(value.as_number_text());
    if (!whole) return std::nullopt;
    return std::to_string(*whole);
}

bool names_a_node(std::string_view row_name) {
    return std::any_of(std::begin(NAMING_WORDS), std::end(NAMING_WORDS),
                       [&](std::string_view word) { return row_name.find(word) != std::string_view::npos; });
}

struct NodeMarks {
    std::vector<std::string> filled;
    std::vector<std::string> ringed;
    std::string label_row;
    std::vector<std::string> labels;
};

void mark_answer_nodes(const FigureContext& context, const std::vector<std::string>& nodes, NodeMarks& marks) {
    for (const OutputRow& row : context.rows) {
        if (!row.value.is_array()) {
            const std::optional<std::string> text = naming_text(row.value);
            if (text && contains(nodes, *text) && names_a_node(row.name)) marks.filled.push_back(*text);
            continue;
        }
        const std::vector<JsonValue>& items = row.value.items();
        if (items.empty() || items.size() > MAX_LIST_ENTRIES) continue;
        std::vector<std::optional<std::string>> texts;
        for (const JsonValue& item : items) texts.push_back(naming_text(item));
        const auto is_node = [&](const std::optional<std::string>& text) { return text && contains(nodes, *text); };
        const bool all_numbers =
            std::all_of(items.begin(), items.end(), [](const JsonValue& v) { return finite_number(v).has_value(); });
        if (items.size() == nodes.size() && all_numbers && marks.labels.empty() &&
            !std::all_of(texts.begin(), texts.end(), is_node)) {
            marks.label_row = row.name;
            for (const JsonValue& item : items) marks.labels.push_back(readable_number(*finite_number(item), 3));
        } else if (std::all_of(texts.begin(), texts.end(), is_node) && items.size() < nodes.size()) {
            for (const auto& text : texts) {
                if (!contains(marks.filled, *text)) marks.filled.push_back(*text);
            }
        }
    }
}

std::vector<std::string> input_pieces(const InputInfo& info, const InputValue& value) {
    const std::string text = input_value_text(value).value_or(std::string());
    if (info.type == "number") {
        const std::string_view trimmed = trim_white_space(text);
        return trimmed.empty() ? std::vector<std::string>{} : std::vector<std::string>{std::string(trimmed)};
    }
    if (info.type != "text" && info.type != "integer" && info.type != "vector") return {};
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ',' && text[i] != ';' && text[i] != ' ') continue;
        const std::string_view piece = trim_white_space(std::string_view(text).substr(start, i - start));
        if (!piece.empty()) pieces.emplace_back(piece);
        start = i + 1;
    }
    return pieces;
}

void mark_input_nodes(const FigureContext& context, const std::vector<std::string>& nodes, const std::string& label,
                      NodeMarks& marks) {
    for (const auto& [name, value] : context.entered) {
        if (name == label) continue;
        const InputInfo* info = find_input(context.inputs, name);
        if (info == nullptr) continue;
        const std::vector<std::string> pieces = input_pieces(*info, value);
        if (pieces.empty() || pieces.size() >= nodes.size()) continue;
        if (!std::all_of(pieces.begin(), pieces.end(), [&](const std::string& p) { return contains(nodes, p); }))
            continue;
        for (const std::string& piece : pieces) {
            if (!contains(marks.ringed, piece)) marks.ringed.push_back(piece);
        }
    }
}

std::string drawn_graph(const FigureContext& context, const EdgeList& list, const std::vector<std::string>& nodes,
                        const std::vector<Pixel>& at, const NodeMarks& marks) {
    const auto position = [&](const std::string& node) {
        return at[static_cast<size_t>(std::find(nodes.begin(), nodes.end(), node) - nodes.begin())];
    };
    std::string out;
    draw_title(out, context.answer_text);
    for (const InputEdge& edge : list.edges) {
        const auto [x1, y1] = position(edge.from);
        const auto [x2, y2] = position(edge.to);
        out += R"(<line class="ovp-k" x1=")" + fixed1(x1) + R"(" y1=")" + fixed1(y1) + R"(" x2=")" + fixed1(x2) +
               R"(" y2=")" + fixed1(y2) + R"("/>)";
        if (list.edges.size() <= MAX_WEIGHT_TEXTS && edge.weight) {
            out += R"(<text class="ovp-vt" x=")" + fixed1((x1 + x2) / 2 + 4) + R"(" y=")" + fixed1((y1 + y2) / 2 - 4) +
                   R"(" text-anchor="middle">)" + xml_escape(readable_number(*edge.weight, 4)) + "</text>";
        }
    }
    const double r = nodes.size() <= LARGE_NODE_LIMIT ? 13 : 9;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const auto [x, y] = at[i];
        if (contains(marks.ringed, nodes[i])) {
            out += R"(<circle class="ovp-k" cx=")" + fixed1(x) + R"(" cy=")" + fixed1(y) + R"(" r=")" + fixed1(r + 5) +
                   R"("/>)";
        }
        out += R"(<circle class=")" + std::string(contains(marks.filled, nodes[i]) ? "ovp-d" : "ovp-d4") + R"(" cx=")" +
               fixed1(x) + R"(" cy=")" + fixed1(y) + R"(" r=")" + plain_number(r) + R"("/><text class="ovp-bt" x=")" +
               fixed1(x) + R"(" y=")" + fixed1(y + 4.5) + R"(" text-anchor="middle">)" +
               xml_escape(cut_text(nodes[i], 4)) + "</text>";
        if (!marks.labels.empty()) {
            out += R"(<text class="ovp-vt" x=")" + fixed1(x) + R"(" y=")" + fixed1(y + r + 15) +
                   R"(" text-anchor="middle">)" + xml_escape(marks.labels[i]) + "</text>";
        }
    }
    return out;
}

}  // namespace

std::optional<FigureDraft> network_figure(const FigureContext& context) {
    std::optional<EdgeList> list = edges_from_inputs(context);
    if (!list) list = edges_from_answer(context);
    if (!list || list->edges.empty() || list->edges.size() > MAX_EDGES) return std::nullopt;
    const std::vector<std::string> nodes = node_names(list->edges);
    if (nodes.size() > MAX_NODES) return std::nullopt;
    const std::optional<std::vector<Pixel>> coordinates = node_coordinates(context, nodes);
    const std::optional<std::vector<Pixel>> placed = coordinates ? placed_at_coordinates(*coordinates) : std::nullopt;
    const std::vector<Pixel> at = placed ? *placed : placed_on_circle(nodes.size());
    NodeMarks marks;
    mark_answer_nodes(context, nodes, marks);
    mark_input_nodes(context, nodes, list->label, marks);

    const std::string edge_count = std::to_string(list->edges.size());
    const bool weighted =
        std::any_of(list->edges.begin(), list->edges.end(), [](const InputEdge& e) { return e.weight.has_value(); });
    FigureDraft draft;
    draft.body = drawn_graph(context, *list, nodes, at, marks);
    draft.title = list->from_input ? "The network of " + list->label + " (" + std::to_string(nodes.size()) +
                                         " nodes, " + edge_count + " edges)"
                                   : "The computed " + list->label + " as a graph";
    draft.description = "The " + edge_count + " edges as given" + (weighted ? " (weights written on them)" : "") +
                        ", drawn " + (placed ? "at the given coordinates" : "with the nodes on a circle") + ".";
    if (!marks.filled.empty())
        draft.description += " Filled: nodes named by the answer (" + join_texts(marks.filled, ", ") + ").";
    if (!marks.ringed.empty())
        draft.description += " Ringed: nodes named in the inputs (" + join_texts(marks.ringed, ", ") + ").";
    if (!marks.labels.empty()) draft.description += " Under each node: its " + marks.label_row + ".";
    return draft;
}

}  // namespace ov
