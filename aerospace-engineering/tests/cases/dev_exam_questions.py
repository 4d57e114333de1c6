"""Development set of aerospace questions in the voices people type them in.

Exam problems (a paragraph with more values than the calculation needs, "determine",
"to 3 significant figures"), non-native English (articles dropped, word order changed,
"please to calculate"), and numbers and units written in words ("two hundred knots",
"minus fifty degrees Celsius"). About one question in seven is refused: a value is missing,
the request is outside the capabilities, or a stated value is impossible. Written from the
model pack's capability descriptions alone, independent of the question reader; expected
values come from heldout_questions_physics.py.

    python3 dev_exam_questions.py       regenerate dev_exam_questions.txt
"""

import os

import heldout_questions_physics as phys
from heldout_corpus import HERE, INVALID, MISSING, OUT_OF_SCOPE, Corpus

CORPUS = Corpus(phys, refusal_inputs=True)
Q, R, section = CORPUS.Q, CORPUS.R, CORPUS.section

# =====================================================================================
section("standard atmosphere")
Q("An aircraft cruises at an altitude of 9 500 m with a true airspeed of 230 m/s and a mass of 62 000 kg. "
  "Using the International Standard Atmosphere, determine the ambient air density at this altitude. "
  "Give your answer to 3 significant figures.", "aero_isa_properties", "rho", h="9500 m")
Q("how much is the temperature of standard atmosphere at thirty-five thousand feet?",
  "aero_isa_properties", "T", h="35000 ft")
Q("Please to calculate speed of sound at altitude twenty two kilometre in ISA.",
  "aero_isa_properties", "a", h="22 km")
Q("A research balloon of volume 3000 m3 carries a 150 kg gondola and floats at 28 km. "
  "Find the static pressure of the standard atmosphere at its float altitude.",
  "aero_isa_properties", "p", h="28 km")
Q("Pressure ratio delta at flight level altitude of twelve thousand five hundred feet, what is it in standard day?",
  "aero_isa_properties", "delta", h="12500 ft")
Q("Air viscosity at one hundred and twenty thousand feet is how much, standard atmosphere?",
  "aero_isa_properties", "mu", h="120000 ft")
Q("A stratospheric airship holds station at 20 km above mean sea level, with a hull length of 150 m and a "
  "payload of 2 t. Assuming ISA conditions, calculate the density ratio sigma at this height.",
  "aero_isa_properties", "sigma", h="20 km")
Q("A sounding rocket reaches a geometric altitude of 60 km. Calculate the geopotential altitude corresponding "
  "to this point, and state the difference between the two.", "aero_geopotential_altitude", "H", h="60 km")
Q("At altitude of four hundred kilometre, how much is gravity acceleration? I need for my satellite homework.",
  "aero_geopotential_altitude", "g", h="400 km")
Q("The static port of an aircraft reads a pressure of 46.6 kPa while the outside air temperature gauge shows "
  "-25 degrees C and the airspeed indicator shows 250 kt. Determine the pressure altitude in metres.",
  "aero_pressure_altitude", "h", p="46.6 kPa")
Q("altimeter is broken. outside pressure is seven hundred hectopascal. which pressure altitude in feet please",
  "aero_pressure_altitude", "h_ft", p="700 hPa")
Q("An airfield has a pressure altitude of 5 000 ft and the temperature on a summer afternoon is 35 degC. "
  "The runway is 2 400 m long and the aircraft weighs 1 100 kg. Calculate the density altitude in feet "
  "to 3 significant figures.", "aero_density_altitude", "h_rho_ft", hp="5000 ft", T="35 degC")
Q("What is air density when pressure altitude is two thousand metre and temperature is minus five degrees Celsius?",
  "aero_density_altitude", "rho", hp="2000 m", T="-5 degC")
Q("A transport aircraft flies at 250 m/s at an altitude of 10 000 m. The mean aerodynamic chord is 4.2 m and "
  "the wing span is 34 m. Determine (a) the flight Mach number, (b) the dynamic pressure and (c) the Reynolds "
  "number based on the mean chord. Only part (a) is required here.", "aero_flight_condition", "M",
  V="250 m/s", h="10000 m", L="4.2 m")
Q("How much is dynamic pressure for airplane with speed one hundred eighty metre per second at six kilometre?",
  "aero_flight_condition", "q", V="180 m/s", h="6 km")
Q("Calculate the Reynolds number of a wing with 1.5 m chord moving at 60 m/s at sea level in standard air.",
  "aero_flight_condition", "Re", V="60 m/s", h="0 m", L="1.5 m")

# =====================================================================================
section("airspeeds")
Q("An airliner is flying at a true airspeed of 480 knots at a pressure altitude of 37,000 ft. The outside air "
  "temperature is standard. Determine the calibrated airspeed in knots.",
  "aero_calibrated_airspeed", "CAS_kt", V="480 kt", hp="37000 ft")
Q("True airspeed two hundred knots, pressure altitude eight thousand feet, temperature plus twenty Celsius. "
  "How much is calibrated airspeed?", "aero_calibrated_airspeed", "CAS_kt", V="200 kt", hp="8000 ft", T="20 degC")
Q("Pilot reads 250 KCAS at pressure altitude 24 000 ft, the OAT is -30 degC and the aircraft weighs 19 t. "
  "Find the true airspeed in knots to 3 significant figures.", "aero_true_airspeed_from_calibrated", "TAS_kt",
  CAS="250 kt", hp="24000 ft", T="-30 degC")
Q("Please to find true airspeed when calibrated airspeed is one hundred fifty metre per second "
  "at ten thousand metre altitude, standard atmosphere.",
  "aero_true_airspeed_from_calibrated", "TAS", CAS="150 m/s", hp="10000 m")
Q("Cruise at flight level three hundred and ten, true airspeed four hundred sixty knots, ISA. Please to calculate "
  "dynamic pressure measured by the pitot, I mean impact pressure qc.", "aero_calibrated_airspeed", "qc",
  V="460 kt", hp="31000 ft")
Q("A supersonic aircraft flies at 600 m/s where the static air temperature is 217 K. Calculate the stagnation "
  "temperature on the nose, assuming air as a calorically perfect gas.", "aero_total_temperature", "T0",
  V="600 m/s", T="217 K")
Q("How much is temperature rise on leading edge of airplane flying eight hundred kilometres per hour "
  "when outside is minus fifty degrees Celsius?",
  "aero_total_temperature", "dT", V="800 km/h", T="-50 degC")
Q("A pitot-static tube in a wind tunnel measures a static pressure of 50 kPa and a pitot pressure of 80 kPa. "
  "The tunnel test section is 0.3 m square. Determine the Mach number of the flow.",
  "aero_mach_from_pitot", "M", p="50 kPa", pt="80 kPa")
Q("Pitot pressure is two hundred fifty kPa and static is fifty kPa, flow is supersonic. Mach number is how much?",
  "aero_mach_from_pitot", "M", p="50 kPa", pt="250 kPa")

# =====================================================================================
section("aerodynamics")
Q("An elliptic wing has an aspect ratio of 8 and uses an airfoil with a lift-curve slope of 2 pi per radian. "
  "The wing area is 20 m2 and the aircraft flies at 70 m/s. At an angle of attack of 5 degrees, determine the "
  "induced drag coefficient.", "aero_elliptic_wing_lifting_line", "CDi", AR=8, alpha="5 deg")
