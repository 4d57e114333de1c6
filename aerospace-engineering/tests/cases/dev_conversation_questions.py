"""Development corpus of aerospace questions as people write them in a chat.

Greetings, requests, homework and exam problems that give values the calculation
does not need, pilots' radio and ops talk, non-native English, numbers written
1,000 / 1 000 / 35k and units spelled out in words. Written from the model pack's
capability descriptions alone, independent of the question reader, and read
openly while the reader is mended (it began as a held-out set). Expected
values come from heldout_questions_physics.py.

    python3 dev_conversation_questions.py       regenerate dev_conversation_questions.txt
"""

import os

import heldout_questions_physics as phys
from heldout_corpus import HERE, INVALID, MISSING, OUT_OF_SCOPE, Corpus

CORPUS = Corpus(phys, refusal_inputs=True)
Q, R, section = CORPUS.Q, CORPUS.R, CORPUS.section

# =====================================================================================
section("standard atmosphere")
Q("Hi there! what's the air density at 28k feet in the standard atmosphere?",
  "aero_isa_properties", "rho", h="28000 ft")
Q("Pilot here - what's the standard outside air temp at 39,000 ft? kelvin is fine",
  "aero_isa_properties", "T", h="39000 ft")
Q("how fast is sound at 6 000 m in ISA conditions please", "aero_isa_properties", "a", h="6000 m")
Q("What is the pressure at an altitude of 12 kilometres in the International Standard Atmosphere?",
  "aero_isa_properties", "p", h="12 km")
Q("Hello, I am student from Brazil. Please what is the viscosity of air at altitude 2 km for standard atmosphere?",
  "aero_isa_properties", "mu", h="2 km")
Q("sigma at 15,000 feet?", "aero_isa_properties", "sigma", h="15000 ft")
Q("Exam question: an aircraft cruises at 9 km altitude at 230 m/s. Using the ISA, find the ambient temperature.",
  "aero_isa_properties", "T", h="9 km")
Q("whats the pressure ratio p/p0 at 20000 metres", "aero_isa_properties", "delta", h="20000 m")

Q("Homework: convert a geometric altitude of 50 km into geopotential altitude.",
  "aero_geopotential_altitude", "H", h="50 km")
Q("how strong is gravity up at 100 km? I need the value of g there", "aero_geopotential_altitude", "g",
  h="100 km")
Q("what's g at the altitude of the space station, about 420 km?", "aero_geopotential_altitude", "g", h="420 km")

Q("Altimeter question: the static pressure outside is 25 inches of mercury. What's my pressure altitude in feet?",
  "aero_pressure_altitude", "h_ft", p="25 inHg")
Q("If the static pressure is 850 millibars, what is the pressure altitude?", "aero_pressure_altitude", "h",
  p="850 mbar")
Q("we measured half an atmosphere, 0.5 atm, outside the balloon. which pressure altitude is that?",
  "aero_pressure_altitude", "h", p="0.5 atm")
Q("Standard temperature at the level where the pressure is 400 hPa?", "aero_pressure_altitude", "T_std",
  p="400 hPa")

Q("Pilot here: pressure altitude at the field is 5,280 ft and the OAT is 30°C today. Density altitude in feet?",
  "aero_density_altitude", "h_rho_ft", hp="5280 ft", T="30 degC")
Q("density altitude for a pressure altitude of 600 m and 40 celsius", "aero_density_altitude", "h_rho",
  hp="600 m", T="40 degC")
Q("What is the air density at an airport with a pressure altitude of 1500 m and an outside temperature of 0 °C?",
  "aero_density_altitude", "rho", hp="1500 m", T="0 degC")
Q("Hot day in Denver: pressure altitude 5,400 feet, 95 degrees Fahrenheit. What's the density ratio?",
  "aero_density_altitude", "sigma", hp="5400 ft", T="95 degF")

Q("Hey, what Mach number is 480 knots true at 37,000 ft?", "aero_flight_condition", "M", V="480 kt",
  h="37000 ft")
Q("dynamic pressure for a drone flying at 25 m/s, 500 m up", "aero_flight_condition", "q", V="25 m/s",
  h="500 m")
Q("Reynolds number of a wing with a 2.1 m chord at 70 m/s and 1,500 m altitude?", "aero_flight_condition",
  "Re", V="70 m/s", h="1500 m", L="2.1 m")
Q("what's my EAS in knots if I'm doing 300 knots true at 25,000 feet?", "aero_flight_condition", "EAS_kt",
  V="300 kt", h="25000 ft")
Q("Exam problem: an airliner of mass 60 000 kg flies at 850 km/h at 10 000 m. Find the free-stream dynamic pressure.",
  "aero_flight_condition", "q", V="850 km/h", h="10000 m")

# =====================================================================================
section("airspeeds")
Q("Flying 200 KTAS at 12,000 ft pressure altitude on a standard day - what will the ASI show? CAS in knots please",
  "aero_calibrated_airspeed", "CAS_kt", V="200 kt", hp="12000 ft")
Q("What's the calibrated airspeed for a true airspeed of 180 m/s at pressure altitude 5000 m, OAT -20 °C?",
  "aero_calibrated_airspeed", "CAS", V="180 m/s", hp="5000 m", T="-20 degC")
Q("impact pressure at 150 knots true at sea level?", "aero_calibrated_airspeed", "qc", V="150 kt", hp="0 m")

