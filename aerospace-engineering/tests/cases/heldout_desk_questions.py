"""Held-out corpus of questions typed at a desk and around it.

Half of it is engineers typing into a calculator: terse and technical, symbols and
subscripts, "given ...; find ...", values in any order, units in any common spelling,
scientific notation, a request for precision. The other half carries the same kinds of
question inside what people write around them: greetings and thanks, requests, a sentence
of context, lower-case chat with the odd typo, non-native English, pilots' talk, numbers
written 35,000 / 35 000 / 35k / in words. Written from the model pack's capability
descriptions alone, independent of the question reader. Expected values come from
heldout_questions_physics.py.

    python3 heldout_desk_questions.py       regenerate heldout_desk_questions.txt
"""

import os

import heldout_questions_physics as phys
from heldout_corpus import HERE, INVALID, MISSING, OUT_OF_SCOPE, Corpus

CORPUS = Corpus(phys, refusal_inputs=True)
Q, R, section = CORPUS.Q, CORPUS.R, CORPUS.section

# =====================================================================================
section("standard atmosphere")
Q("ISA rho at h = 8 km?", "aero_isa_properties", "rho", h="8 km")
Q("T, ISA, 36,000 ft", "aero_isa_properties", "T", h="36000 ft")
Q("std atm: delta at 12 500 m = ?", "aero_isa_properties", "delta", h="12500 m")
Q("Hi there, I'm sizing a pitot heater and need the speed of sound at twenty-five thousand feet on a "
  "standard day. Can you tell me?", "aero_isa_properties", "a", h="25000 ft")
Q("what is mu (dynamic viscosity) at 2 km in the standard atmosphere, to 3 s.f. please",
  "aero_isa_properties", "mu", h="2 km")
Q("hey quick q whats the air pressure at 5500 m in the standard atmosphere", "aero_isa_properties", "p",
  h="5500 m")
Q("Good afternoon. For my thesis I need the density ratio at 41k ft, standard atmosphere. Thank you!",
  "aero_isa_properties", "sigma", h="41000 ft")
Q("Given h = 30 km (geometric); find the geopotential altitude H used in the ISA tables.",
  "aero_isa_properties", "H", h="30 km")
Q("Please what is temperature ratio theta in 9000 metre altitude? I am making exercise for my course.",
  "aero_isa_properties", "theta", h="9000 m")

Q("geopotential altitude for z = 80 km", "aero_geopotential_altitude", "H", h="80 km")
Q("g at 400 km altitude (inverse square)?", "aero_geopotential_altitude", "g", h="400 km")
Q("Could you work out how much the geopotential height differs from the geometric height at 60,000 ft? "
  "Just curious, thanks.", "aero_geopotential_altitude", "dH", h="60000 ft")

Q("p = 50 kPa -> pressure altitude?", "aero_pressure_altitude", "h", p="50 kPa")
Q("Our cabin altimeter reads nothing useful but the static port shows 20.58 inHg. What pressure altitude "
  "is that in feet?", "aero_pressure_altitude", "h_ft", p="20.58 inHg")
Q("static pressure 700 hPa, what's the standard temperature at that pressure altitude",
  "aero_pressure_altitude", "T_std", p="700 hPa")
Q("pressure altitude for 8.5 psi pls", "aero_pressure_altitude", "h_ft", p="8.5 psi")

Q("DA? PA 5000 ft, OAT 30 C", "aero_density_altitude", "h_rho_ft", hp="5000 ft", T="30 degC")
Q("Hot day at our strip: pressure altitude 6,500 feet and the OAT is 95 °F. What density altitude am I "
  "really flying at?", "aero_density_altitude", "h_rho_ft", hp="6500 ft", T="95 degF")
Q("Given pressure altitude 2000 m and outside air temperature 288 K; find the air density.",
  "aero_density_altitude", "rho", hp="2000 m", T="288 K")
Q("density ratio sigma at PA 8000 ft with OAT -5 degC?", "aero_density_altitude", "sigma",
  hp="8000 ft", T="-5 degC")
Q("hi all, flying out of a high field tmrw, pressure alt 4500 ft, temp 35 celsius, whats the density "
  "altitude in feet thx", "aero_density_altitude", "h_rho_ft", hp="4500 ft", T="35 degC")

Q("V = 250 m/s, h = 10 km: M?", "aero_flight_condition", "M", V="250 m/s", h="10 km")
Q("q at 300 KTAS, 15,000 ft std atm", "aero_flight_condition", "q", V="300 kt", h="15000 ft")
Q("Reynolds number for a 1.5 m chord at 60 m/s at sea level, ISA", "aero_flight_condition", "Re",
  V="60 m/s", h="0 m", L="1.5 m")
Q("Hello! We cruise at 480 knots true at 37,000 ft. Can you tell me the equivalent airspeed in knots?",
  "aero_flight_condition", "EAS_kt", V="480 kt", h="37000 ft")
Q("my textbook says a glider flies at 30 m/s at 1500 m with a 0.9 m mean chord. what is its Reynolds "
  "number?", "aero_flight_condition", "Re", V="30 m/s", h="1500 m", L="0.9 m")
Q("dynamic pressure of an aircraft doing 900 km/h at 11 km, in Pa", "aero_flight_condition", "q",
  V="900 km/h", h="11 km")

# =====================================================================================
section("airspeeds")
Q("TAS 450 kt, FL350, std day -> CAS?", "aero_calibrated_airspeed", "CAS_kt", V="450 kt", hp="35000 ft")
Q("Could you work out the calibrated airspeed for 200 m/s true at a pressure altitude of 6000 m, OAT "
  "-20 °C? Thanks in advance.", "aero_calibrated_airspeed", "CAS", V="200 m/s", hp="6000 m", T="-20 degC")
Q("impact pressure qc for V = 150 m/s at 3 km pressure altitude", "aero_calibrated_airspeed", "qc",
  V="150 m/s", hp="3 km")
Q("we're at FL240 doing 410 KTAS, what would the pitot total pressure be", "aero_calibrated_airspeed",
  "pt", V="410 kt", hp="24000 ft")

Q("KIAS 250 at FL200, OAT -25C, what's my TAS", "aero_true_airspeed_from_calibrated", "TAS_kt",
  CAS="250 kt", hp="20000 ft", T="-25 degC")
Q("CAS = 280 kt, hp = 31 000 ft, standard temperature; find M.", "aero_true_airspeed_from_calibrated",
  "M", CAS="280 kt", hp="31000 ft")
Q("Hi, student pilot here. Flying at 9,500 feet pressure altitude and indicating 110 knots (assume it's "
  "calibrated), what true airspeed would I have on a standard day?", "aero_true_airspeed_from_calibrated",
  "TAS_kt", CAS="110 kt", hp="9500 ft")
Q("TAS from CAS 120 m/s at 4000 m pressure alt, OAT 5 degC, in m/s please",
  "aero_true_airspeed_from_calibrated", "TAS", CAS="120 m/s", hp="4000 m", T="5 degC")

Q("T = 220 K, V = 600 m/s; T0?", "aero_total_temperature", "T0", V="600 m/s", T="220 K")
Q("How much does the air heat up in stagnation (ram rise) at 250 m/s when the static temperature is "
  "-50 °C? I need it for a probe.", "aero_total_temperature", "dT", V="250 m/s", T="-50 degC")
Q("total air temperature at 480 kt TAS, SAT -56.5 C", "aero_total_temperature", "T0", V="480 kt",
  T="-56.5 degC")

Q("pitot: p = 26.5 kPa, pt = 45 kPa, M?", "aero_mach_from_pitot", "M", p="26.5 kPa", pt="45 kPa")
Q("In a wind tunnel our pitot reads 180 kPa total with 40 kPa static. Could you tell me the Mach number? "
  "It's supersonic, so the shock in front of the probe matters.", "aero_mach_from_pitot", "M",
  p="40 kPa", pt="180 kPa")
Q("mach from pitot-static p 101.3 kPa, pt 120 kPa", "aero_mach_from_pitot", "M", p="101.3 kPa",
  pt="120 kPa")

# =====================================================================================
section("wings and airfoils")
Q("elliptic wing AR 8, alpha 5 deg from zero lift: CL?", "aero_elliptic_wing_lifting_line", "CL",
  AR=8, alpha="5 deg")
Q("Given AR = 6, alpha = 3 deg and an elliptic lift distribution; find the 3-D lift-curve slope per radian.",
  "aero_elliptic_wing_lifting_line", "CL_alpha", AR=6, alpha="3 deg")
Q("Hello, for my lab report I need the induced drag coefficient of an elliptical wing with aspect ratio "
  "10 at 4 degrees angle of attack (measured from zero lift). Could you work it out?",
  "aero_elliptic_wing_lifting_line", "CDi", AR=10, alpha="4 deg")
Q("induced angle of attack for elliptic wing, AR=7, alpha=6°, section slope 5.7 /rad",
  "aero_elliptic_wing_lifting_line", "alpha_i_deg", AR=7, alpha="6 deg", a0=5.7)

Q("NACA 2412 at 4 deg: CL by thin airfoil theory", "aero_naca4_thin_airfoil", "CL", m=0.02, p=0.4,
  alpha="4 deg")
Q("NACA 4412 at alpha 2 deg, thin aerofoil theory: zero-lift angle?", "aero_naca4_thin_airfoil",
  "alpha_L0_deg", m=0.04, p=0.4, alpha="2 deg")
