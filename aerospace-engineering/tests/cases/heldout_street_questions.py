"""Held-out corpus of aerospace questions as people on a normal day type them.

A student stuck on homework, a private pilot before a flight, a model-rocket hobbyist, an
engineer checking a number in a hurry, someone curious after an article, a non-native
speaker: often more than one sentence, a greeting or a thank-you around the question,
values in any order and any unit spelling, numbers written 35,000 / 35 000 / 35k / 3.5e4 /
in words, now and then a value the calculation does not need, a typo in a long word, or the
question word last. Written from the model pack's capability descriptions alone,
independent of the question reader. Expected values come from heldout_questions_physics.py.

    python3 heldout_street_questions.py       regenerate heldout_street_questions.txt
"""

import os

import heldout_questions_physics as phys
from heldout_corpus import HERE, INVALID, MISSING, OUT_OF_SCOPE, Corpus

CORPUS = Corpus(phys, refusal_inputs=True)
Q, R, section = CORPUS.Q, CORPUS.R, CORPUS.section

# =====================================================================================
section("standard atmosphere")
Q("Hi! I'm flying tomorrow and got curious. What's the air temperature at 8,500 feet on a standard day?",
  "aero_isa_properties", "T", h="8500 ft")
Q("my prof gave us a table to fill in and im stuck on one row: pressure in the standard atmosphere at 6 km. "
  "what do i put?", "aero_isa_properties", "p", h="6 km")
Q("Quick q, density of air at 35 000 ft ISA? thx", "aero_isa_properties", "rho", h="35000 ft")
Q("I read an article saying sound travels slower up high. How fast is the speed of sound at twenty "
  "thousand metres?", "aero_isa_properties", "a", h="20000 m")
Q("Hello, I am mechanical student from Brazil. Please, which is the density ratio at altitude 3000 m in "
  "standard atmosphere?", "aero_isa_properties", "sigma", h="3000 m")
Q("Checking a spreadsheet in a hurry: pressure ratio delta at 41k ft, standard atmosphere?",
  "aero_isa_properties", "delta", h="41000 ft")
Q("At 25 km in the standard atmosphere, what's the dynamic viscosity? Need it for a Reynolds number later.",
  "aero_isa_properties", "mu", h="25 km")
Q("can u tell me the temprature ratio theta at 5000 ft pls", "aero_isa_properties", "theta", h="5000 ft")
Q("Our club balloon burst at 32 km. Out of curiosity, how cold is the standard atmoshpere there, in kelvin?",
  "aero_isa_properties", "T", h="32 km")
Q("Good evening. For a geometric altitude of 1.5e4 m, what is the geopotential height the standard "
  "atmosphere tables use?", "aero_geopotential_altitude", "H", h="15000 m")

Q("I need the geopotential altitude for a geometric height of 60 km, please.",
  "aero_geopotential_altitude", "H", h="60 km")
Q("How much weaker is gravity at 400 km up? like what is g there", "aero_geopotential_altitude", "g",
  h="400 km")
Q("Homework: a sounding rocket reaches 120 km geometric altitude. By how many metres does the geopotential "
  "altitude differ from the geometric one?", "aero_geopotential_altitude", "dH", h="120 km")

Q("Hey, altimeter question. If the static pressure outside is 70 kPa, what pressure altitude is that in "
  "feet?", "aero_pressure_altitude", "h_ft", p="70 kPa")
Q("The weather station says the pressure is 850 hPa. What's the pressure altitude in metres?",
  "aero_pressure_altitude", "h", p="850 hPa")
Q("i measured 24.5 inHg with my little sensor on a hike. what altitude does that correspond to in the "
  "standard atmosphere", "aero_pressure_altitude", "h", p="24.5 inHg")
Q("For a static pressure of 10 psi, what is the standard temperature at that pressure altitude?",
  "aero_pressure_altitude", "T_std", p="10 psi")

Q("Pre-flight check: field elevation gives pressure altitude 5,000 ft and the OAT is 30 °C. What's my "
  "density altitude?", "aero_density_altitude", "h_rho_ft", hp="5000 ft", T="30 degC")
Q("Hot day at the strip, pressure altitude 2000 ft, OAT 95 degrees Fahrenheit, wind 10 kt. Density altitude "
  "in feet?", "aero_density_altitude", "h_rho_ft", hp="2000 ft", T="95 degF")
Q("Could you work out the actual air density at pressure altitude 1500 m with outside air temperature "
  "of 25 C?", "aero_density_altitude", "rho", hp="1500 m", T="25 degC")
Q("density altitude check before departure: PA 7500 ft, temp 10 celsius. whats the density altitude in "
  "metres", "aero_density_altitude", "h_rho", hp="7500 ft", T="10 degC")
Q("Pressure altitude 3,000 m, outside temperature minus 5 °C: what is the density ratio sigma?",
  "aero_density_altitude", "sigma", hp="3000 m", T="-5 degC")

Q("We cruise at 250 m/s at 11 km. What's the Mach?", "aero_flight_condition", "M", V="250 m/s", h="11 km")
Q("Good morning, could you tell me the dynamic pressure for 180 knots true at 10,000 ft?",
  "aero_flight_condition", "q", V="180 kt", h="10000 ft")
Q("Doing a wind-tunnel-vs-flight comparison. Chord 1.5 m, flying at 70 m/s at 2 km altitude. What Reynolds "
  "number is that?", "aero_flight_condition", "Re", V="70 m/s", h="2 km", L="1.5 m")
Q("what's the equivalent airspeed in knots if I'm doing 450 KTAS at FL350", "aero_flight_condition", "EAS_kt",
  V="450 kt", h="35000 ft")
Q("An airliner flies at 900 km/h at 10 000 m. My teacher asks for the Mach number. Its wing span is 35 m "
  "if that matters.", "aero_flight_condition", "M", V="900 km/h", h="10000 m")

# =====================================================================================
section("airspeeds")
Q("Pilots of the forum, help: TAS 150 kt at pressure altitude 8000 ft, standard temperature. What will the "
  "ASI read as calibrated airspeed in knots?", "aero_calibrated_airspeed", "CAS_kt", V="150 kt", hp="8000 ft")
Q("im doing a flight test report. true airspeed 220 m/s, pressure altitude 9 km, OAT -45 C. need the CAS "
  "in m/s", "aero_calibrated_airspeed", "CAS", V="220 m/s", hp="9 km", T="-45 degC")
Q("For 300 knots true at FL250 in standard air, what is the impact pressure qc?",
  "aero_calibrated_airspeed", "qc", V="300 kt", hp="25000 ft")

Q("Hi there, I'll be flying at 120 KIAS at 9,500 ft pressure altitude, OAT 5 °C. What's my true airspeed in "
  "knots? Assume no instrument error.", "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="120 kt",
  hp="9500 ft", T="5 degC")
Q("quick one: 280 KCAS at FL330 standard day, what mach is that", "aero_true_airspeed_from_calibrated", "M",
  CAS="280 kt", hp="33000 ft")
Q("Calibrated airspeed two hundred knots, pressure altitude 12 000 ft, standard temperature. True airspeed "
  "in metres per second please.", "aero_true_airspeed_from_calibrated", "TAS", CAS="200 kt", hp="12000 ft")

Q("I read that Concorde's nose got hot from air friction. If a plane flies at 600 m/s where the outside "
  "air is 217 K, what is the total temperature?", "aero_total_temperature", "T0", V="600 m/s", T="217 K")
Q("How much does ram heating raise the temperature at 250 m/s when the OAT is -50 °C?",
  "aero_total_temperature", "dT", V="250 m/s", T="-50 degC")
Q("hey, static air temp 230 kelvin and TAS 480 knots - whats the total air temperature",
  "aero_total_temperature", "T0", V="480 kt", T="230 K")

Q("Lab report help: our pitot-static probe reads a static pressure of 50 kPa and a total pressure of "
  "80 kPa. What is the Mach number?", "aero_mach_from_pitot", "M", p="50 kPa", pt="80 kPa")
Q("The pitot reads 3.2 bar while static is 1 bar in our supersonic tunnel. Mach?", "aero_mach_from_pitot",
  "M", p="1 bar", pt="3.2 bar")
Q("static 26.5 kPa, pitot total 36 kPa, air. what mach number are we flying", "aero_mach_from_pitot", "M",
  p="26.5 kPa", pt="36 kPa")

# =====================================================================================
section("aerodynamics")
Q("My textbook says an elliptic wing has aspect ratio 8 and sits at 5 degrees from zero lift. What's its "
  "lift coefficient?", "aero_elliptic_wing_lifting_line", "CL", AR=8, alpha="5 deg")
Q("For an elliptical wing of aspect ratio 6 at 4 deg angle of attack from zero lift, what is the induced "
  "drag coefficient? Thanks in advance!", "aero_elliptic_wing_lifting_line", "CDi", AR=6, alpha="4 deg")
Q("lifting line question - AR 10, 3 deg from zero lift, airfoil slope about 6.0 per radian. what is the "
  "wing lift curve slope per radian?", "aero_elliptic_wing_lifting_line", "CL_alpha", AR=10, alpha="3 deg",
  a0=6.0)
