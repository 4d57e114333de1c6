"""Held-out corpus of aerospace questions as people talk them, over every capability of the pack.

Greetings and thanks around the question, requests ("can you tell me", "could you work out",
"I need", "quick q"), homework help with values the calculation does not need, pilots' radio
and hangar talk (kt, ft, FL, KIAS, OAT, inHg), lower-case chat with abbreviations and the odd
typo, non-native English, a sentence of context before the question, numbers written
35,000 / 35 000 / 35k / in words, units spelled out. Written from the model pack's capability
descriptions alone, independent of the question reader. Expected values come from
heldout_questions_physics.py.

    python3 heldout_talk_questions.py       regenerate heldout_talk_questions.txt
"""

import os

import heldout_questions_physics as phys
from heldout_corpus import HERE, INVALID, MISSING, OUT_OF_SCOPE, Corpus

CORPUS = Corpus(phys, refusal_inputs=True)
Q, R, section = CORPUS.Q, CORPUS.R, CORPUS.section

# =====================================================================================
section("standard atmosphere")
Q("Hi there! Could you tell me what the air pressure is at 8,000 m in the standard atmosphere? Thanks a lot.",
  "aero_isa_properties", "p", h="8000 m")
Q("quick q - whats the temp at FL250 on a standard day", "aero_isa_properties", "T", h="25000 ft")
Q("My textbook says the tropopause is at 11 km. What is the density of the standard atmosphere at 14 km then?",
  "aero_isa_properties", "rho", h="14 km")
Q("I am studying for my private pilot exam and I want to know, what is speed of sound at twenty thousand "
  "feet in ISA?", "aero_isa_properties", "a", h="20000 ft")
Q("need dynamic viscosity of air at 2 km std atmosphere pls", "aero_isa_properties", "mu", h="2 km")
Q("Good evening. For a report I'd like the density ratio at 30 000 ft in the International Standard "
  "Atmosphere.", "aero_isa_properties", "sigma", h="30000 ft")
Q("pressure ratio delta at 5500 metres, standard atmosphere?", "aero_isa_properties", "delta", h="5500 m")
Q("Thank you in advance! What's the temperature at thirty-six thousand feet in the standard atmosphere?",
  "aero_isa_properties", "T", h="36000 ft")

Q("Hello, could you work out the geopotential height for a geometric altitude of 60 km?",
  "aero_geopotential_altitude", "H", h="60 km")
Q("what's the gravitational acceleration at 400 km up? for my cubesat notes", "aero_geopotential_altitude", "g",
  h="400 km")
Q("My professor says geometric and geopotential altitude are not the same. By how much do they differ at "
  "100,000 ft?", "aero_geopotential_altitude", "dH", h="100000 ft")

Q("Altimeter question: the static pressure outside is 25.00 inHg. What pressure altitude is that in feet?",
  "aero_pressure_altitude", "h_ft", p="25.00 inHg")
Q("hi, if the static pressure is 700 hPa, what is the pressure altitude?", "aero_pressure_altitude", "h",
  p="700 hPa")
Q("We measured 54 kPa of static pressure on the balloon. What's the standard temperature at that pressure "
  "altitude?", "aero_pressure_altitude", "T_std", p="54 kPa")
Q("static port reads 20.58 inHg, what flight level is that? pressure altitude in ft", "aero_pressure_altitude",
  "h_ft", p="20.58 inHg")

Q("Pressure altitude at the field is 5,000 ft and the OAT is 35°C today. What's the density altitude in feet?",
  "aero_density_altitude", "h_rho_ft", hp="5000 ft", T="35 degC")
Q("hot day at denver, pressure alt 5400 ft, outside air temp 95 F... density altitude please",
  "aero_density_altitude", "h_rho_ft", hp="5400 ft", T="95 degF")
Q("I'd like to know the air density at a pressure altitude of 2000 m when the temperature is thirty degrees "
  "Celsius.", "aero_density_altitude", "rho", hp="2000 m", T="30 degC")
Q("Mountain strip, pressure altitude 9,500 ft and OAT minus 5 C. What's the density altitude in feet?",
  "aero_density_altitude", "h_rho_ft", hp="9500 ft", T="-5 degC")

Q("Can you tell me the Mach number of an airliner cruising at 250 m/s at 11,000 m?", "aero_flight_condition",
  "M", V="250 m/s", h="11000 m")
Q("What's the dynamic pressure on a jet doing 480 knots true at 30k ft?", "aero_flight_condition", "q",
  V="480 kt", h="30000 ft")
Q("I need the Reynolds number for a wing with a 2 m chord flying at 70 m/s at 1500 m altitude.",
  "aero_flight_condition", "Re", V="70 m/s", h="1500 m", L="2 m")
Q("equivalent airspeed in knots at FL350 for a true airspeed of 470 kt?", "aero_flight_condition", "EAS_kt",
  V="470 kt", h="35000 ft")
Q("Quick one: what Mach number is six hundred knots true at thirty five thousand feet?", "aero_flight_condition",
  "M", V="600 kt", h="35000 ft")

# =====================================================================================
section("airspeeds")
Q("We're at FL310 doing 460 KTAS. What's our calibrated airspeed in knots?", "aero_calibrated_airspeed",
  "CAS_kt", V="460 kt", hp="31000 ft")
Q("Homework 4.2: an aircraft flies at a true airspeed of 180 m/s at a pressure altitude of 6 km where the "
  "OAT is -30 °C. Its wing span is 11 m. Find the calibrated airspeed.", "aero_calibrated_airspeed", "CAS",
  V="180 m/s", hp="6000 m", T="-30 degC")
Q("impact pressure for 150 m/s true at sea level?", "aero_calibrated_airspeed", "qc", V="150 m/s", hp="0 m")

