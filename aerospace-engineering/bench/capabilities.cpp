// One solve of each built capability through the JSON entry, self-check included: the cost
// a user pays per Compute (closed-form capabilities should stay well under 50 us).
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "entry/engine_entries.h"
#include "model/dispatch/model_entry.h"

namespace {

void solve_request(benchmark::State& state, const std::string& request) {
    const ov::ModelPack& pack = aero::domain_model();
    const std::string first = ov::solve_json(pack, request);
    if (first.find("\"SOLVED\"") == std::string::npos) state.SkipWithError(first.c_str());
    for (auto _ : state) benchmark::DoNotOptimize(ov::solve_json(pack, request));
}

// One benchmark a capability: its name and the request it solves.
const std::pair<const char*, const char*> REQUESTS[] = {
    {"BM_pressure_altitude", R"({"key":"aero_pressure_altitude","inputs":{"p":"500 hPa"}})"},
    {"BM_isa_properties", R"({"key":"aero_isa_properties","inputs":{"h":"35000 ft"}})"},
    {"BM_geopotential_altitude", R"({"key":"aero_geopotential_altitude","inputs":{"h":"20 km"}})"},
    {"BM_flight_condition", R"({"key":"aero_flight_condition","inputs":{"V":"230 m/s","h":"11 km","L":"4 m"}})"},
    {"BM_density_altitude", R"({"key":"aero_density_altitude","inputs":{"hp":"5000 ft","T":"30 °C"}})"},
    {"BM_neutral_point",
     R"({"key":"aero_neutral_point","inputs":{"h_ac":0.25,"a_w":5,"a_t":5,"St_S":0.2,"lt_c":4,"deps":0.5,"h_cg":0.3}})"},
    {"BM_actuator_disk_hover",
     R"({"key":"aero_actuator_disk_hover","inputs":{"T":"6.28319 N","D":"2 m","rho":"1 kg/m^3"}})"},
    {"BM_actuator_disk_forward",
     R"({"key":"aero_actuator_disk_forward","inputs":{"T":"25.1327 N","V":"3 m/s","D":"2 m","rho":"1 kg/m^3"}})"},
    {"BM_true_airspeed_from_calibrated",
     R"({"key":"aero_true_airspeed_from_calibrated","inputs":{"CAS":"250 kt","hp":"30000 ft"}})"},
    {"BM_calibrated_airspeed", R"({"key":"aero_calibrated_airspeed","inputs":{"V":"450 kt","hp":"35000 ft"}})"},
    {"BM_total_temperature", R"({"key":"aero_total_temperature","inputs":{"V":"480 kt","T":"220 K"}})"},
    {"BM_mach_from_pitot", R"({"key":"aero_mach_from_pitot","inputs":{"p":"10 kPa","pt":"60 kPa"}})"},
    {"BM_critical_mach", R"({"key":"aero_critical_mach","inputs":{"Cp0":-0.6,"rule":"karman-tsien"}})"},
    {"BM_naca4_thin_airfoil", R"({"key":"aero_naca4_thin_airfoil","inputs":{"m":0.04,"p":0.4,"alpha":"6 deg"}})"},
    {"BM_elliptic_wing_lifting_line", R"({"key":"aero_elliptic_wing_lifting_line","inputs":{"AR":8,"alpha":"5 deg"}})"},
    {"BM_circular_orbit", R"({"key":"aero_circular_orbit","inputs":{"h":"400 km"}})"},
    {"BM_bielliptic_transfer",
     R"({"key":"aero_bielliptic_transfer","inputs":{"h1":"300 km","h2":"100000 km","hb":"200000 km"}})"},
    {"BM_sun_synchronous_inclination", R"({"key":"aero_sun_synchronous_inclination","inputs":{"h":"700 km"}})"},
    // Lambert's problem bisects its time equation up to 400 times: the slowest orbit
    // capability (it should stay under 2 ms a solve), on an elliptic and a hyperbolic transfer.
    {"BM_lambert_problem",
     R"({"key":"aero_lambert_problem","inputs":{"r1":"5000, 10000, 2100","r2":"-14600, 2500, 7000","tof":"3600 s"}})"},
    {"BM_lambert_problem_hyperbolic",
     R"({"key":"aero_lambert_problem","inputs":{"r1":"7000, 0, 0","r2":"0, 7000, 0","tof":"100 s","direction":"retrograde"}})"},
    {"BM_ballistic_entry_peak_deceleration",
     R"({"key":"aero_ballistic_entry_peak_deceleration","inputs":{"m":"1000 kg","CD":1,"A":"1 m^2","VE":"7000 m/s","gamma_e":"90 deg"}})"},
    // The slowest of the aircraft performance capabilities: a bisection of about 55 climb-rate
    // evaluations (after two for its checks), run twice for the self-check.
    {"BM_service_ceiling_jet",
     R"({"key":"aero_service_ceiling_jet","inputs":{"W":"100000 N","S":"30 m^2","T0":"30000 N","CD0":0.02,"AR":7,"e":0.8}})"},
};

const bool REGISTERED = [] {
    for (const auto& [name, request] : REQUESTS)
        benchmark::RegisterBenchmark(name, solve_request, std::string(request));
    return true;
}();

void BM_normal_shock(benchmark::State& state) {
    solve_request(state, R"({"key":"aero_normal_shock","inputs":{"M1":2}})");
}
BENCHMARK(BM_normal_shock);

// Root finding: two area-ratio inversions and two bisections per run (root finding should
// stay under 2 ms per solve).
void BM_nozzle_normal_shock(benchmark::State& state) {
    solve_request(state,
                  R"({"key":"aero_nozzle_normal_shock","inputs":{"pc":1000000,"pb":682558.5882398435,"eps":3}})");
}
BENCHMARK(BM_nozzle_normal_shock);

}  // namespace