Q("my textbook says use thin airfoil theory for the NACA 2312 section at alpha = 3 degrees. what is the "
  "moment coefficient about the quarter chord?", "aero_naca4_thin_airfoil", "Cm_c4", m=0.02, p=0.3,
  alpha="3 deg")
Q("cm about the leading edge, naca 6409, 2 deg aoa pls", "aero_naca4_thin_airfoil", "Cm_le", m=0.06,
  p=0.4, alpha="2 deg")

Q("Cp,min = -0.43 (incompressible), Prandtl-Glauert: M_crit?", "aero_critical_mach", "M_cr", Cp0=-0.43,
  rule="prandtl-glauert")
Q("Could you work out the critical Mach number of an airfoil whose minimum pressure coefficient at low "
  "speed is -0.6, using the Karman-Tsien rule?", "aero_critical_mach", "M_cr", Cp0=-0.6, rule="karman-tsien")
Q("critical pressure coefficient for Cp0 -0.35 w/ Karman Tsien", "aero_critical_mach", "Cp_cr", Cp0=-0.35,
  rule="karman-tsien")

section("stability")
Q("h_ac 0.25, a_w 4.9/rad, a_t 3.8/rad, St/S 0.2, lt/c 3.0, de/da 0.4, h_cg 0.3: h_n?",
  "aero_neutral_point", "h_n", h_ac=0.25, a_w=4.9, a_t=3.8, St_S=0.2, lt_c=3.0, deps=0.4, h_cg=0.3)
Q("Hello! I'm checking the balance of our homebuilt. Wing ac at 0.24 chord, wing slope 5.0 per radian, "
  "tail slope 4.0 per radian, tail area ratio 0.18, tail arm 2.8 chords, downwash gradient 0.35, "
  "CG at 0.28 chord. What's the static margin?", "aero_neutral_point", "SM", h_ac=0.24, a_w=5.0, a_t=4.0,
  St_S=0.18, lt_c=2.8, deps=0.35, h_cg=0.28)
Q("Given h_ac = 0.25, a_w = 5.2 rad^-1, a_t = 4.2 rad^-1, S_t/S = 0.25, l_t/c = 3.5, deps/dalpha = 0.45, "
  "eta_t = 0.9, h_cg = 0.32; find Cm_alpha.", "aero_neutral_point", "Cm_alpha", h_ac=0.25, a_w=5.2,
  a_t=4.2, St_S=0.25, lt_c=3.5, deps=0.45, h_cg=0.32, eta_t=0.9)

# =====================================================================================
section("aircraft performance")
Q("W/S for W = 60 kN, S = 25 m^2", "aero_wing_loading", "wing_loading", W="60 kN", S="25 m^2")
Q("Hi! What is the wing loading in pounds per square foot of a plane weighing 2,400 lbf with 174 sq ft "
  "of wing?", "aero_wing_loading", "wing_loading_psf", W="2400 lbf", S="174 ft^2")
Q("wing loading kg/m2 for a 5500 N sailplane, 15 m2 wing", "aero_wing_loading", "wing_loading_kg_m2",
  W="5500 N", S="15 m^2")

Q("CL in level flight: W 50 kN, S 20 m², 90 m/s, 3000 m", "aero_level_flight_lift_coefficient", "CL",
  W="50 kN", S="20 m^2", V="90 m/s", h="3000 m")
Q("Could you work out the lift coefficient our trainer needs in level flight? It weighs 10,500 N, has a "
  "16.2 m^2 wing, and cruises at 55 m/s at 1,500 m.", "aero_level_flight_lift_coefficient", "CL",
  W="10500 N", S="16.2 m^2", V="55 m/s", h="1500 m")
Q("given W=150000 lbf, S=1950 ft^2, V=460 KTAS at 33,000 ft find the dynamic pressure",
  "aero_level_flight_lift_coefficient", "q", W="150000 lbf", S="1950 ft^2", V="460 kt", h="33000 ft")

Q("Vs? W = 11 kN, S = 16 m^2, CLmax = 1.6, sea level", "aero_stall_speed", "V_stall", W="11 kN",
  S="16 m^2", CLmax=1.6, h="0 m")
Q("Hello, my club's Cessna weighs about 2,300 lbf with 174 ft² of wing and a max lift coefficient of 1.8 "
  "with flaps. What's the stall speed in knots at 5,000 ft?", "aero_stall_speed", "V_stall_kt",
  W="2300 lbf", S="174 ft^2", CLmax=1.8, h="5000 ft")
Q("stall speed as EAS, W 70000 N, S 30 m2, CLmax 2.1, at 2 km", "aero_stall_speed", "EAS_stall",
  W="70000 N", S="30 m^2", CLmax=2.1, h="2 km")
Q("i need the stall speed of a microlight, weight 4000 N wing area 14 m2 CLmax 1.4 altitude 500 m, "
  "thanks", "aero_stall_speed", "V_stall", W="4000 N", S="14 m^2", CLmax=1.4, h="500 m")

Q("Di for W 60 kN, S 30 m^2, V 70 m/s, h 2000 m, AR 8, e 0.8", "aero_induced_drag", "Di", W="60 kN",
  S="30 m^2", V="70 m/s", h="2000 m", AR=8, e=0.8)
Q("My textbook says: a 120,000 N airplane with 45 m^2 wing, aspect ratio 9 and Oswald factor 0.82 flies "
  "at 110 m/s at 4 km. What is its induced drag coefficient?", "aero_induced_drag", "CDi", W="120000 N",
  S="45 m^2", V="110 m/s", h="4 km", AR=9, e=0.82)
Q("power lost to induced drag: W=9000 N S=12 m2 V=40 m/s sea level AR=12 e=0.85", "aero_induced_drag",
  "P_induced", W="9000 N", S="12 m^2", V="40 m/s", h="0 m", AR=12, e=0.85)

Q("CD0 0.02, AR 8, e 0.8: (L/D)max?", "aero_drag_polar_optimum", "LD_max", CD0=0.02, AR=8, e=0.8)
Q("Could you tell me the lift coefficient for minimum drag? Parabolic polar, CD0 = 0.025, AR = 7.5, "
  "e = 0.78.", "aero_drag_polar_optimum", "CL_md", CD0=0.025, AR=7.5, e=0.78)
Q("CL for minimum power (max endurance prop) with CD0=0.03 AR=6 e=0.75?", "aero_drag_polar_optimum",
  "CL_mp", CD0=0.03, AR=6, e=0.75)
Q("hi, for a glider with zero lift drag 0.012, aspect ratio 20, oswald 0.9, what is L/D at the min "
  "power condition", "aero_drag_polar_optimum", "LD_mp", CD0=0.012, AR=20, e=0.9)

Q("V_md: W 50 kN, S 25 m^2, h 3 km, CD0 0.022, AR 9, e 0.8", "aero_min_drag_power_speeds", "V_md",
  W="50 kN", S="25 m^2", h="3 km", CD0=0.022, AR=9, e=0.8)
Q("Good morning. I'm flight-planning a long loiter: weight 12,000 N, wing area 18 m^2, at 2,000 m, "
  "CD0 0.028, aspect ratio 8, e 0.8. What speed gives minimum power required?",
  "aero_min_drag_power_speeds", "V_mp", W="12000 N", S="18 m^2", h="2000 m", CD0=0.028, AR=8, e=0.8)
Q("min drag for W=400 kN, S=120 m2, 10 km, CD0=0.018, AR=9.5, e=0.85? (N)", "aero_min_drag_power_speeds",
  "D_min", W="400 kN", S="120 m^2", h="10 km", CD0=0.018, AR=9.5, e=0.85)
Q("minimum power required, W 8 kN S 14 m2 sea level CD0 .03 AR 7 e .8", "aero_min_drag_power_speeds",
  "P_min", W="8 kN", S="14 m^2", h="0 m", CD0=0.03, AR=7, e=0.8)

Q("glide from 3000 m with L/D 12: range?", "aero_glide_range", "range_km", dh="3000 m", LD=12)
Q("Engine out at 8,000 ft, best glide L/D about 9. How far can I glide, in km? Thanks!",
  "aero_glide_range", "range_km", dh="8000 ft", LD=9)
Q("glide angle for L/D = 40 coming down from 1000 m, in degrees", "aero_glide_range", "glide_angle_deg",
  dh="1000 m", LD=40)
Q("sink rate of a glider at 25 m/s with a glide ratio of 35 losing 1000 m", "aero_glide_range",
  "sink_rate", dh="1000 m", LD=35, V="25 m/s")
Q("how long (s) to glide down 2 km at L/D 15 and 60 m/s?", "aero_glide_range", "time", dh="2 km", LD=15,
  V="60 m/s")

Q("level turn, 60 deg bank, 120 kt: R?", "aero_level_turn_bank", "R", V="120 kt", phi="60 deg")
Q("What's the load factor in a 45 degree banked level turn at 100 m/s? Quick one for my CPL study.",
  "aero_level_turn_bank", "n", V="100 m/s", phi="45 deg")
Q("rate of turn in deg/s, bank 30°, TAS 150 kts", "aero_level_turn_bank", "omega_deg", V="150 kt",
  phi="30 deg")
Q("time for a 360 at 25 deg bank and 90 knots true?", "aero_level_turn_bank", "t_360", V="90 kt",
  phi="25 deg")

Q("n = 3, V = 200 m/s, level turn radius?", "aero_level_turn_load_factor", "R", V="200 m/s", n=3)
Q("Hi! Our aerobatic plane pulls 4 g in a level turn at 150 knots. Could you tell me the bank angle?",
  "aero_level_turn_load_factor", "phi_deg", V="150 kt", n=4)
