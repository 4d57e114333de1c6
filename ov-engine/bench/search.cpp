// Search over a model shaped like the aerospace one: 80 capabilities of 6 inputs and
// 3 outputs each, with about 390 documented questions carrying 6 checks each.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ask/search/search_index.h"
#include "engine/pack/model_pack.h"
#include "entry/engine_entries.h"

namespace {

const char* const WORDS[] = {
    "absolute", "ceiling",     "jet",        "thrust",  "drag",     "lift",      "wing",      "airspeed",
    "density",  "pressure",    "altitude",   "climb",   "glide",    "range",     "endurance", "takeoff",
    "landing",  "turn",        "load",       "factor",  "stall",    "mach",      "shock",     "nozzle",
    "throat",   "exit",        "rocket",     "impulse", "specific", "orbit",     "transfer",  "hohmann",
    "velocity", "escape",      "period",     "reentry", "heating",  "ballistic", "propeller", "rotor",
    "hover",    "power",       "efficiency", "static",  "margin",   "stability", "moment",    "temperature",
    "ratio",    "coefficient", "polar",      "oswald",  "aspect",   "weight",
};
constexpr size_t WORD_COUNT = sizeof(WORDS) / sizeof(WORDS[0]);

std::string word(size_t k) { return WORDS[k % WORD_COUNT]; }

std::string question(size_t procedure, int w, int s) {
    return word(procedure) + " " + word(procedure + 1) + ": W = " + std::to_string(w) +
           " kN, S = " + std::to_string(s) + " m^2, T0 = 13486.71 N, CD0 = 0.02, AR = 7, e = 0.8";
}

ov::JsonValue form_inputs(int w, int s) {
    return ov::parse_json(R"({"W": ")" + std::to_string(w) + R"( kN", "S": ")" + std::to_string(s) +
                          R"( m^2", "T0": "13486.71 N", "CD0": 0.02, "AR": 7.0, "e": 0.8})")
        .value();
}

ov::JsonValue documented_question(size_t procedure, const std::string& key, int variant) {
    const int w = 100 + variant;
    ov::JsonValue checks = ov::JsonValue::array();
    for (int k = 0; k < 6; ++k) {
        const int changed_w = k == 0 ? w + 10 : w;
        const int changed_s = k == 1 ? 33 : 30;
        checks.push_back(ov::JsonValue::object({{"q", ov::JsonValue::string(question(procedure, changed_w, changed_s))},
                                                {"inputs", form_inputs(changed_w, changed_s)}}));
    }
    return ov::JsonValue::object({{"q", ov::JsonValue::string(question(procedure, w, 30))},
                                  {"outcome", ov::JsonValue::string("SOLVED")},
                                  {"key", ov::JsonValue::string(key)},
                                  {"inputs", form_inputs(w, 30)},
                                  {"checks", std::move(checks)}});
}

ov::ModelPack model_like_aerospace() {
    ov::ModelPack model;
    model.model = "aerospace_engineering";
    model.version = "1.0.3";
    for (size_t p = 0; p < 80; ++p) {
        ov::ProcedureSpec spec;
        spec.key = "aero_" + word(p) + "_" + word(p + 1) + "_" + std::to_string(p);
        spec.name = word(p) + " " + word(p + 1) + " of a " + word(p + 2) + " aircraft";
        spec.topic = "aircraft performance / " + word(p + 3);
        spec.method = word(p) + " = 2 W sqrt(K CD0) / T0; the " + word(p + 4) + " of that " + word(p + 5);
        spec.keywords = {word(p), word(p + 6), word(p + 7)};
        spec.templates = {"The " + word(p) + " is {out:x} for {in:W}.",
                          "With {in:S} the " + word(p + 1) + " is {out:x}."};
        spec.questions = {"What is the " + word(p) + " " + word(p + 1) + " of a " + word(p + 8) + "?"};
        for (const char* symbol : {"W", "S", "T0", "CD0", "AR", "e"}) {
            ov::InputSpec input;
            input.symbol = symbol;
            input.kind = "number";
            input.meaning = word(p + symbol[0]) + " " + word(p + 9) + " (N, kN, lbf)";
            spec.inputs.push_back(input);
        }
        for (size_t k = 0; k < 3; ++k) {
            spec.outputs.emplace_back();
            spec.outputs.back().meaning = word(p + 10 + k) + " in feet";
        }
        model.procedures.push_back(spec);
        for (int variant = 0; variant < 5; ++variant) model.forms.push_back(documented_question(p, spec.key, variant));
    }
    model.forms.resize(389);
    return model;
}

const ov::ModelPack& model() {
    static const ov::ModelPack pack = model_like_aerospace();
    return pack;
}

void BM_BuildSearchIndex(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ov::build_search_index(model()));
}
BENCHMARK(BM_BuildSearchIndex)->Unit(benchmark::kMillisecond);

void BM_SearchCapabilities(benchmark::State& state) {
    ov::search_index(model());  // built once, as after the warm-up
    for (auto _ : state) benchmark::DoNotOptimize(ov::query_capabilities(model(), "aero absolute ceiling jet", 60));
}
BENCHMARK(BM_SearchCapabilities)->Unit(benchmark::kMicrosecond);

void BM_SearchWhileTyping(benchmark::State& state) {
    ov::search_index(model());
    for (auto _ : state) benchmark::DoNotOptimize(ov::query_capabilities(model(), "stabilty marg", 60));
}
BENCHMARK(BM_SearchWhileTyping)->Unit(benchmark::kMicrosecond);

}  // namespace
