// Capability search over the real model: building its index and answering one query.
#include <benchmark/benchmark.h>

#include "ask/search/search_index.h"
#include "entry/engine_entries.h"
#include "model/dispatch/model_entry.h"

namespace {

void BM_BuildSearchIndex(benchmark::State& state) {
    const ov::ModelPack& model = aero::domain_model();
    for (auto _ : state) benchmark::DoNotOptimize(ov::build_search_index(model));
}
BENCHMARK(BM_BuildSearchIndex)->Unit(benchmark::kMillisecond);

void BM_SearchCapabilities(benchmark::State& state) {
    const ov::ModelPack& model = aero::domain_model();
    ov::query_capabilities(model, "warm up", 1);  // builds and caches the index
    for (auto _ : state) benchmark::DoNotOptimize(ov::query_capabilities(model, "aero absolute ceiling jet", 60));
}
BENCHMARK(BM_SearchCapabilities)->Unit(benchmark::kMicrosecond);

}  // namespace