Q("turn rate rad/s for n 2.5 at 180 m/s", "aero_level_turn_load_factor", "omega", V="180 m/s", n=2.5)

Q("gamma_max: W 100 kN, S 40 m^2, sea level, T 30 kN, CD0 0.02, AR 8, e 0.8", "aero_max_climb_angle_jet",
  "gamma_max_deg", W="100 kN", S="40 m^2", h="0 m", T="30 kN", CD0=0.02, AR=8, e=0.8)
Q("I'd like the speed for the steepest climb of a jet trainer: weight 50,000 N, wing 20 m^2, altitude "
  "3,000 m, thrust 12,000 N, CD0 0.025, aspect ratio 6, Oswald 0.8.", "aero_max_climb_angle_jet", "V",
  W="50000 N", S="20 m^2", h="3000 m", T="12000 N", CD0=0.025, AR=6, e=0.8)

Q("RC_max jet: W 200 kN S 80 m2 h 5 km T 50 kN CD0 0.018 AR 9 e 0.85", "aero_max_rate_of_climb_jet",
  "RC_max", W="200 kN", S="80 m^2", h="5 km", T="50 kN", CD0=0.018, AR=9, e=0.85)
Q("Could you work out the best rate-of-climb speed for our business jet? 80 kN weight, 30 m^2 wing, "
  "sea level, 25 kN of thrust, CD0 = 0.02, AR = 7.5, e = 0.8. Thanks a lot.",
  "aero_max_rate_of_climb_jet", "V", W="80 kN", S="30 m^2", h="0 m", T="25 kN", CD0=0.02, AR=7.5, e=0.8)
Q("climb angle at max ROC, W=60000 N S=25 m2 2000 m T=15000 N CD0=.022 AR=8 e=.8",
  "aero_max_rate_of_climb_jet", "gamma_deg", W="60000 N", S="25 m^2", h="2000 m", T="15000 N",
  CD0=0.022, AR=8, e=0.8)

Q("prop RC_max: W 12 kN, S 16 m^2, SL, P 130 kW, eta 0.8, CD0 0.027, AR 7.4, e 0.8",
  "aero_max_rate_of_climb_prop", "RC_max", W="12 kN", S="16 m^2", h="0 m", P="130 kW", eta=0.8,
  CD0=0.027, AR=7.4, e=0.8)
Q("hey what's the max climb rate of my RV at 4000 ft, 1800 lbf, 110 sq ft, 180 hp, prop efficiency "
  "0.8, cd0 0.025, AR 4.8, e 0.75", "aero_max_rate_of_climb_prop", "RC_max", W="1800 lbf", S="110 ft^2",
  h="4000 ft", P="180 hp", eta=0.8, CD0=0.025, AR=4.8, e=0.75)
Q("speed for best rate of climb (prop): W 20 kN S 22 m2 h 1 km P 250 kW eta 0.82 CD0 0.03 AR 8 e 0.8",
  "aero_max_rate_of_climb_prop", "V", W="20 kN", S="22 m^2", h="1 km", P="250 kW", eta=0.82, CD0=0.03,
  AR=8, e=0.8)

Q("absolute ceiling of jet: W 90 kN, S 35 m^2, T0 30 kN (thrust ~ density), CD0 0.02, AR 8, e 0.8",
  "aero_absolute_ceiling_jet", "h_abs", W="90 kN", S="35 m^2", T0="30 kN", CD0=0.02, AR=8, e=0.8)
Q("Hello, homework question: a jet of weight 200,000 N, wing area 60 m^2, sea-level thrust 45,000 N, "
  "CD0 0.018, aspect ratio 7, e 0.82. Estimate the absolute ceiling in feet.", "aero_absolute_ceiling_jet",
  "h_abs_ft", W="200000 N", S="60 m^2", T0="45000 N", CD0=0.018, AR=7, e=0.82)

Q("service ceiling (100 ft/min) W 90 kN S 35 m2 T0 30 kN CD0 0.02 AR 8 e 0.8", "aero_service_ceiling_jet",
  "h_s", W="90 kN", S="35 m^2", T0="30 kN", CD0=0.02, AR=8, e=0.8)
Q("Could you tell me the service ceiling in ft of a jet weighing 40,000 lbf with a 500 sq ft wing, "
  "12,000 lbf sea level thrust, CD0 0.02, AR 7 and e 0.8?", "aero_service_ceiling_jet", "h_s_ft",
  W="40000 lbf", S="500 ft^2", T0="12000 lbf", CD0=0.02, AR=7, e=0.8)

Q("time to climb 0 -> 5000 m, RC0 12 m/s, Hc 9000 m", "aero_time_to_climb", "t_min", RC0="12 m/s",
  Hc="9000 m", h1="0 m", h2="5000 m")
Q("Our piston single climbs 900 ft/min at sea level and has an absolute ceiling of 16,000 ft. How long "
  "to climb from sea level to 10,000 ft, in minutes?", "aero_time_to_climb", "t_min", RC0="900 ft/min",
  Hc="16000 ft", h1="0 ft", h2="10000 ft")
Q("time (s) from 2 km to 6 km if RC0 = 20 m/s and absolute ceiling = 12 km", "aero_time_to_climb", "t",
  RC0="20 m/s", Hc="12 km", h1="2 km", h2="6 km")

Q("takeoff roll: W 60 kN, S 27 m^2, SL, T 20 kN, mu 0.02, CL 0.4, CD 0.05, VLO 60 m/s",
  "aero_takeoff_ground_roll", "s", W="60 kN", S="27 m^2", h="0 m", T="20 kN", mu=0.02, CL=0.4, CD=0.05,
  VLO="60 m/s")
Q("Hi, we're operating from a 5,000 ft strip. Weight 10,000 N, wing 15 m^2, static thrust 3,000 N, "
  "rolling friction 0.03, ground-run CL 0.5 and CD 0.06, lift-off at 30 m/s. Could you work out the "
  "ground roll time?", "aero_takeoff_ground_roll", "t", W="10000 N", S="15 m^2", h="5000 ft", T="3000 N",
  mu=0.03, CL=0.5, CD=0.06, VLO="30 m/s")

Q("landing roll: W 50 kN, S 25 m^2, SL, VTD 55 m/s, mu 0.4, CL 0.1, CD 0.08", "aero_landing_ground_roll",
  "s", W="50 kN", S="25 m^2", h="0 m", VTD="55 m/s", mu=0.4, CL=0.1, CD=0.08)
Q("landing ground run with 15 kN reverse thrust: W=400 kN S=120 m2 h=500 m VTD=70 m/s mu=0.35 CL=0.2 "
  "CD=0.1, how long in seconds", "aero_landing_ground_roll", "t", W="400 kN", S="120 m^2", h="500 m",
  VTD="70 m/s", mu=0.35, CL=0.2, CD=0.1, Tr="15 kN")

Q("Breguet jet range: V 230 m/s, c 1.7e-5 kg/(N s), L/D 16, W0 600 kN, W1 450 kN", "aero_breguet_range_jet",
  "R_km", V="230 m/s", c="1.7e-5 kg/(N*s)", LD=16, W0="600 kN", W1="450 kN")
Q("I'd like the range of a jet cruising at 470 KTAS, TSFC 0.6 lb/(lbf h), L/D 17, from 150,000 lbf down "
  "to 115,000 lbf. In km please.", "aero_breguet_range_jet", "R_km", V="470 kt", c="0.6 lb/(lbf*h)",
  LD=17, W0="150000 lbf", W1="115000 lbf")
Q("flight time (h) for Breguet jet cruise V=250 m/s TSFC=1.6x10^-5 kg/N/s L/D=15 W0=500 kN W1=400 kN",
  "aero_breguet_range_jet", "t_h", V="250 m/s", c="1.6e-5 kg/(N*s)", LD=15, W0="500 kN", W1="400 kN")

Q("jet endurance: c = 2.0e-5 kg/(N*s), L/D = 14, W0 = 300 kN, W1 = 240 kN", "aero_breguet_endurance_jet",
  "E_h", c="2.0e-5 kg/(N*s)", LD=14, W0="300 kN", W1="240 kN")
Q("how many hours can a jet loiter with tsfc 0.7 1/h, L/D 13, weight going from 80,000 lbf to 68,000 lbf? "
  "thx", "aero_breguet_endurance_jet", "E_h", c="0.7 1/h", LD=13, W0="80000 lbf", W1="68000 lbf")

Q("prop Breguet: eta 0.8, c 8.5e-8 kg/J, L/D 14, W0 50 kN, W1 42 kN -> R?", "aero_breguet_range_prop",
  "R_km", eta=0.8, c="8.5e-8 kg/J", LD=14, W0="50 kN", W1="42 kN")
Q("Good evening! Range of a piston twin, please: prop efficiency 0.85, SFC 0.45 lb/(hp h), L/D 12, "
  "starting weight 6,000 lbf and 5,200 lbf at the end.", "aero_breguet_range_prop", "R", eta=0.85,
  c="0.45 lb/(hp*h)", LD=12, W0="6000 lbf", W1="5200 lbf")

Q("fuel for 5000 km: V 240 m/s, c 1.8e-5 kg/(N s), L/D 16, W0 700 kN", "aero_jet_fuel_for_range", "mf",
  R="5000 km", V="240 m/s", c="1.8e-5 kg/(N*s)", LD=16, W0="700 kN")
Q("I need the fuel weight burned for a 2,500 nmi leg at 480 kt with TSFC 0.55 lb/(lbf*h), L/D 18, "
  "starting at 350,000 lbf", "aero_jet_fuel_for_range", "Wf", R="2500 nmi", V="480 kt",
  c="0.55 lb/(lbf*h)", LD=18, W0="350000 lbf")
