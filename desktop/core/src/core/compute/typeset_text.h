#pragma once

#include <string>
#include <string_view>

// Texts the answer shows as written for a reader rather than for a parser.
namespace desktop {

// Every number written with an exponent as a power of ten: "6.35025e+06" is "6.35025×10⁶",
// "1.7e-05" is "1.7×10⁻⁵". A letter or digit touching the number ("x1e5") leaves it alone.
std::string powers_of_ten(std::string_view text);

// A unit in proper symbols: integer powers as superscripts and a product dot between two
// symbols: "kg/m^3" is "kg/m³", "kg/(N*s)" is "kg/(N·s)", "m^-1" is "m⁻¹".
std::string typeset_unit(std::string_view unit);

// A formula or condition in proper symbols: powers of ten, superscripts and product dots as
// above, "sqrt" as "√", "<=", ">=", "!=" and "->" as "≤", "≥", "≠" and "→", and a Greek
// letter's name standing as a symbol ("rho", "mu" of "mu_r") as the letter. A "*" not between
// two symbols stays: "A/A*" names the sonic area.
std::string typeset_formula(std::string_view text);

}  // namespace desktop
