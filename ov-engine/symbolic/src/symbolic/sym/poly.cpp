#include "symbolic/sym/poly.h"

#include <algorithm>

#include "symbolic/sym/sym.h"

namespace ov {

Poly poly_from_coeffs(Coefficients coefficients, SharedText generator) {
    while (!coefficients.empty() && coefficients.back() == 0) coefficients.pop_back();
    return Poly{std::move(generator), std::move(coefficients), nullptr};
}

Poly poly_add(const Poly& p, const Coefficients& q) {
    Coefficients sum(std::max(p.coefficients.size(), q.size()));
    for (std::size_t i = 0; i < sum.size(); ++i) {
        if (i < p.coefficients.size()) sum[i] += p.coefficients[i];
        if (i < q.size()) sum[i] += q[i];
    }
    return poly_from_coeffs(std::move(sum), p.generator);
}

Poly poly_neg(const Poly& p) {
    Coefficients negated;
    for (const mpq_class& c : p.coefficients) negated.push_back(-c);
    return poly_from_coeffs(std::move(negated), p.generator);
}

Poly poly_mul(const Poly& p, const Coefficients& q) {
    if (p.coefficients.empty() || q.empty()) return poly_from_coeffs({}, p.generator);
    Coefficients product(p.coefficients.size() + q.size() - 1);
    for (std::size_t i = 0; i < p.coefficients.size(); ++i)
        for (std::size_t j = 0; j < q.size(); ++j) product[i + j] += p.coefficients[i] * q[j];
    return poly_from_coeffs(std::move(product), p.generator);
}

Poly poly_pow(const Poly& p, std::uint32_t n) {
    Poly power = poly_from_coeffs({mpq_class(1)}, p.generator);
    for (std::uint32_t k = 0; k < n; ++k) power = poly_mul(power, p.coefficients);
    return power;
}

Poly poly_monic(const Poly& p) {
    if (p.coefficients.empty()) return p;
    const mpq_class reciprocal = 1 / p.coefficients.back();
    Coefficients scaled;
    for (const mpq_class& c : p.coefficients) scaled.push_back(c * reciprocal);
    return poly_from_coeffs(std::move(scaled), p.generator);
}

Poly poly_diff(const Poly& p) {
    Coefficients derivative;
    for (std::size_t power = 1; power < p.coefficients.size(); ++power)
        derivative.push_back(p.coefficients[power] * static_cast<long>(power));
    return poly_from_coeffs(std::move(derivative), p.generator);
}

Expr poly_to_expr(const Poly& p) {
    std::vector<Expr> terms;
    for (std::size_t i = 0; i < p.coefficients.size(); ++i)
        if (p.coefficients[i] != 0)
            terms.push_back(make_mul({expr_number(p.coefficients[i]),
                                      make_pow(expr_symbol(*p.generator), expr_number(static_cast<long>(i)))}));
    return make_add(std::move(terms));
}

bool expr_contains_symbol(const Expr& e, const std::string& name) {
    const std::vector<std::string> names = expr_free_symbols(e);
    return std::find(names.begin(), names.end(), name) != names.end();
}

ExprCoefficients coeff_product(const ExprCoefficients& a, const ExprCoefficients& b) {
    ExprCoefficients product(a.size() + b.size() - 1, expr_number(0));
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j) product[i + j] = make_add({product[i + j], make_mul({a[i], b[j]})});
    return product;
}

}  // namespace ov
