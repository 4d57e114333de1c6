#include "model/procedures/topics.h"

#include "model/procedures/input_defaults.h"
#include "model/procedures/rocket_performance/identical_stages.h"
#include "model/procedures/rocket_performance/multistage_delta_v.h"
#include "model/procedures/rocket_performance/optimal_staging.h"
#include "model/procedures/rocket_performance/rocket_equation.h"
#include "model/procedures/rocket_performance/vertical_ascent.h"

namespace aero {

// The rows of the topic Rocket performance in the pack's order.
std::vector<Capability> rocket_performance_capabilities() {
    return {
        capability<&compute_delta_v_gravity_loss>("aero_delta_v_gravity_loss",
                                                  {{"Isp"}, {"m0"}, {"mf"}, {"tb"}, {"g", default_g_value}}),
        capability<&compute_identical_stages_payload>("aero_identical_stages_payload",
                                                      {{"n"}, {"dv"}, {"Isp"}, {"eps"}}),
        capability<&compute_multistage_delta_v>("aero_multistage_delta_v", {{"Isp"}, {"m0"}, {"mf"}}),
        capability<&compute_optimal_staging>("aero_optimal_staging", {{"Isp"}, {"eps"}, {"dv"}, {"m_pl"}}),
        capability<&compute_propellant_for_delta_v>("aero_propellant_for_delta_v", {{"dv"}, {"Isp"}, {"mf"}}),
        capability<&compute_rocket_delta_v>("aero_rocket_delta_v", {{"Isp"}, {"m0"}, {"mf"}}),
        capability<&compute_vertical_rocket_trajectory>("aero_vertical_rocket_trajectory",
                                                        {{"Isp"}, {"m0"}, {"mf"}, {"tb"}, {"g", default_g_value}}),
    };
}

}  // namespace aero
