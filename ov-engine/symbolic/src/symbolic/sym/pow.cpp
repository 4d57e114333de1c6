#include <climits>

#include "symbolic/sym/canonical.h"

namespace ov {
namespace {

// Exact powers larger than this many bits stay symbolic: beyond it a power costs more
// memory and time than any answer is worth, and the exponent can be as large as 2**63.
constexpr unsigned long MAX_EXACT_POWER_BITS = 1UL << 20;

bool fits_long(const mpz_class& z) { return mpz_fits_slong_p(z.get_mpz_t()) != 0; }

std::size_t bit_length(const mpz_class& z) { return mpz_sizeinbase(z.get_mpz_t(), 2); }

mpz_class power_of(const mpz_class& base, unsigned long exponent) {
    mpz_class out;
    mpz_pow_ui(out.get_mpz_t(), base.get_mpz_t(), exponent);
    return out;
}

// base**exponent for exponent >= 0, or none when the result would exceed the size cap.
std::optional<mpq_class> bounded_power(const mpq_class& base, unsigned long exponent) {
    const mpz_class& num = base.get_num();
    const mpz_class& den = base.get_den();
    if (abs(num) == 1 && den == 1) return mpq_class(num < 0 && exponent % 2 == 1 ? -1 : 1);
    if (num == 0) return mpq_class(exponent == 0 ? 1 : 0);
    const std::size_t bits = std::max(bit_length(num), bit_length(den));
    if (exponent > MAX_EXACT_POWER_BITS / bits) return std::nullopt;
    return mpq_class(power_of(num, exponent), power_of(den, exponent));
}

// b**k for a signed k: negative k raises the reciprocal.
std::optional<mpq_class> signed_power(const mpq_class& b, long k) {
    if (k >= 0) return bounded_power(b, static_cast<unsigned long>(k));
    return bounded_power(1 / b, static_cast<unsigned long>(-(k + 1)) + 1);
}

bool is_even_integer(const Expr& e) {
    return e.kind == ExprKind::Number && is_integer(e.number) && mpz_even_p(e.number.get_num_mpz_t());
}

}  // namespace

std::optional<Expr> exact_rational_pow(const mpq_class& b, const mpq_class& e) {
    const mpz_class& p = e.get_num();
    const mpz_class& q = e.get_den();
    if (q == 1) {
        if (!fits_long(p)) return std::nullopt;
        if (b == 0) return p > 0 ? expr_number(0) : expr_constant(ExprKind::ComplexInfinity);
        std::optional<mpq_class> value = signed_power(b, p.get_si());
        if (!value) return std::nullopt;
        return expr_number(std::move(*value));
    }
    if (b < 0) return std::nullopt;
    if (b == 0) return e > 0 ? expr_number(0) : expr_constant(ExprKind::ComplexInfinity);
    if (q > mpz_class(UINT32_MAX)) return std::nullopt;
    mpz_class k;
    mpz_fdiv_q(k.get_mpz_t(), p.get_mpz_t(), q.get_mpz_t());
    if (!fits_long(k)) return std::nullopt;
    const mpz_class r = p - k * q;
    const auto degree = static_cast<std::uint32_t>(q.get_ui());
    const unsigned long r_ui = r.get_ui();  // 0 < r < q < 2**32

    std::optional<mpq_class> whole = signed_power(b, k.get_si());
    if (!whole) return std::nullopt;
    auto [root_num, rest_num] = extract_perfect_power(b.get_num(), degree);
    auto [root_den, rest_den] = extract_perfect_power(b.get_den(), degree);
    // The roots are at most b's size, and r < q, so their r-th powers stay under b's size.
    mpq_class coefficient = *whole * mpq_class(power_of(root_num, r_ui), power_of(root_den, r_ui));
    coefficient.canonicalize();

    std::vector<Expr> leftovers;
    if (rest_num != 1)
        leftovers.push_back(raw_node(ExprKind::Pow, {expr_number(rest_num), expr_number(mpq_class(r, q))}));
    if (rest_den != 1)
        leftovers.push_back(raw_node(ExprKind::Pow, {expr_number(rest_den), expr_number(mpq_class(-r, q))}));
    if (leftovers.empty()) return expr_number(std::move(coefficient));
    if (leftovers.size() == 1) return coeff_times_term(std::move(coefficient), std::move(leftovers[0]));
    return coeff_times_term(std::move(coefficient), raw_node(ExprKind::Mul, std::move(leftovers)));
}

Expr make_pow(Expr b, Expr e) {
    if (b.kind == ExprKind::NaN || e.kind == ExprKind::NaN) return expr_constant(ExprKind::NaN);
    if (is_number(e, 0)) return expr_number(1);
    if (is_one(e)) return b;
    if (is_one(b)) return expr_number(1);
    if (b.kind == ExprKind::E) return make_function(FuncKind::Exp, std::move(e));
    if (b.kind == ExprKind::ComplexInfinity) {
        if (e.kind != ExprKind::Number) return expr_constant(ExprKind::NaN);
        return e.number < 0 ? expr_number(0) : expr_constant(ExprKind::ComplexInfinity);
    }
    if (b.kind == ExprKind::Function && func_kind(b) == FuncKind::Abs && is_even_integer(e))
        return make_pow(function_argument(b), std::move(e));
    if (is_number(e, mpq_class(1, 2)) && b.kind == ExprKind::Pow && is_even_integer(pow_exponent(b)) &&
        pow_exponent(b).number > 0 && !is_constant(pow_base(b)))
        return make_pow(make_function(FuncKind::Abs, pow_base(b)), expr_number(pow_exponent(b).number / 2));
    if (b.kind == ExprKind::Number && e.kind == ExprKind::Number) {
        if (std::optional<Expr> exact = exact_rational_pow(b.number, e.number)) return std::move(*exact);
        if (b.number == 0) return e.number < 0 ? expr_constant(ExprKind::ComplexInfinity) : expr_number(0);
    }
    if (e.kind == ExprKind::Number && is_integer(e.number)) {
        if (b.kind == ExprKind::Function && func_kind(b) == FuncKind::Exp)
            return make_function(FuncKind::Exp, expr_mul2(function_argument(b), std::move(e)));
        if (b.kind == ExprKind::Pow) return make_pow(pow_base(b), expr_mul2(pow_exponent(b), std::move(e)));
        if (b.kind == ExprKind::Mul) {
            std::vector<Expr> powers;
            for (const Expr& f : *b.children) powers.push_back(make_pow(f, e));
            return make_mul(std::move(powers));
        }
    }
    return raw_node(ExprKind::Pow, {std::move(b), std::move(e)});
}

bool is_constant(const Expr& e) { return expr_free_symbols(e).empty(); }

}  // namespace ov