Q("Glider wing, elliptic, aspect ratio 20, 6 degrees from zero lift. How big is the induced angle in "
  "degrees?", "aero_elliptic_wing_lifting_line", "alpha_i_deg", AR=20, alpha="6 deg")

Q("Hello! Using thin airfoil theory, what's the lift coefficient of a NACA 2412 at 4 degrees angle of attack?",
  "aero_naca4_thin_airfoil", "CL", m=0.02, p=0.4, alpha="4 deg")
Q("im stuck on this one: NACA 4412 at 5 degrees, thin airfoil theory. first part asks the zero-lift angle, "
  "what is it?", "aero_naca4_thin_airfoil", "alpha_L0_deg", m=0.04, p=0.4, alpha="5 deg")
Q("Thin airfoil theory, NACA 2415, alpha 3°. Moment coefficient about the quarter chord, please.",
  "aero_naca4_thin_airfoil", "Cm_c4", m=0.02, p=0.4, alpha="3 deg")
Q("What is the leading-edge moment coefficient of a NACA 6409 at 2 degrees by thin airfoil theory?",
  "aero_naca4_thin_airfoil", "Cm_le", m=0.06, p=0.4, alpha="2 deg")

Q("Exam prep: the minimum pressure coefficient on an airfoil at low speed is -0.43. Using the "
  "Prandtl-Glauert rule, what is its critical Mach number?", "aero_critical_mach", "M_cr", Cp0=-0.43,
  rule="prandtl-glauert")
Q("Cp min incompressible = -0.6, karman-tsien correction. critical mach?", "aero_critical_mach", "M_cr",
  Cp0=-0.6, rule="karman-tsien")
Q("Could you work out the critical pressure coefficient for an airfoil whose low-speed minimum Cp is -1.0, "
  "with the Karman-Tsien rule?", "aero_critical_mach", "Cp_cr", Cp0=-1.0, rule="karman-tsien")

# =====================================================================================
section("stability")
Q("Hi, stability homework. Wing-body aerodynamic centre at 0.25 chord, wing lift slope 4.8 per rad, tail "
  "slope 4.0 per rad, tail area ratio 0.2, tail arm 3 chords, downwash gradient 0.4, cg at 0.3 chord. "
  "Where's the neutral point?", "aero_neutral_point", "h_n", h_ac=0.25, a_w=4.8, a_t=4.0, St_S=0.2, lt_c=3.0,
  deps=0.4, h_cg=0.3)
Q("What is the static margin? h_ac 0.24, a_w 5.2 /rad, a_t 4.2 /rad, St/S 0.18, lt/c 3.5, de/da 0.45, "
  "cg 0.28c, tail efficiency 0.9", "aero_neutral_point", "SM", h_ac=0.24, a_w=5.2, a_t=4.2, St_S=0.18,
  lt_c=3.5, deps=0.45, h_cg=0.28, eta_t=0.9)
Q("For my RC plane design: ac at 25% chord, cg at 20%, wing slope 4.5 per radian, tail slope 3.8 per radian, "
  "tail is 15% of the wing area and 4 chords behind, downwash gradient 0.35. What's Cm_alpha of the whole "
  "airplane?", "aero_neutral_point", "Cm_alpha", h_ac=0.25, h_cg=0.20, a_w=4.5, a_t=3.8, St_S=0.15, lt_c=4.0,
  deps=0.35)

# =====================================================================================
section("propellers and rotors")
Q("I'm building a drone that should hover with 20 N of thrust from a 0.4 m rotor in air of 1.225 kg/m3. "
  "What's the ideal induced power?", "aero_actuator_disk_hover", "P_ideal", T="20 N", D="0.4 m",
  rho="1.225 kg/m^3")
Q("Helicopter question: 12 m rotor diameter, 25 kN thrust, sea-level density 1.225. What is the induced "
  "velocity at the disk in hover?", "aero_actuator_disk_hover", "v_i", D="12 m", T="25 kN",
  rho="1.225 kg/m^3")
Q("hover, thrust 4000 lbf, rotor 30 ft across, density 0.002377 slug/ft^3 - whats the far wake velocity",
  "aero_actuator_disk_hover", "w", T="4000 lbf", D="30 ft", rho="0.002377 slug/ft^3")

Q("Momentum theory for a propeller: 2 m diameter, 3 kN thrust, flying 60 m/s, air density 1.1. What's "
  "the ideal propulsive efficiency?", "aero_actuator_disk_forward", "eta_ideal", D="2 m", T="3 kN",
  V="60 m/s", rho="1.1 kg/m^3")
Q("Could you tell me the ideal power for a 1.8 m prop making 1500 N at 50 m/s in air of density "
  "1.225 kg/m^3?", "aero_actuator_disk_forward", "P_ideal", D="1.8 m", T="1500 N", V="50 m/s",
  rho="1.225 kg/m^3")
Q("prop 1.9 m, thrust 2.2 kN, airspeed 40 m/s, rho 1.2 kg/m3. induced velocity at the disc?",
  "aero_actuator_disk_forward", "v_i", D="1.9 m", T="2.2 kN", V="40 m/s", rho="1.2 kg/m^3")

# =====================================================================================
section("aircraft performance")
Q("Hi, a Cessna-type plane weighs 10,700 N and has 16.2 m² of wing. What's the wing loading?",
  "aero_wing_loading", "wing_loading", W="10700 N", S="16.2 m^2")
Q("2,550 lb airplane, 174 sq ft wing. Wing loading in psf please?", "aero_wing_loading", "wing_loading_psf",
  W="2550 lb", S="174 ft^2")
Q("my glider is 450 kg with 15 m2 wings, whats the wing loading in kg per m2", "aero_wing_loading",
  "wing_loading_kg_m2", W="450 kg-wt", S="15 m^2")

Q("Homework: 60 kN jet, wing area 25 m², flying at 150 m/s at 3000 m. Required lift coefficient?",
  "aero_level_flight_lift_coefficient", "CL", W="60 kN", S="25 m^2", V="150 m/s", h="3000 m")
Q("What CL do I need in level flight? Weight 12 000 N, S = 16 m², 55 m/s at sea level.",
  "aero_level_flight_lift_coefficient", "CL", W="12000 N", S="16 m^2", V="55 m/s", h="0 m")
Q("level flight at 250 kt, FL200, weight 30,000 lb, wing area 300 sq ft. dynamic pressure?",
  "aero_level_flight_lift_coefficient", "q", W="30000 lb", S="300 ft^2", V="250 kt", h="20000 ft")

Q("Good morning! My plane weighs 1100 kg, wing area 16 m², CLmax 1.6. What's the stall speed at sea level "
  "in knots?", "aero_stall_speed", "V_stall_kt", W="1100 kg-wt", S="16 m^2", CLmax=1.6, h="0 m")
Q("Stall speed at 5000 ft for 9 kN weight, 12 m^2 wing, max lift coefficient 1.4? in m/s",
  "aero_stall_speed", "V_stall", W="9 kN", S="12 m^2", CLmax=1.4, h="5000 ft")
Q("im a student pilot and curious, if the plane is 2400 lbs, wing 170 sq ft, clmax 1.5, at 6000 ft, what is "
  "the stall EAS", "aero_stall_speed", "EAS_stall", W="2400 lb", S="170 ft^2", CLmax=1.5, h="6000 ft")

Q("Induced drag please: W = 50 kN, S = 30 m², V = 100 m/s, 2 km altitude, AR 9, e 0.8.",
  "aero_induced_drag", "Di", W="50 kN", S="30 m^2", V="100 m/s", h="2 km", AR=9, e=0.8)
Q("My prof gave us: weight 80,000 N, wing area 40 m^2, aspect ratio 7.5, Oswald 0.85, speed 120 m/s at "
  "4000 m, and the CD0 is 0.025. What's the induced drag coefficient?", "aero_induced_drag", "CDi",
  W="80000 N", S="40 m^2", AR=7.5, e=0.85, V="120 m/s", h="4000 m")
Q("power lost to induced drag for a 1200 kg plane, 16 m2, 40 m/s at sea level, AR 7.4, e 0.78?",
  "aero_induced_drag", "P_induced", W="1200 kg-wt", S="16 m^2", V="40 m/s", h="0 m", AR=7.4, e=0.78)

Q("Drag polar CD = 0.02 + K CL² with aspect ratio 8 and e = 0.8. What's the maximum L/D?",
  "aero_drag_polar_optimum", "LD_max", CD0=0.02, AR=8, e=0.8)
Q("cd0 0.03, AR 6, oswald 0.75 -- lift coefficient for min drag?", "aero_drag_polar_optimum", "CL_md",
  CD0=0.03, AR=6, e=0.75)
Q("Hi! For a prop plane with CD0 0.025, aspect ratio 7 and e 0.82, which CL gives minimum power?",
  "aero_drag_polar_optimum", "CL_mp", CD0=0.025, AR=7, e=0.82)
