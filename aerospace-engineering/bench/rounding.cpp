// The 12-digit rounding of one float: the short road against the general road of ".12g"
// text read back, over values of every size.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "base/num/round_twelve_digits.h"
#include "model/support/rounding.h"
#include "runtime/py/value.h"
#include "runtime/pyfmt/format_value.h"
#include "runtime/pyoperators/numeric.h"

namespace {

std::vector<double> sample_values() {
    std::vector<double> values;
    for (int i = 1; i <= 64; ++i) values.push_back(std::pow(-1.7, i) * std::exp(0.37 * i) / 3.0);
    return values;
}

void BM_round_twelve_digits_short_road(benchmark::State& state) {
    const std::vector<double> values = sample_values();
    for (auto _ : state) {
        for (const double x : values) benchmark::DoNotOptimize(ov::round_to_twelve_digits(x));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_round_twelve_digits_short_road);

// What the rounding of an output did before the short road: format, float(), plus 0.0.
void BM_round_twelve_digits_general_road(benchmark::State& state) {
    const std::vector<double> values = sample_values();
    for (auto _ : state) {
        for (const double x : values) {
            const ov::PyValue v = ov::PyValue::from_float(x);
            auto text = ov::format_value(v, ".12g");
            benchmark::DoNotOptimize(ov::builtin_float(ov::new_str_value(std::move(*text))));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_round_twelve_digits_general_road);

// One output through round_value, as every procedure rounds its results.
void BM_round_value_float(benchmark::State& state) {
    const std::vector<double> values = sample_values();
    for (auto _ : state) {
        for (const double x : values) benchmark::DoNotOptimize(aero::round_value(ov::PyValue::from_float(x)));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_round_value_float);

}  // namespace
