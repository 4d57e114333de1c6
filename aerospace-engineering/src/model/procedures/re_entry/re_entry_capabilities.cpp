#include "model/procedures/topics.h"

#include "model/procedures/re_entry/ballistic_entry.h"

namespace aero {
namespace {

ov::PyResult default_scale_height() { return ov::PyValue::from_float(7200.0); }
ov::PyResult default_sea_level_density() { return ov::PyValue::from_float(1.225); }

}  // namespace

// The rows of the topic Re-entry in the pack's order.
std::vector<Capability> re_entry_capabilities() {
    return {
        capability<&compute_ballistic_coefficient>("aero_ballistic_coefficient", {{"m"}, {"CD"}, {"A"}}),
        capability<&compute_ballistic_entry_peak_deceleration>("aero_ballistic_entry_peak_deceleration",
                                                               {{"m"},
                                                                {"CD"},
                                                                {"A"},
                                                                {"VE"},
                                                                {"gamma_e"},
                                                                {"H", default_scale_height},
                                                                {"rho0", default_sea_level_density}}),
        capability<&compute_ballistic_entry_velocity>("aero_ballistic_entry_velocity",
                                                      {{"m"},
                                                       {"CD"},
                                                       {"A"},
                                                       {"VE"},
                                                       {"gamma_e"},
                                                       {"h"},
                                                       {"H", default_scale_height},
                                                       {"rho0", default_sea_level_density}}),
    };
}

}  // namespace aero