Q("What L/D do you get flying at minimum power, with CD0 = 0.022, AR = 9, e = 0.8?",
  "aero_drag_polar_optimum", "LD_mp", CD0=0.022, AR=9, e=0.8)

Q("Business jet, 100 kN, S 40 m², CD0 0.02, AR 8, e 0.8, at 10 km. What's the minimum-drag speed?",
  "aero_min_drag_power_speeds", "V_md", W="100 kN", S="40 m^2", CD0=0.02, AR=8, e=0.8, h="10 km")
Q("need the minimum drag in newtons for W 12 kN, S 15 m2, cd0 0.028, ar 7, e 0.8, sea level",
  "aero_min_drag_power_speeds", "D_min", W="12 kN", S="15 m^2", CD0=0.028, AR=7, e=0.8, h="0 m")
Q("At 1500 m, a 10,000 N motorglider with 14 m² wing, CD0 0.018, aspect ratio 15 and e 0.85: at what speed "
  "is power required a minimum?", "aero_min_drag_power_speeds", "V_mp", W="10000 N", S="14 m^2", CD0=0.018,
  AR=15, e=0.85, h="1500 m")
Q("Could you give me the minimum power required, W = 15 kN, S = 18 m^2, CD0 = 0.025, AR = 8, e = 0.8, "
  "h = 3000 m?", "aero_min_drag_power_speeds", "P_min", W="15 kN", S="18 m^2", CD0=0.025, AR=8, e=0.8,
  h="3000 m")

Q("Engine failure scenario for my CFI checkride: I'm at 6,000 ft AGL and my glide ratio is 9 to 1. How far "
  "can I glide in km?", "aero_glide_range", "range_km", dh="6000 ft", LD=9)
Q("A glider with L/D 40 loses 1000 m. How far does it go, in metres?", "aero_glide_range", "range",
  dh="1000 m", LD=40)
Q("glide angle in degrees if L/D is 12?? losing 2000 ft", "aero_glide_range", "glide_angle_deg",
  dh="2000 ft", LD=12)
Q("Paraglider at 25 km/h with glide ratio 8.5, starting 800 m above the landing field. What's the sink "
  "rate?", "aero_glide_range", "sink_rate", dh="800 m", LD=8.5, V="25 km/h")
Q("How long can I stay up gliding from 3000 ft with an L/D of 10 at 65 knots?", "aero_glide_range", "time",
  dh="3000 ft", LD=10, V="65 kt")

Q("Hi, what is the turn radius at 120 knots with 30 degrees of bank?", "aero_level_turn_bank", "R",
  V="120 kt", phi="30 deg")
Q("Steep turns tomorrow: 45° bank at 100 kt. Load factor?", "aero_level_turn_bank", "n", V="100 kt",
  phi="45 deg")
Q("rate of turn in deg per sec, 250 km/h, bank 20 deg", "aero_level_turn_bank", "omega_deg", V="250 km/h",
  phi="20 deg")
Q("Level turn at 200 m/s and 60 degrees of bank. How many seconds for a full 360?", "aero_level_turn_bank",
  "t_360", V="200 m/s", phi="60 deg")

Q("A fighter pulls 4 g in a level turn at 250 m/s. What's its turn radius?", "aero_level_turn_load_factor",
  "R", V="250 m/s", n=4)
Q("What bank angle do I need for a 2 g level turn at 150 knots?", "aero_level_turn_load_factor", "phi_deg",
  V="150 kt", n=2)
Q("load factor 3, speed 180 m/s, level turn - turn rate in rad/s?", "aero_level_turn_load_factor", "omega",
  V="180 m/s", n=3)

Q("Jet trainer, weight 50 kN, wing 20 m², thrust 15 kN at sea level, CD0 0.02, AR 6, e 0.8. What's the max "
  "climb angle?", "aero_max_climb_angle_jet", "gamma_max_deg", W="50 kN", S="20 m^2", T="15 kN", CD0=0.02,
  AR=6, e=0.8, h="0 m")
Q("For the steepest climb of a jet: W 40,000 lb, S 350 sq ft, T 12,000 lbf, cd0 0.018, AR 7, e 0.82, at "
  "5000 ft. At what speed should I fly?", "aero_max_climb_angle_jet", "V", W="40000 lb", S="350 ft^2",
  T="12000 lbf", CD0=0.018, AR=7, e=0.82, h="5000 ft")
Q("Rate of climb at the max climb angle? Jet 80 kN weight, wing 35 m2, thrust 25 kN at 2 km, CD0 0.022, "
  "AR 8, e 0.8", "aero_max_climb_angle_jet", "RC", W="80 kN", S="35 m^2", T="25 kN", h="2 km", CD0=0.022,
  AR=8, e=0.8)

Q("What's the maximum rate of climb of a jet weighing 90 kN, S = 30 m², T = 30 kN, CD0 = 0.02, AR = 7, "
  "e = 0.8 at sea level?", "aero_max_rate_of_climb_jet", "RC_max", W="90 kN", S="30 m^2", T="30 kN",
  CD0=0.02, AR=7, e=0.8, h="0 m")
Q("Hi, stuck on problem 6.12. Jet, 60 kN, S 25 m^2, thrust 18 kN at 3 km, CD0 0.018, AR 8, e 0.85, "
  "max takeoff weight is 70 kN. Speed for best rate of climb?", "aero_max_rate_of_climb_jet", "V",
  W="60 kN", S="25 m^2", T="18 kN", h="3 km", CD0=0.018, AR=8, e=0.85)
Q("climb angle at best rate of climb for a jet, W=45kN S=22m2 T=14kN sea level cd0 0.02 AR 6 e 0.8",
  "aero_max_rate_of_climb_jet", "gamma_deg", W="45 kN", S="22 m^2", T="14 kN", h="0 m", CD0=0.02, AR=6,
  e=0.8)

Q("My Piper: 2400 lb, 170 sq ft, 180 hp engine, prop efficiency 0.8, CD0 0.027, AR 7.3, e 0.75. What's the "
  "best rate of climb at sea level, in m/s?", "aero_max_rate_of_climb_prop", "RC_max", W="2400 lb",
  S="170 ft^2", P="180 hp", eta=0.8, CD0=0.027, AR=7.3, e=0.75, h="0 m")
Q("Prop plane 12 kN, S 16 m², 120 kW shaft power, eta 0.82, CD0 0.025, AR 8, e 0.8, at 2000 m altitude. "
  "Speed for max rate of climb?", "aero_max_rate_of_climb_prop", "V", W="12 kN", S="16 m^2", P="120 kW",
  eta=0.82, CD0=0.025, AR=8, e=0.8, h="2000 m")
Q("max RoC for prop aircraft at 5000 ft pls: W 3000 lb S 180 ft2 P 230 hp eta 0.85 cd0 0.025 AR 7.5 e 0.8",
  "aero_max_rate_of_climb_prop", "RC_max", W="3000 lb", S="180 ft^2", P="230 hp", eta=0.85, CD0=0.025,
  AR=7.5, e=0.8, h="5000 ft")

Q("What's the absolute ceiling of a jet weighing 100 kN, 40 m² wing, sea-level thrust 30 kN, CD0 0.02, "
  "AR 8, e 0.8?", "aero_absolute_ceiling_jet", "h_abs", W="100 kN", S="40 m^2", T0="30 kN", CD0=0.02, AR=8,
  e=0.8)
Q("absolute ceiling in feet, jet: W 20,000 lbf, S 250 ft², T0 6000 lbf, CD0 0.02, AR 6, e 0.8",
  "aero_absolute_ceiling_jet", "h_abs_ft", W="20000 lbf", S="250 ft^2", T0="6000 lbf", CD0=0.02, AR=6, e=0.8)
Q("At the absolute ceiling, what density ratio? W=150kN S=60m2 T0=40kN CD0 .018 AR 9 e .85",
  "aero_absolute_ceiling_jet", "sigma", W="150 kN", S="60 m^2", T0="40 kN", CD0=0.018, AR=9, e=0.85)

Q("Hello! Service ceiling (100 ft/min) for a jet of 100 kN weight, 40 m², sea-level thrust 30 kN, CD0 0.02, "
  "AR 8, e 0.8?", "aero_service_ceiling_jet", "h_s", W="100 kN", S="40 m^2", T0="30 kN", CD0=0.02, AR=8,
  e=0.8, RCs="100 ft/min")
Q("Service ceiling in ft where climb drops to 0.5 m/s: W 60 kN, S 25 m2, T0 20 kN, cd0 0.02, AR 7, e 0.8",
  "aero_service_ceiling_jet", "h_s_ft", W="60 kN", S="25 m^2", T0="20 kN", CD0=0.02, AR=7, e=0.8,
  RCs="0.5 m/s")

Q("How long to climb from sea level to 20,000 ft if max rate of climb at sea level is 2000 ft/min and the "
  "absolute ceiling is 30,000 ft?", "aero_time_to_climb", "t_min", RC0="2000 ft/min", Hc="30000 ft",
  h1="0 ft", h2="20000 ft")
