"""Held-out corpus of aerospace questions typed in words.

Written from the model pack's capability descriptions alone, independent of the
question reader. Every solved question names the capability an engineer would
use, the output it asks for, and the inputs it states; the expected value comes
from the textbook formulas in heldout_questions_physics.py.

    python3 heldout_questions.py            regenerate heldout_questions.txt
    python3 heldout_questions.py --check CLI
                                            also solve every question through the
                                            engine's solve driver and compare
"""

import os
import sys

import heldout_questions_physics as phys
from heldout_corpus import HERE, INVALID, MISSING, OUT_OF_SCOPE, Corpus

CORPUS = Corpus(phys)
Q, R, section = CORPUS.Q, CORPUS.R, CORPUS.section


# =====================================================================================
section("standard atmosphere")
Q("what is the air density at 35000 ft in the standard atmosphere?",
  "aero_isa_properties", "rho", h="35000 ft")
Q("ISA temperature at 8,000 m?", "aero_isa_properties", "T", h="8000 m")
Q("speed of sound at 11 km", "aero_isa_properties", "a", h="11 km")
Q("Standard atmosphere pressure at FL350, please", "aero_isa_properties", "p", h="35000 ft")
Q("dynamic viscosity of air at 10 km altitude (standard day)", "aero_isa_properties", "mu", h="10 km")
Q("density ratio sigma at 5,500 ft ISA", "aero_isa_properties", "sigma", h="5500 ft")
Q("What's the pressure ratio delta at 25 km in the standard atmosphere?",
  "aero_isa_properties", "delta", h="25 km")
Q("rho at 3000 m std atm", "aero_isa_properties", "rho", h="3000 m")
Q("How cold is it at 40,000 feet on a standard day?", "aero_isa_properties", "T", h="40000 ft")
Q("temperature ratio theta at 36,089 ft", "aero_isa_properties", "theta", h="36089 ft")
Q("standard atmosphere pressure 500 m below sea level (Dead Sea area)",
  "aero_isa_properties", "p", h="-500 m")

Q("What is the geopotential height corresponding to a geometric altitude of 30 km?",
  "aero_geopotential_altitude", "H", h="30 km")
Q("gravitational acceleration at 400 km altitude", "aero_geopotential_altitude", "g", h="400 km")
Q("difference between geometric and geopotential altitude at 20,000 m?",
  "aero_geopotential_altitude", "dH", h="20000 m")

Q("The altimeter senses a static pressure of 700 hPa. What pressure altitude is that, in feet?",
  "aero_pressure_altitude", "h_ft", p="700 hPa")
Q("pressure altitude for p = 50 kPa", "aero_pressure_altitude", "h", p="50 kPa")
Q("Static pressure 8.5 psi - what's the pressure altitude?", "aero_pressure_altitude", "h", p="8.5 psi")
Q("what standard temperature goes with a static pressure of 30,000 Pa?",
  "aero_pressure_altitude", "T_std", p="30000 Pa")

Q("Density altitude (in feet) at a pressure altitude of 6000 ft with OAT 25 °C?",
  "aero_density_altitude", "h_rho_ft", hp="6000 ft", T="25 degC")
Q("airfield at pressure altitude 1,200 m, temperature 35 C: what's the density altitude?",
  "aero_density_altitude", "h_rho", hp="1200 m", T="35 degC")
Q("hot and high: PA 4500 ft, OAT 95 °F, density altitude in feet?",
  "aero_density_altitude", "h_rho_ft", hp="4500 ft", T="95 degF")
Q("air density at pressure altitude 2000 m and OAT 283 K", "aero_density_altitude", "rho",
  hp="2000 m", T="283 K")

Q("Mach number of an aircraft flying at 250 m/s at 10 km altitude?",
  "aero_flight_condition", "M", V="250 m/s", h="10 km")
Q("dynamic pressure at 200 kt TAS at sea level", "aero_flight_condition", "q", V="200 kt", h="0 m")
Q("450 KTAS at FL300 - what is the equivalent airspeed in knots?", "aero_flight_condition", "EAS_kt",
  V="450 kt", h="30000 ft")
Q("Reynolds number based on a 1.5 m chord at 60 m/s, sea level",
  "aero_flight_condition", "Re", V="60 m/s", h="0 m", L="1.5 m")
Q("What's the EAS for a true airspeed of 900 km/h at 11,000 m?", "aero_flight_condition", "EAS",
  V="900 km/h", h="11000 m")
Q("q for 180 mph at 5,000 ft standard", "aero_flight_condition", "q", V="180 mph", h="5000 ft")

# =====================================================================================
section("airspeeds")
Q("What's the CAS for 250 KTAS at 10,000 ft pressure altitude (standard temperature)? answer in knots",
  "aero_calibrated_airspeed", "CAS_kt", V="250 kt", hp="10000 ft")
Q("calibrated airspeed for TAS 150 m/s at a pressure altitude of 3000 m, OAT -10 °C",
  "aero_calibrated_airspeed", "CAS", V="150 m/s", hp="3000 m", T="-10 degC")
Q("impact pressure qc at 480 KTAS, FL370", "aero_calibrated_airspeed", "qc", V="480 kt", hp="37000 ft")
Q("pitot total pressure flying 120 m/s true at 2000 m pressure altitude",
  "aero_calibrated_airspeed", "pt", V="120 m/s", hp="2000 m")

Q("250 KCAS at FL240: what's my true airspeed in knots?", "aero_true_airspeed_from_calibrated", "TAS_kt",
  CAS="250 kt", hp="24000 ft")
Q("Mach number at 300 KCAS, pressure altitude 35,000 ft", "aero_true_airspeed_from_calibrated", "M",
  CAS="300 kt", hp="35000 ft")
Q("TAS from CAS: CAS = 100 m/s, hp = 4000 m, OAT = 0 °C", "aero_true_airspeed_from_calibrated", "TAS",
  CAS="100 m/s", hp="4000 m", T="0 degC")