Q("Wing elliptic, aspect ratio six, airfoil slope 0.1 per degree, angle of attack four degree. "
  "Lift coefficient how much?",
  "aero_elliptic_wing_lifting_line", "CL", AR=6, alpha="4 deg", a0=0.1 / phys.DEG)
Q("Using thin airfoil theory, calculate the zero-lift angle of attack of a NACA 2412 airfoil. The chord is "
  "1.2 m and the freestream speed 45 m/s.", "aero_naca4_thin_airfoil", "alpha_L0_deg", m=0.02, p=0.4,
  alpha="0 deg")
Q("NACA 4415 profile at three degree angle of attack, please to calculate lift coefficient with thin airfoil theory.",
  "aero_naca4_thin_airfoil", "CL", m=0.04, p=0.4, alpha="3 deg")
Q("The minimum pressure coefficient on an airfoil in low-speed flow is -0.43. Using the Prandtl-Glauert rule, "
  "estimate the critical Mach number of the airfoil to 3 significant figures.", "aero_critical_mach", "M_cr",
  Cp0=-0.43, rule="prandtl-glauert")
Q("Incompressible minimum Cp is minus zero point six. With Karman-Tsien correction what is critical Mach?",
  "aero_critical_mach", "M_cr", Cp0=-0.6, rule="karman-tsien")

# =====================================================================================
section("stability")
Q("For a conventional aircraft the wing-body aerodynamic centre is at 0.25 c, the wing lift-curve slope is "
  "4.8 per radian and the tail lift-curve slope is 3.9 per radian. The tail area is 0.22 of the wing area, the "
  "tail arm is 3.1 chords and the downwash gradient is 0.4. The centre of gravity lies at 0.30 c. Determine "
  "the static margin.", "aero_neutral_point", "SM", h_ac=0.25, a_w=4.8, a_t=3.9, St_S=0.22, lt_c=3.1,
  deps=0.4, h_cg=0.30)
Q("Where is neutral point in chords? aerodynamic centre 0.24, wing slope five per radian, tail slope four per radian, "
  "tail area ratio zero point two, tail arm three and half chords, downwash gradient zero point three five, "
  "c.g. at 0.28 and tail efficiency 0.9.", "aero_neutral_point", "h_n", h_ac=0.24, a_w=5.0, a_t=4.0,
  St_S=0.2, lt_c=3.5, deps=0.35, h_cg=0.28, eta_t=0.9)

# =====================================================================================
section("propellers and rotors")
Q("A helicopter of mass 2 500 kg hovers at sea level. The main rotor diameter is 11 m, it has four blades and "
  "turns at 350 rpm. Using momentum theory, determine the induced velocity at the rotor disk.",
  "aero_actuator_disk_hover", "v_i", T="2500 kg-wt", D="11 m", rho="1.225 kg/m^3")
Q("Drone with rotor of one point two metre diameter must give thrust two hundred newton in air of density 1.1 kg/m3. "
  "How much ideal power it need for hover?", "aero_actuator_disk_hover", "P_ideal", T="200 N", D="1.2 m",
  rho="1.1 kg/m^3")
Q("A propeller of 2.2 m diameter produces 3 kN of thrust while the aircraft flies at 60 m/s in air of density "
  "1.0 kg/m3. The engine delivers 220 kW. Calculate the ideal (Froude) propulsive efficiency.",
  "aero_actuator_disk_forward", "eta_ideal", T="3 kN", V="60 m/s", D="2.2 m", rho="1.0 kg/m^3")
Q("Propeller diameter one point eight metre, thrust four thousand newton, flight speed forty metre per second, "
  "sea level density 1.225. How much is induced velocity at disk?", "aero_actuator_disk_forward", "v_i",
  T="4000 N", V="40 m/s", D="1.8 m", rho="1.225 kg/m^3")

# =====================================================================================
section("aircraft performance")
Q("A light aircraft has a mass of 1 200 kg, a wing span of 11 m and a wing area of 16.2 m2. Calculate the wing "
  "loading in N/m2.", "aero_wing_loading", "wing_loading", W="1200 kg-wt", S="16.2 m^2")
Q("Airplane weight is twelve thousand pound, wing area two hundred fifty square feet. Wing loading in psf how much?",
  "aero_wing_loading", "wing_loading_psf", W="12000 lbf", S="250 ft^2")
Q("A business jet weighing 80 kN with a wing area of 30 m2 cruises at 220 m/s at 11 000 m. Its aspect ratio is "
  "7.5 and its zero-lift drag coefficient 0.02. Determine the lift coefficient required for level flight.",
  "aero_level_flight_lift_coefficient", "CL", W="80 kN", S="30 m^2", V="220 m/s", h="11000 m")
Q("Which lift coefficient need my glider of three hundred fifty kilogram, wing fifteen square metre, "
  "flying twenty-five metre per second at one thousand metre?", "aero_level_flight_lift_coefficient", "CL",
  W="350 kg-wt", S="15 m^2", V="25 m/s", h="1000 m")
Q("An aircraft of mass 5 000 kg has a wing area of 28 m2 and a maximum lift coefficient of 1.6 with flaps down. "
  "Determine the stall speed at sea level, to 3 significant figures.", "aero_stall_speed", "V_stall",
  W="5000 kg-wt", S="28 m^2", CLmax=1.6, h="0 m")
Q("Stall speed in knots for airplane two thousand four hundred pound, wing area one hundred seventy-four square feet, "
  "CLmax one point five, at airport of six thousand feet?", "aero_stall_speed", "V_stall_kt", W="2400 lbf",
  S="174 ft^2", CLmax=1.5, h="6000 ft")
Q("A sailplane of weight 3.5 kN, wing area 12 m2, aspect ratio 20 and Oswald factor 0.9 flies at 28 m/s at "
  "1 500 m. Calculate the induced drag.", "aero_induced_drag", "Di", W="3.5 kN", S="12 m^2", V="28 m/s",
  h="1500 m", AR=20, e=0.9)
Q("How much induced drag coefficient for aircraft fifty kilonewton weight, wing twenty-five square metre, speed one "
  "hundred twenty metre per second, altitude three kilometre, aspect ratio eight, e is zero point eight?",
  "aero_induced_drag", "CDi", W="50 kN", S="25 m^2", V="120 m/s", h="3 km", AR=8, e=0.8)
Q("An aircraft has a parabolic drag polar with CD0 = 0.025, an aspect ratio of 9 and an Oswald efficiency of "
  "0.82. Its weight is 60 kN. Find the maximum lift-to-drag ratio.", "aero_drag_polar_optimum", "LD_max",
  CD0=0.025, AR=9, e=0.82)
Q("Zero-lift drag coefficient zero point zero three, aspect ratio seven, Oswald zero point eight: lift coefficient for "
  "minimum power is how much?", "aero_drag_polar_optimum", "CL_mp", CD0=0.03, AR=7, e=0.8)
