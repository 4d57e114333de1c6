// The ranges the assumptions state for an input, the sweep range they widen near an edge, the
// units the figures show numbers in, the magnitudes of vectors and the heading's numbers.
#include <gtest/gtest.h>

#include <cmath>

#include "figures/context/figure_context.h"
#include "figures/context/figure_rows.h"
#include "figures/context/shown_unit.h"
#include "figures/context/stated_range.h"
#include "figures/sweeps/candidate_unit.h"
#include "figures/sweeps/sweep_samples.h"

namespace ov {
namespace {

constexpr double DEG = M_PI / 180;

TEST(StatedRange, BoundsInTheKindsUnitAndOpenSides) {
    const struct {
        std::vector<std::string> assumptions;
        const char* symbol;
        const char* kind_unit;
        std::optional<double> min, max;
        const char* open_min;
        const char* open_max;
    } cases[] = {
        {{"V > 0", "-1 km <= h <= 47 km"}, "h", "m", -1000, 47000, "", ""},
        {{"1 deg <= i <= 179 deg"}, "i", "rad", 1 * DEG, 179 * DEG, "", ""},
        {{"|alpha| <= 15 deg"}, "alpha", "rad", -15 * DEG, 15 * DEG, "", ""},
        {{"1 <= Mw <= 300 g/mol"}, "Mw", "kg/mol", 0.001, 0.3, "", ""},  // one unit for the chain
        // A limit set by other inputs leaves its side open.
        {{"0 < theta < theta_max(M1) (attached shock)"},
         "theta",
         "rad",
         0,
         std::nullopt,
         "",
         "theta_max(M1) (attached shock)"},
        {{"asin(1/M1) < beta <= 90 deg"}, "beta", "rad", std::nullopt, 90 * DEG, "asin(1/M1)", ""},
        {{"100 km <= hp <= ha <= 1e5 km"}, "hp", "m", 1e5, std::nullopt, "", "ha"},
        {{"100 km <= hp <= ha <= 1e5 km"}, "ha", "m", std::nullopt, 1e8, "hp", ""},
        // Each clause after a comma is a chain of its own; a stated bound closes the side.
        {{"0.003 <= CD <= 0.5, CD < CL"}, "CD", "", 0.003, 0.5, "", ""},
        // A chain in a unit of another kind (40 scale heights) bounds nothing, and opens nothing.
        {{"0 <= h <= 40 H", "1e-7 <= c <= 1e-3 kg/(N s)"}, "h", "m", std::nullopt, std::nullopt, "", ""},
        {{"W1 < W0"}, "x", "m", std::nullopt, std::nullopt, "", ""},
    };
    for (const auto& c : cases) {
        const StatedRange range = stated_range(c.assumptions, c.symbol, c.kind_unit);
        ASSERT_EQ(range.min.has_value(), c.min.has_value()) << c.assumptions.front();
        ASSERT_EQ(range.max.has_value(), c.max.has_value()) << c.assumptions.front();
        if (c.min) {
            EXPECT_NEAR(*range.min, *c.min, 1e-9 * std::max(1.0, std::abs(*c.min))) << c.assumptions.front();
        }
        if (c.max) {
            EXPECT_NEAR(*range.max, *c.max, 1e-9 * std::max(1.0, std::abs(*c.max))) << c.assumptions.front();
        }
        EXPECT_EQ(range.open_min, c.open_min) << c.assumptions.front();
        EXPECT_EQ(range.open_max, c.open_max) << c.assumptions.front();
    }
}

TEST(StatedRange, AnOpenSideCountsWhenItNamesAnEnteredInput) {
    EXPECT_TRUE(names_any("theta_max(M1)", {"M1", "theta"}));
    EXPECT_TRUE(names_any("asin(1/M1)", {"M1"}));
    EXPECT_FALSE(names_any("ha", {"hp", "i"}));  // a circular orbit: no apogee was entered
    EXPECT_FALSE(names_any("M10", {"M1"}));
    EXPECT_FALSE(names_any("", {"M1"}));
}

SweepCandidate bounded(double value, double min, double max) {
    SweepCandidate candidate;
    candidate.value = value;
    candidate.min = min;
    candidate.max = max;
    return candidate;
}

TEST(SweepRange, NearAStatedEdgeAThirdOfTheRange) {
    const struct {
        SweepCandidate candidate;
        double lo, hi;
    } cases[] = {
        {bounded(0, -1000, 47000), -1000, 15000},                     // sea level: past the tropopause
        {bounded(47000, -1000, 47000), 11750, 47000},                 // its own neighbourhood covers enough
        {bounded(1, 1, 179), 1, 1 + 178.0 / 3},                       // an inclination of 1 deg
        {bounded(60, 1, 179), 15, 105},                               // far from both edges: as before
        {bounded(100, 100, 1e6), 100, 100 * std::pow(1e4, 1.0 / 3)},  // four decades: a third of them
        {bounded(2e5, 100, 1e6), 5e4, 3.5e5},                         // its own neighbourhood spans enough decades
    };
    for (const auto& c : cases) {
        const auto [lo, hi] = sweep_range(c.candidate);
        EXPECT_NEAR(lo, c.lo, 1e-9 * std::abs(c.lo) + 1e-9) << c.candidate.value;
        EXPECT_NEAR(hi, c.hi, 1e-9 * std::abs(c.hi)) << c.candidate.value;
    }
    SweepCandidate whole = bounded(1, 1, 6);
    whole.whole = true;
    EXPECT_EQ(sweep_range(whole), (std::pair<double, double>{1, 5}));  // whole numbers keep their own rule
}

TEST(ShownUnit, OneUnitForEachKind) {
    const struct {
        const char* unit;
        std::vector<std::string> typed;
        double largest;
        const char* shown;
        double scale;
    } cases[] = {
        {"m/s", {"deg", "kt"}, 50, "kt", 1 / 0.514444},  // ground speed beside an airspeed typed in kt
        {"rad", {"rad"}, 1, "deg", 180 / M_PI},          // every angle in degrees
        {"m", {}, 2e7, "km", 1e-3},                      // an orbit altitude
        {"m", {}, 5e4, "m", 1},
        {"m", {"ft"}, 5e4, "ft", 1 / 0.3048},
        {"kt", {"m/s"}, 50, "kt", 1},  // a unit the model names on purpose stays
        {"deg", {}, 50, "deg", 1},
        {"", {"kt"}, 2, "", 1},
    };
    for (const auto& c : cases) {
        const ShownUnit shown = shown_output_unit(c.unit, c.typed, c.largest);
        EXPECT_EQ(shown.unit, c.shown) << c.unit;
        EXPECT_NEAR(shown.scale, c.scale, 1e-5 * c.scale) << c.unit;
    }
}

TEST(ChooseShownUnit, AnglesInDegreesOrbitsInKilometres) {
    SweepCandidate angle = bounded(0.1854, 0, 1.5);
    angle.unit = angle.unit_text = "rad";
    choose_shown_unit(angle, "flow deflection angle (rad, deg)");  // listing rad first changes nothing
    EXPECT_EQ(angle.unit_text, "deg");
    EXPECT_NEAR(angle.value, 10.62, 0.01);
    EXPECT_NEAR(*angle.max, 85.94, 0.01);

    SweepCandidate orbit;
    orbit.value = 6378136.6;
    orbit.unit = orbit.unit_text = "m";
    choose_shown_unit(orbit, "satellite altitude");
    EXPECT_EQ(orbit.unit, "km");
    EXPECT_NEAR(orbit.value, 6378.1366, 1e-9);

    SweepCandidate runway;
    runway.value = 2000;
    runway.unit = runway.unit_text = "m";
    choose_shown_unit(runway, "height to be lost (m, ft)");
    EXPECT_EQ(runway.unit, "m");
}

// A velocity in space has a magnitude to sweep and compare; the masses of the stages do not.
TEST(FigureRows, MagnitudesOfSpaceVectors) {
    const auto list = [](std::string name, std::string unit, std::string meaning, std::vector<double> values) {
        std::vector<JsonValue> items;
        for (const double v : values) items.push_back(JsonValue::number(v));
        return OutputRow{std::move(name), std::move(unit), std::move(meaning), JsonValue::array(std::move(items))};
    };
    const std::vector<OutputRow> rows = with_magnitudes({
        list("v1", "km/s", "departure velocity vector in km/s", {3, 4, 0}),
        list("stage_mass", "kg", "mass of each stage", {3, 4}),
        list("ratios", "", "ratio vector", {3, 4}),
        list("r", "km", "position vector", {1, 2, 2, 4}),
    });
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[4].name, "|v1|");
    EXPECT_EQ(rows[4].unit, "km/s");
    EXPECT_EQ(rows[4].meaning, "magnitude of the departure velocity vector");
    EXPECT_EQ(finite_number(rows[4].value), 5.0);
}

// The heading: a twin that states the same value is left out, a solver's residue reads 0.
TEST(AnswerText, NoTwinsAndNoResidues) {
    const auto number = [](std::string name, std::string unit, double v) {
        return OutputRow{std::move(name), std::move(unit), "", JsonValue::number(v)};
    };
    EXPECT_EQ(answer_text({number("h", "km", 274.4), number("h_km", "km", 274.4), number("v", "m/s", 7736)}, "h", {}),
              "h = 274.4 km;  v = 7736 m/s");
    const OutputRow v1{"v1", "km/s", "",
                       JsonValue::array({JsonValue::number(4.16e-06), JsonValue::number(7.546), JsonValue::number(0)})};
    EXPECT_EQ(answer_text({number("dtheta_deg", "deg", 90), v1}, "dtheta_deg", {}),
              "dtheta_deg = 90 deg;  v1 = [0, 7.546, 0] km/s");
}

}  // namespace
}  // namespace ov