Q("time to climb, seconds: RC at sea level 12 m/s, absolute ceiling 9000 m, from 1000 m to 6000 m",
  "aero_time_to_climb", "t", RC0="12 m/s", Hc="9000 m", h1="1000 m", h2="6000 m")

Q("Take-off roll please: jet 200 kN weight, S 90 m², thrust 70 kN, rolling friction 0.02, CL 0.3, CD 0.03 "
  "on the ground, lift-off 75 m/s, sea-level airfield.", "aero_takeoff_ground_roll", "s", W="200 kN",
  S="90 m^2", T="70 kN", mu=0.02, CL=0.3, CD=0.03, VLO="75 m/s", h="0 m")
Q("Our strip is at 4000 ft. Weight 2400 lb, wing 174 sq ft, static thrust about 600 lbf, mu 0.04, ground "
  "CL 0.4, CD 0.05, lift off at 55 knots. How long is the ground roll in metres?",
  "aero_takeoff_ground_roll", "s", W="2400 lb", S="174 ft^2", T="600 lbf", mu=0.04, CL=0.4, CD=0.05,
  VLO="55 kt", h="4000 ft")
Q("how many seconds is the takeoff run? W 50kN S 30m2 T 15kN mu .03 CL .5 CD .06 VLO 50 m/s h 500 m",
  "aero_takeoff_ground_roll", "t", W="50 kN", S="30 m^2", T="15 kN", mu=0.03, CL=0.5, CD=0.06, VLO="50 m/s",
  h="500 m")

Q("Landing roll at sea level: 180 kN weight, 80 m² wing, touchdown 65 m/s, braking mu 0.4, ground CL 0.2, "
  "CD 0.1, no reversers. How far?", "aero_landing_ground_roll", "s", W="180 kN", S="80 m^2", VTD="65 m/s",
  mu=0.4, CL=0.2, CD=0.1, h="0 m")
Q("With 30 kN of reverse thrust, what's the landing distance? W 180 kN, S 80 m2, field at 1500 ft, "
  "touchdown 130 kt, braking 0.4, CL 0.2, CD 0.1", "aero_landing_ground_roll", "s", Tr="30 kN", W="180 kN",
  S="80 m^2", h="1500 ft", VTD="130 kt", mu=0.4, CL=0.2, CD=0.1)
Q("landing ground roll time? 10 kN plane, 15 m2, 30 m/s touchdown, mu 0.3, CL 0.1, CD 0.07, sea level",
  "aero_landing_ground_roll", "t", W="10 kN", S="15 m^2", VTD="30 m/s", mu=0.3, CL=0.1, CD=0.07, h="0 m")

Q("Breguet range: cruise 230 m/s, TSFC 0.6 per hour, L/D 16, from 700 kN down to 560 kN. How far in km?",
  "aero_breguet_range_jet", "R_km", V="230 m/s", c="0.6 1/h", LD=16, W0="700 kN", W1="560 kN")
Q("A jet cruises at 450 knots with an SFC of 0.55 lb/lbf/hr and L/D 17. Takeoff weight 150,000 lb, landing "
  "110,000 lb. What's the range in metres?", "aero_breguet_range_jet", "R", V="450 kt", c="0.55 1/h",
  LD=17, W0="150000 lb", W1="110000 lb")
Q("how long is the flight in hours, 240 m/s, c 1.6e-5 kg/(N*s), L/D 15, 500 kN start, 400 kN end",
  "aero_breguet_range_jet", "t_h", V="240 m/s", c="1.6e-5 kg/(N*s)", LD=15, W0="500 kN", W1="400 kN")

Q("Endurance of a jet with TSFC 0.7 /h, L/D 14, starting at 60 kN and ending at 45 kN? In hours please.",
  "aero_breguet_endurance_jet", "E_h", c="0.7 1/h", LD=14, W0="60 kN", W1="45 kN")
Q("surveillance drone, jet engine, c = 18 mg/(N*s), L/D 20, weights 12 kN -> 9 kN. endurance seconds?",
  "aero_breguet_endurance_jet", "E", c="18 mg/(N*s)", LD=20, W0="12 kN", W1="9 kN")

Q("Prop plane range by Breguet: eta 0.85, SFC 0.45 lb/(hp*h), L/D 12, 2900 lb to 2500 lb. Range in km?",
  "aero_breguet_range_prop", "R_km", eta=0.85, c="0.45 lb/(hp*h)", LD=12, W0="2900 lb", W1="2500 lb")
Q("Hi! Could you work out the range of a turboprop: propeller efficiency 0.8, specific fuel consumption "
  "0.3 kg/(kW*h), L/D 15, initial weight 200 kN, final weight 170 kN? Answer in metres.",
  "aero_breguet_range_prop", "R", eta=0.8, c="0.3 kg/(kW*h)", LD=15, W0="200 kN", W1="170 kN")

Q("How much fuel (kg) do I need for 3000 km at 230 m/s with TSFC 0.6 1/h and L/D 16, starting at 600 kN?",
  "aero_jet_fuel_for_range", "mf", R="3000 km", V="230 m/s", c="0.6 1/h", LD=16, W0="600 kN")
Q("Jet, 1500 nautical miles at 440 kt, SFC 0.65 lb/lbf/h, L/D 15, takeoff weight 90,000 lbf. What is the "
  "landing weight?", "aero_jet_fuel_for_range", "W1", R="1500 nmi", V="440 kt", c="0.65 1/h", LD=15,
  W0="90000 lbf")
Q("fuel weight in N to fly 2000 km, V 220 m/s, c 1.7e-5 kg/N/s, L/D 14, W0 400 kN",
  "aero_jet_fuel_for_range", "Wf", R="2000 km", V="220 m/s", c="1.7e-5 kg/(N*s)", LD=14, W0="400 kN")

Q("Constant altitude and constant CL cruise: W0 600 kN, W1 480 kN, S 120 m², at 11,000 m, CL 0.5, CD 0.03, "
  "TSFC 0.6 /h. What range in km?", "aero_jet_range_constant_altitude", "R_km", W0="600 kN", W1="480 kN",
  S="120 m^2", h="11000 m", CL=0.5, CD=0.03, c="0.6 1/h")
Q("For that kind of cruise (fixed altitude 9 km, CL 0.45, CD 0.028), wing 90 m2, weights 400 kN to 330 kN, "
  "c 1.7e-5 kg/(N*s): how many hours?", "aero_jet_range_constant_altitude", "t_h", h="9 km", CL=0.45,
  CD=0.028, S="90 m^2", W0="400 kN", W1="330 kN", c="1.7e-5 kg/(N*s)")

Q("Propeller aircraft endurance at constant altitude: eta 0.8, c 0.5 lb/(hp*h), CL 0.7, CD 0.04, S 16 m², "
  "2000 m, W0 11 kN, W1 9.5 kN. In hours?", "aero_prop_endurance_constant_altitude", "E_h", eta=0.8,
  c="0.5 lb/(hp*h)", CL=0.7, CD=0.04, S="16 m^2", h="2000 m", W0="11 kN", W1="9.5 kN")
Q("loiter time in seconds for a prop drone: prop eff 0.75, psfc 0.35 kg/(kW*h), CL 0.9 CD 0.05, wing 5 m2, "
  "1000 m, from 2 kN to 1.6 kN", "aero_prop_endurance_constant_altitude", "E", eta=0.75, c="0.35 kg/(kW*h)",
  CL=0.9, CD=0.05, S="5 m^2", h="1000 m", W0="2 kN", W1="1.6 kN")

Q("Flight planning: TAS 110 kt, true course 090, wind from 040 at 20 kt. What heading do I fly?",
  "aero_wind_triangle", "heading_deg", TAS="110 kt", course="90 deg", wind_from="40 deg",
  wind_speed="20 kt")
Q("Ground speed? TAS 140 knots, course 270, wind 300 at 25 knots", "aero_wind_triangle", "GS_kt",
  TAS="140 kt", course="270 deg", wind_from="300 deg", wind_speed="25 kt")
Q("hey whats my wind correction angle, TAS 95 kt, course 180, wind from 225 at 15 kt",
  "aero_wind_triangle", "wca_deg", TAS="95 kt", course="180 deg", wind_from="225 deg", wind_speed="15 kt")
Q("Drone flying 15 m/s airspeed, wants to go due north (course 0), wind from the west (270) at 5 m/s. "
  "Ground speed in m/s?", "aero_wind_triangle", "GS", TAS="15 m/s", course="0 deg", wind_from="270 deg",
  wind_speed="5 m/s")

# =====================================================================================
section("compressible flow")
Q("Isentropic flow at Mach 2: what's the stagnation-to-static pressure ratio?", "aero_isentropic_flow",
  "p0_p", M=2.0)
Q("my textbook says at M 0.8 the temperature ratio T0/T is ... what exactly?", "aero_isentropic_flow",
  "T0_T", M=0.8)
Q("Area ratio A/A* for Mach 3 in air?", "aero_isentropic_flow", "A_Astar", M=3.0)
Q("Hello, for helium (gamma 1.667) at Mach 1.5, what's rho0/rho?", "aero_isentropic_flow", "rho0_rho",
  M=1.5, gamma=1.667)

