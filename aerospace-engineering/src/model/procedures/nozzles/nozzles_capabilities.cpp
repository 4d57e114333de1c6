#include "model/procedures/topics.h"

#include "model/procedures/input_defaults.h"
#include "model/procedures/nozzles/choked_mass_flow.h"
#include "model/procedures/nozzles/nozzle_normal_shock.h"

namespace aero {

// The rows of the topic Nozzles in the pack's order.
std::vector<Capability> nozzles_capabilities() {
    return {
        capability<&compute_choked_mass_flow>(
            "aero_choked_mass_flow", {{"p0"}, {"T0"}, {"A"}, {"gamma", default_gamma}, {"R", default_r_value}}),
        capability<&compute_nozzle_normal_shock>("aero_nozzle_normal_shock",
                                                 {{"pc"}, {"pb"}, {"eps"}, {"gamma", default_gamma}}),
    };
}

}  // namespace aero
