// Symbolic work whose size must stay bounded: multiplying out powers of sums, one expansion
// refused as too large, powers of numbers too large to hold, which stay symbolic, walks over a
// tree that holds its subtrees many times over, derivatives of a tall tree refused as too
// large, and a nested power refused as a polynomial.
#include <benchmark/benchmark.h>

#include "symbolic/sym/canonical.h"
#include "symbolic/sym/poly.h"
#include "symbolic/sym/sym.h"
#include "symbolic/symparse/sympify.h"

namespace {

using ov::Expr;

void BM_Expand40thPowerOfThreeTerms(benchmark::State& state) {
    const Expr sum = ov::make_add({ov::expr_symbol("x"), ov::expr_symbol("y"), ov::expr_number(1)});
    const Expr power = ov::make_pow(sum, ov::expr_number(40));
    for (auto _ : state) benchmark::DoNotOptimize(ov::expr_expand(power));
}
BENCHMARK(BM_Expand40thPowerOfThreeTerms)->Unit(benchmark::kMillisecond);

void BM_Expand64thPowerOfTwoTerms(benchmark::State& state) {
    const Expr power = ov::make_pow(ov::make_add({ov::expr_symbol("x"), ov::expr_number(1)}), ov::expr_number(64));
    for (auto _ : state) benchmark::DoNotOptimize(ov::expr_expand(power));
}
BENCHMARK(BM_Expand64thPowerOfTwoTerms)->Unit(benchmark::kMillisecond);

// Refused after the work of its first factor, before the product of the two powers.
void BM_ExpansionRefused(benchmark::State& state) {
    const auto sum = [](long c) {
        return ov::make_add({ov::expr_symbol("x"), ov::expr_symbol("y"), ov::expr_symbol("z"), ov::expr_symbol("t"),
                             ov::expr_number(c)});
    };
    const Expr product =
        ov::make_mul({ov::make_pow(sum(1), ov::expr_number(16)), ov::make_pow(sum(2), ov::expr_number(16))});
    for (auto _ : state) benchmark::DoNotOptimize(ov::expr_expand(product));
}
BENCHMARK(BM_ExpansionRefused)->Unit(benchmark::kMillisecond);

void BM_TwoToTheTwoToThe62(benchmark::State& state) {
    const Expr exponent = ov::expr_number(mpq_class(mpz_class(1) << 62));
    for (auto _ : state) benchmark::DoNotOptimize(ov::make_pow(ov::expr_number(2), exponent));
}
BENCHMARK(BM_TwoToTheTwoToThe62)->Unit(benchmark::kMicrosecond);

void BM_RootOfDegreeNear2To32(benchmark::State& state) {
    const Expr exponent = ov::expr_number(mpq_class(1, 4294967295U));
    const Expr base = ov::expr_number(mpq_class(mpz_class(1) << 4000) * 3);
    for (auto _ : state) benchmark::DoNotOptimize(ov::make_pow(base, exponent));
}
BENCHMARK(BM_RootOfDegreeNear2To32)->Unit(benchmark::kMicrosecond);

// x, then e + sin(e) thirty times: 31 nodes and 2**30 paths from the root.
Expr shared_subtree_loop() {
    Expr e = ov::expr_symbol("x");
    for (int k = 0; k < 30; ++k) e = ov::make_add({e, ov::make_function(ov::FuncKind::Sin, e)});
    return e;
}

void BM_ExpandSharedSubtrees(benchmark::State& state) {
    const Expr e = shared_subtree_loop();
    for (auto _ : state) benchmark::DoNotOptimize(ov::expr_expand(e));
}
BENCHMARK(BM_ExpandSharedSubtrees)->Unit(benchmark::kMillisecond);

void BM_SubstituteAndEvaluateSharedSubtrees(benchmark::State& state) {
    const Expr e = shared_subtree_loop();
    const ov::SubsPairs at_one{{std::make_shared<const std::string>("x"), ov::expr_number(1)}};
    for (auto _ : state)
        benchmark::DoNotOptimize(ov::expr_numeric_value(*ov::expr_subs(e, at_one), ov::no_symbol_values));
}
BENCHMARK(BM_SubstituteAndEvaluateSharedSubtrees)->Unit(benchmark::kMillisecond);

// The text stops at the size limit of a str, 64 MiB.
void BM_TextOfSharedSubtrees(benchmark::State& state) {
    const Expr e = shared_subtree_loop();
    for (auto _ : state) benchmark::DoNotOptimize(ov::expr_to_string(e));
}
BENCHMARK(BM_TextOfSharedSubtrees)->Unit(benchmark::kMillisecond);

// sin applied 150 times to x, differentiated three times: refused before the third.
void BM_ThreeDerivativesOfATallTreeRefused(benchmark::State& state) {
    Expr tall = ov::expr_symbol("x");
    for (int k = 0; k < 150; ++k) tall = ov::make_function(ov::FuncKind::Sin, tall);
    for (auto _ : state) {
        ov::WorkMeter meter(ov::MAX_DERIVATIVE_UNITS);
        ov::Expected<Expr, ov::PyErr> d = tall;
        for (int order = 0; order < 3 && d; ++order) d = ov::expr_diff(*d, "x", meter);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_ThreeDerivativesOfATallTreeRefused)->Unit(benchmark::kMillisecond);

void BM_NestedPowerAsPolynomialRefused(benchmark::State& state) {
    const Expr power = *ov::sympify("(((((x+1)**2+1)**4+1)**6+1)**8+1)**10");
    for (auto _ : state) benchmark::DoNotOptimize(ov::expr_to_poly(power, "x"));
}
BENCHMARK(BM_NestedPowerAsPolynomialRefused)->Unit(benchmark::kMillisecond);

}  // namespace
