#include <algorithm>
#include <unordered_set>
#include <utility>

#include "symbolic/sym/canonical.h"

namespace ov {
namespace {

constexpr std::string_view FUNC_NAMES[] = {"sin",  "cos",  "tan",  "sec",  "csc", "cot", "asin", "acos",
                                           "atan", "sinh", "cosh", "tanh", "exp", "log", "Abs"};

int sign_of(int c) { return (c > 0) - (c < 0); }

// Compares two trees structurally. Trees built by code can hold the same subtree many times
// over, and two such trees built apart share no node, so walking every path of both takes time
// exponential in their size. Past a number of node visits, pairs of subtrees found equal are
// remembered and never compared again; a difference ends the whole comparison at once.
class TreeOrder {
public:
    int compare(const Expr& a, const Expr& b) {
        if (a.kind != b.kind) return a.kind < b.kind ? -1 : 1;
        switch (a.kind) {
            case ExprKind::Number: return sign_of(cmp(a.number, b.number));
            case ExprKind::Symbol: return sign_of(a.name->compare(*b.name));
            case ExprKind::Function:
                // Equal names are the common case, and cheaper to tell than the kinds.
                if (a.name != b.name && *a.name != *b.name) return func_kind(a) < func_kind(b) ? -1 : 1;
                return compare_children(a, b);
            case ExprKind::Add:
            case ExprKind::Mul:
            case ExprKind::Pow: return compare_children(a, b);
            case ExprKind::Pi:
            case ExprKind::E:
            case ExprKind::ComplexInfinity:
            case ExprKind::NaN: return 0;
        }
        return 0;
    }

private:
    // Visits after which equal pairs are remembered: far more than any tree walked path by
    // path in ordinary use, so ordinary comparisons allocate nothing.
    static constexpr std::size_t REMEMBER_AFTER_VISITS = 4096;

    using NodePair = std::pair<const void*, const void*>;
    struct NodePairHash {
        std::size_t operator()(const NodePair& p) const {
            return std::hash<const void*>()(p.first) * 31 + std::hash<const void*>()(p.second);
        }
    };

    // Operand lists element by element, the first difference deciding, a prefix first.
    int compare_children(const Expr& a, const Expr& b) {
        if (a.children == b.children) return 0;
        const NodePair pair{a.children.get(), b.children.get()};
        if (++visits_ > REMEMBER_AFTER_VISITS && equal_pairs_.contains(pair)) return 0;
        const std::vector<Expr>& x = *a.children;
        const std::vector<Expr>& y = *b.children;
        const std::size_t n = std::min(x.size(), y.size());
        for (std::size_t i = 0; i < n; ++i)
            if (const int c = compare(x[i], y[i])) return c;
        const int c = sign_of(static_cast<int>(x.size() > y.size()) - static_cast<int>(x.size() < y.size()));
        if (c == 0 && visits_ > REMEMBER_AFTER_VISITS) equal_pairs_.insert(pair);
        return c;
    }

    std::size_t visits_ = 0;
    std::unordered_set<NodePair, NodePairHash> equal_pairs_;
};

}  // namespace

std::string_view func_name(FuncKind kind) { return FUNC_NAMES[static_cast<std::size_t>(kind)]; }

std::optional<FuncKind> func_kind_named(std::string_view name) {
    for (std::size_t i = 0; i < std::size(FUNC_NAMES); ++i)
        if (FUNC_NAMES[i] == name) return static_cast<FuncKind>(i);
    return std::nullopt;
}

FuncKind func_kind(const Expr& e) { return func_kind_named(*e.name).value_or(FuncKind::Sin); }

Expr raw_node(ExprKind kind, std::vector<Expr> children) {
    std::uint32_t height = 0;
    std::uint64_t number_bits = 1;
    for (const Expr& child : children) {
        height = std::max(height, child.height);
        number_bits = std::max(number_bits, child.number_bits);
    }
    return Expr{kind,       {},         nullptr, std::make_shared<const std::vector<Expr>>(std::move(children)),
                height + 1, number_bits};
}

Expr raw_function(FuncKind kind, Expr argument) {
    Expr e = raw_node(ExprKind::Function, {std::move(argument)});
    e.name = std::make_shared<const std::string>(func_name(kind));
    return e;
}

bool is_number(const Expr& e, const mpq_class& q) { return e.kind == ExprKind::Number && e.number == q; }

int expr_order(const Expr& a, const Expr& b) { return TreeOrder().compare(a, b); }

}  // namespace ov
