#include "model/procedures/topics.h"

#include "model/procedures/aircraft_performance/ceilings.h"
#include "model/procedures/aircraft_performance/climb.h"
#include "model/procedures/aircraft_performance/glide_and_wind.h"
#include "model/procedures/aircraft_performance/ground_rolls.h"
#include "model/procedures/aircraft_performance/level_flight.h"
#include "model/procedures/aircraft_performance/level_turns.h"
#include "model/procedures/aircraft_performance/range_endurance.h"
#include "model/procedures/input_defaults.h"

namespace aero {
namespace {

ov::PyResult default_service_ceiling_climb_rate() { return ov::PyValue::from_float(0.508); }

}  // namespace

// The rows of the topic Aircraft performance in the pack's order.
std::vector<Capability> aircraft_performance_capabilities() {
    return {
        capability<&compute_absolute_ceiling_jet>("aero_absolute_ceiling_jet",
                                                  {{"W"}, {"S"}, {"T0"}, {"CD0"}, {"AR"}, {"e"}}),
        capability<&compute_breguet_endurance_jet>("aero_breguet_endurance_jet", {{"c"}, {"LD"}, {"W0"}, {"W1"}}),
        capability<&compute_breguet_range_jet>("aero_breguet_range_jet", {{"V"}, {"c"}, {"LD"}, {"W0"}, {"W1"}}),
        capability<&compute_breguet_range_prop>("aero_breguet_range_prop", {{"eta"}, {"c"}, {"LD"}, {"W0"}, {"W1"}}),
        capability<&compute_drag_polar_optimum>("aero_drag_polar_optimum", {{"CD0"}, {"AR"}, {"e"}}),
        capability<&compute_glide_range>("aero_glide_range", {{"dh"}, {"LD"}, {"V", default_none}}),
        capability<&compute_induced_drag>("aero_induced_drag", {{"W"}, {"S"}, {"V"}, {"h"}, {"AR"}, {"e"}}),
        capability<&compute_jet_fuel_for_range>("aero_jet_fuel_for_range", {{"R"}, {"V"}, {"c"}, {"LD"}, {"W0"}}),
        capability<&compute_jet_range_constant_altitude>("aero_jet_range_constant_altitude",
                                                         {{"W0"}, {"W1"}, {"S"}, {"h"}, {"CL"}, {"CD"}, {"c"}}),
        capability<&compute_landing_ground_roll>(
            "aero_landing_ground_roll", {{"W"}, {"S"}, {"h"}, {"VTD"}, {"mu"}, {"CL"}, {"CD"}, {"Tr", default_zero}}),
        capability<&compute_level_flight_lift_coefficient>("aero_level_flight_lift_coefficient",
                                                           {{"W"}, {"S"}, {"V"}, {"h"}}),
        capability<&compute_level_turn_bank>("aero_level_turn_bank", {{"V"}, {"phi"}, {"g", default_g_value}}),
        capability<&compute_level_turn_load_factor>("aero_level_turn_load_factor",
                                                    {{"V"}, {"n"}, {"g", default_g_value}}),
        capability<&compute_max_climb_angle_jet>("aero_max_climb_angle_jet",
                                                 {{"W"}, {"S"}, {"h"}, {"T"}, {"CD0"}, {"AR"}, {"e"}}),
        capability<&compute_max_rate_of_climb_jet>("aero_max_rate_of_climb_jet",
                                                   {{"W"}, {"S"}, {"h"}, {"T"}, {"CD0"}, {"AR"}, {"e"}}),
        capability<&compute_max_rate_of_climb_prop>("aero_max_rate_of_climb_prop",
                                                    {{"W"}, {"S"}, {"h"}, {"P"}, {"eta"}, {"CD0"}, {"AR"}, {"e"}}),
        capability<&compute_min_drag_power_speeds>("aero_min_drag_power_speeds",
                                                   {{"W"}, {"S"}, {"h"}, {"CD0"}, {"AR"}, {"e"}}),
        capability<&compute_prop_endurance_constant_altitude>(
            "aero_prop_endurance_constant_altitude", {{"eta"}, {"c"}, {"CL"}, {"CD"}, {"S"}, {"h"}, {"W0"}, {"W1"}}),
        capability<&compute_service_ceiling_jet>(
            "aero_service_ceiling_jet",
            {{"W"}, {"S"}, {"T0"}, {"CD0"}, {"AR"}, {"e"}, {"RCs", default_service_ceiling_climb_rate}}),
        capability<&compute_stall_speed>("aero_stall_speed", {{"W"}, {"S"}, {"CLmax"}, {"h"}}),
        capability<&compute_takeoff_ground_roll>("aero_takeoff_ground_roll",
                                                 {{"W"}, {"S"}, {"h"}, {"T"}, {"mu"}, {"CL"}, {"CD"}, {"VLO"}}),
        capability<&compute_time_to_climb>("aero_time_to_climb", {{"RC0"}, {"Hc"}, {"h1"}, {"h2"}}),
        capability<&compute_wind_triangle>("aero_wind_triangle", {{"TAS"}, {"course"}, {"wind_from"}, {"wind_speed"}}),
        capability<&compute_wing_loading>("aero_wing_loading", {{"W"}, {"S"}}),
    };
}

}  // namespace aero