Q("end-of-cruise weight after 3000 km, V 220 m/s, TSFC 2e-5 kg/(N s), L/D 15, W0 400 kN",
  "aero_jet_fuel_for_range", "W1", R="3000 km", V="220 m/s", c="2e-5 kg/(N*s)", LD=15, W0="400 kN")

Q("const-altitude jet range: W0 600 kN, W1 450 kN, S 120 m^2, 11 km, CL 0.5, CD 0.03, c 1.7e-5 kg/(N s)",
  "aero_jet_range_constant_altitude", "R_km", W0="600 kN", W1="450 kN", S="120 m^2", h="11 km", CL=0.5,
  CD=0.03, c="1.7e-5 kg/(N*s)")
Q("Hello, for a cruise at constant altitude and constant CL: start 250 kN, end 200 kN, wing 80 m^2, "
  "9,000 m, CL 0.45, CD 0.028, TSFC 1.9e-5 kg/(N*s). How many hours does that take?",
  "aero_jet_range_constant_altitude", "t_h", W0="250 kN", W1="200 kN", S="80 m^2", h="9000 m", CL=0.45,
  CD=0.028, c="1.9e-5 kg/(N*s)")

Q("prop endurance at const alt: eta 0.8, c 8e-8 kg/J, CL 0.7, CD 0.035, S 16 m^2, h 2 km, W0 11 kN, "
  "W1 9.5 kN", "aero_prop_endurance_constant_altitude", "E_h", eta=0.8, c="8e-8 kg/J", CL=0.7, CD=0.035,
  S="16 m^2", h="2 km", W0="11 kN", W1="9.5 kN")
Q("could you tell me how long our drone can stay up: propeller efficiency 0.75, SFC 0.3 kg/(kW h), "
  "CL 0.9, CD 0.04, wing 3 m^2, altitude 1000 m, weight 1500 N to 1300 N", "aero_prop_endurance_constant_altitude",
  "E_h", eta=0.75, c="0.3 kg/(kW*h)", CL=0.9, CD=0.04, S="3 m^2", h="1000 m", W0="1500 N", W1="1300 N")

Q("wind triangle: TAS 120 kt, course 090, wind from 360 at 25 kt: heading?", "aero_wind_triangle",
  "heading_deg", TAS="120 kt", course="90 deg", wind_from="360 deg", wind_speed="25 kt")
Q("Hi! Planning a cross-country tomorrow: true course 270, TAS 105 knots, wind from 300 at 20 knots. "
  "What groundspeed should I expect?", "aero_wind_triangle", "GS_kt", TAS="105 kt", course="270 deg",
  wind_from="300 deg", wind_speed="20 kt")
Q("wind correction angle, tas 200 km/h, course 180 deg, wind 40 km/h from 090", "aero_wind_triangle",
  "wca_deg", TAS="200 km/h", course="180 deg", wind_from="90 deg", wind_speed="40 km/h")

# =====================================================================================
section("compressible flow")
Q("M = 2, isentropic: p0/p?", "aero_isentropic_flow", "p0_p", M=2)
Q("A/A* at M 0.5", "aero_isentropic_flow", "A_Astar", M=0.5)
Q("Hello, could you work out the stagnation-to-static temperature ratio at Mach 3 for a gas with gamma "
  "1.3? Thanks.", "aero_isentropic_flow", "T0_T", M=3, gamma=1.3)
Q("rho0/rho for M=1.5 air pls", "aero_isentropic_flow", "rho0_rho", M=1.5)

Q("A/A* = 2.5, supersonic branch: M?", "aero_mach_from_area_ratio", "M", ar=2.5, regime="supersonic")
Q("My nozzle has an area ratio of 1.8 and I want the subsonic solution. What's the Mach number there?",
  "aero_mach_from_area_ratio", "M", ar=1.8, regime="subsonic")
Q("p/p0 at a supersonic station where A/A* = 4 (gamma 1.4)", "aero_mach_from_area_ratio", "p_p0", ar=4,
  regime="supersonic")
Q("T/T0 subsonic side of area ratio 3", "aero_mach_from_area_ratio", "T_T0", ar=3, regime="subsonic")

Q("p0/p = 7.82, M?", "aero_mach_from_pressure_ratio", "M", pr=7.82)
Q("Given a total-to-static pressure ratio of 3.2 in isentropic flow; find the area ratio A/A*.",
  "aero_mach_from_pressure_ratio", "A_Astar", pr=3.2)
Q("i measured p0/p = 1.5 in the tunnel, what mach is that", "aero_mach_from_pressure_ratio", "M", pr=1.5)

Q("M1=2.5 normal shock p02/p01?", "aero_normal_shock", "p02_p01", M1=2.5)
Q("normal shock at Mach 3: M2", "aero_normal_shock", "M2", M1=3)
Q("Hi! A normal shock stands in front of a blunt body at Mach 1.8. What's the static pressure ratio "
  "across it?", "aero_normal_shock", "p2_p1", M1=1.8)
Q("temperature jump T2/T1 across a normal shock with M1 = 4 and gamma = 1.3", "aero_normal_shock",
  "T2_T1", M1=4, gamma=1.3)
Q("pitot-to-freestream static ratio p02/p1 at M 2.2", "aero_normal_shock", "p02_p1", M1=2.2)
Q("density ratio across normal shock M1 = 5, 3 s.f.", "aero_normal_shock", "rho2_rho1", M1=5)

Q("normal shock, p2/p1 = 4.5: upstream Mach?", "aero_normal_shock_from_pressure_ratio", "M1", p21=4.5)
Q("Could you tell me the Mach number behind a normal shock whose static pressure ratio is 10.33?",
  "aero_normal_shock_from_pressure_ratio", "M2", p21=10.33)
Q("stagnation pressure loss ratio for a normal shock with a pressure jump of 3", 
  "aero_normal_shock_from_pressure_ratio", "p02_p01", p21=3)

Q("oblique shock M1 = 3, theta = 15 deg, weak: beta?", "aero_oblique_shock", "beta_deg", M1=3,
  theta="15 deg", branch="weak")
Q("Good morning, I'm studying a 10 degree wedge at Mach 2. What's the pressure ratio across the "
  "attached (weak) shock?", "aero_oblique_shock", "p2_p1", M1=2, theta="10 deg", branch="weak")
Q("strong solution: M1 2.5, deflection 20°, M2?", "aero_oblique_shock", "M2", M1=2.5, theta="20 deg",
  branch="strong")
Q("normal Mach component upstream, wedge half-angle 12 deg at M 4 (weak shock)", "aero_oblique_shock",
  "Mn1", M1=4, theta="12 deg", branch="weak")

Q("M1 = 3, beta = 40 deg: theta?", "aero_oblique_shock_from_wave_angle", "theta_deg", M1=3,
  beta="40 deg")
Q("shock wave angle 35° at Mach 2.8, I need the downstream Mach number please",
  "aero_oblique_shock_from_wave_angle", "M2", M1=2.8, beta="35 deg")
Q("total pressure ratio across an oblique shock at M 3.5 with wave angle 30 degrees",
  "aero_oblique_shock_from_wave_angle", "p02_p01", M1=3.5, beta="30 deg")

Q("theta_max for M1 = 2?", "aero_max_deflection_angle", "theta_max_deg", M1=2)
Q("What is the largest wedge angle that still keeps an attached shock at Mach 3.5? Quick one, thanks.",
  "aero_max_deflection_angle", "theta_max_deg", M1=3.5)
Q("wave angle at max deflection, M 1.6", "aero_max_deflection_angle", "beta_deg", M1=1.6)

Q("nu(M=2.5)?", "aero_prandtl_meyer", "nu_deg", M=2.5)
Q("hi can u tell me the prandtl meyer function at mach 1.8 in degrees", "aero_prandtl_meyer", "nu_deg",
  M=1.8)

Q("nu = 26.38 deg -> M", "aero_mach_from_prandtl_meyer", "M", nu="26.38 deg")
Q("Given a Prandtl-Meyer angle of 50 degrees; find the Mach number.", "aero_mach_from_prandtl_meyer", "M",
  nu="50 deg")
Q("Prandtl-Meyer angle 10 deg; what is the maximum possible nu (nu_max) for air?", "aero_mach_from_prandtl_meyer",
  "nu_max_deg", nu="10 deg")

Q("expansion fan: M1 = 2, turn 10 deg; M2?", "aero_expansion_fan", "M2", M1=2, theta="10 deg")
Q("Hello, flow at Mach 1.5 turns 15 degrees around a convex corner. Can you tell me the static pressure "
  "ratio p2/p1?", "aero_expansion_fan", "p2_p1", M1=1.5, theta="15 deg")
Q("T2/T1 through a Prandtl-Meyer fan, M1 3, deflection 20 deg", "aero_expansion_fan", "T2_T1", M1=3,
  theta="20 deg")

Q("Fanno: M = 0.5, 4fL*/D?", "aero_fanno_flow", "fLD", M=0.5)
Q("Could you work out p/p* for Fanno flow at Mach 2?", "aero_fanno_flow", "p_pstar", M=2)
Q("adiabatic duct with friction, inlet Mach 0.3, I need T/T* and p0/p0* — first T/T* please",
  "aero_fanno_flow", "T_Tstar", M=0.3)
Q("fanno p0/p0* at M 0.7", "aero_fanno_flow", "p0_p0star", M=0.7)

