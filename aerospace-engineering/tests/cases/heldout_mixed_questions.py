"""Held-out corpus of aerospace questions in a mix of voices, over every capability of the pack.

Roughly equal parts of: greetings and thanks around a request, homework and exam problems (some
with values the calculation does not need), pilots' hangar talk (kt, ft, FL, KIAS, OAT, inHg),
non-native English, lower-case chat with abbreviations and the odd typo, long run-on messages
with several sentences of context, and values given in another order or as a list ("given: ...;
find ..."). Numbers appear as 35,000 / 35 000 / 35k / in words, units spelled out. Written from the
model pack's capability descriptions alone, independent of the question reader. Expected values
come from heldout_questions_physics.py.

    python3 heldout_mixed_questions.py       regenerate heldout_mixed_questions.txt
"""

import os

import heldout_questions_physics as phys
from heldout_corpus import HERE, INVALID, MISSING, OUT_OF_SCOPE, Corpus

CORPUS = Corpus(phys, refusal_inputs=True)
Q, R, section = CORPUS.Q, CORPUS.R, CORPUS.section

# =====================================================================================
section("standard atmosphere")
Q("Hi there! Could you tell me what the air temperature is at 8,000 m in the standard atmosphere? "
  "Thanks a lot.", "aero_isa_properties", "T", h="8000 m")
Q("quick q whats the air density at 35k ft", "aero_isa_properties", "rho", h="35000 ft")
Q("I'm putting together a few slides for a talk at our gliding club and every website I look at gives "
  "slightly different numbers, so I'd like one I can trust. What is the standard atmosphere pressure at "
  "twenty thousand feet? Pascals are fine. The talk is on Saturday so no rush.",
  "aero_isa_properties", "p", h="20000 ft")
Q("Given: altitude 15 km, ISA conditions. Find: the speed of sound.", "aero_isa_properties", "a", h="15 km")
Q("pls what is sigma (the density ratio) at 12 000 ft", "aero_isa_properties", "sigma", h="12000 ft")
Q("My textbook says the viscosity of air changes with height. What is the dynamic viscosity at 9 km in the "
  "standard atmosphere?", "aero_isa_properties", "mu", h="9 km")
Q("Sorry for my english. I need the pressure ratio delta at the height of 6500 metre in standard "
  "atmosphere, can you give it?", "aero_isa_properties", "delta", h="6500 m")
Q("hey whats the temp at thirty-six thousand feet on a std day thx", "aero_isa_properties", "T",
  h="36000 ft")
Q("Good evening. For a high-altitude balloon project I would like to know the density of the air at 25 "
  "kilometres in the ISA.", "aero_isa_properties", "rho", h="25 km")
Q("Exam question 1 (5 marks): An aircraft cruises at 10,500 m with a true airspeed of 240 m/s. Using the "
  "1976 standard atmosphere, find the temperature ratio theta at this altitude.",
  "aero_isa_properties", "theta", h="10500 m")
Q("At 1,500 feet, what is the local speed of sound in a standard atmosphere? Thank you!",
  "aero_isa_properties", "a", h="1500 ft")

section("geopotential height")
Q("Could you work out the geopotential height that corresponds to a geometric altitude of 30 km?",
  "aero_geopotential_altitude", "H", h="30 km")
Q("whats the gravity accel at 400 km up? like local g", "aero_geopotential_altitude", "g", h="400 km")
Q("Given: geometric altitude = 80,000 ft. Find: the difference between geometric and geopotential "
  "altitude.", "aero_geopotential_altitude", "dH", h="80000 ft")

section("pressure altitude")
Q("Altimeter question: the static pressure outside is 700 hPa. What pressure altitude is that, in feet?",
  "aero_pressure_altitude", "h_ft", p="700 hPa")
Q("if the static port reads 20.5 inHg whats my pressure altitude in ft", "aero_pressure_altitude", "h_ft",
  p="20.5 inHg")
Q("Hello, I need the pressure altitude in metres for a measured static pressure of 54 kPa please.",
  "aero_pressure_altitude", "h", p="54 kPa")
Q("Our weather balloon's sensor stopped sending GPS data but the pressure sensor kept working. The last "
  "reading was 30 hPa. Which standard temperature belongs to the pressure altitude of that reading?",
  "aero_pressure_altitude", "T_std", p="30 hPa")

section("density altitude")
Q("Hot day at the field: pressure altitude 5,000 ft, OAT 30 °C. What's the density altitude in feet?",
  "aero_density_altitude", "h_rho_ft", hp="5000 ft", T="30 degC")
Q("Hi! Student pilot here. Airport elevation is 4200 ft, and with the altimeter at 29.92 it reads 4500 ft. "
  "OAT is 95 F. Can you tell me the density altitude in feet?", "aero_density_altitude", "h_rho_ft",
  hp="4500 ft", T="95 degF")
Q("given: PA 8000 ft; OAT -5 C. find: air density", "aero_density_altitude", "rho", hp="8000 ft",
  T="-5 degC")
Q("We fly out of a high strip in summer and the instructor keeps going on about density altitude. "
  "Pressure altitude is about 6000 feet and it was 25 degrees Celsius this afternoon. What density "
  "altitude does that work out to, in metres? I just want to understand why the takeoff felt so long.",
  "aero_density_altitude", "h_rho", hp="6000 ft", T="25 degC")

section("flight condition")
Q("What Mach number is 250 m/s at 11 km?", "aero_flight_condition", "M", V="250 m/s", h="11 km")
Q("Could you work out the dynamic pressure for an aircraft doing 180 knots true at 3,000 m? thanks!",
  "aero_flight_condition", "q", V="180 kt", h="3000 m")
Q("Given: TAS 450 kt, altitude 37,000 ft. Find: equivalent airspeed in knots.", "aero_flight_condition",
  "EAS_kt", V="450 kt", h="37000 ft")
Q("I'd like the Reynolds number for a wing chord of 1.5 m at 60 m/s at sea level, please.",
  "aero_flight_condition", "Re", V="60 m/s", h="0 m", L="1.5 m")
Q("model plane, chord 20 cm, flying 15 m/s at about 200 m altitude, what reynolds number??",
  "aero_flight_condition", "Re", V="15 m/s", h="200 m", L="20 cm")
Q("homework: a missile flies at 900 m/s at 20 km altitude. its launch mass is 300 kg. what is its mach "
  "number", "aero_flight_condition", "M", V="900 m/s", h="20 km")
Q("Find the dynamic pressure. Altitude: 6 km. Speed: 720 km/h.", "aero_flight_condition", "q",
  V="720 km/h", h="6 km")
Q("Bonjour, I am student in France. Please what is the Mach number of a plane at 850 km/h at altitude "
  "of 10 000 metres?", "aero_flight_condition", "M", V="850 km/h", h="10000 m")

section("airspeeds")
Q("cruising FL250 with 400 kt TAS, what will the ASI show? CAS in knots", "aero_calibrated_airspeed",
  "CAS_kt", V="400 kt", hp="25000 ft")
Q("Given: true airspeed 200 m/s, pressure altitude 8 km, OAT -40 °C. Find: calibrated airspeed.",
  "aero_calibrated_airspeed", "CAS", V="200 m/s", hp="8 km", T="-40 degC")
Q("Can you tell me the impact pressure qc for 150 m/s true airspeed at a pressure altitude of 2000 m?",
  "aero_calibrated_airspeed", "qc", V="150 m/s", hp="2000 m")
