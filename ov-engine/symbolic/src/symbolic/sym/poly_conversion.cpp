#include "symbolic/sym/node_memo.h"
#include "symbolic/sym/poly.h"
#include "symbolic/sym/poly_work.h"
#include "symbolic/sym/sym.h"
#include "symbolic/sym/work_meter.h"

namespace ov {
namespace {

// Exponents above this make a power too large to be worth multiplying out.
constexpr long MAX_POLY_EXPONENT = 512;

ExprCoefficients coeff_sum(const ExprCoefficients& a, const ExprCoefficients& b) {
    ExprCoefficients sum(std::max(a.size(), b.size()), expr_number(0));
    for (std::size_t k = 0; k < sum.size(); ++k)
        sum[k] = make_add({k < a.size() ? a[k] : expr_number(0), k < b.size() ? b[k] : expr_number(0)});
    return sum;
}

// The size in bits of the largest number in the coefficients.
std::uint64_t coefficient_bits(const ExprCoefficients& c) {
    std::uint64_t bits = 1;
    for (const Expr& e : c) bits = std::max(bits, e.number_bits);
    return bits;
}

// Converts an expression into its coefficients in one generator. Each shared subtree is
// converted once; every node visit is a unit of work, and every sum, product and power of
// coefficient vectors is weighed before it is formed, as polynomial products are.
class PolyConverter {
public:
    explicit PolyConverter(const std::string& generator) : generator_(generator) {}

    ExprPolyConversion convert(const Expr& e) {
        if (!meter_.take(1)) return polynomial_too_large();
        if (!contains_generator(e)) return std::optional<ExprCoefficients>(ExprCoefficients{e});
        if (const std::optional<ExprCoefficients>* known = memo_.find(e)) return *known;
        ExprPolyConversion converted = convert_node(e);
        if (converted) memo_.keep(e, *converted);
        return converted;
    }

private:
    bool contains_generator(const Expr& e) {
        if (e.kind == ExprKind::Symbol) return *e.name == generator_;
        if (!e.children) return false;
        if (const bool* known = contains_.find(e)) return *known;
        bool found = false;
        for (const Expr& child : *e.children) found = found || contains_generator(child);
        contains_.keep(e, found);
        return found;
    }

    ExprPolyConversion convert_node(const Expr& e) {
        switch (e.kind) {
            case ExprKind::Symbol:
                return std::optional<ExprCoefficients>(ExprCoefficients{expr_number(0), expr_number(1)});
            case ExprKind::Add:
            case ExprKind::Mul: return combined(e);
            case ExprKind::Pow: return power(e);
            default: return std::optional<ExprCoefficients>();
        }
    }

    ExprPolyConversion combined(const Expr& e) {
        const bool add = e.kind == ExprKind::Add;
        ExprCoefficients acc{expr_number(add ? 0 : 1)};
        for (const Expr& child : *e.children) {
            ExprPolyConversion part = convert(child);
            if (!part || !*part) return part;
            const std::uint64_t units =
                add ? std::max(acc.size(), (*part)->size())
                    : product_units(acc.size(), coefficient_bits(acc), (*part)->size(), coefficient_bits(**part));
            if (!meter_.take(units)) return polynomial_too_large();
            acc = add ? coeff_sum(acc, **part) : coeff_product(acc, **part);
        }
        return std::optional<ExprCoefficients>(std::move(acc));
    }

    ExprPolyConversion power(const Expr& e) {
        const Expr& n = pow_exponent(e);
        if (n.kind != ExprKind::Number || !is_integer(n.number) || n.number < 0 || n.number > MAX_POLY_EXPONENT)
            return std::optional<ExprCoefficients>();
        ExprPolyConversion base = convert(pow_base(e));
        if (!base || !*base) return base;
        const long count = n.number.get_num().get_si();
        if (!meter_.take(power_units((*base)->size(), coefficient_bits(**base), static_cast<std::uint64_t>(count))))
            return polynomial_too_large();
        ExprCoefficients acc{expr_number(1)};
        for (long k = count; k > 0; --k) acc = coeff_product(acc, **base);
        return std::optional<ExprCoefficients>(std::move(acc));
    }

    const std::string& generator_;
    WorkMeter meter_{MAX_POLY_UNITS};
    NodeMemo<bool> contains_;
    NodeMemo<std::optional<ExprCoefficients>> memo_;
};

}  // namespace

ExprPolyConversion expr_to_poly(const Expr& e, const std::string& generator) {
    return PolyConverter(generator).convert(e);
}

Expected<RationalConversion, PyErr> to_rational_poly(const Expr& e, SharedText generator) {
    ExprPolyConversion coefficients = expr_to_poly(e, *generator);
    if (!coefficients) return fail(coefficients.error());
    if (!*coefficients) return RationalConversion(NotPolynomial::NotPolynomial);
    Coefficients rational;
    for (const Expr& c : **coefficients) {
        if (c.kind != ExprKind::Number) return RationalConversion(NotPolynomial::NonRational);
        rational.push_back(c.number);
    }
    return RationalConversion(poly_from_coeffs(std::move(rational), std::move(generator)));
}

}  // namespace ov