Q("A nozzle section has A/A* = 2.5. Supersonic branch - what's the Mach number?",
  "aero_mach_from_area_ratio", "M", ar=2.5, regime="supersonic")
Q("subsonic solution for area ratio 1.8, whats the Mach", "aero_mach_from_area_ratio", "M", ar=1.8,
  regime="subsonic")
Q("For an area ratio of 4 on the supersonic side, what's the static to stagnation pressure ratio?",
  "aero_mach_from_area_ratio", "p_p0", ar=4.0, regime="supersonic")

Q("In the lab, p0/p = 3. Mach number?", "aero_mach_from_pressure_ratio", "M", pr=3.0)
Q("Stagnation over static pressure is 1.5, air. Could you give me the area ratio at that Mach?",
  "aero_mach_from_pressure_ratio", "A_Astar", pr=1.5)

Q("Normal shock at Mach 2. What's the Mach behind it?", "aero_normal_shock", "M2", M1=2.0)
Q("homework: normal shock, M1 = 3, find the static pressure ratio p2/p1", "aero_normal_shock", "p2_p1",
  M1=3.0)
Q("Stagnation pressure loss across a normal shock at Mach 1.5 - what's p02/p01?", "aero_normal_shock",
  "p02_p01", M1=1.5)
Q("Pitot tube in a Mach 2.5 stream: what's p02/p1 behind the normal shock?", "aero_normal_shock", "p02_p1",
  M1=2.5)
Q("density ratio across a normal shock at mach 4?", "aero_normal_shock", "rho2_rho1", M1=4.0)

Q("A normal shock raises the static pressure 4.5 times. What was the upstream Mach?",
  "aero_normal_shock_from_pressure_ratio", "M1", p21=4.5)
Q("pressure ratio across normal shock is 10. temperature ratio T2/T1?",
  "aero_normal_shock_from_pressure_ratio", "T2_T1", p21=10.0)

Q("Wedge of 10 degrees half-angle in a Mach 2 flow. Weak shock wave angle?", "aero_oblique_shock",
  "beta_deg", M1=2.0, theta="10 deg")
Q("Oblique shock, M1 = 3, deflection 15°, weak solution. Mach after the shock?", "aero_oblique_shock", "M2",
  M1=3.0, theta="15 deg")
Q("Strong shock solution at Mach 2.5 with 20 deg deflection. p2/p1?", "aero_oblique_shock", "p2_p1",
  M1=2.5, theta="20 deg", branch="strong")
Q("wedge 12 deg, mach 1.8 freestream - normal Mach component upstream of the weak shock?",
  "aero_oblique_shock", "Mn1", M1=1.8, theta="12 deg")

Q("Shock wave angle 40° at Mach 2.2. What deflection angle does that give?",
  "aero_oblique_shock_from_wave_angle", "theta_deg", M1=2.2, beta="40 deg")
Q("im stuck: M1 = 3, wave angle 30 degrees, need the pressure ratio across the oblique shock",
  "aero_oblique_shock_from_wave_angle", "p2_p1", M1=3.0, beta="30 deg")

Q("What's the maximum deflection angle for an attached oblique shock at Mach 2?",
  "aero_max_deflection_angle", "theta_max_deg", M1=2.0)
Q("At Mach 3, at max deflection, what's the shock wave angle?", "aero_max_deflection_angle", "beta_deg",
  M1=3.0)

Q("Prandtl-Meyer angle for Mach 2.5?", "aero_prandtl_meyer", "nu_deg", M=2.5)
Q("Hi, what is the prandtl meyer function at M = 1.8 in degrees", "aero_prandtl_meyer", "nu_deg", M=1.8)

Q("If the Prandtl-Meyer angle is 26.38 degrees, what Mach number is that?", "aero_mach_from_prandtl_meyer",
  "M", nu="26.38 deg")
Q("Mach number for a Prandtl Meyer function of 50 deg please", "aero_mach_from_prandtl_meyer", "M",
  nu="50 deg")

Q("Supersonic flow at Mach 2 turns away by 10 degrees around a corner. Downstream Mach?",
  "aero_expansion_fan", "M2", M1=2.0, theta="10 deg")
Q("expansion fan, M1 1.5, turning 15 deg, what's the pressure ratio p2/p1", "aero_expansion_fan", "p2_p1",
  M1=1.5, theta="15 deg")
Q("Mach 3 flow expands around a 20° corner - temperature ratio T2/T1?", "aero_expansion_fan", "T2_T1",
  M1=3.0, theta="20 deg")

Q("Fanno flow: inlet Mach 0.3, what's the 4fL*/D?", "aero_fanno_flow", "fLD", M=0.3)
Q("pipe flow with friction, M = 2, what is p/p*?", "aero_fanno_flow", "p_pstar", M=2.0)
Q("Fanno, Mach 0.5, stagnation pressure ratio p0/p0*?", "aero_fanno_flow", "p0_p0star", M=0.5)

Q("Good day, in my course of gas dynamics we have Rayleigh flow with Mach 0.4. How much is T0/T0*? Thank "
  "you very much.", "aero_rayleigh_flow", "T0_T0star", M=0.4)
Q("heat addition in a duct, Mach 2.5, what's p/p* for rayleigh flow", "aero_rayleigh_flow", "p_pstar",
  M=2.5)
Q("Rayleigh line, M = 0.6: static temperature ratio T/T*?", "aero_rayleigh_flow", "T_Tstar", M=0.6)

# =====================================================================================
section("nozzles")
Q("Our blowdown tunnel: reservoir 500 kPa, 300 K, throat 10 cm². What's the mass flow rate?",
  "aero_choked_mass_flow", "mdot", p0="500 kPa", T0="300 K", A="10 cm^2")
Q("choked flow of nitrogen, R 296.8 J/(kg*K), gamma 1.4, stagnation 2 MPa and 290 K, throat 1 cm2. mass "
  "flow?", "aero_choked_mass_flow", "mdot", R="296.8 J/(kg*K)", gamma=1.4, p0="2 MPa", T0="290 K",
  A="1 cm^2")
Q("What is the throat pressure p* if the stagnation pressure is 7 bar, air at 20 °C, throat 50 mm²?",
  "aero_choked_mass_flow", "p_star", p0="7 bar", T0="20 degC", A="50 mm^2")
Q("sonic velocity at the throat, air, T0 = 400 K, p0 300 kPa, A 2 cm2?", "aero_choked_mass_flow", "V_star",
  T0="400 K", p0="300 kPa", A="2 cm^2")

Q("Converging-diverging nozzle, exit/throat area 3, reservoir 1 MPa, back pressure 600 kPa. Where is the "
  "shock, as A/A*?", "aero_nozzle_normal_shock", "As_At", eps=3.0, pc="1 MPa", pb="600 kPa")
Q("CD nozzle with area ratio 2.5, p0 = 500 kPa, back pressure 350 kPa: exit Mach number?",
  "aero_nozzle_normal_shock", "Me", eps=2.5, pc="500 kPa", pb="350 kPa")
Q("Mach just before the normal shock inside the nozzle? eps 2, pc 200 kPa, pb 150 kPa",
  "aero_nozzle_normal_shock", "M1", eps=2.0, pc="200 kPa", pb="150 kPa")

# =====================================================================================
section("rocket propulsion")
Q("Chamber at 3500 K, products 22 g/mol, gamma 1.2. What's c*?", "aero_characteristic_velocity", "c_star",
  Tc="3500 K", Mw="22 g/mol", gamma=1.2)
Q("hobby motor, Tc 1600 K, molar mass 40 kg/kmol, gamma 1.13, characteristic velocity?",
  "aero_characteristic_velocity", "c_star", Tc="1600 K", Mw="40 kg/kmol", gamma=1.13)
Q("vandenkerckhove function for gamma 1.25? Tc 3000 K, Mw 20 g/mol", "aero_characteristic_velocity", "Gamma",
  gamma=1.25, Tc="3000 K", Mw="20 g/mol")

Q("Ideal exhaust velocity: Tc 3200 K, M 24 g/mol, γ 1.22, chamber 7 MPa, exit 100 kPa?",
  "aero_ideal_exhaust_velocity", "ve", Tc="3200 K", Mw="24 g/mol", gamma=1.22, pc="7 MPa", pe="100 kPa")
Q("What Isp can I expect ideally? Chamber temp 3400 K, 21 g/mol, gamma 1.2, pc 10 MPa, pe 50 kPa",
  "aero_ideal_exhaust_velocity", "Isp", Tc="3400 K", Mw="21 g/mol", gamma=1.2, pc="10 MPa", pe="50 kPa")
Q("exit mach for chamber pressure 2 MPa expanded to 0.1 MPa, gamma 1.25, Tc 2800 K, Mw 23",
  "aero_ideal_exhaust_velocity", "Me", pc="2 MPa", pe="0.1 MPa", gamma=1.25, Tc="2800 K", Mw="23 g/mol")

