#include <algorithm>
#include <iterator>
#include <map>

#include "symbolic/sym/canonical.h"

namespace ov {
namespace {

using ExprMap = std::map<Expr, mpq_class, decltype(&expr_less)>;

void flatten_into(std::vector<Expr>& out, std::vector<Expr> operands, ExprKind kind) {
    for (Expr& e : operands) {
        if (e.kind == kind)
            out.insert(out.end(), e.children->begin(), e.children->end());
        else
            out.push_back(std::move(e));
    }
}

bool any_of_kind(const std::vector<Expr>& list, ExprKind kind) {
    return std::any_of(list.begin(), list.end(), [kind](const Expr& e) { return e.kind == kind; });
}

void sort_terms(std::vector<Expr>& list) { std::stable_sort(list.begin(), list.end(), expr_less); }

// Splits a factor into the base and exponent under which like factors collect.
std::pair<Expr, Expr> base_and_exponent(const Expr& f) {
    if (f.kind == ExprKind::Pow) return {pow_base(f), pow_exponent(f)};
    if (f.kind == ExprKind::Function && func_kind(f) == FuncKind::Exp)
        return {expr_constant(ExprKind::E), function_argument(f)};
    return {f, expr_number(1)};
}

// A product with this many factors or more takes in a few more by merging, not by sorting anew.
constexpr std::size_t MERGE_FACTOR_COUNT = 8;

// Two trees of different heights differ: most comparisons between the factors of a long
// product end there, without walking the trees.
bool same_tree(const Expr& a, const Expr& b) { return a.height == b.height && expr_order(a, b) == 0; }

// The product of a long canonical product and a few factors none of which shares a base
// with it: the sorted factor lists merged, the coefficients multiplied. None when some
// factor would combine with another, which the full construction handles.
std::optional<Expr> merged_product(const Expr& product, const Expr& extra) {
    auto [c, rest] = split_coeff(product);
    auto [d, extra_rest] = split_coeff(extra);
    if (rest.kind != ExprKind::Mul || rest.children->size() < MERGE_FACTOR_COUNT) return std::nullopt;
    std::vector<Expr> single;
    const std::vector<Expr>& added = extra_rest.kind == ExprKind::Mul ? *extra_rest.children : (single = {extra_rest});
    for (const Expr& f : added) {
        if (f.kind == ExprKind::Number || f.kind == ExprKind::NaN || f.kind == ExprKind::ComplexInfinity)
            return std::nullopt;
        const Expr base = base_and_exponent(f).first;
        for (const Expr& g : *rest.children)
            if (same_tree(base, base_and_exponent(g).first)) return std::nullopt;
    }
    std::vector<Expr> factors;
    const mpq_class coefficient = c * d;
    if (coefficient != 1) factors.push_back(expr_number(coefficient));
    std::merge(rest.children->begin(), rest.children->end(), added.begin(), added.end(), std::back_inserter(factors),
               expr_less);
    return raw_node(ExprKind::Mul, std::move(factors));
}

Expr distribute(const mpq_class& c, const Expr& sum) {
    std::vector<Expr> terms;
    for (const Expr& t : *sum.children) terms.push_back(make_mul({expr_number(c), t}));
    return make_add(std::move(terms));
}

}  // namespace

Expr expr_rational(long numerator, long denominator) {
    mpq_class q(numerator, denominator);
    q.canonicalize();
    return expr_number(std::move(q));
}

std::pair<mpq_class, Expr> split_coeff(const Expr& e) {
    if (e.kind == ExprKind::Number) return {e.number, expr_number(1)};
    if (e.kind == ExprKind::Mul && (*e.children)[0].kind == ExprKind::Number) {
        const std::vector<Expr>& f = *e.children;
        if (f.size() == 2) return {f[0].number, f[1]};
        return {f[0].number, raw_node(ExprKind::Mul, std::vector<Expr>(f.begin() + 1, f.end()))};
    }
    return {mpq_class(1), e};
}

Expr coeff_times_term(mpq_class c, Expr t) {
    if (c == 0) return expr_number(0);
    if (is_one(t)) return expr_number(std::move(c));
    if (c == 1) return t;
    if (t.kind == ExprKind::Add) return distribute(c, t);
    std::vector<Expr> factors{expr_number(std::move(c))};
    if (t.kind == ExprKind::Mul)
        factors.insert(factors.end(), t.children->begin(), t.children->end());
    else
        factors.push_back(std::move(t));
    return raw_node(ExprKind::Mul, std::move(factors));
}

Expr make_add(std::vector<Expr> operands) {
    std::vector<Expr> flat;
    flatten_into(flat, std::move(operands), ExprKind::Add);
    if (any_of_kind(flat, ExprKind::NaN)) return expr_constant(ExprKind::NaN);
    const auto infinities =
        std::count_if(flat.begin(), flat.end(), [](const Expr& e) { return e.kind == ExprKind::ComplexInfinity; });
    if (infinities > 1) return expr_constant(ExprKind::NaN);
    if (infinities == 1) return expr_constant(ExprKind::ComplexInfinity);

    mpq_class constant = 0;
    ExprMap like_terms(expr_less);
    for (const Expr& e : flat) {
        if (e.kind == ExprKind::Number) {
            constant += e.number;
            continue;
        }
        auto [coefficient, rest] = split_coeff(e);
        auto [it, fresh] = like_terms.try_emplace(std::move(rest), coefficient);
        if (!fresh) it->second += coefficient;
    }
    std::vector<Expr> terms;
    if (constant != 0) terms.push_back(expr_number(constant));
    for (auto& [rest, coefficient] : like_terms)
        if (coefficient != 0) terms.push_back(coeff_times_term(coefficient, rest));
    if (terms.empty()) return expr_number(0);
    if (terms.size() == 1) return std::move(terms[0]);
    sort_terms(terms);
    return raw_node(ExprKind::Add, std::move(terms));
}

Expr make_mul(std::vector<Expr> operands) {
    if (operands.size() == 2 && !is_number(operands[0], 0) && !is_number(operands[1], 0)) {
        if (std::optional<Expr> merged = merged_product(operands[0], operands[1])) return std::move(*merged);
        if (std::optional<Expr> merged = merged_product(operands[1], operands[0])) return std::move(*merged);
    }
    std::vector<Expr> flat;
    flatten_into(flat, std::move(operands), ExprKind::Mul);
    if (any_of_kind(flat, ExprKind::NaN)) return expr_constant(ExprKind::NaN);
    const bool has_zero = std::any_of(flat.begin(), flat.end(), [](const Expr& e) { return is_number(e, 0); });
    if (any_of_kind(flat, ExprKind::ComplexInfinity))
        return expr_constant(has_zero ? ExprKind::NaN : ExprKind::ComplexInfinity);
    if (has_zero) return expr_number(0);

    mpq_class coefficient = 1;
    std::map<Expr, std::vector<Expr>, decltype(&expr_less)> like_bases(expr_less);
    for (const Expr& f : flat) {
        if (f.kind == ExprKind::Number) {
            coefficient *= f.number;
            continue;
        }
        auto [base, exponent] = base_and_exponent(f);
        like_bases[std::move(base)].push_back(std::move(exponent));
    }
    std::vector<Expr> factors;
    for (auto& [base, exponents] : like_bases) {
        Expr power = make_pow(base, make_add(std::move(exponents)));
        if (power.kind == ExprKind::Number) {
            coefficient *= power.number;
        } else if (power.kind == ExprKind::Mul) {
            for (const Expr& f : *power.children) {
                if (f.kind == ExprKind::Number)
                    coefficient *= f.number;
                else
                    factors.push_back(f);
            }
        } else if (power.kind == ExprKind::ComplexInfinity) {
            return power;
        } else {
            factors.push_back(std::move(power));
        }
    }
    if (coefficient == 0) return expr_number(0);
    if (factors.size() > 1) sort_terms(factors);
    if (factors.empty()) return expr_number(coefficient);
    if (factors.size() == 1) {
        if (coefficient == 1) return std::move(factors[0]);
        if (factors[0].kind == ExprKind::Add) return distribute(coefficient, factors[0]);
        return raw_node(ExprKind::Mul, {expr_number(coefficient), std::move(factors[0])});
    }
    if (coefficient != 1) factors.insert(factors.begin(), expr_number(coefficient));
    return raw_node(ExprKind::Mul, std::move(factors));
}

Expr expr_mul2(Expr a, Expr b) { return make_mul({std::move(a), std::move(b)}); }

Expr expr_div(Expr a, Expr b) { return make_mul({std::move(a), make_pow(std::move(b), expr_number(-1))}); }

Expr expr_neg(Expr e) { return make_mul({expr_number(-1), std::move(e)}); }

Expr expr_sqrt(Expr x) { return make_pow(std::move(x), expr_rational(1, 2)); }

bool has_negative_sign(const Expr& e) {
    if (split_coeff(e).first < 0) return true;
    if (e.kind != ExprKind::Add) return false;
    for (const Expr& t : *e.children)
        if (t.kind != ExprKind::Number) return split_coeff(t).first < 0;
    return false;
}

}  // namespace ov
