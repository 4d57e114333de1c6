#include "symbolic/sym/canonical.h"
#include "symbolic/sym/node_memo.h"
#include "symbolic/sym/sym.h"
#include "symbolic/sym/work_meter.h"

namespace ov {
namespace {

// Powers of sums above this stay unexpanded: the term count grows with the exponent.
constexpr long MAX_EXPANDED_EXPONENT = 64;
// The products one expansion may form, a limb of coefficient beyond the first counting as
// one more: enough for (x + y + 1)**40 or (x + y + z + 1)**20, and about a second of work.
constexpr std::uint64_t MAX_EXPANSION_UNITS = 100'000;

using Expansion = Expected<Expr, PyErr>;

Unexpected<PyErr> expansion_too_large() { return fail(PyErrKind::Value, "the expansion is too large"); }

const std::vector<Expr>& terms_of(const Expr& e, std::vector<Expr>& single) {
    if (e.kind == ExprKind::Add) return *e.children;
    single = {e};
    return single;
}

std::uint64_t extra_limbs(const std::vector<Expr>& terms) {
    std::uint64_t sum = 0;
    for (const Expr& t : terms) sum = saturating_add(sum, coefficient_extra_limbs(t));
    return sum;
}

// The sum of the products of every term of a with every term of b.
Expr product_of_terms(const std::vector<Expr>& a_terms, const std::vector<Expr>& b_terms) {
    std::vector<Expr> products;
    products.reserve(a_terms.size() * b_terms.size());
    for (const Expr& ta : a_terms)
        for (const Expr& tb : b_terms) products.push_back(expr_mul2(ta, tb));
    return make_add(std::move(products));
}

// Every node visit is a unit of work, and each shared subtree is expanded once.
class Expander {
public:
    Expansion expand(const Expr& e) {
        if (!meter_.take(1)) return expansion_too_large();
        if (const Expr* known = memo_.find(e)) return *known;
        Expansion expanded = expand_node(e);
        if (expanded) memo_.keep(e, *expanded);
        return expanded;
    }

private:
    Expansion expand_node(const Expr& e) {
        switch (e.kind) {
            case ExprKind::Add:
            case ExprKind::Function: return rebuilt(e);
            case ExprKind::Mul: {
                Expr product = expr_number(1);
                for (const Expr& f : *e.children) {
                    Expansion factor = expand(f);
                    if (!factor) return factor;
                    Expansion next = product_of(product, *factor);
                    if (!next) return next;
                    product = std::move(*next);
                }
                return product;
            }
            case ExprKind::Pow: return power(e);
            default: return e;
        }
    }

    // The products of every term of a with every term of b, collected; the work is taken
    // before any product is formed.
    Expansion product_of(const Expr& a, const Expr& b) {
        std::vector<Expr> a_single;
        std::vector<Expr> b_single;
        const std::vector<Expr>& a_terms = terms_of(a, a_single);
        const std::vector<Expr>& b_terms = terms_of(b, b_single);
        const std::uint64_t units =
            saturating_add(saturating_mul(a_terms.size(), b_terms.size()),
                           saturating_add(saturating_mul(b_terms.size(), extra_limbs(a_terms)),
                                          saturating_mul(a_terms.size(), extra_limbs(b_terms))));
        if (!meter_.take(units)) return expansion_too_large();
        return product_of_terms(a_terms, b_terms);
    }

    Expansion power(const Expr& e) {
        Expansion base = expand(pow_base(e));
        if (!base) return base;
        const Expr& n = pow_exponent(e);
        if (base->kind != ExprKind::Add || n.kind != ExprKind::Number || !is_integer(n.number) || n.number < 1 ||
            n.number > MAX_EXPANDED_EXPONENT)
            return make_pow(std::move(*base), n);
        const std::uint64_t base_terms = base->children->size();
        Expr power = expr_number(1);
        for (long k = n.number.get_num().get_si(); k > 0; --k) {
            // Each further power has at least the terms of this one: what cannot fit is refused now.
            const std::uint64_t terms = power.kind == ExprKind::Add ? power.children->size() : 1;
            if (!meter_.affords(saturating_mul(saturating_mul(terms, base_terms), k))) return expansion_too_large();
            Expansion next = product_of(power, *base);
            if (!next) return next;
            power = std::move(*next);
        }
        return power;
    }

    Expansion rebuilt(const Expr& e) {
        std::vector<Expr> children;
        for (const Expr& child : *e.children) {
            Expansion expanded = expand(child);
            if (!expanded) return expanded;
            children.push_back(std::move(*expanded));
        }
        if (e.kind == ExprKind::Add) return make_add(std::move(children));
        return make_function(func_kind(e), std::move(children[0]));
    }

    WorkMeter meter_{MAX_EXPANSION_UNITS};
    NodeMemo<Expr> memo_;
};

}  // namespace

Expected<Expr, PyErr> expr_expand(const Expr& e) { return Expander().expand(e); }

}  // namespace ov
