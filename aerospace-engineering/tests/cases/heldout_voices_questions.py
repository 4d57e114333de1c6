"""Held-out corpus of aerospace questions in many conversational voices.

Greetings and polite requests around the question, a sentence of context first,
homework and exam problems with values the calculation does not need, pilots'
talk (kt, ft, FL, KIAS, OAT, inHg), non-native English, lower-case chat with
abbreviations and the odd typo, numbers written 35,000 / 35 000 / 35k / in words,
units spelled out. Written from the model pack's capability descriptions alone,
independent of the question reader. Expected values come from
heldout_questions_physics.py.

    python3 heldout_voices_questions.py       regenerate heldout_voices_questions.txt
"""

import os

import heldout_questions_physics as phys
from heldout_corpus import HERE, INVALID, MISSING, OUT_OF_SCOPE, Corpus

CORPUS = Corpus(phys, refusal_inputs=True)
Q, R, section = CORPUS.Q, CORPUS.R, CORPUS.section

# =====================================================================================
section("standard atmosphere")
Q("Good morning! Could you tell me the air density at 18,000 ft in the standard atmosphere?",
  "aero_isa_properties", "rho", h="18000 ft")
Q("I would like to know the temperature of the standard atmosphere at 7 km altitude, thanks!",
  "aero_isa_properties", "T", h="7 km")
Q("quick one: speed of sound at 35k ft?", "aero_isa_properties", "a", h="35000 ft")
Q("what is the static pressure at eleven thousand metres in the ISA", "aero_isa_properties", "p", h="11000 m")
Q("Dear sir, I am student of aeronautic in Egypt. I want to know what is the density ratio sigma at the "
  "altitude of 4500 meter please.", "aero_isa_properties", "sigma", h="4500 m")
Q("Homework 2.3: An airplane is flying at 25 000 ft with a speed of 420 mph. Using the standard atmosphere, "
  "determine the pressure at that altitude.", "aero_isa_properties", "p", h="25000 ft")
Q("need the temperature ratio theta at 30 km for my report", "aero_isa_properties", "theta", h="30 km")
Q("Hey, what is the dynamic viscosity of air at 10,000 feet in standard conditions?",
  "aero_isa_properties", "mu", h="10000 ft")
Q("Can you tell me the ISA air density at sea level please?", "aero_isa_properties", "rho", h="0 m")
Q("Our weather balloon is at 40 km right now. What pressure does the standard atmosphere give up there?",
  "aero_isa_properties", "p", h="40 km")
Q("What's the outside air temp at 39,000 feet on a standard day?", "aero_isa_properties", "T", h="39000 ft")
Q("Exam problem: A research balloon floats at a geometric altitude of 32 km. Find the pressure ratio p/p0 "
  "of the standard atmosphere there.", "aero_isa_properties", "delta", h="32 km")
Q("how cold is it at 15km in the standard atmosphere", "aero_isa_properties", "T", h="15 km")
Q("Speed of sound at two thousand five hundred metres, ISA?", "aero_isa_properties", "a", h="2500 m")
Q("Please what is the density of air at height 1 200 m in international standard atmosphere? Thank you",
  "aero_isa_properties", "rho", h="1200 m")

Q("Hello! Please convert a geometric altitude of 80 km to geopotential height.",
  "aero_geopotential_altitude", "H", h="80 km")
Q("What is the acceleration due to gravity at an altitude of 300 kilometres?",
  "aero_geopotential_altitude", "g", h="300 km")
Q("difference between geometric and geopotential altitude at 60,000 ft?",
  "aero_geopotential_altitude", "dH", h="60000 ft")

Q("The static port reads 70 kPa. What is the pressure altitude?", "aero_pressure_altitude", "h", p="70 kPa")
Q("what pressure altitude corresponds to 500 hPa, in feet please", "aero_pressure_altitude", "h_ft",
  p="500 hPa")
Q("Pilot question: static pressure outside is 20.58 inHg, what's my pressure altitude in ft?",
  "aero_pressure_altitude", "h_ft", p="20.58 inHg")
Q("At what altitude in the standard atmosphere is the pressure 10 psi?", "aero_pressure_altitude", "h",
  p="10 psi")
Q("i measured 850 mbar on a mountain hike, whats the pressure altitude", "aero_pressure_altitude", "h",
  p="850 mbar")
Q("I need the standard temperature at the pressure altitude where the static pressure is 30 kPa.",
  "aero_pressure_altitude", "T_std", p="30 kPa")

Q("Density altitude check: pressure altitude 5,000 ft and OAT 30°C. What's the density altitude in feet?",
  "aero_density_altitude", "h_rho_ft", hp="5000 ft", T="30 degC")
Q("Hot day in Denver: pressure altitude 5400 ft, temperature 95 °F. What is the density altitude?",
  "aero_density_altitude", "h_rho", hp="5400 ft", T="95 degF")
Q("Could you work out the air density at a pressure altitude of 2000 m when the outside air temperature is "
  "25 degrees Celsius?", "aero_density_altitude", "rho", hp="2000 m", T="25 degC")
Q("high altitude strip, PA 8000ft, OAT +20C -> density alt in ft?", "aero_density_altitude", "h_rho_ft",
  hp="8000 ft", T="20 degC")
Q("Student from Vietnam: please calculate density altitude when pressure altitude is 1500 m and "
  "temperature is 298 K.", "aero_density_altitude", "h_rho", hp="1500 m", T="298 K")
Q("Winter morning, pressure altitude 3,000 ft and the OAT is minus 10 °C. What's the density ratio?",
  "aero_density_altitude", "sigma", hp="3000 ft", T="-10 degC")

Q("What is the Mach number of an aircraft flying at 250 m/s at 10 km altitude?", "aero_flight_condition", "M",
  V="250 m/s", h="10 km")
Q("Hi, what's the dynamic pressure for 300 kt true at 20,000 ft?", "aero_flight_condition", "q",
  V="300 kt", h="20000 ft")
Q("I need the equivalent airspeed in knots for a TAS of 480 kt at 35,000 ft.", "aero_flight_condition",
  "EAS_kt", V="480 kt", h="35000 ft")
Q("Reynolds number for a wing chord of 2.5 m at 180 m/s and 5000 m altitude?", "aero_flight_condition", "Re",
  V="180 m/s", h="5000 m", L="2.5 m")
Q("homework: a glider flies at 30 m/s at 1000 m. what mach is that", "aero_flight_condition", "M",
  V="30 m/s", h="1000 m")
Q("Exam: An airliner of mass 70 t cruises at 11 km at 240 m/s. Compute the dynamic pressure.",
  "aero_flight_condition", "q", V="240 m/s", h="11 km")
Q("whats the Re of a 0.3 m model wing at 50 metres per second at sea level", "aero_flight_condition", "Re",
  V="50 m/s", h="0 m", L="0.3 m")
Q("Flying at 900 km/h at 9 km - what is the equivalent airspeed?", "aero_flight_condition", "EAS",
  V="900 km/h", h="9 km")

# =====================================================================================
section("airspeeds")
Q("Pilot here: TAS 250 kt at 10,000 ft pressure altitude, standard day. What's my CAS in knots?",
  "aero_calibrated_airspeed", "CAS_kt", V="250 kt", hp="10000 ft")
Q("Cruising at FL250 with a true airspeed of 400 kt and OAT -40°C, what calibrated airspeed should I see?",
  "aero_calibrated_airspeed", "CAS", V="400 kt", hp="25000 ft", T="-40 degC")
Q("what's the impact pressure qc at 200 m/s true and 3000 m pressure altitude?", "aero_calibrated_airspeed",
  "qc", V="200 m/s", hp="3000 m")
Q("Calibrated airspeed for a true speed of 150 m/s at a pressure altitude of 4 km, ISA please.",
  "aero_calibrated_airspeed", "CAS", V="150 m/s", hp="4 km")
Q("can you tell me the true airspeed for 250 KIAS at FL300? assume ISA and no instrument error",
  "aero_true_airspeed_from_calibrated", "TAS", CAS="250 kt", hp="30000 ft")