Q("A turboprop of weight 110 kN, wing area 55 m2, CD0 0.022, AR 10 and e 0.85 flies at 5 000 m. Calculate "
  "the speed for minimum drag and the minimum drag. Give the speed.", "aero_min_drag_power_speeds", "V_md",
  W="110 kN", S="55 m^2", h="5000 m", CD0=0.022, AR=10, e=0.85)
Q("please calculate minimum power required of plane: mass one thousand kilogram, wing fifteen square metre, at sea "
  "level, CD0 zero point zero two eight, aspect ratio seven and half, efficiency zero point seven five",
  "aero_min_drag_power_speeds", "P_min", W="1000 kg-wt", S="15 m^2", h="0 m", CD0=0.028, AR=7.5, e=0.75)
Q("A glider at 2 000 m altitude with a best lift-to-drag ratio of 35 loses its tow. The mass of the glider is "
  "400 kg and the wind is calm. Determine the maximum still-air range in km.", "aero_glide_range", "range_km",
  dh="2000 m", LD=35)
Q("Engine failure at ten thousand feet, glide ratio is twelve, we fly eighty knots. How much time until ground?",
  "aero_glide_range", "time", dh="10000 ft", LD=12, V="80 kt")
Q("An aircraft performs a level coordinated turn at 120 m/s with a bank angle of 60 degrees. The aircraft "
  "weighs 90 kN. Determine the turn radius.", "aero_level_turn_bank", "R", V="120 m/s", phi="60 deg")
Q("Bank angle thirty degree, speed one hundred knots: how long take for full circle turn?",
  "aero_level_turn_bank", "t_360", V="100 kt", phi="30 deg")
Q("A fighter pulls a sustained level turn at a load factor of 6 while flying at 250 m/s at 5 000 m. "
  "Calculate the turn rate in degrees per second.", "aero_level_turn_load_factor", "omega_deg", V="250 m/s", n=6)
Q("Load factor two point five, velocity two hundred km/h, what is radius of turn in level flight?",
  "aero_level_turn_load_factor", "R", V="200 km/h", n=2.5)
Q("A jet aircraft of weight 150 kN, wing area 50 m2, CD0 0.018, AR 8 and e 0.8 has a thrust of 40 kN at "
  "sea level. Determine the maximum climb angle in degrees.", "aero_max_climb_angle_jet", "gamma_max_deg",
  W="150 kN", S="50 m^2", h="0 m", T="40 kN", CD0=0.018, AR=8, e=0.8)
Q("Max climb angle airspeed for jet: weight ninety kN, wing thirty square metre, altitude two km, thrust twenty kN, "
  "CD0 zero point zero two, AR seven, e zero point eight five?", "aero_max_climb_angle_jet", "V",
  W="90 kN", S="30 m^2", h="2 km", T="20 kN", CD0=0.02, AR=7, e=0.85)
Q("A twin-jet transport weighs 600 kN and has a wing area of 120 m2. Its drag polar is CD = 0.02 + 0.045 CL^2, "
  "from an aspect ratio of 9 and an Oswald factor of 0.786. The available thrust at 6 000 m is 90 kN. Calculate the "
  "maximum rate of climb at 6 000 m.", "aero_max_rate_of_climb_jet", "RC_max", W="600 kN", S="120 m^2",
  h="6000 m", T="90 kN", CD0=0.02, AR=9, e=0.786)
Q("how much is max rate of climb jet trainer fifty kN weight, wing eighteen m2, sea level, thrust fifteen kN, "
  "CD0 0.022, aspect ratio six, e 0.8", "aero_max_rate_of_climb_jet", "RC_max", W="50 kN", S="18 m^2",
  h="0 m", T="15 kN", CD0=0.022, AR=6, e=0.8)
Q("A piston aircraft of mass 1 100 kg, wing area 16 m2, CD0 0.027, aspect ratio 7.4 and e 0.8 has an engine "
  "of 120 kW and a propeller efficiency of 0.8. Determine the maximum rate of climb at sea level.",
  "aero_max_rate_of_climb_prop", "RC_max", W="1100 kg-wt", S="16 m^2", h="0 m", P="120 kW", eta=0.8,
  CD0=0.027, AR=7.4, e=0.8)
Q("Propeller plane two thousand kilogram, wing twenty square metre, at three thousand metre, power one hundred eighty "
  "kilowatt, propeller efficiency 0.82, CD0 0.025, AR 8, e 0.78. Speed for best climb rate please?",
  "aero_max_rate_of_climb_prop", "V", W="2000 kg-wt", S="20 m^2", h="3000 m", P="180 kW", eta=0.82,
  CD0=0.025, AR=8, e=0.78)
Q("A jet of weight 200 kN and wing area 60 m2 has a sea-level thrust of 50 kN that falls off in proportion to "
  "density. CD0 = 0.02, AR = 8, e = 0.8. Determine the absolute ceiling.", "aero_absolute_ceiling_jet",
  "h_abs", W="200 kN", S="60 m^2", T0="50 kN", CD0=0.02, AR=8, e=0.8)
Q("Absolute ceiling in feet: weight twenty thousand pound, wing three hundred square feet, sea level thrust five "
  "thousand pound, CD0 0.018, aspect ratio seven, e zero point eight two.", "aero_absolute_ceiling_jet",
  "h_abs_ft", W="20000 lbf", S="300 ft^2", T0="5000 lbf", CD0=0.018, AR=7, e=0.82)
Q("For the same jet (weight 200 kN, wing area 60 m2, sea-level thrust 50 kN, CD0 0.02, AR 8, e 0.8) "
  "calculate the service ceiling, defined where the maximum rate of climb is 100 ft/min.",
  "aero_service_ceiling_jet", "h_s", W="200 kN", S="60 m^2", T0="50 kN", CD0=0.02, AR=8, e=0.8)
Q("Service ceiling of airplane with weight seventy kN, wing twenty-eight m2, thrust at sea level eighteen kN, "
  "CD0 0.021, AR 7.5, e 0.8, when ceiling rate of climb is half metre per second?",
  "aero_service_ceiling_jet", "h_s", W="70 kN", S="28 m^2", T0="18 kN", CD0=0.021, AR=7.5, e=0.8,
  RCs="0.5 m/s")
Q("An aircraft has a sea-level maximum rate of climb of 15 m/s and an absolute ceiling of 12 000 m; the rate "
  "of climb falls linearly with altitude. Calculate the time to climb from sea level to 9 000 m in minutes.",
  "aero_time_to_climb", "t_min", RC0="15 m/s", Hc="12000 m", h1="0 m", h2="9000 m")
Q("Rate of climb at sea level two thousand feet per minute, absolute ceiling twenty-five thousand feet. How much "
  "time from five thousand feet to fifteen thousand feet?", "aero_time_to_climb", "t_min", RC0="2000 ft/min",
  Hc="25000 ft", h1="5000 ft", h2="15000 ft")
Q("A transport aircraft of weight 500 kN with a wing area of 100 m2 takes off at sea level. The thrust is "
  "150 kN, the rolling friction coefficient 0.02, the ground-run CL 0.8 and CD 0.06, and the lift-off speed "
  "75 m/s. Determine the ground-roll distance.", "aero_takeoff_ground_roll", "s", W="500 kN", S="100 m^2",
  h="0 m", T="150 kN", mu=0.02, CL=0.8, CD=0.06, VLO="75 m/s")
