#include "model/procedures/topics.h"

#include "model/procedures/rocket_propulsion/chamber_gas.h"
#include "model/procedures/rocket_propulsion/nozzle_thrust_coefficient.h"
#include "model/procedures/rocket_propulsion/rocket_engine.h"

namespace aero {

// The rows of the topic Rocket propulsion in the pack's order.
std::vector<Capability> rocket_propulsion_capabilities() {
    return {
        capability<&compute_characteristic_velocity>("aero_characteristic_velocity", {{"Tc"}, {"Mw"}, {"gamma"}}),
        capability<&compute_ideal_exhaust_velocity>("aero_ideal_exhaust_velocity",
                                                    {{"Tc"}, {"Mw"}, {"gamma"}, {"pc"}, {"pe"}}),
        capability<&compute_optimum_area_ratio>("aero_optimum_area_ratio", {{"gamma"}, {"pc"}, {"pa"}}),
        capability<&compute_rocket_engine_performance>("aero_rocket_engine_performance",
                                                       {{"pc"}, {"Tc"}, {"Mw"}, {"gamma"}, {"At"}, {"eps"}, {"pa"}}),
        capability<&compute_throat_area_for_thrust>("aero_throat_area_for_thrust",
                                                    {{"F"}, {"pc"}, {"Tc"}, {"Mw"}, {"gamma"}, {"eps"}, {"pa"}}),
        capability<&compute_thrust_coefficient>("aero_thrust_coefficient", {{"gamma"}, {"eps"}, {"pc"}, {"pa"}}),
    };
}

}  // namespace aero