Q("Optimum expansion ratio for pc 7 MPa at sea level (101.325 kPa), gamma 1.2?", "aero_optimum_area_ratio",
  "eps", pc="7 MPa", pa="101.325 kPa", gamma=1.2)
Q("Upper stage, chamber 5 MPa, ambient 10 kPa, γ 1.25. Ideal thrust coefficient?", "aero_optimum_area_ratio",
  "CF", pc="5 MPa", pa="10 kPa", gamma=1.25)

R("Thrust coefficient for eps 20, pc 5 MPa, pa 1 atm, gamma 1.2?", INVALID, "aero_thrust_coefficient",
  eps=20.0, pc="5 MPa", pa="1 atm", gamma=1.2)
Q("vacuum CF for a nozzle with expansion ratio 40, gamma 1.22, chamber 6 MPa", "aero_thrust_coefficient",
  "CF_vac", eps=40.0, gamma=1.22, pc="6 MPa", pa="0 Pa")
R("pe/pc for area ratio 10 and gamma 1.3? pc 3 MPa, pa 101 kPa", INVALID, "aero_thrust_coefficient",
  eps=10.0, gamma=1.3, pc="3 MPa", pa="101 kPa")

Q("Engine: pc 7 MPa, Tc 3300 K, 22 g/mol, gamma 1.2, throat 0.01 m², eps 15, sea level 101.3 kPa. Thrust?",
  "aero_rocket_engine_performance", "F", pc="7 MPa", Tc="3300 K", Mw="22 g/mol", gamma=1.2, At="0.01 m^2",
  eps=15.0, pa="101.3 kPa")
Q("Same kind of engine in vacuum: pc 5 MPa, Tc 3000 K, Mw 20, γ 1.25, throat 50 cm², expansion 40. Isp?",
  "aero_rocket_engine_performance", "Isp", pc="5 MPa", Tc="3000 K", Mw="20 g/mol", gamma=1.25,
  At="50 cm^2", eps=40.0, pa="0 Pa")
Q("propellant mass flow for pc 3 MPa, Tc 2900 K, 24 g/mol, gamma 1.2, At 20 cm2, eps 8, pa 1 atm",
  "aero_rocket_engine_performance", "mdot", pc="3 MPa", Tc="2900 K", Mw="24 g/mol", gamma=1.2,
  At="20 cm^2", eps=8.0, pa="1 atm")

Q("I need 100 kN of thrust at sea level (1 atm): pc 7 MPa, Tc 3300 K, Mw 22, gamma 1.2, eps 12. What "
  "throat area?", "aero_throat_area_for_thrust", "At", F="100 kN", pc="7 MPa", Tc="3300 K", Mw="22 g/mol",
  gamma=1.2, eps=12.0, pa="1 atm")
Q("Vacuum engine for 25 kN, chamber 4 MPa, 3100 K, 21 g/mol, gamma 1.22, area ratio 50: exit area?",
  "aero_throat_area_for_thrust", "Ae", F="25 kN", pc="4 MPa", Tc="3100 K", Mw="21 g/mol", gamma=1.22,
  eps=50.0, pa="0 Pa")

# =====================================================================================
section("rockets")
Q("Model rocket motor burns 0.05 kg/s with exhaust at 800 m/s. Thrust?", "aero_rocket_thrust", "F",
  mdot="0.05 kg/s", ve="800 m/s")
Q("engine flows 250 kg/s, exhaust 2900 m/s, exit pressure 80 kPa, ambient 101 kPa, exit area 1.2 m². "
  "thrust in kN", "aero_rocket_thrust", "F_kN", mdot="250 kg/s", ve="2900 m/s", pe="80 kPa", pa="101 kPa",
  Ae="1.2 m^2")
Q("What is the specific impulse for mass flow 12 kg/s and exhaust speed 2500 m/s?", "aero_rocket_thrust",
  "Isp", mdot="12 kg/s", ve="2500 m/s")
Q("Pressure thrust term: pe 60 kPa, pa 20 kPa, Ae 0.5 m², mdot 100 kg/s, ve 3000 m/s?",
  "aero_rocket_thrust", "F_pressure", pe="60 kPa", pa="20 kPa", Ae="0.5 m^2", mdot="100 kg/s", ve="3000 m/s")

# =====================================================================================
section("rocket performance")
Q("Hi! My rocket has Isp 300 s, starts at 500 kg and burns out at 200 kg. Delta-v?", "aero_rocket_delta_v",
  "dv", Isp="300 s", m0="500 kg", mf="200 kg")
Q("model rocket, isp 80 s, mass 0.12 kg full, 0.095 kg empty. how much delta v",
  "aero_rocket_delta_v", "dv", Isp="80 s", m0="0.12 kg", mf="0.095 kg")
Q("A stage of 30 t lift-off mass and 8 t burnout with specific impulse 310 seconds - what's its Δv?",
  "aero_rocket_delta_v", "dv", m0="30 t", mf="8 t", Isp="310 s")

Q("I need 3.5 km/s from a stage with Isp 320 s and burnout mass 2000 kg. How much propellant?",
  "aero_propellant_for_delta_v", "mp", dv="3.5 km/s", Isp="320 s", mf="2000 kg")
Q("Mass ratio needed for 9 km/s with Isp 450 s? dry mass 10 t", "aero_propellant_for_delta_v", "R",
  dv="9 km/s", Isp="450 s", mf="10 t")
Q("lift off mass to get 2000 m/s out of an Isp 250 s motor with 50 kg at burnout?",
  "aero_propellant_for_delta_v", "m0", dv="2000 m/s", Isp="250 s", mf="50 kg")

Q("Vertical launch, Isp 250 s, 100 kg to 40 kg, burn time 30 s. Burnout speed with gravity loss?",
  "aero_delta_v_gravity_loss", "v_b", Isp="250 s", m0="100 kg", mf="40 kg", tb="30 s")
Q("how much velocity is lost to gravity if the burn lasts 2 minutes? isp 290 s, 20 t to 7 t",
  "aero_delta_v_gravity_loss", "loss", tb="2 min", Isp="290 s", m0="20 t", mf="7 t")
Q("On Mars (g = 3.71 m/s²), Isp 310 s, mass from 1500 kg to 900 kg in 60 s. Burnout velocity?",
  "aero_delta_v_gravity_loss", "v_b", g="3.71 m/s^2", Isp="310 s", m0="1500 kg", mf="900 kg", tb="60 s")

Q("Sounding rocket straight up: Isp 230 s, 1000 kg to 400 kg, burn 40 s. Max altitude ignoring drag?",
  "aero_vertical_rocket_trajectory", "h_max", Isp="230 s", m0="1000 kg", mf="400 kg", tb="40 s")
Q("water rocket-ish problem from class: Isp 100 s, 2 kg to 1.5 kg, 3 s burn, no drag. height at burnout?",
  "aero_vertical_rocket_trajectory", "h_b", Isp="100 s", m0="2 kg", mf="1.5 kg", tb="3 s")
Q("My model rocket: Isp 90 s, 0.5 kg at liftoff, 0.42 kg at burnout, 1.8 s burn. When does it reach apogee?",
  "aero_vertical_rocket_trajectory", "t_apex", Isp="90 s", m0="0.5 kg", mf="0.42 kg", tb="1.8 s")

Q("Three identical stages, total delta-v 9 km/s, Isp 350 s, structural coefficient 0.1. Payload fraction?",
  "aero_identical_stages_payload", "payload_fraction", n=3, dv="9 km/s", Isp="350 s", eps=0.1)
Q("2 identical stages, 7000 m/s, isp 300 s, eps 0.08 - payload ratio lambda?",
  "aero_identical_stages_payload", "lam", n=2, dv="7000 m/s", Isp="300 s", eps=0.08)
Q("How many kg of rocket per kg of payload? four equal stages, Δv 10 km/s, Isp 320 s, structure 0.12",
  "aero_identical_stages_payload", "gross_per_payload", n=4, dv="10 km/s", Isp="320 s", eps=0.12)

Q("Two-stage rocket: stage 1 Isp 280 s, 120 t at ignition and 45 t at burnout; stage 2 Isp 340 s, 30 t at "
  "ignition and 9 t at burnout. Total delta-v?", "aero_multistage_delta_v", "dv", Isp=[280, 340],
  m0=[120000, 30000], mf=[45000, 9000])
Q("Isp [290, 320, 450], m0 [200000, 50000, 12000] kg, mf [80000, 18000, 4000] kg. total dv pls",
  "aero_multistage_delta_v", "dv", Isp=[290, 320, 450], m0=[200000, 50000, 12000], mf=[80000, 18000, 4000])

Q("Optimal staging: Isp 300 and 450 s, structural coefficients 0.1 and 0.12, delta-v 9.5 km/s, payload "
  "1000 kg. Total lift-off mass?", "aero_optimal_staging", "m0", Isp=[300, 450], eps=[0.1, 0.12],
  dv="9.5 km/s", m_pl="1000 kg")
