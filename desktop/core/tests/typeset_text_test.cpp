// Numbers, units and formulas written for a reader.
#include "core/compute/typeset_text.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

TEST(TypesetTextTest, PowersOfTen) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"6.35025e+06", "6.35025×10⁶"},
        {"1.7e-05 kg/(N*s)", "1.7×10⁻⁵ kg/(N*s)"},
        {"R = -2E12 m", "R = -2×10¹² m"},
        {"[1e-7, 3]", "[1×10⁻⁷, 3]"},
        {"x1e5 and 2e5x and 1e", "x1e5 and 2e5x and 1e"},  // no number of its own
        {"7.54605", "7.54605"},
    };
    for (const auto& c : cases) EXPECT_EQ(powers_of_ten(c.text), c.shown) << c.text;
}

TEST(TypesetTextTest, UnitsAndFormulasInProperSymbols) {
    const struct {
        const char* text;
        const char* unit;
        const char* formula;
    } cases[] = {
        {"kg/m^3", "kg/m³", "kg/m³"},
        {"kg/(N*s)", "kg/(N·s)", "kg/(N·s)"},
        {"m^-1 s^(-2)", "m⁻¹ s⁻²", "m⁻¹ s⁻²"},
        {"1e-7 <= c <= 1e-3 kg/(N s)", "1e-7 <= c <= 1e-3 kg/(N s)", "1×10⁻⁷ ≤ c ≤ 1×10⁻³ kg/(N s)"},
        {"v = sqrt(mu/r); T = 2 pi sqrt(r^3/mu)", "v = sqrt(mu/r); T = 2 pi sqrt(r³/mu)",
         "v = √(μ/r); T = 2 π √(r³/μ)"},
        {"rho_std(h) = rho; theta != eta", "rho_std(h) = rho; theta != eta", "ρ_std(h) = ρ; θ ≠ η"},
        // Not products or powers: a sonic reference, a fractional power, names holding a letter's name.
        {"A/A* = f(M); (T*/T)^(1/4); M^1.5", "A/A* = f(M); (T*/T)^(1/4); M^1.5", "A/A* = f(M); (T*/T)^(1/4); M^1.5"},
        {"spin, pitch, mute, sqrtx", "spin, pitch, mute, sqrtx", "spin, pitch, mute, sqrtx"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(typeset_unit(c.text), c.unit) << c.text;
        EXPECT_EQ(typeset_formula(c.text), c.formula) << c.text;
    }
}

}  // namespace
}  // namespace desktop