Q("Rayleigh: M = 0.4, T0/T0*?", "aero_rayleigh_flow", "T0_T0star", M=0.4)
Q("heat addition in a constant-area duct (Rayleigh line), Mach 2.5: what is p/p*?", "aero_rayleigh_flow",
  "p_pstar", M=2.5)
Q("my textbook says combustor inlet Mach 0.2 in Rayleigh flow. what is p0/p0* there", "aero_rayleigh_flow",
  "p0_p0star", M=0.2)

# =====================================================================================
section("nozzles")
Q("choked mdot: p0 = 500 kPa, T0 = 600 K, A* = 10 cm^2, air", "aero_choked_mass_flow", "mdot", p0="500 kPa",
  T0="600 K", A="10 cm^2")
Q("Hi! Our blowdown tunnel runs from a tank at 8 bar and 290 K through a 25 mm^2 throat. What mass "
  "flow in kg/s? Air.", "aero_choked_mass_flow", "mdot", p0="8 bar", T0="290 K", A="25 mm^2")
Q("throat static pressure p* for p0 2 MPa, T0 3000 K, A 0.01 m^2, gamma 1.2, R 350 J/(kg K)",
  "aero_choked_mass_flow", "p_star", p0="2 MPa", T0="3000 K", A="0.01 m^2", gamma=1.2, R="350 J/(kg*K)")
Q("sonic speed at the throat, p0 300 kPa T0 400 K throat 5 cm2", "aero_choked_mass_flow", "V_star",
  p0="300 kPa", T0="400 K", A="5 cm^2")

Q("CD nozzle, Ae/At = 3, p0 = 1 MPa, pb = 682.6 kPa: shock location As/At?", "aero_nozzle_normal_shock",
  "As_At", pc="1 MPa", pb="682.6 kPa", eps=3)
Q("Could you tell me the Mach number just upstream of the shock in a nozzle with area ratio 2.5, "
  "reservoir 600 kPa, back pressure 400 kPa?", "aero_nozzle_normal_shock", "M1", pc="600 kPa", pb="400 kPa",
  eps=2.5)
Q("exit mach after the normal shock in the nozzle: pc 200 psi, pb 140 psi, eps 2", "aero_nozzle_normal_shock",
  "Me", pc="200 psi", pb="140 psi", eps=2)

# =====================================================================================
section("rocket engines")
Q("c*: Tc = 3500 K, M = 22 g/mol, gamma = 1.2", "aero_characteristic_velocity", "c_star", Tc="3500 K",
  Mw="22 g/mol", gamma=1.2)
Q("Hello, I'm comparing propellants for a class project. Chamber temperature 3,200 K, product molar mass "
  "24 kg/kmol, gamma 1.22. Could you work out the characteristic velocity?", "aero_characteristic_velocity",
  "c_star", Tc="3200 K", Mw="24 kg/kmol", gamma=1.22)
Q("Vandenkerckhove function Gamma for gamma 1.25 (Tc 3000 K, Mw 20 g/mol)", "aero_characteristic_velocity",
  "Gamma", Tc="3000 K", Mw="20 g/mol", gamma=1.25)

Q("ideal ve: Tc 3300 K, Mw 21 g/mol, gamma 1.22, pc 7 MPa, pe 0.1 MPa", "aero_ideal_exhaust_velocity", "ve",
  Tc="3300 K", Mw="21 g/mol", gamma=1.22, pc="7 MPa", pe="0.1 MPa")
Q("Can you tell me the ideal specific impulse for chamber temp 3600 K, molar mass 18 g/mol, gamma 1.2, "
  "chamber pressure 100 bar expanded to 1 bar?", "aero_ideal_exhaust_velocity", "Isp", Tc="3600 K",
  Mw="18 g/mol", gamma=1.2, pc="100 bar", pe="1 bar")
Q("exit Mach for pc/pe = 1000/14.7 psi, gamma 1.25, Tc 3000 K, Mw 23 g/mol", "aero_ideal_exhaust_velocity",
  "Me", Tc="3000 K", Mw="23 g/mol", gamma=1.25, pc="1000 psi", pe="14.7 psi")

Q("optimum eps for pc 7 MPa, pa 101.325 kPa, gamma 1.2", "aero_optimum_area_ratio", "eps", gamma=1.2,
  pc="7 MPa", pa="101.325 kPa")
Q("I need the best expansion ratio for our engine at sea level: 20 bar chamber, gamma 1.25, ambient "
  "1 atm. Thanks!", "aero_optimum_area_ratio", "eps", gamma=1.25, pc="20 bar", pa="1 atm")
Q("thrust coefficient at optimum expansion, pc 5 MPa, pa 50 kPa, gamma 1.3", "aero_optimum_area_ratio",
  "CF", gamma=1.3, pc="5 MPa", pa="50 kPa")

Q("CF: gamma 1.2, eps 40, pc 7 MPa, vacuum (pa 0)", "aero_thrust_coefficient", "CF", gamma=1.2, eps=40,
  pc="7 MPa", pa="0 Pa")
Q("Could you work out the sea-level thrust coefficient of a nozzle with area ratio 10, chamber pressure "
  "5 MPa, gamma 1.25, ambient 101.3 kPa?", "aero_thrust_coefficient", "CF", gamma=1.25, eps=10, pc="5 MPa",
  pa="101.3 kPa")
Q("pe/pc for eps = 25, gamma = 1.22 (pc 10 MPa, pa 0)", "aero_thrust_coefficient", "pe_pc", gamma=1.22,
  eps=25, pc="10 MPa", pa="0 Pa")
R("vacuum CF of an expansion ratio 16 nozzle, gamma 1.2, pc 3 MPa, at sea level 101 kPa ambient",
  INVALID, "aero_thrust_coefficient", gamma=1.2, eps=16, pc="3 MPa", pa="101 kPa")

R("engine: pc 7 MPa, Tc 3300 K, Mw 21 g/mol, gamma 1.22, At 0.05 m^2, eps 20, pa 101.325 kPa: F?",
  INVALID, "aero_rocket_engine_performance", pc="7 MPa", Tc="3300 K", Mw="21 g/mol", gamma=1.22,
  At="0.05 m^2", eps=20, pa="101.325 kPa")
Q("Hi everyone, our student engine: chamber 2 MPa, 2900 K, products 25 g/mol, gamma 1.24, throat "
  "12 cm^2, area ratio 4, sea level 101.3 kPa. What mass flow does it swallow?", "aero_rocket_engine_performance",
  "mdot", pc="2 MPa", Tc="2900 K", Mw="25 g/mol", gamma=1.24, At="12 cm^2", eps=4, pa="101.3 kPa")
Q("vacuum Isp: pc 10 MPa Tc 3500 K Mw 13.5 g/mol gamma 1.2 At 0.02 m2 eps 60 pa 0",
  "aero_rocket_engine_performance", "Isp", pc="10 MPa", Tc="3500 K", Mw="13.5 g/mol", gamma=1.2,
  At="0.02 m^2", eps=60, pa="0 Pa")
Q("nozzle exit pressure for pc 5 MPa, Tc 3100 K, M 22 g/mol, k 1.25, throat 0.01 m^2, Ae/At 8, "
  "pa 1 atm", "aero_rocket_engine_performance", "pe", pc="5 MPa", Tc="3100 K", Mw="22 g/mol", gamma=1.25,
  At="0.01 m^2", eps=8, pa="1 atm")

R("At for F = 100 kN, pc 7 MPa, Tc 3300 K, Mw 21 g/mol, gamma 1.22, eps 20, pa 101.325 kPa",
  INVALID, "aero_throat_area_for_thrust", F="100 kN", pc="7 MPa", Tc="3300 K", Mw="21 g/mol", gamma=1.22,
  eps=20, pa="101.325 kPa")
Q("I'd like to size the nozzle exit for 50,000 lbf thrust in vacuum: chamber 1000 psi, 3400 K, molar "
  "mass 22 g/mol, gamma 1.2, area ratio 40. What exit area do I need?", "aero_throat_area_for_thrust", "Ae",
  F="50000 lbf", pc="1000 psi", Tc="3400 K", Mw="22 g/mol", gamma=1.2, eps=40, pa="0 Pa")
Q("propellant flow needed for 20 kN, pc 4 MPa, Tc 3000 K, Mw 23 g/mol, gamma 1.25, eps 10, sea level "
  "101.3 kPa", "aero_throat_area_for_thrust", "mdot", F="20 kN", pc="4 MPa", Tc="3000 K", Mw="23 g/mol",
  gamma=1.25, eps=10, pa="101.3 kPa")

Q("F = mdot*ve: 250 kg/s at 2900 m/s", "aero_rocket_thrust", "F", mdot="250 kg/s", ve="2900 m/s")
Q("Hello! Our motor burns 12 kg/s with an exit velocity of 2,400 m/s, exit pressure 70 kPa, ambient "
  "101.3 kPa and exit area 0.05 m^2. What's the thrust in kN?", "aero_rocket_thrust", "F_kN", mdot="12 kg/s",
  ve="2400 m/s", pe="70 kPa", pa="101.3 kPa", Ae="0.05 m^2")
Q("Isp of a rocket with mass flow 100 kg/s, ve 3000 m/s, pe 90 kPa, pa 20 kPa, Ae 1.2 m^2",
  "aero_rocket_thrust", "Isp", mdot="100 kg/s", ve="3000 m/s", pe="90 kPa", pa="20 kPa", Ae="1.2 m^2")
