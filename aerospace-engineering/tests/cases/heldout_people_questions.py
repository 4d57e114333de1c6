"""Held-out corpus of aerospace questions as people type them, over every capability of the pack.

Half in conversational voices: greetings, "can you tell me", "I need", a sentence of context
before the question, pilots' talk (kt, ft, FL, KIAS, OAT, inHg), lower-case chat with
abbreviations and the odd typo. The other half as exam problems (a paragraph with more values
than the calculation needs, "determine", "calculate", "to 3 significant figures"), non-native
English (articles dropped, word order changed) and numbers and units in words. Written from the
model pack's capability descriptions alone, independent of the question reader. Expected values
come from heldout_questions_physics.py.

    python3 heldout_people_questions.py       regenerate heldout_people_questions.txt
"""

import os

import heldout_questions_physics as phys
from heldout_corpus import HERE, INVALID, MISSING, OUT_OF_SCOPE, Corpus

CORPUS = Corpus(phys, refusal_inputs=True)
Q, R, section = CORPUS.Q, CORPUS.R, CORPUS.section

# =====================================================================================
section("standard atmosphere")
Q("Hi there! Could you tell me what the air pressure is at 12,000 ft in the standard atmosphere?",
  "aero_isa_properties", "p", h="12000 ft")
Q("Determine the temperature of the International Standard Atmosphere at an altitude of thirty-five "
  "thousand feet.", "aero_isa_properties", "T", h="35000 ft")
Q("how much is the density of air at 6 km in standard atmosphere", "aero_isa_properties", "rho", h="6 km")
Q("speed of sound at FL350 on an ISA day?", "aero_isa_properties", "a", h="35000 ft")
Q("An aircraft cruises at 9,500 m at Mach 0.78 with a wing area of 120 m^2. Calculate the density ratio "
  "sigma at its altitude, to 3 significant figures.", "aero_isa_properties", "sigma", h="9500 m")
Q("What is pressure ratio delta at twenty kilometres altitude, standard atmosphere please?",
  "aero_isa_properties", "delta", h="20 km")
Q("I need the viscosity of air at 5000 m for a Reynolds number estimate. Thanks!",
  "aero_isa_properties", "mu", h="5000 m")

Q("Quick one: at a geometric altitude of 80 km, what's the geopotential altitude?",
  "aero_geopotential_altitude", "H", h="80 km")
Q("Find the acceleration of gravity at an altitude of four hundred kilometres, using the inverse-square "
  "law.", "aero_geopotential_altitude", "g", h="400 km")
Q("difference between geometric and geopotential height at 30 km?? for my lab report",
  "aero_geopotential_altitude", "dH", h="30 km")

Q("The altimeter static port reads 70 kPa. What is the pressure altitude?",
  "aero_pressure_altitude", "h", p="70 kPa")
Q("Static pressure measured is 500 hPa. Pressure altitude in feet, how much is it?",
  "aero_pressure_altitude", "h_ft", p="500 hPa")
Q("Hello, I am reading 20.5 inHg on the static line. What pressure altitude is that in feet?",
  "aero_pressure_altitude", "h_ft", p="20.5 inHg")

Q("Field elevation is 5,000 ft pressure altitude and the OAT is 30°C today. What's the density altitude?",
  "aero_density_altitude", "h_rho_ft", hp="5000 ft", T="30 degC")
Q("A weather station at a pressure altitude of 1500 m reports a temperature of minus five degrees Celsius. "
  "Calculate the air density.", "aero_density_altitude", "rho", hp="1500 m", T="-5 degC")
Q("density altitude at 8000 ft PA and OAT 95 F? planning a hot day takeoff",
  "aero_density_altitude", "h_rho_ft", hp="8000 ft", T="95 degF")

Q("What Mach number is 250 m/s at 11 km in the standard atmosphere?",
  "aero_flight_condition", "M", V="250 m/s", h="11 km")
Q("A glider wing with a chord of 0.9 m flies at 30 m/s at 1,000 m altitude; its mass is 400 kg. Determine "
  "the Reynolds number based on the chord.", "aero_flight_condition", "Re", V="30 m/s", h="1000 m", L="0.9 m")
Q("dynamic pressure at 450 kts true at 30000 ft pls", "aero_flight_condition", "q", V="450 kt", h="30000 ft")
Q("Flying two hundred knots true at ten thousand feet, how much is equivalent airspeed in knots?",
  "aero_flight_condition", "EAS_kt", V="200 kt", h="10000 ft")

# =====================================================================================
section("airspeeds")
Q("Good evening. If my true airspeed is 480 kt at 37,000 ft pressure altitude, what is the calibrated "
  "airspeed?", "aero_calibrated_airspeed", "CAS_kt", V="480 kt", hp="37000 ft")
Q("Calculate the calibrated airspeed of an aircraft flying at a true airspeed of 150 m/s at a pressure "
  "altitude of 4000 m where the outside temperature is -20 °C.", "aero_calibrated_airspeed", "CAS",
  V="150 m/s", hp="4000 m", T="-20 degC")
Q("what impact pressure qc do i get at 300 km/h TAS at sea level", "aero_calibrated_airspeed", "qc",
  V="300 km/h", hp="0 m")

