#include "notation/math_notation.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "base/lib/english_words.h"

namespace desktop {
namespace {

using ov::JsonValue;
using Problem = std::optional<std::string>;

// How the arguments of a kind are checked: it takes `min_arguments` to `max_arguments`; the
// first `texts` are texts and the ones after them up to `last_node` nodes (null allowed where
// `null_nodes`); any further ones are not looked at.
struct KindShape {
    std::string_view kind;
    std::size_t min_arguments;
    std::size_t max_arguments;
    std::size_t texts;
    std::size_t last_node;
    bool null_nodes;
};

constexpr std::size_t ANY = std::numeric_limits<std::size_t>::max();

constexpr KindShape SHAPES[] = {
    {"i", 0, ANY, 1, 1, false}, {"k", 0, ANY, 1, 1, false}, {"n", 0, ANY, 1, 1, false}, {"o", 0, ANY, 1, 1, false},
    {"p", 0, ANY, 1, 1, false}, {"r", 0, ANY, 1, 1, false}, {"t", 0, ANY, 1, 1, false}, {"q", 1, ANY, 0, 2, false},
    {"f", 2, ANY, 0, 2, false}, {"^", 2, 2, 0, 2, false},   {"_", 2, 2, 0, 2, false},   {"^_", 3, 3, 0, 3, false},
    {"a", 2, 2, 1, 2, false},   {"d", 3, 3, 2, 3, false},   {"L", 3, 3, 1, 3, true},
};

// The shape of this kind with this many arguments; null for a kind or count it does not take.
const KindShape* find_shape(std::string_view kind, std::size_t arguments) {
    for (const KindShape& shape : SHAPES) {
        if (shape.kind == kind && arguments >= shape.min_arguments && arguments <= shape.max_arguments) return &shape;
    }
    return nullptr;
}

std::string unknown_node(std::string_view kind, std::size_t arguments) {
    return "unknown node " + std::string(kind) + " with " + ov::counted(arguments, "argument", "arguments");
}

std::string text_problem(std::string_view kind) { return std::string(kind) + ": text"; }

bool is_text_at(const std::vector<JsonValue>& items, std::size_t index) {
    return index < items.size() && items[index].is_string();
}

// Checks a tree node by node in document order, counting the nodes against the bound.
class Checker {
public:
    Problem check(const JsonValue& node, int depth) {
        if (Problem problem = check_bounds(node, depth)) return problem;
        const std::vector<JsonValue>& items = node.items();
        const std::string_view kind = items[0].as_string();
        const std::size_t arguments = items.size() - 1;
        if (kind == "g") return check_row(items, depth);
        if (kind == "s") return check_space(items);
        if (kind == "m" && arguments >= 3) return check_matrix(items, depth);
        const KindShape* shape = find_shape(kind, arguments);
        if (shape == nullptr) return unknown_node(kind, arguments);
        return check_arguments(*shape, items, depth);
    }

private:
    // A node at all, within the depth and the node count.
    Problem check_bounds(const JsonValue& node, int depth) {
        if (!is_node(node)) return "not a node: " + ov::write_json(node);
        if (depth > MAX_NODE_DEPTH) return "nested more than " + std::to_string(MAX_NODE_DEPTH) + " levels deep";
        if (++nodes_ > MAX_NODE_COUNT) return "more than " + std::to_string(MAX_NODE_COUNT) + " nodes";
        return std::nullopt;
    }

    Problem check_all(const std::vector<JsonValue>& nodes, int depth) {
        for (const JsonValue& node : nodes) {
            if (Problem problem = check(node, depth)) return problem;
        }
        return std::nullopt;
    }

    // ["g", [nodes...]]
    Problem check_row(const std::vector<JsonValue>& items, int depth) {
        if (items.size() < 2 || !items[1].is_array()) return "g: row";
        return check_all(items[1].items(), depth + 1);
    }

    // ["s", em], a finite width.
    static Problem check_space(const std::vector<JsonValue>& items) {
        if (items.size() < 2 || !items[1].is_number() || !std::isfinite(items[1].number_value())) return "s: em";
        return std::nullopt;
    }

    // ["m", [[cells...]...], text, text, ...]: the cells first, then the two texts.
    Problem check_matrix(const std::vector<JsonValue>& items, int depth) {
        if (!items[1].is_array()) return "m: rows";
        for (const JsonValue& row : items[1].items()) {
            if (!row.is_array()) return "m: row";
            if (Problem problem = check_all(row.items(), depth + 1)) return problem;
        }
        if (!is_text_at(items, 2) || !is_text_at(items, 3)) return text_problem("m");
        return std::nullopt;
    }

    // The texts of a kind first, then its nodes in order.
    Problem check_arguments(const KindShape& shape, const std::vector<JsonValue>& items, int depth) {
        for (std::size_t index = 1; index <= shape.texts; ++index) {
            if (!is_text_at(items, index)) return text_problem(shape.kind);
        }
        for (std::size_t index = shape.texts + 1; index <= shape.last_node && index < items.size(); ++index) {
            if (shape.null_nodes && items[index].is_null()) continue;
            if (Problem problem = check(items[index], depth + 1)) return problem;
        }
        return std::nullopt;
    }

    int nodes_ = 0;
};

}  // namespace

bool is_node(const JsonValue& value) {
    return value.is_array() && !value.items().empty() && value.items()[0].is_string();
}

std::string_view node_kind(const JsonValue& value) {
    return is_node(value) ? std::string_view(value.items()[0].as_string()) : std::string_view();
}

const JsonValue* node_argument(const JsonValue& node, std::size_t index) {
    return node.is_array() && index < node.items().size() ? &node.items()[index] : nullptr;
}

std::string_view text_argument(const JsonValue& node, std::size_t index) {
    const JsonValue* argument = node_argument(node, index);
    return argument != nullptr && argument->is_string() ? std::string_view(argument->as_string()) : std::string_view();
}

std::optional<std::string> check_node(const JsonValue& node) { return Checker().check(node, 1); }

}  // namespace desktop
