// Reading the embedded display document once per process, and drawing one window figure.
#include <benchmark/benchmark.h>

#include <string>

#include "core/compute/rasterize_svg.h"
#include "core/data/caps_file.h"
#include "model/dispatch/model_entry.h"

namespace {

void BM_ReadCapabilityDisplayDocument(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(desktop::read_caps_file(aero::MODEL_ENTRY.caps_json));
}
BENCHMARK(BM_ReadCapabilityDisplayDocument)->Unit(benchmark::kMillisecond);

// A figure of the figure service's size with a stylesheet, a polyline and labels, at scale 2.0.
void BM_RasterizeFigureForTheWindow(benchmark::State& state) {
    std::string points;
    for (int x = 40; x <= 500; x += 5) points += std::to_string(x) + "," + std::to_string(300 - (x * x) / 900) + " ";
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="520" height="340" viewBox="0 0 520 340">)"
        R"(<style>.axis{stroke:#85828f}.tick{font:11px sans-serif;fill:#7f7c8a}.curve{fill:none;stroke:#3a6ea5;stroke-width:2}</style>)"
        R"(<line class="axis" x1="40" y1="300" x2="500" y2="300"/><line class="axis" x1="40" y1="20" x2="40" y2="300"/>)"
        R"(<polyline class="curve" points=")" +
        points +
        R"("/>)"
        R"(<text class="tick" x="40" y="318">0</text><text class="tick" x="480" y="318">1000</text>)"
        R"(<text class="tick" x="200" y="335">altitude (m)</text></svg>)";
    for (auto _ : state) benchmark::DoNotOptimize(desktop::rasterize_svg(svg, true, 2.0f));
}
BENCHMARK(BM_RasterizeFigureForTheWindow)->Unit(benchmark::kMillisecond);

}  // namespace
