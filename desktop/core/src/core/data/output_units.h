#pragma once

#include <string>
#include <string_view>

namespace desktop {

// The unit a capability declares for an output whose number is written in a named unit
// (V_stall_kt in "kt"), or empty when it declares none or the model has no such output.
std::string declared_output_unit(std::string_view key, std::string_view symbol);

}  // namespace desktop