Q("how long time is take-off run for plane mass one thousand kg, wing sixteen m2, airport two thousand metre high, "
  "thrust three kN, friction zero point zero four, CL zero point five, CD zero point zero four, lift-off thirty "
  "metre per second", "aero_takeoff_ground_roll", "t", W="1000 kg-wt", S="16 m^2", h="2000 m", T="3 kN",
  mu=0.04, CL=0.5, CD=0.04, VLO="30 m/s")
Q("An aircraft weighing 400 kN with a wing area of 90 m2 touches down at 65 m/s at sea level. The braking "
  "coefficient is 0.4, CL during the roll 0.1 and CD 0.08, and reverse thrust of 60 kN is used. Calculate the "
  "landing ground roll.", "aero_landing_ground_roll", "s", W="400 kN", S="90 m^2", h="0 m", VTD="65 m/s",
  mu=0.4, CL=0.1, CD=0.08, Tr="60 kN")
Q("Landing roll distance for small plane nine hundred kilogram, wing fourteen square metre, touchdown twenty-five "
  "metre per second, sea level, braking friction zero point three, CL 0.1, CD 0.05, no reverse thrust?",
  "aero_landing_ground_roll", "s", W="900 kg-wt", S="14 m^2", h="0 m", VTD="25 m/s", mu=0.3, CL=0.1, CD=0.05)
Q("A jet transport cruises at 240 m/s with a lift-to-drag ratio of 16 and a thrust-specific fuel consumption "
  "of 0.6 lb/(lbf h). Its take-off weight is 700 kN and it lands with 520 kN. Using the Breguet equation, "
  "determine the range in km.", "aero_breguet_range_jet", "R_km", V="240 m/s", c="0.6 1/h", LD=16,
  W0="700 kN", W1="520 kN")
Q("Breguet range please: speed four hundred fifty knots, TSFC zero point five five per hour, L over D eighteen, "
  "initial weight one hundred sixty thousand pound, final weight one hundred twenty thousand pound.",
  "aero_breguet_range_jet", "R", V="450 kt", c="0.55 1/h", LD=18, W0="160000 lbf", W1="120000 lbf")
Q("A patrol jet has a maximum L/D of 14 and a TSFC of 0.8 lb/(lbf h). Its weight falls from 180 kN to "
  "140 kN. Find the maximum endurance in hours.", "aero_breguet_endurance_jet", "E_h", c="0.8 1/h", LD=14,
  W0="180 kN", W1="140 kN")
Q("How much hours can jet stay in air with specific fuel consumption two point two times ten to minus five kg per "
  "newton second, lift drag ratio fifteen, from nine tonne to seven tonne?", "aero_breguet_endurance_jet",
  "E_h", c="2.2e-5 kg/(N*s)", LD=15, W0="9 t-wt", W1="7 t-wt")
Q("A twin-turboprop has a propeller efficiency of 0.85, a power-specific fuel consumption of 0.45 lb/(hp h), "
  "and L/D of 14. It takes off at 5 700 kg and has 1 200 kg of usable fuel. Determine the maximum range in km.",
  "aero_breguet_range_prop", "R_km", eta=0.85, c="0.45 lb/(hp*h)", LD=14, W0="5700 kg-wt", W1="4500 kg-wt")
Q("propeller airplane range please: efficiency zero point eight, SFC zero point three kg per kilowatt hour, "
  "L/D twelve, weight from two thousand kilogram to one thousand seven hundred kilogram.",
  "aero_breguet_range_prop", "R", eta=0.8, c="0.3 kg/(kW*h)", LD=12, W0="2000 kg-wt", W1="1700 kg-wt")
Q("A jet must fly 5 000 km at 230 m/s with L/D 17 and a TSFC of 0.58 lb/(lbf h). Its take-off weight is "
  "750 kN. Calculate the fuel weight burned for the trip.", "aero_jet_fuel_for_range", "Wf", R="5000 km",
  V="230 m/s", c="0.58 1/h", LD=17, W0="750 kN")
Q("How many kilogram fuel need for three thousand nautical mile at four hundred eighty knot, SFC 0.6 per hour, "
  "L/D sixteen, start mass seventy-five thousand kilogram?", "aero_jet_fuel_for_range", "mf", R="3000 nmi",
  V="480 kt", c="0.6 1/h", LD=16, W0="75000 kg-wt")
Q("A jet flies at constant altitude 11 000 m and constant CL 0.5 with CD 0.03. The wing area is 120 m2, "
  "TSFC 0.6 lb/(lbf h), and the weight goes from 600 kN to 450 kN. Determine the range in km.",
  "aero_jet_range_constant_altitude", "R_km", W0="600 kN", W1="450 kN", S="120 m^2", h="11000 m", CL=0.5,
  CD=0.03, c="0.6 1/h")
Q("Constant altitude and constant lift coefficient cruise: weight from three hundred kilonewton to two hundred "
  "fifty, wing eighty square metre, altitude ten thousand metre, CL zero point four five, CD zero point zero two "
  "eight, SFC zero point seven per hour. How many hours flight?", "aero_jet_range_constant_altitude", "t_h",
  W0="300 kN", W1="250 kN", S="80 m^2", h="10000 m", CL=0.45, CD=0.028, c="0.7 1/h")
Q("A propeller aircraft loiters at 3 000 m at constant CL 0.9 with CD 0.045. Wing area 30 m2, propeller "
  "efficiency 0.8, SFC 0.5 lb/(hp h), weight from 50 kN to 42 kN. Find the endurance in hours.",
  "aero_prop_endurance_constant_altitude", "E_h", eta=0.8, c="0.5 lb/(hp*h)", CL=0.9, CD=0.045, S="30 m^2",
  h="3000 m", W0="50 kN", W1="42 kN")
Q("Endurance seconds of propeller plane, efficiency 0.85, SFC 0.25 kg per kW hour, CL one, CD 0.05, wing "
  "eighteen square metre, sea level, mass from one thousand five hundred to one thousand three hundred kg?",
  "aero_prop_endurance_constant_altitude", "E", eta=0.85, c="0.25 kg/(kW*h)", CL=1.0, CD=0.05, S="18 m^2",
  h="0 m", W0="1500 kg-wt", W1="1300 kg-wt")
Q("An aircraft with a true airspeed of 150 kt wants to track a course of 090 degrees. The wind is from 030 "
  "degrees at 25 kt. Determine the heading to steer.", "aero_wind_triangle", "heading_deg", TAS="150 kt",
  course="90 deg", wind_from="30 deg", wind_speed="25 kt")
Q("TAS two hundred twenty knot, course three hundred twenty degree, wind from two hundred seventy at forty knot. "
  "Ground speed how much?", "aero_wind_triangle", "GS_kt", TAS="220 kt", course="320 deg",
  wind_from="270 deg", wind_speed="40 kt")

section("refusals")
R("A Boeing 737-800 flies from Madrid to Berlin. How much fuel does it burn on the trip?", OUT_OF_SCOPE)
R("Please to convert five hundred knots into kilometres per hour.", OUT_OF_SCOPE)
R("What will the weather be at Frankfurt airport tomorrow morning, will there be fog?", OUT_OF_SCOPE)
R("Calculate the stall speed of an aircraft with a mass of 1 000 kg and a wing area of 15 m2 at sea level.",
  MISSING, "aero_stall_speed", W="1000 kg-wt", S="15 m^2", h="0 m")