Q("pressure thrust only: mdot 50 kg/s, ve 2800 m/s, pe 0.15 MPa, pa 0.1 MPa, Ae 0.4 m2",
  "aero_rocket_thrust", "F_pressure", mdot="50 kg/s", ve="2800 m/s", pe="0.15 MPa", pa="0.1 MPa",
  Ae="0.4 m^2")

# =====================================================================================
section("rocket performance")
Q("Isp 300 s, m0 4000 kg, mf 1000 kg -> dv", "aero_rocket_delta_v", "dv", Isp="300 s", m0="4000 kg",
  mf="1000 kg")
Q("dv for Isp = 450 s, m0 = 120 t, mf = 30 t", "aero_rocket_delta_v", "dv", Isp="450 s", m0="120 t",
  mf="30 t")
Q("Hi, quick q for my model rocket club: specific impulse 80 seconds, lift-off mass 1.2 kg, burnout "
  "mass 0.9 kg. What delta-v is that (no gravity or drag)?", "aero_rocket_delta_v", "dv", Isp="80 s",
  m0="1.2 kg", mf="0.9 kg")
Q("tsiolkovsky pls: isp 311 s, start mass 549,000 kg, end mass 130 000 kg", "aero_rocket_delta_v", "dv",
  Isp="311 s", m0="549000 kg", mf="130000 kg")

Q("propellant for dv = 3.2 km/s, Isp 320 s, mf 2000 kg", "aero_propellant_for_delta_v", "mp", dv="3.2 km/s",
  Isp="320 s", mf="2000 kg")
Q("Could you work out the initial mass needed for a 1,500 m/s burn with Isp 230 s if the dry mass plus "
  "payload is 800 kg?", "aero_propellant_for_delta_v", "m0", dv="1500 m/s", Isp="230 s", mf="800 kg")
Q("mass ratio required: delta-v 9.4 km/s, Isp 350 s, burnout mass 10 t", "aero_propellant_for_delta_v", "R",
  dv="9.4 km/s", Isp="350 s", mf="10 t")

Q("v_b with gravity loss: Isp 250 s, m0 500 kg, mf 200 kg, tb 40 s", "aero_delta_v_gravity_loss", "v_b",
  Isp="250 s", m0="500 kg", mf="200 kg", tb="40 s")
Q("Hello, how much speed does gravity cost a vertical burn of 150 s? (Isp 300 s, 20 t to 8 t)",
  "aero_delta_v_gravity_loss", "loss", Isp="300 s", m0="20 t", mf="8 t", tb="150 s")
Q("burnout velocity on the Moon: g 1.62 m/s^2, Isp 310 s, m0 5000 kg, mf 3000 kg, burn 200 s",
  "aero_delta_v_gravity_loss", "v_b", Isp="310 s", m0="5000 kg", mf="3000 kg", tb="200 s", g="1.62 m/s^2")

Q("vertical flight: Isp 200 s, m0 50 kg, mf 20 kg, tb 10 s; h_max?", "aero_vertical_rocket_trajectory",
  "h_max", Isp="200 s", m0="50 kg", mf="20 kg", tb="10 s")
Q("My sounding rocket: Isp 240 seconds, 1,000 kg at launch, 400 kg at burnout, 60 s burn, no drag. "
  "How high is it when the motor burns out?", "aero_vertical_rocket_trajectory", "h_b", Isp="240 s",
  m0="1000 kg", mf="400 kg", tb="60 s")
Q("time to apogee, isp 180 s m0 15 kg mf 9 kg burn 4 s", "aero_vertical_rocket_trajectory", "t_apex",
  Isp="180 s", m0="15 kg", mf="9 kg", tb="4 s")

Q("3 identical stages, dv 9 km/s, Isp 350 s, eps 0.1: payload fraction?", "aero_identical_stages_payload",
  "payload_fraction", n=3, dv="9 km/s", Isp="350 s", eps=0.1)
Q("Good evening. For a two-stage launcher with identical stages (Isp 300 s, structural coefficient "
  "0.08), what is the gross mass per kg of payload for a total delta-v of 7,500 m/s?",
  "aero_identical_stages_payload", "gross_per_payload", n=2, dv="7500 m/s", Isp="300 s", eps=0.08)
Q("payload ratio lambda per stage: 4 stages, delta-v 10 km/s, Isp 320 s, epsilon 0.12",
  "aero_identical_stages_payload", "lam", n=4, dv="10 km/s", Isp="320 s", eps=0.12)

Q("two stages: Isp [290, 340] s, m0 [100000, 30000] kg, mf [40000, 10000] kg; total dv?",
  "aero_multistage_delta_v", "dv", Isp=[290, 340], m0=[100000, 30000], mf=[40000, 10000])
Q("Hi! Stage 1 has Isp 260 s and goes from 5000 kg to 2000 kg, stage 2 has Isp 310 s and goes from "
  "1200 kg to 500 kg. What total delta-v do I get?", "aero_multistage_delta_v", "dv", Isp=[260, 310],
  m0=[5000, 1200], mf=[2000, 500])

Q("optimal staging: Isp [300, 350, 450] s, eps [0.08, 0.1, 0.12], dv 9.5 km/s, payload 5000 kg; m0?",
  "aero_optimal_staging", "m0", Isp=[300, 350, 450], eps=[0.08, 0.1, 0.12], dv="9.5 km/s", m_pl="5000 kg")
Q("Could you tell me the best payload fraction for a two-stage rocket, stage Isps 280 s and 320 s, "
  "structural coefficients 0.1 and 0.12, delta-v 8 km/s, payload 1 tonne?", "aero_optimal_staging",
  "payload_fraction", Isp=[280, 320], eps=[0.1, 0.12], dv="8 km/s", m_pl="1 t")

# =====================================================================================
section("orbits")
Q("circular orbit h = 400 km: v?", "aero_circular_orbit", "v", h="400 km")
Q("period (min) of a circular orbit at 550 km", "aero_circular_orbit", "T_min", h="550 km")
Q("Hi! My cubesat will sit in a 500 km circular orbit. How many times a day does it go around?",
  "aero_circular_orbit", "revs_per_day", h="500 km")
Q("orbital period in seconds for 20,200 km altitude (GPS-ish)", "aero_circular_orbit", "T", h="20200 km")

Q("h for T = 24 h circular?", "aero_altitude_for_period", "h_km", T="24 h")
Q("Could you work out the altitude of a circular orbit with a 90 minute period?", "aero_altitude_for_period",
  "h_km", T="90 min")
Q("orbital speed for a 12 hour circular orbit", "aero_altitude_for_period", "v", T="12 h")

Q("v_esc at h = 0", "aero_escape_speed", "v_esc", h="0 m")
Q("Hello, what extra delta-v does a spacecraft in a 300 km parking orbit need to escape Earth? Thanks.",
  "aero_escape_speed", "dv", h="300 km")
Q("escape velocity from 1000 km up, km/s is fine", "aero_escape_speed", "v_esc", h="1000 km")

Q("Hohmann dv total, 300 km -> 35,786 km", "aero_bielliptic_transfer", "dv_hohmann", h1="300 km",
  h2="35786 km", hb="35786 km")
Q("bi-elliptic: h1 500 km, h2 100,000 km, hb 200,000 km; total dv?", "aero_bielliptic_transfer", "dv",
  h1="500 km", h2="100000 km", hb="200000 km")
Q("Hi, I'm planning a bi-elliptic transfer from 7000 km altitude to 105,000 km via an intermediate "
  "apoapsis at 190,000 km. How many days does it take?", "aero_bielliptic_transfer", "t_days", h1="7000 km",
  h2="105000 km", hb="190000 km")
Q("first burn of bielliptic 400 km to 60000 km with hb 120000 km", "aero_bielliptic_transfer", "dv1",
  h1="400 km", h2="60000 km", hb="120000 km")

Q("footprint: h 800 km, min elevation 10 deg; Earth central angle?", "aero_satellite_coverage", "lambda_deg",
  h="800 km", eps_min="10 deg")
Q("Could you tell me what fraction of Earth's surface a satellite at 35,786 km can see (horizon to "
  "horizon)?", "aero_satellite_coverage", "coverage", h="35786 km")
Q("slant range to the edge of coverage, sat at 600 km, 5 degree elevation mask", "aero_satellite_coverage",
  "slant_range", h="600 km", eps_min="5 deg")

Q("RAAN drift, circular 700 km, i = 98 deg (deg/day)", "aero_j2_nodal_regression", "raan_rate_deg_day",
  hp="700 km", i="98 deg")
Q("Hello, how fast does the node of a 400 km, 51.6° orbit regress per day due to J2?",
  "aero_j2_nodal_regression", "raan_rate_deg_day", hp="400 km", i="51.6 deg")
Q("nodal regression rate rad/s, perigee 300 km apogee 1500 km, inclination 28.5 deg",
  "aero_j2_nodal_regression", "raan_rate", hp="300 km", ha="1500 km", i="28.5 deg")

Q("apsidal rotation: hp 500 km, ha 40,000 km, i 63.4 deg", "aero_j2_apsidal_rotation", "argp_rate_deg_day",
  hp="500 km", ha="40000 km", i="63.4 deg")
Q("Could you work out how fast the perigee of a 250 km by 35,786 km transfer orbit at 28 degrees "
  "inclination rotates, in degrees per day?", "aero_j2_apsidal_rotation", "argp_rate_deg_day", hp="250 km",
  ha="35786 km", i="28 deg")

Q("SSO inclination for h = 700 km", "aero_sun_synchronous_inclination", "i_deg", h="700 km")
Q("hi what inclination do i need for a sun synchronous orbit at 550 km? thx", "aero_sun_synchronous_inclination",
  "i_deg", h="550 km")
