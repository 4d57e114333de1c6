#include "model/procedures/topics.h"

#include "model/procedures/airspeeds/airspeeds.h"
#include "model/procedures/input_defaults.h"

namespace aero {

// The rows of the topic Airspeeds in the pack's order.
std::vector<Capability> airspeeds_capabilities() {
    return {
        capability<&compute_calibrated_airspeed>("aero_calibrated_airspeed", {{"V"}, {"hp"}, {"T", default_none}}),
        capability<&compute_mach_from_pitot>("aero_mach_from_pitot", {{"p"}, {"pt"}, {"gamma", default_gamma}}),
        capability<&compute_total_temperature>("aero_total_temperature", {{"V"}, {"T"}}),
        capability<&compute_true_airspeed_from_calibrated>("aero_true_airspeed_from_calibrated",
                                                           {{"CAS"}, {"hp"}, {"T", default_none}}),
    };
}

}  // namespace aero
