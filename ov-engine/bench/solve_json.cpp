// Round trips of solve_json with a dispatcher that answers at once: the engine's own cost
// of reading a six-input request, converting its quantities and writing the answer.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/pack/load_pack.h"
#include "entry/engine_entries.h"

namespace {

constexpr const char* CEILING_PACK = R"pack({
  "kinds": {
    "force": {"dim": ["1", "1", "-2"], "unit": "N"},
    "area": {"dim": ["0", "2"], "unit": "m^2"},
    "length": {"dim": ["0", "1"], "unit": "m"}
  },
  "relations": [],
  "procedures": [
    {"key": "aero_absolute_ceiling_jet", "name": "Absolute ceiling of a jet", "method": "T(h) = D_min",
     "primary": "h_abs", "native": true, "assumptions": ["thrust lapse with density"],
     "structured_example": "solve('aero_absolute_ceiling_jet', W='100000 N', S='30 m^2', T0='13486.7 N', CD0=0.02, AR=7, e=0.8)",
     "inputs": [
       {"symbol": "W", "kind": "force", "meaning": "weight"},
       {"symbol": "S", "kind": "area", "meaning": "wing area"},
       {"symbol": "T0", "kind": "force", "meaning": "sea-level thrust"},
       {"symbol": "CD0", "kind": "number", "meaning": "zero-lift drag coefficient"},
       {"symbol": "AR", "kind": "number", "meaning": "aspect ratio"},
       {"symbol": "e", "kind": "number", "meaning": "Oswald factor"}
     ],
     "outputs": [
       {"symbol": "h_abs", "kind": "length", "meaning": "absolute ceiling"},
       {"symbol": "h_abs_ft", "kind": "number", "meaning": "absolute ceiling in feet"},
       {"symbol": "sigma", "kind": "number", "meaning": "density ratio"}
     ]}
  ]
})pack";

constexpr const char* REQUEST =
    R"({"key":"aero_absolute_ceiling_jet","inputs":{"W":"100000 N","S":"30 m^2","T0":"13.4867 kN",)"
    R"("CD0":0.02,"AR":"7","e":0.8},"target":"h_abs"})";

void BM_SolveJsonSixInputs(benchmark::State& state) {
    ov::ModelPack pack = *ov::load_pack(CEILING_PACK);
    pack.native = [](std::string_view, const ov::TypedInputs&) -> ov::NativeOutcome {
        return ov::NativeOk{{{"h_abs", ov::JsonValue::number_text("11000.0")},
                             {"h_abs_ft", ov::JsonValue::number_text("36089.2")},
                             {"sigma", ov::JsonValue::number_text("0.297")}},
                            0.0};
    };
    if (!ov::solve_json(pack, REQUEST).starts_with(R"({"outcome":"SOLVED")")) {
        state.SkipWithError("the request is not solved");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(ov::solve_json(pack, REQUEST));
}
BENCHMARK(BM_SolveJsonSixInputs)->Unit(benchmark::kMicrosecond);

}  // namespace