Q("I'm indicating 140 knots calibrated at 8,500 ft pressure altitude on a standard day. True airspeed in kt?",
  "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="140 kt", hp="8500 ft")
Q("true airspeed for 400 km/h calibrated at 6 km pressure altitude, ISA temperature",
  "aero_true_airspeed_from_calibrated", "TAS", CAS="400 km/h", hp="6 km")

Q("Pitot probe reads 30 kPa total while the static pressure is 20 kPa. Mach number?",
  "aero_mach_from_pitot", "M", p="20 kPa", pt="30 kPa")
Q("flight Mach from pitot pressure 120 kPa and static pressure 20 kPa (supersonic, shock ahead of the probe)",
  "aero_mach_from_pitot", "M", p="20 kPa", pt="120 kPa")
Q("M from pitot-static: pt = 5.2 psi, p = 3.5 psi", "aero_mach_from_pitot", "M", p="3.5 psi", pt="5.2 psi")

Q("Total air temperature at 250 m/s true airspeed with a static air temperature of -50 °C?",
  "aero_total_temperature", "T0", V="250 m/s", T="-50 degC")
Q("ram temperature rise at 300 m/s, OAT 220 K", "aero_total_temperature", "dT", V="300 m/s", T="220 K")
Q("TAT for 480 KTAS and SAT -56.5 °C", "aero_total_temperature", "T0", V="480 kt", T="-56.5 degC")

# =====================================================================================
section("airfoils and wings")
Q("critical Mach number of an airfoil whose low-speed minimum pressure coefficient is -0.5, using Prandtl-Glauert",
  "aero_critical_mach", "M_cr", Cp0=-0.5, rule="prandtl-glauert")
Q("Mcr with the Karman-Tsien rule for Cp0 = -0.8", "aero_critical_mach", "M_cr", Cp0=-0.8, rule="karman-tsien")
Q("Using Karman-Tsien, what is the critical pressure coefficient for an airfoil with Cp,min = -0.35 at low speed?",
  "aero_critical_mach", "Cp_cr", Cp0=-0.35, rule="karman-tsien")

Q("Elliptic wing, AR 8, 5 deg angle of attack from zero lift: lift coefficient by lifting-line theory?",
  "aero_elliptic_wing_lifting_line", "CL", AR=8, alpha="5 deg")
Q("lift curve slope of an elliptic wing of aspect ratio 6 at 4° AoA, section slope a0 = 6.0 per rad",
  "aero_elliptic_wing_lifting_line", "CL_alpha", AR=6, alpha="4 deg", a0=6.0)
Q("induced AoA for an elliptical wing with AR = 10 at alpha = 6° measured from zero lift",
  "aero_elliptic_wing_lifting_line", "alpha_i_deg", AR=10, alpha="6 deg")
Q("CDi of an elliptic planform, aspect ratio 7, at 0.08 rad absolute angle of attack",
  "aero_elliptic_wing_lifting_line", "CDi", AR=7, alpha="0.08 rad")

Q("Thin airfoil theory: lift coefficient of a NACA 2412 at 4 degrees AoA?",
  "aero_naca4_thin_airfoil", "CL", m=0.02, p=0.4, alpha="4 deg")
Q("NACA 4412 at 2 deg angle of attack - what is its zero-lift angle of attack from thin-airfoil theory?",
  "aero_naca4_thin_airfoil", "alpha_L0_deg", m=0.04, p=0.4, alpha="2 deg")
Q("cl of a NACA 0012 at alpha = 6 deg (thin airfoil)", "aero_naca4_thin_airfoil", "CL",
  m=0.0, p=0.0, alpha="6 deg")
Q("quarter-chord moment coefficient of a NACA 2415 section at 3° by thin airfoil theory",
  "aero_naca4_thin_airfoil", "Cm_c4", m=0.02, p=0.4, alpha="3 deg")

Q("Neutral point: h_ac = 0.25, wing slope 5.0/rad, tail slope 4.2/rad, St/S = 0.22, lt/c = 3.5, "
  "downwash gradient 0.4, cg at 0.30 c. Where is h_n?",
  "aero_neutral_point", "h_n", h_ac=0.25, a_w=5.0, a_t=4.2, St_S=0.22, lt_c=3.5, deps=0.4, h_cg=0.30)
Q("static margin for a wing-tail airplane with aerodynamic centre at 0.24 MAC, a_w 4.8 per rad, a_t 4.0 per rad, "
  "tail-to-wing area ratio St/S 0.18, tail arm 3 chords, deps/dalpha 0.45, cg 0.32 MAC and tail efficiency 0.9",
  "aero_neutral_point", "SM", h_ac=0.24, a_w=4.8, a_t=4.0, St_S=0.18, lt_c=3.0, deps=0.45, h_cg=0.32, eta_t=0.9)
Q("Cm_alpha about the cg: hac 0.25, aw 5.5, at 4.5 (per rad), St/S 0.2, lt/c 4, de/da 0.5, hcg 0.28",
  "aero_neutral_point", "Cm_alpha", h_ac=0.25, a_w=5.5, a_t=4.5, St_S=0.2, lt_c=4.0, deps=0.5, h_cg=0.28)

# =====================================================================================
section("rotors and propellers")
Q("Ideal hover power for a 2,000 kg helicopter with a 10 m rotor diameter at sea level density 1.225 kg/m^3?",
  "aero_actuator_disk_hover", "P_ideal", T="2000 kg-wt", D="10 m", rho="1.225 kg/m^3")
Q("induced velocity in hover: thrust 50 N, rotor diameter 0.6 m, air density 1.2 kg/m3",
  "aero_actuator_disk_hover", "v_i", T="50 N", D="0.6 m", rho="1.2 kg/m^3")
Q("momentum theory hover: T = 45 kN, D = 14 m, rho = 1.0 kg/m^3. Ideal power?",
  "aero_actuator_disk_hover", "P_ideal", T="45 kN", D="14 m", rho="1.0 kg/m^3")

Q("Ideal propulsive efficiency of a 2 m propeller producing 3 kN at 60 m/s in air of density 1.1 kg/m^3?",
  "aero_actuator_disk_forward", "eta_ideal", T="3 kN", V="60 m/s", D="2 m", rho="1.1 kg/m^3")
Q("actuator disk in forward flight: thrust 1,500 N, airspeed 40 m/s, diameter 1.8 m, rho 1.225 kg/m^3 - ideal power?",
  "aero_actuator_disk_forward", "P_ideal", T="1500 N", V="40 m/s", D="1.8 m", rho="1.225 kg/m^3")

# =====================================================================================
section("lift, drag and the drag polar")
Q("wing loading of a 1,100 kg airplane with 16.2 m^2 of wing, in kg/m^2",
  "aero_wing_loading", "wing_loading_kg_m2", W="1100 kg-wt", S="16.2 m^2")
Q("W/S for W = 2,550 lb and S = 174 ft2, in psf", "aero_wing_loading", "wing_loading_psf",
  W="2550 lb", S="174 ft^2")
Q("Wing loading (N/m^2) of an airliner weighing 600 kN with a 122 m² wing", "aero_wing_loading",
  "wing_loading", W="600 kN", S="122 m^2")

Q("Lift coefficient of a 10 kN aircraft with 16 m^2 wing flying at 50 m/s at sea level?",
  "aero_level_flight_lift_coefficient", "CL", W="10 kN", S="16 m^2", V="50 m/s", h="0 m")
Q("Required CL in cruise: weight 70 t, wing area 125 m2, 230 m/s TAS at 11,000 m",
  "aero_level_flight_lift_coefficient", "CL", W="70 t-wt", S="125 m^2", V="230 m/s", h="11000 m")
Q("what CL does a 2400 lb Cessna with 174 sq ft need at 110 KTAS, 6000 ft, level flight?",
  "aero_level_flight_lift_coefficient", "CL", W="2400 lb", S="174 ft^2", V="110 kt", h="6000 ft")

Q("Induced drag of a 12 kN airplane, S = 16 m^2, AR 7.5, e 0.8, flying 45 m/s at sea level?",
  "aero_induced_drag", "Di", W="12 kN", S="16 m^2", V="45 m/s", h="0 m", AR=7.5, e=0.8)
Q("induced drag coefficient CDi: W 600 kN, S 122 m2, V 230 m/s, h 11 km, AR 9.5, e 0.85",
  "aero_induced_drag", "CDi", W="600 kN", S="122 m^2", V="230 m/s", h="11 km", AR=9.5, e=0.85)
Q("induced power for a glider of 350 kg, 12 m^2 wing, aspect ratio 20, Oswald e 0.9, at 25 m/s near sea level",
  "aero_induced_drag", "P_induced", W="350 kg-wt", S="12 m^2", V="25 m/s", h="0 m", AR=20, e=0.9)

Q("Maximum L/D for CD0 = 0.025, AR = 8, e = 0.8?", "aero_drag_polar_optimum", "LD_max", CD0=0.025, AR=8, e=0.8)
Q("(L/D)max of a sailplane: CD0 0.012, AR 22, Oswald factor 0.9", "aero_drag_polar_optimum", "LD_max",
  CD0=0.012, AR=22, e=0.9)
Q("CL for minimum drag with a parabolic polar CD0 0.018, aspect ratio 9, e 0.82",
  "aero_drag_polar_optimum", "CL_md", CD0=0.018, AR=9, e=0.82)
Q("lift coefficient for minimum power required, CD0 = 0.03, AR = 7, e = 0.75",
  "aero_drag_polar_optimum", "CL_mp", CD0=0.03, AR=7, e=0.75)
Q("L/D at the best jet-range condition for CD0 0.02, AR 10, e 0.8", "aero_drag_polar_optimum", "LD_mr",
  CD0=0.02, AR=10, e=0.8)

Q("Minimum drag speed: W = 50 kN, S = 30 m^2, h = 3000 m, CD0 = 0.022, AR = 8, e = 0.8",
  "aero_min_drag_power_speeds", "V_md", W="50 kN", S="30 m^2", h="3000 m", CD0=0.022, AR=8, e=0.8)
Q("What's the minimum drag of an aircraft weighing 180,000 N? S 60 m², sea level, CD0 0.02, AR 8.5, e 0.8",
  "aero_min_drag_power_speeds", "D_min", W="180000 N", S="60 m^2", h="0 m", CD0=0.02, AR=8.5, e=0.8)
Q("speed for minimum power required: 1,200 kg airplane, 16 m2 wing, 2000 m altitude, CD0 0.03, AR 7.5, e 0.78",
  "aero_min_drag_power_speeds", "V_mp", W="1200 kg-wt", S="16 m^2", h="2000 m", CD0=0.03, AR=7.5, e=0.78)
Q("minimum power required at 5000 ft for W = 2,400 lb, S = 174 ft^2, CD0 = 0.027, AR = 7.4, e = 0.75",
  "aero_min_drag_power_speeds", "P_min", W="2400 lb", S="174 ft^2", h="5000 ft", CD0=0.027, AR=7.4, e=0.75)

# =====================================================================================
section("stall, turns, glide")
Q("Vs 2550 lb, S 174 ft2, CLmax 1.6, SL - stall speed in knots?", "aero_stall_speed", "V_stall_kt",
  W="2550 lb", S="174 ft^2", CLmax=1.6, h="0 m")
Q("What is the stall speed of a 1,000 kg airplane with a 15 m^2 wing and CLmax = 1.5 at sea level?",
  "aero_stall_speed", "V_stall", W="1000 kg-wt", S="15 m^2", CLmax=1.5, h="0 m")
Q("stall speed at 8,000 ft for W = 12 kN, S = 16.2 m^2, CL max 1.7 (true airspeed)", "aero_stall_speed",
  "V_stall", W="12 kN", S="16.2 m^2", CLmax=1.7, h="8000 ft")
Q("Airliner at 65 tonnes, wing 122.6 m², CLmax 2.6 with flaps, sea level: stall speed in kt?",
  "aero_stall_speed", "V_stall_kt", W="65 t-wt", S="122.6 m^2", CLmax=2.6, h="0 m")
Q("equivalent stall speed for a 5,000 lb twin, S = 180 ft², CL,max = 1.8, at 10,000 ft",
  "aero_stall_speed", "EAS_stall", W="5000 lb", S="180 ft^2", CLmax=1.8, h="10000 ft")
Q("stall speed of a glider: mass 400 kg, wing area 11 m^2, CLmax 1.4, altitude 1500 m",
  "aero_stall_speed", "V_stall", W="400 kg-wt", S="11 m^2", CLmax=1.4, h="1500 m")

Q("Turn radius at 120 KTAS in a 30 degree bank?", "aero_level_turn_bank", "R", V="120 kt", phi="30 deg")
Q("rate of turn in deg/s for a 45° bank at 100 m/s", "aero_level_turn_bank", "omega_deg",
  V="100 m/s", phi="45 deg")
Q("load factor in a level 60 deg bank turn at 250 km/h", "aero_level_turn_bank", "n", V="250 km/h", phi="60 deg")
Q("how long does a 360 take at 90 knots and 20 degrees of bank?", "aero_level_turn_bank", "t_360",
  V="90 kt", phi="20 deg")
Q("level turn: 200 m/s, 2 g load factor - what is the turn radius?", "aero_level_turn_load_factor", "R",
  V="200 m/s", n=2)
Q("bank angle for a 3 g level turn at 300 kt", "aero_level_turn_load_factor", "phi_deg", V="300 kt", n=3)
Q("Turn rate (deg/s) at n = 4 and 450 KTAS", "aero_level_turn_load_factor", "omega_deg", V="450 kt", n=4)

Q("Glide range from 2,000 m with an L/D of 15 in still air?", "aero_glide_range", "range", dh="2000 m", LD=15)
Q("engine out at 10,000 ft AGL, glide ratio 9:1 - how far can I glide, in km?", "aero_glide_range",
  "range_km", dh="10000 ft", LD=9)
Q("descending from 1000 m at an L/D of 12: what is the glide angle?", "aero_glide_range", "glide_angle_deg",
  dh="1000 m", LD=12)
Q("sink rate of a sailplane with L/D 40 gliding at 100 km/h, losing 1000 m", "aero_glide_range",
  "sink_rate", dh="1000 m", LD=40, V="100 km/h")
Q("How long will it take to glide down 3,000 ft at 65 kt with L/D 8.5?", "aero_glide_range", "time",
  dh="3000 ft", LD=8.5, V="65 kt")
Q("Airliner glides from 35,000 ft with L/D 17: ground distance covered?", "aero_glide_range", "range",
  dh="35000 ft", LD=17)

Q("TAS 120 kt, course 090, wind from 360 at 25 kt: what heading do I fly?", "aero_wind_triangle",
  "heading_deg", TAS="120 kt", course="90 deg", wind_from="0 deg", wind_speed="25 kt")
Q("ground speed in knots for true course 270°, TAS 150 kts, wind 300/30", "aero_wind_triangle", "GS_kt",
  TAS="150 kt", course="270 deg", wind_from="300 deg", wind_speed="30 kt")
Q("wind correction angle: TAS 220 km/h, course 045 deg, wind from 180 deg at 40 km/h", "aero_wind_triangle",
  "wca_deg", TAS="220 km/h", course="45 deg", wind_from="180 deg", wind_speed="40 km/h")
Q("Wind triangle: airspeed 60 m/s true, desired track 150 deg, wind 15 m/s from 200 deg. Ground speed?",
  "aero_wind_triangle", "GS", TAS="60 m/s", course="150 deg", wind_from="200 deg", wind_speed="15 m/s")

# =====================================================================================
section("climb and ceilings")
Q("Max rate of climb for a jet: W = 100 kN, S = 30 m^2, T = 35 kN at sea level, CD0 = 0.02, AR 7, e 0.8",
  "aero_max_rate_of_climb_jet", "RC_max", W="100 kN", S="30 m^2", h="0 m", T="35 kN", CD0=0.02, AR=7, e=0.8)
Q("best rate-of-climb speed of a business jet: 20,000 lb, wing 320 ft², 6,000 lbf thrust, 10,000 ft, CD0 0.022, AR 7.5, e 0.8",
  "aero_max_rate_of_climb_jet", "V", W="20000 lb", S="320 ft^2", h="10000 ft", T="6000 lbf",
  CD0=0.022, AR=7.5, e=0.8)
Q("ROC max (jet) at 5 km: weight 400 kN, S 120 m2, thrust 110 kN, CD0 0.018, AR 9, e 0.82",
  "aero_max_rate_of_climb_jet", "RC_max", W="400 kN", S="120 m^2", h="5 km", T="110 kN", CD0=0.018, AR=9, e=0.82)

Q("Steepest climb angle of a jet with W 100 kN, S 30 m², thrust 30 kN, sea level, CD0 0.02, AR 7, e 0.8?",
  "aero_max_climb_angle_jet", "gamma_max_deg", W="100 kN", S="30 m^2", h="0 m", T="30 kN", CD0=0.02, AR=7, e=0.8)
Q("speed for max climb angle: jet 60 t, S 110 m2, thrust 200 kN at 2000 m, CD0 0.02, AR 9, e 0.8",
  "aero_max_climb_angle_jet", "V", W="60 t-wt", S="110 m^2", h="2000 m", T="200 kN", CD0=0.02, AR=9, e=0.8)

Q("Maximum rate of climb of a propeller airplane: W 11 kN, S 16 m^2, 150 kW shaft power, prop efficiency 0.8, "
  "CD0 0.028, AR 7.4, e 0.8, sea level",
  "aero_max_rate_of_climb_prop", "RC_max", W="11 kN", S="16 m^2", h="0 m", P="150 kW", eta=0.8,
  CD0=0.028, AR=7.4, e=0.8)
Q("ROC of a 2,400 lb single with a 160 hp engine at 5000 ft, eta 0.75, S 174 ft^2, CD0 0.03, AR 7.4, e 0.75",
  "aero_max_rate_of_climb_prop", "RC_max", W="2400 lb", S="174 ft^2", h="5000 ft", P="160 hp", eta=0.75,
  CD0=0.03, AR=7.4, e=0.75)
Q("best rate of climb speed, prop aircraft 1,500 kg, wing 18 m2, 200 kW, eta 0.82, CD0 0.025, AR 8, e 0.8, 1000 m",
  "aero_max_rate_of_climb_prop", "V", W="1500 kg-wt", S="18 m^2", h="1000 m", P="200 kW", eta=0.82,
  CD0=0.025, AR=8, e=0.8)

Q("Absolute ceiling of a jet: W = 45,000 lb, S = 500 ft^2, sea-level thrust 12,000 lbf, CD0 0.02, AR 7, e 0.85",
  "aero_absolute_ceiling_jet", "h_abs", W="45000 lb", S="500 ft^2", T0="12000 lbf", CD0=0.02, AR=7, e=0.85)
Q("absolute ceiling in feet for W 150 kN, S 50 m^2, T0 45 kN, CD0 0.018, AR 8, e 0.8 (thrust falls with density)",
  "aero_absolute_ceiling_jet", "h_abs_ft", W="150 kN", S="50 m^2", T0="45 kN", CD0=0.018, AR=8, e=0.8)

Q("Service ceiling (100 ft/min) of a jet weighing 100 kN with S = 30 m^2, sea-level thrust 30 kN, CD0 0.02, AR 7, e 0.8",
  "aero_service_ceiling_jet", "h_s", W="100 kN", S="30 m^2", T0="30 kN", CD0=0.02, AR=7, e=0.8)
Q("service ceiling in ft, defined by a 500 ft/min climb rate: W 60,000 lb, S 950 ft2, T0 20,000 lbf, CD0 0.018, AR 8.5, e 0.82",
  "aero_service_ceiling_jet", "h_s_ft", W="60000 lb", S="950 ft^2", T0="20000 lbf", CD0=0.018, AR=8.5,
  e=0.82, RCs="500 ft/min")

Q("Time to climb, in minutes, from sea level to 10,000 ft if the sea-level ROC is 1,500 ft/min and the absolute ceiling is 18,000 ft?",
  "aero_time_to_climb", "t_min", RC0="1500 ft/min", Hc="18000 ft", h1="0 ft", h2="10000 ft")
Q("time to climb 2000 m -> 8000 m, RC0 = 15 m/s, absolute ceiling 12 km (linear ROC decrease)",
  "aero_time_to_climb", "t", RC0="15 m/s", Hc="12 km", h1="2000 m", h2="8000 m")

# =====================================================================================
section("takeoff and landing")
Q("Takeoff ground roll: W 10 kN, S 10 m^2, sea level, thrust 3 kN, rolling friction 0.03, CL 0.9, CD 0.05, lift-off at 35 m/s",
  "aero_takeoff_ground_roll", "s", W="10 kN", S="10 m^2", h="0 m", T="3 kN", mu=0.03, CL=0.9, CD=0.05, VLO="35 m/s")
Q("how long (seconds) is the takeoff run for a 70 t jet, S 125 m², airfield 5,000 ft, thrust 220 kN, mu 0.02, "
  "ground CL 0.8, CD 0.08, VLO 150 kt?",
  "aero_takeoff_ground_roll", "t", W="70 t-wt", S="125 m^2", h="5000 ft", T="220 kN", mu=0.02, CL=0.8, CD=0.08,
  VLO="150 kt")

Q("Landing ground roll with brakes: W 60 kN, S 25 m^2, sea level, touchdown 45 m/s, mu 0.4, spoilers out: CL 0.1, CD 0.12",
  "aero_landing_ground_roll", "s", W="60 kN", S="25 m^2", h="0 m", VTD="45 m/s", mu=0.4, CL=0.1, CD=0.12)
Q("landing roll with 40 kN reverse thrust: 55 t airliner, S 122 m2, 2000 ft airport, touchdown 135 kt, braking mu 0.35, CL 0.15, CD 0.1",
  "aero_landing_ground_roll", "s", W="55 t-wt", S="122 m^2", h="2000 ft", VTD="135 kt", mu=0.35, CL=0.15,
  CD=0.1, Tr="40 kN")
Q("time to stop after touchdown at 60 kt, 1,100 kg airplane, S 16 m^2, sea level, mu 0.3, CL 0.2, CD 0.12",
  "aero_landing_ground_roll", "t", W="1100 kg-wt", S="16 m^2", h="0 m", VTD="60 kt", mu=0.3, CL=0.2, CD=0.12)

# =====================================================================================
section("range and endurance")
Q("Breguet range for a jet cruising at 230 m/s with L/D 17, TSFC 1.6e-5 kg/(N*s), from 650 kN down to 480 kN?",
  "aero_breguet_range_jet", "R", V="230 m/s", c="1.6e-5 kg/(N*s)", LD=17, W0="650 kN", W1="480 kN")
Q("jet range in km: 470 KTAS, TSFC 0.6 /h, L/D 16, W0 = 75 t, W1 = 58 t",
  "aero_breguet_range_jet", "R_km", V="470 kt", c="0.6 1/h", LD=16, W0="75 t-wt", W1="58 t-wt")
Q("flight time in hours for a Breguet cruise at 250 m/s, SFC 17 mg/(N*s), L/D 18, initial weight 2,000 kN, final 1,500 kN",
  "aero_breguet_range_jet", "t_h", V="250 m/s", c="17 mg/(N*s)", LD=18, W0="2000 kN", W1="1500 kN")
Q("range of a business jet: V = 800 km/h, c = 0.07 kg/(N*h), L/D = 14, 18,000 lb at start, 14,000 lb at end",
  "aero_breguet_range_jet", "R", V="800 km/h", c="0.07 kg/(N*h)", LD=14, W0="18000 lb", W1="14000 lb")

Q("Jet endurance: TSFC 1.8e-5 kg/(N s), L/D 15, W0 500 kN, W1 400 kN - how long in hours?",
  "aero_breguet_endurance_jet", "E_h", c="1.8e-5 kg/(N*s)", LD=15, W0="500 kN", W1="400 kN")
Q("maximum endurance of a jet with (L/D)max = 19, SFC 0.55 lb/(lbf*h), weight from 150,000 lb to 120,000 lb",
  "aero_breguet_endurance_jet", "E", c="0.55 lb/(lbf*h)", LD=19, W0="150000 lb", W1="120000 lb")
Q("loiter time for a UAV jet, TSFC = 2.5e-5 kg/(N*s), L/D 12, 9 kN -> 7.5 kN",
  "aero_breguet_endurance_jet", "E", c="2.5e-5 kg/(N*s)", LD=12, W0="9 kN", W1="7.5 kN")

Q("Propeller aircraft range (Breguet): eta 0.85, SFC 0.45 lb/(hp*h), L/D 13, 2,600 lb -> 2,200 lb. Range in km?",
  "aero_breguet_range_prop", "R_km", eta=0.85, c="0.45 lb/(hp*h)", LD=13, W0="2600 lb", W1="2200 lb")
Q("range of a turboprop: prop efficiency 0.8, psfc 8e-8 kg/J, L/D 15, W0 = 200 kN, W1 = 165 kN",
  "aero_breguet_range_prop", "R", eta=0.8, c="8e-8 kg/J", LD=15, W0="200 kN", W1="165 kN")
Q("Breguet prop range: efficiency 0.82, c = 0.3 kg/(kW*h), L/D 11, start mass 1,200 kg, end mass 1,050 kg",
  "aero_breguet_range_prop", "R", eta=0.82, c="0.3 kg/(kW*h)", LD=11, W0="1200 kg-wt", W1="1050 kg-wt")

Q("How much fuel does a jet burn on a 5,000 km cruise at 240 m/s, TSFC 1.7e-5 kg/(N*s), L/D 16, starting at 600 kN? (fuel mass)",
  "aero_jet_fuel_for_range", "mf", R="5000 km", V="240 m/s", c="1.7e-5 kg/(N*s)", LD=16, W0="600 kN")
Q("fuel weight burned for 2,500 nmi at 480 KTAS, TSFC 0.58 /h, L/D 17, W0 170,000 lb",
  "aero_jet_fuel_for_range", "Wf", R="2500 nmi", V="480 kt", c="0.58 1/h", LD=17, W0="170000 lb")

Q("Constant-altitude jet range: W0 600 kN, W1 450 kN, S 122 m^2, 11,000 m, CL 0.5, CD 0.03, TSFC 1.7e-5 kg/(N*s)",
  "aero_jet_range_constant_altitude", "R", W0="600 kN", W1="450 kN", S="122 m^2", h="11000 m", CL=0.5, CD=0.03,
  c="1.7e-5 kg/(N*s)")
Q("flight time at constant altitude and CL: W0 = 300 kN, W1 = 240 kN, S = 90 m2, 35,000 ft, CL = 0.55, CD = 0.032, c = 1.8e-5 kg/(N*s)",
  "aero_jet_range_constant_altitude", "t_h", W0="300 kN", W1="240 kN", S="90 m^2", h="35000 ft", CL=0.55,
  CD=0.032, c="1.8e-5 kg/(N*s)")

Q("Endurance of a prop plane at constant altitude: eta 0.8, c 8.5e-8 kg/J, CL 0.9, CD 0.05, S 16 m^2, 2000 m, 11 kN to 9.5 kN",
  "aero_prop_endurance_constant_altitude", "E_h", eta=0.8, c="8.5e-8 kg/J", CL=0.9, CD=0.05, S="16 m^2", h="2000 m",
  W0="11 kN", W1="9.5 kN")
Q("prop endurance in hours: propeller efficiency 0.78, SFC 0.5 lb/(hp*h), CL 0.8, CD 0.045, wing 170 ft2, "
  "altitude 4,000 ft, 2,400 lb to 2,050 lb",
  "aero_prop_endurance_constant_altitude", "E_h", eta=0.78, c="0.5 lb/(hp*h)", CL=0.8, CD=0.045, S="170 ft^2",
  h="4000 ft", W0="2400 lb", W1="2050 lb")

# =====================================================================================
section("isentropic flow and area ratio")
Q("Stagnation to static pressure ratio at Mach 2?", "aero_isentropic_flow", "p0_p", M=2)
Q("T0/T at M = 0.85", "aero_isentropic_flow", "T0_T", M=0.85)
Q("area ratio A/A* for Mach 3 in air", "aero_isentropic_flow", "A_Astar", M=3)
Q("isentropic density ratio rho0/rho at Mach 1.5 for gamma = 1.3", "aero_isentropic_flow", "rho0_rho",
  M=1.5, gamma=1.3)
Q("p0/p for M 0.6 with helium (gamma 1.667)", "aero_isentropic_flow", "p0_p", M=0.6, gamma=1.667)

Q("Supersonic Mach number for an area ratio of 2.5?", "aero_mach_from_area_ratio", "M", ar=2.5,
  regime="supersonic")
Q("subsonic solution of A/A* = 1.8: Mach number?", "aero_mach_from_area_ratio", "M", ar=1.8, regime="subsonic")
Q("nozzle exit at A/A* = 10, supersonic branch: p/p0 at the exit?", "aero_mach_from_area_ratio", "p_p0",
  ar=10, regime="supersonic")

Q("What Mach number gives p0/p = 3?", "aero_mach_from_pressure_ratio", "M", pr=3)
Q("Mach from stagnation-to-static pressure ratio 1.2, gamma 1.4", "aero_mach_from_pressure_ratio", "M", pr=1.2)

Q("Choked mass flow of air through a 10 cm^2 throat with p0 = 500 kPa and T0 = 300 K",
  "aero_choked_mass_flow", "mdot", p0="500 kPa", T0="300 K", A="10 cm^2")
Q("max mass flow for helium (gamma 1.667, R 2077 J/(kg*K)) from a 2 MPa, 290 K tank through a 5 mm^2 orifice",
  "aero_choked_mass_flow", "mdot", p0="2 MPa", T0="290 K", A="5 mm^2", gamma=1.667, R="2077 J/(kg*K)")
Q("throat pressure p* for a choked air nozzle fed at 100 psi and 70 °F, throat area 1 in^2",
  "aero_choked_mass_flow", "p_star", p0="100 psi", T0="70 degF", A="1 in^2")

Q("Normal shock in a C-D nozzle: pc = 1 MPa, back pressure 800 kPa, Ae/At = 3. Where's the shock (As/At)?",
  "aero_nozzle_normal_shock", "As_At", pc="1 MPa", pb="800 kPa", eps=3)
Q("CD nozzle with exit-to-throat area ratio 2, reservoir 500 kPa, back pressure 400 kPa: Mach number just upstream of the shock?",
  "aero_nozzle_normal_shock", "M1", pc="500 kPa", pb="400 kPa", eps=2)

# =====================================================================================
section("shocks and expansions")
Q("Normal shock at M1 = 2: static pressure ratio p2/p1?", "aero_normal_shock", "p2_p1", M1=2)
Q("Mach number behind a normal shock at Mach 3", "aero_normal_shock", "M2", M1=3)
Q("stagnation pressure loss across a normal shock at M 1.5 - p02/p01?", "aero_normal_shock", "p02_p01", M1=1.5)
Q("temperature ratio across a Mach 2.5 normal shock", "aero_normal_shock", "T2_T1", M1=2.5)
Q("pitot-to-freestream static ratio p02/p1 at Mach 1.8", "aero_normal_shock", "p02_p1", M1=1.8)
Q("density jump across a normal shock at M1 = 4 in a gas with gamma 1.3", "aero_normal_shock", "rho2_rho1",
  M1=4, gamma=1.3)

Q("A normal shock has a pressure ratio of 4.5. What's the upstream Mach number?",
  "aero_normal_shock_from_pressure_ratio", "M1", p21=4.5)
Q("p2/p1 = 10 across a normal shock: downstream Mach?", "aero_normal_shock_from_pressure_ratio", "M2", p21=10)

Q("Oblique shock: M1 = 2, wedge half-angle 10°. Wave angle (weak)?", "aero_oblique_shock", "beta_deg",
  M1=2, theta="10 deg")
Q("pressure ratio across the weak oblique shock for M 3 and a 15 deg deflection", "aero_oblique_shock", "p2_p1",
  M1=3, theta="15 deg")
Q("strong-shock solution: M1 = 2.5, theta = 20 deg, shock angle?", "aero_oblique_shock", "beta_deg",
  M1=2.5, theta="20 deg", branch="strong")
Q("Mach after a weak oblique shock, M1 = 4, turning angle 0.3 rad", "aero_oblique_shock", "M2",
  M1=4, theta="0.3 rad")

Q("Deflection angle for an oblique shock with M1 = 3 and a 40° wave angle?", "aero_oblique_shock_from_wave_angle",
  "theta_deg", M1=3, beta="40 deg")
Q("normal Mach component Mn1 for M1 = 2.2 with the shock at 35 deg", "aero_oblique_shock_from_wave_angle",
  "Mn1", M1=2.2, beta="35 deg")

Q("Maximum wedge deflection for an attached shock at Mach 2?", "aero_max_deflection_angle", "theta_max_deg", M1=2)
Q("theta max at M1 = 5", "aero_max_deflection_angle", "theta_max_deg", M1=5)

Q("Prandtl-Meyer function at M = 2", "aero_prandtl_meyer", "nu_deg", M=2)
Q("What is the PM angle nu for Mach 3.5 in degrees?", "aero_prandtl_meyer", "nu_deg", M=3.5)

Q("Which Mach number has a Prandtl-Meyer angle of 20 deg?", "aero_mach_from_prandtl_meyer", "M", nu="20 deg")
Q("inverse Prandtl-Meyer: nu = 45 deg, M = ?", "aero_mach_from_prandtl_meyer", "M", nu="45 deg")

Q("Expansion fan: M1 = 2, flow turns 15 degrees. Downstream Mach?", "aero_expansion_fan", "M2", M1=2,
  theta="15 deg")
Q("pressure ratio p2/p1 through a 10° expansion corner at Mach 1.5", "aero_expansion_fan", "p2_p1",
  M1=1.5, theta="10 deg")

Q("Fanno flow: f L*/D at M = 0.5", "aero_fanno_flow", "fLD", M=0.5)
Q("Fanno line, Mach 2 inlet: p/p*", "aero_fanno_flow", "p_pstar", M=2)

Q("Rayleigh flow T0/T0* at M = 0.4", "aero_rayleigh_flow", "T0_T0star", M=0.4)
Q("Rayleigh line, supersonic M 2.5: static pressure ratio p/p*", "aero_rayleigh_flow", "p_pstar", M=2.5)

# =====================================================================================
section("rocket engines")
Q("Characteristic velocity c* for Tc = 3500 K, Mw = 22 g/mol, gamma = 1.2", "aero_characteristic_velocity",
  "c_star", Tc="3500 K", Mw="22 g/mol", gamma=1.2)
Q("c-star of LOX/kerosene products: chamber 3,600 K, molar mass 23.3 kg/kmol, gamma 1.22",
  "aero_characteristic_velocity", "c_star", Tc="3600 K", Mw="23.3 kg/kmol", gamma=1.22)

Q("Ideal exhaust velocity: Tc 3200 K, Mw 24 g/mol, gamma 1.22, pc 7 MPa, pe 100 kPa",
  "aero_ideal_exhaust_velocity", "ve", Tc="3200 K", Mw="24 g/mol", gamma=1.22, pc="7 MPa", pe="100 kPa")
Q("ideal Isp for hydrogen/oxygen products, Tc = 3400 K, Mw = 13.5 g/mol, gamma 1.2, chamber 10 MPa expanded to 10 kPa",
  "aero_ideal_exhaust_velocity", "Isp", Tc="3400 K", Mw="13.5 g/mol", gamma=1.2, pc="10 MPa", pe="10 kPa")

Q("Optimum expansion ratio for pc = 5 MPa at sea level (pa 101.325 kPa), gamma 1.2",
  "aero_optimum_area_ratio", "eps", gamma=1.2, pc="5 MPa", pa="101.325 kPa")
Q("exit Mach for optimum expansion, gamma 1.25, chamber 1,000 psi, ambient 14.7 psi",
  "aero_optimum_area_ratio", "Me", gamma=1.25, pc="1000 psi", pa="14.7 psi")

Q("Vacuum thrust coefficient: gamma 1.25, area ratio 20, pc 6 MPa, in vacuum", "aero_thrust_coefficient",
  "CF", gamma=1.25, eps=20, pc="6 MPa", pa="0 Pa")
Q("CF of a nozzle with expansion ratio 8 at sea level: gamma 1.2, chamber pressure 5 MPa, ambient 101325 Pa",
  "aero_thrust_coefficient", "CF", gamma=1.2, eps=8, pc="5 MPa", pa="101325 Pa")

Q("Rocket engine: pc 7 MPa, Tc 3300 K, Mw 22 g/mol, gamma 1.2, throat 0.05 m^2, Ae/At 12, sea level 101.325 kPa. Thrust?",
  "aero_rocket_engine_performance", "F", pc="7 MPa", Tc="3300 K", Mw="22 g/mol", gamma=1.2, At="0.05 m^2",
  eps=12, pa="101.325 kPa")
Q("vacuum Isp of an engine with chamber 5 MPa, 3,000 K, molar mass 20 g/mol, gamma 1.25, throat 200 cm^2, expansion ratio 40",
  "aero_rocket_engine_performance", "Isp", pc="5 MPa", Tc="3000 K", Mw="20 g/mol", gamma=1.25, At="200 cm^2",
  eps=40, pa="0 Pa")

Q("Throat area needed for 100 kN thrust: pc 5 MPa, Tc 3200 K, Mw 22 g/mol, gamma 1.2, eps 10, pa 101.325 kPa",
  "aero_throat_area_for_thrust", "At", F="100 kN", pc="5 MPa", Tc="3200 K", Mw="22 g/mol", gamma=1.2, eps=10,
  pa="101.325 kPa")
Q("propellant mass flow for a 2 kN vacuum thruster: pc 1 MPa, Tc 2800 K, Mw 21 g/mol, gamma 1.25, Ae/At 50",
  "aero_throat_area_for_thrust", "mdot", F="2 kN", pc="1 MPa", Tc="2800 K", Mw="21 g/mol", gamma=1.25, eps=50,
  pa="0 Pa")

Q("Rocket thrust with a mass flow of 250 kg/s and exhaust velocity 3,000 m/s?", "aero_rocket_thrust", "F",
  mdot="250 kg/s", ve="3000 m/s")
Q("Isp for mdot = 100 kg/s, ve = 2,900 m/s, pe = 70 kPa, pa = 101.325 kPa, Ae = 1.2 m^2",
  "aero_rocket_thrust", "Isp", mdot="100 kg/s", ve="2900 m/s", pe="70 kPa", pa="101.325 kPa", Ae="1.2 m^2")
Q("thrust in kN: propellant flow 12 kg/s, exit velocity 3.2 km/s, exit pressure 40 kPa, ambient 0 (vacuum), exit area 0.8 m2",
  "aero_rocket_thrust", "F_kN", mdot="12 kg/s", ve="3.2 km/s", pe="40 kPa", pa="0 Pa", Ae="0.8 m^2")

# =====================================================================================
section("rocket equation and staging")
Q("Delta-v for Isp 300 s, initial mass 2718 kg, final mass 1000 kg?", "aero_rocket_delta_v", "dv",
  Isp="300 s", m0="2718 kg", mf="1000 kg")
Q("tsiolkovsky: Isp = 450 s, m0 = 500 t, mf = 150 t", "aero_rocket_delta_v", "dv", Isp="450 s", m0="500 t",
  mf="150 t")
Q("What delta v does a stage with Isp 311 s get going from 549,000 kg to 140,000 kg?", "aero_rocket_delta_v",
  "dv", Isp="311 s", m0="549000 kg", mf="140000 kg")
Q("dv of a cubesat thruster, Isp 70 s, 4.0 kg wet, 3.8 kg dry", "aero_rocket_delta_v", "dv", Isp="70 s",
  m0="4.0 kg", mf="3.8 kg")
Q("ideal rocket equation, specific impulse 260 s, lift-off mass 12,000 lbm, burnout 4,000 lbm",
  "aero_rocket_delta_v", "dv", Isp="260 s", m0="12000 lbm", mf="4000 lbm")

Q("How much propellant for a 3 km/s burn with Isp 320 s and a burnout mass of 1,500 kg?",
  "aero_propellant_for_delta_v", "mp", dv="3 km/s", Isp="320 s", mf="1500 kg")
Q("initial mass needed for dv 4.2 km/s, Isp 450 s, dry+payload 20 t", "aero_propellant_for_delta_v", "m0",
  dv="4.2 km/s", Isp="450 s", mf="20 t")
Q("mass ratio required for delta-v 9,400 m/s at Isp 350 s (burnout mass 10,000 kg)",
  "aero_propellant_for_delta_v", "R", dv="9400 m/s", Isp="350 s", mf="10000 kg")

Q("Vertical burn: Isp 250 s, 1000 kg to 400 kg in 60 s. How much delta-v is lost to gravity?",
  "aero_delta_v_gravity_loss", "loss", Isp="250 s", m0="1000 kg", mf="400 kg", tb="60 s")
Q("gravity loss of a 150 s vertical burn, Isp 300 s, m0 = 50 t, mf = 20 t", "aero_delta_v_gravity_loss",
  "loss", Isp="300 s", m0="50 t", mf="20 t", tb="150 s")

Q("Sounding rocket: Isp 230 s, 500 kg at launch, 200 kg at burnout, 30 s burn, straight up, no drag. Apogee?",
  "aero_vertical_rocket_trajectory", "h_max", Isp="230 s", m0="500 kg", mf="200 kg", tb="30 s")
Q("burnout altitude of a vertical rocket: Isp 280 s, m0 2,000 kg, mf 800 kg, burn time 45 s",
  "aero_vertical_rocket_trajectory", "h_b", Isp="280 s", m0="2000 kg", mf="800 kg", tb="45 s")
Q("time to apogee: model rocket Isp 80 s, 1.2 kg -> 1.0 kg, 2 s burn", "aero_vertical_rocket_trajectory",
  "t_apex", Isp="80 s", m0="1.2 kg", mf="1.0 kg", tb="2 s")

Q("Payload fraction for 3 identical stages, Isp 300 s, structural coefficient 0.1, total dv 9 km/s?",
  "aero_identical_stages_payload", "payload_fraction", n=3, dv="9 km/s", Isp="300 s", eps=0.1)
Q("two identical stages, Isp 350 s, eps 0.08, dv 7,500 m/s: lift-off mass per kg of payload?",
  "aero_identical_stages_payload", "gross_per_payload", n=2, dv="7500 m/s", Isp="350 s", eps=0.08)

Q("Two-stage rocket: stage 1 Isp 290 s burns from 120 t to 40 t, stage 2 Isp 340 s from 30 t to 10 t. Total delta-v?",
  "aero_multistage_delta_v", "dv", Isp=[290, 340], m0=[120000, 30000], mf=[40000, 10000])
Q("total dv of a 3-stage vehicle: Isp 280/310/450 s, ignition masses 300,000/80,000/20,000 kg, burnout masses 100,000/30,000/6,000 kg",
  "aero_multistage_delta_v", "dv", Isp=[280, 310, 450], m0=[300000, 80000, 20000], mf=[100000, 30000, 6000])

Q("Optimal staging: two stages with Isp 300 s and 450 s, structural coefficients 0.1 and 0.12, dv 9 km/s, payload 5,000 kg. Minimum lift-off mass?",
  "aero_optimal_staging", "m0", Isp=[300, 450], eps=[0.1, 0.12], dv="9 km/s", m_pl="5000 kg")
Q("payload fraction of an optimally staged 3-stage launcher, Isp 290, 320, 350 s, eps 0.08 each, delta-v 9.5 km/s, payload 1 t",
  "aero_optimal_staging", "payload_fraction", Isp=[290, 320, 350], eps=[0.08, 0.08, 0.08], dv="9.5 km/s",
  m_pl="1 t")

# =====================================================================================
section("orbits")
Q("Orbital speed of a satellite in a circular orbit at 400 km altitude?", "aero_circular_orbit", "v", h="400 km")
Q("period in minutes of a circular orbit 420 km up", "aero_circular_orbit", "T_min", h="420 km")
Q("How many revolutions per day does a satellite at 550 km make?", "aero_circular_orbit", "revs_per_day",
  h="550 km")
Q("circular velocity at 20,200 km altitude (GPS)", "aero_circular_orbit", "v", h="20200 km")
Q("orbital period at 35,786 km altitude, circular", "aero_circular_orbit", "T", h="35786 km")
Q("LEO at 200 nmi: orbital speed?", "aero_circular_orbit", "v", h="200 nmi")

Q("At what altitude is the circular orbit period 90 minutes?", "aero_altitude_for_period", "h", T="90 min")
Q("geosynchronous altitude for a period of one sidereal day, 86,164 s, in km", "aero_altitude_for_period",
  "h_km", T="86164 s")
Q("circular orbit with a 12 h period: altitude?", "aero_altitude_for_period", "h", T="12 h")

Q("Escape velocity from the Earth's surface?", "aero_escape_speed", "v_esc", h="0 km")
Q("escape speed at 500 km altitude", "aero_escape_speed", "v_esc", h="500 km")
Q("delta-v to escape from a 300 km circular parking orbit", "aero_escape_speed", "dv", h="300 km")

Q("Hohmann transfer from a 300 km LEO to GEO (35,786 km): total delta-v?", "aero_bielliptic_transfer",
  "dv_hohmann", h1="300 km", h2="35786 km", hb="35786 km")
Q("total dv for a hohmann between circular orbits at 400 km and 1,000 km altitude", "aero_bielliptic_transfer",
  "dv_hohmann", h1="400 km", h2="1000 km", hb="1000 km")
Q("Bi-elliptic transfer from 300 km to 100,000 km via an intermediate apoapsis at 200,000 km: total delta-v?",
  "aero_bielliptic_transfer", "dv", h1="300 km", h2="100000 km", hb="200000 km")
Q("bielliptic 500 km -> 35,786 km with apoapsis 80,000 km: how many days does it take?",
  "aero_bielliptic_transfer", "t_days", h1="500 km", h2="35786 km", hb="80000 km")
Q("first burn of a bi-elliptic transfer from 622 km altitude to 30,000 km altitude, intermediate apogee 150,000 km",
  "aero_bielliptic_transfer", "dv1", h1="622 km", h2="30000 km", hb="150000 km")

Q("J2 nodal regression for a circular orbit at 800 km, inclination 98.6 deg, in deg/day",
  "aero_j2_nodal_regression", "raan_rate_deg_day", hp="800 km", i="98.6 deg")
Q("RAAN drift of the ISS in degrees per day: 415 km circular, i = 51.6°", "aero_j2_nodal_regression", "raan_rate_deg_day",
  hp="415 km", i="51.6 deg")
Q("node rate in rad/s for perigee 300 km, apogee 3000 km, inclination 28.5 deg", "aero_j2_nodal_regression",
  "raan_rate", hp="300 km", i="28.5 deg", ha="3000 km")

Q("Apsidal rotation rate (deg/day) for perigee 500 km, apogee 20,000 km, i = 30°", "aero_j2_apsidal_rotation",
  "argp_rate_deg_day", hp="500 km", ha="20000 km", i="30 deg")
Q("how fast does perigee rotate (deg/day) for a 1000 x 5000 km orbit at 70 deg inclination?", "aero_j2_apsidal_rotation",
  "argp_rate_deg_day", hp="1000 km", ha="5000 km", i="70 deg")

Q("Sun-synchronous inclination for a 700 km circular orbit?", "aero_sun_synchronous_inclination", "i_deg",
  h="700 km")
Q("SSO at 500 km altitude: required inclination", "aero_sun_synchronous_inclination", "i_deg", h="500 km")

Q("Coverage: Earth central angle for a satellite at 800 km with a 10 deg minimum elevation?",
  "aero_satellite_coverage", "lambda_deg", h="800 km", eps_min="10 deg")
Q("slant range to the edge of coverage from GEO (35,786 km) at 5 degrees elevation", "aero_satellite_coverage",
  "slant_range", h="35786 km", eps_min="5 deg")
Q("what fraction of the Earth's surface can a satellite at 1,500 km see (horizon, 0 deg elevation)?",
  "aero_satellite_coverage", "coverage", h="1500 km")

Q("Lambert problem: from r1 = [7000, 0, 0] km to r2 = [-2000, 7500, 0] km in 45 minutes, prograde. Transfer angle?",
  "aero_lambert_problem", "dtheta_deg", r1=[7000, 0, 0], r2=[-2000, 7500, 0], tof="45 min")
Q("lambert transfer angle, r1 (8000, 1000, 0) km, r2 (1000, 9000, 2000) km, time of flight 3600 s",
  "aero_lambert_problem", "dtheta_deg", r1=[8000, 1000, 0], r2=[1000, 9000, 2000], tof="3600 s")

# =====================================================================================
section("re-entry")
Q("Ballistic coefficient of a 1,200 kg capsule with CD 1.3 and a 3.5 m^2 reference area?",
  "aero_ballistic_coefficient", "beta", m="1200 kg", CD=1.3, A="3.5 m^2")
Q("beta in lbf/ft^2 for a 500 kg probe, CD 1.05, A 1.2 m2", "aero_ballistic_coefficient", "beta_psf",
  m="500 kg", CD=1.05, A="1.2 m^2")

Q("Ballistic entry: 2,500 kg capsule, CD 1.5, area 4 m^2, entering at 7.8 km/s at 6 degrees below the horizon. Peak deceleration in g?",
  "aero_ballistic_entry_peak_deceleration", "n_max", m="2500 kg", CD=1.5, A="4 m^2", VE="7.8 km/s",
  gamma_e="6 deg")
Q("altitude of max deceleration for a 300 kg warhead, CD 0.3, A 0.5 m2, VE 7 km/s, flight path angle 30 deg",
  "aero_ballistic_entry_peak_deceleration", "h_peak", m="300 kg", CD=0.3, A="0.5 m^2", VE="7 km/s",
  gamma_e="30 deg")

Q("speed at 30 km altitude for a ballistic entry: m 1000 kg, CD 1.2, A 2 m^2, entry speed 7.5 km/s, path angle 10 deg",
  "aero_ballistic_entry_velocity", "V", m="1000 kg", CD=1.2, A="2 m^2", VE="7.5 km/s", gamma_e="10 deg",
  h="30 km")
Q("deceleration (g) at 40 km during entry: 800 kg, CD 1.0, A 1.5 m^2, VE 7,000 m/s, gamma 20°, scale height 7 km",
  "aero_ballistic_entry_velocity", "n", m="800 kg", CD=1.0, A="1.5 m^2", VE="7000 m/s", gamma_e="20 deg",
  h="40 km", H="7 km")

# =====================================================================================
section("terse fragments")
Q("rho FL180 ISA", "aero_isa_properties", "rho", h="18000 ft")
Q("a @ 36000ft std atm", "aero_isa_properties", "a", h="36000 ft")
Q("KTAS for 180 KCAS, FL100, ISA", "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="180 kt", hp="10000 ft")
Q("n=2.5, 250 kt, level turn radius?", "aero_level_turn_load_factor", "R", V="250 kt", n=2.5)
Q("dv? Isp 340s, m0 80t, mf 25t", "aero_rocket_delta_v", "dv", Isp="340 s", m0="80 t", mf="25 t")
Q("hohmann 250 km -> 800 km, total dv", "aero_bielliptic_transfer", "dv_hohmann", h1="250 km", h2="800 km",
  hb="800 km")
Q("M1=2.5 normal shock p02/p01", "aero_normal_shock", "p02_p01", M1=2.5)
Q("circular orbit 800 km period", "aero_circular_orbit", "T", h="800 km")
Q("stall: 1200 kg, S=16 m2, CLmax=1.5, 2000 ft", "aero_stall_speed", "V_stall", W="1200 kg-wt", S="16 m^2",
  CLmax=1.5, h="2000 ft")
Q("CL? W=1500 kg S=16m2 V=60 m/s SL", "aero_level_flight_lift_coefficient", "CL", W="1500 kg-wt", S="16 m^2",
  V="60 m/s", h="0 m")
Q("glide range 5000 ft, L/D 10", "aero_glide_range", "range", dh="5000 ft", LD=10)
Q("v_esc at GEO altitude 35786 km", "aero_escape_speed", "v_esc", h="35786 km")
Q("A/A* M=2.2", "aero_isentropic_flow", "A_Astar", M=2.2)
Q("LD max CD0 .02 AR 12 e .85", "aero_drag_polar_optimum", "LD_max", CD0=0.02, AR=12, e=0.85)

# =====================================================================================
section("refusals: out of scope")
R("How long does it take a 2 kW kettle to boil 1.5 L of water from 20 °C?", OUT_OF_SCOPE)
R("What is the bending stress at the root of a 5 m cantilever spar with a 10 kN tip load and I = 2e-5 m^4?",
  OUT_OF_SCOPE)
R("Orbital speed of a satellite 400 km above Mars?", OUT_OF_SCOPE)
R("drag on a submarine moving at 10 knots through sea water", OUT_OF_SCOPE)
R("What's the monthly payment on a $250,000 aircraft loan at 6% over 15 years?", OUT_OF_SCOPE)
R("escape velocity from the surface of the Moon", OUT_OF_SCOPE)
R("natural frequency of a spring-mass system, k = 2000 N/m, m = 5 kg", OUT_OF_SCOPE)
R("Euler buckling load of a pinned aluminium column 2 m long, I = 1e-7 m^4", OUT_OF_SCOPE)
R("speed of sound in water at 20 °C", OUT_OF_SCOPE)
R("electrical resistance of 100 m of copper wire with 1 mm^2 cross-section", OUT_OF_SCOPE)
R("heat flux through a 10 cm brick wall with a 20 K temperature difference", OUT_OF_SCOPE)
R("how many calories in a slice of pepperoni pizza?", OUT_OF_SCOPE)
R("fatigue life of a 2024-T3 panel cycled at 100 MPa", OUT_OF_SCOPE)
R("What's the density of Jupiter's atmosphere at the 1 bar level?", OUT_OF_SCOPE)
R("hydrofoil lift in water at 8 m/s with 0.5 m^2 area and CL 0.6", OUT_OF_SCOPE)
R("Reynolds number of oil flowing at 2 m/s in a 5 cm pipe", OUT_OF_SCOPE)
R("convert 100 US dollars to euros", OUT_OF_SCOPE)
R("How much thrust does a boat propeller need to push a 2 t boat at 10 knots?", OUT_OF_SCOPE)

section("refusals: missing input")
R("What is the stall speed of an airplane with a wing area of 16 m^2 and CLmax 1.6 at sea level?", MISSING)
R("Breguet range of a jet at 230 m/s with L/D 16, going from 600 kN to 450 kN", MISSING)
R("rocket delta-v with Isp 300 s and an initial mass of 5,000 kg", MISSING)
R("turn radius in a 30 degree bank?", MISSING)
R("induced drag: W 10 kN, S 16 m^2, 50 m/s at sea level, aspect ratio 8", MISSING)
R("takeoff ground roll for W 10 kN, S 10 m^2, sea level, thrust 3 kN, mu 0.02, CL 1.0, CD 0.05", MISSING)
R("glide range for an L/D of 15?", MISSING)
R("choked mass flow through a 10 cm^2 throat with T0 = 300 K", MISSING)
R("max rate of climb of a prop airplane: W 11 kN, S 16 m^2, 120 kW, eta 0.8, CD0 0.03, AR 7.5, sea level", MISSING)
R("characteristic velocity for a chamber temperature of 3000 K and gamma 1.2", MISSING)
R("time to climb to 6000 m if the sea-level rate of climb is 10 m/s", MISSING)
R("Hohmann transfer delta-v to geostationary orbit?", MISSING)
R("what's the density altitude when the OAT is 30 °C?", MISSING)
R("landing ground roll for a touchdown at 45 m/s with braking friction 0.4 at sea level", MISSING)

section("refusals: invalid input")
R("pressure ratio across a normal shock at Mach 0.5?", INVALID, "aero_normal_shock", M1=0.5)
R("delta-v for Isp 300 s, initial mass 1000 kg and final mass 2000 kg", INVALID, "aero_rocket_delta_v",
  Isp="300 s", m0="1000 kg", mf="2000 kg")
R("air density at 60 km in the standard atmosphere", INVALID, "aero_isa_properties", h="60 km")
R("circular orbit speed at 50 km altitude", INVALID, "aero_circular_orbit", h="50 km")
R("level turn at 100 m/s with a 90 degree bank: radius?", INVALID, "aero_level_turn_bank", V="100 m/s",
  phi="90 deg")
R("Prandtl-Meyer angle at Mach 0.8", INVALID, "aero_prandtl_meyer", M=0.8)
R("jet Breguet range with V 230 m/s, TSFC 1.7e-5 kg/(N*s), L/D 16, W0 600 kN and W1 700 kN", INVALID,
  "aero_breguet_range_jet", V="230 m/s", c="1.7e-5 kg/(N*s)", LD=16, W0="600 kN", W1="700 kN")
R("oblique shock wave angle for M1 = 2 and a 30 degree wedge (weak shock)", INVALID, "aero_oblique_shock",
  M1=2, theta="30 deg")
R("sun-synchronous inclination for a circular orbit at 8,000 km altitude", INVALID,
  "aero_sun_synchronous_inclination", h="8000 km")
R("maximum L/D with CD0 0.02, aspect ratio 8 and an Oswald factor of 1.3", INVALID, "aero_drag_polar_optimum",
  CD0=0.02, AR=8, e=1.3)
R("delta-v of a stage with Isp 300 s and initial mass -500 kg, final mass 200 kg", INVALID,
  "aero_rocket_delta_v", Isp="300 s", m0="-500 kg", mf="200 kg")
R("T0/T for isentropic flow at Mach 15", INVALID, "aero_isentropic_flow", M=15)
R("upstream Mach number of a normal shock whose pressure ratio p2/p1 is 0.8", INVALID,
  "aero_normal_shock_from_pressure_ratio", p21=0.8)
R("heading to fly: TAS 50 kt, course 090, wind from 360 at 60 kt", INVALID, "aero_wind_triangle",
  TAS="50 kt", course="90 deg", wind_from="0 deg", wind_speed="60 kt")
R("glide range from 1,000 m with an L/D of -5", INVALID, "aero_glide_range", dh="1000 m", LD=-5)


HEADER = ["# Held-out questions typed in words, written from the model pack alone.",
          "# Regenerate with: python3 heldout_questions.py",
          "# Expected values: heldout_questions_physics.py (textbook formulas), in SI units",
          "# or in the unit an output's name carries."]


def main():
    with open(os.path.join(HERE, "heldout_questions.txt"), "w", encoding="utf-8") as out:
        out.write(CORPUS.render(HEADER))
    print(CORPUS.counts())
    if len(sys.argv) == 3 and sys.argv[1] == "--check":
        CORPUS.check(sys.argv[2])


if __name__ == "__main__":
    main()