Q("250 KIAS at FL200 on a standard day, what's my TAS in knots? (take IAS = CAS)",
  "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="250 kt", hp="20000 ft")
Q("Hello, I fly a Cessna at 110 KCAS at 8,500 ft pressure altitude, OAT 5°C. What's my true airspeed in "
  "knots?", "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="110 kt", hp="8500 ft", T="5 degC")
Q("Given: CAS 300 kt; pressure altitude 31,000 ft. Find: the Mach number.",
  "aero_true_airspeed_from_calibrated", "M", CAS="300 kt", hp="31000 ft")
Q("two hundred eighty knots calibrated at thirty five thousand feet, what true airspeed is that in kt",
  "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="280 kt", hp="35000 ft")
Q("I'm writing a flight planning tool for fun and want to check it against something independent. At a "
  "pressure altitude of 12,000 ft with an outside air temperature of minus 15 degrees Celsius and a "
  "calibrated airspeed of 140 knots, what's the true airspeed in m/s? My code says something odd.",
  "aero_true_airspeed_from_calibrated", "TAS", CAS="140 kt", hp="12000 ft", T="-15 degC")
Q("What total air temperature will the probe read at 250 m/s TAS when the static air temperature is "
  "-50 °C?", "aero_total_temperature", "T0", V="250 m/s", T="-50 degC")
Q("quick one: ram temp rise at 480 kt with OAT -56 C?", "aero_total_temperature", "dT", V="480 kt",
  T="-56 degC")
Q("Given: static temperature 220 K; airspeed 600 m/s. Find: the stagnation temperature.",
  "aero_total_temperature", "T0", V="600 m/s", T="220 K")
Q("The pitot reads 60 kPa total and the static is 40 kPa. What Mach are we at?", "aero_mach_from_pitot",
  "M", p="40 kPa", pt="60 kPa")
Q("In our wind tunnel lab the pitot tube in the supersonic test section shows 150 kPa and the static "
  "tap 25 kPa (the pitot sits behind its own normal shock). What is the Mach number of the flow?",
  "aero_mach_from_pitot", "M", p="25 kPa", pt="150 kPa")

# =====================================================================================
section("wings and airfoils")
Q("For an elliptic wing with aspect ratio 8 at 5 degrees angle of attack, what lift coefficient does "
  "lifting-line theory give?", "aero_elliptic_wing_lifting_line", "CL", AR=8, alpha="5 deg")
Q("Given: elliptic planform; AR = 6; alpha = 4 deg from zero lift; section lift slope 5.9 per radian. "
  "Find: the induced drag coefficient.", "aero_elliptic_wing_lifting_line", "CDi", AR=6, alpha="4 deg",
  a0=5.9)
Q("induced angle of attack for an elliptical wing, AR 7.5, at 6 deg aoa?",
  "aero_elliptic_wing_lifting_line", "alpha_i_deg", AR=7.5, alpha="6 deg")
Q("Thin airfoil theory homework: a NACA 4412 at an angle of attack of 4°. Find the lift coefficient.",
  "aero_naca4_thin_airfoil", "CL", m=0.04, p=0.4, alpha="4 deg")
Q("whats the moment coeff about the quarter chord for a naca 2415 at 2 deg aoa",
  "aero_naca4_thin_airfoil", "Cm_c4", m=0.02, p=0.4, alpha="2 deg")
Q("Given: NACA 0012, alpha = 6 degrees. Find: CL by thin airfoil theory.", "aero_naca4_thin_airfoil",
  "CL", m=0, p=0, alpha="6 deg")
Q("Dear all, I have NACA 2412 airfoil at angle of attack 3 degree. What is the zero lift angle from the "
  "thin airfoil theory?", "aero_naca4_thin_airfoil", "alpha_L0_deg", m=0.02, p=0.4, alpha="3 deg")
Q("The minimum pressure coefficient on my airfoil at low speed is -0.55. What's its critical Mach number "
  "with the Prandtl-Glauert rule?", "aero_critical_mach", "M_cr", Cp0=-0.55, rule="prandtl-glauert")
Q("cp min = -0.4 (incompressible), critical mach using karman-tsien pls", "aero_critical_mach", "M_cr",
  Cp0=-0.4, rule="karman-tsien")

section("stability")
Q("Stability homework, I'm stuck: wing-body aerodynamic centre at 0.25 c, wing lift slope 4.8 per rad, "
  "tail lift slope 3.9 per rad, tail area ratio 0.18, tail arm 3.5 chords, downwash gradient 0.4, and the "
  "cg is at 0.30 c. What's the static margin?", "aero_neutral_point", "SM", h_ac=0.25, a_w=4.8, a_t=3.9,
  St_S=0.18, lt_c=3.5, deps=0.4, h_cg=0.3)
Q("Given: h_ac = 0.24; a_w = 5.2 /rad; a_t = 4.1 /rad; St/S = 0.22; lt/c = 4.2; de/da = 0.45; tail "
  "efficiency 0.9; h_cg = 0.32. Find: the neutral point location.", "aero_neutral_point", "h_n",
  h_ac=0.24, a_w=5.2, a_t=4.1, St_S=0.22, lt_c=4.2, deps=0.45, eta_t=0.9, h_cg=0.32)

section("propellers and rotors")
Q("I'm building a quadcopter for a university club and want a first idea of motor sizes. Each rotor has "
  "to give 5 N of thrust, the props are 25 cm in diameter and we fly near sea level where the density is "
  "1.225 kg/m3. What is the ideal hover power per rotor? We'll add losses afterwards.",
  "aero_actuator_disk_hover", "P_ideal", T="5 N", D="25 cm", rho="1.225 kg/m^3")
Q("Helicopter of 2,500 kg, main rotor 11 m diameter, air density 1.1 kg/m³: what's the induced velocity "
  "in hover?", "aero_actuator_disk_hover", "v_i", T="2500 kg-wt", D="11 m", rho="1.1 kg/m^3")
Q("Given: propeller diameter 1.9 m; thrust 1800 N; flight speed 60 m/s; air density 1.0 kg/m3. Find: "
  "the ideal (Froude) propulsive efficiency.", "aero_actuator_disk_forward", "eta_ideal", T="1800 N",
  V="60 m/s", D="1.9 m", rho="1.0 kg/m^3")
Q("whats the induced velocity through a 2.5 m prop making 3 kN at 100 knots, density 1.225",
  "aero_actuator_disk_forward", "v_i", T="3 kN", V="100 kt", D="2.5 m", rho="1.225 kg/m^3")

# =====================================================================================
section("aircraft performance")
Q("What's the wing loading of a plane weighing 12,000 N with 16.2 m² of wing?", "aero_wing_loading",
  "wing_loading", W="12000 N", S="16.2 m^2")
Q("my glider weighs 350 kg all up and the wing area is 10.5 m2, wing loading in kg/m2 pls",
  "aero_wing_loading", "wing_loading_kg_m2", W="350 kg-wt", S="10.5 m^2")
Q("Given: W = 2,550 lb; S = 174 sq ft. Find: the wing loading in lb/ft².", "aero_wing_loading",
  "wing_loading_psf", W="2550 lb", S="174 ft^2")
Q("An aircraft of 60 kN weight with a 30 m² wing cruises at 120 m/s at 4000 m. What lift coefficient "
  "does it fly at?", "aero_level_flight_lift_coefficient", "CL", W="60 kN", S="30 m^2", V="120 m/s",
  h="4000 m")
Q("C172 at 2400 lb, 174 sq ft wing, 110 KTAS at 6000 ft, what CL does that take",
  "aero_level_flight_lift_coefficient", "CL", W="2400 lb", S="174 ft^2", V="110 kt", h="6000 ft")
Q("Exam problem 4: A transport aircraft has a weight of 700 kN, a wing area of 125 m² and engines giving "
  "50 kN of thrust. It cruises at 230 m/s at 10,000 m. Determine the dynamic pressure in level flight.",
  "aero_level_flight_lift_coefficient", "q", W="700 kN", S="125 m^2", V="230 m/s", h="10000 m")
Q("what's the stall speed at sea level for a 1000 kg plane, wing area 15 m², CLmax 1.5?",
  "aero_stall_speed", "V_stall", W="1000 kg-wt", S="15 m^2", CLmax=1.5, h="0 m")
Q("Given: W = 9,800 N; S = 14 m^2; CLmax = 1.8 with flaps down; altitude 2,000 m. Find: the stall speed "
  "in knots.", "aero_stall_speed", "V_stall_kt", W="9800 N", S="14 m^2", CLmax=1.8, h="2000 m")
Q("Heavy day today: 5,500 lb, 230 sq ft of wing, CLmax 1.6 clean, field at 5,000 ft. What true stall "
  "speed should I expect, in kt?", "aero_stall_speed", "V_stall_kt", W="5500 lb", S="230 ft^2",
  CLmax=1.6, h="5000 ft")
Q("Could you work out the induced drag of a 9,000 N airplane with a 15 m² wing, aspect ratio 7 and "
  "e = 0.8, flying at 50 m/s at sea level?", "aero_induced_drag", "Di", W="9000 N", S="15 m^2",
  V="50 m/s", h="0 m", AR=7, e=0.8)
Q("Given: weight 50,000 lbf; S 600 ft²; AR 8; Oswald factor 0.85; 250 kt at 20,000 ft. Find: CDi.",
  "aero_induced_drag", "CDi", W="50000 lbf", S="600 ft^2", V="250 kt", h="20000 ft", AR=8, e=0.85)
Q("What's the maximum L/D for CD0 = 0.025, AR = 9, e = 0.8?", "aero_drag_polar_optimum", "LD_max",
  CD0=0.025, AR=9, e=0.8)
Q("cl for min drag with cd0 .018, AR 12, e .85?", "aero_drag_polar_optimum", "CL_md", CD0=0.018, AR=12,
  e=0.85)
Q("For a drag polar with a zero-lift drag coefficient of 0.03, aspect ratio 7 and Oswald efficiency "
  "0.75, which lift coefficient gives minimum power required?", "aero_drag_polar_optimum", "CL_mp",
  CD0=0.03, AR=7, e=0.75)
Q("Given: W = 55 kN, S = 28 m^2, h = 5 km, CD0 = 0.022, AR = 8.5, e = 0.82. Find: the minimum-drag "
  "speed.", "aero_min_drag_power_speeds", "V_md", W="55 kN", S="28 m^2", h="5 km", CD0=0.022, AR=8.5,
  e=0.82)
Q("what's the min power speed for a 1,100 kg plane, 16 m2 wing, CD0 .027, AR 7.4, e .78, at 2000 m",
  "aero_min_drag_power_speeds", "V_mp", W="1100 kg-wt", S="16 m^2", h="2000 m", CD0=0.027, AR=7.4,
  e=0.78)
Q("I would like to know the minimum drag in newtons for W = 80,000 N, S = 40 m², CD0 0.02, AR 9, e 0.8 "
  "at sea level.", "aero_min_drag_power_speeds", "D_min", W="80000 N", S="40 m^2", h="0 m", CD0=0.02,
  AR=9, e=0.8)
Q("Engine failure at 6,000 ft AGL, glide ratio 9 to 1. How far can I glide, in km?", "aero_glide_range",
  "range_km", dh="6000 ft", LD=9)
Q("sailplane with L/D 40 from 1500 m, how far can it go", "aero_glide_range", "range", dh="1500 m",
  LD=40)
Q("Given: height loss 2,000 m; L/D 12; glide speed 35 m/s. Find: the sink rate.", "aero_glide_range",
  "sink_rate", dh="2000 m", LD=12, V="35 m/s")
Q("Hi, what is the glide angle for a lift to drag ratio of 15 if I start from 1000 m? Thank you in "
  "advance.", "aero_glide_range", "glide_angle_deg", dh="1000 m", LD=15)
Q("In a 60° banked level turn at 120 knots, what's the turn radius?", "aero_level_turn_bank", "R",
  V="120 kt", phi="60 deg")
Q("how many g's in a 45 degree bank turn at 100 m/s", "aero_level_turn_bank", "n", V="100 m/s",
  phi="45 deg")
Q("Rate of turn at 150 KTAS and 30° of bank, in degrees per second?", "aero_level_turn_bank",
  "omega_deg", V="150 kt", phi="30 deg")
Q("My instructor wants me to understand why steep turns eat up time. At ninety knots and twenty-five "
  "degrees of bank, how long does a full 360 take? I'm flying a PA-28 if that matters.",
  "aero_level_turn_bank", "t_360", V="90 kt", phi="25 deg")
Q("A fighter pulls 6 g in a level turn at 250 m/s. What's the turn radius?", "aero_level_turn_load_factor",
  "R", V="250 m/s", n=6)
Q("given n = 2.5 and V = 400 km/h find the bank angle of the level turn", "aero_level_turn_load_factor",
  "phi_deg", V="400 km/h", n=2.5)
Q("turn rate in deg/s at 4g and 350 kt??", "aero_level_turn_load_factor", "omega_deg", V="350 kt", n=4)

section("climb and ceilings")
Q("Given: W = 120 kN, S = 35 m², sea level, thrust 35 kN, CD0 = 0.021, AR = 7.5, e = 0.8. Find: the "
  "maximum climb angle.", "aero_max_climb_angle_jet", "gamma_max_deg", W="120 kN", S="35 m^2", h="0 m",
  T="35 kN", CD0=0.021, AR=7.5, e=0.8)
Q("steepest climb angle of a bizjet, 80,000 N, wing 28 m2, at 3000 m, thrust available 18,000 N, CD0 "
  ".02 AR 8 e .82", "aero_max_climb_angle_jet", "gamma_max_deg", W="80000 N", S="28 m^2", h="3000 m",
  T="18000 N", CD0=0.02, AR=8, e=0.82)
Q("Could you work out the maximum rate of climb for a jet: weight 150 kN, wing area 45 m^2, altitude "
  "2000 m, thrust 40 kN, CD0 0.02, AR 7, e 0.8?", "aero_max_rate_of_climb_jet", "RC_max", W="150 kN",
  S="45 m^2", h="2000 m", T="40 kN", CD0=0.02, AR=7, e=0.8)
Q("Homework: a jet trainer weighs 49 kN (fuel capacity 1200 kg), S = 20 m², thrust 15 kN at sea level, "
  "CD0 = 0.025, AR = 6, e = 0.8. At what speed is its rate of climb greatest?",
  "aero_max_rate_of_climb_jet", "V", W="49 kN", S="20 m^2", h="0 m", T="15 kN", CD0=0.025, AR=6, e=0.8)
Q("Small plane: weight 10,700 N, S 16.2 m², 120 kW of shaft power, prop efficiency 0.8, CD0 0.027, AR "
  "7.5, e 0.8, at sea level. Max rate of climb?", "aero_max_rate_of_climb_prop", "RC_max", W="10700 N",
  S="16.2 m^2", h="0 m", P="120 kW", eta=0.8, CD0=0.027, AR=7.5, e=0.8)
Q("given: 2,300 lb; 174 ft²; 160 hp; prop eff 0.78; CD0 0.03; AR 7.4; e 0.75; altitude 5000 ft. find: "
  "best rate of climb in m/s", "aero_max_rate_of_climb_prop", "RC_max", W="2300 lb", S="174 ft^2",
  h="5000 ft", P="160 hp", eta=0.78, CD0=0.03, AR=7.4, e=0.75)
Q("Given: W = 90 kN; S = 27 m²; sea-level thrust T0 = 25 kN; CD0 = 0.022; AR = 7; e = 0.8. Find: the "
  "absolute ceiling.", "aero_absolute_ceiling_jet", "h_abs", W="90 kN", S="27 m^2", T0="25 kN",
  CD0=0.022, AR=7, e=0.8)
Q("absolute ceiling in feet for a jet weighing 40,000 lb with 20,000 lbf static thrust at SL, CD0 .016, "
  "AR 8, e .85, wing 950 sq ft", "aero_absolute_ceiling_jet", "h_abs_ft", W="40000 lb", T0="20000 lbf",
  CD0=0.016, AR=8, e=0.85, S="950 ft^2")
Q("Hello! I'd like the service ceiling (the usual 100 ft/min one) for W 130 kN, S 40 m², sea-level "
  "thrust 40 kN, CD0 0.019, AR 8, e 0.8.", "aero_service_ceiling_jet", "h_s", W="130 kN", S="40 m^2",
  T0="40 kN", CD0=0.019, AR=8, e=0.8)
Q("service ceiling in ft, defined where climb drops to 0.5 m/s: 60 kN weight, 25 m² wing, 18 kN thrust "
  "at sea level, CD0 0.024, AR 6.5, e 0.8", "aero_service_ceiling_jet", "h_s_ft", W="60 kN", S="25 m^2",
  T0="18 kN", CD0=0.024, AR=6.5, e=0.8, RCs="0.5 m/s")
Q("The rate of climb at sea level is 15 m/s and the absolute ceiling is 12,000 m. How long does it take "
  "to climb from sea level to 9,000 m if the rate of climb falls off linearly? Minutes please.",
  "aero_time_to_climb", "t_min", RC0="15 m/s", Hc="12000 m", h1="0 m", h2="9000 m")
Q("given: RC0 = 2,500 ft/min; abs ceiling 40,000 ft; climb from 5,000 ft to 30,000 ft. find: time in "
  "minutes", "aero_time_to_climb", "t_min", RC0="2500 ft/min", Hc="40000 ft", h1="5000 ft",
  h2="30000 ft")

section("takeoff and landing")
Q("Given: W = 12,000 N, S = 16 m², sea level, thrust 3,000 N, rolling friction 0.03, ground-run CL 0.5 "
  "and CD 0.04, liftoff speed 32 m/s. Find: the takeoff ground roll.", "aero_takeoff_ground_roll", "s",
  W="12000 N", S="16 m^2", h="0 m", T="3000 N", mu=0.03, CL=0.5, CD=0.04, VLO="32 m/s")
Q("jet transport, weight 600 kN, wing 120 m², thrust 180 kN, field elevation 1500 m, rolling friction "
  "0.02, CL 0.8 on the ground, CD 0.08, liftoff at 150 kt - ground roll distance?",
  "aero_takeoff_ground_roll", "s", W="600 kN", S="120 m^2", h="1500 m", T="180 kN", mu=0.02, CL=0.8,
  CD=0.08, VLO="150 kt")
Q("Hi, how many seconds does the takeoff run take for this one: 15 kN weight, 18 m² wing, 4 kN thrust, "
  "sea level, mu 0.025, CL 0.6, CD 0.05, rotate and lift off at 35 m/s?", "aero_takeoff_ground_roll",
  "t", W="15 kN", S="18 m^2", h="0 m", T="4 kN", mu=0.025, CL=0.6, CD=0.05, VLO="35 m/s")
Q("Given: W = 55 kN; S = 30 m^2; h = 0; touchdown speed 40 m/s; braking mu 0.4; CL 0.2; CD 0.1. Find: "
  "the landing ground roll.", "aero_landing_ground_roll", "s", W="55 kN", S="30 m^2", h="0 m",
  VTD="40 m/s", mu=0.4, CL=0.2, CD=0.1)
Q("landing at a 5000 ft airport, 2,600 lb, 174 sq ft, touchdown 55 kt, brakes mu .35, CL .1, CD .08 - "
  "how many metres of ground roll?", "aero_landing_ground_roll", "s", W="2600 lb", S="174 ft^2",
  h="5000 ft", VTD="55 kt", mu=0.35, CL=0.1, CD=0.08)
Q("An airliner lands at sea level weighing 600 kN with a 122 m² wing, touching down at 130 knots. "
  "Braking friction 0.45, CL 0.2, CD 0.12, reverse thrust 60 kN. How long does the ground roll take?",
  "aero_landing_ground_roll", "t", W="600 kN", S="122 m^2", h="0 m", VTD="130 kt", mu=0.45, CL=0.2,
  CD=0.12, Tr="60 kN")

section("range and endurance")
Q("Can you tell me the Breguet range for V = 240 m/s, TSFC 0.6 per hour, L/D 17, W0 700 kN, W1 520 kN? "
  "In km please.", "aero_breguet_range_jet", "R_km", V="240 m/s", c="0.6 1/h", LD=17, W0="700 kN",
  W1="520 kN")
Q("given: cruise 480 kt; c = 0.55 lb/(lbf h); L/D = 18; initial weight 160,000 lb; final weight "
  "125,000 lb. find: range in km", "aero_breguet_range_jet", "R_km", V="480 kt", c="0.55 lb/(lbf*h)",
  LD=18, W0="160000 lb", W1="125000 lb")
Q("how many hours will that cruise take: 230 m/s, c 1.6e-5 kg/(N s), L/D 15, weight going from 500 kN "
  "to 400 kN", "aero_breguet_range_jet", "t_h", V="230 m/s", c="1.6e-5 kg/(N*s)", LD=15, W0="500 kN",
  W1="400 kN")
Q("Max endurance for a jet with L/D 18 and TSFC 0.7 per hour, starting at 300 kN and ending at 240 kN?",
  "aero_breguet_endurance_jet", "E_h", c="0.7 1/h", LD=18, W0="300 kN", W1="240 kN")
Q("given c = 2e-5 kg/(N*s), L/D 14, W0 80 kN, W1 65 kN, find endurance in hours",
  "aero_breguet_endurance_jet", "E_h", c="2e-5 kg/(N*s)", LD=14, W0="80 kN", W1="65 kN")
Q("Given: propeller efficiency 0.85; SFC 0.45 lb/(hp h); L/D 13; W0 = 3,000 lb; W1 = 2,600 lb. Find: the "
  "range in km.", "aero_breguet_range_prop", "R_km", eta=0.85, c="0.45 lb/(hp*h)", LD=13, W0="3000 lb",
  W1="2600 lb")
Q("twin turboprop, eta .8, bsfc 0.3 kg/kWh, L/D 15, 60 kN at takeoff and 52 kN at landing. range in "
  "metres?", "aero_breguet_range_prop", "R", eta=0.8, c="0.3 kg/(kW*h)", LD=15, W0="60 kN", W1="52 kN")
Q("How much fuel mass does a jet need for 4,000 km at 240 m/s, TSFC 1.7e-5 kg/(N·s), L/D 17, starting "
  "weight 650 kN?", "aero_jet_fuel_for_range", "mf", R="4000 km", V="240 m/s", c="1.7e-5 kg/(N*s)",
  LD=17, W0="650 kN")
Q("fuel weight needed for 2500 nmi at 470 kt, c 0.6 lb/lbf/hr, L/D 16, takeoff weight 170,000 lb",
  "aero_jet_fuel_for_range", "Wf", R="2500 nmi", V="470 kt", c="0.6 1/h", LD=16, W0="170000 lb")
Q("Range at constant altitude and constant CL: W0 500 kN, W1 380 kN, S 110 m², 10 km altitude, CL 0.55, "
  "CD 0.032, c 1.7e-5 kg/(N·s). What range in km?", "aero_jet_range_constant_altitude", "R_km",
  W0="500 kN", W1="380 kN", S="110 m^2", h="10 km", CL=0.55, CD=0.032, c="1.7e-5 kg/(N*s)")
Q("given: h = 35,000 ft; S = 1,000 ft²; CL = 0.5; CD = 0.03; TSFC = 0.7 /h; initial weight 90,000 lb; "
  "final 70,000 lb. find: flight time in hours at constant altitude", "aero_jet_range_constant_altitude",
  "t_h", h="35000 ft", S="1000 ft^2", CL=0.5, CD=0.03, c="0.7 1/h", W0="90000 lb", W1="70000 lb")
Q("Given: eta 0.8; SFC 0.5 lb/(hp h); CL 0.9; CD 0.05; S 16 m²; altitude 3 km; W0 11 kN; W1 9.5 kN. "
  "Find: the endurance in hours at constant altitude.", "aero_prop_endurance_constant_altitude", "E_h",
  eta=0.8, c="0.5 lb/(hp*h)", CL=0.9, CD=0.05, S="16 m^2", h="3 km", W0="11 kN", W1="9.5 kN")
Q("how long can our survey drone loiter at 2000 m? prop eff 0.75, c 8e-8 kg/J, CL 1.0, CD 0.045, wing "
  "4 m2, weight from 1200 N down to 950 N", "aero_prop_endurance_constant_altitude", "E_h", eta=0.75,
  c="8e-8 kg/J", CL=1.0, CD=0.045, S="4 m^2", h="2000 m", W0="1200 N", W1="950 N")

section("navigation")
Q("TAS 120 kt, desired course 090°, wind from 030° at 25 kt. What heading should I fly?",
  "aero_wind_triangle", "heading_deg", TAS="120 kt", course="90 deg", wind_from="30 deg",
  wind_speed="25 kt")
Q("ground speed pls: TAS 450 kt, course 270, wind 300 at 60 kt", "aero_wind_triangle", "GS_kt",
  TAS="450 kt", course="270 deg", wind_from="300 deg", wind_speed="60 kt")
Q("What's the wind correction angle for a course of 180 degrees, TAS 95 knots, wind from 250 at 15 "
  "knots?", "aero_wind_triangle", "wca_deg", TAS="95 kt", course="180 deg", wind_from="250 deg",
  wind_speed="15 kt")

# =====================================================================================
section("compressible flow")
Q("What's p0/p at Mach 2.5?", "aero_isentropic_flow", "p0_p", M=2.5)
Q("Given: M = 0.8, air. Find: T0/T.", "aero_isentropic_flow", "T0_T", M=0.8)
Q("area ratio A/A* for mach 3 pls", "aero_isentropic_flow", "A_Astar", M=3)
Q("For a gas with gamma 1.3 at Mach 2, what is the stagnation-to-static density ratio?",
  "aero_isentropic_flow", "rho0_rho", M=2, gamma=1.3)
Q("The nozzle exit-to-throat area ratio is 4. What's the supersonic exit Mach number?",
  "aero_mach_from_area_ratio", "M", ar=4, regime="supersonic")
Q("A/A* = 2.0 on the subsonic branch, what mach", "aero_mach_from_area_ratio", "M", ar=2.0,
  regime="subsonic")
Q("Given: A/A* = 10; supersonic; gamma = 1.25. Find: p/p0.", "aero_mach_from_area_ratio", "p_p0", ar=10,
  regime="supersonic", gamma=1.25)
Q("If the stagnation to static pressure ratio is 3.5, what's the Mach number (isentropic)?",
  "aero_mach_from_pressure_ratio", "M", pr=3.5)
Q("p0/p = 1.5 -> mach number?", "aero_mach_from_pressure_ratio", "M", pr=1.5)
Q("What's the Prandtl-Meyer function at Mach 2.2?", "aero_prandtl_meyer", "nu_deg", M=2.2)
Q("prandtl meyer angle for mach 3.5 in degrees pls", "aero_prandtl_meyer", "nu_deg", M=3.5)
Q("Which Mach number has a Prandtl-Meyer angle of 30 degrees?", "aero_mach_from_prandtl_meyer", "M",
  nu="30 deg")
Q("given nu = 45°, gamma = 1.3, find M", "aero_mach_from_prandtl_meyer", "M", nu="45 deg", gamma=1.3)
Q("Supersonic flow at Mach 2 turns through an expansion corner of 15 degrees. What's the Mach number "
  "downstream?", "aero_expansion_fan", "M2", M1=2, theta="15 deg")
Q("Given: M1 = 1.8; turning angle 10°. Find: p2/p1 across the expansion fan.", "aero_expansion_fan",
  "p2_p1", M1=1.8, theta="10 deg")
Q("Mach number behind a normal shock at M1 = 2.5?", "aero_normal_shock", "M2", M1=2.5)
Q("Hi! What's the stagnation pressure ratio across a normal shock at Mach 3? Thanks.", "aero_normal_shock",
  "p02_p01", M1=3)
Q("Given: upstream Mach 1.6. Find: the static temperature ratio T2/T1 across a normal shock.",
  "aero_normal_shock", "T2_T1", M1=1.6)
Q("A normal shock has a static pressure ratio of 6. What was the upstream Mach number?",
  "aero_normal_shock_from_pressure_ratio", "M1", p21=6)
Q("p2/p1 = 3 across a normal shock, whats p02/p01", "aero_normal_shock_from_pressure_ratio", "p02_p01",
  p21=3)
Q("Wedge half angle 10°, freestream Mach 2.5: what's the shock wave angle (weak shock)?",
  "aero_oblique_shock", "beta_deg", M1=2.5, theta="10 deg")
Q("strong shock solution pls: M1 = 3, deflection 20 deg, downstream mach?", "aero_oblique_shock", "M2",
  M1=3, theta="20 deg", branch="strong")
Q("Given: M1 = 2; theta = 12 deg. Find: p2/p1 across the oblique shock.", "aero_oblique_shock", "p2_p1",
  M1=2, theta="12 deg")
Q("A shock sits at 40° to the flow at Mach 2.8. What deflection angle does that correspond to?",
  "aero_oblique_shock_from_wave_angle", "theta_deg", M1=2.8, beta="40 deg")
Q("M1 = 3.2, wave angle 35 deg, normal mach component upstream?", "aero_oblique_shock_from_wave_angle",
  "Mn1", M1=3.2, beta="35 deg")
Q("What's the maximum wedge angle for an attached shock at Mach 2?", "aero_max_deflection_angle",
  "theta_max_deg", M1=2)
Q("max turning angle for an attached oblique shock at M 4.5, gamma 1.3", "aero_max_deflection_angle",
  "theta_max_deg", M1=4.5, gamma=1.3)
Q("Fanno flow: what is fL*/D at Mach 0.5?", "aero_fanno_flow", "fLD", M=0.5)
Q("given M = 2.5 in a duct with friction (Fanno), find p/p*", "aero_fanno_flow", "p_pstar", M=2.5)
Q("Rayleigh flow at Mach 0.4: T0/T0*?", "aero_rayleigh_flow", "T0_T0star", M=0.4)
Q("duct with heat addition, inlet mach 3, whats p/p*", "aero_rayleigh_flow", "p_pstar", M=3)

section("nozzles")
Q("What's the choked mass flow through a 5 cm² throat with stagnation conditions of 500 kPa and 300 K "
  "(air)?", "aero_choked_mass_flow", "mdot", p0="500 kPa", T0="300 K", A="5 cm^2")
Q("Given: p0 = 2 MPa; T0 = 1,000 K; throat area 0.002 m²; gamma 1.3; R = 300 J/(kg K). Find: the mass "
  "flow rate.", "aero_choked_mass_flow", "mdot", p0="2 MPa", T0="1000 K", A="0.002 m^2", gamma=1.3,
  R="300 J/(kg*K)")
Q("throat temp T* for air with T0 = 600 K, p0 1 MPa, A 10 cm2?", "aero_choked_mass_flow", "T_star",
  T0="600 K", p0="1 MPa", A="10 cm^2")
Q("A converging-diverging nozzle has an area ratio of 3, reservoir pressure 1 MPa and back pressure "
  "700 kPa. Where does the normal shock stand, as an area ratio A/At?", "aero_nozzle_normal_shock",
  "As_At", pc="1 MPa", pb="700 kPa", eps=3)
Q("Given: pc 500 kPa; pb 300 kPa; Ae/At 2.5. Find: the exit Mach number with a shock in the nozzle.",
  "aero_nozzle_normal_shock", "Me", pc="500 kPa", pb="300 kPa", eps=2.5)

section("rocket propulsion")
Q("what's c* for Tc 3400 K, molar mass 22 g/mol, gamma 1.2?", "aero_characteristic_velocity", "c_star",
  Tc="3400 K", Mw="22 g/mol", gamma=1.2)
Q("Given: chamber temperature 3,100 K; exhaust molecular weight 24 kg/kmol; k = 1.22. Find: the "
  "characteristic velocity.", "aero_characteristic_velocity", "c_star", Tc="3100 K", Mw="24 kg/kmol",
  gamma=1.22)
Q("Ideal exhaust velocity please: Tc = 3300 K, M = 21 g/mol, gamma 1.2, pc = 7 MPa, pe = 0.1 MPa.",
  "aero_ideal_exhaust_velocity", "ve", Tc="3300 K", Mw="21 g/mol", gamma=1.2, pc="7 MPa", pe="0.1 MPa")
Q("what isp would i get with 2800 K in the chamber, mw 25, gamma 1.25, 5 MPa chamber pressure and 50 "
  "kPa at the exit", "aero_ideal_exhaust_velocity", "Isp", Tc="2800 K", Mw="25 g/mol", gamma=1.25,
  pc="5 MPa", pe="50 kPa")
Q("Optimum expansion ratio for a chamber pressure of 7 MPa at sea level (101.325 kPa), gamma 1.2?",
  "aero_optimum_area_ratio", "eps", gamma=1.2, pc="7 MPa", pa="101.325 kPa")
Q("given gamma 1.25, chamber pressure 1,000 psi, ambient 14.7 psi, find the optimum exit Mach number",
  "aero_optimum_area_ratio", "Me", gamma=1.25, pc="1000 psi", pa="14.7 psi")
Q("Given: pc 7 MPa; Tc 3500 K; Mw 22 g/mol; gamma 1.2; throat area 0.05 m²; expansion ratio 12; "
  "ambient 101 kPa. Find: the thrust.", "aero_rocket_engine_performance", "F", pc="7 MPa", Tc="3500 K",
  Mw="22 g/mol", gamma=1.2, At="0.05 m^2", eps=12, pa="101 kPa")
Q("vacuum engine: pc 3 MPa, Tc 3200 K, Mw 20 g/mol, gamma 1.22, At 100 cm², eps 60, pa 0. what's the "
  "Isp?", "aero_rocket_engine_performance", "Isp", pc="3 MPa", Tc="3200 K", Mw="20 g/mol", gamma=1.22,
  At="100 cm^2", eps=60, pa="0 Pa")
Q("Could you work out the propellant mass flow for pc 5 MPa, Tc 3000 K, Mw 23 g/mol, gamma 1.24, throat "
  "200 cm², eps 8, sea-level ambient 101.325 kPa?", "aero_rocket_engine_performance", "mdot", pc="5 MPa",
  Tc="3000 K", Mw="23 g/mol", gamma=1.24, At="200 cm^2", eps=8, pa="101.325 kPa")
Q("I need 100 kN of thrust at sea level (101.325 kPa) with pc 6 MPa, Tc 3300 K, Mw 22 g/mol, gamma 1.2, "
  "eps 10. What throat area?", "aero_throat_area_for_thrust", "At", F="100 kN", pc="6 MPa", Tc="3300 K",
  Mw="22 g/mol", gamma=1.2, eps=10, pa="101.325 kPa")
Q("Given: F = 2,000 kN in vacuum; pc = 10 MPa; Tc = 3,600 K; Mw = 13.5 g/mol; gamma = 1.2; eps = 40. "
  "Find: the nozzle exit area.", "aero_throat_area_for_thrust", "Ae", F="2000 kN", pc="10 MPa",
  Tc="3600 K", Mw="13.5 g/mol", gamma=1.2, eps=40, pa="0 Pa")
Q("Thrust coefficient for expansion ratio 8, gamma 1.2, chamber 7 MPa, ambient 100 kPa?",
  "aero_thrust_coefficient", "CF", gamma=1.2, eps=8, pc="7 MPa", pa="100 kPa")
Q("vacuum CF for expansion ratio 50, gamma 1.25, pc 4 MPa", "aero_thrust_coefficient", "CF_vac",
  gamma=1.25, eps=50, pc="4 MPa", pa="0 Pa")
Q("An engine burns 300 kg/s with an exhaust velocity of 3,200 m/s. What's the thrust?",
  "aero_rocket_thrust", "F", mdot="300 kg/s", ve="3200 m/s")
Q("Given: mdot 150 kg/s; ve 2,900 m/s; pe 80 kPa; pa 101.325 kPa; Ae 1.2 m². Find: the effective "
  "specific impulse.", "aero_rocket_thrust", "Isp", mdot="150 kg/s", ve="2900 m/s", pe="80 kPa",
  pa="101.325 kPa", Ae="1.2 m^2")
Q("thrust in kN for 12 kg/s at 2.5 km/s exhaust?", "aero_rocket_thrust", "F_kN", mdot="12 kg/s",
  ve="2.5 km/s")

section("rocket performance")
Q("Isp 320 s, wet mass 50 t, dry mass 15 t, what delta-v?", "aero_rocket_delta_v", "dv", Isp="320 s",
  m0="50 t", mf="15 t")
Q("Hi, I'm playing KSP and trying to check my maths. My lander is 8,000 kg full and 3,000 kg empty with "
  "a 345 s engine. How much delta-v does it have? Thanks!", "aero_rocket_delta_v", "dv", m0="8000 kg",
  mf="3000 kg", Isp="345 s")
Q("given: m0 = 2000 kg; mf = 800 kg; Isp = 290 s; burn time 60 s (ignore gravity). find: dv",
  "aero_rocket_delta_v", "dv", m0="2000 kg", mf="800 kg", Isp="290 s")
Q("How much propellant do I need for 3.2 km/s of delta-v with an Isp of 450 s and a burnout mass of "
  "5,000 kg?", "aero_propellant_for_delta_v", "mp", dv="3.2 km/s", Isp="450 s", mf="5000 kg")
Q("mass ratio for 9 km/s with isp 350 s, dry+payload 20 t", "aero_propellant_for_delta_v", "R",
  dv="9 km/s", Isp="350 s", mf="20 t")
Q("Given: delta-v = 1,500 m/s; Isp = 310 s; final mass 1,200 kg. Find: the initial mass.",
  "aero_propellant_for_delta_v", "m0", dv="1500 m/s", Isp="310 s", mf="1200 kg")
Q("A vertical burn: Isp 250 s, m0 1,000 kg, mf 400 kg, burn time 50 s. What's the burnout velocity "
  "once gravity loss is taken off?", "aero_delta_v_gravity_loss", "v_b", Isp="250 s", m0="1000 kg",
  mf="400 kg", tb="50 s")
Q("Given: Isp = 280 s; m0 = 30 t; mf = 12 t; tb = 90 s. Find: the gravity loss.",
  "aero_delta_v_gravity_loss", "loss", Isp="280 s", m0="30 t", mf="12 t", tb="90 s")
Q("Our student team is launching a sounding rocket next month and we want a rough apogee before we run "
  "the full simulation. Isp about 230 s, 500 kg at liftoff, 200 kg at burnout, burning for 30 s. How high "
  "does it get with no drag? We know drag will cut it down a lot.", "aero_vertical_rocket_trajectory",
  "h_max", Isp="230 s", m0="500 kg", mf="200 kg", tb="30 s")
Q("given Isp 260 s, m0 1200 kg, mf 500 kg, tb 45 s, find the burnout altitude of the vertical flight",
  "aero_vertical_rocket_trajectory", "h_b", Isp="260 s", m0="1200 kg", mf="500 kg", tb="45 s")
Q("time to apogee for my model rocket? isp 80 s, 0.5 kg at launch, 0.4 kg at burnout, 1.5 s burn",
  "aero_vertical_rocket_trajectory", "t_apex", Isp="80 s", m0="0.5 kg", mf="0.4 kg", tb="1.5 s")
Q("Three identical stages, total delta-v 9 km/s, Isp 350 s, structural coefficient 0.1. What's the "
  "payload fraction?", "aero_identical_stages_payload", "payload_fraction", n=3, dv="9 km/s", Isp="350 s",
  eps=0.1)
Q("two stage rocket w/ identical stages: dv 7500 m/s, isp 300, eps 0.08. gross mass per kg of payload?",
  "aero_identical_stages_payload", "gross_per_payload", n=2, dv="7500 m/s", Isp="300 s", eps=0.08)
Q("Stage 1 goes from 120 t to 40 t at Isp 290 s; stage 2 from 30 t to 10 t at Isp 340 s. Total "
  "delta-v?", "aero_multistage_delta_v", "dv", Isp=[290, 340], m0=[120000, 30000], mf=[40000, 10000])
Q("Given: Isp = 300 s, 330 s, 450 s; ignition masses 500,000 kg, 150,000 kg, 40,000 kg; burnout masses "
  "200,000 kg, 55,000 kg, 15,000 kg. Find: the total delta-v.", "aero_multistage_delta_v", "dv",
  Isp=[300, 330, 450], m0=[500000, 150000, 40000], mf=[200000, 55000, 15000])
Q("Optimal staging: two stages with Isp 300 s and 450 s, structural coefficients 0.1 and 0.12, "
  "delta-v 9 km/s, payload 5,000 kg. What's the gross liftoff mass?", "aero_optimal_staging", "m0",
  Isp=[300, 450], eps=[0.1, 0.12], dv="9 km/s", m_pl="5000 kg")
Q("three stage optimum: isp 280, 320, 380 s; eps .08 .1 .12; dv 10 km/s; payload 2 t. payload fraction?",
  "aero_optimal_staging", "payload_fraction", Isp=[280, 320, 380], eps=[0.08, 0.1, 0.12], dv="10 km/s",
  m_pl="2 t")

# =====================================================================================
section("orbits")
Q("Orbital speed at 400 km altitude?", "aero_circular_orbit", "v", h="400 km")
Q("what's the period of a circular orbit at 20,200 km (like GPS) in minutes", "aero_circular_orbit",
  "T_min", h="20200 km")
Q("how many revs per day does a sat at 550 km make", "aero_circular_orbit", "revs_per_day", h="550 km")
Q("At what altitude is the orbital period 90 minutes?", "aero_altitude_for_period", "h_km", T="90 min")
Q("I need the altitude of a circular orbit whose period is one sidereal day, 86,164 seconds, in km.",
  "aero_altitude_for_period", "h_km", T="86164 s")
Q("what altitude gives a 12 hour orbit", "aero_altitude_for_period", "h_km", T="12 h")
Q("Escape velocity from the surface of the Earth?", "aero_escape_speed", "v_esc", h="0 m")
Q("From a 300 km parking orbit, how much extra speed do I need to escape?", "aero_escape_speed", "dv",
  h="300 km")
Q("escape speed at 36,000 km altitude?", "aero_escape_speed", "v_esc", h="36000 km")
Q("Bi-elliptic transfer from 300 km to 100,000 km via an intermediate apoapsis of 200,000 km: total "
  "delta-v?", "aero_bielliptic_transfer", "dv", h1="300 km", h2="100000 km", hb="200000 km")
Q("Hohmann delta-v from a 500 km LEO to GEO at 35,786 km?", "aero_bielliptic_transfer", "dv_hohmann",
  h1="500 km", h2="35786 km", hb="35786 km")
Q("how many days does a bielliptic transfer take from 7000 km to 105,000 km altitude via 210,000 km",
  "aero_bielliptic_transfer", "t_days", h1="7000 km", h2="105000 km", hb="210000 km")
Q("Nodal regression rate for a circular orbit at 800 km with 98.6° inclination, in degrees per day?",
  "aero_j2_nodal_regression", "raan_rate_deg_day", hp="800 km", i="98.6 deg")
Q("Given: perigee 500 km; apogee 2,000 km; i = 45 deg. Find: the RAAN drift per day.",
  "aero_j2_nodal_regression", "raan_rate_deg_day", hp="500 km", ha="2000 km", i="45 deg")
Q("How fast does the argument of perigee rotate for an orbit with perigee 400 km, apogee 4,000 km and "
  "inclination 28.5°?", "aero_j2_apsidal_rotation", "argp_rate_deg_day", hp="400 km", ha="4000 km",
  i="28.5 deg")
Q("molniya-ish orbit: hp 600 km, ha 39,700 km, i 50 deg - perigee rotation in deg/day?",
  "aero_j2_apsidal_rotation", "argp_rate_deg_day", hp="600 km", ha="39700 km", i="50 deg")
Q("What inclination do I need for a sun-synchronous orbit at 700 km?", "aero_sun_synchronous_inclination",
  "i_deg", h="700 km")
Q("sso inclination at 1,200 km pls", "aero_sun_synchronous_inclination", "i_deg", h="1200 km")
Q("Satellite at 800 km, minimum elevation 10°: what's the coverage half-angle (Earth central angle)?",
  "aero_satellite_coverage", "lambda_deg", h="800 km", eps_min="10 deg")
Q("What fraction of the Earth's surface can a satellite at 20,000 km see, horizon to horizon?",
  "aero_satellite_coverage", "coverage", h="20000 km")
Q("slant range to the horizon from 500 km altitude?", "aero_satellite_coverage", "slant_range",
  h="500 km")
Q("Given r1 = (8000, 0, 0) km and r2 = (0, 9000, 0) km with a 50 min time of flight, going the "
  "retrograde way: what's the transfer angle?", "aero_lambert_problem", "dtheta_deg",
  r1=[8000, 0, 0], r2=[0, 9000, 0], tof="50 min", direction="retrograde")
Q("lambert: from [7000, 1000, 0] km to [-2000, 7500, 1000] km in 40 minutes, prograde; transfer angle in "
  "degrees?", "aero_lambert_problem", "dtheta_deg", r1=[7000, 1000, 0], r2=[-2000, 7500, 1000],
  tof="40 min", direction="prograde")

section("re-entry")
Q("Ballistic coefficient of a 1,500 kg capsule with CD 1.3 and a 4 m² reference area?",
  "aero_ballistic_coefficient", "beta", m="1500 kg", CD=1.3, A="4 m^2")
Q("whats beta in psf for 200 kg, cd 0.9, area 0.5 m2", "aero_ballistic_coefficient", "beta_psf",
  m="200 kg", CD=0.9, A="0.5 m^2")
Q("Allen-Eggers: m 2,000 kg, CD 1.2, A 3 m², entry speed 7.5 km/s at 10° below the horizontal. Peak "
  "deceleration in g?", "aero_ballistic_entry_peak_deceleration", "n_max", m="2000 kg", CD=1.2,
  A="3 m^2", VE="7.5 km/s", gamma_e="10 deg")
Q("At what altitude does the peak deceleration happen for a 500 kg probe, CD 1.0, A 0.8 m2, entering at "
  "11 km/s at 30 deg?", "aero_ballistic_entry_peak_deceleration", "h_peak", m="500 kg", CD=1.0,
  A="0.8 m^2", VE="11 km/s", gamma_e="30 deg")
Q("Given: m = 1,000 kg; CD = 1.1; A = 2 m²; VE = 7,800 m/s; entry angle 6°. Find: the speed at 40 km "
  "altitude.", "aero_ballistic_entry_velocity", "V", m="1000 kg", CD=1.1, A="2 m^2", VE="7800 m/s",
  gamma_e="6 deg", h="40 km")
Q("deceleration in g at 30 km for 3000 kg, CD 1.4, 10 m², entering at 7.2 km/s at 15 deg",
  "aero_ballistic_entry_velocity", "n", m="3000 kg", CD=1.4, A="10 m^2", VE="7.2 km/s",
  gamma_e="15 deg", h="30 km")

# =====================================================================================
section("long messages with context")
Q("Hello! I'm a retired engineer who has just started flying drones over the hills near my house, and "
  "I've been reading about how thin the air gets higher up. The hilltop I launch from is at 2,400 metres. "
  "What is the air density there in the standard atmosphere? I'd like to compare it with the sea-level "
  "value my drone's manual quotes. Many thanks for your time.", "aero_isa_properties", "rho", h="2400 m")
Q("So I'm doing my PPL ground school and the examiner last week asked something I couldn't answer. We "
  "were talking about a flight at 7,500 ft pressure altitude with an OAT of 20°C and he wanted to know the "
  "density altitude. I said about 9,000 ft but I honestly guessed. What is it actually, in feet? I'd "
  "like to know before my next lesson.", "aero_density_altitude", "h_rho_ft", hp="7500 ft",
  T="20 degC")
Q("My daughter is doing a school project on the International Space Station and asked me how fast it "
  "goes. I know it's at roughly 420 km up. What's the speed of a circular orbit at that height? She "
  "wants it in metres per second for her poster. Thanks so much, she'll be thrilled.",
  "aero_circular_orbit", "v", h="420 km")
Q("Working on a small cubesat proposal for our university. The orbit is planned at 550 km and we want a "
  "sun-synchronous one so the lighting stays the same for the camera. What inclination would that need? "
  "The rest of the team is still arguing about the payload so this is the one number I can nail down.",
  "aero_sun_synchronous_inclination", "i_deg", h="550 km")
Q("I'm restoring an old glider and found in the logbook that it has a best glide ratio of about 28. "
  "We winch-launch to around 400 m over the field. If I lose the thermal straight after release, how far "
  "could I glide in still air? Just want to know which fields nearby are within reach.",
  "aero_glide_range", "range", dh="400 m", LD=28)
Q("We've been testing a little hybrid motor at the university. The test stand measured a propellant flow "
  "of 0.8 kg/s, and from the nozzle design the effective exhaust velocity should be about 1,900 m/s. "
  "What thrust should we expect in newtons? The load cell seems to read low so I want a sanity check "
  "before we recalibrate.", "aero_rocket_thrust", "F", mdot="0.8 kg/s", ve="1900 m/s")
Q("Quick bit of background: I'm designing a compressor test rig and a pipe carries air at Mach 0.3 "
  "through a long section with a lot of wall friction. My supervisor mentioned Fanno flow. For Mach 0.3, "
  "what is the value of fL*/D? I'll use it to size how much pipe we can have before the flow chokes.",
  "aero_fanno_flow", "fLD", M=0.3)
Q("I fly an RV-7 and I'm working out my cross-country for tomorrow. The leg is 045 degrees true, I plan "
  "to cruise at 150 knots TAS, and the forecast wind at altitude is from 340 at 20 knots. What ground "
  "speed will I get, in knots? Trying to work out whether I need the fuel stop.", "aero_wind_triangle",
  "GS_kt", TAS="150 kt", course="45 deg", wind_from="340 deg", wind_speed="20 kt")
Q("Hello everyone. I teach physics at a high school and we're launching water rockets next week, but a "
  "student asked about real rockets: if a rocket has an Isp of 300 seconds and its mass drops from 10 "
  "tonnes to 4 tonnes, how much speed does it gain with no gravity or drag? I want to make sure I give "
  "the right number in class.", "aero_rocket_delta_v", "dv", Isp="300 s", m0="10 t", mf="4 t")
Q("We're planning a hot-air-balloon style scientific ascent and the sensor package has to survive the "
  "cold. The target is 32 km. What temperature would the standard atmosphere give at that height? The "
  "battery supplier says their cells work down to -50 C so I want to see how close we get.",
  "aero_isa_properties", "T", h="32 km")
Q("I've got an old textbook problem I can't make work. A rocket nozzle has an exit area ratio of 25 and "
  "the gas has gamma = 1.2. It says find the exit Mach number assuming supersonic flow. I keep getting a "
  "number bigger than 5 and I'm not sure that's right, can you check?", "aero_mach_from_area_ratio", "M",
  ar=25, gamma=1.2, regime="supersonic")
Q("I'm on the design team for a fixed-wing UAV and my job this week is the turn performance. The "
  "aircraft cruises at 28 m/s and the autopilot limits the bank to 35 degrees. What's the smallest turn "
  "radius we'd get in a level turn? We need it to fit inside the survey area boundary.",
  "aero_level_turn_bank", "R", V="28 m/s", phi="35 deg")
Q("Background: I'm a controller trainee, not a pilot, and I'm trying to get a feel for numbers. An "
  "aircraft reports 290 knots indicated at flight level 330. Assuming standard temperature and that "
  "indicated equals calibrated, what is its Mach number? I'd love to be able to estimate it in my head "
  "eventually.", "aero_true_airspeed_from_calibrated", "M", CAS="290 kt", hp="33000 ft")
Q("Our rocketry club wants to reach a 2,000 km circular orbit one day (dream big!). Starting from a 200 "
  "km parking orbit, what would a plain Hohmann transfer cost in delta-v? We're just getting a feeling "
  "for the numbers, there's no hardware yet.", "aero_bielliptic_transfer", "dv_hohmann", h1="200 km",
  h2="2000 km", hb="2000 km")

section("values listed or in another order")
Q("Given: CLmax = 1.4; S = 20 m²; W = 14 kN; sea level. Find: stall speed.", "aero_stall_speed",
  "V_stall", CLmax=1.4, S="20 m^2", W="14 kN", h="0 m")
Q("e = 0.8, AR = 10, CD0 = 0.02: what's the best L/D?", "aero_drag_polar_optimum", "LD_max", e=0.8,
  AR=10, CD0=0.02)
Q("mf 2 t, m0 6 t, Isp 280 s -> delta v?", "aero_rocket_delta_v", "dv", mf="2 t", m0="6 t", Isp="280 s")
Q("Given: inclination 97.8 deg; altitude 650 km (circular). Find: nodal precession rate in deg/day.",
  "aero_j2_nodal_regression", "raan_rate_deg_day", i="97.8 deg", hp="650 km")
Q("Data: 250 kt TAS; altitude 7,000 m; chord 2.2 m. Required: the Reynolds number.",
  "aero_flight_condition", "Re", V="250 kt", h="7000 m", L="2.2 m")
Q("Known values: wind 25 kt from 200°, TAS 110 kt, course 150°. Unknown: true heading.",
  "aero_wind_triangle", "heading_deg", wind_speed="25 kt", wind_from="200 deg", TAS="110 kt",
  course="150 deg")
Q("Given: rho = 1.0 kg/m³, D = 8 m, T = 20 kN. Find: ideal hover power.", "aero_actuator_disk_hover",
  "P_ideal", rho="1.0 kg/m^3", D="8 m", T="20 kN")
Q("Inputs: gamma 1.4, T0 350 K, p0 300 kPa, throat 2 cm². Output needed: choked mass flow.",
  "aero_choked_mass_flow", "mdot", gamma=1.4, T0="350 K", p0="300 kPa", A="2 cm^2")
Q("Given: W1 = 420 kN; W0 = 560 kN; L/D = 16; V = 250 m/s; c = 1.8e-5 kg/(N s). Find: the Breguet range "
  "in km.", "aero_breguet_range_jet", "R_km", W1="420 kN", W0="560 kN", LD=16, V="250 m/s",
  c="1.8e-5 kg/(N*s)")
Q("Given: theta = 8°, M1 = 3. Find: the wave angle of the weak oblique shock.", "aero_oblique_shock",
  "beta_deg", theta="8 deg", M1=3)
Q("gamma = 1.3, M = 1.5: find A/A*", "aero_isentropic_flow", "A_Astar", gamma=1.3, M=1.5)
Q("Given: period 100 minutes. Find: circular orbit altitude in km.", "aero_altitude_for_period", "h_km",
  T="100 min")
Q("Given: e 0.85; AR 9; CD0 0.024; h 1,500 m; S 18 m²; W 13 kN. Find: the speed for minimum power.",
  "aero_min_drag_power_speeds", "V_mp", e=0.85, AR=9, CD0=0.024, h="1500 m", S="18 m^2", W="13 kN")
Q("Given: eps = 0.09, Isp = 320 s, dv = 8 km/s, n = 3 identical stages. Find: payload fraction.",
  "aero_identical_stages_payload", "payload_fraction", eps=0.09, Isp="320 s", dv="8 km/s", n=3)
Q("Given: tof 1 h; r2 = [-5000, 8000, 0] km; r1 = [9000, 0, 0] km. Find: the transfer angle (prograde).",
  "aero_lambert_problem", "dtheta_deg", tof="1 h", r2=[-5000, 8000, 0], r1=[9000, 0, 0],
  direction="prograde")
Q("Given: h_cg = 0.28, deps = 0.35, lt_c = 3.8, St_S = 0.2, a_t = 4.5, a_w = 5.0, h_ac = 0.25. Find: "
  "static margin.", "aero_neutral_point", "SM", h_cg=0.28, deps=0.35, lt_c=3.8, St_S=0.2, a_t=4.5,
  a_w=5.0, h_ac=0.25)
Q("Given: pa 0; eps 20; pc 2 MPa; gamma 1.25. Find: exit-to-chamber pressure ratio.",
  "aero_thrust_coefficient", "pe_pc", pa="0 Pa", eps=20, pc="2 MPa", gamma=1.25)
Q("Given: gamma_e = 20 deg; VE = 6.5 km/s; A = 1.2 m²; CD = 1.5; m = 800 kg. Find: peak deceleration "
  "(g).", "aero_ballistic_entry_peak_deceleration", "n_max", gamma_e="20 deg", VE="6.5 km/s",
  A="1.2 m^2", CD=1.5, m="800 kg")

section("pilots' talk")
Q("FL180, OAT -21, 210 KIAS. what's TAS?", "aero_true_airspeed_from_calibrated", "TAS_kt", hp="18000 ft",
  T="-21 degC", CAS="210 kt")
Q("Altimeter setting aside, the static reads 25.84 inHg. Pressure altitude?", "aero_pressure_altitude",
  "h_ft", p="25.84 inHg")
Q("Field elevation 6,350 ft, pressure altitude 6,800 ft, OAT 32 °C today. Density altitude in feet? "
  "V speeds will be way off I bet.", "aero_density_altitude", "h_rho_ft", hp="6800 ft", T="32 degC")
Q("standard rate turn at 140 KTAS, that's 3 deg/s. what bank would a 1.15 g level turn give at that "
  "speed?", "aero_level_turn_load_factor", "phi_deg", V="140 kt", n=1.15)
Q("Cruising at FL390 at Mach 0.78 - sorry, 450 KTAS. What's the total air temp the TAT probe sees if "
  "SAT is -56.5 C?", "aero_total_temperature", "T0", V="450 kt", T="-56.5 degC")
Q("Descending from FL350 at 2,000 fpm... no wait, different question: at FL350, 460 KTAS, what's "
  "my CAS in knots?", "aero_calibrated_airspeed", "CAS_kt", hp="35000 ft", V="460 kt")
Q("Ridge at 9,000 ft, I'm at 11,500 ft with a glide ratio of 10. Engine out: how far can I go before I "
  "lose those 2,500 ft? In km.", "aero_glide_range", "range_km", dh="2500 ft", LD=10)
Q("Tower says wind 310 at 18, I'm doing 100 knots on a 270 course. Wind correction angle?",
  "aero_wind_triangle", "wca_deg", wind_from="310 deg", wind_speed="18 kt", TAS="100 kt",
  course="270 deg")
Q("C152, 1,670 lb max gross, 160 sq ft, CLmax 1.5 flaps up, field at sea level. Stall in knots?",
  "aero_stall_speed", "V_stall_kt", W="1670 lb", S="160 ft^2", CLmax=1.5, h="0 m")
Q("Got 1013 hPa on the ground but my question's about the static reading up high: 466 hPa. What "
  "pressure altitude is that in feet?", "aero_pressure_altitude", "h_ft", p="466 hPa")
Q("What's the speed of sound at FL 410? need it for a mach/tas cross check", "aero_isa_properties", "a",
  h="41000 ft")
Q("At 30 degrees of bank and 250 KTAS, what's my turn radius in metres? holding pattern planning",
  "aero_level_turn_bank", "R", phi="30 deg", V="250 kt")

section("non-native English")
Q("Hello sir, please I want to know the value of air pressure in altitude 3 kilometer by standard "
  "atmosphere. Thank you very much.", "aero_isa_properties", "p", h="3 km")
Q("Good day. Me I am studying the aerodynamic. What is the Mach number after the normal shock wave when "
  "the Mach before is 1.8?", "aero_normal_shock", "M2", M1=1.8)
Q("Please can you calculate for me the escape velocity in altitude of 1000 km? It is for my homework of "
  "space mechanic.", "aero_escape_speed", "v_esc", h="1000 km")
Q("I have question: one rocket with isp 260 second must give delta v 2 km/s, the final mass is 500 "
  "kilogram. How many propellant it need?", "aero_propellant_for_delta_v", "mp", Isp="260 s",
  dv="2 km/s", mf="500 kg")
Q("Hi, how much is the period of satellite in circular orbit at 800 km height, in minute?",
  "aero_circular_orbit", "T_min", h="800 km")
Q("Kindly assist to find the dynamic pressure for airplane flying 300 km/h in altitude 1500 m.",
  "aero_flight_condition", "q", V="300 km/h", h="1500 m")
Q("Sir, the wing have aspect ratio 5 and angle of attack 8 degree, elliptic. Which lift coefficient "
  "give the lifting line theory?", "aero_elliptic_wing_lifting_line", "CL", AR=5, alpha="8 deg")
Q("Please help, what is mass flow chocked through throat of 1 cm2, air with total pressure 200 kPa and "
  "total temperature 290 K?", "aero_choked_mass_flow", "mdot", A="1 cm^2", p0="200 kPa", T0="290 K")
Q("I am from Brazil, engineering student. The plane weight is 50 kN, wing area 25 m2 and is flying at "
  "80 m/s in sea level. Which is the lift coefficient?", "aero_level_flight_lift_coefficient", "CL",
  W="50 kN", S="25 m^2", V="80 m/s", h="0 m")
Q("Please what is the inclination for the sun synchronous orbit at the height of 900 kilometres?",
  "aero_sun_synchronous_inclination", "i_deg", h="900 km")
Q("Hello, I wish to know the maximum deflection angle for attached oblique shock when Mach number is 3.",
  "aero_max_deflection_angle", "theta_max_deg", M1=3)
Q("For rocket motor: chamber temperature 3000 K, molecular mass 20 g/mol, gamma 1.25. How much is the "
  "characteristic velocity c-star?", "aero_characteristic_velocity", "c_star", Tc="3000 K",
  Mw="20 g/mol", gamma=1.25)

section("chat")
Q("whats the temprature at 5km in the standard atmosphere", "aero_isa_properties", "T", h="5 km")
Q("lol ok so how fast is 0.85 mach at 35000ft in m/s... wait no, other way: 260 m/s at 35000 ft what "
  "mach", "aero_flight_condition", "M", V="260 m/s", h="35000 ft")
Q("isentropic T0/T at mach 1.5 thx", "aero_isentropic_flow", "T0_T", M=1.5)
Q("need the acceleraton due to gravity at 800 km altitude", "aero_geopotential_altitude", "g",
  h="800 km")
Q("perigee rotation rate w/ hp 300 km ha 1500 km inclinaton 63 deg?", "aero_j2_apsidal_rotation",
  "argp_rate_deg_day", hp="300 km", ha="1500 km", i="63 deg")
Q("mach from pitot: static 30 kpa total 45 kpa", "aero_mach_from_pitot", "M", p="30 kPa", pt="45 kPa")
Q("normal shock p2/p1 = 10, upstream mach??", "aero_normal_shock_from_pressure_ratio", "M1", p21=10)
Q("rayleigh T/T* at M 0.6 pls", "aero_rayleigh_flow", "T_Tstar", M=0.6)
Q("expansion fan M1 2.5 turn 20 deg, M2?", "aero_expansion_fan", "M2", M1=2.5, theta="20 deg")
Q("pm angle 60 deg -> mach", "aero_mach_from_prandtl_meyer", "M", nu="60 deg")
Q("ballistic coeff: 50 kg, Cd 0.5, A 0.03 m2", "aero_ballistic_coefficient", "beta", m="50 kg", CD=0.5,
  A="0.03 m^2")
Q("naca 4415 at 5 deg, cm about leading edge?", "aero_naca4_thin_airfoil", "Cm_le", m=0.04, p=0.4,
  alpha="5 deg")
Q("crit mach for cp0 -0.7 w/ prandtl glauert", "aero_critical_mach", "M_cr", Cp0=-0.7,
  rule="prandtl-glauert")
Q("coverage % of earth from geo (35786 km), min elev 5 deg", "aero_satellite_coverage", "coverage",
  h="35786 km", eps_min="5 deg")
Q("oblique shock, beta 50 deg M 2, whats the deflection", "aero_oblique_shock_from_wave_angle",
  "theta_deg", beta="50 deg", M1=2)
Q("wing loading 1200 kg-ish plane 13 m2 wing in N/m2", "aero_wing_loading", "wing_loading",
  W="1200 kg-wt", S="13 m^2")
Q("speed at 50 km during entry: 1500 kg capsule cd 1.3 area 4 m2 entry 7.6 km/s flight path 5 deg",
  "aero_ballistic_entry_velocity", "V", m="1500 kg", CD=1.3, A="4 m^2", VE="7.6 km/s",
  gamma_e="5 deg", h="50 km")
Q("prop in forward flight, 500 N thrust, 1.2 m dia, 40 m/s, rho 1.1 -> ideal power?",
  "aero_actuator_disk_forward", "P_ideal", T="500 N", D="1.2 m", V="40 m/s", rho="1.1 kg/m^3")
Q("exhaust vel for Tc 3600K, Mw 18, gamma 1.2, pc 20 MPa, pe 50 kPa", "aero_ideal_exhaust_velocity", "ve",
  Tc="3600 K", Mw="18 g/mol", gamma=1.2, pc="20 MPa", pe="50 kPa")
Q("opt area ratio gamma 1.2 pc 10 MPa pa 0.5 atm?", "aero_optimum_area_ratio", "eps", gamma=1.2,
  pc="10 MPa", pa="0.5 atm")
Q("time to climb 0 to 5000 m, RC at SL 8 m/s, abs ceiling 7000 m", "aero_time_to_climb", "t_min",
  h1="0 m", h2="5000 m", RC0="8 m/s", Hc="7000 m")

# =====================================================================================
section("refused: another field or no capability")
R("How much fuel does a Boeing 737-800 burn per hour in cruise?", OUT_OF_SCOPE)
R("can you convert 250 knots to km/h please", OUT_OF_SCOPE)
R("What's the weather going to be like at Heathrow tomorrow morning? Flying out at 7.", OUT_OF_SCOPE)
R("Our cubesat will be released at 350 km. How long until its orbit decays and it re-enters?",
  OUT_OF_SCOPE)
R("how much does it cost per kg to launch something on a Falcon 9 these days", OUT_OF_SCOPE)
R("Quick one: what's 35,000 feet in metres?", OUT_OF_SCOPE)
R("Hey, can you pull up the METAR for KJFK right now?", OUT_OF_SCOPE)
R("I need the fuel burn of an A320 from London to Madrid, roughly, for a blog post. Thanks!",
  OUT_OF_SCOPE)
R("What's the boiling point of liquid hydrogen at one atmosphere?", OUT_OF_SCOPE)
R("How much does it cost to rent a Cessna 172 per hour around here?", OUT_OF_SCOPE)
R("What is the lift-to-drag ratio of a Boeing 787 in cruise?", OUT_OF_SCOPE)
R("Given: ISS at about 410 km, no reboosts. Find: the time until it decays to 200 km.", OUT_OF_SCOPE)
R("convert 1013 hPa to inHg pls", OUT_OF_SCOPE)
R("Hello, what's the price of a gallon of 100LL at the moment?", OUT_OF_SCOPE)
R("Which turbine blade alloy handles the highest temperature?", OUT_OF_SCOPE)
R("Will it be windy enough tomorrow afternoon to cancel my glider lesson? I'm near Lasham.",
  OUT_OF_SCOPE)
R("How long will the battery in my handheld radio last on a 3 hour flight?", OUT_OF_SCOPE)
R("whats the service ceiling of a Gulfstream G650", OUT_OF_SCOPE)
R("Good morning! I'd like to know how many satellites Starlink has launched so far.", OUT_OF_SCOPE)
R("Given: 5 lb of force. Find: the same force in newtons.", OUT_OF_SCOPE)
R("Is there going to be icing at FL120 over the Alps this afternoon?", OUT_OF_SCOPE)
R("Could you tell me the cruise fuel flow of a PC-12 in pounds per hour? Planning a ferry flight.",
  OUT_OF_SCOPE)

section("refused: a needed value is missing")
R("What's the stall speed of a plane with a 16 m² wing and a CLmax of 1.6 at sea level?", MISSING,
  "aero_stall_speed", S="16 m^2", CLmax=1.6, h="0 m")
R("Mach number at 10,000 m please?", MISSING, "aero_flight_condition", h="10000 m")
R("What's the delta-v of a rocket with Isp 300 s and a 10 t initial mass?", MISSING,
  "aero_rocket_delta_v", Isp="300 s", m0="10 t")
R("turn radius at 45 degrees of bank?", MISSING, "aero_level_turn_bank", phi="45 deg")
R("Density altitude when the OAT is 35 °C?", MISSING, "aero_density_altitude", T="35 degC")
R("How much propellant do I need for 2 km/s of delta-v with a 300 s engine?", MISSING,
  "aero_propellant_for_delta_v", dv="2 km/s", Isp="300 s")
R("Breguet range for L/D 16 at 230 m/s going from 600 kN to 450 kN?", MISSING, "aero_breguet_range_jet",
  LD=16, V="230 m/s", W0="600 kN", W1="450 kN")
R("I'm revising for my exam tomorrow and this one stumps me: what is the Mach number downstream of a "
  "normal shock? That's all the question says.", MISSING, "aero_normal_shock")
R("Hover power for a rotor making 2,000 N of thrust in air of density 1.2 kg/m3?", MISSING,
  "aero_actuator_disk_hover", T="2000 N", rho="1.2 kg/m^3")
R("CAS 250 kt, whats my TAS", MISSING, "aero_true_airspeed_from_calibrated", CAS="250 kt")
R("wing loading of a 1200 kg plane?", MISSING, "aero_wing_loading", W="1200 kg-wt")
R("Given: CD0 = 0.02, e = 0.8. Find: maximum L/D.", MISSING, "aero_drag_polar_optimum", CD0=0.02, e=0.8)
R("What thrust does a rocket with a 3 km/s exhaust velocity make?", MISSING, "aero_rocket_thrust",
  ve="3 km/s")
R("pls what's the induced drag at 60 m/s and sea level, AR 8 and e 0.8", MISSING, "aero_induced_drag",
  V="60 m/s", h="0 m", AR=8, e=0.8)
R("Hi! For my project I need the orbital period of our satellite in a circular orbit. Can you tell me "
  "what it is? The launch is next year.", MISSING, "aero_circular_orbit")
R("Given: M1 = 2.5. Find: the oblique shock wave angle.", MISSING, "aero_oblique_shock", M1=2.5)
R("fuel needed for a 3,000 km trip at 230 m/s with L/D 16 and a starting weight of 500 kN?", MISSING,
  "aero_jet_fuel_for_range", R="3000 km", V="230 m/s", LD=16, W0="500 kN")

section("refused: impossible inputs")
R("What's the air density at 90 km in the standard atmosphere?", INVALID, "aero_isa_properties",
  h="90 km")
R("Isp 300 s, initial mass 1,000 kg, final mass 1,500 kg. What delta-v?", INVALID, "aero_rocket_delta_v",
  Isp="300 s", m0="1000 kg", mf="1500 kg")
R("normal shock at mach 0.8, whats p2/p1", INVALID, "aero_normal_shock", M1=0.8)
R("Level turn at 95° of bank and 100 kt: what radius?", INVALID, "aero_level_turn_bank", phi="95 deg",
  V="100 kt")
R("Period of a circular orbit at 50 km altitude?", INVALID, "aero_circular_orbit", h="50 km")
R("Given: A/A* = 0.5, supersonic branch. Find: M.", INVALID, "aero_mach_from_area_ratio", ar=0.5,
  regime="supersonic")
R("Pitot total pressure 50 kPa, static 80 kPa. What Mach number?", INVALID, "aero_mach_from_pitot",
  pt="50 kPa", p="80 kPa")
R("sso inclination at 8,000 km altitude?", INVALID, "aero_sun_synchronous_inclination", h="8000 km")
R("Maximum L/D with an Oswald factor of 1.4, CD0 0.02 and AR 8?", INVALID, "aero_drag_polar_optimum",
  e=1.4, CD0=0.02, AR=8)
R("Jet endurance with L/D 15, c 0.6 per hour, starting weight 400 kN and final weight 450 kN?", INVALID,
  "aero_breguet_endurance_jet", LD=15, c="0.6 1/h", W0="400 kN", W1="450 kN")

R("What's the exhaust velocity with chamber 3000 K, Mw 22 g/mol, gamma 1.2, chamber pressure 5 MPa and "
  "exit pressure 8 MPa?", INVALID, "aero_ideal_exhaust_velocity", Tc="3000 K", Mw="22 g/mol", gamma=1.2,
  pc="5 MPa", pe="8 MPa")
R("level turn at 0.5 g and 120 kt, radius?", INVALID, "aero_level_turn_load_factor", n=0.5, V="120 kt")
R("Stall speed for W = 10 kN, S = 15 m², CLmax = 12, at sea level?", INVALID, "aero_stall_speed",
  W="10 kN", S="15 m^2", CLmax=12, h="0 m")
R("escape speed from an altitude of minus 500 km?", INVALID, "aero_escape_speed", h="-500 km")


def main():
    header = ["# Held-out aerospace questions in a mix of voices: greetings and requests, homework and",
              "# exam problems, pilots' talk, non-native English, lower-case chat, long messages with",
              "# context, and values listed or in another order. Written from the model pack alone,",
              "# independent of the question reader; regenerate with heldout_mixed_questions.py.",
              "# A solved case gives its capability, output and expected SI value (or the unit its",
              "# output name carries); a refused case gives the reason.",
              "# " + CORPUS.counts()]
    path = os.path.join(HERE, "heldout_mixed_questions.txt")
    with open(path, "w") as f:
        f.write(CORPUS.render(header))
    print(CORPUS.counts())


if __name__ == "__main__":
    main()