Q("best split for three stages, isp 290/330/420 s, eps 0.08/0.1/0.12, need 9000 m/s, 500 kg payload. "
  "what payload fraction", "aero_optimal_staging", "payload_fraction", Isp=[290, 330, 420],
  eps=[0.08, 0.1, 0.12], dv="9000 m/s", m_pl="500 kg")

# =====================================================================================
section("orbits")
Q("Hi! How fast does the ISS go? It orbits at about 420 km.", "aero_circular_orbit", "v", h="420 km")
Q("orbital period in minutes at 550 km (starlink altitude i think)", "aero_circular_orbit", "T_min",
  h="550 km")
Q("How many times a day does a satellite at 800 km go around the Earth?", "aero_circular_orbit",
  "revs_per_day", h="800 km")

Q("What altitude gives a 12-hour orbit?", "aero_altitude_for_period", "h_km", T="12 h")
Q("I want a 100 minute circular orbit. What altitude in km?", "aero_altitude_for_period", "h_km",
  T="100 min")
Q("orbit with a period of one sidereal day, 86164 s - how fast is the satellite moving?",
  "aero_altitude_for_period", "v", T="86164 s")

Q("Escape velocity from the surface of the Earth?", "aero_escape_speed", "v_esc", h="0 km")
Q("From a 300 km parking orbit, how much extra speed do I need to escape?", "aero_escape_speed", "dv",
  h="300 km")
Q("whats the escape velocty at 1000 km altitude", "aero_escape_speed", "v_esc", h="1000 km")

Q("Total delta-v for a bi-elliptic transfer from 300 km to 40,000 km via an apoapsis of 100,000 km?",
  "aero_bielliptic_transfer", "dv", h1="300 km", h2="40000 km", hb="100000 km")
Q("Hohmann from LEO 200 km to GEO 35,786 km - total delta-v?", "aero_bielliptic_transfer", "dv_hohmann",
  h1="200 km", h2="35786 km", hb="35786 km")
Q("bi elliptic 500 km to 50000 km, intermediate 150000 km, how many days does it take",
  "aero_bielliptic_transfer", "t_days", h1="500 km", h2="50000 km", hb="150000 km")
Q("First burn of a bi-elliptic transfer from 400 km to 60 000 km with apoapsis 200 000 km?",
  "aero_bielliptic_transfer", "dv1", h1="400 km", h2="60000 km", hb="200000 km")

Q("Ground station coverage: satellite at 700 km, min elevation 10 degrees. Earth central angle?",
  "aero_satellite_coverage", "lambda_deg", h="700 km", eps_min="10 deg")
Q("slant range from a ground station to a sat at 1200 km at 5 deg elevation", "aero_satellite_coverage",
  "slant_range", h="1200 km", eps_min="5 deg")
Q("What fraction of the Earth can a satellite at 20,000 km see, down to the horizon?",
  "aero_satellite_coverage", "coverage", h="20000 km")
Q("Nadir angle to the edge of coverage for 500 km altitude, 15 deg minimum elevation?",
  "aero_satellite_coverage", "nadir_deg", h="500 km", eps_min="15 deg")

Q("J2 regression of the node for a circular orbit at 600 km, inclination 98 degrees, in deg/day?",
  "aero_j2_nodal_regression", "raan_rate_deg_day", hp="600 km", i="98 deg")
Q("Nodal precession rate of the ISS (about 415 km, 51.6°)? degrees per day please",
  "aero_j2_nodal_regression", "raan_rate_deg_day", hp="415 km", i="51.6 deg")
Q("elliptical orbit perigee 300 km apogee 3000 km inclined 28.5 deg, nodal drift in rad/s?",
  "aero_j2_nodal_regression", "raan_rate", hp="300 km", ha="3000 km", i="28.5 deg")

Q("Molniya-type orbit with 500 km perigee, 39,000 km apogee, 63.4° inclination. Apsidal rotation?",
  "aero_j2_apsidal_rotation", "argp_rate_deg_day", hp="500 km", ha="39000 km", i="63.4 deg")
Q("how fast does the argument of perigee rotate, perigee 250 km apogee 1000 km, i 30 deg, deg per day",
  "aero_j2_apsidal_rotation", "argp_rate_deg_day", hp="250 km", ha="1000 km", i="30 deg")

Q("Please I want to know which inclination is needed for make a sun-synchronous orbit at 700 km height.",
  "aero_sun_synchronous_inclination", "i_deg", h="700 km")
Q("sun synch at 500 km: inclinaton?", "aero_sun_synchronous_inclination", "i_deg", h="500 km")
Q("For a sun-synchronous orbit at 800 km, what's the period in minutes?", "aero_sun_synchronous_inclination",
  "period_min", h="800 km")

Q("Lambert problem: r1 = [7000, 0, 0] km, r2 = [0, 8000, 0] km, time of flight 1 hour, prograde. What's "
  "the transfer angle?", "aero_lambert_problem", "dtheta_deg", r1=[7000, 0, 0], r2=[0, 8000, 0], tof="1 h")
Q("retrograde lambert: from [8000, 0, 0] km to [0, 9000, 0] km in 2 hours, transfer angle in degrees",
  "aero_lambert_problem", "dtheta_deg", r1=[8000, 0, 0], r2=[0, 9000, 0], tof="2 h", direction="retrograde")

# =====================================================================================
section("re-entry")
Q("Capsule: 5000 kg, CD 1.3, area 12 m². What's the ballistic coefficient?", "aero_ballistic_coefficient",
  "beta", m="5000 kg", CD=1.3, A="12 m^2")
Q("ballistic coeficient in psf for a 300 kg probe, cd 1.1, 1.5 m2 area", "aero_ballistic_coefficient",
  "beta_psf", m="300 kg", CD=1.1, A="1.5 m^2")

Q("Ballistic entry at 7.5 km/s, 5 degrees below horizontal, 4000 kg, CD 1.2, area 10 m². Peak g-load?",
  "aero_ballistic_entry_peak_deceleration", "n_max", VE="7.5 km/s", gamma_e="5 deg", m="4000 kg", CD=1.2,
  A="10 m^2")
Q("At what altitude is deceleration highest? Entry 11 km/s at 8 deg, 3000 kg, CD 1.3, 8 m2",
  "aero_ballistic_entry_peak_deceleration", "h_peak", VE="11 km/s", gamma_e="8 deg", m="3000 kg", CD=1.3,
  A="8 m^2")
Q("entry speed 7800 m/s, flight path -2 deg, 1200 kg, cd 1, A 3 m2: speed at peak deceleration?",
  "aero_ballistic_entry_peak_deceleration", "V_peak", VE="7800 m/s", gamma_e="2 deg", m="1200 kg", CD=1.0,
  A="3 m^2")

Q("Entry vehicle 2000 kg, CD 1.5, 4 m², entry at 7 km/s and 10°. Speed at 30 km altitude?",
  "aero_ballistic_entry_velocity", "V", m="2000 kg", CD=1.5, A="4 m^2", VE="7 km/s", gamma_e="10 deg",
  h="30 km")
Q("deceleration in g at 40 km for a 500 kg probe, cd 1.2, 1 m2, entering at 7.5 km/s at 6 degrees",
  "aero_ballistic_entry_velocity", "n", h="40 km", m="500 kg", CD=1.2, A="1 m^2", VE="7.5 km/s",
  gamma_e="6 deg")

# =====================================================================================
section("numbers in words, shorthand and the question word last")
Q("Just read about the U-2 flying at seventy thousand feet. How low is the air pressure up there in the "
  "standard atmosphere?", "aero_isa_properties", "p", h="70000 ft")
Q("engineer in a hurry: ISA pressure at 3.5e4 m?", "aero_isa_properties", "p", h="35000 m")
Q("Altimeter set to 29.92, the field is at 3.5e3 ft pressure altitude and it's 27 C outside. Density "
  "altitude in feet pls", "aero_density_altitude", "h_rho_ft", hp="3500 ft", T="27 degC")
Q("Pressure altitude six thousand five hundred feet, outside air twenty degrees Celsius. What's the "
  "density altitude?", "aero_density_altitude", "h_rho_ft", hp="6500 ft", T="20 degC")
Q("My altimeter shows the field's static pressure as 29.50 inHg. Pressure altitude in feet?",
  "aero_pressure_altitude", "h_ft", p="29.50 inHg")
Q("If I'm doing two hundred knots true at 12k ft, whats my mach", "aero_flight_condition", "M", V="200 kt",
  h="12000 ft")
Q("OAT at FL390 is -56.5 C and I'm doing 470 kt true. Total air temperature in kelvin?",
  "aero_total_temperature", "T0", V="470 kt", T="-56.5 degC")
Q("V speeds question from a student pilot: my C172 weighs 2,300 lbs, wing 174 ft², CLmax 1.5 flaps up. "
  "I know the POH says 48 KIAS, but what does the theory give for the stall speed in knots at 3,000 ft?",
  "aero_stall_speed", "V_stall_kt", W="2300 lb", S="174 ft^2", CLmax=1.5, h="3000 ft")