R("Determine the Breguet range of a jet with L/D 15, TSFC 0.6 lb/(lbf h), W0 = 600 kN and W1 = 480 kN.",
  MISSING, "aero_breguet_range_jet", c="0.6 1/h", LD=15, W0="600 kN", W1="480 kN")
R("How much is lift coefficient, airplane weight fifty kN, flying two hundred km/h at two thousand metre?",
  MISSING, "aero_level_flight_lift_coefficient", W="50 kN", V="200 km/h", h="2000 m")
R("A glider with L/D 30 flies at 25 m/s. Find the still-air range.", MISSING, "aero_glide_range", LD=30,
  V="25 m/s")
R("Find the wing loading of an aircraft of mass 1 200 kg and wing area of minus 16 m2.", INVALID,
  "aero_wing_loading", W="1200 kg-wt", S="-16 m^2")
R("A level turn at 100 m/s with load factor zero point five: what is the turn radius?", INVALID,
  "aero_level_turn_load_factor", V="100 m/s", n=0.5)
R("Breguet endurance of jet whose weight grows from 100 kN at start to 120 kN at end, L/D 15, TSFC 0.6 per hour?",
  INVALID, "aero_breguet_endurance_jet", c="0.6 1/h", LD=15, W0="100 kN", W1="120 kN")
R("How many litres of fuel does a Cessna 172 burn per hour at cruise?", OUT_OF_SCOPE)
R("Convert thirty-five thousand feet to metres please.", OUT_OF_SCOPE)
R("What is the density of the standard atmosphere at an altitude of minus fifty kilometres?", INVALID,
  "aero_isa_properties", h="-50 km")
R("Please to calculate the density altitude. The temperature is thirty degrees Celsius.", MISSING,
  "aero_density_altitude", T="30 degC")
R("Determine the induced drag of an aircraft of weight 60 kN and wing area 30 m2 flying at 100 m/s at 2 000 m "
  "with aspect ratio 8.", MISSING, "aero_induced_drag", W="60 kN", S="30 m^2", V="100 m/s", h="2000 m", AR=8)

# =====================================================================================
section("compressible flow")
Q("Air flows isentropically through a duct. At one section the Mach number is 2.5, the static pressure is "
  "30 kPa and the static temperature is 200 K. Determine the ratio of stagnation to static pressure at this "
  "section to 3 significant figures.", "aero_isentropic_flow", "p0_p", M=2.5)
Q("How much is area ratio A over A star for Mach number three in air?", "aero_isentropic_flow", "A_Astar", M=3)
Q("Please to calculate stagnation temperature ratio for Mach zero point eight, gas with gamma one point three.",
  "aero_isentropic_flow", "T0_T", M=0.8, gamma=1.3)
Q("A converging-diverging nozzle has an exit-to-throat area ratio of 4 and is supplied from a reservoir at "
  "1 MPa and 500 K. For supersonic isentropic flow in the divergent section, find the exit Mach number.",
  "aero_mach_from_area_ratio", "M", ar=4, regime="supersonic")
Q("Area ratio is two point five and flow is subsonic. Mach number how much?", "aero_mach_from_area_ratio", "M",
  ar=2.5, regime="subsonic")
Q("The stagnation pressure in a wind tunnel settling chamber is 3.5 times the static pressure in the test "
  "section. The test section is 0.5 m wide. Assuming isentropic flow of air, calculate the test-section Mach number.",
  "aero_mach_from_pressure_ratio", "M", pr=3.5)
Q("ratio total pressure to static pressure is one point five, which Mach number is this for air?",
  "aero_mach_from_pressure_ratio", "M", pr=1.5)
Q("Determine the Prandtl-Meyer function, in degrees, for a supersonic flow of air at Mach 2.2.",
  "aero_prandtl_meyer", "nu_deg", M=2.2)
Q("How much degree is Prandtl Meyer angle at Mach number four?", "aero_prandtl_meyer", "nu_deg", M=4)
Q("The Prandtl-Meyer function of a flow is 30 degrees. The gas is air at 250 K. Find the corresponding Mach number.",
  "aero_mach_from_prandtl_meyer", "M", nu="30 deg")
Q("Prandtl-Meyer angle forty-five degree, what Mach number it corresponds?", "aero_mach_from_prandtl_meyer", "M",
  nu="45 deg")
Q("A uniform supersonic stream at Mach 2.0 with a pressure of 80 kPa and a temperature of 270 K expands "
  "around a convex corner of 15 degrees. Calculate the Mach number downstream of the expansion fan.",
  "aero_expansion_fan", "M2", M1=2.0, theta="15 deg")
Q("Flow Mach one point five turn away ten degree over expansion corner. Pressure ratio p2 over p1 is how much?",
  "aero_expansion_fan", "p2_p1", M1=1.5, theta="10 deg")
Q("A normal shock wave stands in a duct where the upstream Mach number is 2.4, the static pressure 50 kPa and "
  "the temperature 250 K. Determine the Mach number behind the shock to 3 significant figures.",
  "aero_normal_shock", "M2", M1=2.4)
Q("how much is stagnation pressure loss ratio p02/p01 over normal shock with Mach three upstream?",
  "aero_normal_shock", "p02_p01", M1=3)
Q("Please to find temperature ratio across normal shock at Mach one point eight.", "aero_normal_shock", "T2_T1",
  M1=1.8)
Q("Across a normal shock in air the static pressure rises by a factor of 4.5. Calculate the upstream Mach number.",
  "aero_normal_shock_from_pressure_ratio", "M1", p21=4.5)
Q("Pressure ratio over normal shock is ten. Downstream Mach number how much?",
  "aero_normal_shock_from_pressure_ratio", "M2", p21=10)
Q("A wedge of half-angle 10 degrees is placed in a Mach 3 air stream at 20 kPa and 220 K. For the weak "
  "attached oblique shock, determine the shock wave angle in degrees.", "aero_oblique_shock", "beta_deg",
  M1=3, theta="10 deg")
Q("Oblique shock, Mach two point five, deflection fifteen degree, strong solution: what is Mach number after shock?",
  "aero_oblique_shock", "M2", M1=2.5, theta="15 deg", branch="strong")
Q("An oblique shock with a wave angle of 40 degrees is generated in a Mach 2.8 flow. Find the flow deflection "
  "angle in degrees.", "aero_oblique_shock_from_wave_angle", "theta_deg", M1=2.8, beta="40 deg")
Q("Mach upstream two, shock angle thirty-five degree. Pressure ratio across shock please?",
  "aero_oblique_shock_from_wave_angle", "p2_p1", M1=2, beta="35 deg")
Q("Determine the maximum wedge half-angle for which an attached oblique shock can exist in a Mach 2.0 stream "
  "of air.", "aero_max_deflection_angle", "theta_max_deg", M1=2.0)
Q("Maximum deflection angle for Mach number three and half, how much degrees?", "aero_max_deflection_angle",
  "theta_max_deg", M1=3.5)