Q("Flying 250 KCAS at FL240 on a standard day, what's my true airspeed in knots?",
  "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="250 kt", hp="24000 ft")
Q("Good morning, I'd like the TAS for 140 knots calibrated at 8,500 ft pressure altitude with OAT 20°C.",
  "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="140 kt", hp="8500 ft", T="20 degC")
Q("what mach am i flying at with 300 kcas at FL330", "aero_true_airspeed_from_calibrated", "M",
  CAS="300 kt", hp="33000 ft")
Q("Indicating 180 KIAS (take it as calibrated), pressure altitude 12 000 ft, OAT -10°C. TAS in knots?",
  "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="180 kt", hp="12000 ft", T="-10 degC")

Q("OAT is -56 C and we're doing 250 m/s true. What's the total air temperature?", "aero_total_temperature",
  "T0", V="250 m/s", T="-56 degC")
Q("How much does the air heat up on a temperature probe (the ram rise) at 600 km/h when the air is at "
  "10 degrees C?", "aero_total_temperature", "dT", V="600 km/h", T="10 degC")

Q("The pitot reads 45 kPa and the static port 30 kPa, what's the Mach number?", "aero_mach_from_pitot", "M",
  p="30 kPa", pt="45 kPa")
Q("Lab question: in our supersonic tunnel the static pressure is 12 kPa and the pitot probe shows 70 kPa. "
  "What is the Mach number of the flow?", "aero_mach_from_pitot", "M", p="12 kPa", pt="70 kPa")

# =====================================================================================
section("aerodynamics")
Q("The minimum pressure coefficient on my airfoil at low speed is -0.55. Using Prandtl-Glauert, what's the "
  "critical Mach number?", "aero_critical_mach", "M_cr", Cp0=-0.55, rule="prandtl-glauert")
Q("critical mach with karman tsien for a min cp of -0.38 pls", "aero_critical_mach", "M_cr", Cp0=-0.38,
  rule="karman-tsien")
Q("In my exam we had Cp = -0.7 at the suction peak in incompressible flow. With the Karman-Tsien rule, what "
  "is the critical pressure coefficient?", "aero_critical_mach", "Cp_cr", Cp0=-0.7, rule="karman-tsien")

Q("An elliptic wing with aspect ratio 9 is at 6 degrees angle of attack from zero lift. What is its lift "
  "coefficient?", "aero_elliptic_wing_lifting_line", "CL", AR=9, alpha="6 deg")
Q("induced drag coeff for an elliptic wing, AR 7, at 4 deg from zero lift?", "aero_elliptic_wing_lifting_line",
  "CDi", AR=7, alpha="4 deg")
Q("Textbook problem: a glider wing of aspect ratio 20 with elliptic loading and a section lift slope of 6.0 "
  "per radian flies at 3° above zero lift. Find the induced angle of attack.",
  "aero_elliptic_wing_lifting_line", "alpha_i_deg", AR=20, alpha="3 deg", a0=6.0)

Q("What's the lift coefficient of a NACA 2412 at 5 degrees according to thin airfoil theory?",
  "aero_naca4_thin_airfoil", "CL", m=0.02, p=0.4, alpha="5 deg")
Q("Hello! For a NACA 4415 at 2 degrees, could you give me the moment coefficient about the quarter chord from "
  "thin airfoil theory?", "aero_naca4_thin_airfoil", "Cm_c4", m=0.04, p=0.4, alpha="2 deg")
Q("thin airfoil theory naca 0012 at 8 deg, section lift coefficient?", "aero_naca4_thin_airfoil", "CL", m=0.0,
  p=0.0, alpha="8 deg")

# =====================================================================================
section("aircraft performance")
Q("A Cessna 172 weighs about 2,450 lb and has 174 sq ft of wing. What's the wing loading in pounds per square "
  "foot?", "aero_wing_loading", "wing_loading_psf", W="2450 lb", S="174 ft^2")
Q("Hello! My RC plane has a mass of 2.5 kg and a wing area of 0.45 m². Could you work out the wing loading in "
  "kg per square metre?", "aero_wing_loading", "wing_loading_kg_m2", W="2.5 kg-wt", S="0.45 m^2")
Q("wing loading for a 70 tonne airliner with 122 m2 of wing?", "aero_wing_loading", "wing_loading",
  W="70 t-wt", S="122 m^2")

Q("What lift coefficient do I need to fly level at 120 knots at 5000 ft if the plane weighs 10 kN and the "
  "wing is 16 m²?", "aero_level_flight_lift_coefficient", "CL", W="10 kN", S="16 m^2", V="120 kt",
  h="5000 ft")
Q("Exam Q3: A 60,000 kg airliner with a wing area of 122 m² cruises at 230 m/s at 11 km. The engines give "
  "40 kN of thrust in total. Determine the lift coefficient.", "aero_level_flight_lift_coefficient", "CL",
  W="60000 kg-wt", S="122 m^2", V="230 m/s", h="11 km")

Q("What's the stall speed at sea level of a 1,100 kg plane with a 16.2 m² wing and a CLmax of 1.6? In knots "
  "please", "aero_stall_speed", "V_stall_kt", W="1100 kg-wt", S="16.2 m^2", CLmax=1.6, h="0 m")
Q("stall speed at 8000 ft, W = 12 kN, S = 18 m2, clmax 1.9", "aero_stall_speed", "V_stall", W="12 kN",
  S="18 m^2", CLmax=1.9, h="8000 ft")
Q("I am student from Brazil. Please, what is the stall speed as equivalent airspeed for weight 50000 N, wing "
  "area 30 square meters, maximum lift coefficient 2.2 and altitude 3000 m?", "aero_stall_speed", "EAS_stall",
  W="50000 N", S="30 m^2", CLmax=2.2, h="3000 m")
Q("V speeds for my POH: what's the clean stall speed Vs in knots at 4,500 ft for 1,150 kg, wing area 16 m², "
  "CLmax 1.45? thanks!", "aero_stall_speed", "V_stall_kt", W="1150 kg-wt", S="16 m^2", CLmax=1.45, h="4500 ft")

Q("My glider weighs 3,500 N, wing area 11 m², aspect ratio 22, Oswald factor 0.9. Flying at 25 m/s at "
  "1,000 m, what is the induced drag?", "aero_induced_drag", "Di", W="3500 N", S="11 m^2", V="25 m/s",
  h="1000 m", AR=22, e=0.9)
Q("induced power for W=60 kN S=30 m2 V=100 m/s h=2000 m AR 8 e 0.8 thx", "aero_induced_drag", "P_induced",
  W="60 kN", S="30 m^2", V="100 m/s", h="2000 m", AR=8, e=0.8)

Q("CD0 is 0.024, aspect ratio 8.5 and e = 0.82. What's the maximum lift-to-drag ratio?",
  "aero_drag_polar_optimum", "LD_max", CD0=0.024, AR=8.5, e=0.82)
Q("which CL gives minimum power required if CD0=0.03, AR=7.5, e=0.78", "aero_drag_polar_optimum", "CL_mp",
  CD0=0.03, AR=7.5, e=0.78)
Q("Hi! For my homework I need the lift coefficient for the best jet range, with a zero-lift drag coefficient "
  "of 0.018, aspect ratio ten and efficiency factor 0.85.", "aero_drag_polar_optimum", "CL_mr", CD0=0.018,
  AR=10, e=0.85)

Q("Speed for minimum drag at sea level of a 12 kN aircraft, S 16 m2, CD0 0.027, AR 7.4, e 0.8?",
  "aero_min_drag_power_speeds", "V_md", W="12 kN", S="16 m^2", h="0 m", CD0=0.027, AR=7.4, e=0.8)
Q("Could you work out the minimum power required for a 2,400 lb airplane with a 174 ft² wing at 6,000 ft, "
  "CD0 0.03, aspect ratio 7.5, e 0.8?", "aero_min_drag_power_speeds", "P_min", W="2400 lb", S="174 ft^2",
  h="6000 ft", CD0=0.03, AR=7.5, e=0.8)
Q("best range speed for a jet: weight 500 kN, wing 200 m², FL350, CD0 = 0.02, AR = 9, e = 0.85",
  "aero_min_drag_power_speeds", "V_mr", W="500 kN", S="200 m^2", h="35000 ft", CD0=0.02, AR=9, e=0.85)

Q("Engine failure at 6,000 ft above the ground in a plane with an L/D of 9. How far can I glide?",
  "aero_glide_range", "range", dh="6000 ft", LD=9)
Q("sailplane with glide ratio 40 loses 1 km of height, whats the glide angle", "aero_glide_range",
  "glide_angle_deg", dh="1 km", LD=40)
Q("A hang glider with an L/D of 12 glides at 35 km/h from 800 m. How long does it take to reach the ground?",
  "aero_glide_range", "time", dh="800 m", LD=12, V="35 km/h")
Q("If my sailplane flies at 90 km/h with a glide ratio of 35, what's the sink rate? I'm at 1500 m.",
  "aero_glide_range", "sink_rate", dh="1500 m", LD=35, V="90 km/h")
Q("lost the engine at 4500 ft agl, best glide ratio 8.5 to 1 - how far can i get over the ground?",
  "aero_glide_range", "range", dh="4500 ft", LD=8.5)

Q("Turning at 45 degrees of bank at 120 knots, what's the turn radius?", "aero_level_turn_bank", "R",
  V="120 kt", phi="45 deg")
Q("How long does a 360 take at 30° bank and 100 kt?", "aero_level_turn_bank", "t_360", V="100 kt",
  phi="30 deg")
Q("bank 60 deg at 250 m/s in a level turn: load factor?", "aero_level_turn_bank", "n", V="250 m/s",
  phi="60 deg")
Q("turn rate at 25° of bank and 90 knots, in degrees per second?", "aero_level_turn_bank", "omega_deg",
  V="90 kt", phi="25 deg")

Q("fighter pulling 6 g in a level turn at 400 knots - what's the turn rate in deg/s?",
  "aero_level_turn_load_factor", "omega_deg", V="400 kt", n=6)
Q("Homework: an aircraft flies a level turn at 150 m/s with a load factor of 2.5. Find the radius of the "
  "turn.", "aero_level_turn_load_factor", "R", V="150 m/s", n=2.5)
Q("What bank angle gives 1.5 g in a level turn at 200 kt?", "aero_level_turn_load_factor", "phi_deg",
  V="200 kt", n=1.5)

Q("Steepest climb angle at sea level for a jet: W = 80 kN, S = 28 m², thrust 22 kN, CD0 0.021, AR 7.8, "
  "e 0.8?", "aero_max_climb_angle_jet", "gamma_max_deg", W="80 kN", S="28 m^2", h="0 m", T="22 kN",
  CD0=0.021, AR=7.8, e=0.8)
Q("What speed gives the maximum climb angle for a business jet weighing 90 kN with a 32 m² wing and 25 kN of "
  "thrust at 3,000 m? CD0 = 0.02, AR = 7, e = 0.8.", "aero_max_climb_angle_jet", "V", W="90 kN", S="32 m^2",
  h="3000 m", T="25 kN", CD0=0.02, AR=7, e=0.8)

Q("What is the maximum rate of climb of a jet trainer at 2,000 m: mass 5,000 kg, wing area 20 m², thrust "
  "14 kN, CD0 0.022, AR 6, e 0.8?", "aero_max_rate_of_climb_jet", "RC_max", W="5000 kg-wt", S="20 m^2",
  h="2000 m", T="14 kN", CD0=0.022, AR=6, e=0.8)
Q("jet max roc at sea level W 100 kN S 30 m2 T 32 kN cd0 0.02 AR 7 e 0.8, whats the best climb speed",
  "aero_max_rate_of_climb_jet", "V", W="100 kN", S="30 m^2", h="0 m", T="32 kN", CD0=0.02, AR=7, e=0.8)

Q("Max rate of climb at sea level for my Piper: 2,400 lb, 170 sq ft wing, 180 hp, prop efficiency 0.8, "
  "CD0 0.03, AR 7.3, e 0.75", "aero_max_rate_of_climb_prop", "RC_max", W="2400 lb", S="170 ft^2", h="0 m",
  P="180 hp", eta=0.8, CD0=0.03, AR=7.3, e=0.75)
Q("Hello, my homework: a propeller airplane with weight 12 kN, wing area 17 m², engine power 130 kW, "
  "propeller efficiency 0.82, CD0 0.028, aspect ratio 8, Oswald 0.8, at 1500 m. What is the speed for best "
  "rate of climb?", "aero_max_rate_of_climb_prop", "V", W="12 kN", S="17 m^2", h="1500 m", P="130 kW",
  eta=0.82, CD0=0.028, AR=8, e=0.8)

Q("Absolute ceiling of a jet with W = 70 kN, S = 28 m², sea-level thrust 15 kN, CD0 0.02, AR 8, e 0.8?",
  "aero_absolute_ceiling_jet", "h_abs", W="70 kN", S="28 m^2", T0="15 kN", CD0=0.02, AR=8, e=0.8)
Q("whats the absolute ceiling in ft for a 45000 lbf jet, 900 sq ft wing, 12000 lbf of thrust at sea level, "
  "CD0 .019, AR 7, e .8", "aero_absolute_ceiling_jet", "h_abs_ft", W="45000 lb", S="900 ft^2",
  T0="12000 lb", CD0=0.019, AR=7, e=0.8)

Q("Service ceiling (100 ft/min) for W 80 kN, S 30 m2, sea-level thrust 24 kN, CD0 0.02, AR 8, e 0.82?",
  "aero_service_ceiling_jet", "h_s", W="80 kN", S="30 m^2", T0="24 kN", CD0=0.02, AR=8, e=0.82)
Q("We define our service ceiling at 500 feet per minute. Jet: weight 200,000 N, wing 60 m², sea-level thrust "
  "60 kN, CD0 0.018, AR 9, e 0.85. What's that ceiling in feet?", "aero_service_ceiling_jet", "h_s_ft",
  W="200000 N", S="60 m^2", T0="60 kN", CD0=0.018, AR=9, e=0.85, RCs="500 ft/min")

Q("Sea-level max climb rate is 12 m/s and the absolute ceiling 11 km. How long to climb from sea level to "
  "8 km?", "aero_time_to_climb", "t_min", RC0="12 m/s", Hc="11 km", h1="0 m", h2="8 km")
Q("roc at SL 1800 fpm, abs ceiling 25000 ft, how many minutes to climb from 2000 to 15000 ft?",
  "aero_time_to_climb", "t_min", RC0="1800 ft/min", Hc="25000 ft", h1="2000 ft", h2="15000 ft")

Q("Takeoff ground roll for a 12 kN light aircraft at sea level: S = 16 m², thrust 2.5 kN, rolling friction "
  "0.03, CL 0.6 and CD 0.05 during the roll, lift-off at 30 m/s.", "aero_takeoff_ground_roll", "s", W="12 kN",
  S="16 m^2", h="0 m", T="2.5 kN", mu=0.03, CL=0.6, CD=0.05, VLO="30 m/s")
Q("Airliner takeoff from an airport 1500 m high: weight 700 kN, wing 250 m², thrust 250 kN, mu 0.02, CL 0.9, "
  "CD 0.07, lift-off speed 85 m/s. How long does the ground run take?", "aero_takeoff_ground_roll", "t",
  W="700 kN", S="250 m^2", h="1500 m", T="250 kN", mu=0.02, CL=0.9, CD=0.07, VLO="85 m/s")

Q("Landing a 600 kN airliner at sea level, touchdown at 70 m/s, braking mu 0.45, CL 0.1, CD 0.09, S 300 m², "
  "with 100 kN of reverse thrust. How long is the landing roll?", "aero_landing_ground_roll", "s", W="600 kN",
  S="300 m^2", h="0 m", VTD="70 m/s", mu=0.45, CL=0.1, CD=0.09, Tr="100 kN")
Q("what's the landing roll for my cessna: 2300 lb, 174 sq ft, field at 3000 ft, touchdown 50 knots, braking "
  "0.35, CL 0.2, CD 0.12", "aero_landing_ground_roll", "s", W="2300 lb", S="174 ft^2", h="3000 ft",
  VTD="50 kt", mu=0.35, CL=0.2, CD=0.12)

Q("Range of a jet cruising at 450 kt with a TSFC of 0.55 lb/(lbf h), L/D 17, weights 150,000 lb at the start "
  "and 110,000 lb at the end? In km please.", "aero_breguet_range_jet", "R_km", V="450 kt",
  c="0.55 lb/(lbf*h)", LD=17, W0="150000 lb", W1="110000 lb")
Q("Homework: A jet with L/D = 15 and SFC = 1.8e-5 kg/(N s) cruises at 240 m/s. Its initial mass is 80 t and "
  "its final mass 62 t. How long is the flight in hours?", "aero_breguet_range_jet", "t_h", V="240 m/s",
  c="1.8e-5 kg/(N*s)", LD=15, W0="80 t-wt", W1="62 t-wt")

Q("How long can a jet stay up with L/D 16, c = 0.6 per hour, weight going from 500 kN to 400 kN?",
  "aero_breguet_endurance_jet", "E_h", c="0.6 1/h", LD=16, W0="500 kN", W1="400 kN")
Q("max endurance in hours for a patrol jet, L over D 18, TSFC 1.5e-5 kg/N/s, initial weight 300 kN, final "
  "240 kN", "aero_breguet_endurance_jet", "E_h", c="1.5e-5 kg/(N*s)", LD=18, W0="300 kN", W1="240 kN")
Q("Endurance in hours please: L/D 20, TSFC 0.5 per hour, weight going from 100 000 lb to 80 000 lb.",
  "aero_breguet_endurance_jet", "E_h", c="0.5 1/h", LD=20, W0="100000 lb", W1="80000 lb")

Q("Range of a twin turboprop: propeller efficiency 0.85, SFC 0.45 lb/hp/hr, L/D 14, weight from 55 kN to "
  "47 kN. Could you give it in kilometres?", "aero_breguet_range_prop", "R_km", eta=0.85,
  c="0.45 lb/(hp*h)", LD=14, W0="55 kN", W1="47 kN")
Q("Could you help me with a Breguet range problem? eta = 0.8, c = 8e-8 kg/J, L/D = 12, W0 = 2,500 lbf, "
  "W1 = 2,150 lbf.", "aero_breguet_range_prop", "R", eta=0.8, c="8e-8 kg/J", LD=12, W0="2500 lb",
  W1="2150 lb")

Q("How much fuel mass does a jet burn flying 3,000 nautical miles at 480 kt, TSFC 1.6e-5 kg/(N s), L/D 18, "
  "starting weight 1,500 kN?", "aero_jet_fuel_for_range", "mf", R="3000 nmi", V="480 kt",
  c="1.6e-5 kg/(N*s)", LD=18, W0="1500 kN")
Q("jet needs to fly 4000 km at 230 m/s, c 1.7e-5 kg/Ns, LD 16, W0 600 kN: what's the weight at the end of "
  "cruise?", "aero_jet_fuel_for_range", "W1", R="4000 km", V="230 m/s", c="1.7e-5 kg/(N*s)", LD=16,
  W0="600 kN")

Q("A jet cruises at a constant altitude of 10 km and constant CL 0.5, CD 0.032, S 120 m², TSFC "
  "1.7e-5 kg/(N·s), weight from 650 kN down to 500 kN. What's the range in km?",
  "aero_jet_range_constant_altitude", "R_km", W0="650 kN", W1="500 kN", S="120 m^2", h="10 km", CL=0.5,
  CD=0.032, c="1.7e-5 kg/(N*s)")
Q("i need the flight time for a constant altitude cruise: FL330, CL 0.45, CD 0.03, wing 1300 sq ft, "
  "c 0.6 lb/lbf/h, W0 160000 lbf, W1 125000 lbf", "aero_jet_range_constant_altitude", "t_h",
  W0="160000 lb", W1="125000 lb", S="1300 ft^2", h="33000 ft", CL=0.45, CD=0.03, c="0.6 lb/(lbf*h)")

Q("Endurance of my propeller plane at 3,000 m: eta 0.8, SFC 8e-8 kg/J, CL 0.9, CD 0.05, S 16 m², W0 11 kN, "
  "W1 9.5 kN. Answer in hours please.", "aero_prop_endurance_constant_altitude", "E_h", eta=0.8, c="8e-8 kg/J",
  CL=0.9, CD=0.05, S="16 m^2", h="3000 m", W0="11 kN", W1="9.5 kN")
Q("surveillance drone: prop eff .75, c = 0.5 lb/(hp h), CL 1.0, CD .045, wing 4 m2, at 1500 m, weight 1200 N "
  "down to 950 N. how long can it loiter at that altitude", "aero_prop_endurance_constant_altitude", "E",
  eta=0.75, c="0.5 lb/(hp*h)", CL=1.0, CD=0.045, S="4 m^2", h="1500 m", W0="1200 N", W1="950 N")

Q("TAS 120 kt, I want a true course of 090, wind from 030 at 20 kt. What heading do I fly?",
  "aero_wind_triangle", "heading_deg", TAS="120 kt", course="90 deg", wind_from="30 deg",
  wind_speed="20 kt")
Q("ground speed? tas 140 kts, course 270, wind 310 at 25", "aero_wind_triangle", "GS_kt", TAS="140 kt",
  course="270 deg", wind_from="310 deg", wind_speed="25 kt")
Q("Good afternoon. Planning a VFR trip: true course 180°, TAS 105 knots, wind from 240 at 18 knots. What is "
  "the wind correction angle?", "aero_wind_triangle", "wca_deg", TAS="105 kt", course="180 deg",
  wind_from="240 deg", wind_speed="18 kt")
Q("course 360, tas 95 kts, wind 045/15 - heading to fly?", "aero_wind_triangle", "heading_deg", TAS="95 kt",
  course="360 deg", wind_from="45 deg", wind_speed="15 kt")

# =====================================================================================
section("propellers and rotors")
Q("What's the ideal hover power of a 2,000 kg helicopter with an 11 m rotor at sea level, air density "
  "1.225 kg/m3?", "aero_actuator_disk_hover", "P_ideal", T="2000 kg-wt", D="11 m", rho="1.225 kg/m^3")
Q("whats the induced velocity under my quadcopter prop? 8 N of thrust, 0.25 m diameter, air density 1.2 "
  "kg/m3", "aero_actuator_disk_hover", "v_i", T="8 N", D="0.25 m", rho="1.2 kg/m^3")

Q("Propeller momentum theory: thrust 4 kN at 70 m/s, diameter 2.2 m, density 1.0 kg/m³. What's the ideal "
  "efficiency?", "aero_actuator_disk_forward", "eta_ideal", T="4 kN", V="70 m/s", D="2.2 m", rho="1.0 kg/m^3")
Q("ideal power absorbed by a prop making 900 lbf at 150 kt, 7 ft diameter, rho 1.1 kg/m3?",
  "aero_actuator_disk_forward", "P_ideal", T="900 lb", V="150 kt", D="7 ft", rho="1.1 kg/m^3")

# =====================================================================================
section("stability")
Q("Find the static margin: h_ac 0.25, wing slope 5.0 per rad, tail slope 4.3 per rad, tail to wing area ratio "
  "0.22, lt/c 3.8, downwash gradient 0.42, cg at 0.32 of the chord.", "aero_neutral_point", "SM", h_ac=0.25,
  a_w=5.0, a_t=4.3, St_S=0.22, lt_c=3.8, deps=0.42, h_cg=0.32)
Q("Hi! Where is the neutral point (as a fraction of the mac) for a wing-body ac at 0.23, a_w 4.9, a_t 3.9, "
  "St/S 0.17, lt/c 4.2, de/dalpha 0.38, cg at 0.27 and a tail efficiency of 0.9?", "aero_neutral_point", "h_n",
  h_ac=0.23, a_w=4.9, a_t=3.9, St_S=0.17, lt_c=4.2, deps=0.38, h_cg=0.27, eta_t=0.9)
Q("pitch stiffness Cm_alpha about the cg pls: h_ac .25, a_w 5.2, a_t 4, St/S .2, lt/c 4, deps .45, h_cg .29",
  "aero_neutral_point", "Cm_alpha", h_ac=0.25, a_w=5.2, a_t=4.0, St_S=0.2, lt_c=4.0, deps=0.45, h_cg=0.29)

# =====================================================================================
section("compressible flow")
Q("What's the stagnation to static pressure ratio p0/p at Mach 2.5?", "aero_isentropic_flow", "p0_p", M=2.5)
Q("T0/T for mach 0.8 in air?", "aero_isentropic_flow", "T0_T", M=0.8)
Q("rho0/rho at M 1.5 pls", "aero_isentropic_flow", "rho0_rho", M=1.5)
Q("Could you tell me the area ratio A/A* at Mach 3 for a gas with gamma 1.3?", "aero_isentropic_flow",
  "A_Astar", M=3, gamma=1.3)

Q("A nozzle exit is 5 times the throat area and the flow is supersonic. What's the exit Mach number?",
  "aero_mach_from_area_ratio", "M", ar=5, regime="supersonic")
Q("subsonic branch, A/A* = 1.8: what's p/p0 there?", "aero_mach_from_area_ratio", "p_p0", ar=1.8,
  regime="subsonic")

Q("total to static pressure ratio is 3.2. what mach is that", "aero_mach_from_pressure_ratio", "M", pr=3.2)
Q("If the stagnation pressure is 1.25 times the static pressure, what's the Mach number?",
  "aero_mach_from_pressure_ratio", "M", pr=1.25)

Q("Prandtl-Meyer angle at Mach 2.4?", "aero_prandtl_meyer", "nu_deg", M=2.4)
Q("prandtl meyer function for M 1.8 with gamma 1.3, in degrees", "aero_prandtl_meyer", "nu_deg", M=1.8,
  gamma=1.3)

Q("Which Mach number has a Prandtl-Meyer angle of 40 degrees?", "aero_mach_from_prandtl_meyer", "M",
  nu="40 deg")
Q("I have nu = 20° from my characteristics chart. Which Mach is that, please?", "aero_mach_from_prandtl_meyer",
  "M", nu="20 deg")

Q("A Mach 2 flow turns 15 degrees around a convex corner. What's the downstream Mach number?",
  "aero_expansion_fan", "M2", M1=2, theta="15 deg")
Q("expansion around a 10° corner at M1 = 3, pressure ratio p2/p1?", "aero_expansion_fan", "p2_p1", M1=3,
  theta="10 deg")

Q("Normal shock at Mach 2.2 - what's the Mach number behind it?", "aero_normal_shock", "M2", M1=2.2)
Q("stagnation pressure loss across a normal shock at M 3? i need p02/p01", "aero_normal_shock", "p02_p01",
  M1=3)
Q("Hi, a normal shock stands in front of a pitot tube in a Mach 1.6 flow. What is the temperature ratio "
  "across it?", "aero_normal_shock", "T2_T1", M1=1.6)
Q("What is the density ratio across a normal shock at Mach two point five?", "aero_normal_shock", "rho2_rho1",
  M1=2.5)

Q("The static pressure jumps by a factor of 6 across a normal shock. What was the upstream Mach number?",
  "aero_normal_shock_from_pressure_ratio", "M1", p21=6)
Q("pressure ratio across a normal shock is 3.0, downstream mach pls", "aero_normal_shock_from_pressure_ratio",
  "M2", p21=3.0)

Q("A 12 degree wedge sits in a Mach 2.5 flow. What is the wave angle of the weak shock?", "aero_oblique_shock",
  "beta_deg", M1=2.5, theta="12 deg")
Q("strong shock solution for M 3 and a deflection of 18 deg: downstream Mach?", "aero_oblique_shock", "M2",
  M1=3, theta="18 deg", branch="strong")
Q("How big is the pressure rise p2/p1 across the oblique shock from an 8° ramp at Mach 2?",
  "aero_oblique_shock", "p2_p1", M1=2, theta="8 deg")

Q("There's a shock at 45 degrees in a Mach 2.2 flow. How much does the flow turn?",
  "aero_oblique_shock_from_wave_angle", "theta_deg", M1=2.2, beta="45 deg")
Q("wave angle 35 deg, M1 2.8, whats the normal component of the upstream mach", "aero_oblique_shock_from_wave_angle",
  "Mn1", M1=2.8, beta="35 deg")

Q("What's the largest wedge angle that still keeps the shock attached at Mach 2.5?", "aero_max_deflection_angle",
  "theta_max_deg", M1=2.5)
Q("max deflection angle at mach 1.5 before the shock detaches?", "aero_max_deflection_angle", "theta_max_deg",
  M1=1.5)

Q("Fanno flow: the inlet Mach number is 0.4, what's fL*/D?", "aero_fanno_flow", "fLD", M=0.4)
Q("adiabatic pipe with friction, M = 2.2 at the entry, find p/p*", "aero_fanno_flow", "p_pstar", M=2.2)

Q("Rayleigh flow at M = 0.5: what's T0/T0*?", "aero_rayleigh_flow", "T0_T0star", M=0.5)
Q("heat addition in a constant area duct, mach 3 at the station, what is p/p*?", "aero_rayleigh_flow",
  "p_pstar", M=3)

# =====================================================================================
section("nozzles")
Q("Air leaves a tank at 600 kPa and 300 K through a 1.5 cm² throat. What's the mass flow when it's choked?",
  "aero_choked_mass_flow", "mdot", p0="600 kPa", T0="300 K", A="1.5 cm^2")
Q("throat temperature for choked flow with stagnation temp 800 K, p0 = 2 MPa, A = 10 cm2, gamma 1.3, "
  "R 300 J/kgK?", "aero_choked_mass_flow", "T_star", p0="2 MPa", T0="800 K", A="10 cm^2", gamma=1.3,
  R="300 J/(kg*K)")
Q("For a small cold-gas thruster with 3 bar and 290 K in the tank and a 5 mm² throat, what pressure is at the "
  "throat when it chokes?", "aero_choked_mass_flow", "p_star", p0="3 bar", T0="290 K", A="5 mm^2")

Q("A CD nozzle has an exit to throat area ratio of 2.5, reservoir pressure 800 kPa and back pressure "
  "600 kPa. Where does the normal shock sit (its area ratio)?", "aero_nozzle_normal_shock", "As_At",
  pc="800 kPa", pb="600 kPa", eps=2.5)
Q("nozzle area ratio 3, p0 1 MPa, back pressure 750 kPa: Mach just upstream of the shock?",
  "aero_nozzle_normal_shock", "M1", pc="1 MPa", pb="750 kPa", eps=3)

# =====================================================================================
section("orbits")
Q("How fast does the ISS go? It orbits at roughly 420 km.", "aero_circular_orbit", "v", h="420 km")
Q("What's the orbital period in minutes of a satellite in a circular orbit at 550 km?", "aero_circular_orbit",
  "T_min", h="550 km")
Q("revs per day at 800 km circular orbit?", "aero_circular_orbit", "revs_per_day", h="800 km")
Q("At an altitude of four hundred kilometres, how long is one orbit in minutes?", "aero_circular_orbit", "T_min",
  h="400 km")

Q("What altitude gives a 12-hour circular orbit?", "aero_altitude_for_period", "h_km", T="12 h")
Q("i want an orbit with a period of 100 min, what altitude in km", "aero_altitude_for_period", "h_km",
  T="100 min")

Q("What's the escape velocity from the Earth's surface?", "aero_escape_speed", "v_esc", h="0 km")
Q("From a 500 km parking orbit, how much delta-v do I need to escape?", "aero_escape_speed", "dv", h="500 km")
Q("escape velocity at GEO altitude, 35 786 km?", "aero_escape_speed", "v_esc", h="35786 km")

Q("Bi-elliptic transfer from 400 km to 120,000 km through an apoapsis of 250,000 km: total delta-v?",
  "aero_bielliptic_transfer", "dv", h1="400 km", h2="120000 km", hb="250000 km")
Q("Hohmann transfer delta-v from a 300 km LEO up to GEO at 35786 km?", "aero_bielliptic_transfer",
  "dv_hohmann", h1="300 km", h2="35786 km", hb="35786 km")
Q("How many days does a bi-elliptic transfer from 500 km to 80 000 km take, intermediate apoapsis "
  "150 000 km?", "aero_bielliptic_transfer", "t_days", h1="500 km", h2="80000 km", hb="150000 km")

Q("What fraction of the Earth does a GEO satellite at 35,786 km see?", "aero_satellite_coverage", "coverage",
  h="35786 km")
Q("Satellite at 700 km with a 10° minimum elevation at the ground station: slant range to the edge of "
  "coverage?", "aero_satellite_coverage", "slant_range", h="700 km", eps_min="10 deg")
Q("Earth central angle to the edge of the footprint for a satellite at 1,200 km with a 5 deg minimum "
  "elevation?", "aero_satellite_coverage", "lambda_deg", h="1200 km", eps_min="5 deg")

Q("How much does the node drift per day for a 600 km circular orbit at 51.6 deg inclination?",
  "aero_j2_nodal_regression", "raan_rate_deg_day", hp="600 km", i="51.6 deg")
Q("Molniya-type orbit, perigee 600 km, apogee 39,700 km, inclination 63.4 deg: nodal regression rate in "
  "degrees per day?", "aero_j2_nodal_regression", "raan_rate_deg_day", hp="600 km", i="63.4 deg",
  ha="39700 km")

Q("Perigee 400 km, apogee 4,000 km, inclination 28.5 deg: how fast does the perigee rotate, in deg/day?",
  "aero_j2_apsidal_rotation", "argp_rate_deg_day", hp="400 km", ha="4000 km", i="28.5 deg")
Q("rotation of the line of apsides for hp 1000 km ha 20000 km i 45° ?", "aero_j2_apsidal_rotation",
  "argp_rate_deg_day", hp="1000 km", ha="20000 km", i="45 deg")

Q("What inclination do I need for a sun-synchronous orbit at 600 km?", "aero_sun_synchronous_inclination",
  "i_deg", h="600 km")
Q("SSO at 750 km... I know it's around 98 deg but I need the exact inclination", "aero_sun_synchronous_inclination",
  "i_deg", h="750 km")

Q("Lambert problem: from r1 = [7000, 0, 0] km to r2 = [0, 8000, 0] km in 40 minutes. What's the transfer "
  "angle?", "aero_lambert_problem", "dtheta_deg", r1=[7000, 0, 0], r2=[0, 8000, 0], tof="40 min")
Q("retrograde lambert arc, r1 [8000, 1000, 0] km, r2 [-2000, 7500, 1000] km, time of flight 1 h: transfer "
  "angle?", "aero_lambert_problem", "dtheta_deg", r1=[8000, 1000, 0], r2=[-2000, 7500, 1000], tof="1 h",
  direction="retrograde")

# =====================================================================================
section("re-entry")
Q("Ballistic coefficient of a 2,500 kg capsule with a CD of 1.3 and 4 m² of frontal area?",
  "aero_ballistic_coefficient", "beta", m="2500 kg", CD=1.3, A="4 m^2")
Q("ballistic coeff in psf for an 800 kg probe, cd 1.05, area 1.2 m2", "aero_ballistic_coefficient", "beta_psf",
  m="800 kg", CD=1.05, A="1.2 m^2")

Q("Peak g-load for a capsule entering at 7.8 km/s at a 6 degree flight path angle, mass 3,000 kg, CD 1.3, "
  "area 10 m²?", "aero_ballistic_entry_peak_deceleration", "n_max", m="3000 kg", CD=1.3, A="10 m^2",
  VE="7.8 km/s", gamma_e="6 deg")
Q("At what altitude is the peak deceleration for m 1200 kg, CD 1.1, A 3 m2, VE 11 km/s, entry angle 8 deg?",
  "aero_ballistic_entry_peak_deceleration", "h_peak", m="1200 kg", CD=1.1, A="3 m^2", VE="11 km/s",
  gamma_e="8 deg")

Q("Ballistic entry: mass 1,500 kg, CD 1.2, A 2 m², entering at 7.5 km/s, 20° below the horizon. What's the "
  "speed at 25 km?", "aero_ballistic_entry_velocity", "V", m="1500 kg", CD=1.2, A="2 m^2", VE="7.5 km/s",
  gamma_e="20 deg", h="25 km")
Q("deceleration in g at 40 km for a 500 kg probe, CD 1.5, A 1 m2, VE 11.5 km/s, entry angle 15 deg",
  "aero_ballistic_entry_velocity", "n", m="500 kg", CD=1.5, A="1 m^2", VE="11.5 km/s", gamma_e="15 deg",
  h="40 km")

# =====================================================================================
section("rocket performance")
Q("Isp 310 s, initial mass 25 t, burnout mass 9 t: what's the delta-v?", "aero_rocket_delta_v", "dv",
  Isp="310 s", m0="25 t", mf="9 t")
Q("Tsiolkovsky for an Isp of 450 seconds going from 120,000 kg down to 40,000 kg?", "aero_rocket_delta_v",
  "dv", Isp="450 s", m0="120000 kg", mf="40000 kg")
Q("tsiolkovsky equation with a specfic impulse of 330 s, initial mass 540 t and final mass 180 t, whats the "
  "delta v", "aero_rocket_delta_v", "dv", Isp="330 s", m0="540 t", mf="180 t")

Q("How much propellant do I need for 3.2 km/s with an Isp of 320 s if the dry mass plus payload is 5,000 kg?",
  "aero_propellant_for_delta_v", "mp", dv="3.2 km/s", Isp="320 s", mf="5000 kg")
Q("mass ratio needed for a delta v of 9.4 km/s with isp 350 s and 10 t at burnout?",
  "aero_propellant_for_delta_v", "R", dv="9.4 km/s", Isp="350 s", mf="10 t")

Q("Vertical burn: Isp 280 s, m0 20 t, mf 8 t, burn time 90 s. What's the speed at burnout once gravity is "
  "taken off?", "aero_delta_v_gravity_loss", "v_b", Isp="280 s", m0="20 t", mf="8 t", tb="90 s")
Q("lunar hop: isp 300 s, 800 kg down to 500 kg, burn 60 s, g 1.62 m/s2. burnout speed?",
  "aero_delta_v_gravity_loss", "v_b", Isp="300 s", m0="800 kg", mf="500 kg", tb="60 s", g="1.62 m/s^2")

Q("My rocket club project: Isp 200 s, 10 kg at lift-off, 6 kg at burnout, burning for 8 s straight up. How "
  "high does it go?", "aero_vertical_rocket_trajectory", "h_max", Isp="200 s", m0="10 kg", mf="6 kg",
  tb="8 s")
Q("Sounding rocket: Isp 240 s, m0 1,200 kg, mf 450 kg, burn time 35 s. What altitude at burnout?",
  "aero_vertical_rocket_trajectory", "h_b", Isp="240 s", m0="1200 kg", mf="450 kg", tb="35 s")
Q("time to apogee for a vertical shot, isp 250 s, 1000 kg to 400 kg, 40 s burn?",
  "aero_vertical_rocket_trajectory", "t_apex", Isp="250 s", m0="1000 kg", mf="400 kg", tb="40 s")

Q("Two identical stages, total delta-v 9.5 km/s, Isp 340 s each, structural coefficient 0.09. What's the "
  "payload fraction?", "aero_identical_stages_payload", "payload_fraction", n=2, dv="9.5 km/s", Isp="340 s",
  eps=0.09)
Q("three stage rocket with identical stages, Isp 300 s, eps 0.1, dv 9 km/s: how much lift-off mass per kg "
  "of payload?", "aero_identical_stages_payload", "gross_per_payload", n=3, dv="9 km/s", Isp="300 s", eps=0.1)

Q("Stage 1: Isp 285 s, 150 t down to 50 t; stage 2: Isp 345 s, 35 t down to 10 t. Total delta-v?",
  "aero_multistage_delta_v", "dv", Isp=[285, 345], m0=[150000, 35000], mf=[50000, 10000])
Q("three stages isp 260 320 440, masses at ignition 300000 80000 20000 kg, at burnout 110000 30000 7000 kg - "
  "total dv pls", "aero_multistage_delta_v", "dv", Isp=[260, 320, 440], m0=[300000, 80000, 20000],
  mf=[110000, 30000, 7000])

Q("Optimal staging: two stages with Isp 300 and 360 s, structural coefficients 0.08 and 0.1, delta-v 9 km/s, "
  "payload 2,000 kg. What's the minimum lift-off mass?", "aero_optimal_staging", "m0", Isp=[300, 360],
  eps=[0.08, 0.1], dv="9 km/s", m_pl="2000 kg")
Q("three stage optimum: Isp 290/330/450 s, eps 0.07/0.09/0.12, delta-v 9.5 km/s, payload 4 t. payload "
  "fraction?", "aero_optimal_staging", "payload_fraction", Isp=[290, 330, 450], eps=[0.07, 0.09, 0.12],
  dv="9.5 km/s", m_pl="4 t")

# =====================================================================================
section("rocket propulsion")
Q("What's c* for a chamber temperature of 3,400 K, molar mass 21 g/mol and gamma 1.22?",
  "aero_characteristic_velocity", "c_star", Tc="3400 K", Mw="21 g/mol", gamma=1.22)
Q("characteristic velocity of a hydrogen-oxygen chamber at 3,250 K, products 12 kg/kmol, gamma 1.25",
  "aero_characteristic_velocity", "c_star", Tc="3250 K", Mw="12 kg/kmol", gamma=1.25)

Q("Exhaust velocity for a chamber at 3,300 K, M = 22 g/mol, gamma 1.2, pc 8 MPa, expanded to 80 kPa?",
  "aero_ideal_exhaust_velocity", "ve", Tc="3300 K", Mw="22 g/mol", gamma=1.2, pc="8 MPa", pe="80 kPa")
Q("Isp when the exit pressure is 101 kPa: Tc 3000 K, molar mass 24 g/mol, gamma 1.21, chamber 5 MPa",
  "aero_ideal_exhaust_velocity", "Isp", Tc="3000 K", Mw="24 g/mol", gamma=1.21, pc="5 MPa", pe="101 kPa")
Q("exit mach number for pc 4 MPa expanded to 40 kPa, gamma 1.25, Tc 3100 K, Mw 20 g/mol?",
  "aero_ideal_exhaust_velocity", "Me", Tc="3100 K", Mw="20 g/mol", gamma=1.25, pc="4 MPa", pe="40 kPa")

Q("Optimum expansion ratio for a chamber pressure of 10 MPa at sea level (101.325 kPa), gamma 1.2?",
  "aero_optimum_area_ratio", "eps", gamma=1.2, pc="10 MPa", pa="101.325 kPa")
Q("An upper stage chamber runs at 3 MPa where the outside pressure is 20 kPa, gamma 1.25. What thrust "
  "coefficient does the best nozzle give?", "aero_optimum_area_ratio", "CF", gamma=1.25, pc="3 MPa",
  pa="20 kPa")

Q("CF for a nozzle with area ratio 10, gamma 1.2, chamber pressure 6 MPa, at sea level 101.325 kPa?",
  "aero_thrust_coefficient", "CF", gamma=1.2, eps=10, pc="6 MPa", pa="101.325 kPa")
Q("vacuum thrust coefficient for eps 60, gamma 1.22, pc 7 MPa, in space (0 Pa)", "aero_thrust_coefficient",
  "CF_vac", gamma=1.22, eps=60, pc="7 MPa", pa="0 Pa")

Q("Thrust at sea level: pc 7 MPa, Tc 3,400 K, Mw 22 g/mol, gamma 1.2, throat area 0.04 m², area ratio 12, "
  "ambient 101.325 kPa?", "aero_rocket_engine_performance", "F", pc="7 MPa", Tc="3400 K", Mw="22 g/mol",
  gamma=1.2, At="0.04 m^2", eps=12, pa="101.325 kPa")
Q("in vacuum whats the Isp of this engine: chamber 5 MPa, 3200 K, 20 g/mol, gamma 1.25, throat 0.01 m2, "
  "expansion ratio 50", "aero_rocket_engine_performance", "Isp", pc="5 MPa", Tc="3200 K", Mw="20 g/mol",
  gamma=1.25, At="0.01 m^2", eps=50, pa="0 Pa")

Q("I need 500 kN of thrust at sea level from an engine with pc 10 MPa, Tc 3,500 K, Mw 22 g/mol, gamma 1.2 "
  "and an area ratio of 15. What throat area?", "aero_throat_area_for_thrust", "At", F="500 kN", pc="10 MPa",
  Tc="3500 K", Mw="22 g/mol", gamma=1.2, eps=15, pa="101.325 kPa")
Q("vacuum engine, 30 kN thrust, chamber 2 MPa, 3000 K, 19 g/mol, gamma 1.25, eps 40: exit area?",
  "aero_throat_area_for_thrust", "Ae", F="30 kN", pc="2 MPa", Tc="3000 K", Mw="19 g/mol", gamma=1.25, eps=40,
  pa="0 Pa")

Q("An engine flows 300 kg/s at an exhaust velocity of 2,900 m/s. What's the thrust?", "aero_rocket_thrust",
  "F", mdot="300 kg/s", ve="2900 m/s")
Q("Isp for mdot 150 kg/s, ve 3100 m/s, exit pressure 60 kPa, ambient 101.325 kPa, exit area 0.9 m²?",
  "aero_rocket_thrust", "Isp", mdot="150 kg/s", ve="3100 m/s", pe="60 kPa", pa="101.325 kPa", Ae="0.9 m^2")

# =====================================================================================
section("refusals: another field or no capability")
R("How much fuel does a Boeing 737-800 burn per hour?", OUT_OF_SCOPE)
R("hey can u convert 250 knots to km/h", OUT_OF_SCOPE)
R("What's the weather going to be like at Heathrow tomorrow morning?", OUT_OF_SCOPE)
R("How long until a satellite at 300 km decays and re-enters?", OUT_OF_SCOPE)
R("How much does a ticket on a suborbital space flight cost these days?", OUT_OF_SCOPE)
R("what's the price of jet a-1 per gallon right now", OUT_OF_SCOPE)
R("Can you convert 1013 hPa into inches of mercury please?", OUT_OF_SCOPE)
R("Quick one: what's the METAR for KJFK at the moment?", OUT_OF_SCOPE)
R("how many lbs in 50 kg", OUT_OF_SCOPE)
R("What's the fuel consumption of an A320neo on a London to Madrid flight?", OUT_OF_SCOPE)
R("Hi! What's the best wine to pair with salmon?", OUT_OF_SCOPE)
R("How do I calculate the bending stress in a wing spar under a 20 kN·m moment?", OUT_OF_SCOPE)
R("What's the half-life of carbon-14?", OUT_OF_SCOPE)
R("What's the orbital decay time of a cubesat at 400 km, roughly?", OUT_OF_SCOPE)
R("Could you tell me how much a Cessna 172 costs second hand?", OUT_OF_SCOPE)

section("refusals: a needed value is missing")
R("What's the stall speed of a 1,000 kg plane with a 15 m² wing at sea level?", MISSING, "aero_stall_speed",
  W="1000 kg-wt", S="15 m^2", h="0 m")
R("Range of a jet at 450 kt, L/D 17, going from 600 kN to 450 kN?", MISSING, "aero_breguet_range_jet",
  V="450 kt", LD=17, W0="600 kN", W1="450 kN")
R("We're still climbing to our cruise altitude. What will the air density be up there in the standard atmosphere?",
  MISSING)
R("density alt at a pressure altitude of 6000 ft?", MISSING, "aero_density_altitude", hp="6000 ft")
R("Isp 300 s and a start mass of 50 t, what's the delta-v?", MISSING, "aero_rocket_delta_v", Isp="300 s",
  m0="50 t")
R("How fast does a satellite in a circular orbit around the Earth travel?", MISSING)
R("turn radius at 150 kt?", MISSING, "aero_level_turn_bank", V="150 kt")
R("What's the Mach number behind a normal shock in air?", MISSING)
R("takeoff roll for a 12 kN plane, S 16 m2, thrust 3 kN?", MISSING, "aero_takeoff_ground_roll", W="12 kN",
  S="16 m^2", T="3 kN")
R("Hover power for a 500 kg helicopter at sea level, density 1.225 kg/m3?", MISSING, "aero_actuator_disk_hover",
  T="500 kg-wt", rho="1.225 kg/m^3")
R("c* for a chamber at 3300 K with gamma 1.2?", MISSING, "aero_characteristic_velocity", Tc="3300 K",
  gamma=1.2)
R("what's my TAS at 250 KCAS?", MISSING, "aero_true_airspeed_from_calibrated", CAS="250 kt")

section("refusals: impossible inputs")
R("Stall speed for W = 10 kN, S = 12 m², CLmax = 8, at sea level?", INVALID, "aero_stall_speed", W="10 kN",
  S="12 m^2", CLmax=8, h="0 m")
R("What's the speed of a circular orbit at 60 km altitude?", INVALID, "aero_circular_orbit", h="60 km")
R("ISA temperature at 80 km please", INVALID, "aero_isa_properties", h="80 km")
R("normal shock at mach 0.7, downstream mach?", INVALID, "aero_normal_shock", M1=0.7)
R("Jet endurance with L/D 15, c 1.6e-5 kg/(N s), from 400 kN to 450 kN?", INVALID, "aero_breguet_endurance_jet",
  c="1.6e-5 kg/(N*s)", LD=15, W0="400 kN", W1="450 kN")
R("delta-v for Isp 300 s with 2000 kg at ignition and 3000 kg at burnout?", INVALID, "aero_rocket_delta_v",
  Isp="300 s", m0="2000 kg", mf="3000 kg")
R("wing loading for a 600 kN plane with zero wing area", INVALID, "aero_wing_loading", W="600 kN", S="0 m^2")
R("A/A* = 0.6, subsonic, what Mach?", INVALID, "aero_mach_from_area_ratio", ar=0.6, regime="subsonic")
R("Turn radius for a level turn at 100 m/s with a load factor of 0.8?", INVALID, "aero_level_turn_load_factor",
  V="100 m/s", n=0.8)
R("max L/D for CD0 0.02, AR 9 and an Oswald factor of 1.3?", INVALID, "aero_drag_polar_optimum", CD0=0.02, AR=9,
  e=1.3)
R("How far does a glider with an L/D of 150 go from 2000 m?", INVALID, "aero_glide_range", dh="2000 m", LD=150)
R("sun synchronous inclination for a circular orbit at 7500 km?", INVALID, "aero_sun_synchronous_inclination",
  h="7500 km")


def main():
    header = [
        "# Held-out questions as people talk them: greetings and thanks around the question, requests,",
        "# homework and exam problems with values the calculation does not need, pilots' talk, lower-case chat,",
        "# non-native English, numbers in words and in 35,000 / 35 000 / 35k forms, units spelled out.",
        "# Written from the model pack's capability descriptions alone, without reading the question reader.",
        "# Generated by heldout_talk_questions.py; expected values from heldout_questions_physics.py.",
        "#",
        "# Each question is followed by '    KEY OUTPUT = VALUE' (SI units, or the unit the output's name",
        "# carries) and '    # inputs', or by '    refused: REASON'.",
    ]
    path = os.path.join(HERE, "heldout_talk_questions.txt")
    with open(path, "w") as out:
        out.write(CORPUS.render(header))
    print(CORPUS.counts())


if __name__ == "__main__":
    main()
