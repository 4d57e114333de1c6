// Loading a pack with the counts of the embedded model (59 kinds, 80 procedures with about
// four inputs and outputs each, 317 labels, 389 documented questions), and reading unit texts.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/pack/load_pack.h"
#include "engine/units/unit.h"

namespace {

std::string model_shaped_pack() {
    std::string text = R"j({"kinds": {)j";
    for (int i = 0; i < 59; ++i) {
        if (i > 0) text += ",";
        text += R"j("kind_)j" + std::to_string(i) +
                R"j(": {"unit": "J/(kg*K)", "dim": ["0", "2", "-2", "0", "-1", "0", "0", "0"]})j";
    }
    text += R"j(}, "relations": [], "procedures": [)j";
    for (int i = 0; i < 80; ++i) {
        if (i > 0) text += ",";
        text +=
            R"j({"key": "aero_capability_)j" + std::to_string(i) +
            R"j(", "name": "A capability", "method": "h = f(W, S, T0)", "primary": "h", "native": true,)j"
            R"j("topic": "aircraft performance / ceilings", "assumptions": ["steady flight", "still air"],)j"
            R"j("structured_example": "solve('aero_capability', W='100000 N', S='30 m^2', T0='13486.7 N')",)j"
            R"j("keywords": ["ceiling", "thrust", "drag", "altitude"],)j"
            R"j("templates": ["What is the absolute ceiling of a jet with {W} and {S}?"],)j"
            R"j("questions": ["What is the ceiling of a 100000 N jet with 30 m^2 of wing and 13486.7 N of thrust?"],)j"
            R"j("inputs": [)j";
        for (int j = 0; j < 4; ++j) {
            if (j > 0) text += ",";
            text +=
                R"j({"symbol": "x)j" + std::to_string(j) +
                R"j(", "kind": "force", "meaning": "weight of the aircraft", "type": "number", "min": 0.5, "max": 1000000})j";
        }
        text += R"j(], "outputs": [)j";
        for (int j = 0; j < 4; ++j) {
            if (j > 0) text += ",";
            text +=
                R"j({"symbol": "y)j" + std::to_string(j) + R"j(", "kind": "length", "meaning": "absolute ceiling"})j";
        }
        text += "]}";
    }
    text += R"j(], "labels": {)j";
    for (int i = 0; i < 317; ++i) {
        if (i > 0) text += ",";
        text += R"j("phrase number )j" + std::to_string(i) + R"j(": ["kind_3", "plain"])j";
    }
    text += R"j(}, "model": "aerospace_engineering", "version": "1.0.3", "terms": {"sign": ["-"]}, "forms": [)j";
    for (int i = 0; i < 389; ++i) {
        if (i > 0) text += ",";
        text +=
            R"j({"q": "A 3 kg object moves at 4 m/s. What is its kinetic energy?", "outcome": "SOLVED",)j"
            R"j( "key": "aero_capability_1", "inputs": {"W": "100000 N", "S": "30 m^2"},)j"
            R"j( "checks": [{"q": "What is the kinetic energy of a 3 kg object at 4 m/s?", "inputs": {"W": "3 kg"}}]})j";
    }
    return text + "]}";
}

void BM_LoadModelShapedPack(benchmark::State& state) {
    const std::string text = model_shaped_pack();
    for (auto _ : state) benchmark::DoNotOptimize(ov::load_pack(text));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LoadModelShapedPack)->Unit(benchmark::kMillisecond);

void BM_ParseUnitTexts(benchmark::State& state) {
    const char* texts[] = {"m", "kN", "m^2", "kg/(N*s)", "J/(mol*K)", "km/h", "°C", "ft", "kt", "m/s^2", "lbf"};
    for (auto _ : state) {
        for (const char* text : texts) benchmark::DoNotOptimize(ov::parse_unit(text));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(std::size(texts)));
}
BENCHMARK(BM_ParseUnitTexts);

}  // namespace