Q("We're at 210 knots calibrated passing FL180, what's our true airspeed in knots?",
  "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="210 kt", hp="18000 ft")
Q("CAS 120 kts at 7500 ft PA, OAT +20 C. TAS?", "aero_true_airspeed_from_calibrated", "TAS_kt",
  CAS="120 kt", hp="7500 ft", T="20 degC")
Q("what Mach number am I at with 280 knots calibrated at 31,000 ft pressure altitude?",
  "aero_true_airspeed_from_calibrated", "M", CAS="280 kt", hp="31000 ft")

Q("My pitot probe reads 45 kPa and the static port 30 kPa. What Mach am I flying?", "aero_mach_from_pitot",
  "M", p="30 kPa", pt="45 kPa")
Q("wind tunnel: the pitot tube shows 2.5 bar while the static pressure is 0.5 bar, find the Mach number",
  "aero_mach_from_pitot", "M", p="0.5 bar", pt="2.5 bar")
Q("Mach from a pitot pressure of 14.7 psi and a static pressure of 10 psi", "aero_mach_from_pitot", "M",
  p="10 psi", pt="14.7 psi")

Q("What's the total air temperature at 500 knots TAS when the SAT is minus 45 degrees C?",
  "aero_total_temperature", "T0", V="500 kt", T="-45 degC")
Q("stagnation temperature of air moving at 600 m/s with a static temperature of 250 K",
  "aero_total_temperature", "T0", V="600 m/s", T="250 K")
Q("how much does ram heating raise the temperature at 900 km/h? OAT is -30 °C", "aero_total_temperature",
  "dT", V="900 km/h", T="-30 degC")

# =====================================================================================
section("airfoils, wings and stability")
Q("Hi! critical Mach number for an airfoil with a low-speed minimum Cp of -0.6, Prandtl-Glauert correction please",
  "aero_critical_mach", "M_cr", Cp0=-0.6, rule="prandtl-glauert")
Q("Using Karman-Tsien, find Mcr when the incompressible Cp min is -1.0", "aero_critical_mach", "M_cr",
  Cp0=-1.0, rule="karman-tsien")
Q("what is the critical pressure coefficient for Cp0 = -0.45 with the Prandtl Glauert rule?",
  "aero_critical_mach", "Cp_cr", Cp0=-0.45, rule="prandtl-glauert")

Q("Lifting line homework: elliptical wing, aspect ratio 9, angle of attack 3 deg from zero lift. What's CL?",
  "aero_elliptic_wing_lifting_line", "CL", AR=9, alpha="3 deg")
Q("induced drag coefficient of an elliptic wing with AR 5 at 7 degrees absolute angle of attack",
  "aero_elliptic_wing_lifting_line", "CDi", AR=5, alpha="7 deg")
Q("lift curve slope of an elliptic wing, AR = 12, at 4 degrees, airfoil slope 5.7 per radian",
  "aero_elliptic_wing_lifting_line", "CL_alpha", AR=12, alpha="4 deg", a0=5.7)

Q("What's the lift coefficient of a NACA 4415 at 5 degrees angle of attack, thin airfoil theory?",
  "aero_naca4_thin_airfoil", "CL", m=0.04, p=0.4, alpha="5 deg")
Q("thin airfoil: NACA 2312 at 4 deg, what's the zero-lift angle?", "aero_naca4_thin_airfoil", "alpha_L0_deg",
  m=0.02, p=0.3, alpha="4 deg")
Q("moment coefficient about the leading edge for a NACA 0012 at 8 deg AoA (thin airfoil theory)",
  "aero_naca4_thin_airfoil", "Cm_le", m=0.0, p=0.0, alpha="8 deg")

Q("Stability homework - find the static margin. Wing ac at 0.25c, cg at 0.35c, wing lift slope 4.9 /rad, "
  "tail lift slope 3.9 /rad, tail area ratio 0.25, tail arm 3.2 chords, downwash gradient 0.35",
  "aero_neutral_point", "SM", h_ac=0.25, a_w=4.9, a_t=3.9, St_S=0.25, lt_c=3.2, deps=0.35, h_cg=0.35)
Q("where is the neutral point as a fraction of MAC? hac=0.23, aw=5.2, at=4.4, St/S=0.16, lt/c=4.2, "
  "deps/dalpha=0.42, eta_t=0.85, hcg=0.27",
  "aero_neutral_point", "h_n", h_ac=0.23, a_w=5.2, a_t=4.4, St_S=0.16, lt_c=4.2, deps=0.42, h_cg=0.27,
  eta_t=0.85)
Q("lift-curve slope of the whole airplane: a_w 5.0 and a_t 4.0 per rad, St/S 0.2, lt/c 3.5, "
  "de/da 0.4, h_ac .25, h_cg .3",
  "aero_neutral_point", "CL_alpha", h_ac=0.25, a_w=5.0, a_t=4.0, St_S=0.2, lt_c=3.5, deps=0.4, h_cg=0.3)

# =====================================================================================
section("rotors and propellers")
Q("How much ideal power does a drone rotor need to hover if it makes 12 N of thrust with a 0.3 m diameter? "
  "air density 1.225 kg/m3", "aero_actuator_disk_hover", "P_ideal", T="12 N", D="0.3 m", rho="1.225 kg/m^3")
Q("Helicopter of 5,000 kg, main rotor diameter 15 m, hovering at sea level (rho 1.225 kg/m^3). "
  "What is the induced velocity?", "aero_actuator_disk_hover", "v_i", T="5000 kg-wt", D="15 m",
  rho="1.225 kg/m^3")
Q("far wake velocity below a hovering rotor: T 8 kN, D 8 m, density 1.1 kg/m^3", "aero_actuator_disk_hover",
  "w", T="8 kN", D="8 m", rho="1.1 kg/m^3")

Q("Momentum theory: propeller 1.9 m in diameter, thrust 2,200 N, flying at 50 m/s, density 1.225 kg/m^3. "
  "What's the induced velocity at the disk?", "aero_actuator_disk_forward", "v_i", T="2200 N", V="50 m/s",
  D="1.9 m", rho="1.225 kg/m^3")
Q("ideal efficiency of a 3 m prop making 10 kN at 100 m/s in air of density 0.9 kg/m³",
  "aero_actuator_disk_forward", "eta_ideal", T="10 kN", V="100 m/s", D="3 m", rho="0.9 kg/m^3")
Q("Hello again - ideal power for a propeller: T 800 N, V 30 m/s, D 1.5 m, rho 1.2 kg/m3", "aero_actuator_disk_forward",
  "P_ideal", T="800 N", V="30 m/s", D="1.5 m", rho="1.2 kg/m^3")

# =====================================================================================
section("lift, drag and the drag polar")
Q("What is the wing loading of a 737 at 70,000 kg with a 125 m² wing? in kg per square metre",
  "aero_wing_loading", "wing_loading_kg_m2", W="70000 kg-wt", S="125 m^2")
Q("wing loading in pounds per square foot for a 3,400 lb airplane with a 175 sq ft wing",
  "aero_wing_loading", "wing_loading_psf", W="3400 lb", S="175 ft^2")
Q("W/S for an 8 kN glider with 14 m^2 of wing?", "aero_wing_loading", "wing_loading", W="8 kN", S="14 m^2")

Q("What CL does my 1,100 kg plane need to fly level at 100 knots at 3,000 ft? wing area is 16.2 m²",
  "aero_level_flight_lift_coefficient", "CL", W="1100 kg-wt", S="16.2 m^2", V="100 kt", h="3000 ft")
Q("Exam: a business jet weighing 80 kN, with wing area 30 m^2 and span 15 m, flies level at 200 m/s at 9,000 m. "
  "Find the lift coefficient.", "aero_level_flight_lift_coefficient", "CL", W="80 kN", S="30 m^2", V="200 m/s",
  h="9000 m")
Q("plz help, required lift coefficient: weight 2,000 pounds, wing area 160 square feet, 90 knots, sea level",
  "aero_level_flight_lift_coefficient", "CL", W="2000 lb", S="160 ft^2", V="90 kt", h="0 m")

Q("Induced drag of a 1,200 kg airplane: wing area 16 m², AR 8, Oswald e 0.8, flying 55 m/s at sea level?",
  "aero_induced_drag", "Di", W="1200 kg-wt", S="16 m^2", V="55 m/s", h="0 m", AR=8, e=0.8)
Q("find the induced drag coefficient: weight 2500 lb, S 170 ft^2, speed 100 knots, altitude 5000 ft, "
  "AR 7.5, e 0.75", "aero_induced_drag", "CDi", W="2500 lb", S="170 ft^2", V="100 kt", h="5000 ft", AR=7.5,
  e=0.75)
Q("induced power of a UAV: 30 kg, S 1.2 m2, aspect ratio 12, e 0.85, 20 m/s at 500 m", "aero_induced_drag",
  "P_induced", W="30 kg-wt", S="1.2 m^2", V="20 m/s", h="500 m", AR=12, e=0.85)

Q("What's the max lift to drag ratio for CD0 0.015, AR 11, e 0.85?", "aero_drag_polar_optimum", "LD_max",
  CD0=0.015, AR=11, e=0.85)
Q("CL for minimum power, with a zero-lift drag coefficient of 0.025, aspect ratio 7 and Oswald efficiency 0.8?",
  "aero_drag_polar_optimum", "CL_mp", CD0=0.025, AR=7, e=0.8)
Q("L/D at minimum power: CD0 .03 AR 6 e .7", "aero_drag_polar_optimum", "LD_mp", CD0=0.03, AR=6, e=0.7)
Q("Hello, for the best jet range what lift coefficient should I fly? CD0 = 0.018, AR = 9.5, e = 0.8",
  "aero_drag_polar_optimum", "CL_mr", CD0=0.018, AR=9.5, e=0.8)

Q("Whats the minimum drag speed of a 1,000 kg airplane with a 15 m² wing, CD0 0.028, AR 7, e 0.8, at sea level?",
  "aero_min_drag_power_speeds", "V_md", W="1000 kg-wt", S="15 m^2", h="0 m", CD0=0.028, AR=7, e=0.8)
Q("best range speed for a jet: weight 400 kN, wing 100 m^2, at 10,000 m, CD0 0.02, AR 9, e 0.82",
  "aero_min_drag_power_speeds", "V_mr", W="400 kN", S="100 m^2", h="10000 m", CD0=0.02, AR=9, e=0.82)
Q("Minimum power required for a 9 kN aircraft, S = 14 m^2, h = 1500 m, CD0 0.03, AR 8, e 0.75",
  "aero_min_drag_power_speeds", "P_min", W="9 kN", S="14 m^2", h="1500 m", CD0=0.03, AR=8, e=0.75)
Q("what's the minimum drag in newtons? W 60 kN, S 35 m^2, 2000 m, CD0 0.022, AR 8, e 0.8",
  "aero_min_drag_power_speeds", "D_min", W="60 kN", S="35 m^2", h="2000 m", CD0=0.022, AR=8, e=0.8)
Q("speed for minimum power of a 3,000 lb plane, 180 sq ft wing, 8,000 ft, CD0 0.026, aspect ratio 7.8, e 0.78",
  "aero_min_drag_power_speeds", "V_mp", W="3000 lb", S="180 ft^2", h="8000 ft", CD0=0.026, AR=7.8, e=0.78)

# =====================================================================================
section("stall, turns, glide")
Q("Hey, what's the stall speed of my Cessna? 2,300 pounds, wing area 174 square feet, CLmax 1.5, at sea level. "
  "in knots pls", "aero_stall_speed", "V_stall_kt", W="2300 lb", S="174 ft^2", CLmax=1.5, h="0 m")
Q("Stall speed of a 600 kg microlight with a 12 m2 wing and CL max 1.8, at an airfield 1,000 m high",
  "aero_stall_speed", "V_stall", W="600 kg-wt", S="12 m^2", CLmax=1.8, h="1000 m")
Q("equivalent stall speed: 70 t airliner, S 122 m2, CLmax 2.4, 3000 ft", "aero_stall_speed", "EAS_stall",
  W="70 t-wt", S="122 m^2", CLmax=2.4, h="3000 ft")
Q("At what speed does a 9,000 N aircraft stall at 2,500 m? wing area 14.5 m^2, maximum lift coefficient 1.45. "
  "Give it to 3 significant figures.", "aero_stall_speed", "V_stall", W="9000 N", S="14.5 m^2", CLmax=1.45,
  h="2500 m")

Q("What's the load factor in a 75 degree bank level turn? I'm doing 150 knots", "aero_level_turn_bank", "n",
  V="150 kt", phi="75 deg")
Q("How long does a full 360 take at 100 knots in a 30° bank?", "aero_level_turn_bank", "t_360", V="100 kt",
  phi="30 deg")
Q("Could you compute the turn radius at 90 m/s with 40 degrees of bank?", "aero_level_turn_bank", "R", V="90 m/s", phi="40 deg")
Q("turn rate in degrees per second at 250 knots, bank angle 25 degrees", "aero_level_turn_bank", "omega_deg",
  V="250 kt", phi="25 deg")

Q("Pulling 4 g in a level turn at 400 knots, what's my turn radius?", "aero_level_turn_load_factor", "R",
  V="400 kt", n=4)
Q("what bank angle gives 3 g in a level turn when flying 200 m/s?", "aero_level_turn_load_factor", "phi_deg",
  V="200 m/s", n=3)
Q("turn rate in deg/s for a load factor of 6 at 300 m/s", "aero_level_turn_load_factor", "omega_deg",
  V="300 m/s", n=6)

Q("Engine failure at 8,000 feet, glide ratio 9 to 1. How far can I glide, in km?", "aero_glide_range",
  "range_km", dh="8000 ft", LD=9)
Q("Glider at 1500 m with an L/D of 40: how far can it go over the ground?", "aero_glide_range", "range",
  dh="1500 m", LD=40)
Q("what's the sink rate gliding down from 3,000 ft at 65 knots with L/D 11?", "aero_glide_range", "sink_rate",
  dh="3000 ft", LD=11, V="65 kt")
Q("glide angle for a lift-to-drag ratio of 12, starting from 2000 m", "aero_glide_range", "glide_angle_deg",
  dh="2000 m", LD=12)
Q("time to glide down 4000 feet at 70 kts with a glide ratio of 10?", "aero_glide_range", "time",
  dh="4000 ft", LD=10, V="70 kt")

# =====================================================================================
section("climb and ceilings")
Q("Max climb angle for a jet: W 50 kN, S 25 m2, thrust 12 kN, sea level, CD0 0.02, AR 8, e 0.8",
  "aero_max_climb_angle_jet", "gamma_max_deg", W="50 kN", S="25 m^2", h="0 m", T="12 kN", CD0=0.02, AR=8,
  e=0.8)
Q("steepest climb speed of a jet weighing 200 kN, 90 m² wing, 60 kN of thrust at 3000 m, CD0 0.018, AR 9, e 0.85",
  "aero_max_climb_angle_jet", "V", W="200 kN", S="90 m^2", h="3000 m", T="60 kN", CD0=0.018, AR=9, e=0.85)

Q("Exam problem: a jet trainer weighs 45,000 N, S = 20 m^2, available thrust 14,000 N at sea level, "
  "CD0 = 0.02, AR = 6, e = 0.85. Find the maximum rate of climb.", "aero_max_rate_of_climb_jet", "RC_max",
  W="45000 N", S="20 m^2", h="0 m", T="14000 N", CD0=0.02, AR=6, e=0.85)
Q("at what speed does the best rate of climb happen? W 300 kN, S 120 m2, T 80 kN, h 5000 m, CD0 0.022, "
  "AR 8.5, e 0.8", "aero_max_rate_of_climb_jet", "V", W="300 kN", S="120 m^2", h="5000 m", T="80 kN",
  CD0=0.022, AR=8.5, e=0.8)
Q("climb angle at the max rate of climb for a jet: 60 kN weight, 30 m^2, 15 kN thrust, sea level, "
  "CD0 .025, AR 7, e .8", "aero_max_rate_of_climb_jet", "gamma_deg", W="60 kN", S="30 m^2", h="0 m",
  T="15 kN", CD0=0.025, AR=7, e=0.8)

Q("Max rate of climb for my prop plane: 2,400 lb, 174 ft², 160 hp engine, prop efficiency 0.8, CD0 0.03, "
  "AR 7.3, e 0.75, sea level", "aero_max_rate_of_climb_prop", "RC_max", W="2400 lb", S="174 ft^2", h="0 m",
  P="160 hp", eta=0.8, CD0=0.03, AR=7.3, e=0.75)
Q("speed for best climb rate: W 12 kN, S 16 m², P 130 kW, eta 0.82, CD0 0.028, AR 8, e 0.8, at 2000 m",
  "aero_max_rate_of_climb_prop", "V", W="12 kN", S="16 m^2", h="2000 m", P="130 kW", eta=0.82, CD0=0.028,
  AR=8, e=0.8)

Q("Absolute ceiling of a jet with weight 80 kN, wing 28 m2, sea level thrust 20 kN, CD0 0.02, AR 7.5, e 0.8?",
  "aero_absolute_ceiling_jet", "h_abs", W="80 kN", S="28 m^2", T0="20 kN", CD0=0.02, AR=7.5, e=0.8)
Q("what's the absolute ceiling in feet: W = 150,000 N, S = 50 m², T0 = 40,000 N, CD0 = 0.018, AR = 8, e = 0.85",
  "aero_absolute_ceiling_jet", "h_abs_ft", W="150000 N", S="50 m^2", T0="40000 N", CD0=0.018, AR=8, e=0.85)
Q("density ratio at the absolute ceiling for a 100 kN jet with 35 kN sea-level thrust, S 40 m^2, "
  "CD0 0.021, AR 7, e 0.82", "aero_absolute_ceiling_jet", "sigma", W="100 kN", S="40 m^2", T0="35 kN",
  CD0=0.021, AR=7, e=0.82)

Q("Service ceiling of a jet: W 80 kN, S 28 m^2, sea-level thrust 20 kN, CD0 0.02, AR 7.5, e 0.8",
  "aero_service_ceiling_jet", "h_s", W="80 kN", S="28 m^2", T0="20 kN", CD0=0.02, AR=7.5, e=0.8)
Q("service ceiling in feet if it's defined by a 500 ft/min climb: W 150 kN, S 50 m2, T0 40 kN, CD0 .018, "
  "AR 8, e .85", "aero_service_ceiling_jet", "h_s_ft", W="150 kN", S="50 m^2", T0="40 kN", CD0=0.018, AR=8,
  e=0.85, RCs="500 ft/min")

Q("How long to climb from sea level to 10,000 ft if the sea level max rate of climb is 1,200 ft/min and "
  "the absolute ceiling is 25,000 ft?", "aero_time_to_climb", "t_min", RC0="1200 ft/min", Hc="25000 ft",
  h1="0 ft", h2="10000 ft")
Q("time to climb in minutes from 2000 m to 8000 m, RC0 15 m/s, absolute ceiling 14 km", "aero_time_to_climb",
  "t_min", RC0="15 m/s", Hc="14 km", h1="2000 m", h2="8000 m")

# =====================================================================================
section("takeoff and landing")
Q("Takeoff ground roll for a light aircraft: weight 10 kN, wing 15 m², sea level, thrust 2.5 kN, rolling "
  "friction 0.03, CL 0.8 and CD 0.06 on the ground, lift-off at 30 m/s",
  "aero_takeoff_ground_roll", "s", W="10 kN", S="15 m^2", h="0 m", T="2.5 kN", mu=0.03, CL=0.8, CD=0.06,
  VLO="30 m/s")
Q("how many seconds is the takeoff run? W 500 kN, S 120 m^2, airport at 1,600 m, thrust 150 kN, mu 0.02, "
  "CL 0.6, CD 0.04, VLO 80 m/s", "aero_takeoff_ground_roll", "t", W="500 kN", S="120 m^2", h="1600 m",
  T="150 kN", mu=0.02, CL=0.6, CD=0.04, VLO="80 m/s")
Q("ground roll distance, 2,200 lb airplane, 170 sq ft, field elevation 4,000 ft, 600 lbf thrust, mu 0.04, "
  "CL 0.5, CD 0.05, liftoff 60 knots", "aero_takeoff_ground_roll", "s", W="2200 lb", S="170 ft^2",
  h="4000 ft", T="600 lb", mu=0.04, CL=0.5, CD=0.05, VLO="60 kt")

Q("landing roll: 12 kN airplane, 16 m2 wing, sea level, touchdown 28 m/s, braking mu 0.4, CL 0.15, CD 0.08",
  "aero_landing_ground_roll", "s", W="12 kN", S="16 m^2", h="0 m", VTD="28 m/s", mu=0.4, CL=0.15, CD=0.08)
Q("Landing ground roll of a jet with thrust reversers: W 550 kN, S 125 m², field at 2,000 ft, touchdown "
  "135 knots, mu 0.35, CL 0.2, CD 0.1, reverse thrust 60 kN", "aero_landing_ground_roll", "s", W="550 kN",
  S="125 m^2", h="2000 ft", VTD="135 kt", mu=0.35, CL=0.2, CD=0.1, Tr="60 kN")
Q("how many seconds does the landing roll take? W 60 kN, S 30 m^2, sea level, VTD 45 m/s, mu 0.3, CL 0.2, CD 0.07",
  "aero_landing_ground_roll", "t", W="60 kN", S="30 m^2", h="0 m", VTD="45 m/s", mu=0.3, CL=0.2, CD=0.07)

# =====================================================================================
section("range and endurance")
Q("Breguet range for a jet in km: 240 m/s cruise, TSFC 0.6 per hour, L/D 17, from 700 kN down to 550 kN",
  "aero_breguet_range_jet", "R_km", V="240 m/s", c="0.6 1/h", LD=17, W0="700 kN", W1="550 kN")
Q("Homework: a jet cruises at 450 knots with c = 1.6e-5 kg/(N·s) and L/D = 15. Initial weight 100,000 lb, "
  "final weight 80,000 lb. Range?", "aero_breguet_range_jet", "R", V="450 kt", c="1.6e-5 kg/(N*s)", LD=15,
  W0="100000 lb", W1="80000 lb")
Q("how many hours is that cruise: V 230 m/s, TSFC 0.55 /hr, L/D 18, W0 650 kN, W1 520 kN",
  "aero_breguet_range_jet", "t_h", V="230 m/s", c="0.55 1/h", LD=18, W0="650 kN", W1="520 kN")

Q("Max endurance of a jet with TSFC 0.7 lb/lbf/hr, L/D 14, weight going from 60,000 N to 45,000 N?",
  "aero_breguet_endurance_jet", "E_h", c="0.7 1/h", LD=14, W0="60000 N", W1="45000 N")
Q("endurance in hours: c 1.8e-5 kg/N/s, L/D 16, W0 400 kN, W1 300 kN", "aero_breguet_endurance_jet", "E_h",
  c="1.8e-5 kg/(N*s)", LD=16, W0="400 kN", W1="300 kN")

Q("Breguet range for a prop plane: prop efficiency 0.85, SFC 0.45 lb/(hp·h), L/D 12, weight 3000 lb to 2600 lb",
  "aero_breguet_range_prop", "R", eta=0.85, c="0.45 lb/(hp*h)", LD=12, W0="3000 lb", W1="2600 lb")
Q("range in km for a turboprop: eta 0.8, c = 0.3 kg/(kW h), L/D 15, from 200 kN to 170 kN",
  "aero_breguet_range_prop", "R_km", eta=0.8, c="0.3 kg/(kW*h)", LD=15, W0="200 kN", W1="170 kN")

Q("How much fuel mass do I burn flying 3,000 km at 230 m/s with a TSFC of 1.7e-5 kg/(N s), L/D 16, "
  "starting weight 600 kN?", "aero_jet_fuel_for_range", "mf", R="3000 km", V="230 m/s", c="1.7e-5 kg/(N*s)",
  LD=16, W0="600 kN")
Q("fuel weight for 2,500 nautical miles at 470 knots, c 0.55 per hour, L/D 18, takeoff weight 1,500 kN",
  "aero_jet_fuel_for_range", "Wf", R="2500 nmi", V="470 kt", c="0.55 1/h", LD=18, W0="1500 kN")
Q("weight at the end of a 1000 km cruise: V 200 m/s, c 2e-5 kg/(N*s), L/D 14, W0 300 kN",
  "aero_jet_fuel_for_range", "W1", R="1000 km", V="200 m/s", c="2e-5 kg/(N*s)", LD=14, W0="300 kN")

Q("Jet at constant altitude and constant CL: starts at 90 kN, ends at 72 kN, S = 32 m^2, altitude 9000 m, "
  "CL 0.45, CD 0.028, TSFC 0.65 per hour. Range in km?", "aero_jet_range_constant_altitude", "R_km",
  W0="90 kN", W1="72 kN", S="32 m^2", h="9000 m", CL=0.45, CD=0.028, c="0.65 1/h")
Q("flight time at constant altitude: W0 500 kN, W1 400 kN, S 110 m², 10 km, CL 0.55, CD 0.032, "
  "TSFC 1.8e-5 kg/(N s)", "aero_jet_range_constant_altitude", "t", W0="500 kN", W1="400 kN", S="110 m^2",
  h="10 km", CL=0.55, CD=0.032, c="1.8e-5 kg/(N*s)")

Q("Endurance in hours of a prop aircraft at constant altitude: eta 0.8, c = 0.5 lb/(hp h), CL 0.9, CD 0.05, "
  "S 16 m^2, 2,000 m, 11 kN down to 9.5 kN", "aero_prop_endurance_constant_altitude", "E_h", eta=0.8,
  c="0.5 lb/(hp*h)", CL=0.9, CD=0.05, S="16 m^2", h="2000 m", W0="11 kN", W1="9.5 kN")
Q("How long can the UAV loiter? propeller efficiency 0.75, PSFC 8e-8 kg/J, CL 1.0, CD 0.045, S 4 m², "
  "altitude 3000 m, weight from 2 kN down to 1.6 kN", "aero_prop_endurance_constant_altitude", "E", eta=0.75,
  c="8e-8 kg/J", CL=1.0, CD=0.045, S="4 m^2", h="3000 m", W0="2 kN", W1="1.6 kN")

Q("Nav question: TAS 120 kt, I want to track 270°, wind is from 310° at 25 kt. What heading do I fly?",
  "aero_wind_triangle", "heading_deg", TAS="120 kt", course="270 deg", wind_from="310 deg",
  wind_speed="25 kt")
Q("groundspeed in knots for TAS 450 knots on a course of 090 with the wind from 270 at 50",
  "aero_wind_triangle", "GS_kt", TAS="450 kt", course="90 deg", wind_from="270 deg", wind_speed="50 kt")
Q("wind correction angle: TAS 100 kt, course 180, wind from 090 at 20 kt", "aero_wind_triangle", "wca_deg",
  TAS="100 kt", course="180 deg", wind_from="90 deg", wind_speed="20 kt")
Q("Cross-country planning: true course 045, TAS 95 knots, wind from 360 at 15 knots. Ground speed?",
  "aero_wind_triangle", "GS_kt", TAS="95 kt", course="45 deg", wind_from="0 deg", wind_speed="15 kt")

# =====================================================================================
section("isentropic flow and area ratio")
Q("What is the stagnation to static pressure ratio at Mach 0.85?", "aero_isentropic_flow", "p0_p", M=0.85)
Q("T0/T at M = 3 for helium (gamma 1.67)", "aero_isentropic_flow", "T0_T", M=3, gamma=1.67)
Q("area ratio A/A* for Mach 3.5 please", "aero_isentropic_flow", "A_Astar", M=3.5)
Q("good evening, what's rho0/rho at Mach 1.5?", "aero_isentropic_flow", "rho0_rho", M=1.5)

Q("Supersonic Mach number at a nozzle section where A/A* = 4?", "aero_mach_from_area_ratio", "M", ar=4,
  regime="supersonic")
Q("subsonic solution for an area ratio of 2.5: Mach number?", "aero_mach_from_area_ratio", "M", ar=2.5,
  regime="subsonic")
Q("p/p0 at the exit of a nozzle with area ratio 10, supersonic flow", "aero_mach_from_area_ratio", "p_p0",
  ar=10, regime="supersonic")

Q("If p0/p = 3, what's the Mach number?", "aero_mach_from_pressure_ratio", "M", pr=3)
Q("Mach number for a stagnation-to-static pressure ratio of 1.8 with gamma 1.3", "aero_mach_from_pressure_ratio",
  "M", pr=1.8, gamma=1.3)
Q("Thanks for the last one! Now: area ratio A/A* that goes with p0/p = 7.82", "aero_mach_from_pressure_ratio", "A_Astar", pr=7.82)

# =====================================================================================
section("shocks and expansions")
Q("Prandtl Meyer function at Mach 2.5?", "aero_prandtl_meyer", "nu_deg", M=2.5)
Q("what is nu for M = 4, in degrees", "aero_prandtl_meyer", "nu_deg", M=4)

Q("Which Mach number has a Prandtl-Meyer angle of 30 degrees?", "aero_mach_from_prandtl_meyer", "M",
  nu="30 deg")
Q("Mach for a Prandtl-Meyer angle of 20 deg with gamma = 1.3", "aero_mach_from_prandtl_meyer", "M",
  nu="20 deg", gamma=1.3)

Q("A Mach 2 flow turns 15 degrees around a convex corner. Downstream Mach?", "aero_expansion_fan", "M2",
  M1=2, theta="15 deg")
Q("pressure ratio p2/p1 through an expansion fan: M1 = 1.5, turning angle 10°", "aero_expansion_fan", "p2_p1",
  M1=1.5, theta="10 deg")
Q("expansion wave at M1 3 with a 20 deg deflection: temperature ratio T2/T1?", "aero_expansion_fan", "T2_T1",
  M1=3, theta="20 deg")

Q("Normal shock at Mach 3: what's the Mach number behind it?", "aero_normal_shock", "M2", M1=3)
Q("static pressure ratio across a normal shock with an upstream Mach of 1.8", "aero_normal_shock", "p2_p1",
  M1=1.8)
Q("Homework: total pressure ratio p02/p01 across a normal shock at M = 4", "aero_normal_shock", "p02_p01", M1=4)
Q("my professor wants the pitot ratio p02/p1 for M1 = 2.2 - how do I get it?", "aero_normal_shock", "p02_p1", M1=2.2)
Q("how big is the temperature jump T2/T1 across a normal shock at Mach 5?", "aero_normal_shock", "T2_T1", M1=5)

Q("A normal shock has a static pressure ratio of 10. What was the upstream Mach number?",
  "aero_normal_shock_from_pressure_ratio", "M1", p21=10)
Q("p2/p1 = 3 across a normal shock - downstream Mach?", "aero_normal_shock_from_pressure_ratio", "M2", p21=3)

Q("Mach 3 flow over a 10 degree wedge: what's the shock wave angle (weak solution)?", "aero_oblique_shock",
  "beta_deg", M1=3, theta="10 deg")
Q("downstream Mach number behind an oblique shock, M1=2.5, deflection 15°", "aero_oblique_shock", "M2",
  M1=2.5, theta="15 deg")
Q("strong shock solution: wave angle for M1 = 2 and theta = 10 deg", "aero_oblique_shock", "beta_deg", M1=2,
  theta="10 deg", branch="strong")
Q("pressure ratio across the oblique shock off a 12° ramp at Mach 2.8", "aero_oblique_shock", "p2_p1", M1=2.8,
  theta="12 deg")

Q("Oblique shock at 40 degrees to a Mach 2.5 stream: what deflection angle?", "aero_oblique_shock_from_wave_angle",
  "theta_deg", M1=2.5, beta="40 deg")
Q("upstream normal Mach component, M1 = 3, wave angle 30°", "aero_oblique_shock_from_wave_angle", "Mn1", M1=3,
  beta="30 deg")

Q("What's the maximum wedge angle for an attached shock at Mach 2.5?", "aero_max_deflection_angle",
  "theta_max_deg", M1=2.5)
Q("detachment check: max flow deflection angle at M = 1.5", "aero_max_deflection_angle", "theta_max_deg",
  M1=1.5)
Q("wave angle at the maximum deflection for Mach 4", "aero_max_deflection_angle", "beta_deg", M1=4)

Q("Fanno flow: what is fL*/D at M = 0.3?", "aero_fanno_flow", "fLD", M=0.3)
Q("p/p* for adiabatic duct flow with friction at Mach 2", "aero_fanno_flow", "p_pstar", M=2)
Q("Gas dynamics homework, I'm stuck: Fanno line T/T* at Mach 0.6?", "aero_fanno_flow", "T_Tstar", M=0.6)

Q("Rayleigh flow: T0/T0* at Mach 0.4, to 4 significant figures please", "aero_rayleigh_flow", "T0_T0star", M=0.4)
Q("heat addition in a constant area duct, Mach 2.5 at the inlet. what is p/p*?", "aero_rayleigh_flow",
  "p_pstar", M=2.5)

# =====================================================================================
section("nozzles")
Q("How much air flows through a choked nozzle with a 5 cm^2 throat if the stagnation conditions are 500 kPa "
  "and 300 K?", "aero_choked_mass_flow", "mdot", p0="500 kPa", T0="300 K", A="5 cm^2")
Q("throat temperature for choked flow, T0 = 1500 K, p0 = 2 MPa, throat 20 cm²", "aero_choked_mass_flow",
  "T_star", p0="2 MPa", T0="1500 K", A="20 cm^2")
Q("choked mass flow of helium: p0 1 MPa, T0 300 K, throat area 1 cm^2, gamma 1.67, R 2077 J/(kg K)",
  "aero_choked_mass_flow", "mdot", p0="1 MPa", T0="300 K", A="1 cm^2", gamma=1.67, R="2077 J/(kg*K)")

Q("CD nozzle with area ratio 3, chamber pressure 1 MPa and back pressure 600 kPa: where does the normal shock "
  "stand (As/At)?", "aero_nozzle_normal_shock", "As_At", pc="1 MPa", pb="600 kPa", eps=3)
Q("Nozzle with Ae/At = 2.5, reservoir 500 kPa, back pressure 350 kPa and a shock inside. Exit Mach number?",
  "aero_nozzle_normal_shock", "Me", pc="500 kPa", pb="350 kPa", eps=2.5)
Q("Mach number just upstream of the shock in a nozzle: eps 4, pc 2 MPa, pb 0.9 MPa",
  "aero_nozzle_normal_shock", "M1", pc="2 MPa", pb="0.9 MPa", eps=4)

# =====================================================================================
section("rocket engines")
Q("c* for combustion gases at 3400 K with a molar mass of 22 g/mol and gamma 1.2?",
  "aero_characteristic_velocity", "c_star", Tc="3400 K", Mw="22 g/mol", gamma=1.2)
Q("characteristic velocity of LOX/RP-1 products: Tc = 3,600 K, M = 23 kg/kmol, γ = 1.22",
  "aero_characteristic_velocity", "c_star", Tc="3600 K", Mw="23 kg/kmol", gamma=1.22)
Q("what's the Vandenkerckhove function Gamma for gamma 1.3 (chamber 3000 K, 20 g/mol)?",
  "aero_characteristic_velocity", "Gamma", Tc="3000 K", Mw="20 g/mol", gamma=1.3)

Q("Ideal exhaust velocity: chamber at 3000 K and 7 MPa, molar mass 24 g/mol, gamma 1.2, exit pressure 0.1 MPa",
  "aero_ideal_exhaust_velocity", "ve", Tc="3000 K", Mw="24 g/mol", gamma=1.2, pc="7 MPa", pe="0.1 MPa")
Q("specific impulse when expanding to 1 atm from a 20 MPa chamber, Tc 3500 K, Mw 13.5 g/mol, gamma 1.2",
  "aero_ideal_exhaust_velocity", "Isp", Tc="3500 K", Mw="13.5 g/mol", gamma=1.2, pc="20 MPa", pe="1 atm")
Q("Quick check for my propulsion assignment: exit Mach number with pc 5 MPa, pe 50 kPa, gamma 1.25, Tc 2800 K, Mw 20 g/mol", "aero_ideal_exhaust_velocity",
  "Me", Tc="2800 K", Mw="20 g/mol", gamma=1.25, pc="5 MPa", pe="50 kPa")

Q("What expansion ratio is optimal for a nozzle with a 10 MPa chamber at sea level (1 atm), gamma 1.2?",
  "aero_optimum_area_ratio", "eps", gamma=1.2, pc="10 MPa", pa="1 atm")
Q("exit Mach for optimum expansion: gamma 1.3, pc 3 MPa, ambient 30 kPa", "aero_optimum_area_ratio", "Me",
  gamma=1.3, pc="3 MPa", pa="30 kPa")
Q("thrust coefficient at optimum expansion, γ 1.25, pc 7 MPa, pa 1 bar", "aero_optimum_area_ratio", "CF",
  gamma=1.25, pc="7 MPa", pa="1 bar")

Q("Thrust coefficient of a nozzle with area ratio 40 in vacuum (ambient 0), gamma 1.2, chamber pressure 5 MPa",
  "aero_thrust_coefficient", "CF", gamma=1.2, eps=40, pc="5 MPa", pa="0 Pa")
Q("CF for eps 8, gamma 1.22, pc 6 MPa, ambient pressure 1 atm", "aero_thrust_coefficient", "CF", gamma=1.22,
  eps=8, pc="6 MPa", pa="1 atm")
Q("exit to chamber pressure ratio for a nozzle with area ratio 20 and gamma 1.25 (pc 4 MPa, pa 0)",
  "aero_thrust_coefficient", "pe_pc", gamma=1.25, eps=20, pc="4 MPa", pa="0 Pa")

Q("Rocket engine: pc 7 MPa, Tc 3300 K, Mw 22 g/mol, gamma 1.2, throat area 0.05 m², expansion ratio 25, "
  "in vacuum. What thrust?", "aero_rocket_engine_performance", "F", pc="7 MPa", Tc="3300 K", Mw="22 g/mol",
  gamma=1.2, At="0.05 m^2", eps=25, pa="0 Pa")
Q("Isp at sea level for pc 10 MPa, Tc 3500 K, molar mass 21 g/mol, γ 1.22, At 200 cm^2, ε 12, pa 101.325 kPa",
  "aero_rocket_engine_performance", "Isp", pc="10 MPa", Tc="3500 K", Mw="21 g/mol", gamma=1.22,
  At="200 cm^2", eps=12, pa="101.325 kPa")
Q("propellant mass flow: pc 5 MPa, Tc 3000 K, Mw 20 g/mol, gamma 1.25, At 0.02 m2, eps 10, pa 0",
  "aero_rocket_engine_performance", "mdot", pc="5 MPa", Tc="3000 K", Mw="20 g/mol", gamma=1.25,
  At="0.02 m^2", eps=10, pa="0 Pa")

Q("What throat area do I need for 100 kN of thrust at ambient 101.3 kPa? pc 7 MPa, Tc 3200 K, Mw 22 g/mol, "
  "gamma 1.2, area ratio 10", "aero_throat_area_for_thrust", "At", F="100 kN", pc="7 MPa", Tc="3200 K",
  Mw="22 g/mol", gamma=1.2, eps=10, pa="101.3 kPa")
Q("exit area for a 500 kN vacuum engine: pc 15 MPa, Tc 3600 K, Mw 24 g/mol, gamma 1.2, eps 60",
  "aero_throat_area_for_thrust", "Ae", F="500 kN", pc="15 MPa", Tc="3600 K", Mw="24 g/mol", gamma=1.2,
  eps=60, pa="0 Pa")

Q("Thrust of a rocket that burns 150 kg/s with an exhaust velocity of 2,800 m/s?", "aero_rocket_thrust", "F",
  mdot="150 kg/s", ve="2800 m/s")
Q("mass flow 20 kg/s, exhaust velocity 3,200 m/s, exit pressure 80 kPa, ambient 101 kPa, exit area 0.3 m². "
  "Thrust?", "aero_rocket_thrust", "F", mdot="20 kg/s", ve="3200 m/s", pe="80 kPa", pa="101 kPa",
  Ae="0.3 m^2")
Q("specific impulse from a mass flow of 250 kg/s and an exhaust speed of 3 km/s", "aero_rocket_thrust", "Isp",
  mdot="250 kg/s", ve="3 km/s")

# =====================================================================================
section("rocket equation and staging")
Q("Hey, how much delta-v do I get with Isp 320 s, wet mass 50 t and dry mass 15 t?", "aero_rocket_delta_v",
  "dv", Isp="320 s", m0="50 t", mf="15 t")
Q("tsiolkovsky: isp 450 sec, initial mass 100,000 kg, final 30,000 kg", "aero_rocket_delta_v", "dv",
  Isp="450 s", m0="100000 kg", mf="30000 kg")

Q("How much propellant do I need for 3.2 km/s of delta-v with Isp 310 s and a dry mass of 2,000 kg?",
  "aero_propellant_for_delta_v", "mp", dv="3.2 km/s", Isp="310 s", mf="2000 kg")
Q("initial mass for a dv of 9 km/s, Isp 450 s, burnout mass 20 t", "aero_propellant_for_delta_v", "m0",
  dv="9 km/s", Isp="450 s", mf="20 t")
Q("mass ratio needed for 6,000 m/s at Isp 300 s (burnout mass 1 t)", "aero_propellant_for_delta_v", "R",
  dv="6000 m/s", Isp="300 s", mf="1 t")

Q("Vertical launch: Isp 280 s, m0 10,000 kg, burnout 4,000 kg, burn time 60 s. Gravity loss?",
  "aero_delta_v_gravity_loss", "loss", Isp="280 s", m0="10000 kg", mf="4000 kg", tb="60 s")
Q("how much delta-v is lost to gravity during a 2 minute vertical burn? Isp 300 s, 200 t down to 80 t",
  "aero_delta_v_gravity_loss", "loss", Isp="300 s", m0="200 t", mf="80 t", tb="2 min")

Q("A sounding rocket goes straight up: Isp 230 s, launch mass 1,200 kg, burnout mass 500 kg, burn time 40 s. "
  "How high does it get?", "aero_vertical_rocket_trajectory", "h_max", Isp="230 s", m0="1200 kg",
  mf="500 kg", tb="40 s")
Q("model rocket club here! burnout altitude for a vertical flight: Isp 200 s, 50 kg at launch, 20 kg at "
  "burnout, 8 s burn",
  "aero_vertical_rocket_trajectory", "h_b", Isp="200 s", m0="50 kg", mf="20 kg", tb="8 s")
Q("time to apogee: Isp 260 s, m0 3000 kg, mf 1200 kg, burn time 50 s", "aero_vertical_rocket_trajectory",
  "t_apex", Isp="260 s", m0="3000 kg", mf="1200 kg", tb="50 s")

Q("Three identical stages, total delta-v 9 km/s, Isp 350 s, structural coefficient 0.1: payload fraction?",
  "aero_identical_stages_payload", "payload_fraction", n=3, dv="9 km/s", Isp="350 s", eps=0.1)
Q("two stage rocket with identical stages, dv 7,500 m/s, Isp 300 s, eps 0.12: how much lift-off mass per kg "
  "of payload?", "aero_identical_stages_payload", "gross_per_payload", n=2, dv="7500 m/s", Isp="300 s",
  eps=0.12)

Q("Two-stage rocket: stage 1 Isp 290 s, 120,000 kg at ignition and 45,000 kg at burnout; stage 2 Isp 350 s, "
  "30,000 kg to 8,000 kg. Total delta-v?", "aero_multistage_delta_v", "dv", Isp=[290, 350],
  m0=[120000, 30000], mf=[45000, 8000])
Q("total dv for 3 stages: Isp 280, 320 and 440 s, ignition masses 500000, 120000, 25000 kg, burnout masses "
  "180000, 45000, 8000 kg", "aero_multistage_delta_v", "dv", Isp=[280, 320, 440], m0=[500000, 120000, 25000],
  mf=[180000, 45000, 8000])

Q("Optimal staging for two stages, Isp 300 and 450 s, structural coefficients 0.08 and 0.1, delta-v 9,500 m/s, "
  "payload 5 t. What's the lift-off mass?", "aero_optimal_staging", "m0", Isp=[300, 450], eps=[0.08, 0.1],
  dv="9500 m/s", m_pl="5 t")
Q("payload fraction with optimal staging: three stages with Isp 290, 320, 400 s; eps 0.1, 0.12, 0.15; "
  "dv 10 km/s; payload 1000 kg", "aero_optimal_staging", "payload_fraction", Isp=[290, 320, 400],
  eps=[0.1, 0.12, 0.15], dv="10 km/s", m_pl="1000 kg")

# =====================================================================================
section("orbits")
Q("How fast does a satellite go in a circular orbit 550 km up?", "aero_circular_orbit", "v", h="550 km")
Q("Hi, what's the period in minutes of a circular orbit at 2,000 km? thanks", "aero_circular_orbit", "T_min", h="2000 km")
Q("how many times a day does a satellite at 400 km go around the Earth?", "aero_circular_orbit",
  "revs_per_day", h="400 km")

Q("At what altitude would a circular orbit have a period of 90 minutes?", "aero_altitude_for_period", "h",
  T="90 min")
Q("altitude in km of a 12 hour circular orbit, like GPS", "aero_altitude_for_period", "h_km", T="12 h")
Q("orbital speed of a circular orbit with a 24 h period", "aero_altitude_for_period", "v", T="24 h")

Q("Escape velocity from the Earth's surface?", "aero_escape_speed", "v_esc", h="0 km")
Q("delta-v needed to escape from a 300 km circular parking orbit", "aero_escape_speed", "dv", h="300 km")
Q("escape speed at 1000 km altitude? need it for a report, thx", "aero_escape_speed", "v_esc", h="1000 km")

Q("Total delta-v for a Hohmann transfer from 300 km up to GEO at 35,786 km?", "aero_bielliptic_transfer",
  "dv_hohmann", h1="300 km", h2="35786 km", hb="35786 km")
Q("Bi-elliptic transfer from 500 km to 100,000 km via an apoapsis of 200,000 km: total delta-v?",
  "aero_bielliptic_transfer", "dv", h1="500 km", h2="100000 km", hb="200000 km")
Q("how many days does a bi-elliptic transfer take from 1000 km to 50,000 km with the intermediate apogee at "
  "150,000 km?", "aero_bielliptic_transfer", "t_days", h1="1000 km", h2="50000 km", hb="150000 km")
Q("third burn of a bielliptic transfer 400 km -> 60,000 km, intermediate apoapsis 120,000 km",
  "aero_bielliptic_transfer", "dv3", h1="400 km", h2="60000 km", hb="120000 km")

Q("How fast does the node regress for a 600 km circular orbit at 45 deg inclination, in degrees per day?",
  "aero_j2_nodal_regression", "raan_rate_deg_day", hp="600 km", i="45 deg")
Q("RAAN precession rate in rad/s for perigee 250 km, apogee 35786 km, i 28.5 degrees",
  "aero_j2_nodal_regression", "raan_rate", hp="250 km", i="28.5 deg", ha="35786 km")

Q("perigee 600 km, apogee 39,000 km, inclination 60 degrees - apsidal rotation rate in deg/day?",
  "aero_j2_apsidal_rotation", "argp_rate_deg_day", hp="600 km", ha="39000 km", i="60 deg")
Q("argument of perigee drift in rad/s for a 300 x 1500 km orbit at i = 20°", "aero_j2_apsidal_rotation",
  "argp_rate", hp="300 km", ha="1500 km", i="20 deg")

Q("What inclination do I need for a sun-synchronous orbit at 800 km?", "aero_sun_synchronous_inclination",
  "i_deg", h="800 km")
Q("hi, sun synchronous orbit at 600 km altitude - which inclination?", "aero_sun_synchronous_inclination",
  "i_deg", h="600 km")

Q("How much of the Earth can a satellite at 20,200 km see with a 15 degree minimum elevation?",
  "aero_satellite_coverage", "coverage", h="20200 km", eps_min="15 deg")
Q("Earth central angle for a 600 km satellite if ground stations need at least 5 deg elevation?", "aero_satellite_coverage", "lambda_deg",
  h="600 km", eps_min="5 deg")
Q("nadir angle to the edge of coverage for a satellite at 1000 km (0 deg elevation)", "aero_satellite_coverage",
  "nadir_deg", h="1000 km", eps_min="0 deg")

Q("Lambert: r1 = (7000, 1000, 0) km, r2 = (-3000, 8000, 500) km, time of flight 40 min. Transfer angle?",
  "aero_lambert_problem", "dtheta_deg", r1=[7000, 1000, 0], r2=[-3000, 8000, 500], tof="40 min")
Q("Solve Lambert's problem from [6778, 0, 0] km to [0, 6778, 0] km in 70 minutes, retrograde: transfer angle",
  "aero_lambert_problem", "dtheta_deg", r1=[6778, 0, 0], r2=[0, 6778, 0], tof="70 min",
  direction="retrograde")

# =====================================================================================
section("re-entry")
Q("Ballistic coefficient in kg/m² of a 5,500 kg capsule with CD 1.4 and a reference area of 12 m^2",
  "aero_ballistic_coefficient", "beta", m="5500 kg", CD=1.4, A="12 m^2")
Q("beta in psf for a reentry vehicle of 900 kg, drag coefficient 0.5, area 0.6 m2", "aero_ballistic_coefficient",
  "beta_psf", m="900 kg", CD=0.5, A="0.6 m^2")

Q("Peak g-load during a ballistic reentry: 1,000 kg, CD 1, area 1 m², entry speed 7.5 km/s, entry angle 45°",
  "aero_ballistic_entry_peak_deceleration", "n_max", m="1000 kg", CD=1, A="1 m^2", VE="7.5 km/s",
  gamma_e="45 deg")
Q("At what altitude is the deceleration highest? m 2000 kg, CD 1.2, A 3 m^2, VE 11 km/s, gamma 8 deg",
  "aero_ballistic_entry_peak_deceleration", "h_peak", m="2000 kg", CD=1.2, A="3 m^2", VE="11 km/s",
  gamma_e="8 deg")
Q("speed at peak deceleration for an entry at 7.8 km/s (3000 kg, CD 1.3, A 5 m², 5 deg)",
  "aero_ballistic_entry_peak_deceleration", "V_peak", m="3000 kg", CD=1.3, A="5 m^2", VE="7.8 km/s",
  gamma_e="5 deg")

Q("Speed of an entry vehicle at 20 km: 1500 kg, CD 1.1, A 2.5 m^2, VE 7.6 km/s, entry angle 12 deg",
  "aero_ballistic_entry_velocity", "V", m="1500 kg", CD=1.1, A="2.5 m^2", VE="7.6 km/s", gamma_e="12 deg",
  h="20 km")
Q("deceleration in g at 50 km altitude, m 600 kg, CD 0.9, A 0.8 m2, entering at 6.5 km/s at 25 degrees, "
  "scale height 7.5 km", "aero_ballistic_entry_velocity", "n", m="600 kg", CD=0.9, A="0.8 m^2", VE="6.5 km/s",
  gamma_e="25 deg", h="50 km", H="7.5 km")

# =====================================================================================
section("pilots and ops talk")
Q("Field pressure altitude 3,500 ft and the OAT is plus 25 - what's the density altitude, in feet?",
  "aero_density_altitude", "h_rho_ft", hp="3500 ft", T="25 degC")
Q("climbing through FL250 at 290 KCAS, standard temp - what's the TAS in knots?",
  "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="290 kt", hp="25000 ft")
Q("cleared direct, course 330, TAS 140 kt, wind 030 at 30 kt. heading?", "aero_wind_triangle", "heading_deg",
  TAS="140 kt", course="330 deg", wind_from="30 deg", wind_speed="30 kt")
Q("in the hold at 140 kts with 20 deg of bank, what's our turn radius in metres?",
  "aero_level_turn_bank", "R", V="140 kt", phi="20 deg")
Q("ops: cruise FL350 at M... sorry, 460 KTAS, what Mach is that on a standard day?", "aero_flight_condition",
  "M", V="460 kt", h="35000 ft")
Q("TAT probe: we're at 480 kt true, SAT -52 C. what should TAT read?", "aero_total_temperature", "T0",
  V="480 kt", T="-52 degC")
Q("Ferry flight, glide ratio 13:1 from FL100, how many km can we make it if the engine quits?",
  "aero_glide_range", "range_km", dh="10000 ft", LD=13)
Q("checkride prep: 45 degree bank level turn at 110 knots, what's the load factor?", "aero_level_turn_bank",
  "n", V="110 kt", phi="45 deg")

# =====================================================================================
section("chat, typos and non-native English")
Q("yo whats the speed of sound at 35k ft", "aero_isa_properties", "a", h="35000 ft")
Q("pls what is temprature at 11 000 m standart atmosphere", "aero_isa_properties", "T", h="11000 m")
Q("Good day, kindly tell me the air pressure at 4 km height in the standard atmosphere. Thank you sir",
  "aero_isa_properties", "p", h="4 km")
Q("how much is the densitty at 1km? (ISA)", "aero_isa_properties", "rho", h="1 km")
Q("I have rocket with isp 290 seconds, it weights 20 ton full and 6 ton empty, how much delta v it have?",
  "aero_rocket_delta_v", "dv", Isp="290 s", m0="20 t", mf="6 t")
Q("orbital perod for sattelite at 700 km circular?", "aero_circular_orbit", "T", h="700 km")
Q("mach number after normal shok if before is 2.0", "aero_normal_shock", "M2", M1=2.0)
Q("lol ok so whats the stall speed for 800 kg, 11 m^2 wing, clmax 1.6, sea level", "aero_stall_speed",
  "V_stall", W="800 kg-wt", S="11 m^2", CLmax=1.6, h="0 m")
Q("Please to calculate the escape speed from orbit of 500 km height.", "aero_escape_speed", "v_esc",
  h="500 km")
Q("wat is max L/D if CD0 is 0.02 and aspect ratio 10 and oswald 0.8", "aero_drag_polar_optimum", "LD_max",
  CD0=0.02, AR=10, e=0.8)
Q("area ratio for mach two", "aero_isentropic_flow", "A_Astar", M=2)
Q("Bonjour, the thrust of engine: debit massique 80 kg/s, exhaust velocity 2500 m/s?", "aero_rocket_thrust",
  "F", mdot="80 kg/s", ve="2500 m/s")

# =====================================================================================
section("exam problems with extra values")
Q("Problem 3. An aircraft of mass 5000 kg with wing area 25 m^2, span 14 m and CD0 0.025 flies at 120 m/s "
  "at 4000 m. Calculate the lift coefficient.", "aero_level_flight_lift_coefficient", "CL",
  W="5000 kg-wt", S="25 m^2", V="120 m/s", h="4000 m")
Q("A satellite of mass 1,200 kg is in a circular orbit at 800 km altitude. Its solar panels produce 2 kW. "
  "Find its orbital speed.", "aero_circular_orbit", "v", h="800 km")
Q("A rocket stage has a mass of 12 t at ignition and 3 t at burnout (9 t of propellant), Isp 310 s and "
  "a thrust of 150 kN. Find the ideal delta-v.", "aero_rocket_delta_v", "dv", Isp="310 s", m0="12 t", mf="3 t")
Q("A jet (W = 120 kN, S = 45 m^2, CD0 = 0.02, AR = 8, e = 0.85, T = 35 kN) flies at sea level. "
  "What is its maximum lift-to-drag ratio?", "aero_drag_polar_optimum", "LD_max", CD0=0.02, AR=8, e=0.85)
Q("Q4: air at Mach 2.2 and 220 K passes through a normal shock. Find the static pressure ratio.",
  "aero_normal_shock", "p2_p1", M1=2.2)
Q("A 2,500 kg helicopter with a 12 m rotor and a 400 kW engine hovers at sea level (density 1.225 kg/m^3). "
  "Find the ideal hover power.", "aero_actuator_disk_hover", "P_ideal", T="2500 kg-wt", D="12 m",
  rho="1.225 kg/m^3")
Q("An aircraft of 1,500 kg with 16 m^2 wing flies in a level turn at 60 m/s with a bank angle of 50°. "
  "Determine the radius of turn.", "aero_level_turn_bank", "R", V="60 m/s", phi="50 deg")
Q("A capsule (m = 3,000 kg, CD = 1.3, A = 10 m^2, nose radius 2 m) enters at 7.6 km/s with a flight path "
  "angle of 6 degrees. Compute the maximum deceleration in g.", "aero_ballistic_entry_peak_deceleration",
  "n_max", m="3000 kg", CD=1.3, A="10 m^2", VE="7.6 km/s", gamma_e="6 deg")
Q("Given a nozzle with area ratio 8 (throat 0.01 m², exit 0.08 m²), chamber pressure 4 MPa, gamma 1.2, "
  "in vacuum, find the thrust coefficient.", "aero_thrust_coefficient", "CF", gamma=1.2, eps=8, pc="4 MPa", pa="0 Pa")
Q("Air (gamma 1.4, R 287) flows at Mach 0.6 with static temperature 300 K. Find T0/T.",
  "aero_isentropic_flow", "T0_T", M=0.6, gamma=1.4)

# =====================================================================================
section("numbers and units in words")
Q("density at ten thousand feet, standard atmosphere", "aero_isa_properties", "rho", h="10000 ft")
Q("what's the stall speed in knots of a 2 550 pound airplane with 174 square feet and a max lift coefficient "
  "of 1.6 at sea level", "aero_stall_speed", "V_stall_kt", W="2550 lb", S="174 ft^2", CLmax=1.6, h="0 m")
Q("how far can I glide from 6 thousand feet with a glide ratio of 8", "aero_glide_range", "range",
  dh="6000 ft", LD=8)
Q("turn radius at one hundred twenty knots in a thirty degree bank", "aero_level_turn_bank", "R",
  V="120 kt", phi="30 deg")
Q("circular orbit speed at four hundred kilometres", "aero_circular_orbit", "v", h="400 km")
Q("Mach number at 500 kilometres per hour at 2 kilometres altitude", "aero_flight_condition", "M",
  V="500 km/h", h="2 km")
Q("wing loading of a 1 200 kilogram plane with 15 square metres of wing", "aero_wing_loading",
  "wing_loading", W="1200 kg-wt", S="15 m^2")
Q("delta-v with a specific impulse of 300 seconds, starting at 10 tonnes and ending at 4 tonnes",
  "aero_rocket_delta_v", "dv", Isp="300 s", m0="10 t", mf="4 t")
Q("pressure altitude in feet for a static pressure of 20 pounds per square inch? no wait, 12 psi",
  "aero_pressure_altitude", "h_ft", p="12 psi")
Q("TAS in knots for 100 knots calibrated at five thousand feet pressure altitude",
  "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="100 kt", hp="5000 ft")

# =====================================================================================
section("more voices")
Q("I'm a glider pilot, 1,200 m above the field with an L/D of 35. The next airfield is 45 km away. "
  "How far can I glide?", "aero_glide_range", "range", dh="1200 m", LD=35)
Q("sorry for my english. what speed is need for circular orbit at 300 km altitude?", "aero_circular_orbit", "v",
  h="300 km")
Q("what's the dynamic pressure in psf at 150 knots at sea level?", "aero_flight_condition", "q", V="150 kt",
  h="0 ft")
Q("To 3 s.f., what's the speed of sound at 20,000 ft?", "aero_isa_properties", "a", h="20000 ft")
Q("Can u help: prop plane range, 0.8 prop efficiency, 0.5 lb/hp/hr, L/D 13, 2800 lb down to 2400 lb, "
  "answer in nautical miles", "aero_breguet_range_prop", "R", eta=0.8, c="0.5 lb/(hp*h)", LD=13,
  W0="2800 lb", W1="2400 lb")
Q("Hi! Student pilot here. Density altitude if the airport pressure altitude is 2,000 ft and it's 35 degrees C "
  "outside?", "aero_density_altitude", "h_rho_ft", hp="2000 ft", T="35 degC")
Q("I'm designing a cold gas thruster: nitrogen at 300 K and 10 bar stagnation, 1 mm² throat, gamma 1.4, "
  "R 296.8 J/(kg K). Mass flow?", "aero_choked_mass_flow", "mdot", p0="10 bar", T0="300 K", A="1 mm^2",
  gamma=1.4, R="296.8 J/(kg*K)")
Q("Friend asked me: how long is one orbit of the ISS, about 420 km up?", "aero_circular_orbit", "T",
  h="420 km")
Q("Homework 5.2: a normal shock stands in a duct with M1 = 1.6 and p1 = 100 kPa. Find M2.", "aero_normal_shock",
  "M2", M1=1.6)
Q("hey, what's the max L/D for my glider? CD0 0.01, AR 25, e 0.9, and it weighs 400 kg",
  "aero_drag_polar_optimum", "LD_max", CD0=0.01, AR=25, e=0.9)
Q("Need the Hohmann delta-v from 200 km to 1000 km, km/s is fine", "aero_bielliptic_transfer", "dv_hohmann",
  h1="200 km", h2="1000 km", hb="1000 km")
Q("question from my flight instructor: how many g in a 60° bank level turn at 120 knots?",
  "aero_level_turn_bank", "n", V="120 kt", phi="60 deg")
Q("Suppose a 747 (W = 3,500 kN, S = 511 m^2) cruises at 250 m/s at 10,700 m. What CL is needed?",
  "aero_level_flight_lift_coefficient", "CL", W="3500 kN", S="511 m^2", V="250 m/s", h="10700 m")
Q("Rocket nerd here. Tsiolkovsky for Isp 311 s, 549 t at liftoff and 140 t at MECO?", "aero_rocket_delta_v",
  "dv", Isp="311 s", m0="549 t", mf="140 t")
Q("Greetings. Kindly compute the sun synchronous inclination for altitude 1 000 km.",
  "aero_sun_synchronous_inclination", "i_deg", h="1000 km")
Q("Hello! my 2 kg single-rotor drone has a 0.5 m rotor, air density 1.2 kg/m3 - ideal hover power?",
  "aero_actuator_disk_hover", "P_ideal", T="2 kg-wt", D="0.5 m", rho="1.2 kg/m^3")

# =====================================================================================
section("refusals: out of scope")
R("What's the weather forecast for Heathrow tomorrow morning?", OUT_OF_SCOPE)
R("convert 100 knots to mph?", OUT_OF_SCOPE)
R("What's the fuel burn of a Cessna 172 per hour?", OUT_OF_SCOPE)
R("How long until a satellite at 300 km decays and re-enters because of drag?", OUT_OF_SCOPE)
R("spacecraft battery life: 100 Wh battery with a 20 W load, how many hours?", OUT_OF_SCOPE)
R("Who was the first pilot to break the sound barrier?", OUT_OF_SCOPE)
R("What is the maximum takeoff weight of an A320?", OUT_OF_SCOPE)
R("thermal conductivity of titanium at 500 K please", OUT_OF_SCOPE)
R("How much does a private pilot licence cost in the UK?", OUT_OF_SCOPE)
R("tip speed of a helicopter rotor turning at 300 rpm with a 7 m radius", OUT_OF_SCOPE)
R("what's the boiling point of liquid hydrogen?", OUT_OF_SCOPE)
R("Hi! how much power does a cubesat solar panel of 0.06 m^2 at 30% efficiency make in sunlight?", OUT_OF_SCOPE)
R("drag force on a car at 100 km/h with CdA 0.6 m^2", OUT_OF_SCOPE)
R("speed of sound in helium at 300 K", OUT_OF_SCOPE)
R("what time is sunset in Denver today?", OUT_OF_SCOPE)

section("refusals: missing input")
R("Hey what's my true airspeed? I'm showing 150 knots calibrated.", MISSING, "aero_true_airspeed_from_calibrated",
  CAS="150 kt")
R("what's the stall speed of a 1,100 kg aircraft with a CLmax of 1.5 at sea level?", MISSING, "aero_stall_speed",
  W="1100 kg-wt", CLmax=1.5, h="0 m")
R("How far can I glide from 10,000 ft?", MISSING, "aero_glide_range", dh="10000 ft")
R("What's the orbital period of a satellite in a circular orbit?", MISSING)
R("Normal shock question: what's the downstream Mach number?", MISSING)
R("Turn radius at 200 knots?", MISSING, "aero_level_turn_bank", V="200 kt")
R("What's my Mach number at 35,000 ft?", MISSING, "aero_flight_condition", h="35000 ft")
R("thrust of a rocket engine with an exhaust velocity of 3000 m/s", MISSING, "aero_rocket_thrust",
  ve="3000 m/s")
R("how much fuel to fly 1000 km at 450 kt with L/D 15 and TSFC 0.6 per hour?", MISSING, "aero_jet_fuel_for_range",
  R="1000 km", V="450 kt", c="0.6 1/h", LD=15)
R("I'm at 4,000 ft pressure altitude, what's the density altitude?", MISSING, "aero_density_altitude",
  hp="4000 ft")
R("Hohmann transfer delta-v from a 400 km orbit?", MISSING)
R("sun-synchronous inclination please", MISSING)
R("max rate of climb of a jet with 50 kN of thrust and a weight of 200 kN at sea level", MISSING,
  "aero_max_rate_of_climb_jet", W="200 kN", h="0 m", T="50 kN")
R("propellant needed for 2 km/s of delta-v with an Isp of 300 s?", MISSING, "aero_propellant_for_delta_v",
  dv="2 km/s", Isp="300 s")

section("refusals: invalid input")
R("Prandtl-Meyer angle for Mach 0.5?", INVALID, "aero_prandtl_meyer", M=0.5)
R("what's the pressure jump across a normal shock with an upstream Mach of 0.9?", INVALID, "aero_normal_shock",
  M1=0.9)
R("ISA temperature at 80 km?", INVALID, "aero_isa_properties", h="80 km")
R("delta-v with Isp 300 s if the rocket starts at 500 kg and ends at 800 kg", INVALID, "aero_rocket_delta_v",
  Isp="300 s", m0="500 kg", mf="800 kg")
R("supersonic Mach number for an area ratio A/A* of 0.5", INVALID, "aero_mach_from_area_ratio", ar=0.5,
  regime="supersonic")
R("oblique shock wave angle at Mach 1.5 over a 25 degree wedge", INVALID, "aero_oblique_shock", M1=1.5,
  theta="25 deg")
R("level turn radius at 100 knots with a load factor of 0.5", INVALID, "aero_level_turn_load_factor",
  V="100 kt", n=0.5)
R("Mach number for a pressure ratio p0/p of 0.8", INVALID, "aero_mach_from_pressure_ratio", pr=0.8)
R("payload fraction of a rocket with 9 identical stages, dv 9 km/s, Isp 300 s, eps 0.1", INVALID,
  "aero_identical_stages_payload", n=9, dv="9 km/s", Isp="300 s", eps=0.1)
R("time to climb to 12 km if the absolute ceiling is 10 km and RC0 is 20 m/s", INVALID, "aero_time_to_climb",
  RC0="20 m/s", Hc="10 km", h1="0 m", h2="12 km")
R("Rayleigh flow T0/T0* at Mach 12", INVALID, "aero_rayleigh_flow", M=12)
R("stall speed for 1000 kg, wing area 0 m^2, CLmax 1.5, sea level", INVALID, "aero_stall_speed",
  W="1000 kg-wt", S="0 m^2", CLmax=1.5, h="0 m")


HEADER = ["# Development questions as people write them in a chat: greetings, requests, homework, pilots' talk,",
          "# typos, non-native English, exam problems with extra values, numbers and units in words.",
          "# Written from the model pack alone. Regenerate with: python3 dev_conversation_questions.py",
          "# Expected values: heldout_questions_physics.py (textbook formulas), in SI units",
          "# or in the unit an output's name carries. A refusal's '# key: inputs' line names the",
          "# capability and the inputs it states, so the engine can confirm it."]


def main():
    with open(os.path.join(HERE, "dev_conversation_questions.txt"), "w", encoding="utf-8") as out:
        out.write(CORPUS.render(HEADER))
    print(CORPUS.counts())


if __name__ == "__main__":
    main()