Q("period in minutes of a sun-synchronous orbit at 800 km", "aero_sun_synchronous_inclination", "period_min",
  h="800 km")

Q("Lambert: r1 = [7000, 0, 0] km, r2 = [0, 7000, 0] km, tof 1457 s, prograde; transfer angle?",
  "aero_lambert_problem", "dtheta_deg", r1=[7000, 0, 0], r2=[0, 7000, 0], tof="1457 s")
Q("I need the transfer angle of a retrograde Lambert arc from [8000, 0, 0] km to [0, 9000, 1000] km "
  "taking 3600 s.", "aero_lambert_problem", "dtheta_deg", r1=[8000, 0, 0], r2=[0, 9000, 1000], tof="3600 s",
  direction="retrograde")

# =====================================================================================
section("re-entry")
Q("beta = m/(CD A): m 1000 kg, CD 1.2, A 1.5 m^2", "aero_ballistic_coefficient", "beta", m="1000 kg",
  CD=1.2, A="1.5 m^2")
Q("Could you tell me the ballistic coefficient in lbf/ft^2 of a 3,000 kg capsule with CD 1.3 and a "
  "reference area of 12 m^2?", "aero_ballistic_coefficient", "beta_psf", m="3000 kg", CD=1.3, A="12 m^2")
Q("ballistic coeff for a 0.5 kg probe, Cd 0.8, area 0.01 m2", "aero_ballistic_coefficient", "beta",
  m="0.5 kg", CD=0.8, A="0.01 m^2")

Q("peak g: m 1000 kg, CD 1, A 1 m^2, VE 7 km/s, gamma_e 90 deg", "aero_ballistic_entry_peak_deceleration",
  "n_max", m="1000 kg", CD=1, A="1 m^2", VE="7 km/s", gamma_e="90 deg")
Q("Hi! A 2,500 kg capsule (CD 1.4, area 10 m^2) enters at 7.8 km/s with a 6 degree flight path angle. "
  "At what altitude does peak deceleration happen?", "aero_ballistic_entry_peak_deceleration", "h_peak",
  m="2500 kg", CD=1.4, A="10 m^2", VE="7.8 km/s", gamma_e="6 deg")
Q("speed at max decel for ballistic entry 11 km/s, 20 deg, m 500 kg, CD 1.1, A 2 m2",
  "aero_ballistic_entry_peak_deceleration", "V_peak", m="500 kg", CD=1.1, A="2 m^2", VE="11 km/s",
  gamma_e="20 deg")

Q("entry V at 30 km: m 1000 kg, CD 1, A 1 m^2, VE 7000 m/s, gamma 45 deg", "aero_ballistic_entry_velocity",
  "V", m="1000 kg", CD=1, A="1 m^2", VE="7000 m/s", gamma_e="45 deg", h="30 km")
Q("Could you work out how many g a 300 kg warhead (CD 0.5, area 0.3 m^2) pulls at 20 km if it enters "
  "at 6 km/s on a 30 degree path?", "aero_ballistic_entry_velocity", "n", m="300 kg", CD=0.5, A="0.3 m^2",
  VE="6 km/s", gamma_e="30 deg", h="20 km")

# =====================================================================================
section("propellers and rotors")
Q("hover: T 5000 N, D 8 m, rho 1.225 kg/m^3; v_i?", "aero_actuator_disk_hover", "v_i", T="5000 N", D="8 m",
  rho="1.225 kg/m^3")
Q("Hello! Our quadcopter rotor makes 15 N of thrust, 0.3 m diameter, sea-level density 1.225 kg/m^3. "
  "What's the ideal hover power per rotor?", "aero_actuator_disk_hover", "P_ideal", T="15 N", D="0.3 m",
  rho="1.225 kg/m^3")
Q("ideal induced power for a helicopter, weight 25 kN, rotor 11 m diameter, density 1.0 kg/m3",
  "aero_actuator_disk_hover", "P_ideal", T="25 kN", D="11 m", rho="1.0 kg/m^3")

Q("actuator disk forward: T 2000 N, V 50 m/s, D 2 m, rho 1.225; eta_ideal?", "aero_actuator_disk_forward",
  "eta_ideal", T="2000 N", V="50 m/s", D="2 m", rho="1.225 kg/m^3")
Q("Could you tell me the ideal power a 1.8 m propeller needs to give 3 kN of thrust at 60 m/s, air "
  "density 1.1 kg/m^3?", "aero_actuator_disk_forward", "P_ideal", T="3 kN", V="60 m/s", D="1.8 m",
  rho="1.1 kg/m^3")
Q("induced velocity at the disk, prop 2.5 m, thrust 4000 N, 40 m/s, rho 1.225", "aero_actuator_disk_forward",
  "v_i", T="4000 N", V="40 m/s", D="2.5 m", rho="1.225 kg/m^3")

# =====================================================================================
section("more of the same, written around")
Q("Dear all, I am student from Brazil. Please, what is the density of air in standard atmosphere at "
  "altitude of three thousand meters? Many thanks.", "aero_isa_properties", "rho", h="3000 m")
Q("wat is the tempreature at 11 km in the ISA?? need it for homwork", "aero_isa_properties", "T", h="11 km")
Q("ok so im at FL180 on a standard day, whats the static pressure out there in hPa terms", "aero_isa_properties",
  "p", h="18000 ft")
Q("Evening all. Climbing out of Denver, PA 9,000 ft and OAT +20°C. Curious what the density altitude "
  "is. Cheers", "aero_density_altitude", "h_rho_ft", hp="9000 ft", T="20 degC")
Q("Sir, I want to calculate the Mach number of aircraft which fly 230 metre per second at altitude "
  "of 9 km. Kindly help.", "aero_flight_condition", "M", V="230 m/s", h="9 km")
Q("cruising FL390, TAS 460 kt, whats the speed of sound up there", "aero_flight_condition", "a",
  V="460 kt", h="39000 ft")
Q("Hello! Descending through FL100 indicating 280 knots (call it CAS) and OAT is minus 5. What's my true "
  "airspeed in knots?", "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="280 kt", hp="10000 ft",
  T="-5 degC")
Q("we doing 320 KTAS at FL250 std day what does the ASI show (CAS) pls", "aero_calibrated_airspeed",
  "CAS_kt", V="320 kt", hp="25000 ft")
Q("Hi, in my flight school they ask: at 2000 metres on standard day, true speed one hundred fifty km/h, "
  "what is calibrated speed?", "aero_calibrated_airspeed", "CAS", V="150 km/h", hp="2000 m")
Q("thx in advance — stall speed for 10,800 N weight, 16.2 m2 wing, CLmax 1.5, "
  "sea level?", "aero_stall_speed", "V_stall_kt", W="10800 N", S="16.2 m^2", CLmax=1.5, h="0 m")
Q("Please can you help me, my teacher give: wing loading of airplane with weight 7000 N and wing area "
  "12 square meter. What is it?", "aero_wing_loading", "wing_loading", W="7000 N", S="12 m^2")
Q("bank 30 degrees at 100 knots how big is the turn radius in metres", "aero_level_turn_bank", "R",
  V="100 kt", phi="30 deg")
Q("Hi! Doing steep turns tomorrow in the club's Piper: 60° of bank at 95 KIAS (take it as true). "
  "What load factor should I expect? Thanks!", "aero_level_turn_bank", "n", V="95 kt", phi="60 deg")
Q("gliding question: we lose 1,500 ft with a glide ratio of 10 to 1, how far do we go in km",
  "aero_glide_range", "range_km", dh="1500 ft", LD=10)
Q("Good morning, I am working on a small UAV project. Drag polar CD0 0.035, aspect ratio 10, Oswald "
  "0.8. Could you tell me the maximum lift-to-drag ratio?", "aero_drag_polar_optimum", "LD_max", CD0=0.035,
  AR=10, e=0.8)
Q("crosswind leg: course 045, TAS 140 kt, wind 12 kt from 180, heading to fly?", "aero_wind_triangle",
  "heading_deg", TAS="140 kt", course="45 deg", wind_from="180 deg", wind_speed="12 kt")
Q("Hello! Could you work out the Mach number behind a normal shock if the flight Mach is two point five? "
  "Thank you.", "aero_normal_shock", "M2", M1=2.5)
Q("pls i need the A/A* for mach 2.2, exam tomorow", "aero_isentropic_flow", "A_Astar", M=2.2)
Q("Hi there. I'm designing a supersonic intake and need the shock angle for an 8 degree ramp at Mach "
  "2.4 (weak shock). Thank you!", "aero_oblique_shock", "beta_deg", M1=2.4, theta="8 deg", branch="weak")
Q("Dear professor, what is the delta-v of rocket with Isp two hundred eighty seconds, initial mass "
  "twenty tonnes and final mass eight tonnes?", "aero_rocket_delta_v", "dv", Isp="280 s", m0="20 t",
  mf="8 t")
Q("hey so my engine does 1.8 kg/s and exhaust velocity 2100 m/s whats the thrust (ignore pressure)",
  "aero_rocket_thrust", "F", mdot="1.8 kg/s", ve="2100 m/s")
Q("Hello, what is the orbital speed of ISS, it flies circular at about 420 km altitude?",
  "aero_circular_orbit", "v", h="420 km")
Q("quick q: how long is one orbit at 1200 km in minutes", "aero_circular_orbit", "T_min", h="1200 km")
Q("Sorry if this is basic — what's the escape speed for something starting in a 35 786 km orbit?",
  "aero_escape_speed", "v_esc", h="35786 km")
