#include <gtest/gtest.h>

#include "ask/readers/reader_state.h"

namespace ov {
namespace {

// A bare number is read in the unit of the default its input's meaning states only where it is
// that default rounded; another number, or a meaning with no default of the dimension, gives none.
TEST(AskDefaultUnit, ABareRoundedDefaultTakesTheDefaultsUnit) {
    const Dimension acceleration = parse_unit("m/s^2")->dim, length = parse_unit("m")->dim;
    const struct {
        const char* meaning;
        const Dimension* wanted;
        double value;
        const char* unit;  // "" for none
    } cases[] = {
        {"zib pull (default 9.80665 m/s^2)", &acceleration, 9.81, "m/s^2"},
        {"zib pull (default 9.80665 m/s^2)", &acceleration, 9.8, "m/s^2"},
        {"zib pull (default 9.80665 m/s^2)", &acceleration, 32.2, ""},
        {"zib pull (default 9.80665 m/s^2)", &length, 9.81, ""},
        {"zib pull", &acceleration, 9.81, ""},
        {"zib ratio (default 1.4, air)", &acceleration, 1.4, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meaning);
        const std::optional<UnitRun> unit = default_unit(c.meaning, *c.wanted, c.value);
        EXPECT_EQ(unit ? unit->text : "", c.unit);
    }
}

}  // namespace
}  // namespace ov