Q("i'm indicating 120 knots at 8000 ft and the OAT is 5 C, what's my true airspeed in knots",
  "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="120 kt", hp="8000 ft", T="5 degC")
Q("What is the true airspeed corresponding to a calibrated airspeed of 150 m/s at a pressure altitude of 6 km?",
  "aero_true_airspeed_from_calibrated", "TAS", CAS="150 m/s", hp="6 km")
Q("Hello, for CAS 300 kt at 35,000 ft, what Mach number is that?", "aero_true_airspeed_from_calibrated", "M",
  CAS="300 kt", hp="35000 ft")
Q("Exam: A light aircraft with a wing span of 11 m flies at a calibrated airspeed of 180 km/h at a pressure "
  "altitude of 2,500 m where the temperature is 0 °C. Find its true airspeed.",
  "aero_true_airspeed_from_calibrated", "TAS", CAS="180 km/h", hp="2500 m", T="0 degC")
Q("What is the total air temperature when flying at 250 m/s with an outside air temperature of 220 K?",
  "aero_total_temperature", "T0", V="250 m/s", T="220 K")
Q("OAT -50°C, TAS 480 kt. What's the ram temperature rise?", "aero_total_temperature", "dT", V="480 kt",
  T="-50 degC")
Q("quick one - stagnation temperature for 900 km/h in air at 230 K?", "aero_total_temperature", "T0",
  V="900 km/h", T="230 K")
Q("The pitot tube reads 120 kPa while the static pressure is 95 kPa. What's the Mach number?",
  "aero_mach_from_pitot", "M", p="95 kPa", pt="120 kPa")
Q("A pitot probe on a supersonic aircraft measures a total pressure of 250 kPa where the static pressure is "
  "50 kPa. Find the flight Mach number.", "aero_mach_from_pitot", "M", p="50 kPa", pt="250 kPa")
Q("pitot 30 psi static 14.7 psi mach?", "aero_mach_from_pitot", "M", p="14.7 psi", pt="30 psi")

# =====================================================================================
section("aerodynamics")
Q("For an elliptic wing of aspect ratio 8 at 5 degrees angle of attack, what lift coefficient does "
  "lifting-line theory give?", "aero_elliptic_wing_lifting_line", "CL", AR=8, alpha="5 deg")
Q("Homework: elliptical wing, AR = 6, section lift slope 6.0 per rad, alpha = 4°. Find the induced drag "
  "coefficient.", "aero_elliptic_wing_lifting_line", "CDi", AR=6, alpha="4 deg", a0=6.0)
Q("lift curve slope of a finite elliptic wing with aspect ratio 10 at 3 deg angle of attack?",
  "aero_elliptic_wing_lifting_line", "CL_alpha", AR=10, alpha="3 deg")
Q("Please, what is induced angle of attack for elliptic wing with aspect ratio 7 at angle 6 degree?",
  "aero_elliptic_wing_lifting_line", "alpha_i_deg", AR=7, alpha="6 deg")
Q("Using thin airfoil theory, what's the lift coefficient of a NACA 2412 at 4 degrees?",
  "aero_naca4_thin_airfoil", "CL", m=0.02, p=0.4, alpha="4 deg")
Q("A NACA 4415 airfoil is at 2° angle of attack. Using thin-airfoil theory, find its zero-lift angle of "
  "attack.", "aero_naca4_thin_airfoil", "alpha_L0_deg", m=0.04, p=0.4, alpha="2 deg")
Q("Moment coefficient about the quarter chord for a NACA 2312 at alpha = 3 deg, thin airfoil theory please",
  "aero_naca4_thin_airfoil", "Cm_c4", m=0.02, p=0.3, alpha="3 deg")
Q("Exam: A NACA 0012 airfoil with a chord of 1.5 m is at 6 degrees angle of attack in a 40 m/s flow. Using "
  "thin airfoil theory, calculate the lift coefficient.", "aero_naca4_thin_airfoil", "CL", m=0.0, p=0.0,
  alpha="6 deg")
Q("The minimum pressure coefficient on an airfoil at low speed is -0.43. Estimate the critical Mach number "
  "using Prandtl-Glauert.", "aero_critical_mach", "M_cr", Cp0=-0.43, rule="prandtl-glauert")
Q("critical mach for cp min = -0.6 with the karman-tsien rule?", "aero_critical_mach", "M_cr", Cp0=-0.6,
  rule="karman-tsien")
Q("What is the critical pressure coefficient for an airfoil whose incompressible Cp,min is -1.2 "
  "(Prandtl-Glauert correction)?", "aero_critical_mach", "Cp_cr", Cp0=-1.2, rule="prandtl-glauert")

# =====================================================================================
section("stability")
Q("Neutral point problem: h_ac = 0.25, wing lift slope 5.0 per rad, tail lift slope 4.0 per rad, tail area "
  "ratio 0.2, tail arm 4 chords, downwash gradient 0.4, CG at 0.3 chord. Where is the neutral point?",
  "aero_neutral_point", "h_n", h_ac=0.25, a_w=5.0, a_t=4.0, St_S=0.2, lt_c=4, deps=0.4, h_cg=0.3)
Q("Can you compute the static margin for my RC plane? wing ac at 0.25c, a_w = 4.8 per rad, a_t = 4.2 per "
  "rad, St/S = 0.18, lt/c = 3.5, de/da = 0.35, cg at 0.28c, tail efficiency 0.9", "aero_neutral_point", "SM",
  h_ac=0.25, a_w=4.8, a_t=4.2, St_S=0.18, lt_c=3.5, deps=0.35, h_cg=0.28, eta_t=0.9)
Q("Exam: A transport aircraft has its wing-body a.c. at 0.24 c, a_w = 5.2 /rad, a_t = 3.8 /rad, St/S = 0.25, "
  "lt/c = 3.2, dε/dα = 0.45 and h_cg = 0.32; the MAC is 4 m. Find Cm_alpha.", "aero_neutral_point",
  "Cm_alpha", h_ac=0.24, a_w=5.2, a_t=3.8, St_S=0.25, lt_c=3.2, deps=0.45, h_cg=0.32)
Q("whats the static margin if h_ac is 0.23, wing slope 5.5, tail slope 4.5, area ratio 0.15, lt/c 4.2, "
  "downwash grad 0.3 and cg 0.35", "aero_neutral_point", "SM", h_ac=0.23, a_w=5.5, a_t=4.5, St_S=0.15,
  lt_c=4.2, deps=0.3, h_cg=0.35)

# =====================================================================================
section("propellers and rotors")
Q("Ideal hover power for a rotor of 10 m diameter carrying 20 kN at a density of 1.225 kg/m3?",
  "aero_actuator_disk_hover", "P_ideal", T="20 kN", D="10 m", rho="1.225 kg/m^3")
Q("hi, my quadcopter prop is 0.25 m diameter and gives 5 N of thrust. what is the induced velocity in hover, "
  "air density 1.2 kg/m^3?", "aero_actuator_disk_hover", "v_i", T="5 N", D="0.25 m", rho="1.2 kg/m^3")
Q("A helicopter of 4,500 kg hovers where the air density is 1.0 kg/m³. Its rotor diameter is 12 m. Find the "
  "ideal induced power.", "aero_actuator_disk_hover", "P_ideal", T="4500 kg-wt", D="12 m", rho="1.0 kg/m^3")
Q("Far wake velocity of a hovering rotor: thrust 800 N, diameter 2 m, density 1.225 kg/m^3?",
  "aero_actuator_disk_hover", "w", T="800 N", D="2 m", rho="1.225 kg/m^3")
Q("momentum theory: propeller 2 m diameter, thrust 3000 N, flight speed 60 m/s, density 1.1 kg/m3. ideal "
  "efficiency?", "aero_actuator_disk_forward", "eta_ideal", T="3000 N", V="60 m/s", D="2 m", rho="1.1 kg/m^3")
Q("What induced velocity does an actuator disk of 3 m diameter have at 50 m/s with 5 kN thrust and "
  "rho = 1.225 kg/m^3?", "aero_actuator_disk_forward", "v_i", T="5 kN", V="50 m/s", D="3 m",
  rho="1.225 kg/m^3")
Q("I need the ideal power of a propeller in forward flight: 4 kN thrust, 70 m/s, diameter 2.2 m, air "
  "density 1.1 kg/m^3.", "aero_actuator_disk_forward", "P_ideal", T="4 kN", V="70 m/s", D="2.2 m",
  rho="1.1 kg/m^3")

# =====================================================================================
section("aircraft performance")
Q("What's the wing loading of a 1,100 kg airplane with a 16.2 m² wing?", "aero_wing_loading", "wing_loading",
  W="1100 kg-wt", S="16.2 m^2")
Q("wing loading in psf for a 12,500 lb aircraft with 300 sq ft wing", "aero_wing_loading", "wing_loading_psf",
  W="12500 lb", S="300 ft^2")
Q("I need the wing loading in kg/m^2: weight 60 kN, wing area 40 m²", "aero_wing_loading",
  "wing_loading_kg_m2", W="60 kN", S="40 m^2")

Q("What lift coefficient does a 10 kN airplane with a 16 m² wing need to fly level at 50 m/s at sea level?",
  "aero_level_flight_lift_coefficient", "CL", W="10 kN", S="16 m^2", V="50 m/s", h="0 m")
Q("Exam problem: An airliner weighing 600 kN with a 125 m^2 wing cruises at 230 m/s at 10,000 m. Its two "
  "engines give 100 kN each. Compute the required lift coefficient.", "aero_level_flight_lift_coefficient",
  "CL", W="600 kN", S="125 m^2", V="230 m/s", h="10000 m")
Q("homework pls: cessna 1,000 kg, wing 16 m2, flying 110 kts at 5000 ft. what CL?",
  "aero_level_flight_lift_coefficient", "CL", W="1000 kg-wt", S="16 m^2", V="110 kt", h="5000 ft")

Q("What is the stall speed of a 2,400 lb airplane with 174 ft² of wing area and a CLmax of 1.6 at sea level?",
  "aero_stall_speed", "V_stall", W="2400 lb", S="174 ft^2", CLmax=1.6, h="0 ft")
Q("stall speed in knots at 8000 ft for W = 12 kN, S = 15 m^2, CL max 1.8?", "aero_stall_speed", "V_stall_kt",
  W="12 kN", S="15 m^2", CLmax=1.8, h="8000 ft")
Q("Hi! our glider weighs 350 kg, wing area 11 m², max lift coefficient 1.4. What's the stall speed at 1000 m?",
  "aero_stall_speed", "V_stall", W="350 kg-wt", S="11 m^2", CLmax=1.4, h="1000 m")
Q("Please calculate the equivalent stall speed of an airliner weighing 650 kN, wing area 122.6 m^2, CLmax 2.4 "
  "at 3000 m.", "aero_stall_speed", "EAS_stall", W="650 kN", S="122.6 m^2", CLmax=2.4, h="3000 m")

Q("Induced drag of a 10 kN plane, S 16 m², 50 m/s, sea level, AR 8, e 0.8?", "aero_induced_drag", "Di",
  W="10 kN", S="16 m^2", V="50 m/s", h="0 m", AR=8, e=0.8)
Q("Homework: An aircraft of weight 50,000 N, wing area 28 m², aspect ratio 7.5 and Oswald factor 0.82 flies "
  "at 120 m/s at 3,000 m. The zero-lift drag coefficient is 0.025. What is the induced drag coefficient?",
  "aero_induced_drag", "CDi", W="50000 N", S="28 m^2", V="120 m/s", h="3000 m", AR=7.5, e=0.82)
Q("what power goes into induced drag for W=15000 lbf, S=250 ft^2, V=180 kt, h=12,000 ft, AR=9, e=0.85?",
  "aero_induced_drag", "P_induced", W="15000 lbf", S="250 ft^2", V="180 kt", h="12000 ft", AR=9, e=0.85)

Q("What is the maximum lift-to-drag ratio for CD0 = 0.025, AR = 8, e = 0.85?", "aero_drag_polar_optimum",
  "LD_max", CD0=0.025, AR=8, e=0.85)
Q("Could you tell me the lift coefficient for minimum drag? CD0 is 0.018, aspect ratio 9.5 and Oswald "
  "efficiency 0.8", "aero_drag_polar_optimum", "CL_md", CD0=0.018, AR=9.5, e=0.8)
Q("best L/D of a sailplane with AR 22, e 0.9 and CD0 0.012", "aero_drag_polar_optimum", "LD_max", CD0=0.012,
  AR=22, e=0.9)
Q("For a parabolic polar with CD0 = 0.03, AR = 6 and e = 0.75, find the L/D at minimum power.",
  "aero_drag_polar_optimum", "LD_mp", CD0=0.03, AR=6, e=0.75)
Q("What CL gives the best range for a jet with CD0 0.02, aspect ratio 10, e 0.8?", "aero_drag_polar_optimum",
  "CL_mr", CD0=0.02, AR=10, e=0.8)

Q("minimum drag speed for a 10 kN aircraft, 20 m² wing, sea level, CD0 0.02, AR 10, e 0.8?",
  "aero_min_drag_power_speeds", "V_md", W="10 kN", S="20 m^2", h="0 m", CD0=0.02, AR=10, e=0.8)
Q("I would like to know the minimum power required for W = 12,000 N, S = 18 m², at 2000 m, with CD0 = 0.028, "
  "AR = 7.8, e = 0.78.", "aero_min_drag_power_speeds", "P_min", W="12000 N", S="18 m^2", h="2000 m",
  CD0=0.028, AR=7.8, e=0.78)
Q("Exam: A business jet of weight 80 kN and wing area 30 m^2 cruises at 9,000 m. CD0 = 0.02, AR = 8, e = 0.82 "
  "and the TSFC is 0.8 per hour. Find the speed for minimum power.", "aero_min_drag_power_speeds", "V_mp",
  W="80 kN", S="30 m^2", h="9000 m", CD0=0.02, AR=8, e=0.82)
Q("what's the minimum drag in newtons for W=60 kN, S=25 m2 at 5 km, CD0=0.022, AR=8, e=0.8",
  "aero_min_drag_power_speeds", "D_min", W="60 kN", S="25 m^2", h="5 km", CD0=0.022, AR=8, e=0.8)
Q("best range speed for a jet: W 550 kN, S 120 m^2, altitude 11 km, CD0 0.018, AR 9, e 0.8",
  "aero_min_drag_power_speeds", "V_mr", W="550 kN", S="120 m^2", h="11 km", CD0=0.018, AR=9, e=0.8)

Q("Engine failure at 6,000 ft, best glide ratio 9 to 1. How far can I glide?", "aero_glide_range", "range",
  dh="6000 ft", LD=9)
Q("Glider with L/D 40 released at 1000 m. What's the glide distance in km?", "aero_glide_range", "range_km",
  dh="1000 m", LD=40)
Q("At 3000 ft with an L/D of 12, what glide angle do I fly at?", "aero_glide_range", "glide_angle_deg",
  dh="3000 ft", LD=12)
Q("What's my sink rate gliding at 70 kt with L/D 12 from 5,000 ft?", "aero_glide_range", "sink_rate",
  dh="5000 ft", LD=12, V="70 kt")
Q("how long can i stay up gliding from 2 km at 25 m/s with glide ratio 30", "aero_glide_range", "time",
  dh="2 km", LD=30, V="25 m/s")

Q("What's the turn radius at 100 m/s with 45 degrees of bank?", "aero_level_turn_bank", "R", V="100 m/s",
  phi="45 deg")
Q("Pilot question: turn at 120 KTAS with 25° bank. What's the rate of turn in deg/s?", "aero_level_turn_bank",
  "omega_deg", V="120 kt", phi="25 deg")
Q("load factor in a 60 degree bank level turn at 250 kt?", "aero_level_turn_bank", "n", V="250 kt",
  phi="60 deg")
Q("How long does a 360 degree turn take at 150 knots and 30° bank?", "aero_level_turn_bank", "t_360",
  V="150 kt", phi="30 deg")
Q("A fighter pulls 6 g in a level turn at 300 m/s. What is the turn radius?", "aero_level_turn_load_factor",
  "R", V="300 m/s", n=6)
Q("Homework: an aircraft is in a level turn at 2.5 g and 200 km/h. Find the bank angle.",
  "aero_level_turn_load_factor", "phi_deg", V="200 km/h", n=2.5)
Q("turn rate for n = 3 at 400 kt? in deg per second", "aero_level_turn_load_factor", "omega_deg", V="400 kt",
  n=3)

Q("Steepest climb angle for a jet: W = 100 kN, S = 30 m², sea level, thrust 30 kN, CD0 0.02, AR 7, e 0.8",
  "aero_max_climb_angle_jet", "gamma_max_deg", W="100 kN", S="30 m^2", h="0 m", T="30 kN", CD0=0.02, AR=7,
  e=0.8)
Q("What climb rate do I get at the steepest-climb speed? Jet of 70 kN, wing 28 m^2, at 2000 m, thrust 18 kN, "
  "CD0 0.022, AR 7.5, e 0.8", "aero_max_climb_angle_jet", "RC", W="70 kN", S="28 m^2", h="2000 m",
  T="18 kN", CD0=0.022, AR=7.5, e=0.8)
Q("What is the max rate of climb of a jet weighing 100,000 N with a 30 m^2 wing, 30,000 N thrust, CD0 = 0.02, "
  "AR = 7, e = 0.8, at sea level?", "aero_max_rate_of_climb_jet", "RC_max", W="100000 N", S="30 m^2",
  h="0 m", T="30000 N", CD0=0.02, AR=7, e=0.8)
Q("Homework: A twin-jet trainer (W = 55 kN, S = 22 m², T = 15 kN, CD0 = 0.024, AR = 6.5, e = 0.8, maximum "
  "Mach 0.8) climbs through 3000 m. Calculate its maximum rate of climb.", "aero_max_rate_of_climb_jet",
  "RC_max", W="55 kN", S="22 m^2", h="3000 m", T="15 kN", CD0=0.024, AR=6.5, e=0.8)
Q("max rate of climb for my Cessna type: W 10,500 N, S 16 m^2, sea level, 120 kW engine, propeller "
  "efficiency 0.8, CD0 0.03, AR 7.5, e 0.8", "aero_max_rate_of_climb_prop", "RC_max", W="10500 N",
  S="16 m^2", h="0 m", P="120 kW", eta=0.8, CD0=0.03, AR=7.5, e=0.8)
Q("Please tell me the best rate-of-climb speed of a propeller airplane: weight 2,300 lbf, wing area 170 ft^2, "
  "4,000 ft, 160 hp, prop efficiency 0.82, CD0 0.028, AR 7.4, e 0.78", "aero_max_rate_of_climb_prop", "V",
  W="2300 lbf", S="170 ft^2", h="4000 ft", P="160 hp", eta=0.82, CD0=0.028, AR=7.4, e=0.78)

Q("absolute ceiling of a jet with W = 60 kN, S = 25 m², sea-level thrust 12 kN, CD0 = 0.022, AR = 8, e = 0.8?",
  "aero_absolute_ceiling_jet", "h_abs", W="60 kN", S="25 m^2", T0="12 kN", CD0=0.022, AR=8, e=0.8)
Q("Exam: A business jet has W = 50,000 lbf, S = 950 ft², sea-level thrust 14,000 lbf, CD0 = 0.018, AR = 7.5 "
  "and e = 0.82. Its cruise speed is 450 kt. Determine the absolute ceiling in feet.",
  "aero_absolute_ceiling_jet", "h_abs_ft", W="50000 lbf", S="950 ft^2", T0="14000 lbf", CD0=0.018, AR=7.5,
  e=0.82)
Q("service ceiling for W=100 kN, S=30 m2, T0 = 30 kN, CD0 0.02, AR 7, e 0.8", "aero_service_ceiling_jet",
  "h_s", W="100 kN", S="30 m^2", T0="30 kN", CD0=0.02, AR=7, e=0.8)
Q("I need the service ceiling in ft (100 fpm criterion) for a jet: weight 40,000 lbf, wing 600 sq ft, sea "
  "level static thrust 12,000 lbf, CD0 0.02, AR 8, e 0.8", "aero_service_ceiling_jet", "h_s_ft",
  W="40000 lbf", S="600 ft^2", T0="12000 lbf", CD0=0.02, AR=8, e=0.8, RCs="100 fpm")

Q("How long to climb from sea level to 6,000 m if the sea-level rate of climb is 10 m/s and the absolute "
  "ceiling is 10,000 m?", "aero_time_to_climb", "t", RC0="10 m/s", Hc="10000 m", h1="0 m", h2="6000 m")
Q("time to climb in minutes from 2000 ft to 10000 ft, RC at sea level 1500 fpm, absolute ceiling 18000 ft",
  "aero_time_to_climb", "t_min", RC0="1500 fpm", Hc="18000 ft", h1="2000 ft", h2="10000 ft")

Q("Takeoff ground roll please: W = 12 kN, S = 12 m², sea level, thrust 3.2 kN, rolling friction 0.03, CL 0.9, "
  "CD 0.04, lift-off at 38 m/s", "aero_takeoff_ground_roll", "s", W="12 kN", S="12 m^2", h="0 m", T="3.2 kN",
  mu=0.03, CL=0.9, CD=0.04, VLO="38 m/s")
Q("Homework: A jet fighter of mass 15,000 kg with a 38 m^2 wing takes off from an airfield at 1,500 m with "
  "120 kN of thrust. mu = 0.025, CL = 0.1 and CD = 0.03 during the roll and the lift-off speed is 80 m/s. "
  "How long is the ground roll?", "aero_takeoff_ground_roll", "s", W="15000 kg-wt", S="38 m^2", h="1500 m",
  T="120 kN", mu=0.025, CL=0.1, CD=0.03, VLO="80 m/s")
Q("how many seconds is the takeoff run for W 50 kN, S 30 m2, sea level, T 15 kN, mu 0.02, CL 0.8, CD 0.05, "
  "VLO 55 m/s", "aero_takeoff_ground_roll", "t", W="50 kN", S="30 m^2", h="0 m", T="15 kN", mu=0.02, CL=0.8,
  CD=0.05, VLO="55 m/s")
Q("Landing ground roll for a 14 kN aircraft, 16 m^2 wing, sea level, touchdown at 32 m/s, braking mu 0.35, "
  "CL 0.2, CD 0.1?", "aero_landing_ground_roll", "s", W="14 kN", S="16 m^2", h="0 m", VTD="32 m/s",
  mu=0.35, CL=0.2, CD=0.1)
Q("An airliner lands weighing 600 kN on a runway at 2,000 ft elevation. S = 125 m², touchdown speed 135 kt, "
  "braking coefficient 0.4, CL 0.2 and CD 0.12 during the roll, reverse thrust 60 kN. What is the landing "
  "roll distance?", "aero_landing_ground_roll", "s", W="600 kN", S="125 m^2", h="2000 ft", VTD="135 kt",
  mu=0.4, CL=0.2, CD=0.12, Tr="60 kN")
Q("how long does the landing roll take in seconds? 9 kN plane, 14 m^2, 500 m field, touchdown 28 m/s, "
  "mu 0.3, CL 0.2, CD 0.09", "aero_landing_ground_roll", "t", W="9 kN", S="14 m^2", h="500 m", VTD="28 m/s",
  mu=0.3, CL=0.2, CD=0.09)

Q("Breguet range for a jet cruising at 240 m/s, TSFC 1.6e-5 kg/(N*s), L/D 17, initial weight 700 kN and "
  "final weight 520 kN?", "aero_breguet_range_jet", "R", V="240 m/s", c="1.6e-5 kg/(N*s)", LD=17,
  W0="700 kN", W1="520 kN")
Q("Jet range in km: 470 kt cruise, TSFC 0.6 lb/lbf/hr, L/D 15, start weight 170,000 lb, end weight 130,000 lb",
  "aero_breguet_range_jet", "R_km", V="470 kt", c="0.6 lb/(lbf*h)", LD=15, W0="170000 lb", W1="130000 lb")
Q("Homework: A long-range airliner (MTOW 350 t, wing span 60 m) cruises at 250 m/s with L/D = 18 and "
  "c = 1.5e-5 kg/(N s). It starts the cruise at 3.2 MN and ends it at 2.4 MN. How long does the cruise take in "
  "hours?", "aero_breguet_range_jet", "t_h", V="250 m/s", c="1.5e-5 kg/(N*s)", LD=18, W0="3.2 MN",
  W1="2.4 MN")
Q("jet endurance: tsfc 1.6e-5 kg/N/s, L/D 17, W0 500 kN, W1 400 kN -> hours?", "aero_breguet_endurance_jet",
  "E_h", c="1.6e-5 kg/(N*s)", LD=17, W0="500 kN", W1="400 kN")
Q("Loiter time for a patrol jet with L/D 14, c = 0.7 lb/(lbf·h), initial weight 80,000 lbf and final weight "
  "62,000 lbf?", "aero_breguet_endurance_jet", "E", c="0.7 lb/(lbf*h)", LD=14, W0="80000 lbf",
  W1="62000 lbf")
Q("What range can a propeller aircraft with propeller efficiency 0.85, SFC 7e-8 kg/J, L/D 15, W0 60 kN and "
  "W1 50 kN achieve?", "aero_breguet_range_prop", "R", eta=0.85, c="7e-8 kg/J", LD=15, W0="60 kN",
  W1="50 kN")
Q("Piston twin, BSFC 0.45 lb/hp/h, prop efficiency 0.8, L/D 13, weight goes from 5,500 lbf to 4,800 lbf. "
  "Range in km?", "aero_breguet_range_prop", "R_km", eta=0.8, c="0.45 lb/(hp*h)", LD=13, W0="5500 lbf",
  W1="4800 lbf")
Q("Fuel needed by a jet to fly 6,000 km at 240 m/s, TSFC 1.6e-5 kg/(N·s), L/D 17, starting weight 700 kN? "
  "give me the fuel weight", "aero_jet_fuel_for_range", "Wf", R="6000 km", V="240 m/s", c="1.6e-5 kg/(N*s)",
  LD=17, W0="700 kN")
Q("How much fuel mass do I need for 2,500 nm at 480 kt with TSFC 0.55 lb/lbf/h, L/D 18 and 180,000 lbf "
  "takeoff weight?", "aero_jet_fuel_for_range", "mf", R="2500 nmi", V="480 kt", c="0.55 lb/(lbf*h)", LD=18,
  W0="180000 lbf")
Q("Range at constant altitude and constant CL: W0 650 kN, W1 500 kN, S 125 m², 10 km, CL 0.45, CD 0.028, "
  "c 1.65e-5 kg/(N s)", "aero_jet_range_constant_altitude", "R", W0="650 kN", W1="500 kN", S="125 m^2",
  h="10 km", CL=0.45, CD=0.028, c="1.65e-5 kg/(N*s)")
Q("Endurance in hours of a prop plane at constant altitude: eta 0.82, c 8e-8 kg/J, CL 0.8, CD 0.045, "
  "S 16.2 m^2, 2500 m, W0 11 kN, W1 9.8 kN", "aero_prop_endurance_constant_altitude", "E_h", eta=0.82,
  c="8e-8 kg/J", CL=0.8, CD=0.045, S="16.2 m^2", h="2500 m", W0="11 kN", W1="9.8 kN")

Q("TAS 120 kt, course 090, wind from 180 at 20 kt. What heading should I fly?", "aero_wind_triangle",
  "heading_deg", TAS="120 kt", course="90 deg", wind_from="180 deg", wind_speed="20 kt")
Q("what's my ground speed in knots? tas 450 kts, true course 270, wind 300 at 60 kt", "aero_wind_triangle",
  "GS_kt", TAS="450 kt", course="270 deg", wind_from="300 deg", wind_speed="60 kt")
Q("Navigation exercise: true airspeed 200 km/h, desired track 045°, wind from 330° at 40 km/h. Find the wind "
  "correction angle.", "aero_wind_triangle", "wca_deg", TAS="200 km/h", course="45 deg",
  wind_from="330 deg", wind_speed="40 km/h")
Q("groundspeed in m/s: TAS 80 m/s, course 0 deg, wind from 90 deg at 15 m/s", "aero_wind_triangle", "GS",
  TAS="80 m/s", course="0 deg", wind_from="90 deg", wind_speed="15 m/s")

# =====================================================================================
section("compressible flow")
Q("What's the stagnation-to-static pressure ratio at Mach 2?", "aero_isentropic_flow", "p0_p", M=2)
Q("Isentropic flow at M = 0.8: what's T0/T?", "aero_isentropic_flow", "T0_T", M=0.8)
Q("area ratio A/A* for Mach 3 please", "aero_isentropic_flow", "A_Astar", M=3)
Q("density ratio rho0/rho for Mach 1.5 with gamma 1.3", "aero_isentropic_flow", "rho0_rho", M=1.5, gamma=1.3)
Q("Homework: a wind tunnel test section runs at Mach 2.5 with a static temperature of 150 K. Find p0/p.",
  "aero_isentropic_flow", "p0_p", M=2.5)
Q("What Mach number in a nozzle where A/A* = 2.5, supersonic solution?", "aero_mach_from_area_ratio", "M",
  ar=2.5, regime="supersonic")
Q("subsonic Mach for an area ratio of 1.8?", "aero_mach_from_area_ratio", "M", ar=1.8, regime="subsonic")
Q("I would like to know the static-to-total pressure ratio at the exit of a nozzle with an area ratio of 4 "
  "on the supersonic branch.", "aero_mach_from_area_ratio", "p_p0", ar=4, regime="supersonic")
Q("What Mach number gives a total-to-static pressure ratio of 3?", "aero_mach_from_pressure_ratio", "M", pr=3)
Q("p0/p = 1.5, what's the Mach?", "aero_mach_from_pressure_ratio", "M", pr=1.5)

Q("Normal shock at Mach 2.2: what's the downstream Mach number?", "aero_normal_shock", "M2", M1=2.2)
Q("static pressure ratio across a normal shock at M1 = 3?", "aero_normal_shock", "p2_p1", M1=3)
Q("Exam: a normal shock stands in front of a blunt body flying at Mach 4 at 20 km altitude. Determine the "
  "stagnation pressure ratio p02/p01 across the shock.", "aero_normal_shock", "p02_p01", M1=4)
Q("temperature jump T2/T1 through a normal shock at Mach 1.5 pls", "aero_normal_shock", "T2_T1", M1=1.5)
Q("Pitot tube in a Mach 2.5 stream: what's p02/p1 behind the normal shock?", "aero_normal_shock", "p02_p1",
  M1=2.5)
Q("density ratio across a normal shock, M1 = 5, gamma = 1.3", "aero_normal_shock", "rho2_rho1", M1=5,
  gamma=1.3)
Q("A normal shock has a pressure ratio p2/p1 of 4.5. What was the upstream Mach number?",
  "aero_normal_shock_from_pressure_ratio", "M1", p21=4.5)
Q("the pressure jumps ten times across a normal shock, what's the Mach behind it",
  "aero_normal_shock_from_pressure_ratio", "M2", p21=10)

Q("Oblique shock: Mach 2 flow over a 10 degree wedge. What's the shock angle?", "aero_oblique_shock",
  "beta_deg", M1=2, theta="10 deg")
Q("Mach 3, deflection 15°, what is the pressure ratio across the weak oblique shock?", "aero_oblique_shock",
  "p2_p1", M1=3, theta="15 deg", branch="weak")
Q("Strong shock solution for M1 = 2.5 and a 20 degree turn: wave angle?", "aero_oblique_shock", "beta_deg",
  M1=2.5, theta="20 deg", branch="strong")
Q("Homework: Air at Mach 3.5 and 200 K meets a compression corner of 12°. Find the Mach number after the "
  "oblique shock.", "aero_oblique_shock", "M2", M1=3.5, theta="12 deg")
Q("A shock wave at 40 degrees sits in a Mach 2.2 stream. What flow deflection does that give?",
  "aero_oblique_shock_from_wave_angle", "theta_deg", M1=2.2, beta="40 deg")
Q("normal Mach component for a 35° shock wave at M = 3?", "aero_oblique_shock_from_wave_angle", "Mn1", M1=3,
  beta="35 deg")
Q("What's the maximum wedge angle for an attached shock at Mach 2.5?", "aero_max_deflection_angle",
  "theta_max_deg", M1=2.5)
Q("max deflection angle at M1=4 with gamma 1.3?", "aero_max_deflection_angle", "theta_max_deg", M1=4,
  gamma=1.3)

Q("Prandtl-Meyer function at Mach 2.5?", "aero_prandtl_meyer", "nu_deg", M=2.5)
Q("What Mach number corresponds to a Prandtl-Meyer angle of 26.38 degrees?", "aero_mach_from_prandtl_meyer",
  "M", nu="26.38 deg")
Q("expansion fan: Mach 2 flow turns 10 degrees around a convex corner. What's the downstream Mach?",
  "aero_expansion_fan", "M2", M1=2, theta="10 deg")
Q("Homework: supersonic flow at M1 = 1.5 and p1 = 100 kPa expands through 15 deg. Find p2/p1.",
  "aero_expansion_fan", "p2_p1", M1=1.5, theta="15 deg")
Q("temperature ratio across a 20° expansion at M 3?", "aero_expansion_fan", "T2_T1", M1=3, theta="20 deg")

Q("Fanno flow: what's f L*/D at Mach 0.5?", "aero_fanno_flow", "fLD", M=0.5)
Q("For adiabatic flow with friction in a duct at M = 2, what is p/p*?", "aero_fanno_flow", "p_pstar", M=2)
Q("Rayleigh flow at Mach 0.4: T0/T0*?", "aero_rayleigh_flow", "T0_T0star", M=0.4)
Q("heat addition in a constant area duct, M = 3, what's p/p*", "aero_rayleigh_flow", "p_pstar", M=3)

# =====================================================================================
section("nozzles")
Q("What's the choked mass flow through a 10 cm² throat with stagnation conditions of 500 kPa and 300 K?",
  "aero_choked_mass_flow", "mdot", p0="500 kPa", T0="300 K", A="10 cm^2")
Q("Homework: helium (gamma 1.667, R = 2077 J/(kg K)) flows from a tank at 2 MPa and 350 K through a throat "
  "of 5 mm². Compute the mass flow rate.", "aero_choked_mass_flow", "mdot", p0="2 MPa", T0="350 K",
  A="5 mm^2", gamma=1.667, R="2077 J/(kg*K)")
Q("critical temperature T* at the throat for air with T0 = 600 K, p0 = 1 MPa, throat 0.01 m^2",
  "aero_choked_mass_flow", "T_star", p0="1 MPa", T0="600 K", A="0.01 m^2")
Q("Normal shock in a CD nozzle: pc = 1 MPa, back pressure 700 kPa, Ae/At = 3. Where is the shock (As/At)?",
  "aero_nozzle_normal_shock", "As_At", pc="1 MPa", pb="700 kPa", eps=3)
Q("Shock in a nozzle with area ratio 2.5, reservoir 100 psi, back pressure 80 psi - Mach just before the "
  "shock?", "aero_nozzle_normal_shock", "M1", pc="100 psi", pb="80 psi", eps=2.5)
Q("exit mach number after the shock: CD nozzle eps 2, p0 = 500 kPa, pb = 400 kPa", "aero_nozzle_normal_shock",
  "Me", pc="500 kPa", pb="400 kPa", eps=2)

# =====================================================================================
section("rocket propulsion")
Q("c* for a propellant with chamber temperature 3,500 K, molar mass 22 g/mol and gamma 1.2?",
  "aero_characteristic_velocity", "c_star", Tc="3500 K", Mw="22 g/mol", gamma=1.2)
Q("I need the characteristic velocity of LOX/kerosene: Tc = 3670 K, M = 23.3 kg/kmol, γ = 1.24",
  "aero_characteristic_velocity", "c_star", Tc="3670 K", Mw="23.3 kg/kmol", gamma=1.24)
Q("Ideal exhaust velocity for Tc 3300 K, Mw 20 g/mol, gamma 1.22, chamber 10 MPa, exit 50 kPa?",
  "aero_ideal_exhaust_velocity", "ve", Tc="3300 K", Mw="20 g/mol", gamma=1.22, pc="10 MPa", pe="50 kPa")
Q("Homework: an engine burns at Tc = 3000 K with products of 24 g/mol and gamma = 1.25. Chamber pressure "
  "7 MPa, exit pressure 0.1 MPa, throat diameter 20 cm. Determine the ideal specific impulse.",
  "aero_ideal_exhaust_velocity", "Isp", Tc="3000 K", Mw="24 g/mol", gamma=1.25, pc="7 MPa", pe="0.1 MPa")
Q("exit mach for pc 5 MPa, pe 80 kPa, gamma 1.2, Tc 3200 K, Mw 21 g/mol", "aero_ideal_exhaust_velocity", "Me",
  Tc="3200 K", Mw="21 g/mol", gamma=1.2, pc="5 MPa", pe="80 kPa")
Q("What's the optimum expansion ratio for a nozzle with pc = 7 MPa at sea level (101.325 kPa), gamma 1.2?",
  "aero_optimum_area_ratio", "eps", gamma=1.2, pc="7 MPa", pa="101.325 kPa")
Q("optimum area ratio, chamber 1000 psi, ambient 14.7 psi, γ=1.25", "aero_optimum_area_ratio", "eps",
  gamma=1.25, pc="1000 psi", pa="14.7 psi")
Q("thrust coefficient for gamma 1.2, area ratio 40, pc 7 MPa, in vacuum", "aero_thrust_coefficient", "CF",
  gamma=1.2, eps=40, pc="7 MPa", pa="0 Pa")
Q("CF at sea level for eps = 12, pc = 10 MPa, gamma = 1.25?", "aero_thrust_coefficient", "CF", gamma=1.25,
  eps=12, pc="10 MPa", pa="101.325 kPa")
Q("vacuum thrust coefficient for an expansion ratio of 25 and gamma 1.22, pc 5 MPa, pa 20 kPa",
  "aero_thrust_coefficient", "CF_vac", gamma=1.22, eps=25, pc="5 MPa", pa="20 kPa")
Q("Engine performance: pc 7 MPa, Tc 3500 K, Mw 22 g/mol, gamma 1.2, throat area 0.05 m^2, eps 40, vacuum. "
  "Thrust?", "aero_rocket_engine_performance", "F", pc="7 MPa", Tc="3500 K", Mw="22 g/mol", gamma=1.2,
  At="0.05 m^2", eps=40, pa="0 Pa")
Q("mass flow rate of an engine with pc = 10 MPa, Tc = 3300 K, Mw = 20 g/mol, γ = 1.22, At = 0.1 m², ε = 15 at "
  "sea level", "aero_rocket_engine_performance", "mdot", pc="10 MPa", Tc="3300 K", Mw="20 g/mol", gamma=1.22,
  At="0.1 m^2", eps=15, pa="101.325 kPa")
Q("sea level Isp of an engine: chamber 15 MPa, 3600 K, 21 g/mol, gamma 1.2, throat 0.08 m2, area ratio 20, "
  "ambient 1 atm", "aero_rocket_engine_performance", "Isp", pc="15 MPa", Tc="3600 K", Mw="21 g/mol",
  gamma=1.2, At="0.08 m^2", eps=20, pa="1 atm")
Q("Throat area for 100 kN of thrust, pc 7 MPa, Tc 3500 K, Mw 22 g/mol, gamma 1.2, eps 40, vacuum?",
  "aero_throat_area_for_thrust", "At", F="100 kN", pc="7 MPa", Tc="3500 K", Mw="22 g/mol", gamma=1.2, eps=40,
  pa="0 Pa")
Q("I'm designing a small engine: 2 kN of thrust at sea level, chamber pressure 2 MPa, Tc 2800 K, molar mass "
  "24 g/mol, gamma 1.25, expansion ratio 4. What exit area do I need?", "aero_throat_area_for_thrust", "Ae",
  F="2 kN", pc="2 MPa", Tc="2800 K", Mw="24 g/mol", gamma=1.25, eps=4, pa="101.325 kPa")

Q("A rocket expels 180 kg/s at an exhaust velocity of 2900 m/s. What's the thrust?", "aero_rocket_thrust", "F",
  mdot="180 kg/s", ve="2900 m/s")
Q("thrust in kN: mdot 300 kg/s, ve 3100 m/s, exit pressure 70 kPa, ambient 101.325 kPa, exit area 1.2 m^2",
  "aero_rocket_thrust", "F_kN", mdot="300 kg/s", ve="3100 m/s", pe="70 kPa", pa="101.325 kPa", Ae="1.2 m^2")
Q("What specific impulse does an engine have if it ejects 50 kg/s at an exhaust velocity of 2,800 m/s?",
  "aero_rocket_thrust", "Isp", mdot="50 kg/s", ve="2800 m/s")
Q("Homework: the nozzle exit is 0.8 m² with an exit pressure of 90 kPa at 12 km altitude (ambient 19.4 kPa); "
  "mass flow 120 kg/s and exit velocity 2,700 m/s. Find the pressure thrust.", "aero_rocket_thrust",
  "F_pressure", mdot="120 kg/s", ve="2700 m/s", pe="90 kPa", pa="19.4 kPa", Ae="0.8 m^2")

# =====================================================================================
section("rocket performance")
Q("Delta-v for Isp 300 s, initial mass 2,000 kg and burnout mass 800 kg?", "aero_rocket_delta_v", "dv",
  Isp="300 s", m0="2000 kg", mf="800 kg")
Q("Tsiolkovsky: Isp 450 s, m0 = 120 t, mf = 30 t. Delta v?", "aero_rocket_delta_v", "dv", Isp="450 s",
  m0="120 t", mf="30 t")
Q("hey whats the delta v of my model rocket, isp 80 s, 0.5 kg at launch and 0.42 kg after burnout",
  "aero_rocket_delta_v", "dv", Isp="80 s", m0="0.5 kg", mf="0.42 kg")
Q("Exam: A satellite of 2,000 kg including 800 kg of hydrazine (Isp 220 s) has a 28 V bus. Find the delta-v "
  "once all the propellant is burned.", "aero_rocket_delta_v", "dv", Isp="220 s", m0="2000 kg", mf="1200 kg")
Q("How much propellant do I need for a delta-v of 3 km/s with Isp 320 s and a burnout mass of 1,500 kg?",
  "aero_propellant_for_delta_v", "mp", dv="3 km/s", Isp="320 s", mf="1500 kg")
Q("Initial mass needed for 4,000 m/s delta-v, Isp 350 s, dry mass plus payload 2 t?",
  "aero_propellant_for_delta_v", "m0", dv="4000 m/s", Isp="350 s", mf="2 t")
Q("mass ratio required for dv = 9.3 km/s at Isp 450 s, final mass 10 t", "aero_propellant_for_delta_v", "R",
  dv="9.3 km/s", Isp="450 s", mf="10 t")
Q("A vertical launch: Isp 260 s, m0 = 5,000 kg, mf = 2,000 kg, burn time 60 s. What's the burnout velocity "
  "with the gravity loss?", "aero_delta_v_gravity_loss", "v_b", Isp="260 s", m0="5000 kg", mf="2000 kg",
  tb="60 s")
Q("gravity loss for a 90 s vertical burn? Isp 280 s, m0 10 t, mf 4 t", "aero_delta_v_gravity_loss", "loss",
  Isp="280 s", m0="10 t", mf="4 t", tb="90 s")
Q("Sounding rocket: Isp 230 s, launch mass 1,200 kg, burnout mass 500 kg, burn time 40 s. What's the apogee "
  "with no drag?", "aero_vertical_rocket_trajectory", "h_max", Isp="230 s", m0="1200 kg", mf="500 kg",
  tb="40 s")
Q("burnout altitude for a vertical rocket with Isp 250 s, m0 = 800 kg, mf = 300 kg, tb = 30 s",
  "aero_vertical_rocket_trajectory", "h_b", Isp="250 s", m0="800 kg", mf="300 kg", tb="30 s")
Q("time to apogee? Isp 200 s, m0 50 kg, mf 20 kg, burn 10 s, vertical, ignore drag",
  "aero_vertical_rocket_trajectory", "t_apex", Isp="200 s", m0="50 kg", mf="20 kg", tb="10 s")
Q("Payload fraction for a three-stage rocket with identical stages: total dv 9 km/s, Isp 350 s, structural "
  "coefficient 0.1", "aero_identical_stages_payload", "payload_fraction", n=3, dv="9 km/s", Isp="350 s",
  eps=0.1)
Q("two identical stages, delta-v 7 km/s, Isp 320 s, epsilon 0.08: gross mass per kg of payload?",
  "aero_identical_stages_payload", "gross_per_payload", n=2, dv="7 km/s", Isp="320 s", eps=0.08)
Q("Two-stage rocket: stage 1 Isp 290 s, 120 t at ignition and 45 t at burnout; stage 2 Isp 340 s, 30 t at "
  "ignition and 8 t at burnout. Total delta-v?", "aero_multistage_delta_v", "dv", Isp=[290, 340],
  m0=[120000, 30000], mf=[45000, 8000])
Q("total dv for 3 stages: Isp 280/320/450 s, ignition masses 300000, 80000, 20000 kg and burnout masses "
  "110000, 30000, 6000 kg", "aero_multistage_delta_v", "dv", Isp=[280, 320, 450], m0=[300000, 80000, 20000],
  mf=[110000, 30000, 6000])
Q("Optimal staging for two stages, Isp 300 s and 350 s, structural coefficients 0.1 and 0.12, delta-v 8 km/s, "
  "payload 1,000 kg. What's the liftoff mass?", "aero_optimal_staging", "m0", Isp=[300, 350], eps=[0.1, 0.12],
  dv="8 km/s", m_pl="1000 kg")
Q("Three-stage optimum: Isp 290, 320, 450 s; eps 0.08, 0.1, 0.12; dv 9.5 km/s; payload 5 t. Payload "
  "fraction?", "aero_optimal_staging", "payload_fraction", Isp=[290, 320, 450], eps=[0.08, 0.1, 0.12],
  dv="9.5 km/s", m_pl="5 t")

# =====================================================================================
section("orbits")
Q("What's the orbital velocity at 400 km altitude?", "aero_circular_orbit", "v", h="400 km")
Q("Period of a circular orbit 800 km up, in minutes?", "aero_circular_orbit", "T_min", h="800 km")
Q("How many orbits per day does a satellite at 550 km make?", "aero_circular_orbit", "revs_per_day",
  h="550 km")
Q("Hi! how long does one revolution take for a GPS satellite at 20,200 km?", "aero_circular_orbit", "T",
  h="20200 km")
Q("What altitude gives a 12 hour circular orbit?", "aero_altitude_for_period", "h", T="12 h")
Q("altitude for an orbit period of 100 minutes, in km", "aero_altitude_for_period", "h_km", T="100 min")
Q("geostationary altitude? the period is one sidereal day, 86164 s", "aero_altitude_for_period", "h",
  T="86164 s")
Q("Escape velocity from the Earth's surface?", "aero_escape_speed", "v_esc", h="0 km")
Q("whats escape speed at 500 km", "aero_escape_speed", "v_esc", h="500 km")
Q("how much extra delta-v does it take to escape from a circular orbit at 300 km?", "aero_escape_speed", "dv",
  h="300 km")
Q("Hohmann transfer from a 300 km LEO to GEO at 35,786 km: total delta-v?", "aero_bielliptic_transfer",
  "dv_hohmann", h1="300 km", h2="35786 km", hb="35786 km")
Q("Bi-elliptic transfer from a 500 km orbit to a 100,000 km orbit via an apoapsis at 200,000 km. Total "
  "delta-v?", "aero_bielliptic_transfer", "dv", h1="500 km", h2="100000 km", hb="200000 km")
Q("transfer time in days for a bi-elliptic from 400 km to 60000 km with the intermediate apogee at 150000 km",
  "aero_bielliptic_transfer", "t_days", h1="400 km", h2="60000 km", hb="150000 km")
Q("First burn of a bi-elliptic transfer: 300 km to 50,000 km, intermediate apoapsis 120,000 km?",
  "aero_bielliptic_transfer", "dv1", h1="300 km", h2="50000 km", hb="120000 km")
Q("Sun-synchronous inclination at 700 km?", "aero_sun_synchronous_inclination", "i_deg", h="700 km")
Q("I need the inclination for a sun synchronous orbit at 500 kilometres please",
  "aero_sun_synchronous_inclination", "i_deg", h="500 km")
Q("Nodal regression rate for a circular 600 km orbit at 51.6 degrees inclination?", "aero_j2_nodal_regression",
  "raan_rate_deg_day", hp="600 km", i="51.6 deg")
Q("RAAN drift per day for a 300 x 1000 km orbit at 28.5°?", "aero_j2_nodal_regression", "raan_rate_deg_day",
  hp="300 km", i="28.5 deg", ha="1000 km")
Q("How fast does the perigee rotate for a 500 km by 40,000 km orbit inclined at 28 degrees?",
  "aero_j2_apsidal_rotation", "argp_rate_deg_day", hp="500 km", ha="40000 km", i="28 deg")
Q("apsidal rotation rate of a Molniya-like orbit: perigee 600 km, apogee 39,700 km, inclination 60 deg",
  "aero_j2_apsidal_rotation", "argp_rate_deg_day", hp="600 km", ha="39700 km", i="60 deg")
Q("Coverage: what's the Earth central angle seen by a satellite at 800 km with a 10° minimum elevation?",
  "aero_satellite_coverage", "lambda_deg", h="800 km", eps_min="10 deg")
Q("what fraction of the earth can a GEO sat at 35786 km see?", "aero_satellite_coverage", "coverage",
  h="35786 km")
Q("slant range to the horizon from a satellite at 1,200 km?", "aero_satellite_coverage", "slant_range",
  h="1200 km")
Q("Lambert problem: r1 = [7000, 0, 0] km, r2 = [0, 8000, 0] km, time of flight 1 hour. What's the transfer "
  "angle?", "aero_lambert_problem", "dtheta_deg", r1=[7000, 0, 0], r2=[0, 8000, 0], tof="1 h")
Q("Retrograde Lambert transfer from [7000, 1000, 0] km to [-5000, 6000, 1000] km in 3000 s: transfer angle?",
  "aero_lambert_problem", "dtheta_deg", r1=[7000, 1000, 0], r2=[-5000, 6000, 1000], tof="3000 s",
  direction="retrograde")

# =====================================================================================
section("re-entry")
Q("Ballistic coefficient of a 1,500 kg capsule with CD 1.3 and 4 m² reference area?",
  "aero_ballistic_coefficient", "beta", m="1500 kg", CD=1.3, A="4 m^2")
Q("beta in psf for a re-entry vehicle: 400 kg, CD 0.3, area 0.2 m2", "aero_ballistic_coefficient",
  "beta_psf", m="400 kg", CD=0.3, A="0.2 m^2")
Q("Peak deceleration of a ballistic entry: mass 1000 kg, CD 1, area 1 m², entry speed 7.5 km/s, entry angle "
  "30 deg. How many g?", "aero_ballistic_entry_peak_deceleration", "n_max", m="1000 kg", CD=1, A="1 m^2",
  VE="7.5 km/s", gamma_e="30 deg")
Q("At what altitude does peak deceleration occur for m = 2000 kg, CD 1.5, A = 3 m², VE = 7.8 km/s, "
  "gamma_e = 45 deg?", "aero_ballistic_entry_peak_deceleration", "h_peak", m="2000 kg", CD=1.5, A="3 m^2",
  VE="7.8 km/s", gamma_e="45 deg")
Q("velocity at peak deceleration for an entry at 11 km/s, 6 degrees below the horizontal, mass 5000 kg, "
  "CD 1.3, area 12 m^2", "aero_ballistic_entry_peak_deceleration", "V_peak", m="5000 kg", CD=1.3,
  A="12 m^2", VE="11 km/s", gamma_e="6 deg")
Q("Speed of a re-entry vehicle at 30 km: m = 1,000 kg, CD = 1, A = 1 m², entry at 7,000 m/s, 20° flight path "
  "angle", "aero_ballistic_entry_velocity", "V", m="1000 kg", CD=1, A="1 m^2", VE="7000 m/s",
  gamma_e="20 deg", h="30 km")
Q("deceleration in g at 20 km altitude for a ballistic entry, m 300 kg, CD 0.8, A 0.5 m2, VE 6 km/s, gamma "
  "60 deg", "aero_ballistic_entry_velocity", "n", m="300 kg", CD=0.8, A="0.5 m^2", VE="6 km/s",
  gamma_e="60 deg", h="20 km")
Q("Exam: a meteoroid of mass 50 kg, CD 1.0 and frontal area 0.1 m² enters at 15 km/s at 45°. Using a scale "
  "height of 7 km, find its speed at 25 km altitude.", "aero_ballistic_entry_velocity", "V", m="50 kg",
  CD=1.0, A="0.1 m^2", VE="15 km/s", gamma_e="45 deg", h="25 km", H="7 km")

# =====================================================================================
section("refusals: a needed value is missing")
R("What's the stall speed of a 1,200 kg airplane with a CLmax of 1.5 at sea level?", MISSING,
  "aero_stall_speed", W="1200 kg-wt", CLmax=1.5, h="0 m")
R("Breguet range for a jet at 230 m/s with L/D 16, initial weight 600 kN and final weight 450 kN?", MISSING,
  "aero_breguet_range_jet", V="230 m/s", LD=16, W0="600 kN", W1="450 kN")
R("hi what is the density altitude if the pressure altitude is 4000 ft", MISSING, "aero_density_altitude",
  hp="4000 ft")
R("Delta-v for a rocket with 10 t at liftoff and 4 t at burnout?", MISSING, "aero_rocket_delta_v",
  m0="10 t", mf="4 t")
R("Turn radius at 45 degrees of bank?", MISSING, "aero_level_turn_bank", phi="45 deg")
R("What is the choked mass flow through a throat of 5 cm² with a tank temperature of 300 K?", MISSING,
  "aero_choked_mass_flow", T0="300 K", A="5 cm^2")
R("Thrust of a rocket with an exhaust velocity of 3000 m/s?", MISSING, "aero_rocket_thrust", ve="3000 m/s")
R("Landing distance for my plane weighing 10 kN with a 15 m² wing, touchdown at 30 m/s, sea level?", MISSING,
  "aero_landing_ground_roll", W="10 kN", S="15 m^2", VTD="30 m/s", h="0 m")
R("Hover power of a rotor 8 m across at a density of 1.225 kg/m^3?", MISSING, "aero_actuator_disk_hover",
  D="8 m", rho="1.225 kg/m^3")
R("Oblique shock angle for a 10 degree wedge?", MISSING, "aero_oblique_shock", theta="10 deg")
R("I need the induced drag: W = 10 kN, S = 16 m², V = 50 m/s, sea level", MISSING, "aero_induced_drag",
  W="10 kN", S="16 m^2", V="50 m/s", h="0 m")
R("Max rate of climb of a jet with W = 100 kN, S = 30 m², T = 30 kN at sea level?", MISSING,
  "aero_max_rate_of_climb_jet", W="100 kN", S="30 m^2", T="30 kN", h="0 m")
R("period of a circular orbit please", MISSING)
R("ground speed with TAS 120 kt and the wind from 270 at 25 kt?", MISSING, "aero_wind_triangle", TAS="120 kt",
  wind_from="270 deg", wind_speed="25 kt")
R("Can you tell me the Mach number after a normal shock please?", MISSING)
R("What's my true airspeed at 9,000 ft pressure altitude? OAT is 0 °C", MISSING,
  "aero_true_airspeed_from_calibrated", hp="9000 ft", T="0 degC")

section("refusals: outside what the capabilities give")
R("How much fuel does a Boeing 737-800 burn per hour in cruise?", OUT_OF_SCOPE)
R("Convert 35,000 feet to metres please", OUT_OF_SCOPE)
R("How many knots is 100 km/h?", OUT_OF_SCOPE)
R("How long will a satellite at 300 km take to decay and re-enter?", OUT_OF_SCOPE)
R("What's the weather going to be like at Heathrow tomorrow morning?", OUT_OF_SCOPE)
R("Is there icing at FL180 over the Alps today?", OUT_OF_SCOPE)
R("can you give me the current METAR for KJFK", OUT_OF_SCOPE)
R("How much does a new A320neo cost?", OUT_OF_SCOPE)
R("what's the fuel flow of a CFM56 at takeoff power", OUT_OF_SCOPE)
R("Convert 29.92 inHg to hPa", OUT_OF_SCOPE)
R("What is the orbital lifetime of a 3U cubesat released at 400 km?", OUT_OF_SCOPE)
R("Who invented the jet engine?", OUT_OF_SCOPE)
R("What's the moment of inertia of a solid cylinder of 2 kg with a radius of 0.3 m?", OUT_OF_SCOPE)
R("Calculate the tip deflection of a 2 m steel cantilever beam with 500 N at the tip.", OUT_OF_SCOPE)
R("how do i convert celsius to fahrenheit", OUT_OF_SCOPE)
R("Whats the fuel burn of a Cessna 172 per hour at 65% power?", OUT_OF_SCOPE)
R("Will it rain in Toulouse this afternoon? we want to fly the drone", OUT_OF_SCOPE)

section("refusals: impossible inputs")
R("What is the density at 80 km in the standard atmosphere?", INVALID, "aero_isa_properties", h="80 km")
R("Glide range from 2000 m with a lift-to-drag ratio of 150?", INVALID, "aero_glide_range", dh="2000 m",
  LD=150)
R("Breguet range: V 230 m/s, TSFC 1.7e-5 kg/(N s), L/D 16, initial weight 450 kN, final weight 600 kN",
  INVALID, "aero_breguet_range_jet", V="230 m/s", c="1.7e-5 kg/(N*s)", LD=16, W0="450 kN", W1="600 kN")
R("turn radius at a load factor of 0.8 and 100 m/s?", INVALID, "aero_level_turn_load_factor", V="100 m/s",
  n=0.8)
R("Delta-v for Isp 300 s with 1000 kg initial mass and 1500 kg final mass?", INVALID, "aero_rocket_delta_v",
  Isp="300 s", m0="1000 kg", mf="1500 kg")
R("Normal shock at Mach 0.7: what is the downstream Mach number?", INVALID, "aero_normal_shock", M1=0.7)
R("orbital speed of a circular orbit at 50 km altitude?", INVALID, "aero_circular_orbit", h="50 km")
R("Prop range with a propeller efficiency of 1.3, SFC 8e-8 kg/J, L/D 14, W0 50 kN, W1 42 kN", INVALID,
  "aero_breguet_range_prop", eta=1.3, c="8e-8 kg/J", LD=14, W0="50 kN", W1="42 kN")
R("Sun-synchronous inclination at 8000 km altitude?", INVALID, "aero_sun_synchronous_inclination",
  h="8000 km")
R("Oblique shock at Mach 2 over a 30 degree wedge: shock angle?", INVALID, "aero_oblique_shock", M1=2,
  theta="30 deg")
R("best L/D for CD0 = 0.02, AR = 8 and an Oswald factor of 1.5", INVALID, "aero_drag_polar_optimum", CD0=0.02,
  AR=8, e=1.5)
R("Density altitude at a pressure altitude of 2000 m with an OAT of 120 °C?", INVALID, "aero_density_altitude",
  hp="2000 m", T="120 degC")
R("Stall speed for W = 10 kN, S = 16 m², sea level and a maximum lift coefficient of 9?", INVALID,
  "aero_stall_speed", W="10 kN", S="16 m^2", CLmax=9, h="0 m")
R("fanno flow f L*/D at mach 12?", INVALID, "aero_fanno_flow", M=12)

HEADER = [
    "# Held-out corpus: aerospace questions in many voices (polite requests, context first, homework",
    "# and exam problems with extra values, pilots' talk, non-native English, chat), written from the",
    "# model pack alone. Generated by heldout_voices_questions.py; do not edit by hand.",
    "# Each question is followed by its expected capability, output and value (SI unless the output's",
    "# name carries a unit), or by 'refused: <reason>'.",
]


def main():
    with open(os.path.join(HERE, "heldout_voices_questions.txt"), "w") as out:
        out.write(CORPUS.render(HEADER))
    print(CORPUS.counts())


if __name__ == "__main__":
    main()