Q("Air enters a constant-area adiabatic pipe with friction at Mach 0.3. The pipe diameter is 5 cm and the "
  "friction factor is 0.005. Calculate the Fanno parameter 4fL*/D for choking.", "aero_fanno_flow", "fLD", M=0.3)
Q("For Fanno flow at Mach two, what is static pressure ratio p over p star?", "aero_fanno_flow", "p_pstar", M=2)
Q("Air enters a combustor of constant area at Mach 0.25 and 400 K. Treating it as Rayleigh flow, find the ratio "
  "T0/T0* at the inlet.", "aero_rayleigh_flow", "T0_T0star", M=0.25)
Q("Rayleigh flow at Mach one point five: how much is p over p star?", "aero_rayleigh_flow", "p_pstar", M=1.5)

# =====================================================================================
section("nozzles")
Q("Air from a reservoir at 500 kPa and 300 K flows through a converging nozzle with a throat area of 10 cm2 "
  "into the atmosphere at 101 kPa. Determine the mass flow rate through the nozzle.",
  "aero_choked_mass_flow", "mdot", p0="500 kPa", T0="300 K", A="10 cm^2")
Q("Helium tank pressure two MPa, temperature twenty degrees Celsius, throat five square millimetre, gamma 1.667, "
  "gas constant two thousand seventy-seven J per kg K. How much mass flow choked?", "aero_choked_mass_flow",
  "mdot", p0="2 MPa", T0="20 degC", A="5 mm^2", gamma=1.667, R="2077 J/(kg*K)")
Q("A convergent-divergent nozzle with an area ratio of 2 is supplied with air at a stagnation pressure of "
  "1 MPa. The back pressure is 700 kPa, so a normal shock stands in the divergent part. Determine the area "
  "ratio A/A* at which the shock stands.", "aero_nozzle_normal_shock", "As_At", pc="1 MPa", pb="700 kPa", eps=2)
Q("Nozzle area ratio three, chamber pressure five bar, back pressure three bar. Which Mach number is just before "
  "the shock inside?", "aero_nozzle_normal_shock", "M1", pc="5 bar", pb="3 bar", eps=3)

# =====================================================================================
section("rocket propulsion")
Q("A liquid rocket engine burns with a chamber temperature of 3 400 K. The combustion products have a mean "
  "molar mass of 22 kg/kmol and a ratio of specific heats of 1.22; the chamber pressure is 7 MPa. Calculate "
  "the characteristic velocity c*.", "aero_characteristic_velocity", "c_star", Tc="3400 K", Mw="22 kg/kmol",
  gamma=1.22)
Q("How much is characteristic velocity when chamber temperature is three thousand kelvin, molecular weight "
  "twenty-four, gamma one point two?", "aero_characteristic_velocity", "c_star", Tc="3000 K", Mw="24 g/mol",
  gamma=1.2)
Q("Combustion gases at 3 200 K with a molar mass of 20 g/mol and gamma = 1.25 expand from a chamber pressure "
  "of 6 MPa to an exit pressure of 80 kPa. The throat diameter is 12 cm. Determine the ideal exhaust velocity.",
  "aero_ideal_exhaust_velocity", "ve", Tc="3200 K", Mw="20 g/mol", gamma=1.25, pc="6 MPa", pe="80 kPa")
Q("Please to calculate specific impulse: chamber temperature three thousand five hundred kelvin, molar mass "
  "eighteen gram per mol, gamma one point two, chamber pressure ten megapascal, exit pressure one atmosphere.",
  "aero_ideal_exhaust_velocity", "Isp", Tc="3500 K", Mw="18 g/mol", gamma=1.2, pc="10 MPa", pe="1 atm")
Q("A rocket engine operates with a chamber pressure of 5 MPa and is optimised for sea-level operation at "
  "101.325 kPa. Taking gamma = 1.2, find the optimum nozzle expansion area ratio.", "aero_optimum_area_ratio",
  "eps", gamma=1.2, pc="5 MPa", pa="101.325 kPa")
Q("Optimum expansion at altitude where ambient pressure is twenty kilopascal, chamber three megapascal, gamma "
  "one point three. Thrust coefficient how much?", "aero_optimum_area_ratio", "CF", gamma=1.3, pc="3 MPa",
  pa="20 kPa")
# So overexpanded that the flow separates: the capability refuses it.
R("A nozzle with an expansion ratio of 12 operates at a chamber pressure of 4 MPa at sea level (101.3 kPa). "
  "The propellant gives gamma = 1.25. Determine the thrust coefficient.", INVALID, "aero_thrust_coefficient",
  gamma=1.25, eps=12, pc="4 MPa", pa="101.3 kPa")
Q("Vacuum thrust coefficient for area ratio forty, gamma 1.2, chamber pressure seven MPa?",
  "aero_thrust_coefficient", "CF_vac", gamma=1.2, eps=40, pc="7 MPa", pa="0 Pa")
Q("A rocket engine has a chamber pressure of 7 MPa, chamber temperature 3 300 K, product molar mass "
  "21 g/mol, gamma 1.22, throat area 0.02 m2 and expansion ratio 15. It fires at sea level (101.325 kPa). "
  "Calculate the thrust in newtons.", "aero_rocket_engine_performance", "F", pc="7 MPa", Tc="3300 K",
  Mw="21 g/mol", gamma=1.22, At="0.02 m^2", eps=15, pa="101.325 kPa")
Q("how much mass flow for engine: chamber pressure twenty bar, temperature two thousand eight hundred K, molar "
  "mass twenty-five g/mol, gamma 1.25, throat one hundred cm2, area ratio eight, ambient fifty kPa",
  "aero_rocket_engine_performance", "mdot", pc="20 bar", Tc="2800 K", Mw="25 g/mol", gamma=1.25,
  At="100 cm^2", eps=8, pa="50 kPa")
Q("An upper-stage engine must deliver 50 kN in vacuum. Its chamber pressure is 3 MPa, chamber temperature "
  "3 100 K, molar mass 19 g/mol, gamma 1.24 and expansion ratio 60. Determine the required throat area.",
  "aero_throat_area_for_thrust", "At", F="50 kN", pc="3 MPa", Tc="3100 K", Mw="19 g/mol", gamma=1.24,
  eps=60, pa="0 Pa")
Q("For thrust one hundred kilonewton at sea level, chamber five MPa, three thousand two hundred kelvin, molar "
  "mass twenty-two, gamma one point two, area ratio ten: which exit area I need?",
  "aero_throat_area_for_thrust", "Ae", F="100 kN", pc="5 MPa", Tc="3200 K", Mw="22 g/mol", gamma=1.2,
  eps=10, pa="101.325 kPa")

# =====================================================================================
section("rockets")
Q("A rocket motor ejects 120 kg/s of propellant at an exhaust velocity of 2 800 m/s. The exit pressure is "
  "70 kPa, the ambient pressure 101 kPa and the exit area 0.6 m2. Determine the thrust.", "aero_rocket_thrust",
  "F", mdot="120 kg/s", ve="2800 m/s", pe="70 kPa", pa="101 kPa", Ae="0.6 m^2")
Q("Mass flow five kilogram per second, exhaust velocity three kilometre per second, nozzle exactly adapted. "
  "Specific impulse how much?", "aero_rocket_thrust", "Isp", mdot="5 kg/s", ve="3 km/s")