Q("We're at FL240, 250 KIAS, OAT -25°C. What's our true airspeed? (assume CAS = IAS)",
  "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="250 kt", hp="24000 ft", T="-25 degC")
Q("Determine the true airspeed corresponding to a calibrated airspeed of 120 m/s at a pressure altitude "
  "of 6 km in standard conditions.", "aero_true_airspeed_from_calibrated", "TAS", CAS="120 m/s", hp="6 km")
Q("Calibrated speed is one hundred forty knots at eight thousand feet. How much is the true airspeed?",
  "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="140 kt", hp="8000 ft")
Q("Mach number at 300 KCAS and FL330 please", "aero_true_airspeed_from_calibrated", "M",
  CAS="300 kt", hp="33000 ft")

Q("Can you tell me the total air temperature when flying at 240 m/s with a static temperature of 220 K?",
  "aero_total_temperature", "T0", V="240 m/s", T="220 K")
Q("OAT is minus fifty degrees Celsius and TAS is 470 knots. What is ram temperature rise?",
  "aero_total_temperature", "dT", V="470 kt", T="-50 degC")

Q("A pitot tube measures a total pressure of 150 kPa while the static pressure is 100 kPa. Find the "
  "flight Mach number.", "aero_mach_from_pitot", "M", p="100 kPa", pt="150 kPa")
Q("pitot reads 60 kPa, static is 20 kPa, what mach r we doing", "aero_mach_from_pitot", "M",
  p="20 kPa", pt="60 kPa")
Q("The static pressure is 26.5 kPa and the probe total pressure is 31 kPa. What is the Mach number?",
  "aero_mach_from_pitot", "M", p="26.5 kPa", pt="31 kPa")

# =====================================================================================
section("aerodynamics")
Q("I would like to know the lift-curve slope of an elliptic wing with an aspect ratio of 8 at 4 degrees "
  "angle of attack, please.",
  "aero_elliptic_wing_lifting_line", "CL_alpha", AR=8, alpha="4 deg")
Q("An elliptic wing of aspect ratio 6 and span 12 m is at 5 degrees angle of attack from zero lift. Using "
  "lifting-line theory, calculate the induced drag coefficient.", "aero_elliptic_wing_lifting_line", "CDi",
  AR=6, alpha="5 deg")
Q("elliptic wing AR 10 alpha 3 deg, section slope 6.0 per rad, what CL", "aero_elliptic_wing_lifting_line",
  "CL", AR=10, alpha="3 deg", a0=6.0)

Q("A NACA 2412 airfoil is at 3° angle of attack. Using thin airfoil theory, determine its zero-lift "
  "angle of attack.", "aero_naca4_thin_airfoil", "alpha_L0_deg", m=0.02, p=0.4, alpha="3 deg")
Q("How much is lift coefficient of NACA 4412 at four degrees angle of attack by thin airfoil theory?",
  "aero_naca4_thin_airfoil", "CL", m=0.04, p=0.4, alpha="4 deg")
Q("hey whats the quarter chord moment coefficient for a naca 2415 at 2 deg",
  "aero_naca4_thin_airfoil", "Cm_c4", m=0.02, p=0.4, alpha="2 deg")

Q("The minimum pressure coefficient on an airfoil at low speed is -0.55. Using the Prandtl-Glauert rule, "
  "estimate its critical Mach number.", "aero_critical_mach", "M_cr", Cp0=-0.55, rule="prandtl-glauert")
Q("Critical Mach number with Karman-Tsien correction, when minimum Cp in incompressible flow is -0.8?",
  "aero_critical_mach", "M_cr", Cp0=-0.8, rule="karman-tsien")

# =====================================================================================
section("stability")
Q("Calculate the stick-fixed neutral point of an aircraft with wing aerodynamic centre at 0.25c, wing "
  "lift slope 4.8 per rad, tail lift slope 4.0 per rad, tail volume ratio St/S = 0.22, tail arm "
  "lt/c = 3.5, downwash gradient 0.4 and centre of gravity at 0.30c.", "aero_neutral_point", "h_n",
  h_ac=0.25, a_w=4.8, a_t=4.0, St_S=0.22, lt_c=3.5, deps=0.4, h_cg=0.30)
Q("My RC plane: h_ac 0.23, wing a = 5.2/rad, tail a = 4.2/rad, tail area over wing area 0.18, tail arm "
  "3 chords, deps/dalpha 0.45, CG at 0.28 of the chord. What's the static margin?", "aero_neutral_point",
  "SM", h_ac=0.23, a_w=5.2, a_t=4.2, St_S=0.18, lt_c=3.0, deps=0.45, h_cg=0.28)
Q("Static margin how much, if wing ac is 0.24 chord, wing slope 5 per radian, tail slope 4.5 per radian, "
  "St/S 0.2, lt/c 4, downwash gradient 0.5, cg 0.35 chord and tail efficiency 0.9?", "aero_neutral_point",
  "SM", h_ac=0.24, a_w=5.0, a_t=4.5, St_S=0.2, lt_c=4.0, deps=0.5, h_cg=0.35, eta_t=0.9)

# =====================================================================================
section("propellers and rotors")
Q("Hello! What's the ideal hover power for a rotor of 11 m diameter lifting 25 kN at sea level density "
  "1.225 kg/m^3?", "aero_actuator_disk_hover", "P_ideal", T="25 kN", D="11 m", rho="1.225 kg/m^3")
Q("A quadcopter rotor 0.3 m in diameter must produce 6 N of thrust in air of density 1.2 kg/m3. "
  "Determine the induced velocity at the disk by momentum theory.", "aero_actuator_disk_hover", "v_i",
  T="6 N", D="0.3 m", rho="1.2 kg/m^3")
Q("helicopter 2500 kg, rotor 10 m, air 1.0 kg/m3 -- ideal power to hover?", "aero_actuator_disk_hover",
  "P_ideal", T="2500 kg-wt", D="10 m", rho="1.0 kg/m^3")

Q("A propeller 2 m in diameter gives 3000 N of thrust at a flight speed of 60 m/s in air of density "
  "1.1 kg/m^3. Calculate the ideal propulsive efficiency.", "aero_actuator_disk_forward", "eta_ideal",
  T="3000 N", V="60 m/s", D="2 m", rho="1.1 kg/m^3")
Q("Could you work out the ideal power of a 1.8 m prop making 2 kN thrust at 50 m/s, density 1.225?",
  "aero_actuator_disk_forward", "P_ideal", T="2 kN", V="50 m/s", D="1.8 m", rho="1.225 kg/m^3")

# =====================================================================================
section("aircraft performance")
Q("What's the wing loading of a 1,100 kg plane with 16.2 m² of wing?", "aero_wing_loading", "wing_loading",
  W="1100 kg-wt", S="16.2 m^2")
Q("Wing loading in pounds per square foot for a 2,550 lb airplane with 174 sq ft wing area?",
  "aero_wing_loading", "wing_loading_psf", W="2550 lb", S="174 ft^2")

Q("An aircraft weighing 60 kN with a wing area of 30 m^2 flies level at 90 m/s at 2000 m. Its span is "
  "15 m. Determine the lift coefficient required.", "aero_level_flight_lift_coefficient", "CL",
  W="60 kN", S="30 m^2", V="90 m/s", h="2000 m")
Q("what CL do I need, 1200 kg, 16 m2 wing, 110 kt at 5000 ft", "aero_level_flight_lift_coefficient", "CL",
  W="1200 kg-wt", S="16 m^2", V="110 kt", h="5000 ft")

Q("Could you tell me the stall speed of a 1,000 kg aircraft with 15 m² wing and CLmax 1.5 at sea level?",
  "aero_stall_speed", "V_stall", W="1000 kg-wt", S="15 m^2", CLmax=1.5, h="0 m")
Q("A transport of mass 70 tonnes, wing area 125 m^2 and maximum lift coefficient 2.4 lands at an airfield "
  "at 1,500 m. Calculate its stall speed in knots.", "aero_stall_speed", "V_stall_kt", W="70 t-wt",
  S="125 m^2", CLmax=2.4, h="1500 m")
Q("Stall speed how much for airplane of eleven thousand newtons, wing sixteen square metres, CL max "
  "one point six, at three thousand metres?", "aero_stall_speed", "V_stall", W="11000 N", S="16 m^2",
  CLmax=1.6, h="3000 m")

Q("Calculate the induced drag of an aircraft of weight 50 kN, wing area 25 m^2, aspect ratio 9 and Oswald "
  "factor 0.8, flying at 80 m/s at sea level. The zero-lift drag coefficient is 0.025.",
  "aero_induced_drag", "Di", W="50 kN", S="25 m^2", V="80 m/s", h="0 m", AR=9, e=0.8)
Q("induced drag coeff? 10 kN weight, 16 m2, 55 m/s at 1 km, AR 7.5, e 0.85", "aero_induced_drag", "CDi",
  W="10 kN", S="16 m^2", V="55 m/s", h="1 km", AR=7.5, e=0.85)

Q("For a drag polar with CD0 = 0.022, aspect ratio 8 and e = 0.82, what is the maximum lift-to-drag ratio?",
  "aero_drag_polar_optimum", "LD_max", CD0=0.022, AR=8, e=0.82)
Q("Determine the lift coefficient for minimum power of an aircraft with zero-lift drag coefficient 0.03, "
  "aspect ratio 7 and span efficiency 0.75.", "aero_drag_polar_optimum", "CL_mp", CD0=0.03, AR=7, e=0.75)
Q("max L/D for glider, cd0 0.012, AR twenty, e 0.9", "aero_drag_polar_optimum", "LD_max", CD0=0.012, AR=20,
  e=0.9)

Q("What is the minimum-drag speed of a 9,000 N aircraft with 15 m^2 wing, CD0 0.025, AR 8, e 0.8 at "
  "sea level?", "aero_min_drag_power_speeds", "V_md", W="9000 N", S="15 m^2", h="0 m", CD0=0.025, AR=8,
  e=0.8)
Q("A business jet weighs 80 kN, has a wing area of 32 m^2, CD0 = 0.02, AR = 8.5, e = 0.8, and engines "
  "giving 2 x 15 kN. Find the minimum power required at 10 000 m.", "aero_min_drag_power_speeds", "P_min",
  W="80 kN", S="32 m^2", h="10000 m", CD0=0.02, AR=8.5, e=0.8)

Q("From 3,000 m, with a glide ratio of 18, how far can I glide?", "aero_glide_range", "range",
  dh="3000 m", LD=18)
Q("engine out at 8000 ft agl, best glide L/D 9, 65 kt. how long until I reach the ground?",
  "aero_glide_range", "time", dh="8000 ft", LD=9, V="65 kt")
Q("Sailplane with lift to drag ratio forty glides at twenty-five metres per second. What is its sink "
  "rate, losing one thousand metres?", "aero_glide_range", "sink_rate", dh="1000 m", LD=40, V="25 m/s")

Q("Calculate the turn radius of an aircraft in a level 30° banked turn at 120 m/s.",
  "aero_level_turn_bank", "R", V="120 m/s", phi="30 deg")
Q("Standard question for my PPL exam: 45 degree bank at 100 knots, what's the load factor?",
  "aero_level_turn_bank", "n", V="100 kt", phi="45 deg")
Q("how long for a 360 turn at 60 deg bank, 250 kts", "aero_level_turn_bank", "t_360", V="250 kt",
  phi="60 deg")

Q("A fighter pulls 5 g in a level turn at 200 m/s. Determine the turn rate in degrees per second.",
  "aero_level_turn_load_factor", "omega_deg", V="200 m/s", n=5)
Q("Level turn at load factor 2.5 with speed 300 km/h, how much is the bank angle?",
  "aero_level_turn_load_factor", "phi_deg", V="300 km/h", n=2.5)

Q("A jet of weight 120 kN, wing area 40 m^2, CD0 0.021, AR 7.5 and e 0.8 has 35 kN of thrust at sea "
  "level. Calculate the maximum climb angle.", "aero_max_climb_angle_jet", "gamma_max_deg", W="120 kN",
  S="40 m^2", h="0 m", T="35 kN", CD0=0.021, AR=7.5, e=0.8)
Q("steepest climb angle for jet 20,000 lb, 250 sq ft, thrust 5,000 lb, cd0 .02, AR 6, e .8 at 5000 ft?",
  "aero_max_climb_angle_jet", "gamma_max_deg", W="20000 lb", S="250 ft^2", h="5000 ft", T="5000 lb",
  CD0=0.02, AR=6, e=0.8)

Q("I need the maximum rate of climb of a jet: weight 150 kN, wing 50 m^2, thrust 40 kN at 3 km, "
  "CD0 0.02, AR 8, e 0.82.", "aero_max_rate_of_climb_jet", "RC_max", W="150 kN", S="50 m^2", h="3 km",
  T="40 kN", CD0=0.02, AR=8, e=0.82)
Q("For a jet trainer (mass 5 t, wing area 20 m^2, CD0 = 0.018, aspect ratio 7, e = 0.85, thrust 14 kN) "
  "at sea level, find the speed for maximum rate of climb.", "aero_max_rate_of_climb_jet", "V",
  W="5 t-wt", S="20 m^2", h="0 m", T="14 kN", CD0=0.018, AR=7, e=0.85)

Q("Maximum rate of climb of a light aircraft: 1,100 kg, 16 m² wing, 120 kW engine, prop efficiency 0.8, "
  "CD0 0.03, AR 7.5, e 0.8, at sea level.", "aero_max_rate_of_climb_prop", "RC_max", W="1100 kg-wt",
  S="16 m^2", h="0 m", P="120 kW", eta=0.8, CD0=0.03, AR=7.5, e=0.8)
Q("best rate of climb for cessna-ish plane 2400 lb, 174 sq ft, 160 hp, prop eff 0.75, cd0 0.028, AR 7.4, "
  "e 0.78 at 4000 ft??", "aero_max_rate_of_climb_prop", "RC_max", W="2400 lb", S="174 ft^2",
  h="4000 ft", P="160 hp", eta=0.75, CD0=0.028, AR=7.4, e=0.78)

Q("Determine the absolute ceiling of a jet with weight 100 kN, wing area 30 m^2, sea-level thrust 20 kN, "
  "CD0 0.02, aspect ratio 7 and Oswald efficiency 0.8.", "aero_absolute_ceiling_jet", "h_abs",
  W="100 kN", S="30 m^2", T0="20 kN", CD0=0.02, AR=7, e=0.8)
Q("absolute ceiling in ft? jet 30000 lb, 400 sq ft, 9000 lb thrust SL, cd0 0.018, AR 8, e 0.85",
  "aero_absolute_ceiling_jet", "h_abs_ft", W="30000 lb", S="400 ft^2", T0="9000 lb", CD0=0.018, AR=8,
  e=0.85)

Q("What's the service ceiling (100 ft/min) of a jet weighing 100 kN with 30 m^2 wing, 25 kN sea level "
  "thrust, CD0 0.02, AR 7, e 0.8?", "aero_service_ceiling_jet", "h_s", W="100 kN", S="30 m^2",
  T0="25 kN", CD0=0.02, AR=7, e=0.8, RCs="100 ft/min")
Q("Calculate service ceiling in feet for airplane of weight 50000 lb, wing 600 sq ft, sea-level thrust "
  "15000 lb, CD0 0.02, AR 7, e 0.8.", "aero_service_ceiling_jet", "h_s_ft", W="50000 lb", S="600 ft^2",
  T0="15000 lb", CD0=0.02, AR=7, e=0.8)

Q("Sea-level rate of climb is 12 m/s and the absolute ceiling is 11 km. How long does it take to climb "
  "from sea level to 8 km, assuming the rate of climb falls linearly?", "aero_time_to_climb", "t_min",
  RC0="12 m/s", Hc="11 km", h1="0 m", h2="8 km")
Q("time to climb from 2000 ft to 10000 ft if RC at SL is 800 fpm and ceiling 15000 ft",
  "aero_time_to_climb", "t_min", RC0="800 ft/min", Hc="15000 ft", h1="2000 ft", h2="10000 ft")

Q("An aircraft of 12 t with 50 m^2 of wing takes off from a sea-level runway. Thrust is 40 kN, rolling "
  "friction 0.02, CL 0.9 and CD 0.05 during the run, lift-off at 70 m/s. Calculate the ground roll.",
  "aero_takeoff_ground_roll", "s", W="12 t-wt", S="50 m^2", h="0 m", T="40 kN", mu=0.02, CL=0.9, CD=0.05,
  VLO="70 m/s")
Q("takeoff roll for 5000 lb plane, 175 sq ft, 900 lb thrust, mu 0.02, CL 0.8, CD 0.06, liftoff 65 kt, "
  "sea level?", "aero_takeoff_ground_roll", "s", W="5000 lb", S="175 ft^2", h="0 m", T="900 lb", mu=0.02,
  CL=0.8, CD=0.06, VLO="65 kt")

Q("Landing ground roll please: weight 60 kN, wing 30 m^2, field at 500 m, touchdown 60 m/s, braking "
  "friction 0.4, CL 0.1, CD 0.08.", "aero_landing_ground_roll", "s", W="60 kN", S="30 m^2", h="500 m",
  VTD="60 m/s", mu=0.4, CL=0.1, CD=0.08)
Q("An airliner (weight 600 kN, wing area 120 m^2) touches down at 130 kt at sea level with reverse "
  "thrust of 80 kN; braking coefficient 0.35, ground-run CL 0.2, CD 0.1. Find the landing roll time.",
  "aero_landing_ground_roll", "t", W="600 kN", S="120 m^2", h="0 m", VTD="130 kt", mu=0.35, CL=0.2,
  CD=0.1, Tr="80 kN")

Q("Using the Breguet equation, what is the range of a jet cruising at 240 m/s with TSFC 0.6 lb/lbf/h, "
  "L/D 17, from 700 kN down to 520 kN?", "aero_breguet_range_jet", "R_km", V="240 m/s", c="0.6 1/h",
  LD=17, W0="700 kN", W1="520 kN")
Q("A jet transport cruises at four hundred fifty knots, lift to drag ratio sixteen, specific fuel "
  "consumption 0.55 per hour, initial weight 350,000 lb and final 270,000 lb. Determine the range in km.",
  "aero_breguet_range_jet", "R_km", V="450 kt", c="0.55 1/h", LD=16, W0="350000 lb", W1="270000 lb")
Q("how many hours does the cruise last? jet 230 m/s, c 1.6e-5 kg/N/s, L/D 15, W0 500 kN, W1 400 kN",
  "aero_breguet_range_jet", "t_h", V="230 m/s", c="1.6e-5 kg/(N*s)", LD=15, W0="500 kN", W1="400 kN")

Q("What is the maximum endurance of a jet with TSFC 0.7 lb/(lbf h), L/D max 14, from 90,000 lb to "
  "70,000 lb?", "aero_breguet_endurance_jet", "E_h", c="0.7 1/h", LD=14, W0="90000 lb", W1="70000 lb")
Q("Endurance how much hours for jet with fuel consumption 18 mg/N/s, lift drag ratio 15, weights 200 kN "
  "and 160 kN?", "aero_breguet_endurance_jet", "E_h", c="18 mg/(N*s)", LD=15, W0="200 kN", W1="160 kN")

Q("Calculate the Breguet range of a propeller aircraft with propeller efficiency 0.85, SFC 0.45 lb/hp/h, "
  "L/D 13, gross weight 5,000 lb, and 800 lb of usable fuel.", "aero_breguet_range_prop", "R_km",
  eta=0.85, c="0.45 lb/(hp*h)", LD=13, W0="5000 lb", W1="4200 lb")
Q("turboprop range? eta .8, sfc 0.3 kg/kWh, L/D 15, 20 t to 17 t", "aero_breguet_range_prop", "R_km",
  eta=0.8, c="0.3 kg/(kW*h)", LD=15, W0="20 t-wt", W1="17 t-wt")

Q("How much fuel is needed for a 3,000 nmi cruise at 480 kt with TSFC 0.58 lb/lbf/h, L/D 18, taking off "
  "at 400,000 lb? Give the fuel weight.", "aero_jet_fuel_for_range", "Wf", R="3000 nmi", V="480 kt",
  c="0.58 1/h", LD=18, W0="400000 lb")
Q("Determine the fuel mass required by a jet to fly 5000 km at 230 m/s, with c = 1.7e-5 kg/(N s), "
  "L/D = 16 and initial weight 600 kN.", "aero_jet_fuel_for_range", "mf", R="5000 km", V="230 m/s",
  c="1.7e-5 kg/(N*s)", LD=16, W0="600 kN")

Q("A jet flies at constant altitude 11,000 m with CL = 0.5 and CD = 0.03, wing area 122 m^2, "
  "TSFC 1.7e-5 kg/(N s), from 600 kN to 450 kN. Calculate its range.",
  "aero_jet_range_constant_altitude", "R_km", W0="600 kN", W1="450 kN", S="122 m^2", h="11000 m", CL=0.5,
  CD=0.03, c="1.7e-5 kg/(N*s)")
Q("constant altitude range for jet at FL350, CL 0.45, CD 0.028, S 90 m2, tsfc 0.6/hr, 60 t down to 48 t",
  "aero_jet_range_constant_altitude", "R_km", W0="60 t-wt", W1="48 t-wt", S="90 m^2", h="35000 ft",
  CL=0.45, CD=0.028, c="0.6 1/h")

Q("Endurance of a propeller airplane at constant 3,000 m: eta 0.8, SFC 0.5 lb/hp/h, CL 0.8, CD 0.045, "
  "wing 16 m², from 11 kN to 9.5 kN?", "aero_prop_endurance_constant_altitude", "E_h", eta=0.8,
  c="0.5 lb/(hp*h)", CL=0.8, CD=0.045, S="16 m^2", h="3000 m", W0="11 kN", W1="9.5 kN")
Q("For a patrol aircraft loitering at 1500 m with propeller efficiency 0.82, fuel consumption "
  "0.25 kg/kWh, CL 0.9, CD 0.05, wing area 60 m^2, weight from 180 kN to 150 kN, determine the "
  "endurance in hours.", "aero_prop_endurance_constant_altitude", "E_h", eta=0.82, c="0.25 kg/(kW*h)",
  CL=0.9, CD=0.05, S="60 m^2", h="1500 m", W0="180 kN", W1="150 kN")

Q("TAS 120 kt, course 090, wind from 030 at 25 kt. What heading should I fly?", "aero_wind_triangle",
  "heading_deg", TAS="120 kt", course="90 deg", wind_from="30 deg", wind_speed="25 kt")
Q("Calculate the ground speed for true airspeed 200 km/h, desired track 180°, wind from 220° at 40 km/h.",
  "aero_wind_triangle", "GS", TAS="200 km/h", course="180 deg", wind_from="220 deg", wind_speed="40 km/h")
Q("wind correction angle? tas 95 kts, course 270, wind 340/15", "aero_wind_triangle", "wca_deg",
  TAS="95 kt", course="270 deg", wind_from="340 deg", wind_speed="15 kt")

# =====================================================================================
section("compressible flow")
Q("What is the stagnation-to-static pressure ratio at Mach 2.5?", "aero_isentropic_flow", "p0_p", M=2.5)
Q("Calculate the area ratio A/A* for isentropic flow at a Mach number of 3 in air.",
  "aero_isentropic_flow", "A_Astar", M=3.0)
Q("T0/T at mach 0.85 for gamma 1.3 pls", "aero_isentropic_flow", "T0_T", M=0.85, gamma=1.3)

Q("A nozzle has area ratio 4. Supersonic solution: which Mach number?", "aero_mach_from_area_ratio", "M",
  ar=4.0, regime="supersonic")
Q("Find the subsonic Mach number at a station where A/A* = 2.2.", "aero_mach_from_area_ratio", "M",
  ar=2.2, regime="subsonic")

Q("If the stagnation to static pressure ratio is 3.5, what's the Mach number?",
  "aero_mach_from_pressure_ratio", "M", pr=3.5)
Q("Determine the Mach number of an isentropic air stream in which p0/p equals 1.8.",
  "aero_mach_from_pressure_ratio", "M", pr=1.8)

Q("Prandtl-Meyer angle for Mach 2? thanks", "aero_prandtl_meyer", "nu_deg", M=2.0)
Q("Calculate the Prandtl-Meyer function at Mach three point five.", "aero_prandtl_meyer", "nu_deg", M=3.5)

Q("The Prandtl-Meyer angle is 40 degrees. What Mach number does it correspond to?",
  "aero_mach_from_prandtl_meyer", "M", nu="40 deg")
Q("mach from PM angle of 20 deg?", "aero_mach_from_prandtl_meyer", "M", nu="20 deg")

Q("Supersonic flow at Mach 2 turns through an expansion corner of 15 degrees. Determine the downstream "
  "Mach number.", "aero_expansion_fan", "M2", M1=2.0, theta="15 deg")
Q("Flow Mach 1.5 expands round a ten degree corner, how much is pressure ratio p2/p1?",
  "aero_expansion_fan", "p2_p1", M1=1.5, theta="10 deg")

Q("What's the Mach number behind a normal shock at Mach 2?", "aero_normal_shock", "M2", M1=2.0)
Q("A normal shock stands in an air stream at M = 3. The upstream static pressure is 20 kPa and the "
  "temperature 220 K. Calculate the static pressure ratio across the shock.", "aero_normal_shock", "p2_p1",
  M1=3.0)
Q("total pressure ratio across normal shock at mach 1.6??", "aero_normal_shock", "p02_p01", M1=1.6)

Q("The static pressure jumps by a factor of 4.5 across a normal shock. What was the upstream Mach number?",
  "aero_normal_shock_from_pressure_ratio", "M1", p21=4.5)
Q("Pressure ratio across normal shock is ten. Find upstream Mach number, please.",
  "aero_normal_shock_from_pressure_ratio", "M1", p21=10.0)

Q("Calculate the wave angle of the weak oblique shock formed when a Mach 2.5 flow is deflected by a "
  "10 degree wedge.", "aero_oblique_shock", "beta_deg", M1=2.5, theta="10 deg", branch="weak")
Q("Mach 3 flow over 20 deg wedge, what is Mach behind the shock (weak one)?", "aero_oblique_shock", "M2",
  M1=3.0, theta="20 deg", branch="weak")
Q("strong shock solution for M 2, deflection 12 deg -- wave angle?", "aero_oblique_shock", "beta_deg",
  M1=2.0, theta="12 deg", branch="strong")

Q("An oblique shock at a wave angle of 40 degrees stands in a Mach 2.2 stream. Determine the flow "
  "deflection angle.", "aero_oblique_shock_from_wave_angle", "theta_deg", M1=2.2, beta="40 deg")
Q("Shock wave angle thirty-five degrees in Mach three flow, how much is the pressure ratio?",
  "aero_oblique_shock_from_wave_angle", "p2_p1", M1=3.0, beta="35 deg")

Q("What's the maximum deflection angle for an attached shock at Mach 2.5?", "aero_max_deflection_angle",
  "theta_max_deg", M1=2.5)
Q("Find the largest wedge angle for which the oblique shock stays attached in a Mach 1.8 air flow.",
  "aero_max_deflection_angle", "theta_max_deg", M1=1.8)

Q("For Fanno flow at an inlet Mach number of 0.3, what is 4fL*/D?", "aero_fanno_flow", "fLD", M=0.3)
Q("Air enters a constant-area insulated duct with friction at Mach 2. Calculate T/T* at the inlet.",
  "aero_fanno_flow", "T_Tstar", M=2.0)

Q("Rayleigh flow at M = 0.4: what is T0/T0*?", "aero_rayleigh_flow", "T0_T0star", M=0.4)
Q("heat addition in duct, mach 2.5 -- p/p* for rayleigh flow?", "aero_rayleigh_flow", "p_pstar", M=2.5)

# =====================================================================================
section("nozzles")
Q("Could you tell me the choked mass flow through a throat of 10 cm² with reservoir at 500 kPa and 300 K?",
  "aero_choked_mass_flow", "mdot", p0="500 kPa", T0="300 K", A="10 cm^2")
Q("Determine the maximum mass flow rate of air through a nozzle with a throat area of 0.002 m^2 when "
  "the stagnation pressure is 1 MPa and stagnation temperature 600 K. The exit area is 0.005 m^2.",
  "aero_choked_mass_flow", "mdot", p0="1 MPa", T0="600 K", A="0.002 m^2")
Q("helium, gamma 1.67, R 2077 J/kgK, p0 200 kPa, T0 300 K, throat 5 mm2: mass flow?",
  "aero_choked_mass_flow", "mdot", p0="200 kPa", T0="300 K", A="5 mm^2", gamma=1.67, R="2077 J/(kg*K)")

Q("A converging-diverging nozzle with exit-to-throat area ratio 2 is fed from a reservoir at 500 kPa "
  "and discharges to a back pressure of 350 kPa. Find the Mach number just ahead of the normal shock.",
  "aero_nozzle_normal_shock", "M1", pc="500 kPa", pb="350 kPa", eps=2.0)
Q("Where does shock sit in CD nozzle? Area ratio 2.5, chamber 1 MPa, back pressure 800 kPa. I want "
  "area ratio at the shock.", "aero_nozzle_normal_shock", "As_At", pc="1 MPa", pb="800 kPa", eps=2.5)

# =====================================================================================
section("rocket propulsion")
Q("What's the characteristic velocity c* for combustion at 3,300 K with molar mass 22 g/mol and gamma "
  "1.22?", "aero_characteristic_velocity", "c_star", Tc="3300 K", Mw="22 g/mol", gamma=1.22)
Q("Calculate c* of propellant with chamber temperature three thousand kelvin, molecular weight twenty "
  "kg/kmol, gamma one point two.", "aero_characteristic_velocity", "c_star", Tc="3000 K", Mw="20 kg/kmol",
  gamma=1.2)

Q("Determine the ideal exhaust velocity of a rocket with chamber temperature 3500 K, product molar mass "
  "24 g/mol, gamma 1.2, chamber pressure 7 MPa and exit pressure 100 kPa.", "aero_ideal_exhaust_velocity",
  "ve", Tc="3500 K", Mw="24 g/mol", gamma=1.2, pc="7 MPa", pe="100 kPa")
Q("isp for Tc 3200 K, Mw 21, gamma 1.25, pc 5 MPa, pe 50 kPa? ideal", "aero_ideal_exhaust_velocity",
  "Isp", Tc="3200 K", Mw="21 g/mol", gamma=1.25, pc="5 MPa", pe="50 kPa")

Q("What is the optimum expansion ratio for a nozzle with chamber pressure 10 MPa exhausting to sea level "
  "(101.325 kPa), gamma 1.2?", "aero_optimum_area_ratio", "eps", gamma=1.2, pc="10 MPa", pa="101.325 kPa")
Q("Optimum area ratio how much, chamber pressure 3 MPa, ambient 30 kPa, gamma 1.3?",
  "aero_optimum_area_ratio", "eps", gamma=1.3, pc="3 MPa", pa="30 kPa")

Q("Calculate the thrust coefficient of a nozzle with expansion ratio 10, gamma 1.2, chamber pressure "
  "5 MPa, at sea level 101 kPa.", "aero_thrust_coefficient", "CF", gamma=1.2, eps=10.0, pc="5 MPa",
  pa="101 kPa")
Q("vacuum CF for area ratio 40, gamma 1.25, chamber pressure 7 MPa?", "aero_thrust_coefficient", "CF_vac", gamma=1.25,
  eps=40.0, pc="7 MPa", pa="0 Pa")

Q("A rocket engine has chamber pressure 7 MPa, chamber temperature 3400 K, molar mass 22 g/mol, gamma "
  "1.2, throat area 0.05 m^2 and expansion ratio 12. Find the sea-level thrust (101.325 kPa).",
  "aero_rocket_engine_performance", "F", pc="7 MPa", Tc="3400 K", Mw="22 g/mol", gamma=1.2,
  At="0.05 m^2", eps=12.0, pa="101.325 kPa")
Q("Hi! For my rocket club motor: pc 4 MPa, Tc 2800 K, Mw 26 g/mol, gamma 1.22, throat 3 cm², area ratio "
  "6, ambient 101 kPa. What specific impulse will it give?", "aero_rocket_engine_performance", "Isp",
  pc="4 MPa", Tc="2800 K", Mw="26 g/mol", gamma=1.22, At="3 cm^2", eps=6.0, pa="101 kPa")

Q("Determine the throat area needed for 200 kN of thrust with chamber pressure 6 MPa, chamber "
  "temperature 3300 K, molar mass 23 g/mol, gamma 1.21, expansion ratio 15, in vacuum.",
  "aero_throat_area_for_thrust", "At", F="200 kN", pc="6 MPa", Tc="3300 K", Mw="23 g/mol", gamma=1.21,
  eps=15.0, pa="0 Pa")
Q("throat area for 5 kN engine, pc 3 MPa, Tc 3000 K, Mw 20, gamma 1.25, eps 8, sea level 101.325 kPa",
  "aero_throat_area_for_thrust", "At", F="5 kN", pc="3 MPa", Tc="3000 K", Mw="20 g/mol", gamma=1.25,
  eps=8.0, pa="101.325 kPa")

Q("What is the thrust of a rocket burning 300 kg/s with an exhaust velocity of 2,900 m/s?",
  "aero_rocket_thrust", "F", mdot="300 kg/s", ve="2900 m/s")
Q("A rocket motor ejects 50 kg/s at 2500 m/s. The exit pressure is 70 kPa, the ambient pressure 101 kPa "
  "and the exit area 0.3 m^2. Calculate the thrust in kN.", "aero_rocket_thrust", "F_kN", mdot="50 kg/s",
  ve="2500 m/s", pe="70 kPa", pa="101 kPa", Ae="0.3 m^2")
Q("mass flow twelve kilograms per second, exhaust speed three kilometres per second: how much is "
  "specific impulse?", "aero_rocket_thrust", "Isp", mdot="12 kg/s", ve="3 km/s")

# =====================================================================================
section("rocket performance")
Q("What delta-v does a rocket get with Isp 320 s, going from 50 t to 15 t?", "aero_rocket_delta_v", "dv",
  Isp="320 s", m0="50 t", mf="15 t")
Q("A spacecraft of initial mass 2,000 kg burns 800 kg of propellant in an engine of specific impulse "
  "310 s. The thrust is 4 kN. Determine the velocity change.", "aero_rocket_delta_v", "dv", Isp="310 s",
  m0="2000 kg", mf="1200 kg")
Q("Rocket with specific impulse four hundred fifty seconds, mass from one hundred tonnes to thirty "
  "tonnes. How much is delta v?", "aero_rocket_delta_v", "dv", Isp="450 s", m0="100 t", mf="30 t")

Q("How much propellant do I need for 1.5 km/s of delta-v with an Isp of 300 s and a dry mass of 800 kg?",
  "aero_propellant_for_delta_v", "mp", dv="1.5 km/s", Isp="300 s", mf="800 kg")
Q("Calculate the initial mass of a stage that must provide 4000 m/s with Isp 350 s and a burnout mass of "
  "5 t.", "aero_propellant_for_delta_v", "m0", dv="4000 m/s", Isp="350 s", mf="5 t")

Q("A rocket with Isp 280 s burns from 20 t to 8 t in 120 s going straight up. What is the gravity loss?",
  "aero_delta_v_gravity_loss", "loss", Isp="280 s", m0="20 t", mf="8 t", tb="120 s")
Q("burnout velocity w/ gravity loss: isp 250 s, m0 500 kg, mf 200 kg, burn 40 s, vertical",
  "aero_delta_v_gravity_loss", "v_b", Isp="250 s", m0="500 kg", mf="200 kg", tb="40 s")

Q("A sounding rocket with Isp 230 s, initial mass 1200 kg, burnout mass 400 kg and burn time 50 s is "
  "launched vertically. Neglecting drag, determine its maximum altitude.", "aero_vertical_rocket_trajectory",
  "h_max", Isp="230 s", m0="1200 kg", mf="400 kg", tb="50 s")
Q("What height at burnout? model rocket Isp 80 s, 1.2 kg to 0.9 kg, 2 s burn, straight up",
  "aero_vertical_rocket_trajectory", "h_b", Isp="80 s", m0="1.2 kg", mf="0.9 kg", tb="2 s")

Q("Two-stage rocket: stage 1 Isp 290 s, 100 t to 40 t; stage 2 Isp 350 s, 30 t to 10 t. Total delta-v?",
  "aero_multistage_delta_v", "dv", Isp=[290, 350], m0=[100000, 30000], mf=[40000, 10000])
Q("Three stages with Isp 280, 320 and 450 s; ignition masses 200, 60 and 15 t; burnout masses 80, 25 and "
  "5 t. Calculate the total velocity increment.", "aero_multistage_delta_v", "dv", Isp=[280, 320, 450],
  m0=[200000, 60000, 15000], mf=[80000, 25000, 5000])

Q("Payload fraction of a 3-stage rocket with identical stages, Isp 300 s, structural coefficient 0.1, "
  "for delta-v 9 km/s?", "aero_identical_stages_payload", "payload_fraction", n=3, dv="9 km/s",
  Isp="300 s", eps=0.1)
Q("Two identical stages, each Isp 350 s and structural ratio 0.08. To give 7.5 km/s, how much is gross "
  "mass per kg of payload?", "aero_identical_stages_payload", "gross_per_payload", n=2, dv="7.5 km/s",
  Isp="350 s", eps=0.08)

Q("Using optimal staging, find the minimum lift-off mass of a two-stage rocket with Isp 300 s and 350 s, "
  "structural coefficients 0.08 and 0.1, for 8 km/s and a 2,000 kg payload.", "aero_optimal_staging", "m0",
  Isp=[300, 350], eps=[0.08, 0.1], dv="8 km/s", m_pl="2000 kg")
Q("optimal staging 3 stages isp 290/330/440, eps .07/.09/.12, dv 9.5 km/s, payload 5 t -> liftoff mass?",
  "aero_optimal_staging", "m0", Isp=[290, 330, 440], eps=[0.07, 0.09, 0.12], dv="9.5 km/s", m_pl="5 t")

# =====================================================================================
section("orbits")
Q("Hey! What's the orbital speed of a satellite in a circular orbit at 500 km?", "aero_circular_orbit", "v",
  h="500 km")
Q("Calculate the orbital period in minutes of a satellite circling the Earth at an altitude of 800 km.",
  "aero_circular_orbit", "T_min", h="800 km")
Q("Satellite at twenty thousand two hundred kilometres altitude, how many revolutions per day?",
  "aero_circular_orbit", "revs_per_day", h="20200 km")

Q("At what altitude does a circular orbit have a period of 12 hours?", "aero_altitude_for_period", "h_km",
  T="12 h")
Q("Determine the altitude of a circular orbit with period 100 minutes.", "aero_altitude_for_period",
  "h_km", T="100 min")
Q("altitude for orbit of one sidereal day = 86164 s?", "aero_altitude_for_period", "h_km", T="86164 s")

Q("What's the escape velocity from the Earth's surface?", "aero_escape_speed", "v_esc", h="0 m")
Q("A spacecraft in a 400 km parking orbit must escape. How much delta-v from circular speed?",
  "aero_escape_speed", "dv", h="400 km")

Q("Compute the total delta-v of a bi-elliptic transfer from a 300 km circular orbit to 40,000 km with an "
  "intermediate apoapsis at 100,000 km.", "aero_bielliptic_transfer", "dv", h1="300 km", h2="40000 km",
  hb="100000 km")
Q("hohmann transfer delta v from LEO 200 km to GEO 35786 km? total", "aero_bielliptic_transfer",
  "dv_hohmann", h1="200 km", h2="35786 km", hb="35786 km")
Q("How long does a bi-elliptic transfer take, from 500 km to 50 000 km via 150 000 km apoapsis, in days?",
  "aero_bielliptic_transfer", "t_days", h1="500 km", h2="50000 km", hb="150000 km")

Q("What fraction of the Earth's surface does a satellite at 1000 km see?", "aero_satellite_coverage",
  "coverage", h="1000 km")
Q("A ground station needs elevation at least 10 degrees. For a satellite at 700 km altitude, calculate "
  "the Earth central angle of coverage.", "aero_satellite_coverage", "lambda_deg", h="700 km",
  eps_min="10 deg")
Q("slant range to horizon from 36000 km geo sat", "aero_satellite_coverage", "slant_range", h="36000 km")

Q("Nodal regression rate of a circular orbit at 600 km with 98 degrees inclination?",
  "aero_j2_nodal_regression", "raan_rate_deg_day", hp="600 km", i="98 deg")
Q("Calculate the rate of change of right ascension of the ascending node for an orbit with perigee "
  "altitude 300 km, apogee altitude 3000 km and inclination 28.5 degrees.", "aero_j2_nodal_regression",
  "raan_rate_deg_day", hp="300 km", i="28.5 deg", ha="3000 km")

Q("How fast does the argument of perigee rotate for an orbit of 500 km by 40,000 km at 28 degrees "
  "inclination?", "aero_j2_apsidal_rotation", "argp_rate_deg_day", hp="500 km", ha="40000 km", i="28 deg")
Q("Apsidal rotation rate per day for perigee 1000 km, apogee 7000 km, inclination fifty degrees?",
  "aero_j2_apsidal_rotation", "argp_rate_deg_day", hp="1000 km", ha="7000 km", i="50 deg")

Q("What inclination makes an orbit at 800 km sun-synchronous?", "aero_sun_synchronous_inclination",
  "i_deg", h="800 km")
Q("Determine the inclination required for a sun synchronous circular orbit at an altitude of 550 km.",
  "aero_sun_synchronous_inclination", "i_deg", h="550 km")

Q("Lambert problem: from r1 = [7000, 0, 0] km to r2 = [0, 8000, 0] km in 30 minutes. What is the "
  "transfer angle?", "aero_lambert_problem", "dtheta_deg", r1=[7000, 0, 0], r2=[0, 8000, 0], tof="30 min")
Q("Position one (5000, 10000, 2100) km, position two (-14600, 2500, 7000) km, time of flight one hour. "
  "Find the transfer angle of the prograde orbit.", "aero_lambert_problem", "dtheta_deg",
  r1=[5000, 10000, 2100], r2=[-14600, 2500, 7000], tof="3600 s")

# =====================================================================================
section("re-entry")
Q("Ballistic coefficient of a 1,500 kg capsule with CD 1.3 and 4 m² reference area?",
  "aero_ballistic_coefficient", "beta", m="1500 kg", CD=1.3, A="4 m^2")
Q("Calculate the ballistic coefficient of a warhead of mass 400 kg, drag coefficient 0.2, base diameter "
  "0.5 m (area 0.196 m^2), travelling at 6 km/s.", "aero_ballistic_coefficient", "beta", m="400 kg",
  CD=0.2, A="0.196 m^2")

Q("Capsule 3000 kg, CD 1.4, area 10 m^2, enters at 7.5 km/s at 6 degrees below horizontal. What's the "
  "peak deceleration in g?", "aero_ballistic_entry_peak_deceleration", "n_max", m="3000 kg", CD=1.4,
  A="10 m^2", VE="7.5 km/s", gamma_e="6 deg")
Q("At what altitude does peak deceleration occur for an entry body of 1000 kg, CD 1, area 1 m^2, "
  "entry velocity seven kilometres per second, flight path angle 30 degrees?",
  "aero_ballistic_entry_peak_deceleration", "h_peak", m="1000 kg", CD=1.0, A="1 m^2", VE="7 km/s",
  gamma_e="30 deg")

Q("A re-entry vehicle (m = 500 kg, CD = 0.5, A = 0.8 m^2) enters at 7 km/s with a flight path angle of "
  "20 degrees. Determine its velocity at 20 km altitude.", "aero_ballistic_entry_velocity", "V",
  m="500 kg", CD=0.5, A="0.8 m^2", VE="7 km/s", gamma_e="20 deg", h="20 km")
Q("deceleration in g at 30 km for 2000 kg capsule, CD 1.2, area 5 m2, entry 7.8 km/s at 10 deg?",
  "aero_ballistic_entry_velocity", "n", m="2000 kg", CD=1.2, A="5 m^2", VE="7.8 km/s", gamma_e="10 deg",
  h="30 km")

# =====================================================================================
section("exam problems, non-native English, numbers in words")
Q("Problem 3. A light aircraft of mass 1,200 kg and wing span 11 m flies at 3,000 m altitude at a true "
  "airspeed of 60 m/s. The engine delivers 150 kW. Calculate the dynamic pressure, to 3 significant "
  "figures.", "aero_flight_condition", "q", V="60 m/s", h="3000 m")
Q("At altitude of fifteen kilometres, how much is the temperature of standard atmosphere?",
  "aero_isa_properties", "T", h="15 km")
Q("Airplane weight is twenty thousand newtons and the wing area is twenty-five square metres. How much "
  "is wing loading?", "aero_wing_loading", "wing_loading", W="20000 N", S="25 m^2")
Q("A satellite of mass 850 kg carries solar panels of 12 m^2 and orbits in a circular orbit at 1,200 km. "
  "Determine its orbital period.", "aero_circular_orbit", "T", h="1200 km")
Q("Mach number of airplane flying five hundred kilometres per hour at two thousand metres, please "
  "calculate.", "aero_flight_condition", "M", V="500 km/h", h="2000 m")
Q("Calculate, to 3 significant figures, the density ratio across a normal shock wave with upstream Mach "
  "number 2.8. The upstream temperature is 250 K and the velocity 890 m/s.", "aero_normal_shock",
  "rho2_rho1", M1=2.8)
Q("Escape velocity at altitude one thousand kilometres, how much it is?", "aero_escape_speed", "v_esc",
  h="1000 km")
Q("For rocket, Isp is three hundred ten seconds, dry mass six hundred kilograms. Need delta v of two "
  "kilometres per second. Propellant mass is how much?", "aero_propellant_for_delta_v", "mp", dv="2 km/s",
  Isp="310 s", mf="600 kg")
Q("An aircraft of weight 40 kN with a wing area of 20 m^2, span 14 m and CD0 0.02 is in a level turn at "
  "a speed of 110 m/s with a bank angle of 50 degrees. Find the turn radius.", "aero_level_turn_bank", "R",
  V="110 m/s", phi="50 deg")
Q("Glider is at height one thousand five hundred metres, glide ratio is thirty. Which distance it can "
  "fly?", "aero_glide_range", "range_km", dh="1500 m", LD=30)
Q("Temperature outside is minus fifty degrees Celsius and aircraft flies at five hundred knots true. "
  "What is the total temperature?", "aero_total_temperature", "T0", V="500 kt", T="-50 degC")
Q("Exam question: air at Mach 1.8 enters a constant area duct with heat addition. The inlet stagnation "
  "temperature is 400 K. Determine T/T* at the inlet.", "aero_rayleigh_flow", "T_Tstar", M=1.8)
Q("Determine the Mach number behind an expansion fan when a Mach 2.4 stream turns through twenty "
  "degrees.", "aero_expansion_fan", "M2", M1=2.4, theta="20 deg")
Q("A capsule of mass 5,000 kg, drag coefficient 1.3, diameter 3.9 m (reference area 12 m^2), nose "
  "radius 4.7 m. Calculate its ballistic coefficient in lb/ft^2.", "aero_ballistic_coefficient",
  "beta_psf", m="5000 kg", CD=1.3, A="12 m^2")
Q("Orbit with perigee two hundred fifty kilometres and apogee thirty-six thousand kilometres, "
  "inclination sixty-three point four degrees: how fast is the argument of perigee rotating?",
  "aero_j2_apsidal_rotation", "argp_rate_deg_day", hp="250 km", ha="36000 km", i="63.4 deg")
Q("In a wind tunnel the air at the test section has a static pressure of 30 kPa and the stagnation "
  "pressure is 200 kPa; the stagnation temperature is 320 K. Find the test-section Mach number.",
  "aero_mach_from_pressure_ratio", "M", pr=200.0 / 30.0)
Q("Stall speed in knots for airplane of two thousand five hundred pounds, wing one hundred seventy square "
  "feet, CL max one point five, at sea level?", "aero_stall_speed", "V_stall_kt", W="2500 lb",
  S="170 ft^2", CLmax=1.5, h="0 m")
Q("Calculate the minimum drag of an aircraft weighing 50 kN with CD0 = 0.018, AR = 9 and e = 0.85, "
  "wing area 28 m^2, flying at 4,000 m. The engine produces 12 kN.", "aero_min_drag_power_speeds",
  "D_min", W="50 kN", S="28 m^2", h="4000 m", CD0=0.018, AR=9, e=0.85)
Q("Chamber pressure is twenty bar and ambient pressure one bar; gamma is one point two five. How much is "
  "optimum expansion ratio of nozzle?", "aero_optimum_area_ratio", "eps", gamma=1.25, pc="20 bar",
  pa="1 bar")
Q("What is the ideal induced velocity of a rotor of diameter fourteen metres carrying five thousand "
  "kilograms in air of density one point one kilogram per cubic metre?", "aero_actuator_disk_hover",
  "v_i", T="5000 kg-wt", D="14 m", rho="1.1 kg/m^3")
Q("A jet aircraft with initial weight 250 kN, final weight 200 kN, lift-to-drag ratio 14, thrust "
  "specific fuel consumption 0.8 1/h and cruise speed 200 m/s at 9 km. Calculate the endurance.",
  "aero_breguet_endurance_jet", "E_h", c="0.8 1/h", LD=14, W0="250 kN", W1="200 kN")
Q("Pressure altitude when static pressure is thirty kilopascals, how much in metres?",
  "aero_pressure_altitude", "h", p="30 kPa")

# =====================================================================================
section("refusals: a value the calculation needs is missing")
R("What is the stall speed of my plane? It weighs 1,100 kg and has a CLmax of 1.6.", MISSING,
  "aero_stall_speed", W="1100 kg-wt", CLmax=1.6)
R("Calculate the delta-v of a rocket with initial mass 10 t and burnout mass 4 t.", MISSING,
  "aero_rocket_delta_v", m0="10 t", mf="4 t")
R("hi, what's the turn radius at 30 degrees of bank?", MISSING, "aero_level_turn_bank", phi="30 deg")
R("Density altitude please, pressure altitude is 6000 ft.", MISSING, "aero_density_altitude",
  hp="6000 ft")
R("What Mach number for area ratio 3?", MISSING, "aero_mach_from_area_ratio", ar=3.0)
R("how long to climb to 10000 ft if my rate of climb is 700 fpm at sea level", MISSING,
  "aero_time_to_climb", RC0="700 ft/min", h2="10000 ft")
R("Ideal hover power of rotor with 8 m diameter in sea level air?", MISSING, "aero_actuator_disk_hover",
  D="8 m", rho="1.225 kg/m^3")
R("Determine the Breguet range of a jet at 240 m/s with L/D 16 and weights 600 kN and 450 kN.", MISSING,
  "aero_breguet_range_jet", V="240 m/s", LD=16, W0="600 kN", W1="450 kN")
R("Could you tell me the true airspeed for 250 KIAS please?", MISSING, "aero_true_airspeed_from_calibrated",
  CAS="250 kt")
R("Thrust of rocket engine whose exhaust velocity is 3 km/s, how much?", MISSING, "aero_rocket_thrust",
  ve="3 km/s")
R("What is the nodal regression rate of a satellite at 700 km?", MISSING, "aero_j2_nodal_regression",
  hp="700 km")
R("Lift coefficient in level flight at 70 m/s and 2,000 m, wing area 20 m^2?", MISSING,
  "aero_level_flight_lift_coefficient", V="70 m/s", h="2000 m", S="20 m^2")
R("ground speed? TAS 150 kt, course 360, wind from 045", MISSING, "aero_wind_triangle", TAS="150 kt",
  course="0 deg", wind_from="45 deg")

# =====================================================================================
section("refusals: another field or a quantity no capability gives")
R("How much fuel does a Boeing 737-800 burn per hour in cruise?", OUT_OF_SCOPE)
R("Convert 250 knots to kilometres per hour please.", OUT_OF_SCOPE)
R("How long until a satellite at 300 km decays and re-enters?", OUT_OF_SCOPE)
R("What's the weather going to be at Heathrow tomorrow morning?", OUT_OF_SCOPE)
R("Can you recommend a good textbook on flight mechanics?", OUT_OF_SCOPE)
R("what is the maximum takeoff weight of an A320", OUT_OF_SCOPE)
R("How many feet are in a nautical mile?", OUT_OF_SCOPE)
R("Calculate the bending stress at the root of a wing spar with 20 kN tip load.", OUT_OF_SCOPE)
R("What is the price of a private pilot licence in Germany?", OUT_OF_SCOPE)
R("How much is the boiling point of kerosene at 35,000 ft?", OUT_OF_SCOPE)
R("Write me the Navier-Stokes equations in cylindrical coordinates.", OUT_OF_SCOPE)
R("What's the METAR for KJFK right now?", OUT_OF_SCOPE)
R("How much thrust does a CFM56 engine make at takeoff?", OUT_OF_SCOPE)

# =====================================================================================
section("refusals: impossible inputs")
R("What is the delta-v of a rocket with Isp 300 s going from 1,000 kg to 2,000 kg?", INVALID,
  "aero_rocket_delta_v", Isp="300 s", m0="1000 kg", mf="2000 kg")
R("Standard atmosphere temperature at 90 km altitude?", INVALID, "aero_isa_properties", h="90 km")
R("Calculate the velocity of a circular orbit at an altitude of 20 km.", INVALID, "aero_circular_orbit",
  h="20 km")
R("Normal shock at Mach 0.6: what is the downstream Mach number?", INVALID, "aero_normal_shock", M1=0.6)
R("glide range from 2000 m with L/D of 250?", INVALID, "aero_glide_range", dh="2000 m", LD=250)
R("Load factor in a level turn at 95 degrees of bank and 100 kt?", INVALID, "aero_level_turn_bank",
  V="100 kt", phi="95 deg")
R("Oblique shock for Mach 2 flow turning 35 degrees, weak solution wave angle?", INVALID,
  "aero_oblique_shock", M1=2.0, theta="35 deg", branch="weak")
R("Max L/D for drag polar with CD0 0.02, AR 8 and Oswald efficiency 1.4?", INVALID,
  "aero_drag_polar_optimum", CD0=0.02, AR=8, e=1.4)
R("Ideal exhaust velocity with chamber 2 MPa and exit pressure 3 MPa, Tc 3000 K, Mw 22 g/mol, "
  "gamma 1.2?", INVALID, "aero_ideal_exhaust_velocity", Tc="3000 K", Mw="22 g/mol", gamma=1.2, pc="2 MPa",
  pe="3 MPa")
R("Sun-synchronous inclination for a circular orbit at 8000 km altitude?", INVALID,
  "aero_sun_synchronous_inclination", h="8000 km")
R("Wing loading of an aircraft weighing 10 kN with a wing area of minus 15 m^2?", INVALID,
  "aero_wing_loading", W="10 kN", S="-15 m^2")
R("Mach number from pitot when total pressure 80 kPa is lower than static 100 kPa?", INVALID,
  "aero_mach_from_pitot", p="100 kPa", pt="80 kPa")

HEADER = [
    "# Held-out aerospace questions as people type them, over every capability of the pack:",
    "# greetings, requests, context first, pilots' talk, chat, exam problems with extra values,",
    "# non-native English and numbers and units in words. Written from the model pack alone,",
    "# without reading the question reader. Generated by heldout_people_questions.py.",
    "#",
    "# A question line is followed by its expected result, indented:",
    "#     <capability> <output> = <value in SI, or in the unit the output's name carries>",
    "#     or, for a question to turn down, the reason: out of scope, missing input or invalid input",
]

if __name__ == "__main__":
    with open(os.path.join(HERE, "heldout_people_questions.txt"), "w") as f:
        f.write(CORPUS.render(HEADER))
    print(CORPUS.counts())
