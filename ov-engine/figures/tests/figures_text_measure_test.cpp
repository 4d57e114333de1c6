// Text widths from the embedded faces' metrics, and the unit lists meanings carry.
#include <gtest/gtest.h>

#include "figures/context/unit_hints.h"
#include "figures/svg/text_measure.h"

namespace ov {
namespace {

TEST(TextMeasure, WidthsComeFromTheFaces) {
    // DejaVu Sans Mono advances every character 1233 of 2048 units.
    EXPECT_NEAR(text_width("0.035", TICK_STYLE), 5 * 1233.0 / 2048 * 14, 1e-9);
    EXPECT_NEAR(text_width("× 10⁷", TICK_STYLE), 5 * 1233.0 / 2048 * 14, 1e-9);
    // In DejaVu Sans an "i" is narrower than an "M", and bold is wider than regular.
    EXPECT_LT(text_width("iii", LEGEND_STYLE), text_width("MMM", LEGEND_STYLE));
    EXPECT_GT(text_width("Density", TextStyle{&SANS_BOLD_FACE, 13}), text_width("Density", TextStyle{&SANS_FACE, 13}));
    EXPECT_EQ(text_width("", AXIS_LABEL_STYLE), 0.0);
}

TEST(TextMeasure, FitKeepsTheLongestStartThatFits) {
    EXPECT_EQ(fit_text("short", TICK_STYLE, 100), "short");
    const std::string cut = fit_text("a rather long axis label", TICK_STYLE, 100);
    EXPECT_EQ(cut, "a rather...");
    EXPECT_LE(text_width(cut, TICK_STYLE), 100.0);
    EXPECT_EQ(text_style_of_class("ovp-l").face, &SANS_BOLD_FACE);
    EXPECT_EQ(text_style_of_class("no-such-class").size, 12.0);
}

TEST(UnitHints, UnitListsLeaveTheMeaning) {
    const struct {
        const char* meaning;
        const char* without;
        std::vector<std::string> units;
    } cases[] = {
        {"true airspeed (m/s, kt, km/h)", "true airspeed", {"m/s", "kt", "km/h"}},
        {"angle of attack (deg)", "angle of attack", {"deg"}},
        {"altitude (m, ft; standard atmosphere)", "altitude (standard atmosphere)", {"m", "ft"}},
        {"geometric altitude (m, km, ft), 0 to 1000 km", "geometric altitude", {"m", "km", "ft"}},
        {"incompressible minimum pressure coefficient (negative)",
         "incompressible minimum pressure coefficient (negative)",
         {}},
        {"Mach number (0.01 to 10)", "Mach number (0.01 to 10)", {}},
        {"rate of climb (default 0.508 m/s, 100 ft/min)", "rate of climb (default 0.508 m/s, 100 ft/min)", {}},
        {"pitot (total) pressure (Pa)", "pitot (total) pressure", {"Pa"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(without_unit_hints(c.meaning), c.without) << c.meaning;
        EXPECT_EQ(named_units(c.meaning), c.units) << c.meaning;
    }
}

}  // namespace
}  // namespace ov
