#include "model/procedures/topics.h"

#include "model/procedures/input_defaults.h"
#include "model/procedures/rockets/rocket_thrust.h"

namespace aero {

// The rows of the topic Rockets in the pack's order.
std::vector<Capability> rockets_capabilities() {
    return {
        capability<&compute_rocket_thrust>(
            "aero_rocket_thrust", {{"mdot"}, {"ve"}, {"pe", default_none}, {"pa", default_none}, {"Ae", default_none}}),
    };
}

}  // namespace aero
