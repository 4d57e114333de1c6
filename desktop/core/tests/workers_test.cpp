// Computations on worker threads, reported over the channel without a display.
#include "core/compute/workers.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "base/lib/fatal.h"
#include "core/compute/worker_thread.h"
#include "figures/svg/figure_stylesheet.h"

namespace desktop {
namespace {

// Waits for the worker's one message.
WorkerMsg receive(Receiver<WorkerMsg>& receiver) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        if (std::optional<WorkerMsg> message = receiver.try_receive()) return std::move(*message);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ov::fatal_stop("no message from the worker");
}

const ov::ModelPack& stopping_model() { ov::fatal_stop("an invariant broke"); }

// A rect in the tick-label grey of the figure stylesheet.
const std::string FIGURE_SVG = R"(<svg xmlns="http://www.w3.org/2000/svg" width="52" height="34"><style>)" +
                               std::string(ov::figure_stylesheet(ov::FigureTheme::Light)) +
                               R"(</style><rect class="ovp-t" width="52" height="34"/></svg>)";

TEST(WorkersTest, ComputesOnAWorkerThreadAndReportsOverTheChannel) {
    auto [sender, receiver] = make_channel<WorkerMsg>();
    auto repaints = std::make_shared<std::atomic<int>>(0);
    ComputeJob job{sender, *build_form("aero_critical_mach"), &aero::MODEL_ENTRY, [repaints] { ++*repaints; }, 7, true};
    ASSERT_TRUE(start_worker_thread([job] { compute_thread(job); }));
    const WorkerMsg message = receive(receiver);
    const auto* result = std::get_if<ResultMessage>(&message);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->generation, 7u);
    EXPECT_TRUE(result->dark);
    EXPECT_TRUE(result->result.solved) << result->result.message;
    EXPECT_EQ(result->result.rows.size(), 2u);
    EXPECT_TRUE(result->result.explanation);
    // The sweep of Cp0, then the critical Mach number for each compressibility rule, both drawn.
    ASSERT_EQ(result->figures.size(), 2u);
    EXPECT_EQ(result->figures[0].slug, "aero-critical-mach-live-1");
    EXPECT_TRUE(result->figures[0].raster && result->figures[1].raster);
    for (int i = 0; i < 100 && *repaints == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(*repaints, 1);
}

TEST(WorkersTest, AStopInsideTheComputationBecomesAnInternalError) {
    auto [sender, receiver] = make_channel<WorkerMsg>();
    const aero::ModelEntry broken{"aerospace_engineering", stopping_model, ""};
    compute_thread({sender, *build_form("aero_critical_mach"), &broken, nullptr, 3, false});
    const WorkerMsg message = receive(receiver);
    const ResultMessage& result = std::get<ResultMessage>(message);
    EXPECT_EQ(result.result.outcome, ov::Outcome::InternalError);
    EXPECT_EQ(result.result.message, "This computation stopped unexpectedly. Try other inputs.");
    EXPECT_FALSE(result.result.solved);
    EXPECT_TRUE(result.result.rows.empty() && result.figures.empty());
    EXPECT_EQ(result.result.elapsed_ms, 0.0);
    EXPECT_EQ(result.generation, 3u);
}

TEST(WorkersTest, FigureAnswersBecomeRasterisedFigures) {
    ov::JsonValue answer = ov::JsonValue::array({ov::JsonValue::object({{"slug", ov::JsonValue::string("drag")},
                                                                        {"title", ov::JsonValue::string("Drag")},
                                                                        {"svg", ov::JsonValue::string(FIGURE_SVG)},
                                                                        {"caption", ov::JsonValue::integer(5)}}),
                                                 ov::JsonValue::string("not a figure")});
    const std::vector<RenderedFigure> figures = rendered_figures(ov::write_json(answer), false, 2.0f);
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(figures[0].slug, "drag");
    EXPECT_EQ(figures[0].caption, "");
    ASSERT_TRUE(figures[0].raster);
    EXPECT_EQ(figures[0].raster->width, 104u);
    EXPECT_TRUE(figures[1].slug.empty() && figures[1].svg.empty() && !figures[1].raster);
    EXPECT_TRUE(rendered_figures("{}", false, 1.0f).empty());
    EXPECT_TRUE(rendered_figures("[] x", false, 1.0f).empty());
}

TEST(WorkersTest, RerenderingDrawsTheFiguresForTheNewTheme) {
    auto [sender, receiver] = make_channel<WorkerMsg>();
    RenderedFigure figure{"f", "F", "", FIGURE_SVG, nullptr};
    rerender_thread({sender, {figure}, nullptr, 4, true});
    const WorkerMsg message = receive(receiver);
    const FiguresMessage& redrawn = std::get<FiguresMessage>(message);
    EXPECT_EQ(redrawn.generation, 4u);
    EXPECT_TRUE(redrawn.dark);
    ASSERT_EQ(redrawn.figures.size(), 1u);
    ASSERT_TRUE(redrawn.figures[0].raster);
    EXPECT_EQ(redrawn.figures[0].raster->pixels[0], 0xb4) << "drawn with the dark grey";
}

TEST(WorkersTest, WorkerThreadsHaveLargeStacksAndMessagesToAClosedChannelAreDropped) {
    auto stack = std::make_shared<std::atomic<size_t>>(0);
    ASSERT_TRUE(start_worker_thread([stack] {
        pthread_attr_t attributes;
        size_t size = 0;
        pthread_getattr_np(pthread_self(), &attributes);
        pthread_attr_getstacksize(&attributes, &size);
        pthread_attr_destroy(&attributes);
        *stack = size;
    }));
    for (int i = 0; i < 1000 && *stack == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(*stack, WORKER_STACK_SIZE);

    auto channel = std::make_optional(make_channel<WorkerMsg>());
    const WorkerSender sender = channel->first;
    EXPECT_TRUE(sender.send(FiguresMessage{}));
    channel.reset();
    EXPECT_FALSE(sender.send(FiguresMessage{}));
}

}  // namespace
}  // namespace desktop