Q("Turn radius at 90 KTAS with 25 degrees of bank, in metres?", "aero_level_turn_bank", "R", V="90 kt",
  phi="25 deg")
Q("Departing runway 27, course 265, wind 310 at 18 kt, TAS one hundred and five knots. Heading to fly?",
  "aero_wind_triangle", "heading_deg", course="265 deg", wind_from="310 deg", wind_speed="18 kt",
  TAS="105 kt")
Q("The static pressure jumps 2.8 times across a normal shock. Upstream Mach?",
  "aero_normal_shock_from_pressure_ratio", "M1", p21=2.8)
Q("Orbit at four hundred kilometres - what's the period in minutes? thanks a lot", "aero_circular_orbit",
  "T_min", h="400 km")
Q("Twelve thousand kilograms at liftoff, three thousand at burnout, Isp two hundred eighty seconds. "
  "Delta-v, thanks!", "aero_rocket_delta_v", "dv", m0="12000 kg", mf="3000 kg", Isp="280 s")
Q("How fast would something have to go to escape Earth starting from geostationary height, 35,786 km?",
  "aero_escape_speed", "v_esc", h="35786 km")
Q("A 5 m rotor, 2 kN thrust, air density 1.0 kg/m³ at a high airfield. Ideal hover power, what is it?",
  "aero_actuator_disk_hover", "P_ideal", D="5 m", T="2 kN", rho="1.0 kg/m^3")

# =====================================================================================
section("refusals: a needed value missing")
R("Hi, what's the stall speed of my plane? It weighs 1100 kg and CLmax is 1.6.", MISSING,
  "aero_stall_speed", W="1100 kg-wt", CLmax=1.6)
R("whats the density altitude at pressure altitude 5000 ft?", MISSING, "aero_density_altitude",
  hp="5000 ft")
R("My rocket has Isp 250 s and starts at 40 kg. How much delta-v?", MISSING, "aero_rocket_delta_v",
  Isp="250 s", m0="40 kg")
R("Turn radius at 30 degrees bank please?", MISSING, "aero_level_turn_bank", phi="30 deg")
R("Breguet range for L/D 16 and TSFC 0.6 /h, cruise 230 m/s, starting weight 700 kN?", MISSING,
  "aero_breguet_range_jet", LD=16, c="0.6 1/h", V="230 m/s", W0="700 kN")
R("im stuck, the question gives a wedge at Mach 2.5 and asks for the oblique shock angle. what is it",
  MISSING, "aero_oblique_shock", M1=2.5)
R("Hover power for a 0.3 m rotor in sea level air (1.225 kg/m3)?", MISSING, "aero_actuator_disk_hover",
  D="0.3 m", rho="1.225 kg/m^3")
R("Can you tell me the wing loading of a plane with 16 m^2 of wing?", MISSING, "aero_wing_loading",
  S="16 m^2")
R("How much propellant for 4 km/s with an Isp of 300 s?", MISSING, "aero_propellant_for_delta_v",
  dv="4 km/s", Isp="300 s")
R("quick q: ground speed with TAS 120 kt and wind from 270 at 20 kt?", MISSING, "aero_wind_triangle",
  TAS="120 kt", wind_from="270 deg", wind_speed="20 kt")
R("Max L/D if CD0 is 0.025 and e is 0.8?", MISSING, "aero_drag_polar_optimum", CD0=0.025, e=0.8)
R("Choked mass flow through a 5 cm² throat with air at 400 kPa?", MISSING, "aero_choked_mass_flow",
  A="5 cm^2", p0="400 kPa")
R("Could you work out the Mach number from my pitot reading of 35 kPa total pressure?", MISSING,
  "aero_mach_from_pitot", pt="35 kPa")
R("whats the orbital period of a satellite", MISSING, "aero_circular_orbit")
R("Hey, density altitude check: OAT is 35 C at the field today, what's the DA?", MISSING,
  "aero_density_altitude", T="35 degC")
R("Normal shock question, what's the pressure ratio across it? thanks", MISSING, "aero_normal_shock")
R("Need the takeoff ground roll for a 2400 lb plane with a 174 sq ft wing at sea level.", MISSING,
  "aero_takeoff_ground_roll", W="2400 lb", S="174 ft^2", h="0 m")

section("refusals: another field or no capability")
R("How much fuel does a Boeing 737-800 burn per hour?", OUT_OF_SCOPE)
R("Can you convert 35,000 feet to metres?", OUT_OF_SCOPE)
R("what's the weather going to be at KJFK tomorrow morning", OUT_OF_SCOPE)
R("How long until a satellite at 350 km re-enters from orbital decay?", OUT_OF_SCOPE)
R("How much does a ticket to space on a suborbital flight cost these days?", OUT_OF_SCOPE)
R("What's the bending stress at the root of a wing spar carrying 50 kN at 3 m?", OUT_OF_SCOPE)
R("How long is the flight from London to New York?", OUT_OF_SCOPE)
R("hi, how many kilograms is 180 pounds", OUT_OF_SCOPE)
R("What's the price of a Cessna 172 new?", OUT_OF_SCOPE)
R("Will it rain at the airfield this afternoon? thinking of doing circuits", OUT_OF_SCOPE)
R("What is the fuel consumption of an A320 on a 2 hour flight?", OUT_OF_SCOPE)
R("Could you help me with the heat flux on the wall of a rocket combustion chamber at 7 MPa?", OUT_OF_SCOPE)
R("how do i convert knots to km/h", OUT_OF_SCOPE)
R("What's the fuel burn of a Cessna 172 at 65% power?", OUT_OF_SCOPE)
R("What's the crosswind limit of a Boeing 777?", OUT_OF_SCOPE)
R("How many g can a human survive in a centrifuge?", OUT_OF_SCOPE)
R("What's the price of jet fuel per gallon right now?", OUT_OF_SCOPE)
R("convert 1013 hPa to inHg please", OUT_OF_SCOPE)
R("What will the winds aloft be at FL180 over Denver tomorrow?", OUT_OF_SCOPE)

section("refusals: impossible inputs")
R("Normal shock at Mach 0.8: what's the downstream Mach?", INVALID, "aero_normal_shock", M1=0.8)
R("Prandtl-Meyer angle for Mach 0.5?", INVALID, "aero_prandtl_meyer", M=0.5)
R("Air density in the standard atmosphere at 80 km please", INVALID, "aero_isa_properties", h="80 km")
R("My rocket: Isp 200 s, starts at 10 kg and ends at 12 kg. Delta-v?", INVALID, "aero_rocket_delta_v",
  Isp="200 s", m0="10 kg", mf="12 kg")
R("Mach number for an area ratio of 0.5, supersonic branch?", INVALID, "aero_mach_from_area_ratio", ar=0.5,
  regime="supersonic")
R("Seven identical stages, 9 km/s, Isp 300 s, eps 0.1. payload fraction?", INVALID,
  "aero_identical_stages_payload", n=7, dv="9 km/s", Isp="300 s", eps=0.1)
R("normal shock with a pressure ratio of 0.7, upstream mach?", INVALID,
  "aero_normal_shock_from_pressure_ratio", p21=0.7)
R("Max deflection angle for an oblique shock at Mach 0.9?", INVALID, "aero_max_deflection_angle", M1=0.9)
R("Isentropic flow at Mach 25, what's p0/p?", INVALID, "aero_isentropic_flow", M=25.0)
R("Fanno flow at exactly Mach 1, what's 4fL*/D?", INVALID, "aero_fanno_flow", M=1.0)
R("Thrust coefficient for an area ratio of 0.8, gamma 1.2, pc 5 MPa, pa 1 atm?", INVALID,
  "aero_thrust_coefficient", eps=0.8, gamma=1.2, pc="5 MPa", pa="1 atm")
R("Geopotential altitude for a geometric height of 1500 km?", INVALID, "aero_geopotential_altitude",
  h="1500 km")
R("Ideal exhaust velocity: Tc 3000 K, 22 g/mol, gamma 1.2, chamber 5 MPa, exit pressure 0 Pa?", INVALID,
  "aero_ideal_exhaust_velocity", Tc="3000 K", Mw="22 g/mol", gamma=1.2, pc="5 MPa", pe="0 Pa")

# -------------------------------------------------------------------------------------
HEADER = [
    "# Held-out corpus of aerospace questions as people type them on a normal day: a student",
    "# stuck on homework, a pilot before a flight, a model-rocket hobbyist, an engineer in a",
    "# hurry, a curious reader, a non-native speaker; greetings and thanks, context first,",
    "# values in any order and unit spelling, numbers as 35,000 / 35 000 / 35k / 3.5e4 / in",
    "# words, the odd value not needed and the odd typo. Written from the model pack alone.",
    "# Generated by heldout_street_questions.py; expected values from heldout_questions_physics.py.",
    "# Each question is followed by `capability output = value` (SI) and its stated inputs,",
    "# or by `refused: reason`.",
]

if __name__ == "__main__":
    path = os.path.join(HERE, "heldout_street_questions.txt")
    with open(path, "w") as out:
        out.write(CORPUS.render(HEADER))
    print(CORPUS.counts())
