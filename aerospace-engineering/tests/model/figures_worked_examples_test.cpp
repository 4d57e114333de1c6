// The figures of worked examples, planned with a clock that never moves so that they depend on
// the runtime's work steps alone.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "entry/engine_entries.h"
#include "model/dispatch/model_entry.h"

namespace aero {
namespace {

constexpr const char* CRITICAL_MACH =
    R"({"key":"aero_critical_mach","inputs":{"Cp0":"-0.43","rule":"prandtl-glauert"},"target":null})";
constexpr const char* LAMBERT =
    R"({"key":"aero_lambert_problem","inputs":{"r1":"7000, 0, 0","r2":"0, 7000, 0","tof":"1457.1291594215038 s"},"target":null})";
constexpr const char* MULTISTAGE =
    R"({"key":"aero_multistage_delta_v","inputs":{"Isp":"300, 300","m0":"2718.2818284590453, 500",)"
    R"("mf":"1000, 183.93972058572118"},"target":null})";
constexpr const char* IDENTICAL_STAGES =
    R"({"key":"aero_identical_stages_payload","inputs":{"n":"1","dv":"4078.4710789429123 m/s","Isp":"300 s",)"
    R"("eps":"0.1"},"target":null})";
constexpr const char* OPTIMAL_STAGING =
    R"({"key":"aero_optimal_staging","inputs":{"Isp":"300, 300","eps":"0.1, 0.1","dv":"8156.942157885825 m/s",)"
    R"("m_pl":"1000 kg"},"target":null})";

// As the Compute button asks: the solve first, whose answer the figures reuse.
std::string planned(const char* request) {
    ov::solve_json(MODEL_ENTRY.model(), request);
    return ov::figures_json(MODEL_ENTRY.model(), request, [] { return uint64_t{0}; });
}

std::vector<ov::JsonValue> figures_of(const char* request) {
    const ov::Expected<ov::JsonValue, ov::JsonError> answer = ov::parse_json(planned(request));
    return answer ? answer->items() : std::vector<ov::JsonValue>{};
}

std::string member(const ov::JsonValue& figure, const char* name) { return figure.find(name)->as_string(); }

bool has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

size_t count(const std::string& text, std::string_view part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(FiguresWorkedExamples, CriticalMachSweepsCp0ThenComparesTheRules) {
    const std::vector<ov::JsonValue> figures = figures_of(CRITICAL_MACH);
    ASSERT_EQ(figures.size(), 2u);
    const std::string tail = " Your inputs: Cp0 = -0.43, rule = prandtl-glauert.";
    EXPECT_EQ(member(figures[0], "title"), "Critical Mach number as minimum pressure coefficient varies");
    EXPECT_EQ(member(figures[0], "caption"),
              "Critical Mach number as minimum pressure coefficient runs from -0.7525 to -0.1075, every other input "
              "as you entered it (41 solutions). Marked: your minimum pressure coefficient = -0.43 gives critical "
              "Mach number = 0.7371." +
                  tail);
    const std::string sweep = member(figures[0], "svg");
    // The inputs' and outputs' short labels name the axes, whole and without a range hint.
    EXPECT_TRUE(has(sweep, ">Minimum pressure coefficient</text>")) << sweep;
    EXPECT_TRUE(has(sweep, ">Critical Mach number</text>"));
    EXPECT_TRUE(has(sweep, R"(text-anchor="start">Critical Mach number = 0.7371</text>)")) << sweep;

    EXPECT_EQ(member(figures[1], "slug"), "aero-critical-mach-live-2");
    EXPECT_EQ(member(figures[1], "caption"),
              "Critical Mach number for every choice of rule, every other input as you entered it (highlighted: "
              "your choice). prandtl-glauert: 0.7371; karman-tsien: 0.7229." +
                  tail);
    const std::string bars = member(figures[1], "svg");
    EXPECT_TRUE(has(bars, R"(<rect class="ovp-b" )"));  // the entered rule
    EXPECT_TRUE(has(bars, R"(<rect class="ovp-b4" )"));
}

// The worked example, and its time of flight cut to 12 digits as the form shows it, where the
// departure velocity's x component comes out as float noise (-7.4e-12 km/s), described as 0.
TEST(FiguresWorkedExamples, LambertShowsBothVelocitiesAsBarSeries) {
    constexpr const char* SHORTENED =
        R"({"key":"aero_lambert_problem","inputs":{"r1":"7000, 0, 0","r2":"0, 7000, 0","tof":"1457.12915942 s"}})";
    for (const char* request : {LAMBERT, SHORTENED}) {
        const std::vector<ov::JsonValue> figures = figures_of(request);
        ASSERT_GE(figures.size(), 2u) << request;
        EXPECT_EQ(member(figures[1], "title"), "The computed departure velocity, arrival velocity");
        EXPECT_TRUE(member(figures[1], "caption")
                        .starts_with("Every value of departure velocity, arrival velocity as computed for your inputs "
                                     "(3 values, departure velocity first: 0, 7.546, 0)."))
            << member(figures[1], "caption");
        for (const ov::JsonValue& figure : figures) EXPECT_FALSE(has(member(figure, "title"), "plane"));
    }
}

// Each figure's title and description: its caption without the tail that lists the inputs.
using Texts = std::vector<std::pair<std::string, std::string>>;

Texts texts_of(const std::vector<ov::JsonValue>& figures, std::string_view tail) {
    Texts texts;
    for (const ov::JsonValue& figure : figures) {
        std::string caption = member(figure, "caption");
        EXPECT_TRUE(caption.ends_with(tail)) << caption;
        if (caption.ends_with(tail)) caption.resize(caption.size() - tail.size());
        texts.emplace_back(member(figure, "title"), caption);
    }
    return texts;
}

// Each worked example's figures in order, by title and description.
TEST(FiguresWorkedExamples, StagingExamplesDrawTheirFiguresInOrder) {
    const struct {
        const char* request;
        std::string_view tail;
        Texts texts;
    } cases[] = {
        // A sweep of the first ignition mass, each stage's delta-v, then the second ignition mass.
        {MULTISTAGE,
         " Your inputs: Isp = 300, 300, m0 = 2718.2818284590453, 500, mf = 1000, 183.93972058572118.",
         {{"Total Δv as mass at stage ignition, stage 1 varies",
           "Total Δv as mass at stage ignition, stage 1 runs from 1011 to 4757 kg, every other input as you entered "
           "it (39 solutions). Marked: your mass at stage ignition, stage 1 = 2718.28 kg gives total Δv = 5884 m/s."},
          {"The computed stage Δv", "Every value of stage Δv as computed for your inputs (2 values: 2942, 2942)."},
          {"Total Δv as mass at stage ignition, stage 2 varies",
           "Total Δv as mass at stage ignition, stage 2 runs from 185.3 to 875 kg, every other input as you entered "
           "it (28 solutions). Marked: your mass at stage ignition, stage 2 = 500 kg gives total Δv = 5884 m/s."}}},
        // The whole number of stages, then the delta-v up to where a stage can no longer lift
        // anything: the samples beyond are gaps, left out of the range.
        {IDENTICAL_STAGES,
         " Your inputs: n = 1, dv = 4078.4710789429123 m/s, Isp = 300 s, eps = 0.1.",
         {{"Payload fraction as number of stages varies",
           "Payload fraction as number of stages runs from 1 to 5, every other input as you entered it "
           "(5 solutions). Marked: your number of stages = 1 gives payload fraction = 0.1667."},
          {"Payload fraction as total Δv varies",
           "Payload fraction as total Δv runs from 1020 to 6755 m/s, every other input as you "
           "entered it (28 solutions). Marked: your total Δv = 4078.47 m/s gives payload fraction = 0.1667."}}},
        {OPTIMAL_STAGING,
         " Your inputs: Isp = 300, 300, eps = 0.1, 0.1, dv = 8156.942157885825 m/s, m_pl = 1000 kg.",
         {{"Minimum lift-off mass as required total Δv varies",
           "Minimum lift-off mass as required total Δv runs from 2039 to 11220 m/s, every other input as you "
           "entered it (31 solutions). Marked: your required total Δv = 8156.94 m/s gives minimum lift-off mass = "
           "36000 kg."},
          {"The computed stage mass ratio",
           "Every value of stage mass ratio as computed for your inputs (2 values: 4, 4)."},
          {"Minimum lift-off mass as stage specific impulse, stage 1 varies",
           "Minimum lift-off mass as stage specific impulse, stage 1 runs from 75 to 525 s, every other input as you "
           "entered it (37 solutions). Marked: your stage specific impulse, stage 1 = 300 s gives minimum lift-off "
           "mass = 36000 kg."}}},
    };
    for (const auto& c : cases) EXPECT_EQ(texts_of(figures_of(c.request), c.tail), c.texts) << c.request;
}

// Specific impulses, masses and delta-v's per stage are numbers of different quantities, no
// coordinates: they share no plane.
TEST(FiguresWorkedExamples, StageVectorsAreNoPointsOfAPlane) {
    for (const char* request : {MULTISTAGE, OPTIMAL_STAGING}) {
        for (const ov::JsonValue& figure : figures_of(request)) {
            EXPECT_FALSE(has(member(figure, "title"), "plane")) << request;
            EXPECT_FALSE(has(member(figure, "svg"), ">First entry<")) << request;
        }
    }
}

// An altitude entered as 0 would be swept over ±1 m, where the density reads 1.225 throughout:
// near the edge of the stated -1 … 47 km it sweeps a third of that range, past the tropopause. An angle typed
// in rad whose meaning names degrees is swept in degrees.
TEST(FiguresWorkedExamples, SweepsShowChangeInTheUnitTheLabelNames) {
    const struct {
        const char* request;
        std::string_view caption_start;
    } cases[] = {
        {R"({"key":"aero_isa_properties","inputs":{"h":"0 m"},"target":null})",
         "Density as geometric altitude runs from -1000 to 15000 m, every other input as you entered it (42 "
         "solutions)."},
        {R"({"key":"aero_naca4_thin_airfoil","inputs":{"m":"0","p":"0.4","alpha":"0.1 rad"},"target":null})",
         "Section lift coefficient as angle of attack runs from 1.432 to 10.03 deg,"},
    };
    for (const auto& c : cases) {
        bool found = false;
        for (const ov::JsonValue& figure : figures_of(c.request))
            found |= member(figure, "caption").starts_with(c.caption_start);
        EXPECT_TRUE(found) << c.request;
    }
}

TEST(FiguresWorkedExamples, TheStageCountIsSweptWithDotsTheDeltaVWithALine) {
    const std::vector<ov::JsonValue> figures = figures_of(IDENTICAL_STAGES);
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(count(member(figures[0], "svg"), R"(<circle class="ovp-d" )"), 5u);
    EXPECT_FALSE(has(member(figures[1], "svg"), R"(<circle class="ovp-d" )"));
}

TEST(FiguresWorkedExamples, SameRequestSameBytes) {
    for (const char* request : {CRITICAL_MACH, LAMBERT, MULTISTAGE, IDENTICAL_STAGES, OPTIMAL_STAGING}) {
        EXPECT_EQ(planned(request), planned(request)) << request;
    }
}

}  // namespace
}  // namespace aero
