#include "engine/expr/formula_build.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "base/num/parse_float_text.h"

namespace ov {
namespace {

using Error = Unexpected<std::string>;

Error error(std::string text) { return Error{std::move(text)}; }

constexpr double E = 2.718281828459045;
constexpr double PI = 3.141592653589793;

// The names a "f" member may give, with the function each one builds.
constexpr std::array<std::pair<std::string_view, FormulaFn>, 14> PLAIN_FUNCTIONS{{
    {"sin", FormulaFn::Sin},
    {"cos", FormulaFn::Cos},
    {"tan", FormulaFn::Tan},
    {"exp", FormulaFn::Exp},
    {"log", FormulaFn::Log},
    {"Abs", FormulaFn::Abs},
    {"asin", FormulaFn::Asin},
    {"acos", FormulaFn::Acos},
    {"atan", FormulaFn::Atan},
    {"sinh", FormulaFn::Sinh},
    {"cosh", FormulaFn::Cosh},
    {"tanh", FormulaFn::Tanh},
    {"expm1", FormulaFn::Expm1},
    {"log1p", FormulaFn::Log1p},
}};
constexpr std::string_view LAMBERT_W = "LambertW";

// The nearest double of a JSON number, or none for anything else.
std::optional<double> number_of(const JsonValue& value) {
    if (!value.is_number()) return std::nullopt;
    return parse_float_text(value.as_number_text());
}

// An element of a "q" or "c" pair: a finite JSON number, else the default.
double pair_element(const JsonValue& value, double fallback) {
    const std::optional<double> number = number_of(value);
    return number && std::isfinite(*number) ? *number : fallback;
}

// Shortest round-trip digits without an exponent: "2", "0.5".
std::string plain_decimal(double value) {
    std::array<char, 400> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    return std::string(buffer.data(), written.ptr);
}

FormulaResult<FormulaTree> build_number(const JsonValue& value) {
    const std::optional<double> number = number_of(value);
    if (!number || !std::isfinite(*number)) return error("bad number");
    return FormulaTree{FormulaTree::Real{*number}};
}

FormulaResult<FormulaTree> build_constant(const std::string& name) {
    if (name == "e") return FormulaTree{FormulaTree::Real{E}};
    if (name == "pi") return FormulaTree{FormulaTree::Real{PI}};
    return error("unknown constant " + name);
}

FormulaResult<FormulaTree> build_ratio(const std::vector<JsonValue>& pair) {
    if (pair.size() < 2) return error("bad ratio");
    return FormulaTree{FormulaTree::Ratio{pair_element(pair[0], 0.0), pair_element(pair[1], 1.0)}};
}

FormulaResult<FormulaTree> build_complex(const JsonValue& value) {
    if (!value.is_array() || value.items().size() < 2) return error("bad complex");
    const std::vector<JsonValue>& pair = value.items();
    return FormulaTree{FormulaTree::ComplexConst{pair_element(pair[0], 0.0), pair_element(pair[1], 0.0)}};
}

FormulaResult<FormulaTree> build_power(const JsonValue& value) {
    FormulaResult<std::vector<FormulaTree>> nodes = build_arg_list(value);
    if (!nodes) return error(std::move(nodes).error());
    std::vector<FormulaTree>& operands = *nodes;
    if (operands.size() < 2) return error("bad power");
    const size_t last = operands.size() - 1;
    return FormulaTree::power(std::move(operands[last - 1]), std::move(operands[last]));
}

// The branch named by the second LambertW argument, {"n": 0} or {"n": -1}.
FormulaResult<FormulaFn> lambert_branch(const std::vector<JsonValue>& args) {
    if (args.size() == 1) return FormulaFn::LambertW0;
    const JsonValue* branch_member = args[1].is_object() ? args[1].find("n") : nullptr;
    const std::optional<double> branch = branch_member ? number_of(*branch_member) : std::nullopt;
    if (!branch) return error("bad LambertW branch");
    if (*branch == 0.0) return FormulaFn::LambertW0;
    if (*branch == -1.0) return FormulaFn::LambertWm1;
    return error("unsupported LambertW branch " + plain_decimal(*branch));
}

FormulaResult<FormulaFn> function_named(const std::string& name, const JsonValue& args) {
    if (name == LAMBERT_W) {
        if (!args.is_array() || args.items().empty() || args.items().size() > 2) {
            return error("bad LambertW arguments");
        }
        return lambert_branch(args.items());
    }
    for (const auto& [known, function] : PLAIN_FUNCTIONS) {
        if (name == known) return function;
    }
    return error("unsupported function " + name);
}

FormulaResult<FormulaTree> build_call(const JsonValue& name_value, const JsonValue& args_value) {
    const std::string name = name_value.is_string() ? name_value.as_string() : std::string();
    FormulaResult<FormulaFn> function = function_named(name, args_value);
    if (!function) return error(std::move(function).error());
    FormulaResult<std::vector<FormulaTree>> args = build_arg_list(args_value);
    if (!args) return error(std::move(args).error());
    return FormulaTree{FormulaTree::Call{*function, std::move(*args)}};
}

template <class Node>
FormulaResult<FormulaTree> build_list_node(const JsonValue& value) {
    FormulaResult<std::vector<FormulaTree>> nodes = build_arg_list(value);
    if (!nodes) return error(std::move(nodes).error());
    return FormulaTree{Node{std::move(*nodes)}};
}

}  // namespace

FormulaResult<FormulaTree> build_expr(const JsonValue& node) {
    if (!node.is_object()) return error("an expression node must be an object");
    if (const JsonValue* value = node.find("n")) return build_number(*value);
    if (const JsonValue* value = node.find("k"); value && value->is_string()) return build_constant(value->as_string());
    if (const JsonValue* value = node.find("q"); value && value->is_array()) return build_ratio(value->items());
    if (const JsonValue* value = node.find("c")) return build_complex(*value);
    if (const JsonValue* value = node.find("s")) {
        if (!value->is_string()) return error("bad symbol");
        return FormulaTree{FormulaTree::Var{value->as_string()}};
    }
    if (const JsonValue* value = node.find("+")) return build_list_node<FormulaTree::Sum>(*value);
    if (const JsonValue* value = node.find("*")) return build_list_node<FormulaTree::Product>(*value);
    if (const JsonValue* value = node.find("^")) return build_power(*value);
    const JsonValue* name = node.find("f");
    const JsonValue* args = node.find("a");
    if (name && args) return build_call(*name, *args);
    return error("unknown expression node");
}

FormulaResult<std::vector<FormulaTree>> build_expr_list(const std::vector<JsonValue>& nodes) {
    std::vector<FormulaTree> trees;
    trees.reserve(nodes.size());
    for (const JsonValue& node : nodes) {
        FormulaResult<FormulaTree> tree = build_expr(node);
        if (!tree) return error(std::move(tree).error());
        trees.push_back(std::move(*tree));
    }
    return trees;
}

FormulaResult<std::vector<FormulaTree>> build_arg_list(const JsonValue& value) {
    if (!value.is_array()) return error("bad list");
    return build_expr_list(value.items());
}

}  // namespace ov