Q("Thrust in kN of engine with mass flow two hundred fifty kg/s, exhaust speed two thousand nine hundred m/s, exit "
  "pressure eighty kPa, vacuum, exit area one point two square metre?", "aero_rocket_thrust", "F_kN",
  mdot="250 kg/s", ve="2900 m/s", pe="80 kPa", pa="0 Pa", Ae="1.2 m^2")

# =====================================================================================
section("rocket performance")
Q("A single-stage rocket has a lift-off mass of 25 000 kg, of which 18 000 kg is propellant; the engine "
  "specific impulse is 290 s and the burn time 120 s. Ignoring gravity and drag, find the ideal delta-v.",
  "aero_rocket_delta_v", "dv", Isp="290 s", m0="25000 kg", mf="7000 kg")
Q("How much delta v give engine with Isp four hundred fifty seconds when mass go from one hundred "
  "tonne to thirty tonne?",
  "aero_rocket_delta_v", "dv", Isp="450 s", m0="100 t", mf="30 t")
Q("A spacecraft with a dry mass of 1 500 kg must perform a manoeuvre of 2.4 km/s using an engine of specific "
  "impulse 320 s. Calculate the propellant mass required.", "aero_propellant_for_delta_v", "mp", dv="2.4 km/s",
  Isp="320 s", mf="1500 kg")
Q("Satellite final mass eight hundred kilogram, need delta-v one thousand five hundred metre per second, Isp two "
  "hundred twenty second. Initial mass how much?", "aero_propellant_for_delta_v", "m0", dv="1500 m/s",
  Isp="220 s", mf="800 kg")
Q("A vertically launched rocket has Isp 260 s, initial mass 12 000 kg, burnout mass 4 000 kg and a burn time "
  "of 80 s. Neglecting drag, determine the burnout velocity including the gravity loss.",
  "aero_delta_v_gravity_loss", "v_b", Isp="260 s", m0="12000 kg", mf="4000 kg", tb="80 s")
Q("gravity loss for rocket burning one hundred fifty second, Isp three hundred, masses fifty tonne and fifteen "
  "tonne, how much?", "aero_delta_v_gravity_loss", "loss", Isp="300 s", m0="50 t", mf="15 t", tb="150 s")
Q("A sounding rocket is launched vertically. Isp = 230 s, m0 = 1 200 kg, mf = 500 kg, burn time 40 s. Drag "
  "is neglected and g is constant. Calculate the maximum altitude reached.", "aero_vertical_rocket_trajectory",
  "h_max", Isp="230 s", m0="1200 kg", mf="500 kg", tb="40 s")
Q("Model rocket on Moon, gravity one point six two m/s2, Isp two hundred, mass from ten kg to six kg, burn ten "
  "second. At which height burnout happen?", "aero_vertical_rocket_trajectory", "h_b", Isp="200 s",
  m0="10 kg", mf="6 kg", tb="10 s", g="1.62 m/s^2")
Q("A launch vehicle of three identical stages must give a total delta-v of 9 km/s. Each stage has a specific "
  "impulse of 310 s and a structural coefficient of 0.1. Determine the overall payload fraction.",
  "aero_identical_stages_payload", "payload_fraction", n=3, dv="9 km/s", Isp="310 s", eps=0.1)
Q("Two equal stages, Isp three hundred fifty s, structural coefficient zero point zero eight, total delta v seven "
  "thousand five hundred m/s. Gross mass per kilogram payload?", "aero_identical_stages_payload",
  "gross_per_payload", n=2, dv="7500 m/s", Isp="350 s", eps=0.08)
Q("A two-stage rocket: the first stage has Isp 280 s with masses 120 000 kg at ignition and 50 000 kg at "
  "burnout; the second stage has Isp 340 s, 30 000 kg at ignition and 10 000 kg at burnout. Calculate the "
  "total ideal delta-v.", "aero_multistage_delta_v", "dv", Isp=[280, 340], m0=[120000, 30000],
  mf=[50000, 10000])
Q("three stage rocket, Isp 290, 320, 450 seconds; mass at ignition 200 tonne, 60 tonne, 15 tonne; at burnout "
  "80 tonne, 25 tonne, 5 tonne. how much total delta-v", "aero_multistage_delta_v", "dv", Isp=[290, 320, 450],
  m0=[200000, 60000, 15000], mf=[80000, 25000, 5000])
Q("Optimise the staging of a two-stage vehicle delivering a 1 000 kg payload with a total delta-v of 8 km/s. "
  "Stage 1: Isp 300 s, structural coefficient 0.1; stage 2: Isp 400 s, structural coefficient 0.12. "
  "Determine the minimum total lift-off mass.", "aero_optimal_staging", "m0", Isp=[300, 400], eps=[0.1, 0.12],
  dv="8 km/s", m_pl="1000 kg")
Q("Please optimal staging: three stages with Isp two hundred eighty, three hundred twenty, four hundred forty "
  "second, structural coefficients 0.08, 0.1, 0.12, payload five hundred kilogram, delta v nine point five km/s. "
  "Payload fraction is how much?", "aero_optimal_staging", "payload_fraction", Isp=[280, 320, 440],
  eps=[0.08, 0.1, 0.12], dv="9.5 km/s", m_pl="500 kg")

# =====================================================================================
section("orbits")
Q("A satellite of mass 850 kg is placed in a circular orbit at an altitude of 550 km above the Earth. "
  "Determine its orbital speed to 3 significant figures.", "aero_circular_orbit", "v", h="550 km")
Q("Circular orbit at eight hundred kilometre altitude, how many minutes is the period?", "aero_circular_orbit",
  "T_min", h="800 km")
Q("How many revolutions per day make satellite at three hundred fifty km height?", "aero_circular_orbit",
  "revs_per_day", h="350 km")
Q("An Earth-observation satellite must have an orbital period of exactly 100 minutes in a circular orbit. "
  "Calculate the required altitude in km.", "aero_altitude_for_period", "h_km", T="100 min")
Q("Which altitude for circular orbit with period twelve hours please?", "aero_altitude_for_period", "h",
  T="12 h")
Q("A spacecraft is in a circular parking orbit at 300 km altitude. Find the escape speed at this altitude.",
  "aero_escape_speed", "v_esc", h="300 km")
Q("How much delta-v from circular orbit at one thousand km to escape?", "aero_escape_speed", "dv", h="1000 km")
Q("A satellite is to be transferred from a 7 000 km altitude circular orbit to a 105 000 km altitude circular "
  "orbit using a bi-elliptic transfer with an intermediate apoapsis at 190 000 km altitude. Determine the total "
  "delta-v.", "aero_bielliptic_transfer", "dv", h1="7000 km", h2="105000 km", hb="190000 km")
Q("Hohmann transfer from low orbit three hundred km to geostationary altitude thirty-five thousand seven hundred "
  "eighty-six km, how much total delta-v?", "aero_bielliptic_transfer", "dv_hohmann", h1="300 km",
  h2="35786 km", hb="35786 km")
Q("A satellite in a circular orbit at 700 km altitude has an inclination of 98 degrees. Calculate the rate of "
  "nodal regression due to J2 in degrees per day.", "aero_j2_nodal_regression", "raan_rate_deg_day",
  hp="700 km", i="98 deg")
