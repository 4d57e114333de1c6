// Planning the figures of each capability's worked example, as the Compute button asks for
// them right after its solve: the solve the figures reuse and the rasterising are not counted.
#include <benchmark/benchmark.h>

#include <string>

#include "core/compute/solve_request.h"
#include "core/data/display_tables.h"
#include "entry/engine_entries.h"
#include "model/dispatch/model_entry.h"

namespace {

void plan_worked_example(benchmark::State& state, const std::string& key) {
    const std::optional<desktop::CapForm> form = desktop::build_form(key);
    if (!form) {
        state.SkipWithError("no form");
        return;
    }
    const std::string request = desktop::build_solve_request(*form).text;
    const ov::ModelPack& pack = aero::domain_model();
    if (ov::solve_json(pack, request).find("\"SOLVED\"") == std::string::npos) {
        state.SkipWithError("the worked example is not solved");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(ov::figures_json(pack, request));
}

}  // namespace

// One benchmark a capability of the catalog, in catalog order. The catalog is read once main
// runs: while statics are still being set up, it rests on those of other files.
int main(int argc, char** argv) {
    for (const desktop::IndexModel& model : desktop::catalog()) {
        for (const desktop::IndexTopic& topic : model.topics) {
            for (const desktop::CatalogRow& row : topic.caps) {
                benchmark::RegisterBenchmark(("BM_figures/" + row.key).c_str(), plan_worked_example, row.key)
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
