#include "runtime/py/work_budget.h"
#include "symbolic/sym/canonical.h"
#include "symbolic/sym/node_memo.h"
#include "symbolic/sym/sym.h"

namespace ov {
namespace {

using Rewrite = Expected<Expr, PyErr>;

// Substitutes the symbols of the pairs, each shared subtree once; every node visit is a step
// of the thread's work budget.
class Substituter {
public:
    explicit Substituter(const SubsPairs& pairs) : pairs_(pairs) {}

    Rewrite rewrite(const Expr& e) {
        if (std::optional<PyErr> limit = work_step()) return fail(std::move(*limit));
        if (e.kind == ExprKind::Symbol) {
            for (const auto& [name, replacement] : pairs_)
                if (*name == *e.name) return replacement;
            return e;
        }
        if (!e.children) return e;
        if (const Expr* known = memo_.find(e)) return *known;
        Rewrite rewritten = rebuilt(e);
        if (rewritten) memo_.keep(e, *rewritten);
        return rewritten;
    }

private:
    Rewrite rebuilt(const Expr& e) {
        std::vector<Expr> children;
        for (const Expr& child : *e.children) {
            Rewrite rewritten = rewrite(child);
            if (!rewritten) return rewritten;
            children.push_back(std::move(*rewritten));
        }
        switch (e.kind) {
            case ExprKind::Add: return make_add(std::move(children));
            case ExprKind::Mul: return make_mul(std::move(children));
            case ExprKind::Pow: return make_pow(std::move(children[0]), std::move(children[1]));
            default: return make_function(func_kind(e), std::move(children[0]));
        }
    }

    const SubsPairs& pairs_;
    NodeMemo<Expr> memo_;
};

}  // namespace

Expected<Expr, PyErr> expr_subs(const Expr& e, const SubsPairs& pairs) { return Substituter(pairs).rewrite(e); }

}  // namespace ov
