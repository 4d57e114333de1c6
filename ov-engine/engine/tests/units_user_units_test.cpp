// The unit a computed value is shown in, from the units the user typed.
#include "engine/units/user_units.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ov {
namespace {

TEST(UserUnitsTest, TheFamilyIsWhatMostTypedMassesAndLengthsAreIn) {
    const struct {
        std::vector<std::string> typed;
        bool customary;
    } cases[] = {
        {{"kt", "ft"}, true},
        {{"lbf", "ft^2", "kg/m^3", "m/s"}, true},  // SI's own units are every box's start: no vote
        {{"km", "ft"}, false},                     // a tie stays metric
        {{"km/h", "kN", "kt"}, false},
        {{"s", "deg", "degC", "min"}, false},  // times, angles and temperatures tell nothing
        {{"degF"}, true},
        {{"not a unit", "kt"}, true},
        {{}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(user_units(c.typed).customary, c.customary) << c.typed.size();
}

TEST(UserUnitsTest, OneUnitForEachKind) {
    const UserUnits metric = user_units({"m/s"});
    const UserUnits pilot = user_units({"kt", "ft"});
    const UserUnits weights = user_units({"lbf", "ft^2"});
    const UserUnits sea_level = user_units({"lbf", "m", "kt"});
    const struct {
        const char* unit;
        const UserUnits* user;
        double largest;
        const char* shown;
        double scale;
    } cases[] = {
        {"m/s", &pilot, 100, "kt", 3600 / 1852.0},  // typed of its kind
        {"m", &pilot, 16459.2, "ft", 1 / 0.3048},
        {"m/s", &weights, 30, "kt", 3600 / 1852.0},  // the family's own, though no speed was typed
        {"Pa", &weights, 700, "psf", 1 / 47.88025898033584},
        {"m", &weights, 2e7, "nmi", 1 / 1852.0},   // a long way
        {"m", &sea_level, 200, "ft", 1 / 0.3048},  // an SI box left as it was chooses nothing
        {"m", &metric, 2e7, "km", 1e-3},
        {"m", &metric, 5e4, "m", 1},
        {"m/s", &metric, 50, "m/s", 1},
        {"rad", &metric, 1, "deg", 180 / M_PI},
        {"rad/s", &pilot, 0.1, "deg/s", 180 / M_PI},  // made of an angle
        {"kt", &metric, 50, "kt", 1},                 // a unit the model names on purpose stays
        {"km/s", &pilot, 7, "km/s", 1},
        {"K", &pilot, 288, "K", 1},
        {"", &pilot, 2, "", 1},
        {"kg/(N*s)", &weights, 1.7e-5, "kg/(N*s)", 1},  // no unit of the family for it
    };
    for (const auto& c : cases) {
        const ShownUnit shown = unit_for_user(c.unit, *c.user, c.largest);
        EXPECT_EQ(shown.unit, c.shown) << c.unit;
        EXPECT_NEAR(shown.scale, c.scale, 1e-9 * c.scale) << c.unit;
    }
}

}  // namespace
}  // namespace ov
