// The texts a form and its messages show: input labels, worked examples in the unit their label
// names, and an engine's example call written as the form would fill it.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/pages/readable_message.h"
#include "app/widgets/field_label.h"
#include "core/data/cap_form.h"
#include "core/data/example_units.h"

namespace desktop {
namespace {

const FormField& field_of(const CapForm& form, std::string_view symbol) {
    const auto found = std::find_if(form.fields.begin(), form.fields.end(),
                                    [&](const FormField& field) { return field.symbol == symbol; });
    static const FormField none;
    if (found != form.fields.end()) return *found;
    ADD_FAILURE() << "no field " << symbol;
    return none;
}

TEST(FormTexts, OptionalIsSaidOnce) {
    struct Case {
        const char* meaning;
        bool required;
        const char* label;
    };
    const Case cases[] = {
        {"ambient pressure", false, "ambient pressure (optional)"},
        {"nozzle exit area (optional)", false, "nozzle exit area (optional)"},
        {"exit pressure (optional, with pa and Ae)", false, "exit pressure (optional, with pa and Ae)"},
        {"true airspeed (m/s, kt, km/h; optional: without it the sink rate is left out)", false,
         "true airspeed (m/s, kt, km/h; optional: without it the sink rate is left out)"},
        {"wing area", true, "wing area"},
        {"", false, " (optional)"},
    };
    for (const Case& c : cases) EXPECT_EQ(field_label_text(c.meaning, c.required), c.label) << c.meaning;
}

TEST(FormTexts, ExamplesShowInTheUnitTheLabelNamesWithoutFloatNoise) {
    using Shown = std::pair<std::string, std::string>;
    struct Case {
        const char* value;
        const char* unit;
        const char* default_unit;
        const char* label;
        Shown shown;
    };
    const Case cases[] = {
        {"0.1", "", "rad", "angle of attack (deg)", {"5.72957795131", "deg"}},
        {"0.46041368208269473", "", "rad", "turning angle of the flow (deg, rad)", {"26.3797608134", "deg"}},
        {"1.0471975511965976", "rad", "rad", "inclination in degrees", {"60", "deg"}},
        {"1.5707963267948966", "", "rad", "entry flight-path angle below the horizontal (deg)", {"90", "deg"}},
        {"19134409.799999997", "", "m", "orbit altitude above the Earth (km)", {"19134.4098", "km"}},
        {"6378136.6", "m", "m", "altitude above the Earth (km); 0 = the surface", {"6378.1366", "km"}},
        // An angle in degrees though its label names no unit, as a pilot reads a bank.
        {"0.7853981633974483", "", "rad", "bank angle", {"45", "deg"}},
        {"0.1", "", "rad", "degenerate angle", {"5.72957795131", "deg"}},
        // A label naming radians, an example with a unit of its own, or not an angle: as held,
        // to 12 significant digits, each number of a list alike.
        {"0.7853981633974483", "", "rad", "bank angle (rad)", {"0.785398163397", ""}},
        {"1457.1291594215038", "", "s", "time of flight", {"1457.12915942", ""}},
        {"1000, 183.93972058572118", "", "kg", "final masses", {"1000, 183.939720586", ""}},
        {"100000", "", "N", "weight (N)", {"100000", ""}},
        {"0.02", "", "", "zero-lift drag coefficient (default 0.02)", {"0.02", ""}},
        {"12", "", "m", "span (>= h2)", {"12", ""}},
        {"30", "deg", "rad", "bank angle (deg)", {"30", "deg"}},
        {"0.1", "", "m", "length (deg)", {"0.1", ""}},
        {"abc", "", "rad", "angle (deg)", {"abc", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(example_in_label_unit(c.value, c.unit, c.default_unit, c.label), c.shown) << c.label;
    }
}

TEST(FormTexts, FormsOfAngleInputsArePrefilledInDegrees) {
    const std::optional<CapForm> form = build_form("aero_naca4_thin_airfoil");
    ASSERT_TRUE(form);
    const FormField& alpha = field_of(*form, "alpha");
    EXPECT_EQ(alpha.value, "5.72957795131");
    EXPECT_EQ(alpha.unit, "deg");
    EXPECT_EQ(alpha.example_unit, "deg");
}

TEST(FormTexts, AKilometreInputIsPrefilledInKilometresWithoutFloatNoise) {
    const std::optional<CapForm> form = build_form("aero_circular_orbit");
    ASSERT_TRUE(form);
    const FormField& h = field_of(*form, "h");
    EXPECT_EQ(h.value, "19134.4098");
    EXPECT_EQ(h.unit, "km");
    EXPECT_EQ(h.example_value, "19134.4098");
}

// Written with "_" for the no-break spaces that hold each assignment together.
std::string spaces_shown(std::string text) {
    for (std::size_t at = text.find("\u00a0"); at != std::string::npos; at = text.find("\u00a0", at)) {
        text.replace(at, 2, "_");
    }
    return text;
}

TEST(FormTexts, ExampleCallsReadAsTheFormWouldFillThem) {
    struct Case {
        const char* message;
        const char* shown;
    };
    const Case cases[] = {
        {"aero_isa_properties needs h (geometric altitude). Example: solve('aero_isa_properties', h='0 m').",
         "aero_isa_properties needs h (geometric altitude). Example: h_=_0_m."},
        {"k needs W. Example: solve('k', W='100000 N', S='30 m^2', CD0=0.02, rule='prandtl-glauert').",
         "k needs W. Example: W_=_100000_N, S_=_30_m^2, CD0_=_0.02, rule_=_prandtl-glauert."},
        {"k needs r. Example: solve('k', r=[7000, 0, 0], s='it\\'s').",
         "k needs r. Example: r_=_[7000,_0,_0], s_=_it's."},
        // Not a call this rule reads: shown unchanged.
        {"Example: solve('k').", "Example: solve('k')."},
        {"Example: solve('k', h='0 m'", "Example: solve('k', h='0 m'"},
        {"Wing area must be a positive number.", "Wing area must be a positive number."},
    };
    for (const Case& c : cases) EXPECT_EQ(spaces_shown(readable_message(c.message)), c.shown) << c.message;
}

}  // namespace
}  // namespace desktop