Q("Orbit perigee four hundred km, apogee two thousand km, inclination fifty-one point six degree. How fast node "
  "regress per day?", "aero_j2_nodal_regression", "raan_rate_deg_day", hp="400 km", i="51.6 deg",
  ha="2000 km")
Q("A Molniya-type orbit has a perigee altitude of 600 km, an apogee altitude of 39 700 km and an inclination "
  "of 60 degrees. Find the rate of change of the argument of perigee due to J2.", "aero_j2_apsidal_rotation",
  "argp_rate_deg_day", hp="600 km", ha="39700 km", i="60 deg")
Q("Apsidal rotation rate per day for orbit with perigee five hundred km, apogee one thousand five hundred km, "
  "inclination thirty degree?", "aero_j2_apsidal_rotation", "argp_rate_deg_day", hp="500 km", ha="1500 km",
  i="30 deg")
Q("A remote-sensing mission requires a sun-synchronous circular orbit at 800 km altitude. Determine the "
  "required inclination in degrees.", "aero_sun_synchronous_inclination", "i_deg", h="800 km")
Q("For sun synchronous orbit at five hundred sixty kilometre, which inclination?",
  "aero_sun_synchronous_inclination", "i_deg", h="560 km")
Q("A communications satellite orbits at 1 200 km altitude and users need a minimum elevation angle of "
  "10 degrees. Calculate the Earth central angle of the coverage circle in degrees.",
  "aero_satellite_coverage", "lambda_deg", h="1200 km", eps_min="10 deg")
Q("Satellite at thirty-five thousand seven hundred eighty-six km, minimum elevation five degree. Slant range "
  "to edge of coverage how much?", "aero_satellite_coverage", "slant_range", h="35786 km", eps_min="5 deg")
Q("A spacecraft is at position r1 = [7000, 0, 0] km and must reach r2 = [0, 8000, 0] km in 1 hour. "
  "Solving Lambert's problem for the prograde transfer, determine the transfer angle.",
  "aero_lambert_problem", "dtheta_deg", r1=[7000, 0, 0], r2=[0, 8000, 0], tof="1 h")
Q("Lambert problem: start [8000, 1000, 0] km, end [-2000, 9000, 1000] km, time of flight forty minutes, "
  "retrograde. What is transfer angle in degree?", "aero_lambert_problem", "dtheta_deg",
  r1=[8000, 1000, 0], r2=[-2000, 9000, 1000], tof="40 min", direction="retrograde")

# =====================================================================================
section("re-entry")
Q("A re-entry capsule has a mass of 3 000 kg, a drag coefficient of 1.3 and a reference area of 12 m2. "
  "Determine its ballistic coefficient in kg/m2.", "aero_ballistic_coefficient", "beta", m="3000 kg", CD=1.3,
  A="12 m^2")
Q("Ballistic coefficient in pound per square foot for probe of two hundred kilogram, drag coefficient one, "
  "frontal area one point five square metre?", "aero_ballistic_coefficient", "beta_psf", m="200 kg", CD=1.0,
  A="1.5 m^2")
Q("A ballistic warhead of mass 500 kg, CD 0.5 and frontal area 0.4 m2 enters the atmosphere at 7 km/s with a "
  "flight-path angle of 30 degrees. Using the Allen-Eggers solution, determine the peak deceleration in g.",
  "aero_ballistic_entry_peak_deceleration", "n_max", m="500 kg", CD=0.5, A="0.4 m^2", VE="7 km/s",
  gamma_e="30 deg")
Q("At which altitude is maximum deceleration for capsule four tonne, CD 1.2, area ten square metre, entry "
  "speed seven point five km/s, entry angle six degree?", "aero_ballistic_entry_peak_deceleration", "h_peak",
  m="4000 kg", CD=1.2, A="10 m^2", VE="7.5 km/s", gamma_e="6 deg")
Q("An entry body of mass 1 000 kg, drag coefficient 1.0 and area 1 m2 enters at 6.5 km/s and a flight-path "
  "angle of 20 degrees. Assume an exponential atmosphere with scale height 7.2 km. Calculate its velocity at "
  "30 km altitude.", "aero_ballistic_entry_velocity", "V", m="1000 kg", CD=1.0, A="1 m^2", VE="6.5 km/s",
  gamma_e="20 deg", h="30 km")
Q("What is deceleration in g at twenty kilometre for body mass three hundred kg, CD 0.8, area half square "
  "metre, entry velocity seven kilometres per second, angle fifteen degree?", "aero_ballistic_entry_velocity", "n",
  m="300 kg", CD=0.8, A="0.5 m^2", VE="7 km/s", gamma_e="15 deg", h="20 km")

section("refusals in flow, rockets and orbits")
R("How long until the International Space Station re-enters if it is no longer reboosted?", OUT_OF_SCOPE)
R("How much fuel an Airbus A320 burns from Paris to Rome, please?", OUT_OF_SCOPE)
R("Convert two hundred psi into kilopascal.", OUT_OF_SCOPE)
R("Will the wind at Cape Canaveral be too strong for the launch on Friday?", OUT_OF_SCOPE)
R("Orbital decay time for cubesat at three hundred fifty kilometre, how many days?", OUT_OF_SCOPE)
R("A rocket has a specific impulse of 300 s and an initial mass of 50 000 kg. Determine the ideal delta-v.",
  MISSING, "aero_rocket_delta_v", Isp="300 s", m0="50000 kg")
R("What is the Mach number behind a normal shock wave in air?", MISSING)
R("Calculate choked mass flow of air from reservoir at 400 kPa and 300 K through a converging nozzle.", MISSING,
  "aero_choked_mass_flow", p0="400 kPa", T0="300 K")
R("Please to calculate orbital speed of satellite in circular orbit.", MISSING)
R("Find the pressure ratio across a normal shock when the upstream Mach number is 0.8.", INVALID,
  "aero_normal_shock", M1=0.8)
R("Mach number for area ratio zero point five, supersonic branch?", INVALID, "aero_mach_from_area_ratio",
  ar=0.5, regime="supersonic")
R("A rocket with Isp 300 s goes from 10 000 kg at ignition to 12 000 kg at burnout. Find its delta-v.",
  INVALID, "aero_rocket_delta_v", Isp="300 s", m0="10000 kg", mf="12000 kg")
R("Ballistic coefficient of capsule with mass minus two hundred kilogram, CD one, area two square metre?",
  INVALID, "aero_ballistic_coefficient", m="-200 kg", CD=1.0, A="2 m^2")
R("A wedge of half-angle 40 degrees is placed in a Mach 2 stream. Find the attached weak oblique shock angle.",
  INVALID, "aero_oblique_shock", M1=2, theta="40 deg")
R("Circular orbit at altitude of minus three hundred kilometre, how much is period?", INVALID,
  "aero_circular_orbit", h="-300 km")


def main():
    header = ["# " + line for line in (__doc__ or "").strip().splitlines()]
    with open(os.path.join(HERE, "dev_exam_questions.txt"), "w") as out:
        out.write(CORPUS.render(header))
    print(CORPUS.counts())


if __name__ == "__main__":
    main()