Q("Good afternoon. I'm trying to estimate how far our geostationary satellite can see. With a minimum "
  "elevation of 5 degrees at 35,786 km, what is the Earth central angle to the edge?",
  "aero_satellite_coverage", "lambda_deg", h="35786 km", eps_min="5 deg")
Q("hi need the hover induced velocity for a drone rotor 0.25 m diameter 8 N thrust, air 1.2 kg/m3 thx",
  "aero_actuator_disk_hover", "v_i", T="8 N", D="0.25 m", rho="1.2 kg/m^3")
Q("Hello, my textbook says a capsule of mass 5,000 kg, CD 1.5 and area 12 m^2. What is the ballistic "
  "coefficient? Thanks!", "aero_ballistic_coefficient", "beta", m="5000 kg", CD=1.5, A="12 m^2")

Q("m = 70 slug, CD = 1.1, A = 20 ft^2 -> ballistic coefficient (kg/m^2)?", "aero_ballistic_coefficient",
  "beta", m="%r kg" % phys.si("70 slug"), CD=1.1, A="20 ft^2")
Q("hover, T = 1200 lbf, D = 20 ft, rho = 0.002377 slug/ft^3: ideal power?", "aero_actuator_disk_hover",
  "P_ideal", T="1200 lbf", D="20 ft", rho="%r kg/m^3" % phys.si("0.002377 slug/ft^3"))
Q("V = 85 m s^-1, h = 1 km, chord 1.2 m: Re?", "aero_flight_condition", "Re", V="85 m/s", h="1 km",
  L="1.2 m")
Q("q for V = 2.2 x 10^2 metres per second at 6 km", "aero_flight_condition", "q", V="220 m/s", h="6 km")
Q("Given mdot = 1.5e2 kg/s, ve = 3.1e3 m/s; find F in kN.", "aero_rocket_thrust", "F_kN", mdot="150 kg/s",
  ve="3100 m/s")

# =====================================================================================
section("refusals: a needed value missing")
R("stall speed for W = 12 kN, CLmax 1.6 at sea level?", MISSING, "aero_stall_speed", W="12 kN", CLmax=1.6,
  h="0 m")
R("Hi! What's the density altitude when the OAT is 35 °C? Thanks.", MISSING, "aero_density_altitude",
  T="35 degC")
R("normal shock p2/p1?", MISSING)
R("dv for Isp 320 s and a burnout mass of 2 t", MISSING, "aero_rocket_delta_v", Isp="320 s", mf="2 t")
R("Could you work out the Breguet range of our jet? L/D 16, TSFC 0.6 lb/(lbf h), 480 kt. Thanks a lot!",
  MISSING, "aero_breguet_range_jet", V="480 kt", c="0.6 lb/(lbf*h)", LD=16)
R("turn radius at 250 kt pls", MISSING, "aero_level_turn_bank", V="250 kt")
R("chamber 7 MPa, gamma 1.22, Mw 21 g/mol: ideal exhaust velocity?", MISSING, "aero_ideal_exhaust_velocity",
  Mw="21 g/mol", gamma=1.22, pc="7 MPa")
R("Hello, I need the induced drag of a 60 kN aircraft with 30 m^2 of wing flying at 70 m/s. What is it?",
  MISSING, "aero_induced_drag", W="60 kN", S="30 m^2", V="70 m/s")
R("what is the pressure altitude? my OAT is -10 C", MISSING)
R("TAS for 250 KCAS pls", MISSING, "aero_true_airspeed_from_calibrated", CAS="250 kt")
R("Given M1 = 3 for an oblique shock; find the wave angle.", MISSING, "aero_oblique_shock", M1=3)
R("hi, how much propellant do i need for 2 km/s with Isp 300 s?", MISSING, "aero_propellant_for_delta_v",
  dv="2 km/s", Isp="300 s")
R("ground roll for takeoff, W 60 kN, T 20 kN, VLO 60 m/s", MISSING, "aero_takeoff_ground_roll", W="60 kN",
  T="20 kN", VLO="60 m/s")
R("Good morning. Could you tell me the hover power of our rotor? It is 10 m in diameter. Thank you.", MISSING,
  "aero_actuator_disk_hover", D="10 m")
R("choked mass flow through a 10 cm^2 throat at 300 K?", MISSING, "aero_choked_mass_flow", T0="300 K",
  A="10 cm^2")
R("time to climb to 5000 m with RC0 10 m/s", MISSING, "aero_time_to_climb", RC0="10 m/s", h2="5000 m")
R("Hi! What's the service ceiling of a jet with 90 kN weight and 30 kN sea-level thrust?", MISSING,
  "aero_service_ceiling_jet", W="90 kN", T0="30 kN")
R("sat coverage fraction pls", MISSING)

section("refusals: another field or no capability")
R("How much fuel does an A320 burn per hour in cruise?", OUT_OF_SCOPE)
R("fuel burn of a 737-800 from London to Madrid?", OUT_OF_SCOPE)
R("convert 250 knots to km/h pls", OUT_OF_SCOPE)
R("Quick one: how many pounds in 75 kg?", OUT_OF_SCOPE)
R("What's the weather going to be like at EGLL tomorrow morning? Any chance of fog?", OUT_OF_SCOPE)
R("Hi, will there be crosswinds above 20 kt at Schiphol this afternoon?", OUT_OF_SCOPE)
R("how long until a cubesat at 400 km decays and re-enters?", OUT_OF_SCOPE)
R("Orbital lifetime of a 3U cubesat at 350 km with solar max?", OUT_OF_SCOPE)
R("How much does a Falcon 9 launch cost?", OUT_OF_SCOPE)
R("what's the price of jet A1 per litre right now", OUT_OF_SCOPE)
R("bending stress at the wing root: spar cap 40 cm^2, moment 200 kN m?", OUT_OF_SCOPE)
R("Given an aluminium rib 2 mm thick loaded by 5 kN; find the von Mises stress.", OUT_OF_SCOPE)
R("Hi! What's the best way to learn for the PPL theory exam?", OUT_OF_SCOPE)
R("Who was the first person to fly faster than sound?", OUT_OF_SCOPE)
R("Could you tell me the boiling point of water at 3000 m?", OUT_OF_SCOPE)
R("resistance of a 2 m copper wire 1 mm^2?", OUT_OF_SCOPE)
R("How many litres of fuel does a Cessna 172 use per hour?", OUT_OF_SCOPE)

section("refusals: impossible inputs")
R("normal shock at M1 = 0.8: M2?", INVALID, "aero_normal_shock", M1=0.8)
R("ISA temperature at 90 km please", INVALID, "aero_isa_properties", h="90 km")
R("dv for Isp 300 s, m0 1000 kg, mf 1500 kg", INVALID, "aero_rocket_delta_v", Isp="300 s", m0="1000 kg",
  mf="1500 kg")
R("level turn at load factor 0.8 and 100 m/s: radius?", INVALID, "aero_level_turn_load_factor", V="100 m/s",
  n=0.8)
R("Hello, what's the shock angle for a 30 degree wedge at Mach 2 (weak, attached)?", INVALID,
  "aero_oblique_shock", M1=2, theta="30 deg", branch="weak")
R("Mach for A/A* = 0.6, supersonic", INVALID, "aero_mach_from_area_ratio", ar=0.6, regime="supersonic")
R("pitot reads pt 80 kPa and static 95 kPa, what Mach?", INVALID, "aero_mach_from_pitot", p="95 kPa",
  pt="80 kPa")
R("density altitude at PA 5000 ft with OAT -300 °C?", INVALID, "aero_density_altitude", hp="5000 ft",
  T="-300 degC")
R("sun-synchronous inclination for a 20,000 km orbit?", INVALID, "aero_sun_synchronous_inclination",
  h="20000 km")
R("glide range from 2000 m with L/D of -5", INVALID, "aero_glide_range", dh="2000 m", LD=-5)
R("Hi, payload fraction for 8 identical stages, dv 9 km/s, Isp 300 s, eps 0.1?", INVALID,
  "aero_identical_stages_payload", n=8, dv="9 km/s", Isp="300 s", eps=0.1)
R("circular orbit speed at 20 km altitude", INVALID, "aero_circular_orbit", h="20 km")
R("Prandtl-Meyer: nu = 150 deg, Mach?", INVALID, "aero_mach_from_prandtl_meyer", nu="150 deg")
R("exhaust velocity with pc 5 MPa and pe 6 MPa, Tc 3000 K, Mw 22 g/mol, gamma 1.2", INVALID,
  "aero_ideal_exhaust_velocity", Tc="3000 K", Mw="22 g/mol", gamma=1.2, pc="5 MPa", pe="6 MPa")
R("stall speed W 10 kN, S 15 m^2, CLmax 12, sea level", INVALID, "aero_stall_speed", W="10 kN", S="15 m^2",
  CLmax=12, h="0 m")
R("time to climb from 3000 m to 2000 m with RC0 10 m/s and ceiling 8000 m?", INVALID, "aero_time_to_climb",
  RC0="10 m/s", Hc="8000 m", h1="3000 m", h2="2000 m")


def main():
    header = ["# Held-out desk questions: terse calculator input and the same questions written around",
              "# with greetings, requests, context, chat, non-native English and pilots' talk.",
              "# Written from the model pack alone; expected values from heldout_questions_physics.py.",
              "# " + CORPUS.counts()]
    with open(os.path.join(HERE, "heldout_desk_questions.txt"), "w") as out:
        out.write(CORPUS.render(header))
    print(CORPUS.counts())


if __name__ == "__main__":
    main()
