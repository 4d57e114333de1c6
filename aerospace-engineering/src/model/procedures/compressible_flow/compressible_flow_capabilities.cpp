#include "model/procedures/topics.h"

#include "model/procedures/compressible_flow/duct_flow.h"
#include "model/procedures/compressible_flow/isentropic_flow.h"
#include "model/procedures/compressible_flow/normal_shock.h"
#include "model/procedures/compressible_flow/oblique_shock.h"
#include "model/procedures/compressible_flow/prandtl_meyer.h"
#include "model/procedures/input_defaults.h"

namespace aero {
namespace {

ov::PyResult default_weak() { return ov::new_str_value("weak"); }

}  // namespace

// The rows of the topic Compressible flow in the pack's order.
std::vector<Capability> compressible_flow_capabilities() {
    return {
        capability<&compute_expansion_fan>("aero_expansion_fan", {{"M1"}, {"theta"}, {"gamma", default_gamma}}),
        capability<&compute_fanno_flow>("aero_fanno_flow", {{"M"}, {"gamma", default_gamma}}),
        capability<&compute_isentropic_flow>("aero_isentropic_flow", {{"M"}, {"gamma", default_gamma}}),
        capability<&compute_mach_from_area_ratio>("aero_mach_from_area_ratio",
                                                  {{"ar"}, {"regime"}, {"gamma", default_gamma}}),
        capability<&compute_mach_from_prandtl_meyer>("aero_mach_from_prandtl_meyer",
                                                     {{"nu"}, {"gamma", default_gamma}}),
        capability<&compute_mach_from_pressure_ratio>("aero_mach_from_pressure_ratio",
                                                      {{"pr"}, {"gamma", default_gamma}}),
        capability<&compute_max_deflection_angle>("aero_max_deflection_angle", {{"M1"}, {"gamma", default_gamma}}),
        capability<&compute_normal_shock>("aero_normal_shock", {{"M1"}, {"gamma", default_gamma}}),
        capability<&compute_normal_shock_from_pressure_ratio>("aero_normal_shock_from_pressure_ratio",
                                                              {{"p21"}, {"gamma", default_gamma}}),
        capability<&compute_oblique_shock>("aero_oblique_shock",
                                           {{"M1"}, {"theta"}, {"branch", default_weak}, {"gamma", default_gamma}}),
        capability<&compute_oblique_shock_from_wave_angle>("aero_oblique_shock_from_wave_angle",
                                                           {{"M1"}, {"beta"}, {"gamma", default_gamma}}),
        capability<&compute_prandtl_meyer>("aero_prandtl_meyer", {{"M"}, {"gamma", default_gamma}}),
        capability<&compute_rayleigh_flow>("aero_rayleigh_flow", {{"M"}, {"gamma", default_gamma}}),
    };
}

}  // namespace aero
