"""Development set of questions a careless reader would answer wrongly.

Each question tempts a confident answer to the wrong quantity or from a value read wrongly:
a quantity that sounds like one a capability gives but is not (total drag, static pressure
behind the shock, stall speed with flaps when only the clean CLmax is given), the inverse of
a ratio a capability gives, another qualifier of the asked noun (upstream or downstream,
total or static, absolute or service ceiling), two values of one dimension of which only one
is the input, values whose labels contradict their position, units that hide their dimension
(lb for a weight, kgf, g's, %), conditions the capabilities assume away said out loud
(another planet, another gas, wind, a hot day), hypotheticals and comparisons, two questions
in one, a question and its correction, and a negation; and questions in people's voices, with
greetings, a line of context, numbers of the story (a year, a time of day, a count, a problem
number) and typing noise. About half are answerable; the rest
are refused. Written from the model pack's capability descriptions alone, independent of the
question reader; expected values come from heldout_questions_physics.py.

    python3 dev_traps_questions.py       regenerate dev_traps_questions.txt
"""

import os

import heldout_questions_physics as phys
from heldout_corpus import HERE, INVALID, MISSING, OUT_OF_SCOPE, Corpus

CORPUS = Corpus(phys, refusal_inputs=True)
Q, R, section = CORPUS.Q, CORPUS.R, CORPUS.section

# =====================================================================================
section("standard atmosphere: two altitudes, ratios the other way up, a hot day")
Q("We took off from a 3,000 ft strip and are now level at 9,000 ft. What is the standard-atmosphere pressure "
  "where we are now?", "aero_isa_properties", "p", h="9000 ft")
Q("Pressure ratio p/p0 of the standard atmosphere at 5 km?", "aero_isa_properties", "delta", h="5 km")
R("What is p0/p, sea-level pressure over the local pressure, at 5 km in the ISA?", OUT_OF_SCOPE)
Q("Not the temperature ratio, I want the actual temperature in kelvin at 11 km standard atmosphere.",
  "aero_isa_properties", "T", h="11 km")
Q("I don't need the density itself, just the density ratio sigma at 6000 m (ISA).", "aero_isa_properties",
  "sigma", h="6000 m")
R("How much does the air density drop if I climb another 2000 ft from 5000 ft?", OUT_OF_SCOPE)
R("Which is colder in the standard atmosphere, 15 km or 25 km?", OUT_OF_SCOPE)
R("What is the speed of sound on Mars at 10 km altitude?", OUT_OF_SCOPE)
R("Air density at 8,000 ft on Venus?", OUT_OF_SCOPE)
R("What's the speed of sound when the OAT is -20 °C?", OUT_OF_SCOPE)
R("ISA temperature at 60 km please", INVALID, "aero_isa_properties", h="60 km")
R("Standard air density at -3 km (a mine shaft)?", INVALID, "aero_isa_properties", h="-3 km")
Q("A sonde reads a static pressure of 25 kPa. What ISA altitude does that pressure correspond to?",
  "aero_pressure_altitude", "h", p="25 kPa")
Q("Static pressure 70 kPa. I need the pressure altitude in feet, not the density altitude.",
  "aero_pressure_altitude", "h_ft", p="70 kPa")
Q("Pressure altitude for a static pressure of 10 psi, no wait, 12 psi. In feet please.",
  "aero_pressure_altitude", "h_ft", p="12 psi")
Q("The field elevation is 2,000 ft but with 29.92 set the altimeter reads 2,600 ft, so that is our pressure "
  "altitude. OAT is 30 °C. What's the density altitude in feet?", "aero_density_altitude", "h_rho_ft",
  hp="2600 ft", T="30 degC")
Q("OAT 25 °C first, then pressure altitude 4000 ft. What is the actual air density, not the standard one?",
  "aero_density_altitude", "rho", hp="4000 ft", T="25 degC")
R("What's the density altitude at a pressure altitude of 6000 ft?", MISSING, "aero_density_altitude",
  hp="6000 ft")
R("Density altitude for an OAT of -300 °C at pressure altitude 5000 ft?", INVALID, "aero_density_altitude",
  hp="5000 ft", T="-300 degC")
Q("Geometric altitude 80 km: what is the geopotential altitude?", "aero_geopotential_altitude", "H", h="80 km")
R("If the geopotential altitude is 80 km, what is the geometric altitude?", OUT_OF_SCOPE)
R("What does a 500 kg satellite weigh at 400 km altitude?", OUT_OF_SCOPE)
Q("How far is gravity down at 400 km compared with the surface? Just give me g up there.",
  "aero_geopotential_altitude", "g", h="400 km")

# =====================================================================================
section("flight condition: wind, ground speed and OAT that do not belong")
Q("Mach number of an aircraft doing 200 m/s true at 10 km, with a 30 m/s headwind?", "aero_flight_condition", "M",
  V="200 m/s", h="10 km")
Q("Ground speed 320 kt, true airspeed 290 kt, altitude 20,000 ft. What's my equivalent airspeed in knots?",
  "aero_flight_condition", "EAS_kt", V="290 kt", h="20000 ft")
Q("Reynolds number for a wing with 1.2 m chord and 10 m span at 70 m/s at sea level?", "aero_flight_condition",
  "Re", V="70 m/s", h="0 m", L="1.2 m")
R("Reynolds number at 60 m/s at 2000 m?", MISSING)
Q("At 11 km the outside air is -40 °C today, not the standard -56.5. I'm flying 250 m/s true; what's my Mach "
  "number?", "aero_total_temperature", "M", V="250 m/s", T="-40 degC")
R("What is my ground speed at 250 kt true at 10,000 ft?", MISSING)
R("Dynamic pressure at Mach 0.8 on a planet where the air is CO2?", OUT_OF_SCOPE)
Q("Dynamic pressure at 250 kt true and 15,000 ft, and is that a lot?", "aero_flight_condition", "q",
  V="250 kt", h="15000 ft")
R("How much higher is the dynamic pressure at 300 kt than at 250 kt, both at 15,000 ft?", OUT_OF_SCOPE)

# =====================================================================================
section("airspeeds: which speed is the input, total versus static")
Q("I know my true airspeed, 300 kt, at 20,000 ft pressure altitude. What calibrated airspeed should the "
  "ASI show?", "aero_calibrated_airspeed", "CAS_kt", V="300 kt", hp="20000 ft")
Q("Calibrated 250 kt at 10,000 ft pressure altitude, OAT +5 °C. True airspeed in knots?",
  "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="250 kt", hp="10000 ft", T="5 degC")
Q("What total pressure does the pitot tube sense at 400 kt TAS at 30,000 ft pressure altitude?",
  "aero_calibrated_airspeed", "pt", V="400 kt", hp="30000 ft")
Q("At 280 KCAS and FL300, what's the impact pressure, not the total pressure?",
  "aero_true_airspeed_from_calibrated", "qc", CAS="280 kt", hp="30000 ft")
Q("Total pressure 60 kPa from the pitot, static 40 kPa from the static port. Mach number?", "aero_mach_from_pitot",
  "M", p="40 kPa", pt="60 kPa")
Q("Supersonic pitot probe: behind its bow shock it reads 300 kPa, the static port reads 100 kPa. What is the "
  "flight Mach number?", "aero_mach_from_pitot", "M", p="100 kPa", pt="300 kPa")
Q("Stagnation temperature at 250 m/s when the static temperature is 230 K?", "aero_total_temperature", "T0",
  V="250 m/s", T="230 K")
R("The total air temperature probe reads 260 K at 250 m/s. What's the static air temperature?", OUT_OF_SCOPE)
R("My indicated airspeed is 140 kt with a 4 kt position error, what's my calibrated airspeed?", OUT_OF_SCOPE)
R("What's the true airspeed for 150 KCAS?", MISSING, "aero_true_airspeed_from_calibrated", CAS="150 kt")
R("Mach from pitot: total 95 kPa and static 101 kPa.", INVALID, "aero_mach_from_pitot", p="101 kPa",
  pt="95 kPa")

# =====================================================================================
section("airfoils, wings and stability: the neighbouring coefficient")
Q("NACA 2412 at 4 degrees: lift coefficient by thin airfoil theory?", "aero_naca4_thin_airfoil", "CL",
  m=0.02, p=0.4, alpha="4 deg")
Q("NACA 4412 at 3 degrees. Not the quarter-chord moment, the moment coefficient about the leading edge.",
  "aero_naca4_thin_airfoil", "Cm_le", m=0.04, p=0.4, alpha="3 deg")
R("NACA 0012 at 5 degrees, what's the drag coefficient?", OUT_OF_SCOPE)
R("What is the maximum lift coefficient of a NACA 2412?", OUT_OF_SCOPE)
Q("Elliptic wing, aspect ratio 8, 5 degrees from zero lift: induced drag coefficient?",
  "aero_elliptic_wing_lifting_line", "CDi", AR=8, alpha="5 deg")
R("Elliptic wing, aspect ratio 8, 5 degrees from zero lift, CD0 0.01: total drag coefficient?", OUT_OF_SCOPE)
Q("Lift-curve slope per radian of an elliptic wing with AR 6 at 4 degrees?", "aero_elliptic_wing_lifting_line",
  "CL_alpha", AR=6, alpha="4 deg")
Q("Critical Mach number of an airfoil whose low-speed minimum Cp is -0.43, Prandtl-Glauert rule.",
  "aero_critical_mach", "M_cr", Cp0=-0.43, rule="prandtl-glauert")
R("Drag-divergence Mach number of an airfoil with a minimum Cp of -0.43?", OUT_OF_SCOPE)
Q("cg at 30% MAC, wing-body ac at 25% MAC, wing slope 4.8 per rad, tail slope 4.2 per rad, tail area ratio 0.2, "
  "tail arm 3 chords, downwash gradient 0.4. What is the static margin?", "aero_neutral_point", "SM",
  h_ac=0.25, a_w=4.8, a_t=4.2, St_S=0.2, lt_c=3, deps=0.4, h_cg=0.3)
R("Where must the cg go for a 10% static margin if the neutral point is at 45% MAC?", OUT_OF_SCOPE)
R("Elevator deflection to trim at CL 0.5 for a tail volume of 0.6?", OUT_OF_SCOPE)

# =====================================================================================
section("rotors: mass for thrust, the neighbouring velocity")
Q("A 1200 kg helicopter hovers with a 10 m rotor in air of density 1.225 kg/m3. Induced velocity at the disk?",
  "aero_actuator_disk_hover", "v_i", T="1200 kg-wt", D="10 m", rho="1.225 kg/m^3")
Q("Hover thrust 5000 N, rotor diameter 8 m, density 1.1 kg/m3. Not the velocity at the disk: the velocity far "
  "down in the wake.", "aero_actuator_disk_hover", "w", T="5000 N", D="8 m", rho="1.1 kg/m^3")
R("Hover thrust 5000 N, rotor 8 m, density 1.1 kg/m3, figure of merit 0.7: actual power required?", OUT_OF_SCOPE)
R("Rotor tip speed of a 10 m rotor at 400 rpm?", OUT_OF_SCOPE)

# =====================================================================================
section("aircraft performance: stall, wing loading, drag")
Q("Wing loading of a 1,100 kg airplane with a 16.2 m² wing?", "aero_wing_loading", "wing_loading",
  W="1100 kg-wt", S="16.2 m^2")
Q("Gross weight 2,550 lb, wing area 174 sq ft: wing loading in lb per square foot?", "aero_wing_loading",
  "wing_loading_psf", W="2550 lb", S="174 ft^2")
R("Power loading of a 2,550 lb airplane with 180 hp?", OUT_OF_SCOPE)
R("Thrust-to-weight ratio of a 20 t jet with two 60 kN engines?", OUT_OF_SCOPE)
Q("CLmax clean is 1.4, with full flaps 2.1. Weight 11 kN, wing 16 m², sea level. Stall speed with full flaps?",
  "aero_stall_speed", "V_stall", W="11 kN", S="16 m^2", CLmax=2.1, h="0 m")
R("CLmax clean 1.5, weight 11 kN, wing 16 m², sea level. What's the stall speed with flaps down?", MISSING)
R("Stall speed in a 60 degree bank for a 1000 kg plane with 16 m² wing and CLmax 1.6 at sea level?",
  OUT_OF_SCOPE)
Q("Stall speed in knots at 5000 ft for W 2400 lbs, S 170 ft2, CLmax 1.5 — sorry, CLmax 1.6.", "aero_stall_speed",
  "V_stall_kt", W="2400 lb", S="170 ft^2", CLmax=1.6, h="5000 ft")
Q("Weight 60 kN, wing area 30 m², 120 m/s at 3000 m, AR 9, e 0.8. Induced drag, just the induced part.",
  "aero_induced_drag", "Di", W="60 kN", S="30 m^2", V="120 m/s", h="3000 m", AR=9, e=0.8)
R("Weight 60 kN, wing area 30 m², 120 m/s at 3000 m, AR 9, e 0.8: total drag of the airplane?", OUT_OF_SCOPE)
R("Parasite drag of a 60 kN airplane at 120 m/s, S 30 m², CD0 0.025?", OUT_OF_SCOPE)
Q("CD0 0.022, AR 8, Oswald 0.8. What's the lift coefficient for minimum drag (not CLmax)?",
  "aero_drag_polar_optimum", "CL_md", CD0=0.022, AR=8, e=0.8)
R("CD0 0.022, AR 8, Oswald 0.8: what's the maximum lift coefficient?", OUT_OF_SCOPE)
Q("CD0 0.025, AR 7.5, e 80%. Maximum lift-to-drag ratio?", "aero_drag_polar_optimum", "LD_max",
  CD0=0.025, AR=7.5, e=0.8)
R("CD0 0.025, AR 7.5, e 0.8: maximum speed?", OUT_OF_SCOPE)
Q("L/D at minimum drag with CD0 0.02, AR 8, e 0.8?", "aero_drag_polar_optimum", "LD_max", CD0=0.02, AR=8, e=0.8)

# =====================================================================================
section("glide and turns: g's, wind, another planet")
Q("Glide ratio 12, we are at 6,000 ft and the field is at 1,000 ft, so 5,000 ft to lose. How far can we glide?",
  "aero_glide_range", "range", dh="5000 ft", LD=12)
R("L/D 12, 5000 ft to lose, 20 kt headwind. Glide distance over the ground?", OUT_OF_SCOPE)
R("Glide ratio 15 from 3000 m, what's my sink rate?", MISSING)
Q("Turn radius at 2 g's and 250 kt true?", "aero_level_turn_load_factor", "R", V="250 kt", n=2)
Q("Level turn at 150 kt with a 45° bank on Mars, where g is 3.71 m/s². Radius?", "aero_level_turn_bank", "R",
  V="150 kt", phi="45 deg", g="3.71 m/s^2")
R("What bank angle gives a standard-rate turn at 120 kt?", OUT_OF_SCOPE)
Q("At 3 g in a level turn at 300 kt, what bank angle? (Not the radius.)", "aero_level_turn_load_factor",
  "phi_deg", V="300 kt", n=3)
R("Level turn at 200 kt and a load factor of 0.5 g: radius?", INVALID, "aero_level_turn_load_factor",
  V="200 kt", n=0.5)

# =====================================================================================
section("compressible flow: ratios the other way up, upstream versus downstream")
Q("Isentropic flow at Mach 2: stagnation-to-static pressure ratio p0/p?", "aero_isentropic_flow", "p0_p", M=2)
R("Isentropic flow at Mach 2: what is T/T0?", OUT_OF_SCOPE)
R("Mach 2.5 isentropic: A*/A please (throat over local area).", OUT_OF_SCOPE)
Q("Mach 1.8 in a gas with gamma 1.3: area ratio A/A*?", "aero_isentropic_flow", "A_Astar", M=1.8, gamma=1.3)
Q("Normal shock at Mach 2: static pressure ratio p2/p1 across it?", "aero_normal_shock", "p2_p1", M1=2)
R("Normal shock at Mach 2: what is p1/p2?", OUT_OF_SCOPE)
Q("Normal shock, M1 = 3. Not the pressure ratio: the temperature ratio T2/T1.", "aero_normal_shock", "T2_T1",
  M1=3)
Q("Normal shock at Mach 2.5: Mach number downstream of the shock?", "aero_normal_shock", "M2", M1=2.5)
Q("Normal shock at M = 2.2: total pressure ratio p02/p01 (the stagnation pressure recovery)?",
  "aero_normal_shock", "p02_p01", M1=2.2)
R("Normal shock at Mach 2: entropy increase across it?", OUT_OF_SCOPE)
R("Normal shock at Mach 0.8: pressure ratio?", INVALID, "aero_normal_shock", M1=0.8)
Q("The static pressure jumps by a factor of 4.5 across a normal shock. What was the upstream Mach number?",
  "aero_normal_shock_from_pressure_ratio", "M1", p21=4.5)
Q("Wedge half-angle 10°, free stream Mach 2.5. Shock wave angle?", "aero_oblique_shock", "beta_deg",
  M1=2.5, theta="10 deg")
Q("Mach 3 flow, oblique shock wave angle 40°. What is the flow deflection angle?",
  "aero_oblique_shock_from_wave_angle", "theta_deg", M1=3, beta="40 deg")
Q("Mach 2 flow turns 15° around a convex corner. Mach number after the expansion?", "aero_expansion_fan", "M2",
  M1=2, theta="15 deg")
R("Mach 2 expansion through 15°: what's p1/p2?", OUT_OF_SCOPE)
Q("Fanno flow (adiabatic duct with friction), M = 0.5: T/T*?", "aero_fanno_flow", "T_Tstar", M=0.5)
Q("Heated constant-area duct (Rayleigh flow), M = 0.5: T0/T0*?", "aero_rayleigh_flow", "T0_T0star", M=0.5)
R("Area ratio 3 nozzle: Mach number at the exit?", MISSING, "aero_mach_from_area_ratio", ar=3)
Q("Area ratio A/A* = 3, supersonic branch: static-to-total pressure p/p0 there?", "aero_mach_from_area_ratio",
  "p_p0", ar=3, regime="supersonic")


# =====================================================================================
section("atmosphere again: a real day, an altimeter setting, a flight level")
Q("Air density at FL180 in the standard atmosphere? (I'm at 250 kt if that matters.)", "aero_isa_properties",
  "rho", h="18000 ft")
R("OAT is -30 °C at FL200. What is the ISA deviation?", OUT_OF_SCOPE)
R("Altimeter setting 1003 hPa, field elevation 500 ft. What is the pressure altitude of the field?",
  OUT_OF_SCOPE)
R("Sea-level pressure today is 1020 hPa. What's the air pressure at 3000 m today?", OUT_OF_SCOPE)
R("Air density at 2000 m in humid air, 90% relative humidity?", OUT_OF_SCOPE)
Q("Static pressure 50 kPa: what standard temperature goes with that pressure altitude?", "aero_pressure_altitude",
  "T_std", p="50 kPa")
Q("Pressure altitude 10 km on a day when it's 238.25 K up there, 15 degrees warmer than standard. Actual air "
  "density?", "aero_density_altitude", "rho", hp="10 km", T="238.25 K")
Q("Density altitude in metres, not feet: pressure altitude 1500 m, OAT 32 °C.", "aero_density_altitude", "h_rho",
  hp="1500 m", T="32 degC")
R("What is the pressure on the nose of an aircraft flying 200 m/s at 5 km?", OUT_OF_SCOPE)
Q("Speed of sound at 8 km in the ISA, and how loud is a jet at 100 m?", "aero_isa_properties", "a", h="8 km")
Q("What's the air temperature at 7 km — sorry, at 9 km — in the standard atmosphere?", "aero_isa_properties",
  "T", h="9 km")
R("What would the density be at 5 km if the whole atmosphere were 10 K warmer?", OUT_OF_SCOPE)

# =====================================================================================
section("airspeeds again: Mach in, EAS out, and the speed nobody gave")
R("Mach 0.8 at FL350 on a standard day: what's my true airspeed?", OUT_OF_SCOPE)
R("Equivalent airspeed 250 kt at 20,000 ft: calibrated airspeed?", OUT_OF_SCOPE)
R("What's the EAS at 250 KCAS and FL250?", OUT_OF_SCOPE)
Q("250 kt is the calibrated airspeed, 20,000 ft the pressure altitude, and the true airspeed is what I want "
  "(ISA day).", "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="250 kt", hp="20000 ft")
Q("True airspeed 480 kt at FL370, ISA. Calibrated airspeed in knots, not the Mach number.",
  "aero_calibrated_airspeed", "CAS_kt", V="480 kt", hp="37000 ft")
Q("At 230 m/s true and 220 K outside, by how many kelvin does the total air temperature probe read high?",
  "aero_total_temperature", "dT", V="230 m/s", T="220 K")
Q("Pitot-static in a wind tunnel: static 50 kPa, pitot 65 kPa, but the gas is CO2 with gamma 1.29. Mach?",
  "aero_mach_from_pitot", "M", p="50 kPa", pt="65 kPa", gamma=1.29)

# =====================================================================================
section("wings and airfoils again: the rule named by negation, per degree")
Q("Cp min at low speed is -0.6. Not Prandtl-Glauert: use Karman-Tsien. Critical Mach?", "aero_critical_mach",
  "M_cr", Cp0=-0.6, rule="karman-tsien")
Q("Critical pressure coefficient at the critical Mach number for Cp0 = -0.5 (Prandtl-Glauert)?",
  "aero_critical_mach", "Cp_cr", Cp0=-0.5, rule="prandtl-glauert")
R("Elliptic wing AR 7 at 6 degrees: lift-curve slope per degree?", OUT_OF_SCOPE)
Q("Elliptic wing, AR 10, 6° from zero lift, section slope 0.1 per degree is 5.73 per radian. What's the "
  "induced angle of attack?", "aero_elliptic_wing_lifting_line", "alpha_i_deg", AR=10, alpha="6 deg", a0=5.73)
Q("NACA 2412: at what angle of attack is the lift zero?", "aero_naca4_thin_airfoil", "alpha_L0_deg",
  m=0.02, p=0.4, alpha="0 deg")
R("NACA 23012 at 4°, lift coefficient?", OUT_OF_SCOPE)
R("Rectangular wing of AR 8 at 5 degrees: CL by lifting-line?", OUT_OF_SCOPE)
Q("Wing-body ac at 0.25 chord, cg at 0.32 chord, a_w 5.0/rad, a_t 4.0/rad, St/S 0.22, tail arm 3.5 chords, "
  "de/da 0.45, tail efficiency 90%. Neutral point position?", "aero_neutral_point", "h_n", h_ac=0.25, a_w=5.0,
  a_t=4.0, St_S=0.22, lt_c=3.5, deps=0.45, h_cg=0.32, eta_t=0.9)
R("Neutral point stick-free, with an elevator hinge moment factor of 0.7?", OUT_OF_SCOPE)

# =====================================================================================
section("rotors and propellers again")
Q("Propeller, 4000 N thrust at 50 m/s, diameter 2 m, air 1.225 kg/m3. Ideal (Froude) efficiency?",
  "aero_actuator_disk_forward", "eta_ideal", T="4000 N", V="50 m/s", D="2 m", rho="1.225 kg/m^3")
R("Helicopter 1500 kg, rotor 11 m, at 3000 m density altitude: hover power in ground effect?", OUT_OF_SCOPE)
Q("Thrust 2,000 kgf from a 9 m rotor in 1.0 kg/m³ air. Ideal hover power?", "aero_actuator_disk_hover",
  "P_ideal", T="2000 kgf", D="9 m", rho="1.0 kg/m^3")
R("Hover with a 12 m rotor at 1.225 kg/m3: ideal power?", MISSING, "aero_actuator_disk_hover", D="12 m",
  rho="1.225 kg/m^3")

# =====================================================================================
section("climb and ceilings: rate versus angle, absolute versus service")
Q("Jet, weight 90 kN, wing 30 m², 2 km, thrust 20 kN, CD0 0.02, AR 7, e 0.85. Airspeed for the steepest climb "
  "(not the fastest)?", "aero_max_climb_angle_jet", "V", W="90 kN", S="30 m^2", h="2 km", T="20 kN",
  CD0=0.02, AR=7, e=0.85)
Q("Same jet, 90 kN, 30 m², 2 km, 20 kN thrust, CD0 0.02, AR 7, e 0.85: climb angle flown at the best rate of "
  "climb?", "aero_max_rate_of_climb_jet", "gamma_deg", W="90 kN", S="30 m^2", h="2 km", T="20 kN", CD0=0.02,
  AR=7, e=0.85)
R("Jet, 90 kN, 30 m², 2 km, thrust 20 kN, CD0 0.02, AR 7, e 0.85: rate of climb at 150 m/s?", OUT_OF_SCOPE)
Q("Prop plane: 12 kN weight, 16 m² wing, sea level, 120 kW shaft power, propeller efficiency 80%, CD0 0.027, "
  "AR 7.5, e 0.8. Best rate of climb?", "aero_max_rate_of_climb_prop", "RC_max", W="12 kN", S="16 m^2",
  h="0 m", P="120 kW", eta=0.8, CD0=0.027, AR=7.5, e=0.8)
Q("Absolute ceiling in feet, not the service ceiling: W 25 t, S 50 m², sea-level thrust 60 kN, CD0 0.021, AR 8, "
  "e 0.82.", "aero_absolute_ceiling_jet", "h_abs_ft", W="25 t-wt", S="50 m^2", T0="60 kN", CD0=0.021, AR=8,
  e=0.82)
Q("Cruise ceiling, where the best climb rate is down to 300 ft/min: W 25 t, S 50 m², T0 60 kN, CD0 0.021, AR 8, "
  "e 0.82.", "aero_service_ceiling_jet", "h_s", W="25 t-wt", S="50 m^2", T0="60 kN", CD0=0.021, AR=8, e=0.82,
  RCs="300 ft/min")
Q("Sea-level rate of climb 2500 fpm, absolute ceiling 40,000 ft. Time to climb from 5,000 ft to 25,000 ft?",
  "aero_time_to_climb", "t", RC0="2500 ft/min", Hc="40000 ft", h1="5000 ft", h2="25000 ft")
R("Time to climb from sea level to the absolute ceiling of 40,000 ft with RC0 2500 fpm?", INVALID,
  "aero_time_to_climb", RC0="2500 ft/min", Hc="40000 ft", h1="0 ft", h2="40000 ft")
R("RC0 2500 fpm, ceiling 40,000 ft: how long from 30,000 ft down to 10,000 ft in the descent?", OUT_OF_SCOPE)

# =====================================================================================
section("takeoff, landing, turns and wind")
Q("Takeoff ground roll (not the distance over 50 ft): W 50 kN, S 25 m², sea level, thrust 15 kN, mu 0.02, CL 0.6, "
  "CD 0.05, liftoff at 60 m/s.", "aero_takeoff_ground_roll", "s", W="50 kN", S="25 m^2", h="0 m", T="15 kN",
  mu=0.02, CL=0.6, CD=0.05, VLO="60 m/s")
R("Takeoff distance to clear a 50 ft obstacle: W 50 kN, S 25 m², sea level, thrust 15 kN, mu 0.02, CL 0.6, "
  "CD 0.05, liftoff 60 m/s?", OUT_OF_SCOPE)
Q("Landing ground roll with 20 kN of reverse thrust: 500 kN landing weight, 120 m² wing, sea level, touchdown "
  "70 m/s, braking mu 0.4, CL 0.1, CD 0.08.", "aero_landing_ground_roll", "s", W="500 kN", S="120 m^2",
  h="0 m", VTD="70 m/s", mu=0.4, CL=0.1, CD=0.08, Tr="20 kN")
R("Landing distance from 50 ft on a wet runway: 500 kN, 120 m², touchdown 70 m/s?", OUT_OF_SCOPE)
Q("45 degree bank at 120 kt: rate of turn in degrees per second?", "aero_level_turn_bank", "omega_deg",
  V="120 kt", phi="45 deg")
Q("How long does a full 360 take at 4 g's and 400 kt?", "aero_level_turn_load_factor", "t_360", V="400 kt", n=4)
R("Turn radius at 150 kt in a 30° bank with a 25 kt wind?", OUT_OF_SCOPE)
Q("TAS 120 kt, desired course 090, wind from 180 at 20 kt. Which heading do I fly?", "aero_wind_triangle",
  "heading_deg", TAS="120 kt", course="90 deg", wind_from="180 deg", wind_speed="20 kt")
Q("TAS 150 kt, course 270, wind from 300 at 30 kt: ground speed in knots?", "aero_wind_triangle", "GS_kt",
  TAS="150 kt", course="270 deg", wind_from="300 deg", wind_speed="30 kt")
R("TAS 120 kt, course 090, wind 20 kt. Wind correction angle?", MISSING, "aero_wind_triangle", TAS="120 kt",
  course="90 deg", wind_speed="20 kt")
R("TAS 120 kt, course 090, wind from 180 at 20 kt, variation 5° E. Magnetic heading?", OUT_OF_SCOPE)
R("Lift coefficient in a 60° banked turn at 100 m/s: W 50 kN, S 25 m², 1000 m?", OUT_OF_SCOPE)
Q("Lift coefficient in straight and level flight at 100 m/s, 1000 m, weight 50 kN, wing 25 m²?",
  "aero_level_flight_lift_coefficient", "CL", W="50 kN", S="25 m^2", V="100 m/s", h="1000 m")

# =====================================================================================
section("range, endurance and fuel: the weights that are not the input")
Q("Empty weight 40 t, maximum takeoff 80 t. We start the cruise at 75 t and end it at 60 t, 230 m/s, tsfc "
  "0.6 per hour, L/D 16. Range in km?", "aero_breguet_range_jet", "R_km", V="230 m/s", c="0.6 1/h", LD=16,
  W0="75 t-wt", W1="60 t-wt")
Q("Final weight 450 kN, initial weight 600 kN, TSFC 1.6e-5 kg/(N*s), L/D 15. Not the range: how long can it stay "
  "up, in hours?", "aero_breguet_endurance_jet", "E_h", c="1.6e-5 kg/(N*s)", LD=15, W0="600 kN", W1="450 kN")
Q("V 240 m/s, c 1.6e-5 kg/(N s), L/D 15, from 500 kN to 400 kN. How long does the cruise take, in hours?",
  "aero_breguet_range_jet", "t_h", V="240 m/s", c="1.6e-5 kg/(N*s)", LD=15, W0="500 kN", W1="400 kN")
R("Range with a 40 kt headwind: 230 m/s, tsfc 0.6/h, L/D 16, 75 t to 60 t?", OUT_OF_SCOPE)
R("Jet range, L/D 16, tsfc 0.6 per hour, weights 75 t and 60 t?", MISSING, "aero_breguet_range_jet",
  c="0.6 1/h", LD=16, W0="75 t-wt", W1="60 t-wt")
Q("Fuel mass for 3000 km at 230 m/s, tsfc 0.6/h, L/D 16, takeoff weight 70 t (the landing weight is what I "
  "want to stay under).", "aero_jet_fuel_for_range", "mf", R="3000 km", V="230 m/s", c="0.6 1/h", LD=16,
  W0="70 t-wt")
Q("Landing weight after a 2000 nmi cruise: 480 kt, tsfc 0.55 per hour, L/D 17, start 160,000 lb.",
  "aero_jet_fuel_for_range", "W1", R="2000 nmi", V="480 kt", c="0.55 1/h", LD=17, W0="160000 lb")
Q("Turboprop, eta 85%, SFC 0.5 lb/(hp*h), L/D 13, 15,000 lb down to 12,500 lb. Range in km?",
  "aero_breguet_range_prop", "R_km", eta=0.85, c="0.5 lb/(hp*h)", LD=13, W0="15000 lb", W1="12500 lb")
R("Turboprop, eta 0.85, SFC 0.5 lb/(hp*h), L/D 13, 15,000 lb to 12,500 lb: endurance?", OUT_OF_SCOPE)
Q("Prop plane at constant altitude 3000 m: eta 0.8, c 0.3 kg/(kW*h), CL 0.8, CD 0.04, S 16 m², from 11 kN to "
  "9.5 kN. Endurance in hours?", "aero_prop_endurance_constant_altitude", "E_h", eta=0.8, c="0.3 kg/(kW*h)",
  CL=0.8, CD=0.04, S="16 m^2", h="3000 m", W0="11 kN", W1="9.5 kN")
Q("Constant-altitude jet cruise at 11,000 m, CL 0.5, CD 0.03, S 122 m², c 1.7e-5 kg/(N*s), 600 kN down to "
  "450 kN. Range in km?", "aero_jet_range_constant_altitude", "R_km", W0="600 kN", W1="450 kN", S="122 m^2",
  h="11000 m", CL=0.5, CD=0.03, c="1.7e-5 kg/(N*s)")
R("Final weight 600 kN and initial weight 450 kN, L/D 15, tsfc 0.6/h: endurance?", INVALID,
  "aero_breguet_endurance_jet", c="0.6 1/h", LD=15, W0="450 kN", W1="600 kN")
Q("W 600 kN, S 122 m², 11 km, CD0 0.018, AR 9.5, e 0.8. Minimum-drag speed, not the minimum-power one?",
  "aero_min_drag_power_speeds", "V_md", W="600 kN", S="122 m^2", h="11 km", CD0=0.018, AR=9.5, e=0.8)
Q("W 600 kN, S 122 m², 11 km, CD0 0.018, AR 9.5, e 0.8: the minimum drag itself, in newtons?",
  "aero_min_drag_power_speeds", "D_min", W="600 kN", S="122 m^2", h="11 km", CD0=0.018, AR=9.5, e=0.8)
Q("Glide from 5000 ft to lose, L/D 12, at 70 kt: how long until we touch down?", "aero_glide_range", "time",
  dh="5000 ft", LD=12, V="70 kt")
R("If I doubled the wing area, how much lower would my stall speed be?", OUT_OF_SCOPE)
R("Would the range go up if L/D went from 15 to 17, and by how much?", OUT_OF_SCOPE)

# =====================================================================================
section("gas dynamics again: the other side of the shock, the other duct")
R("Normal shock at Mach 2: stagnation temperature ratio T02/T01?", OUT_OF_SCOPE)
R("Normal shock at Mach 2.5: static pressure behind the shock over the upstream stagnation pressure, p2/p01?",
  OUT_OF_SCOPE)
Q("Normal shock at Mach 2.5: pitot pressure over upstream static, p02/p1?", "aero_normal_shock", "p02_p1",
  M1=2.5)
Q("Normal shock at Mach 1.8: density ratio across it?", "aero_normal_shock", "rho2_rho1", M1=1.8)
R("Normal shock at Mach 1.8: velocity ratio V2/V1?", OUT_OF_SCOPE)
R("Speed of sound behind a normal shock at Mach 3 in air at 220 K?", OUT_OF_SCOPE)
R("Mach angle at Mach 2?", OUT_OF_SCOPE)
R("Isentropic flow at Mach 2, T0 = 300 K: static temperature?", OUT_OF_SCOPE)
Q("Argon (gamma 1.67) at Mach 3: T0/T?", "aero_isentropic_flow", "T0_T", M=3, gamma=1.67)
R("Mach 2 isentropic: rho/rho0?", OUT_OF_SCOPE)
Q("Mach 2.5, wedge 15 degrees, strong shock solution: Mach number behind the shock?", "aero_oblique_shock", "M2",
  M1=2.5, theta="15 deg", branch="strong")
Q("M1 = 3, wedge 12°: normal component of the upstream Mach number?", "aero_oblique_shock", "Mn1", M1=3,
  theta="12 deg")
R("M1 = 3, wedge 12°: normal Mach component behind the shock?", OUT_OF_SCOPE)
Q("Shock detachment: the largest wedge angle at Mach 2 for an attached shock?", "aero_max_deflection_angle",
  "theta_max_deg", M1=2)
Q("Prandtl-Meyer angle 20°: what Mach number?", "aero_mach_from_prandtl_meyer", "M", nu="20 deg")
Q("Prandtl-Meyer function at Mach 2.4?", "aero_prandtl_meyer", "nu_deg", M=2.4)
R("Fanno flow at M 0.5: T0/T0*?", OUT_OF_SCOPE)
Q("Fanno, M = 0.3: the friction parameter 4fL*/D?", "aero_fanno_flow", "fLD", M=0.3)
Q("Rayleigh flow M = 2: p/p*?", "aero_rayleigh_flow", "p_pstar", M=2)
Q("Fanno flow M = 2: p/p*?", "aero_fanno_flow", "p_pstar", M=2)
Q("Total-to-static pressure ratio 3 in isentropic flow. Mach number?", "aero_mach_from_pressure_ratio", "M", pr=3)
Q("Subsonic branch, A/A* = 2: Mach number?", "aero_mach_from_area_ratio", "M", ar=2, regime="subsonic")
R("A/A* = 0.7, supersonic: Mach?", INVALID, "aero_mach_from_area_ratio", ar=0.7, regime="supersonic")
Q("Static pressure ratio across a normal shock is 6. Mach number downstream?",
  "aero_normal_shock_from_pressure_ratio", "M2", p21=6)
R("Pressure ratio p2/p1 = 0.5 across a normal shock: upstream Mach?", INVALID,
  "aero_normal_shock_from_pressure_ratio", p21=0.5)

# =====================================================================================
section("nozzles and rocket engines: throat versus exit, vacuum versus sea level")
Q("Helium (gamma 1.667, R 2077 J/(kg K)) at 2 MPa and 300 K, choked throat 5 mm². Mass flow?",
  "aero_choked_mass_flow", "mdot", p0="2 MPa", T0="300 K", A="5 mm^2", gamma=1.667, R="2077 J/(kg*K)")
R("Reservoir 100 kPa, back pressure 95 kPa, throat 10 cm², 300 K air: mass flow?", OUT_OF_SCOPE)
Q("Air at 500 kPa, 300 K, choked throat 10 cm²: temperature at the throat?", "aero_choked_mass_flow", "T_star",
  p0="500 kPa", T0="300 K", A="10 cm^2")
Q("C-D nozzle, exit-to-throat area 2.5, chamber 1 MPa, back pressure 700 kPa: Mach at the exit (after the shock)?",
  "aero_nozzle_normal_shock", "Me", pc="1 MPa", pb="700 kPa", eps=2.5)
Q("Tc 3500 K, products 22 g/mol, gamma 1.2. Characteristic velocity c*?", "aero_characteristic_velocity",
  "c_star", Tc="3500 K", Mw="22 g/mol", gamma=1.2)
R("Tc 3500 K, 22 g/mol, gamma 1.2: characteristic length L*?", OUT_OF_SCOPE)
Q("Exit pressure 0.1 MPa, chamber pressure 7 MPa, Tc 3300 K, Mw 24 g/mol, gamma 1.22. Exhaust velocity?",
  "aero_ideal_exhaust_velocity", "ve", Tc="3300 K", Mw="24 g/mol", gamma=1.22, pc="7 MPa", pe="0.1 MPa")
R("Chamber 7 MPa, exit 0.1 MPa, Tc 3300 K, 24 g/mol, gamma 1.22: exit temperature?", OUT_OF_SCOPE)
Q("gamma 1.2, chamber 5 MPa, ambient 101.325 kPa: optimum expansion ratio?", "aero_optimum_area_ratio", "eps",
  gamma=1.2, pc="5 MPa", pa="101.325 kPa")
Q("Thrust coefficient in vacuum, not at sea level: gamma 1.2, eps 10, pc 7 MPa, pa 101.325 kPa.",
  "aero_thrust_coefficient", "CF_vac", gamma=1.2, eps=10, pc="7 MPa", pa="101.325 kPa")
R("gamma 1.2, eps 40, pc 7 MPa: what is pc/pe?", OUT_OF_SCOPE)
Q("Engine: pc 10 MPa, Tc 3400 K, 22 g/mol, gamma 1.2, throat 0.05 m², expansion ratio 20, at sea level "
  "101.325 kPa. Thrust?", "aero_rocket_engine_performance", "F", pc="10 MPa", Tc="3400 K", Mw="22 g/mol",
  gamma=1.2, At="0.05 m^2", eps=20, pa="101.325 kPa")
R("Engine: pc 10 MPa, Tc 3400 K, 22 g/mol, gamma 1.2, throat 0.05 m², eps 20: exit area?", OUT_OF_SCOPE)
Q("Required thrust 500 kN in vacuum (pa 0), pc 7 MPa, Tc 3300 K, 24 g/mol, gamma 1.22, eps 30. Exit area?",
  "aero_throat_area_for_thrust", "Ae", F="500 kN", pc="7 MPa", Tc="3300 K", Mw="24 g/mol", gamma=1.22, eps=30,
  pa="0 Pa")
R("Throat diameter for 500 kN, pc 7 MPa, Tc 3300 K, 24 g/mol, gamma 1.22, eps 30, vacuum?", OUT_OF_SCOPE)
Q("mdot 250 kg/s, ve 3000 m/s, exit pressure 60 kPa, ambient 101 kPa, exit area 1.2 m². Only the pressure "
  "thrust?", "aero_rocket_thrust", "F_pressure", mdot="250 kg/s", ve="3000 m/s", pe="60 kPa", pa="101 kPa",
  Ae="1.2 m^2")
R("mdot 250 kg/s, ve 3000 m/s: momentum thrust minus drag at max q?", OUT_OF_SCOPE)
R("Thrust 500 kN with 170 kg/s of propellant: exhaust velocity?", OUT_OF_SCOPE)

# =====================================================================================
section("rocket performance: masses by another name, two Isps, the inverse ratio")
Q("Isp 300 s at sea level and 340 s in vacuum; the stage burns entirely in vacuum from 20 t to 5 t. Delta-v?",
  "aero_rocket_delta_v", "dv", Isp="340 s", m0="20 t", mf="5 t")
Q("Burnout mass 1000 kg, initial mass 5000 kg (listed in that order), Isp 320 s: delta-v?", "aero_rocket_delta_v",
  "dv", Isp="320 s", m0="5000 kg", mf="1000 kg")
Q("Isp 300 s — correction, 320 s. Mass goes from 12 t to 4 t. Delta-v?", "aero_rocket_delta_v", "dv",
  Isp="320 s", m0="12 t", mf="4 t")
R("Δv 3 km/s, Isp 300 s, burnout 1000 kg: what is the mass ratio mf/m0?", OUT_OF_SCOPE)
R("Δv 3 km/s, Isp 300 s, burnout 1000 kg: propellant mass fraction?", OUT_OF_SCOPE)
Q("Δv 3 km/s, Isp 300 s, burnout 1000 kg: how much propellant, not the initial mass?",
  "aero_propellant_for_delta_v", "mp", dv="3 km/s", Isp="300 s", mf="1000 kg")
Q("Isp 250 s, 500 kg to 200 kg in 20 s of vertical burn: gravity loss?", "aero_delta_v_gravity_loss", "loss",
  Isp="250 s", m0="500 kg", mf="200 kg", tb="20 s")
R("Isp 250 s, 500 kg to 200 kg in 20 s, CD 0.4, diameter 0.3 m: drag loss?", OUT_OF_SCOPE)
Q("Vertical launch, Isp 220 s, 50 kg to 20 kg in 8 s. Altitude at burnout, not the apogee?",
  "aero_vertical_rocket_trajectory", "h_b", Isp="220 s", m0="50 kg", mf="20 kg", tb="8 s")
Q("Same rocket on the Moon (g 1.62 m/s²): Isp 220 s, 50 kg to 20 kg, 8 s burn, vertical. Peak altitude?",
  "aero_vertical_rocket_trajectory", "h_max", Isp="220 s", m0="50 kg", mf="20 kg", tb="8 s", g="1.62 m/s^2")
R("Vertical rocket, Isp 220 s, 50 kg to 20 kg, 8 s burn, CD 0.5: apogee with drag?", OUT_OF_SCOPE)
Q("Three identical stages, total Δv 9 km/s, Isp 350 s each, structural coefficient 0.1. Payload ratio lambda "
  "of a stage?", "aero_identical_stages_payload", "lam", n=3, dv="9 km/s", Isp="350 s", eps=0.1)
Q("Two identical stages, Δv 8 km/s, Isp 400 s, eps 0.08: gross mass per kg of payload?",
  "aero_identical_stages_payload", "gross_per_payload", n=2, dv="8 km/s", Isp="400 s", eps=0.08)
R("Seven identical stages, Δv 9 km/s, Isp 300 s, eps 0.1: payload fraction?", INVALID,
  "aero_identical_stages_payload", n=7, dv="9 km/s", Isp="300 s", eps=0.1)
Q("Two stages: Isp 290 s then 340 s, ignition masses 100 t and 30 t, burnout masses 40 t and 10 t. Total Δv?",
  "aero_multistage_delta_v", "dv", Isp=[290, 340], m0=[100000, 30000], mf=[40000, 10000])
Q("Optimal staging for 9 km/s with Isp 300 s and 450 s, structural coefficients 0.1 and 0.12, payload 5 t. "
  "Lift-off mass?", "aero_optimal_staging", "m0", Isp=[300, 450], eps=[0.1, 0.12], dv="9 km/s", m_pl="5 t")
Q("Effective exhaust velocity 3000 m/s (not Isp), 10 t down to 4 t. Delta-v?", "aero_rocket_delta_v", "dv",
  Isp=3000 / phys.G0, m0="10 t", mf="4 t")

# =====================================================================================
section("orbits: radius versus altitude, circular versus elliptic, Earth versus elsewhere")
Q("Circular orbit 400 km up: period in minutes, not the speed.", "aero_circular_orbit", "T_min", h="400 km")
R("Period of a 300 km by 800 km elliptical orbit?", OUT_OF_SCOPE)
R("Speed at perigee of a 300 x 800 km orbit?", OUT_OF_SCOPE)
R("Orbital speed 400 km above Mars?", OUT_OF_SCOPE)
Q("Escape speed from the Earth's surface (zero altitude)?", "aero_escape_speed", "v_esc", h="0 km")
Q("Parked in a 400 km circular orbit: extra delta-v needed to escape, not the escape speed itself?",
  "aero_escape_speed", "dv", h="400 km")
R("Escape velocity from the Moon's surface?", OUT_OF_SCOPE)
Q("Hohmann transfer from 300 km to 35,786 km altitude: total delta-v?", "aero_bielliptic_transfer", "dv_hohmann",
  h1="300 km", h2="35786 km", hb="35786 km")
R("Hohmann transfer from 300 km to 35,786 km: how long does the transfer take?", OUT_OF_SCOPE)
Q("Bi-elliptic from 300 km to 100,000 km via an apoapsis of 200,000 km: total delta-v?",
  "aero_bielliptic_transfer", "dv", h1="300 km", h2="100000 km", hb="200000 km")
Q("What altitude gives a circular orbit period of 100 minutes?", "aero_altitude_for_period", "h_km",
  T="100 min")
R("Orbital period 20 minutes: what altitude?", INVALID, "aero_altitude_for_period", T="20 min")
Q("Satellite at 800 km, minimum elevation 10°. Earth central angle of the coverage circle?",
  "aero_satellite_coverage", "lambda_deg", h="800 km", eps_min="10 deg")
R("Satellite at 800 km, minimum elevation 10°: coverage area in square km?", OUT_OF_SCOPE)
Q("Satellite at 800 km with a 10° elevation mask: slant range to the edge of coverage?", "aero_satellite_coverage",
  "slant_range", h="800 km", eps_min="10 deg")
Q("Nodal regression of a 98° orbit, perigee 700 km and apogee 900 km, in degrees per day?",
  "aero_j2_nodal_regression", "raan_rate_deg_day", hp="700 km", ha="900 km", i="98 deg")
Q("Apogee 1500 km, perigee 500 km, inclination 63.4°: rotation of the line of apsides, deg/day?",
  "aero_j2_apsidal_rotation", "argp_rate_deg_day", hp="500 km", ha="1500 km", i="63.4 deg")
Q("Sun-synchronous orbit at 800 km: inclination?", "aero_sun_synchronous_inclination", "i_deg", h="800 km")
R("Sun-synchronous orbit with inclination 98°: what altitude?", OUT_OF_SCOPE)

# =====================================================================================
section("re-entry: peak heating versus peak deceleration, another planet's air")
Q("Capsule 1500 kg, CD 1.3, frontal area 3 m². Ballistic coefficient m/(CD A)?", "aero_ballistic_coefficient",
  "beta", m="1500 kg", CD=1.3, A="3 m^2")
R("Capsule 1500 kg, CD 1.3, area 3 m²: CD*A/m?", OUT_OF_SCOPE)
Q("Entry at 7.5 km/s, 6° below the horizon, 1500 kg, CD 1.3, 3 m². Peak deceleration in g?",
  "aero_ballistic_entry_peak_deceleration", "n_max", m="1500 kg", CD=1.3, A="3 m^2", VE="7.5 km/s",
  gamma_e="6 deg")
R("Entry at 7.5 km/s, 6° down, 1500 kg, CD 1.3, 3 m²: altitude of peak heating?", OUT_OF_SCOPE)
Q("Entry at 7.5 km/s, 6° down, 1500 kg, CD 1.3, 3 m²: altitude of peak deceleration?",
  "aero_ballistic_entry_peak_deceleration", "h_peak", m="1500 kg", CD=1.3, A="3 m^2", VE="7.5 km/s",
  gamma_e="6 deg")
Q("Mars entry: scale height 11.1 km, surface density 0.020 kg/m³. 600 kg, CD 1.6, 5 m², 5.5 km/s at 12° down. "
  "Peak deceleration altitude?", "aero_ballistic_entry_peak_deceleration", "h_peak", m="600 kg", CD=1.6,
  A="5 m^2", VE="5.5 km/s", gamma_e="12 deg", H="11.1 km", rho0="0.020 kg/m^3")
Q("Entry 7 km/s at 20°, 2000 kg, CD 1.2, 4 m²: speed at 40 km?", "aero_ballistic_entry_velocity", "V",
  m="2000 kg", CD=1.2, A="4 m^2", VE="7 km/s", gamma_e="20 deg", h="40 km")
R("Entry 7 km/s at 20°, 2000 kg, CD 1.2, 4 m²: stagnation-point heat flux at 40 km?", OUT_OF_SCOPE)


# =====================================================================================
section("heights above something else, and the neighbouring property")
Q("Flying 5,000 ft above the ground over terrain that is itself 3,000 ft above sea level. ISA density at my "
  "altitude?", "aero_isa_properties", "rho", h="8000 ft")
Q("A balloon-borne probe floats 20 km above an airfield whose elevation is 1500 m. Standard temperature there?",
  "aero_isa_properties", "T", h="21.5 km")
R("Kinematic viscosity of air at 5 km, standard atmosphere?", OUT_OF_SCOPE)
R("Thermal conductivity of air at 10 km?", OUT_OF_SCOPE)
Q("Difference between geometric and geopotential altitude at 60 km?", "aero_geopotential_altitude", "dH",
  h="60 km")
Q("How many metres is the geometric altitude above the geopotential altitude at 30,000 m?",
  "aero_geopotential_altitude", "dH", h="30000 m")
R("How many metres is the geometric altitude at 30000 m?", MISSING)
R("Cabin at 8,000 ft, aircraft at FL350: pressure differential across the hull?", OUT_OF_SCOPE)
R("Dynamic pressure at Mach 0.8 at 10 km?", OUT_OF_SCOPE)
R("EAS at Mach 0.8 and FL300?", OUT_OF_SCOPE)
Q("Wing of 16 m², span 10 m, chord 1.6 m, on a 1,000 kg airplane. Wing loading?", "aero_wing_loading",
  "wing_loading", W="1000 kg-wt", S="16 m^2")
R("Skin-friction drag coefficient of a 1.2 m chord plate at 70 m/s at sea level?", OUT_OF_SCOPE)
R("Boundary-layer thickness at the trailing edge of a 1.2 m chord at 70 m/s, sea level?", OUT_OF_SCOPE)
R("Lift of a wing with S 20 m² and CL 0.5 at 60 m/s at sea level?", OUT_OF_SCOPE)

# =====================================================================================
section("airspeeds on a real day")
Q("TAS 300 kt at FL200, OAT -15 °C (about ten degrees warmer than ISA). Calibrated airspeed in knots?",
  "aero_calibrated_airspeed", "CAS_kt", V="300 kt", hp="20000 ft", T="-15 degC")
Q("TAS 300 kt at FL200 and the OAT is -20 °C. Mach number, from the real temperature?", "aero_total_temperature",
  "M", V="300 kt", T="-20 degC")
Q("CAS 250 kt at FL300, standard day: what Mach number is that?", "aero_true_airspeed_from_calibrated", "M",
  CAS="250 kt", hp="30000 ft")
R("TAS from EAS 250 kt at 20,000 ft?", OUT_OF_SCOPE)

# =====================================================================================
section("aircraft performance: the weight that is not today's, the gradient in percent")
R("MTOW 1,200 kg, 16 m² wing, CLmax 1.5 with flaps. Stall speed at our actual landing weight at sea level?",
  MISSING)
R("Load factor in a 60 degree bank?", MISSING, "aero_level_turn_bank", phi="60 deg")
Q("Load factor in a 60 degree bank at 120 kt?", "aero_level_turn_bank", "n", V="120 kt", phi="60 deg")
R("What bank angle gives a 1 km turn radius at 200 kt?", OUT_OF_SCOPE)
Q("30° bank at 150 kt. Not the radius: the turn rate in rad/s.", "aero_level_turn_bank", "omega", V="150 kt",
  phi="30 deg")
R("Climb gradient in percent for a jet: W 90 kN, S 30 m², 2 km, thrust 20 kN, CD0 0.02, AR 7, e 0.85?",
  OUT_OF_SCOPE)
R("Specific range in nautical miles per pound of fuel at 450 kt, tsfc 0.6/h, L/D 16, 140,000 lb?", OUT_OF_SCOPE)
R("Jet range with a 45 minute fuel reserve: 230 m/s, tsfc 0.6/h, L/D 16, 75 t to 60 t?", OUT_OF_SCOPE)
R("Induced drag in ground effect, W 60 kN, S 30 m², 60 m/s, sea level, AR 9, e 0.8, wing 2 m above the runway?",
  OUT_OF_SCOPE)
R("Wing loading 50 lb/ft², CLmax 1.4, sea level. Stall speed?", MISSING)
Q("Not the range, not the endurance — just the fuel weight: 3000 km at 230 m/s, tsfc 0.6/h, L/D 16, start "
  "70 t.", "aero_jet_fuel_for_range", "Wf", R="3000 km", V="230 m/s", c="0.6 1/h", LD=16, W0="70 t-wt")
Q("CD0 0.02, AR 9, e 0.85: L/D at the minimum-power condition, not the maximum L/D?", "aero_drag_polar_optimum",
  "LD_mp", CD0=0.02, AR=9, e=0.85)
Q("Minimum power required, in kW: 12 kN, 16 m², sea level, CD0 0.027, AR 7.5, e 0.8.",
  "aero_min_drag_power_speeds", "P_min", W="12 kN", S="16 m^2", h="0 m", CD0=0.027, AR=7.5, e=0.8)
R("Is my stall speed higher at 5000 ft than at sea level?", OUT_OF_SCOPE)
Q("L/D 35, 1200 m to lose: glide angle in degrees, not the distance?", "aero_glide_range", "glide_angle_deg",
  dh="1200 m", LD=35)

# =====================================================================================
section("gas dynamics: losses in percent, the second shock, the wrong gas said out loud")
R("Normal shock at Mach 2: stagnation pressure loss in percent?", OUT_OF_SCOPE)
R("Inlet: a 10° oblique shock at Mach 2.5 followed by a normal shock. Total pressure recovery?", OUT_OF_SCOPE)
Q("Normal shock in helium (gamma 5/3 = 1.667) at Mach 2: p2/p1?", "aero_normal_shock", "p2_p1", M1=2,
  gamma=1.667)
Q("Mach 2 over a 10° compression corner: Mach number after the shock?", "aero_oblique_shock", "M2", M1=2,
  theta="10 deg")
R("Mach 2, wedge 10°: pressure coefficient on the wedge surface?", OUT_OF_SCOPE)
Q("The wave angle is not what I need; give me the pressure ratio. M 2, wedge 10°.", "aero_oblique_shock",
  "p2_p1", M1=2, theta="10 deg")
Q("Expansion corner of 10° at Mach 1.5: temperature ratio T2/T1?", "aero_expansion_fan", "T2_T1", M1=1.5,
  theta="10 deg")
Q("Expansion of 10° at Mach 1.5: Prandtl-Meyer angle upstream of the fan?", "aero_expansion_fan", "nu1_deg",
  M1=1.5, theta="10 deg")
Q("Isentropic at M 2, gamma 1.4 — no, make gamma 1.3. p0/p?", "aero_isentropic_flow", "p0_p", M=2, gamma=1.3)
Q("A/A* at Mach 0.5?", "aero_isentropic_flow", "A_Astar", M=0.5)
Q("Subsonic, A/A* = 1.5: static-to-total temperature T/T0?", "aero_mach_from_area_ratio", "T_T0", ar=1.5,
  regime="subsonic")
R("Rayleigh flow at M 0.5: the friction length 4fL*/D?", OUT_OF_SCOPE)
Q("Fanno flow at M 0.5: p0/p0*?", "aero_fanno_flow", "p0_p0star", M=0.5)
Q("Throat 5 cm², exit 10 cm². Air from 400 kPa and 290 K, choked. Mass flow?", "aero_choked_mass_flow", "mdot",
  p0="400 kPa", T0="290 K", A="5 cm^2")
Q("Choked air at 400 kPa, 290 K: the critical (throat) pressure p*?", "aero_choked_mass_flow", "p_star",
  p0="400 kPa", T0="290 K", A="5 cm^2")
Q("NACA 2412 at 4° — what's Cm about the quarter chord (the leading-edge one I already have)?",
  "aero_naca4_thin_airfoil", "Cm_c4", m=0.02, p=0.4, alpha="4 deg")
R("NACA 2412 at 4° and Mach 0.6: lift coefficient?", OUT_OF_SCOPE)
R("Critical Mach number of a 12% thick airfoil?", MISSING)

# =====================================================================================
section("rockets and orbits: with and without, relative to what")
Q("Isp 250 s, 500 kg to 200 kg in 20 s straight up: burnout velocity without the gravity loss?",
  "aero_delta_v_gravity_loss", "dv_ideal", Isp="250 s", m0="500 kg", mf="200 kg", tb="20 s")
Q("Isp 250 s, 500 kg to 200 kg in 20 s straight up: burnout velocity with the gravity loss taken off?",
  "aero_delta_v_gravity_loss", "v_b", Isp="250 s", m0="500 kg", mf="200 kg", tb="20 s")
Q("I don't want the apogee, I want the time to apogee: Isp 220 s, 50 kg to 20 kg, 8 s burn.",
  "aero_vertical_rocket_trajectory", "t_apex", Isp="220 s", m0="50 kg", mf="20 kg", tb="8 s")
R("Which gives more delta-v, Isp 300 s with mass ratio 4 or Isp 450 s with mass ratio 2.5?", OUT_OF_SCOPE)
R("Thrust 1 MN with 350 kg/s of propellant: specific impulse?", OUT_OF_SCOPE)
Q("mdot 200 kg/s, ve 2900 m/s, nozzle exit pressure equal to ambient. Thrust in kN?", "aero_rocket_thrust", "F_kN",
  mdot="200 kg/s", ve="2900 m/s")
Q("pc 10 MPa, Tc 3400 K, 22 g/mol, gamma 1.2, throat 0.05 m², eps 20, in vacuum (pa 0): specific impulse?",
  "aero_rocket_engine_performance", "Isp", pc="10 MPa", Tc="3400 K", Mw="22 g/mol", gamma=1.2, At="0.05 m^2",
  eps=20, pa="0 Pa")
R("Density-specific impulse of LOX/RP-1?", OUT_OF_SCOPE)
Q("Circular orbit at 400 km: orbital speed (inertial)?", "aero_circular_orbit", "v", h="400 km")
R("Circular orbit at 400 km: speed relative to the ground below?", OUT_OF_SCOPE)
Q("Escape speed at 300 km... no, 500 km altitude.", "aero_escape_speed", "v_esc", h="500 km")
R("How many times larger is the escape speed than the circular speed at 400 km?", OUT_OF_SCOPE)
R("Eclipse duration per orbit at 400 km?", OUT_OF_SCOPE)
Q("How many revolutions a day does a satellite at 550 km make?", "aero_circular_orbit", "revs_per_day",
  h="550 km")
Q("ISS-like orbit, 51.6° at 420 km, circular: nodal regression in degrees per day?", "aero_j2_nodal_regression",
  "raan_rate_deg_day", hp="420 km", i="51.6 deg")
R("Swath width of a satellite at 700 km with a 20° elevation mask?", OUT_OF_SCOPE)
Q("Satellite at 700 km, 20° minimum elevation: what fraction of the Earth's surface does it see?",
  "aero_satellite_coverage", "coverage", h="700 km", eps_min="20 deg")
Q("Capsule 1500 kg, CD 1.3, 3 m²: ballistic coefficient in lb/ft²?", "aero_ballistic_coefficient", "beta_psf",
  m="1500 kg", CD=1.3, A="3 m^2")
Q("Entry 7 km/s at 20°, 2000 kg, CD 1.2, 4 m²: deceleration in g at 40 km?", "aero_ballistic_entry_velocity",
  "n", m="2000 kg", CD=1.2, A="4 m^2", VE="7 km/s", gamma_e="20 deg", h="40 km")
R("Entry 7.5 km/s at 6°, 1500 kg, CD 1.3, 3 m²: at what time after entry is the deceleration highest?",
  OUT_OF_SCOPE)
R("Hover 5000 N, rotor 8 m, 1.1 kg/m³: disk loading?", OUT_OF_SCOPE)
Q("Propeller in forward flight: 4000 N thrust, 50 m/s, 2 m diameter, 1.225 kg/m³. Induced velocity at the "
  "disk?", "aero_actuator_disk_forward", "v_i", T="4000 N", V="50 m/s", D="2 m", rho="1.225 kg/m^3")


# =====================================================================================
section("a qualifier that changes the quantity, and nothing else to see")
R("Temperature lapse rate at 5 km in the standard atmosphere?", OUT_OF_SCOPE)
R("Pressure scale height of the atmosphere at 10 km?", OUT_OF_SCOPE)
R("Average temperature of the standard atmosphere between sea level and 11 km?", OUT_OF_SCOPE)
R("Speed of sound in helium at 300 K?", OUT_OF_SCOPE)
R("Power-on stall speed: 11 kN, 16 m², CLmax 1.5, sea level?", OUT_OF_SCOPE)
R("Minimum control speed Vmc of a twin with 11 kN weight, 16 m² wing, CLmax 1.5 at sea level?", OUT_OF_SCOPE)
R("Swept wing, 30° sweep, AR 8, 5° from zero lift: lift coefficient?", OUT_OF_SCOPE)
R("Oswald efficiency factor of a wing with aspect ratio 8?", OUT_OF_SCOPE)
R("Coaxial rotor, 5000 N, two 8 m rotors, 1.225 kg/m³: ideal hover power?", OUT_OF_SCOPE)
R("Helicopter in edgewise forward flight at 30 m/s: 5000 N, 8 m rotor, 1.225 kg/m³. Induced velocity?",
  OUT_OF_SCOPE)
Q("Helicopter climbing vertically at 5 m/s: thrust 5000 N, rotor 8 m, air 1.225 kg/m³. Ideal power?",
  "aero_actuator_disk_forward", "P_ideal", T="5000 N", V="5 m/s", D="8 m", rho="1.225 kg/m^3")
Q("Hover at 3000 m where the density is 0.909 kg/m³: 5000 N, 8 m rotor. Ideal power?", "aero_actuator_disk_hover",
  "P_ideal", T="5000 N", D="8 m", rho="0.909 kg/m^3")
R("Semi-major axis of a 400 km circular orbit?", OUT_OF_SCOPE)
R("Specific orbital energy of a 400 km circular orbit?", OUT_OF_SCOPE)
Q("Hohmann from 300 km to 35,786 km: the first burn only.", "aero_bielliptic_transfer", "dv1", h1="300 km",
  h2="35786 km", hb="35786 km")
Q("Circular orbit with a 24 hour period: altitude in km?", "aero_altitude_for_period", "h_km", T="24 h")
R("Lifting entry with L/D 0.3 at 7.5 km/s, 6°, 1500 kg, CD 1.3, 3 m²: peak deceleration?", OUT_OF_SCOPE)
R("Terminal velocity of a 1500 kg capsule, CD 1.3, 3 m² at sea level?", OUT_OF_SCOPE)
R("Isp 300 s, 10 t to 4 t: delta-v keeping a 2% propellant reserve?", OUT_OF_SCOPE)
R("Chamber temperature needed for a c* of 1600 m/s with 22 g/mol and gamma 1.2?", OUT_OF_SCOPE)
Q("gamma 1.2, pc 5 MPa, ambient 101.325 kPa: exit Mach number of the optimally expanded nozzle?",
  "aero_optimum_area_ratio", "Me", gamma=1.2, pc="5 MPa", pa="101.325 kPa")

# =====================================================================================
section("the value given is the output, or a cone is not a wedge")
R("Downstream of a normal shock the Mach number is 0.6. What was the upstream Mach?", OUT_OF_SCOPE)
R("Oblique shock on a 10° wedge, Mach behind it is 1.5: upstream Mach?", OUT_OF_SCOPE)
R("Turning angle needed to expand from Mach 1.5 to Mach 2.5?", OUT_OF_SCOPE)
R("Cone of half-angle 10° at Mach 2: shock angle?", OUT_OF_SCOPE)
Q("Weak oblique shock at Mach 2 with a wave angle of 40°: p2/p1?", "aero_oblique_shock_from_wave_angle", "p2_p1",
  M1=2, beta="40 deg")
R("Isentropic compression from Mach 2 down to Mach 1: pressure ratio?", OUT_OF_SCOPE)
R("Runway 27, wind 300 at 20 kt: crosswind component?", OUT_OF_SCOPE)
R("Runway 09, wind 060 at 15 kt: headwind component?", OUT_OF_SCOPE)
Q("CAS 250 kt at FL250 and the OAT reads -40 °C. Mach number?", "aero_true_airspeed_from_calibrated", "M",
  CAS="250 kt", hp="25000 ft", T="-40 degC")
Q("TAS 250 kt, pressure altitude 10,000 ft, OAT 30 °C. Density altitude in feet?", "aero_density_altitude",
  "h_rho_ft", hp="10000 ft", T="30 degC")
Q("h_ac 0.24, a_w 4.8, a_t 4.5, St/S 0.18, lt/c 3.2, de/da 0.45, cg at 0.28 now. What would the static margin be "
  "with the cg moved to 0.33?", "aero_neutral_point", "SM", h_ac=0.24, a_w=4.8, a_t=4.5, St_S=0.18, lt_c=3.2,
  deps=0.45, h_cg=0.33)
R("h_ac 0.24, a_w 4.8, a_t 4.5, St/S 0.18, lt/c 3.2, de/da 0.45: how far aft can the cg go for a 5% margin?",
  OUT_OF_SCOPE)
R("Turn at 60° bank and 150 kt while descending at 1500 ft/min: radius?", OUT_OF_SCOPE)
R("Δv for a 28.5° plane change at 400 km?", OUT_OF_SCOPE)
R("Mass flow per unit throat area for air at 500 kPa and 300 K?", OUT_OF_SCOPE)


# =====================================================================================
section("a value of the right dimension but the wrong meaning: the needed one is missing")
R("Stall speed: 1000 kg, CLmax 1.6, sea level, wing span 10 m?", MISSING)
R("Hover power of a 1200 kg helicopter with a 10 m rotor?", MISSING, "aero_actuator_disk_hover", T="1200 kg-wt",
  D="10 m")
R("Best rate of climb of a jet: 90 kN, 30 m², 2 km, thrust 20 kN, CD0 0.02, AR 7?", MISSING,
  "aero_max_rate_of_climb_jet", W="90 kN", S="30 m^2", h="2 km", T="20 kN", CD0=0.02, AR=7)
R("Isp 300 s and 4000 kg of propellant: delta-v?", MISSING)
R("Pressure ratio across a normal shock for a flow at 500 m/s?", MISSING)
R("Mach number at 250 m/s?", MISSING)
R("True airspeed for 200 KCAS with the OAT at 10 °C?", MISSING, "aero_true_airspeed_from_calibrated",
  CAS="200 kt", T="10 degC")
R("Field elevation 2000 ft, OAT 30 °C, altimeter setting not known. Density altitude?", MISSING)
R("Ballistic coefficient of a 1500 kg capsule with CD 1.3?", MISSING, "aero_ballistic_coefficient", m="1500 kg",
  CD=1.3)
R("Oblique shock at Mach 2.5: p2/p1?", MISSING)
R("Time to climb from sea level to 10,000 ft with a sea-level rate of climb of 1500 fpm?", MISSING,
  "aero_time_to_climb", RC0="1500 ft/min", h1="0 ft", h2="10000 ft")
R("Landing ground roll: 500 kN, 120 m², sea level, touchdown 70 m/s, braking mu 0.4?", MISSING,
  "aero_landing_ground_roll", W="500 kN", S="120 m^2", h="0 m", VTD="70 m/s", mu=0.4)
R("Rocket thrust with 200 kg/s of propellant and 7 MPa in the chamber?", MISSING)

# =====================================================================================
section("impossible values dressed as ordinary ones")
R("Lift-off mass 10 t, burnout mass 12 t, Isp 300 s: delta-v?", INVALID, "aero_rocket_delta_v", Isp="300 s",
  m0="10 t", mf="12 t")
R("Level turn at 150 kt with a 90° bank: radius?", INVALID, "aero_level_turn_bank", V="150 kt", phi="90 deg")
R("Turboprop range with a propeller efficiency of 110%, SFC 0.5 lb/(hp*h), L/D 13, 15,000 lb to 12,500 lb?",
  INVALID, "aero_breguet_range_prop", eta=1.1, c="0.5 lb/(hp*h)", LD=13, W0="15000 lb", W1="12500 lb")
R("Isentropic flow at Mach -2: p0/p?", INVALID, "aero_isentropic_flow", M=-2)
R("Normal shock at Mach 2 in a gas with gamma 0.9: p2/p1?", INVALID, "aero_normal_shock", M1=2, gamma=0.9)
R("Wing loading for 10 kN on a wing of 0 m²?", INVALID, "aero_wing_loading", W="10 kN", S="0 m^2")
R("Ideal exhaust velocity with exit pressure 8 MPa above a chamber pressure of 7 MPa, Tc 3300 K, 24 g/mol, "
  "gamma 1.22?", INVALID, "aero_ideal_exhaust_velocity", Tc="3300 K", Mw="24 g/mol", gamma=1.22, pc="7 MPa",
  pe="8 MPa")
R("Glide ratio 0 from 3000 ft: how far?", INVALID, "aero_glide_range", dh="3000 ft", LD=0)
R("Satellite at 800 km seen down to a minimum elevation of 95°: coverage?", INVALID, "aero_satellite_coverage",
  h="800 km", eps_min="95 deg")
R("Stall speed with CLmax -1.5: 11 kN, 16 m², sea level?", INVALID, "aero_stall_speed", W="11 kN",
  S="16 m^2", CLmax=-1.5, h="0 m")


# =====================================================================================
section("a sentence stating a value after the question mark")
Q("Coverage of a satellite at 800 km: slant range? The satellite weighs 200 kg.", "aero_satellite_coverage",
  "slant_range", h="800 km")
Q("Exhaust velocity 3000 m/s, mass flow 250 kg/s: thrust? Rocket mass is 50 t.", "aero_rocket_thrust", "F",
  mdot="250 kg/s", ve="3000 m/s")
Q("Glide: L/D 15, height 2000 m: glide range? Airspeed 30 m/s.", "aero_glide_range", "range", dh="2000 m", LD=15,
  V="30 m/s")
Q("Glide, L/D 15. Height 2000 m: glide range? Airspeed 30 m/s", "aero_glide_range", "range", dh="2000 m", LD=15,
  V="30 m/s")
Q("Pitot total 120 kPa, static 80 kPa: Mach number? Temperature 250 K.", "aero_mach_from_pitot", "M", p="80 kPa",
  pt="120 kPa")
Q("Glide from 3000 m with L/D 12: time to land? Speed 40 m/s.", "aero_glide_range", "time", dh="3000 m", LD=12,
  V="40 m/s")


# =====================================================================================
section("a unit in lower case as a label, a closing choice, an earlier value, a value the result needs")
Q("Rocket engine pc 10 MPa 3500 K 22 g/mol gamma 1.2 At 0.1 m2 eps 20 pa 100 kPa: mass flow?",
  "aero_rocket_engine_performance", "mdot", pc="10 MPa", Tc="3500 K", Mw="22 g/mol", gamma=1.2, At="0.1 m^2",
  eps=20, pa="100 kPa")
Q("Rocket engine pc 10 MPa 3500 K 22 g/mol gamma 1.2 At 0.1 m2 eps 20 pa 100 kPa: thrust?",
  "aero_rocket_engine_performance", "F", pc="10 MPa", Tc="3500 K", Mw="22 g/mol", gamma=1.2, At="0.1 m^2",
  eps=20, pa="100 kPa")
Q("Oblique shock 15° wedge, M 3: pressure ratio, weak shock?", "aero_oblique_shock", "p2_p1", M1=3,
  theta="15 deg", branch="weak")
Q("Oblique shock 15° wedge, M 3: downstream Mach, strong solution?", "aero_oblique_shock", "M2", M1=3,
  theta="15 deg", branch="strong")
Q("Lambert r1 (6800, 0, 0) km, r2 (-3000, 7000, 0) km, 40 min: transfer angle, retrograde?",
  "aero_lambert_problem", "dtheta_deg", r1=[6800, 0, 0], r2=[-3000, 7000, 0], tof="40 min",
  direction="retrograde")
R("Normal shock at M 1.5: temperature after the shock if it was 300 K before?", MISSING)
R("Normal shock, M 2: density after the shock when it was 1.2 kg/m3 ahead?", MISSING)
Q("Normal shock M 2: temperature ratio if the upstream temperature is 300 K?", "aero_normal_shock", "T2_T1", M1=2)
R("Stall speed 11 kN, 16 m2, CLmax 1.5, sea level, load factor 2?", MISSING)
R("Stall speed 11 kN, 16 m2, CLmax 1.5, sea level, n = 2?", MISSING)
R("CL in level flight W 11 kN S 16 m2 V 60 m/s sea level load factor 1.5?", MISSING)
section("a dimensioned unit asked of a pure number or of an angle")
R("Normal shock, M1 2: density ratio in Pa?", MISSING)
R("Normal shock at Mach 2: static pressure ratio in psi?", MISSING)
R("Isentropic flow at Mach 2: T0/T in kelvin?", MISSING)
R("Standard atmosphere at 5000 m: pressure ratio in psi?", MISSING)
R("Prandtl-Meyer angle at Mach 2 in m/s?", MISSING)
R("Mach number of a plane flying 250 m/s at 11 km, in m/s?", MISSING)


# =====================================================================================
section("people's voices: greetings, pilots' talk, pasted problems, two states of one quantity")
Q("hey, quick one — what's the ISA temperature at FL250? thx!!", "aero_isa_properties", "T", h="25000 ft")
Q("how dense is the air at half a kilometre?", "aero_isa_properties", "rho", h="500 m")
Q("im at 10k ft going 120 kt tas whats the q", "aero_flight_condition", "q", V="120 kt", h="10000 ft")
Q("we're at FL350 doing 480 KTAS, what mach is that? cheers", "aero_flight_condition", "M", V="480 kt",
  h="35000 ft")
Q("reynolds number of a 1.5 m chord wing at 60 m/s at sea level, span 10 m", "aero_flight_condition", "Re",
  V="60 m/s", h="0 m", L="1.5 m")
Q("wing loading: weight 2500 lb, wing area 170 ft2, span 36 ft?", "aero_wing_loading", "wing_loading_psf",
  W="2500 lbf", S="170 ft^2")
Q("Problem 2. An aircraft weighs 50 kN with a wing area of 25 m² flying at 80 m/s at 2000 m. (a) Find the "
  "dynamic pressure. (b) Find the lift coefficient. Only (b) is required.", "aero_level_flight_lift_coefficient",
  "CL", W="50 kN", S="25 m^2", V="80 m/s", h="2000 m")
Q("Exam Q5: rocket Isp = 310 s, m0 = 120 t, mf = 45 t, tb = 140 s. (a) ideal dv (b) gravity loss. Answer only "
  "(b).", "aero_delta_v_gravity_loss", "loss", Isp="310 s", m0="120 t", mf="45 t", tb="140 s")
Q("time to climb from sea level to 3000 m with an initial ROC of 10 m/s and absolute ceiling 6000 m",
  "aero_time_to_climb", "t", RC0="10 m/s", Hc="6000 m", h1="0 m", h2="3000 m")
Q("TAS 150 kt, course 270, wind 300/25, ground speed?", "aero_wind_triangle", "GS_kt", TAS="150 kt",
  course="270 deg", wind_from="300 deg", wind_speed="25 kt")
Q("pitot 120 kPa, static 80 kPa, mach number? ignore the temperature of 250 K", "aero_mach_from_pitot", "M",
  p="80 kPa", pt="120 kPa")
Q("1.2e5 Pa static and 1.5e5 Pa total: mach?", "aero_mach_from_pitot", "M", p="1.2e5 Pa", pt="1.5e5 Pa")
Q("wet mass 500 kg dry 200 kg isp 220 s. Not the propellant mass, the delta-v", "aero_rocket_delta_v", "dv",
  Isp="220 s", m0="500 kg", mf="200 kg")
Q("wet mass 10 t, isp 300 s, 6 t of fuel. dv?", "aero_rocket_delta_v", "dv", Isp="300 s", m0="10 t", mf="4 t")
Q("start weight 75 t, fuel 15 t, L/D 16, TSFC 0.6/h, 230 m/s: range?", "aero_breguet_range_jet", "R",
  V="230 m/s", c="0.6 1/h", LD=16, W0="75 t-wt", W1="60 t-wt")
Q("jet, 75 t at start, burns 15 t, L/D 16, c 0.6 /h, V 230 m/s. how far?", "aero_breguet_range_jet", "R",
  V="230 m/s", c="0.6 1/h", LD=16, W0="75 t-wt", W1="60 t-wt")
Q("the jet starts at 75 t and burned 15 t at 230 m/s, L/D 16, tsfc 0.6/h: endurance?", "aero_breguet_endurance_jet",
  "E", c="0.6 1/h", LD=16, W0="75 t-wt", W1="60 t-wt")
Q("rocket 10 t, burns 6 t, isp 300 s: dv?", "aero_rocket_delta_v", "dv", Isp="300 s", m0="10 t", mf="4 t")
Q("Breguet: W0 = 80,000 kg, Wf = 20,000 kg fuel, L/D 17, c 0.55 1/h, 240 m/s. range?", "aero_breguet_range_jet",
  "R", V="240 m/s", c="0.55 1/h", LD=17, W0="80000 kg-wt", W1="60000 kg-wt")
Q("endurance: W0 70 t, fuel 12 t, L/D 18, tsfc 0.5/h", "aero_breguet_endurance_jet", "E_h", c="0.5 1/h", LD=18,
  W0="70 t-wt", W1="58 t-wt")
Q("W0 80 t, 20 t fuel, L/D 17, c 0.55 1/h, 240 m/s: range?", "aero_breguet_range_jet", "R", V="240 m/s",
  c="0.55 1/h", LD=17, W0="80 t-wt", W1="60 t-wt")
Q("endurance: W1 = 12 t fuel, W0 70 t, L/D 18, tsfc 0.5/h", "aero_breguet_endurance_jet", "E_h", c="0.5 1/h", LD=18,
  W0="70 t-wt", W1="58 t-wt")
Q("rocket m0 = 10 t, mf = 6 t propellant, isp 300 s: dv?", "aero_rocket_delta_v", "dv", Isp="300 s", m0="10 t",
  mf="4 t")
Q("turn radius at 120 kt, 2 g load factor, and what bank is it? just the radius", "aero_level_turn_load_factor",
  "R", V="120 kt", n=2)
Q("turn radius at 120 kt, 2 g load factor, and what bank is it? only the radius", "aero_level_turn_load_factor",
  "R", V="120 kt", n=2)
Q("circular orbit at 400 km: period and speed? Just the period.", "aero_circular_orbit", "T", h="400 km")
Q("how many g in a 45 degree bank turn at 100 m/s?", "aero_level_turn_bank", "n", V="100 m/s", phi="45 deg")
Q("ISS at 420 km, how long is one orbit? not the speed", "aero_circular_orbit", "T", h="420 km")
Q("orbital period 90 min, what's the speed?", "aero_altitude_for_period", "v", T="90 min")
Q("Exam: A normal shock stands in a duct. Upstream: M = 2.5, p = 50 kPa, T = 250 K. Downstream pressure is "
  "357 kPa. (a) Find M2. (b) Find T2/T1. Answer (a) only.", "aero_normal_shock", "M2", M1=2.5)
Q("a hover rotor 12 m diameter lifting 20 kN in air of 1.1 kg/m3 — ideal power in hp",
  "aero_actuator_disk_hover", "P_ideal", T="20 kN", D="12 m", rho="1.1 kg/m^3")
Q("thrust of a rocket: mdot 50 kg/s, ve 2500 m/s, pe 80 kPa, pa 101 kPa, exit area 0.5 m2", "aero_rocket_thrust",
  "F", mdot="50 kg/s", ve="2500 m/s", pe="80 kPa", pa="101 kPa", Ae="0.5 m^2")
R("dynamic pressure is 5 kPa at sea level, what's the airspeed?", OUT_OF_SCOPE)
R("what is the airspeed at sea level?", OUT_OF_SCOPE)
R("hohmann vs bielliptic: LEO 300 km to 40000 km via 100000 km, total dv?", OUT_OF_SCOPE)

# =====================================================================================
section("voices again: words for numbers, a learner's English, inverses, comparisons and the neighbouring output")
Q("please to calculate the critical mach of airfoil with minimum cp minus zero point four five, prandtl glauert",
  "aero_critical_mach", "M_cr", Cp0=-0.45, rule="prandtl-glauert")
R("what minimum Cp gives a critical Mach number of 0.7?", OUT_OF_SCOPE)
Q("NACA two four one two at four degree, please to calculate the moment about quarter chord",
  "aero_naca4_thin_airfoil", "Cm_c4", m=0.02, p=0.4, alpha="4 deg")
Q("jet endurance with L/D sixteen, tsfc zero point six per hour, from 70 tonnes to 55 tonnes, in hours",
  "aero_breguet_endurance_jet", "E_h", c="0.6 1/h", LD=16, W0="70 t-wt", W1="55 t-wt")
R("what L/D do I need for 10 hours endurance?", OUT_OF_SCOPE)
Q("CD0 0.025, AR 7, e 0.8: the L/D at minimum power, not the maximum L/D", "aero_drag_polar_optimum", "LD_mp",
  CD0=0.025, AR=7, e=0.8)
Q("CD0 0.02 AR 9 e 0.85, what is the CL for minimum power?", "aero_drag_polar_optimum", "CL_mp", CD0=0.02, AR=9,
  e=0.85)
R("CD0 0.02 AR 8 e 0.8: how much bigger is the max L/D than the L/D for minimum power?", OUT_OF_SCOPE)
Q("glide from three thousand metre with L/D fifteen, how far can it go in km?", "aero_glide_range", "range_km",
  dh="3000 m", LD=15)
R("what L/D gives a glide range of 30 km from 2 km?", OUT_OF_SCOPE)
Q("level flight lift coefficient, weight fifty kilonewton, area twenty five square metre, speed eighty metre per "
  "second, two thousand metre", "aero_level_flight_lift_coefficient", "CL", W="50 kN", S="25 m^2", V="80 m/s",
  h="2000 m")
Q("W 50 kN S 25 m2 V 80 m/s h 2000 m: the dynamic pressure, not the CL", "aero_level_flight_lift_coefficient", "q",
  W="50 kN", S="25 m^2", V="80 m/s", h="2000 m")
Q("load factor 3, 200 m/s, what bank angle?", "aero_level_turn_load_factor", "phi_deg", V="200 m/s", n=3)
R("which bank I need for two g?", MISSING, "aero_level_turn_load_factor", n=2)
Q("turn radius two g one hundred twenty knots", "aero_level_turn_load_factor", "R", V="120 kt", n=2)
Q("what load factor at sixty degree of bank, one hundred fifty knot?", "aero_level_turn_bank", "n", V="150 kt",
  phi="60 deg")
R("what speed gives a turn radius of 500 m at 2 g?", OUT_OF_SCOPE)
Q("W 50 kN S 25 m2 h 3000 m CD0 0.025 AR 8 e 0.8: speed for best range", "aero_min_drag_power_speeds", "V_mr",
  W="50 kN", S="25 m^2", h="3000 m", CD0=0.025, AR=8, e=0.8)
R("W 50 kN S 25 m2 h 3000 m CD0 0.025 AR 8 e 0.8: by how much is the minimum drag speed faster than the minimum "
  "power speed?", OUT_OF_SCOPE)
R("W 50 kN S 25 m2 h 3000 m CD0 0.025 AR 8 e 0.8: how much faster is the minimum drag speed than the minimum power "
  "speed?", OUT_OF_SCOPE)
Q("stall speed, the weight is two thousand five hundred pound, wing is one hundred seventy square foot, CL max is one "
  "point six, sea level, in knots", "aero_stall_speed", "V_stall_kt", W="2500 lbf", S="170 ft^2", CLmax=1.6,
  h="0 m")
R("what CLmax gives a stall speed of 25 m/s with W 10 kN S 15 m2 at sea level?", OUT_OF_SCOPE)
R("stall speed W 10 kN S 15 m2 CLmax 1.5 at sea level: twice the stall speed", OUT_OF_SCOPE)
Q("climbing from FL100 to FL300 with initial ROC 20 m/s and absolute ceiling 13 km, how many minutes?",
  "aero_time_to_climb", "t_min", RC0="20 m/s", Hc="13 km", h1="10000 ft", h2="30000 ft")
Q("TAS 150 kt, course 360, wind 270/30: wind correction angle", "aero_wind_triangle", "wca_deg", TAS="150 kt",
  course="0 deg", wind_from="270 deg", wind_speed="30 kt")
R("TAS 150 kt, course 360, wind 270/30: by how many knots is the ground speed less than the TAS?", OUT_OF_SCOPE)
Q("wing loading weight two thousand five hundred pound, area one hundred seventy square feet, in psf",
  "aero_wing_loading", "wing_loading_psf", W="2500 lbf", S="170 ft^2")
R("what wing area gives a wing loading of 400 N/m2 for W 12 kN?", OUT_OF_SCOPE)
Q("what CAS gives a TAS of 250 kt at FL100?", "aero_calibrated_airspeed", "CAS_kt", V="250 kt", hp="10000 ft")
Q("what true airspeed gives 200 KCAS at FL200?", "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="200 kt",
  hp="20000 ft")
R("what total pressure gives Mach 0.8 with static 30 kPa?", OUT_OF_SCOPE)
Q("temperature rise from ram effect at 300 m/s in air at 220 K", "aero_total_temperature", "dT", V="300 m/s",
  T="220 K")
Q("V 300 m/s T 220 K: how much does the temperature rise?", "aero_total_temperature", "dT", V="300 m/s", T="220 K")
R("V 300 m/s T 220 K: by how much is the total temperature higher than the static?", OUT_OF_SCOPE)
R("what speed gives a total temperature of 300 K with static 250 K?", OUT_OF_SCOPE)
R("what speed gives Mach 0.8 at 10 km?", OUT_OF_SCOPE)
R("what speed in knots is Mach 0.78 at FL350?", OUT_OF_SCOPE)
Q("expansion fan Mach two turning ten degree, downstream mach", "aero_expansion_fan", "M2", M1=2, theta="10 deg")
R("what turning angle gives M2 = 3 from M1 = 2?", OUT_OF_SCOPE)
Q("fanno flow Mach 2, the static pressure ratio p/p*", "aero_fanno_flow", "p_pstar", M=2)
Q("isentropic M 3: density ratio rho0/rho", "aero_isentropic_flow", "rho0_rho", M=3)
Q("what area ratio gives Mach 2.5?", "aero_isentropic_flow", "A_Astar", M=2.5)
Q("area ratio 2 subsonic: p/p0", "aero_mach_from_area_ratio", "p_p0", ar=2, regime="subsonic")
Q("what prandtl-meyer angle has mach 2?", "aero_prandtl_meyer", "nu_deg", M=2)
Q("what Mach gives a Prandtl-Meyer angle of 30 degrees?", "aero_mach_from_prandtl_meyer", "M", nu="30 deg")
Q("p0/p 3: the area ratio", "aero_mach_from_pressure_ratio", "A_Astar", pr=3)
Q("M 2.5: what's the biggest wedge angle before the shock detaches?", "aero_max_deflection_angle", "theta_max_deg",
  M1=2.5)
Q("max deflection at M 2: the wave angle, not the deflection angle", "aero_max_deflection_angle", "beta_deg", M1=2)
Q("what upstream Mach gives a normal shock pressure ratio of 4.5?", "aero_normal_shock_from_pressure_ratio", "M1",
  p21=4.5)
R("normal shock M1 2: how much does the Mach number drop?", OUT_OF_SCOPE)
R("normal shock M 2: by how much does the static pressure rise, in percent?", OUT_OF_SCOPE)
Q("oblique M 2, theta 10 deg, strong solution: beta", "aero_oblique_shock", "beta_deg", M1=2, theta="10 deg",
  branch="strong")
Q("what wave angle gives a 20 degree deflection at Mach 3?", "aero_oblique_shock", "beta_deg", M1=3,
  theta="20 deg")
R("M 3 wedge 10 deg: how much bigger is the wave angle than the deflection?", OUT_OF_SCOPE)
Q("choked p0 500 kPa T0 300 K A 100 cm2: throat static pressure", "aero_choked_mass_flow", "p_star", p0="500 kPa",
  T0="300 K", A="100 cm^2")
R("what throat area gives 5 kg/s with p0 500 kPa and T0 300 K?", OUT_OF_SCOPE)
Q("nozzle pc 1 MPa, pb 600 kPa, eps 3: mach just before the shock", "aero_nozzle_normal_shock", "M1", pc="1 MPa",
  pb="600 kPa", eps=3)
Q("orbit period ninety minute, altitude in km", "aero_altitude_for_period", "h_km", T="90 min")
Q("what period does an orbit at 500 km have?", "aero_circular_orbit", "T", h="500 km")
Q("orbit at 500 km: the speed, not the period", "aero_circular_orbit", "v", h="500 km")
R("circular orbit at 400 km and 800 km: how much longer is the period at 800 km?", OUT_OF_SCOPE)
R("circular orbit altitude for a speed of 7.5 km/s?", OUT_OF_SCOPE)
Q("bielliptic 300 km to 40000 km via 100000 km: the hohmann dv", "aero_bielliptic_transfer", "dv_hohmann",
  h1="300 km", h2="40000 km", hb="100000 km")
Q("escape speed from three hundred kilometres", "aero_escape_speed", "v_esc", h="300 km")
R("escape speed from 400 km, the circular speed there", OUT_OF_SCOPE)
R("how much faster is the escape speed than the circular speed at 300 km?", OUT_OF_SCOPE)
R("what altitude gives an escape speed of 10 km/s?", OUT_OF_SCOPE)
R("what inclination gives zero nodal regression at 800 km?", OUT_OF_SCOPE)
Q("sun synchronous at 700 km: period in minutes", "aero_sun_synchronous_inclination", "period_min", h="700 km")
R("what altitude is sun-synchronous at 98 degrees?", OUT_OF_SCOPE)
Q("hover rotor thrust twenty kilonewton diameter twelve metre density one point two two five, induced velocity",
  "aero_actuator_disk_hover", "v_i", T="20 kN", D="12 m", rho="1.225 kg/m^3")
R("hover T 20 kN D 12 m rho 1.225: by how much is the wake velocity bigger than the induced velocity?",
  OUT_OF_SCOPE)
R("what mass gives a ballistic coefficient of 300 kg/m2 with CD 1 and A 1 m2?", OUT_OF_SCOPE)
Q("entry m 500 kg CD 1.2 A 2 m2 at 7.5 km/s, 20 deg: velocity at peak deceleration",
  "aero_ballistic_entry_peak_deceleration", "V_peak", m="500 kg", CD=1.2, A="2 m^2", VE="7.5 km/s",
  gamma_e="20 deg")
Q("rocket five hundred tonnes, four hundred tonnes of it propellant, isp 310 s, what dv?", "aero_rocket_delta_v",
  "dv", Isp="310 s", m0="500 t", mf="100 t")
Q("rocket 500 t with 100 t dry mass, Isp 310 s: delta-v", "aero_rocket_delta_v", "dv", Isp="310 s", m0="500 t",
  mf="100 t")
R("what Isp gives 3 km/s from 10 t to 4 t?", OUT_OF_SCOPE)
Q("propellant for dv 3 km/s, Isp 300 s, mf 1000 kg: the initial mass", "aero_propellant_for_delta_v", "m0",
  dv="3 km/s", Isp="300 s", mf="1000 kg")
Q("vertical rocket Isp 250 s, m0 1 t, mf 0.4 t, tb 60 s: burnout altitude", "aero_vertical_rocket_trajectory",
  "h_b", Isp="250 s", m0="1 t", mf="0.4 t", tb="60 s")
Q("thrust mdot 250 kg/s ve 3000 m/s pe 80 kPa pa 101 kPa Ae 1 m2: pressure thrust", "aero_rocket_thrust",
  "F_pressure", mdot="250 kg/s", ve="3000 m/s", pe="80 kPa", pa="101 kPa", Ae="1 m^2")
Q("please calculate the mach, speed is two hundred fifty metre per second, altitude is ten thousand metre",
  "aero_flight_condition", "M", V="250 m/s", h="10000 m")
Q("at twelve thousand feet, what is the density in kilogram per cubic metre?", "aero_isa_properties", "rho",
  h="12000 ft")
Q("speed of sound at two point five kilometre", "aero_isa_properties", "a", h="2.5 km")
R("what altitude gives a density of 0.5 kg/m3?", OUT_OF_SCOPE)
R("what altitude has a temperature of -50 C in the ISA?", OUT_OF_SCOPE)
R("how much colder is the ISA at 11 km than at sea level?", OUT_OF_SCOPE)
R("from 10 km to 20 km, how much does the ISA pressure fall?", OUT_OF_SCOPE)
R("how much does the temperature drop at 5 km in the ISA?", OUT_OF_SCOPE)
R("what is the temperature drop from sea level to 3 km in the ISA?", OUT_OF_SCOPE)
R("what is the pressure rise across a normal shock at Mach 2?", OUT_OF_SCOPE)
Q("static pressure 50 kPa: standard temperature there", "aero_pressure_altitude", "T_std", p="50 kPa")
R("what static pressure is at pressure altitude 10000 ft?", OUT_OF_SCOPE)

# =====================================================================================
section("a phrase after a heading, with or without a question mark")
Q("standard atmosphere: T at 30,000 ft", "aero_isa_properties", "T", h="30000 ft")
Q("standard atmosphere: T at 30,000 ft?", "aero_isa_properties", "T", h="30000 ft")
Q("ISA: pressure at 5 km", "aero_isa_properties", "p", h="5 km")
Q("For my flight training: escape speed at 300 km altitude", "aero_escape_speed", "v_esc", h="300 km")
Q("orbit homework: period at 500 km", "aero_circular_orbit", "T", h="500 km")
Q("ISA: a at 9 km?", "aero_isa_properties", "a", h="9 km")
Q("standard atmosphere: a at 30,000 ft", "aero_isa_properties", "a", h="30000 ft")
Q("what is a at 9 km in the ISA?", "aero_isa_properties", "a", h="9 km")
R("bielliptic vs hohmann: 300 km to 40000 km via 100000 km, total delta-v?", OUT_OF_SCOPE)
R("hohmann or bi-elliptic from 300 km to 40000 km via 100000 km: what is the total dv?", OUT_OF_SCOPE)
R("300 km to 40000 km via 100000 km, bi-elliptic compared with hohmann: total dv?", OUT_OF_SCOPE)
Q("bi-elliptic from 300 km to 40000 km via 100000 km: total dv of the hohmann transfer?", "aero_bielliptic_transfer",
  "dv_hohmann", h1="300 km", h2="40000 km", hb="100000 km")
R("what speed gives Mach 0.8 at 300 km?", OUT_OF_SCOPE)
R("at 300 km, what speed gives a Mach number of 0.8?", OUT_OF_SCOPE)
R("what orbital speed for Mach 0.8 at 300 km?", OUT_OF_SCOPE)
section("people's voices: greetings, context, numbers that are no input, typing noise")
# standard atmosphere
Q("Hi there! I'm a student pilot. What's the air density at 8,000 ft in the standard atmosphere? Thanks a lot!",
  "aero_isa_properties", "rho", h="8000 ft")
Q("My professor gave us this: Problem 3.2 - find the ISA temperature at 7 km. Show your work.",
  "aero_isa_properties", "T", h="7 km")
Q("In 2023 we flew at 10 km (32,808 ft). What was the standard pressure up there?", "aero_isa_properties", "p",
  h="10 km")
Q("WHAT IS THE SPEED OF SOUND AT 11 KM IN THE ISA", "aero_isa_properties", "a", h="11 km")
Q("speed of sound at10km isa?", "aero_isa_properties", "a", h="10 km")
Q("what is is the the density ratio at 3 km?", "aero_isa_properties", "sigma", h="3 km")
Q("Pressure ratio at 1.5k m, standard atmosphere.", "aero_isa_properties", "delta", h="1500 m")
Q("ISA temprature at 9 km?", "aero_isa_properties", "T", h="9 km")
Q("Density in kg m^-3 at 4 km, ISA, to 3 s.f. please.", "aero_isa_properties", "rho", h="4 km")
Q("Our A320 cruises at 37,000 ft. What is the standard air temperature there?", "aero_isa_properties", "T",
  h="37000 ft")
Q("The F-16 pilot climbed to 30,000 ft. What is the ISA density, in SI please?", "aero_isa_properties", "rho",
  h="30000 ft")
Q("Good morning. At 06:30 this morning we were at 5,000 ft. What's the standard pressure there?",
  "aero_isa_properties", "p", h="5000 ft")
Q("Viscosity of air at 2 km in the standard atmosphere? Thanks in advance.", "aero_isa_properties", "mu", h="2 km")
R("What altitude in the ISA has a speed of sound of 300 m/s?", OUT_OF_SCOPE)
R("ISA density at sea level and at 5 km: how many times denser is it at sea level?", OUT_OF_SCOPE)
R("What is the standard temperature at 2 km on a day 15 degrees warmer than ISA?", OUT_OF_SCOPE)
Q("Hello! Geopotential altitude for a geometric altitude of 50 km? cheers", "aero_geopotential_altitude", "H",
  h="50 km")
Q("gravity at 300 km altitude, m/s2 please", "aero_geopotential_altitude", "g", h="300 km")
R("At what altitude is gravity 9 m/s2?", OUT_OF_SCOPE)
Q("My barometer reads 85 kPa. What's the pressure altitude in ft? Thanks!", "aero_pressure_altitude", "h_ft",
  p="85 kPa")
Q("Static pressure 500 hPa, pressure altitude in metres?", "aero_pressure_altitude", "h", p="500 hPa")
Q("pressure altitude for 20 inHg static", "aero_pressure_altitude", "h", p="20 inHg")
R("What static pressure corresponds to a pressure altitude of 5,000 ft? I need it in hPa.", OUT_OF_SCOPE)
Q("Density altitude please: pressure altitude 5,000 ft, OAT 35 C. I'm flying a C172 with 2 people on board.",
  "aero_density_altitude", "h_rho_ft", hp="5000 ft", T="35 degC")
Q("pressure altitude 3000 ft, OAT 86 F: density altitude in ft?", "aero_density_altitude", "h_rho_ft",
  hp="3000 ft", T="86 degF")
Q("density altitude pressure altitude 4000ft oat 30c", "aero_density_altitude", "h_rho_ft", hp="4000 ft",
  T="30 degC")
R("What OAT gives a density altitude of 8000 ft at a pressure altitude of 5000 ft?", OUT_OF_SCOPE)
# flight condition
Q("Hey, quick one: Mach number at 250 m/s and 11 km? thx", "aero_flight_condition", "M", V="250 m/s", h="11 km")
Q("Mach at 450 kts TAS at FL350?", "aero_flight_condition", "M", V="450 kt", h="35000 ft")
Q("Our 737-800 is doing 460 kt true at 36,000 ft. Dynamic pressure?", "aero_flight_condition", "q", V="460 kt",
  h="36000 ft")
Q("Problem 2.7: a wing of chord 2 m flies at 100 m/s at 3 km. Find the Reynolds number.",
  "aero_flight_condition", "Re", V="100 m/s", h="3 km", L="2 m")
Q("EAS in knots for 300 kt TAS at 25,000 ft, please", "aero_flight_condition", "EAS_kt", V="300 kt",
  h="25000 ft")
Q("Mach number at 900 km/h at 10 km (32,808 ft)?", "aero_flight_condition", "M", V="900 km/h", h="10 km")
Q("dynamic pressure 200m/s 5km", "aero_flight_condition", "q", V="200 m/s", h="5 km")
Q("Mach nubmer at 250 m/s, 10 km?", "aero_flight_condition", "M", V="250 m/s", h="10 km")
R("What true airspeed gives Mach 0.8 at 10 km?", OUT_OF_SCOPE)
R("Dynamic pressure at 200 m/s at sea level and at 10 km: how much lower is it up high?", OUT_OF_SCOPE)
R("What altitude gives a dynamic pressure of 10 kPa at 200 m/s?", OUT_OF_SCOPE)
# airspeeds
Q("Student pilot here. I'm flying 120 KTAS at 6,500 ft pressure altitude. What's my CAS in knots?",
  "aero_calibrated_airspeed", "CAS_kt", V="120 kt", hp="6500 ft")
Q("CAS 250 kts at FL100, what's TAS? in knots please", "aero_true_airspeed_from_calibrated", "TAS_kt",
  CAS="250 kt", hp="10000 ft")
Q("True airspeed for 300 KCAS at 35,000 ft? We're in a 777 with 300 passengers.",
  "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="300 kt", hp="35000 ft")
Q("Mach number at 280 KCAS, FL 310?", "aero_true_airspeed_from_calibrated", "M", CAS="280 kt", hp="31000 ft")
R("What CAS do I need for 450 kt TAS and Mach 0.78?", OUT_OF_SCOPE)
Q("pitot total 110 kPa, static 100 kPa, mach?", "aero_mach_from_pitot", "M", p="100 kPa", pt="110 kPa")
Q("Pitot reads 30 psi total, static port 14.7 psi. Mach number please.", "aero_mach_from_pitot", "M",
  p="14.7 psi", pt="30 psi")
R("What total pressure does the pitot read at Mach 0.8 with a static pressure of 50 kPa?", OUT_OF_SCOPE)
Q("Total temperature at 300 m/s when it's 220 K outside? Thanks", "aero_total_temperature", "T0", V="300 m/s",
  T="220 K")
Q("Ram temperature rise at 250 m/s, static temp -50 C", "aero_total_temperature", "dT", V="250 m/s", T="-50 degC")
R("TAT 260 K, SAT 230 K: what's my airspeed?", OUT_OF_SCOPE)
# aerodynamics
Q("Homework 4, Q1: NACA 2412 at 6 degrees angle of attack. Thin airfoil lift coefficient? Show your work.",
  "aero_naca4_thin_airfoil", "CL", m=0.02, p=0.4, alpha="6 deg")
Q("zero-lift angle of a NACA 4415, thin airfoil theory, at 2 deg", "aero_naca4_thin_airfoil", "alpha_L0_deg",
  m=0.04, p=0.4, alpha="2 deg")
Q("naca 2412 alpha 4 deg, cm about c/4?", "aero_naca4_thin_airfoil", "Cm_c4", m=0.02, p=0.4, alpha="4 deg")
R("What angle of attack gives CL 0.5 on a NACA 2412?", OUT_OF_SCOPE)
Q("Elliptic wing AR 10 at 4 deg: CL? thanks!", "aero_elliptic_wing_lifting_line", "CL", AR=10, alpha="4 deg")
Q("Induced angle of attack, elliptic wing, aspect ratio 7, alpha 6 degrees?", "aero_elliptic_wing_lifting_line",
  "alpha_i_deg", AR=7, alpha="6 deg")
R("What aspect ratio gives an induced drag coefficient of 0.01 at 5 degrees?", OUT_OF_SCOPE)
Q("Critical Mach for Cp min of -0.5 using Karman-Tsien please", "aero_critical_mach", "M_cr", Cp0=-0.5,
  rule="karman-tsien")
R("Laitone rule, low-speed Cp min -0.6: critical Mach?", OUT_OF_SCOPE)
R("What minimum Cp gives a critical Mach number of 0.75?", OUT_OF_SCOPE)
# performance
Q("Hi all, a Cessna 172 (1,111 kg, 16.2 m²) with CLmax 1.6 at sea level. Stall speed in knots?",
  "aero_stall_speed", "V_stall_kt", W="1111 kg-wt", S="16.2 m^2", CLmax=1.6, h="0 m")
Q("stall speed W 10 kN S 15 m2 CLmax 1.5 at 2000 m, in m/s", "aero_stall_speed", "V_stall", W="10 kN",
  S="15 m^2", CLmax=1.5, h="2000 m")
R("What CLmax gives a stall speed of 50 kt with 1,000 kg and 15 m² at sea level?", OUT_OF_SCOPE)
R("Stall speed at sea level and at 10,000 ft for 1,000 kg, 15 m², CLmax 1.5: how much higher at 10,000 ft?",
  OUT_OF_SCOPE)
Q("Wing loading of a 2,500 lb plane with 174 sq ft wing, in psf?", "aero_wing_loading", "wing_loading_psf",
  W="2500 lb", S="174 ft^2")
Q("wing loading 1.5k kg, 20 m2, kg/m2", "aero_wing_loading", "wing_loading_kg_m2", W="1500 kg-wt", S="20 m^2")
R("What wing area gives a wing loading of 100 kg/m² for a 1,500 kg aircraft?", OUT_OF_SCOPE)
Q("Lift coefficient for level flight: 60 kN, 30 m2, 120 m/s at 3 km. Thanks.", "aero_level_flight_lift_coefficient",
  "CL", W="60 kN", S="30 m^2", V="120 m/s", h="3 km")
R("What speed gives CL 0.5 in level flight with 60 kN and 30 m² at 3 km?", OUT_OF_SCOPE)
Q("Induced drag: W 50 kN, S 25 m², 100 m/s, sea level, AR 8, e 0.8. In newtons please.", "aero_induced_drag",
  "Di", W="50 kN", S="25 m^2", V="100 m/s", h="0 m", AR=8, e=0.8)
Q("CD0 0.02 AR 8 e 0.8: max L/D?", "aero_drag_polar_optimum", "LD_max", CD0=0.02, AR=8, e=0.8)
Q("What CL gives the best L/D with CD0 0.025, AR 7, e 0.85? Thanks!", "aero_drag_polar_optimum", "CL_md",
  CD0=0.025, AR=7, e=0.85)
R("What CD0 gives an L/D max of 20 with AR 8 and e 0.8?", OUT_OF_SCOPE)
Q("Min drag speed: 50 kN, 25 m², sea level, CD0 0.02, AR 8, e 0.8", "aero_min_drag_power_speeds", "V_md",
  W="50 kN", S="25 m^2", h="0 m", CD0=0.02, AR=8, e=0.8)
Q("glide range from 10,000 ft with L/D 12, in km", "aero_glide_range", "range_km", dh="10000 ft", LD=12)
Q("Engine out at 5,000 ft AGL, L/D 9, 65 kts best glide. How long until I touch down?", "aero_glide_range",
  "time", dh="5000 ft", LD=9, V="65 kt")
R("What L/D do I need to glide 20 km from 2,000 m?", OUT_OF_SCOPE)
R("How high do I need to be to glide 10 NM with L/D 10?", OUT_OF_SCOPE)
Q("Turn radius at 120 kts, 30 deg bank?", "aero_level_turn_bank", "R", V="120 kt", phi="30 deg")
Q("load factor 2g at 250 kt, turn radius in m", "aero_level_turn_load_factor", "R", V="250 kt", n=2)
Q("I fly a Cessna 152 at 90 kt in a 45° bank. Rate of turn in deg/s please.", "aero_level_turn_bank",
  "omega_deg", V="90 kt", phi="45 deg")
R("What bank angle gives a turn radius of 500 m at 100 kt?", OUT_OF_SCOPE)
R("What speed gives a 1,000 m radius at 30 degrees of bank?", OUT_OF_SCOPE)
Q("Time to climb 0 to 10,000 ft, RC0 1,500 ft/min, absolute ceiling 15,000 ft?", "aero_time_to_climb", "t_min",
  RC0="1500 ft/min", Hc="15000 ft", h1="0 ft", h2="10000 ft")
Q("Wind triangle: TAS 100 kts, course 360, wind from 270 at 20 kts. Heading?", "aero_wind_triangle",
  "heading_deg", TAS="100 kt", course="0 deg", wind_from="270 deg", wind_speed="20 kt")
Q("TAS 140 kt, course 045, wind 090 at 25 kt, ground speed?", "aero_wind_triangle", "GS_kt", TAS="140 kt",
  course="45 deg", wind_from="90 deg", wind_speed="25 kt")
R("What TAS do I need for a 150 kt ground speed on course 090 with wind from 270 at 20 kt?", OUT_OF_SCOPE)
Q("Breguet range: 230 m/s, TSFC 0.6 /h, L/D 16, 75 t down to 60 t. In km please, thanks!",
  "aero_breguet_range_jet", "R_km", V="230 m/s", c="0.6 1/h", LD=16, W0="75 t-wt", W1="60 t-wt")
Q("Our 737 (2 crew, 150 pax): 230 m/s, tsfc 0.6/h, L/D 17, 70 t to 58 t. Range km?", "aero_breguet_range_jet",
  "R_km", V="230 m/s", c="0.6 1/h", LD=17, W0="70 t-wt", W1="58 t-wt")
R("Breguet: what L/D do I need for 5,000 km at 230 m/s, tsfc 0.6/h, 75 t to 60 t?", OUT_OF_SCOPE)
Q("Jet endurance: tsfc 0.7 /h, L/D 15, 60 t to 50 t, hours?", "aero_breguet_endurance_jet", "E_h", c="0.7 1/h",
  LD=15, W0="60 t-wt", W1="50 t-wt")
Q("Prop range, eta 0.8, c 0.45 lb/(hp*h), L/D 12, 3,000 lb to 2,600 lb, km?", "aero_breguet_range_prop", "R_km",
  eta=0.8, c="0.45 lb/(hp*h)", LD=12, W0="3000 lb", W1="2600 lb")
Q("Fuel for 2000 km at 220 m/s, tsfc 0.6/h, L/D 15, takeoff weight 60 t? Mass of fuel in kg.",
  "aero_jet_fuel_for_range", "mf", R="2000 km", V="220 m/s", c="0.6 1/h", LD=15, W0="60 t-wt")
Q("Takeoff roll: W 50 kN, S 25 m2, sea level, T 15 kN, mu 0.02, CL 0.6, CD 0.05, VLO 60 m/s. Problem 6.1.",
  "aero_takeoff_ground_roll", "s", W="50 kN", S="25 m^2", h="0 m", T="15 kN", mu=0.02, CL=0.6, CD=0.05,
  VLO="60 m/s")
Q("Landing roll: 500 kN, 120 m2, sea level, touchdown 70 m/s, mu 0.4, CL 0.1, CD 0.08. Time on the ground?",
  "aero_landing_ground_roll", "t", W="500 kN", S="120 m^2", h="0 m", VTD="70 m/s", mu=0.4, CL=0.1, CD=0.08)
Q("Max rate of climb of a jet: W 90 kN, S 30 m2, 2 km, T 20 kN, CD0 0.02, AR 7, e 0.85. In ft/min please.",
  "aero_max_rate_of_climb_jet", "RC_max", W="90 kN", S="30 m^2", h="2 km", T="20 kN", CD0=0.02, AR=7, e=0.85)
Q("Steepest climb angle for that jet: W 90 kN, S 30 m2, at 2 km, thrust 20 kN, CD0 0.02, AR 7, e 0.85?",
  "aero_max_climb_angle_jet", "gamma_max_deg", W="90 kN", S="30 m^2", h="2 km", T="20 kN", CD0=0.02, AR=7,
  e=0.85)
Q("Service ceiling in ft: W 25 t, S 50 m2, T0 60 kN, CD0 0.021, AR 8, e 0.82", "aero_service_ceiling_jet", "h_s_ft",
  W="25 t-wt", S="50 m^2", T0="60 kN", CD0=0.021, AR=8, e=0.82)
R("What thrust gives an absolute ceiling of 40,000 ft for W 25 t, S 50 m², CD0 0.021, AR 8, e 0.82?",
  OUT_OF_SCOPE)
# compressible flow
Q("Hi! Isentropic flow at Mach 2: what's T0/T? Thank you!", "aero_isentropic_flow", "T0_T", M=2)
Q("From my 2019 exam: p0/p at M = 1.5, isentropic.", "aero_isentropic_flow", "p0_p", M=1.5)
Q("isentropic flow mach 2.5 gamma 1.3 area ratio", "aero_isentropic_flow", "A_Astar", M=2.5, gamma=1.3)
Q("A/A* at M 3, to 4 s.f.", "aero_isentropic_flow", "A_Astar", M=3)
R("What Mach number gives T0/T = 1.8?", OUT_OF_SCOPE)
Q("Normal shock, M1 = 2.5. Downstream Mach? Show your work please.", "aero_normal_shock", "M2", M1=2.5)
Q("normal shock at mach 3, p2/p1", "aero_normal_shock", "p2_p1", M1=3)
Q("Stagnation pressure ratio across a normal shock at M 2 (Problem 8.4)?", "aero_normal_shock", "p02_p01", M1=2)
Q("NORMAL SHOCK M1 1.8 TEMPERATURE RATIO", "aero_normal_shock", "T2_T1", M1=1.8)
R("What upstream Mach number gives a downstream Mach of 0.6 behind a normal shock?", OUT_OF_SCOPE)
Q("Normal shock with a pressure ratio of 10: upstream Mach?", "aero_normal_shock_from_pressure_ratio", "M1",
  p21=10)
Q("Oblique shock: M 2.5, wedge 15 deg, weak solution. Wave angle?", "aero_oblique_shock", "beta_deg", M1=2.5,
  theta="15 deg", branch="weak")
Q("oblique shock M1=3, deflection 20°, p2/p1?", "aero_oblique_shock", "p2_p1", M1=3, theta="20 deg")
Q("Oblique shock with wave angle 40 deg at Mach 2.5: deflection angle?", "aero_oblique_shock_from_wave_angle",
  "theta_deg", M1=2.5, beta="40 deg")
R("What Mach number gives a 45 degree wave angle for a 15 degree wedge?", OUT_OF_SCOPE)
Q("Max deflection angle at M 3?", "aero_max_deflection_angle", "theta_max_deg", M1=3)
Q("Prandtl-Meyer function at M 2.5, in degrees", "aero_prandtl_meyer", "nu_deg", M=2.5)
Q("Expansion fan: M1 2, turn 10 deg. M2?", "aero_expansion_fan", "M2", M1=2, theta="10 deg")
Q("Expansion corner 15° at Mach 1.5: pressure ratio p2/p1?", "aero_expansion_fan", "p2_p1", M1=1.5,
  theta="15 deg")
R("What turning angle takes Mach 2 to Mach 3 in an expansion fan?", OUT_OF_SCOPE)
Q("Mach for nu = 20 deg?", "aero_mach_from_prandtl_meyer", "M", nu="20 deg")
Q("Supersonic Mach for an area ratio of 2.5?", "aero_mach_from_area_ratio", "M", ar=2.5, regime="supersonic")
Q("subsonic mach number at A/A* 1.5", "aero_mach_from_area_ratio", "M", ar=1.5, regime="subsonic")
R("Mach for an area ratio of 2?", MISSING, "aero_mach_from_area_ratio", ar=2)
Q("Mach number for p0/p = 5?", "aero_mach_from_pressure_ratio", "M", pr=5)
Q("Fanno flow at M 0.5: 4fL*/D?", "aero_fanno_flow", "fLD", M=0.5)
Q("Rayleigh flow, M 0.5: T0/T0*?", "aero_rayleigh_flow", "T0_T0star", M=0.5)
Q("rayleigh flow M=2 p/p*", "aero_rayleigh_flow", "p_pstar", M=2)
R("What Mach number has a Fanno 4fL*/D of 0.3?", OUT_OF_SCOPE)
# nozzles
Q("Choked mass flow: p0 1 MPa, T0 300 K, throat 10 cm². kg/s please", "aero_choked_mass_flow", "mdot", p0="1 MPa",
  T0="300 K", A="10 cm^2")
Q("Mass flow through a choked throat of 0.01 m2 with 500 kPa and 400 K stagnation, helium gamma 1.67, R 2077",
  "aero_choked_mass_flow", "mdot", p0="500 kPa", T0="400 K", A="0.01 m^2", gamma=1.67, R="2077 J/(kg*K)")
R("What stagnation pressure gives 2 kg/s through a 10 cm² throat at 300 K?", OUT_OF_SCOPE)
Q("CD nozzle, pc 1 MPa, back pressure 500 kPa, area ratio 2.5. Where is the shock, As/At?",
  "aero_nozzle_normal_shock", "As_At", pc="1 MPa", pb="500 kPa", eps=2.5)
Q("nozzle pc 1 MPa, pb 700 kPa, eps 3: exit mach", "aero_nozzle_normal_shock", "Me", pc="1 MPa", pb="700 kPa",
  eps=3)
R("What back pressure puts the shock at the exit with pc 1 MPa and eps 3?", OUT_OF_SCOPE)
# orbits
Q("Hello! What's the orbital speed of the ISS at 420 km? Thanks.", "aero_circular_orbit", "v", h="420 km")
Q("Period of a circular orbit at 35,786 km in hours?", "aero_circular_orbit", "T", h="35786 km")
Q("circular orbit 500km period in minutes", "aero_circular_orbit", "T_min", h="500 km")
Q("How many revs per day at 800 km? Launched in 2021 with 3 satellites.", "aero_circular_orbit", "revs_per_day",
  h="800 km")
R("What altitude gives an orbital speed of 7 km/s?", OUT_OF_SCOPE)
R("Circular orbit at 400 km and at 600 km: what's the difference in speed?", OUT_OF_SCOPE)
Q("Altitude for a 100 min orbital period, km?", "aero_altitude_for_period", "h_km", T="100 min")
Q("Orbit with a period of 12 h: altitude?", "aero_altitude_for_period", "h", T="12 h")
Q("escape velocity from 200 km altitude", "aero_escape_speed", "v_esc", h="200 km")
Q("Escape speed at sea level, km/s please", "aero_escape_speed", "v_esc", h="0 km")
Q("Δv from circular to escape at 500 km?", "aero_escape_speed", "dv", h="500 km")
Q("Sun-synchronous inclination at 600 km? Thanks!", "aero_sun_synchronous_inclination", "i_deg", h="600 km")
Q("SSO at 700km inclination", "aero_sun_synchronous_inclination", "i_deg", h="700 km")
Q("Nodal regression: 98 deg, perigee 700 km, apogee 700 km. deg/day?", "aero_j2_nodal_regression",
  "raan_rate_deg_day", hp="700 km", ha="700 km", i="98 deg")
Q("apsidal rotation, perigee 500 km, apogee 2000 km, i 30 deg, deg per day", "aero_j2_apsidal_rotation",
  "argp_rate_deg_day", hp="500 km", ha="2000 km", i="30 deg")
Q("Coverage half-angle for a satellite at 1000 km, min elevation 5 deg?", "aero_satellite_coverage",
  "lambda_deg", h="1000 km", eps_min="5 deg")
Q("Nadir angle at the edge of coverage, 600 km altitude, 10° mask?", "aero_satellite_coverage", "nadir_deg",
  h="600 km", eps_min="10 deg")
R("What altitude gives a coverage half-angle of 20 degrees?", OUT_OF_SCOPE)
Q("Bi-elliptic from 7000 km... sorry, from 500 km altitude to 50,000 km altitude via 100,000 km. Total delta-v?",
  "aero_bielliptic_transfer", "dv", h1="500 km", h2="50000 km", hb="100000 km")
Q("bielliptic 400 km to 40,000 km, intermediate 80,000 km, transfer time in days", "aero_bielliptic_transfer",
  "t_days", h1="400 km", h2="40000 km", hb="80000 km")
Q("Lambert problem, problem 5.3 from Curtis: r1 = (7000, 0, 0) km, r2 = (0, 8000, 0) km, tof 45 min. Transfer angle?",
  "aero_lambert_problem", "dtheta_deg", r1=[7000, 0, 0], r2=[0, 8000, 0], tof="45 min")
# rotors
Q("Helicopter hovering: 20 kN thrust, rotor 12 m diameter, sea level density 1.225. Induced velocity? Thanks!",
  "aero_actuator_disk_hover", "v_i", T="20 kN", D="12 m", rho="1.225 kg/m^3")
Q("My drone (4 rotors) hovers, thrust 50 N, disk diameter 0.5 m, rho 1.2 kg/m3: ideal power in W?",
  "aero_actuator_disk_hover", "P_ideal", T="50 N", D="0.5 m", rho="1.2 kg/m^3")
Q("hover ideal power T 10kN D 10m rho 1.225", "aero_actuator_disk_hover", "P_ideal", T="10 kN", D="10 m",
  rho="1.225 kg/m^3")
R("What rotor diameter gives an induced velocity of 10 m/s for 20 kN at sea level density?", OUT_OF_SCOPE)
Q("Propeller in forward flight: 2000 N, 60 m/s, D 1.8 m, rho 1.1. Ideal efficiency?",
  "aero_actuator_disk_forward", "eta_ideal", T="2000 N", V="60 m/s", D="1.8 m", rho="1.1 kg/m^3")
Q("Actuator disk forward flight T 3 kN V 40 m/s D 2 m rho 1.225: ideal power in kW", "aero_actuator_disk_forward",
  "P_ideal", T="3 kN", V="40 m/s", D="2 m", rho="1.225 kg/m^3")
# re-entry
Q("Ballistic coefficient of a 1,500 kg capsule with CD 1.3 and 3 m² frontal area? Cheers", "aero_ballistic_coefficient",
  "beta", m="1500 kg", CD=1.3, A="3 m^2")
Q("ballistic coeff m 500kg cd 1.2 a 2m2", "aero_ballistic_coefficient", "beta", m="500 kg", CD=1.2, A="2 m^2")
R("What area gives a ballistic coefficient of 400 kg/m² for 1,000 kg and CD 1.2?", OUT_OF_SCOPE)
Q("Peak deceleration in g for entry: m 1000 kg, CD 1.2, A 3 m2, 7.5 km/s, 6 deg", "aero_ballistic_entry_peak_deceleration",
  "n_max", m="1000 kg", CD=1.2, A="3 m^2", VE="7.5 km/s", gamma_e="6 deg")
Q("At what altitude does the peak deceleration occur? m 2 t, CD 1.3, A 4 m², VE 7.8 km/s, gamma 10°",
  "aero_ballistic_entry_peak_deceleration", "h_peak", m="2 t", CD=1.3, A="4 m^2", VE="7.8 km/s",
  gamma_e="10 deg")
Q("Entry velocity at 40 km: 800 kg, CD 1, A 1.5 m², entering at 7 km/s, 4°", "aero_ballistic_entry_velocity",
  "V", m="800 kg", CD=1, A="1.5 m^2", VE="7 km/s", gamma_e="4 deg", h="40 km")
R("What entry angle gives a peak deceleration of 8 g for 1,000 kg, CD 1.2, 3 m², 7.5 km/s?", OUT_OF_SCOPE)
# rockets
Q("Hi! Rocket with Isp 300 s, 10 t wet, 3 t dry. Delta-v? Thanks in advance.", "aero_rocket_delta_v", "dv",
  Isp="300 s", m0="10 t", mf="3 t")
Q("Tsiolkovsky: Isp 450 s, mass ratio from 100 t to 25 t, dv in km/s please", "aero_rocket_delta_v", "dv",
  Isp="450 s", m0="100 t", mf="25 t")
Q("Falcon 9 upper stage (1 engine): Isp 348 s, 116 t to 4.5 t. Delta v?", "aero_rocket_delta_v", "dv",
  Isp="348 s", m0="116 t", mf="4.5 t")
Q("dv isp 300s m0 2e3 kg mf 800 kg", "aero_rocket_delta_v", "dv", Isp="300 s", m0="2000 kg", mf="800 kg")
R("What Isp do I need for 4 km/s with a mass ratio of 3?", OUT_OF_SCOPE)
R("What dry mass gives 3 km/s with Isp 300 s from 10 t?", OUT_OF_SCOPE)
Q("How much propellant for 2 km/s with Isp 320 s and 500 kg dry?", "aero_propellant_for_delta_v", "mp",
  dv="2 km/s", Isp="320 s", mf="500 kg")
Q("propellant for dv 3 km/s isp 300 s dry 1 t: mass ratio?", "aero_propellant_for_delta_v", "R", dv="3 km/s",
  Isp="300 s", mf="1 t")
Q("Gravity loss: Isp 250 s, 1000 kg to 400 kg, burn 30 s vertical?", "aero_delta_v_gravity_loss", "loss",
  Isp="250 s", m0="1000 kg", mf="400 kg", tb="30 s")
Q("Vertical launch, Isp 200 s, 20 kg to 12 kg, burn 5 s. Max altitude?", "aero_vertical_rocket_trajectory",
  "h_max", Isp="200 s", m0="20 kg", mf="12 kg", tb="5 s")
Q("Model rocket: Isp 80 s, 0.5 kg to 0.45 kg, 2 s burn. Burnout speed? My kid (8 years old) wants to know.",
  "aero_vertical_rocket_trajectory", "v_b", Isp="80 s", m0="0.5 kg", mf="0.45 kg", tb="2 s")
Q("3 identical stages, total dv 9 km/s, Isp 300 s, structural coefficient 0.1: payload fraction?",
  "aero_identical_stages_payload", "payload_fraction", n=3, dv="9 km/s", Isp="300 s", eps=0.1)
Q("Two stages: Isp 300 s and 350 s, m0 50 t and 15 t, mf 20 t and 5 t. Total delta-v?",
  "aero_multistage_delta_v", "dv", Isp=[300, 350], m0=[50000, 15000], mf=[20000, 5000])
Q("Optimal staging: dv 8 km/s, Isp 300 s and 400 s, eps 0.1 and 0.1, payload 2 t. Gross mass?",
  "aero_optimal_staging", "m0", Isp=[300, 400], eps=[0.1, 0.1], dv="8 km/s", m_pl="2 t")
# rocket propulsion
Q("Rocket thrust: mdot 100 kg/s, ve 3000 m/s, perfectly expanded. Force in kN?", "aero_rocket_thrust", "F_kN",
  mdot="100 kg/s", ve="3000 m/s")
Q("thrust mdot 250 kg/s ve 2.8 km/s pe 70 kPa pa 101 kPa Ae 1.2 m2, total thrust?", "aero_rocket_thrust", "F",
  mdot="250 kg/s", ve="2.8 km/s", pe="70 kPa", pa="101 kPa", Ae="1.2 m^2")
Q("Isp of a motor with mdot 2 kg/s and ve 2,500 m/s?", "aero_rocket_thrust", "Isp", mdot="2 kg/s", ve="2500 m/s")
R("What mass flow gives 1 MN of thrust at 3,000 m/s exhaust?", OUT_OF_SCOPE)
Q("c-star: Tc 3500 K, Mw 22 g/mol, gamma 1.2. Thanks!", "aero_characteristic_velocity", "c_star", Tc="3500 K",
  Mw="22 g/mol", gamma=1.2)
Q("Exhaust velocity: Tc 3000 K, M 20 kg/kmol, k 1.25, pc 5 MPa, pe 100 kPa", "aero_ideal_exhaust_velocity", "ve",
  Tc="3000 K", Mw="20 kg/kmol", gamma=1.25, pc="5 MPa", pe="100 kPa")
Q("Optimum expansion ratio, gamma 1.25, pc 7 MPa, sea level 101.325 kPa?", "aero_optimum_area_ratio", "eps",
  gamma=1.25, pc="7 MPa", pa="101.325 kPa")
Q("Thrust coefficient: gamma 1.2, eps 10, pc 7 MPa, pa 101 kPa. Also show your work.", "aero_thrust_coefficient",
  "CF", gamma=1.2, eps=10, pc="7 MPa", pa="101 kPa")
Q("Engine: pc 7 MPa, Tc 3300 K, Mw 24 g/mol, gamma 1.22, At 0.1 m2, eps 15, pa 101 kPa. Mass flow?",
  "aero_rocket_engine_performance", "mdot", pc="7 MPa", Tc="3300 K", Mw="24 g/mol", gamma=1.22, At="0.1 m^2",
  eps=15, pa="101 kPa")
Q("Throat area for 200 kN: pc 5 MPa, Tc 3200 K, Mw 23 g/mol, gamma 1.2, eps 10, pa 101 kPa",
  "aero_throat_area_for_thrust", "At", F="200 kN", pc="5 MPa", Tc="3200 K", Mw="23 g/mol", gamma=1.2, eps=10,
  pa="101 kPa")
R("What chamber pressure gives 200 kN with a 0.05 m² throat?", OUT_OF_SCOPE)
# stability
Q("Neutral point: h_ac 0.25, a_w 5, a_t 4, St/S 0.2, lt/c 3, deps 0.4, cg at 0.3. Where is it?",
  "aero_neutral_point", "h_n", h_ac=0.25, a_w=5, a_t=4, St_S=0.2, lt_c=3, deps=0.4, h_cg=0.3)
R("Where must the cg go for a 10% static margin with h_ac 0.25, a_w 5, a_t 4, St/S 0.2, lt/c 3, deps 0.4?",
  OUT_OF_SCOPE)

# two states, two questions, numbers of the story, typing noise
R("Temperature at sea level and at 5 km in the ISA?", OUT_OF_SCOPE)
R("How many times denser is the air at sea level than at 5 km?", OUT_OF_SCOPE)
R("ISA pressure before and after climbing from 2 km to 6 km?", OUT_OF_SCOPE)
R("What is the ISA density at 3 km, and what is the speed of sound at 8 km?", OUT_OF_SCOPE)
R("Mach number at 250 m/s at 5 km and at 11 km?", OUT_OF_SCOPE)
R("Orbital period at 400 km and at 800 km?", OUT_OF_SCOPE)
R("Stall speed for 1,000 kg and 1,200 kg, 15 m², CLmax 1.5, sea level?", OUT_OF_SCOPE)
R("Normal shock at Mach 2 and at Mach 3: p2/p1 for both?", OUT_OF_SCOPE)
R("Delta-v with Isp 300 s and with Isp 350 s, 10 t to 4 t?", OUT_OF_SCOPE)
Q("We did 4 laps of the pattern at 1,500 ft. Standard density up there?", "aero_isa_properties", "rho",
  h="1500 ft")
Q("At 14:45 local we were level at 9,000 ft. What's the ISA temperature at that altitude?", "aero_isa_properties",
  "T", h="9000 ft")
Q("Our 3 students want the ISA pressure at 2 km. Thanks!", "aero_isa_properties", "p", h="2 km")
Q("Chapter 2, exercise 14: standard atmosphere pressure at 12 km?", "aero_isa_properties", "p", h="12 km")
Q("My 2 kids asked: how fast is sound at 10,000 m in the standard atmosphere?", "aero_isa_properties", "a",
  h="10000 m")
Q("ISA density at 3 km, given to 4 significant figures please", "aero_isa_properties", "rho", h="3 km")
Q("Density ratio at 2e3 m, ISA", "aero_isa_properties", "sigma", h="2000 m")
Q("isa temp at 5000m??", "aero_isa_properties", "T", h="5000 m")
Q("ISA PRESSURE AT 8 KM PLEASE", "aero_isa_properties", "p", h="8 km")
Q("speed of sound at 5 km, , ISA", "aero_isa_properties", "a", h="5 km")
Q("temperature ratio at 1/2 km in the standard atmosphere?", "aero_isa_properties", "theta", h="0.5 km")
Q("On 12 May our glider reached 4,200 m. What was the standard air density there?", "aero_isa_properties", "rho",
  h="4200 m")
Q("Hi, 2 quick questions. First: the ISA temperature at 6 km? (the second one later)", "aero_isa_properties", "T",
  h="6 km")
R("What is the sea-level density and what is the density at 3 km? Also the ratio.", OUT_OF_SCOPE)
Q("Mach number for 480 kts at FL390, our 747 with 416 seats", "aero_flight_condition", "M", V="480 kt",
  h="39000 ft")
Q("dynamic pressure at 150 kts, 5000 ft, in Pa", "aero_flight_condition", "q", V="150 kt", h="5000 ft")
Q("Reynolds number for a 1.5 m chord at 60 m/s at 1 km? This is for lab 3.", "aero_flight_condition", "Re",
  V="60 m/s", h="1 km", L="1.5 m")
Q("mach 250m/s 10km", "aero_flight_condition", "M", V="250 m/s", h="10 km")
Q("In 2022 I flew 500 km/h at 3 km. What was my Mach number?", "aero_flight_condition", "M", V="500 km/h",
  h="3 km")
R("What altitude gives Mach 0.8 at 240 m/s?", OUT_OF_SCOPE)
Q("Stall speed for 2,400 lb, 174 ft^2, CLmax 1.6 at sea level - our club has 6 of these. In knots.",
  "aero_stall_speed", "V_stall_kt", W="2400 lb", S="174 ft^2", CLmax=1.6, h="0 m")
Q("stall speed W 1.2k kg S 16 m2 CLmax 1.5 sea level", "aero_stall_speed", "V_stall", W="1200 kg-wt", S="16 m^2",
  CLmax=1.5, h="0 m")
Q("turn radius 150 kts 45 deg bank, in NM", "aero_level_turn_bank", "R", V="150 kt", phi="45 deg")
Q("Rate of turn at 100 kt, 30 degree bank. We have 2 people on board.", "aero_level_turn_bank", "omega_deg",
  V="100 kt", phi="30 deg")
R("What climb angle gives a load factor of 8 at 200 m/s?", OUT_OF_SCOPE)
R("What entry angle gives a load factor of 3 at 150 m/s?", OUT_OF_SCOPE)
Q("glide range from 3 km with L/D 15, km please. Plane number 7.", "aero_glide_range", "range_km", dh="3 km",
  LD=15)
Q("Glide: L/D 20, height 1.5k m. Distance in NM?", "aero_glide_range", "range", dh="1500 m", LD=20)
R("How far can I glide from 5,000 ft with L/D 10 and from 8,000 ft with L/D 12?", OUT_OF_SCOPE)
Q("Time to climb from 2,000 ft to 8,000 ft, RC0 1,200 ft/min, ceiling 16,000 ft, for my 1978 Cherokee",
  "aero_time_to_climb", "t", RC0="1200 ft/min", Hc="16000 ft", h1="2000 ft", h2="8000 ft")
Q("Isentropic flow M=2.5: p0/p, thanks. (Q7, 2018 paper)", "aero_isentropic_flow", "p0_p", M=2.5)
Q("normal shock mach 2.2 downstream mach, 3 s.f.", "aero_normal_shock", "M2", M1=2.2)
Q("NORMAL SHOCK M1=3 P02/P01", "aero_normal_shock", "p02_p01", M1=3)
Q("oblique shock M1 2 wedge 10 deg beta", "aero_oblique_shock", "beta_deg", M1=2, theta="10 deg")
R("Normal shock: M1 2, and what if M1 were 3? p2/p1 in each case", OUT_OF_SCOPE)
Q("prandtl meyer angle at mach 3 in deg", "aero_prandtl_meyer", "nu_deg", M=3)
Q("Orbit at 550 km (Starlink has ~4,000 of them): orbital speed?", "aero_circular_orbit", "v", h="550 km")
Q("Period of an orbit at 2e3 km altitude, minutes", "aero_circular_orbit", "T_min", h="2000 km")
Q("circular orbit 400km speed km/s", "aero_circular_orbit", "v", h="400 km")
R("What's the period of an orbit at 400 km, and its speed at 800 km?", OUT_OF_SCOPE)
Q("escape velocity from 1000km up, thx", "aero_escape_speed", "v_esc", h="1000 km")
Q("Sun-sync incl. at 500 km? Launch on 3 March.", "aero_sun_synchronous_inclination", "i_deg", h="500 km")
R("Escape speed at 300 km and at 600 km: which is bigger and by how much?", OUT_OF_SCOPE)
Q("Rocket dv: isp 300 s, m0 50 t, mf 20 t. 1 engine, 2 crew.", "aero_rocket_delta_v", "dv", Isp="300 s",
  m0="50 t", mf="20 t")
Q("DELTA V ISP 320 S 8 T TO 3 T", "aero_rocket_delta_v", "dv", Isp="320 s", m0="8 t", mf="3 t")
Q("delta v, Isp 280s, 2.5k kg wet, 1k kg dry", "aero_rocket_delta_v", "dv", Isp="280 s", m0="2500 kg",
  mf="1000 kg")
R("Delta-v for Isp 300 s from 10 t to 4 t, and how much propellant is that?", OUT_OF_SCOPE)
R("Rocket: Isp 300 s, burns from 10 t to 4 t. Before and after the burn, what's the mass ratio?", OUT_OF_SCOPE)
Q("Ballistic coefficient: 2 t capsule, CD 1.4, area 4 m2. Mission number 12.", "aero_ballistic_coefficient",
  "beta", m="2 t", CD=1.4, A="4 m^2")
Q("hover power for 5 kN thrust, 6 m rotor, 1.225 kg m^-3", "aero_actuator_disk_hover", "P_ideal", T="5 kN",
  D="6 m", rho="1.225 kg/m^3")
Q("Wing loading of a 1.1k kg plane, 16 m2 wing", "aero_wing_loading", "wing_loading", W="1100 kg-wt",
  S="16 m^2")
Q("Critical Mach, Cp0 = -0.45, Prandtl Glauert. 1 of 3 questions in my HW.", "aero_critical_mach", "M_cr",
  Cp0=-0.45, rule="prandtl-glauert")
Q("c* Tc 3200K Mw 22 g/mol gamma 1.2", "aero_characteristic_velocity", "c_star", Tc="3200 K", Mw="22 g/mol",
  gamma=1.2)
Q("Geopotential altitude at 20km geometric", "aero_geopotential_altitude", "H", h="20 km")
Q("pressure altitude, static 75 kPa, ft", "aero_pressure_altitude", "h_ft", p="75 kPa")
Q("Density altitude: PA 6,000 ft, OAT 25 °C, runway 09/27 is 3,000 ft long", "aero_density_altitude", "h_rho_ft",
  hp="6000 ft", T="25 degC")
Q("Mach from pitot: total 50 kPa, static 30 kPa. Probe number 2.", "aero_mach_from_pitot", "M", p="30 kPa",
  pt="50 kPa")
Q("TAS from CAS 150 kts at 8000ft pressure alt", "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="150 kt",
  hp="8000 ft")
Q("total temp 200 m/s static 250 K", "aero_total_temperature", "T0", V="200 m/s", T="250 K")
Q("Expansion fan, M1 = 1.8, theta 12 deg: M2 (Problem 9.13)", "aero_expansion_fan", "M2", M1=1.8, theta="12 deg")

# =====================================================================================
section("terse questions: the asked noun after the values, a capability's acronym before them")
Q("ISA 11 km temperature", "aero_isa_properties", "T", h="11 km")
Q("ISA 11 km density", "aero_isa_properties", "rho", h="11 km")
Q("standard atmosphere 11 km temperature", "aero_isa_properties", "T", h="11 km")
Q("temperature ISA 11 km", "aero_isa_properties", "T", h="11 km")
Q("ISA 11 km temperature ratio", "aero_isa_properties", "theta", h="11 km")
Q("normal shock M 2 pressure ratio", "aero_normal_shock", "p2_p1", M1=2)
Q("circular orbit 400 km period", "aero_circular_orbit", "T", h="400 km")
Q("stall W 10 kN S 15 m2 CLmax 1.5 sea level speed", "aero_stall_speed", "V_stall", W="10 kN", S="15 m^2",
  CLmax=1.5, h="0 m")
R("stall W 10 kN S 15 m2 CLmax 1.5 speed", MISSING, "aero_stall_speed", W="10 kN", S="15 m^2", CLmax=1.5)

# =====================================================================================
section("a heading set off by a comma, dash or semicolon; two results asked at once; ratios of two results; a "
        "condition of the optimum the capability gives for one kind of aircraft")
for heading in ("standard atmosphere,", "standard atmosphere -", "standard atmosphere --", "standard atmosphere;",
                "ISA,", "ISA -", "ISA;"):
    Q(f"{heading} T at 9 km", "aero_isa_properties", "T", h="9 km")
Q("standard atmosphere, pressure at 5 km", "aero_isa_properties", "p", h="5 km")
Q("standard atmosphere - pressure at 5 km?", "aero_isa_properties", "p", h="5 km")
Q("standard atmosphere; a at 9 km", "aero_isa_properties", "a", h="9 km")
Q("ISA, a at 9 km", "aero_isa_properties", "a", h="9 km")
Q("standard atmosphere, temperature ratio at 9 km", "aero_isa_properties", "theta", h="9 km")
Q("ISA - density ratio at 6000 m", "aero_isa_properties", "sigma", h="6000 m")
Q("circular orbit, period at 400 km", "aero_circular_orbit", "T", h="400 km")
Q("circular orbit - period at 400 km", "aero_circular_orbit", "T", h="400 km")
Q("normal shock, p2/p1 at M 2", "aero_normal_shock", "p2_p1", M1=2)
Q("normal shock - M2 at M1 2", "aero_normal_shock", "M2", M1=2)
R("escape speed from 300 km, the circular speed there", OUT_OF_SCOPE)
R("escape speed from 300 km and the circular speed there", OUT_OF_SCOPE)
R("escape speed and circular speed at 300 km", OUT_OF_SCOPE)
R("what are the escape speed and the circular speed at 300 km?", OUT_OF_SCOPE)
R("circular speed at 300 km, and the escape speed?", OUT_OF_SCOPE)
R("escape speed at 300 km, also the orbital period", OUT_OF_SCOPE)
R("ratio of L/D at minimum power to maximum L/D, CD0 0.02, AR 10, e 0.8", OUT_OF_SCOPE)
R("ratio of maximum L/D to L/D at minimum power, CD0 0.02, AR 10, e 0.8", OUT_OF_SCOPE)
R("L/D at minimum power over maximum L/D, CD0 0.02, AR 10, e 0.8", OUT_OF_SCOPE)
R("L/D at minimum power to maximum L/D ratio, CD0 0.02, AR 10, e 0.8", OUT_OF_SCOPE)
R("escape speed over circular speed at 300 km", OUT_OF_SCOPE)
R("ratio of escape speed to circular speed at 300 km", OUT_OF_SCOPE)
R("period and speed of a circular orbit at 400 km", OUT_OF_SCOPE)
R("ISA at 5 km: temperature and density?", OUT_OF_SCOPE)
R("standard atmosphere at 8 km: pressure and temperature", OUT_OF_SCOPE)
Q("ISA at 5 km: the temperature, not the density", "aero_isa_properties", "T", h="5 km")
Q("ratio of T0 to T at M 2", "aero_isentropic_flow", "T0_T", M=2)
Q("L/D for maximum range, CD0 0.02, AR 10, e 0.8", "aero_drag_polar_optimum", "LD_mr", CD0=0.02, AR=10, e=0.8)
Q("CL for maximum range, CD0 0.02, AR 10, e 0.8", "aero_drag_polar_optimum", "CL_mr", CD0=0.02, AR=10, e=0.8)
Q("lift coefficient for best range, CD0 0.02, AR 10, e 0.8", "aero_drag_polar_optimum", "CL_mr", CD0=0.02, AR=10,
  e=0.8)
Q("lift-to-drag ratio for maximum range, CD0 0.025, AR 8, e 0.85", "aero_drag_polar_optimum", "LD_mr", CD0=0.025,
  AR=8, e=0.85)
Q("what L/D do I get at max range? CD0 0.025, AR 8, e 0.85", "aero_drag_polar_optimum", "LD_mr", CD0=0.025, AR=8,
  e=0.85)
Q("CD0 0.03, AR 6, e 0.75: L/D at best range", "aero_drag_polar_optimum", "LD_mr", CD0=0.03, AR=6, e=0.75)
Q("CD0 0.03, AR 6, e 0.75: L/D at minimum drag", "aero_drag_polar_optimum", "LD_max", CD0=0.03, AR=6, e=0.75)
Q("CD0 0.03, AR 6, e 0.75: L/D for minimum power", "aero_drag_polar_optimum", "LD_mp", CD0=0.03, AR=6, e=0.75)
Q("jet: L/D for maximum range, CD0 0.02, AR 10, e 0.8", "aero_drag_polar_optimum", "LD_mr", CD0=0.02, AR=10, e=0.8)
Q("L/D for maximum range of a jet, CD0 0.02, AR 10, e 0.8", "aero_drag_polar_optimum", "LD_mr", CD0=0.02, AR=10,
  e=0.8)
Q("L/D for best jet range, CD0 0.02, AR 10, e 0.8", "aero_drag_polar_optimum", "LD_mr", CD0=0.02, AR=10, e=0.8)
Q("CL for minimum power, CD0 0.02, AR 10, e 0.8", "aero_drag_polar_optimum", "CL_mp", CD0=0.02, AR=10, e=0.8)


# =====================================================================================
section("framed messages: exercise numbers, a year of the story, corrections, sign-offs")
Q("From my 2019 exam: what is the ISA pressure at 5 km?", "aero_isa_properties", "p", h="5 km")
Q("Ex. 2.14 - escape speed at 300 km altitude?", "aero_escape_speed", "v_esc", h="300 km")
Q("Page 42, chapter 3: rocket thrust in kN: mdot 120 kg/s, ve 3100 m/s", "aero_rocket_thrust", "F_kN",
  mdot="120 kg/s", ve="3100 m/s")
Q("Chapter 7, question 12: load factor in a 60 degree bank at 150 kt", "aero_level_turn_bank", "n", V="150 kt",
  phi="60 deg")
Q("temperature at 8000 m in the ISA? (Problem 8.4)", "aero_isa_properties", "T", h="8000 m")
Q("(Problem 8.4) Stagnation pressure ratio p02/p01 for a normal shock at Mach 3", "aero_normal_shock", "p02_p01",
  M1=3)
Q("Load factor in a 60 degree bank at 150 kt. Problem 6.1.", "aero_level_turn_bank", "n", V="150 kt",
  phi="60 deg")
Q("Q3) rocket thrust in kN: mdot 120 kg/s, ve 3100 m/s. Thanks in advance! - Priya", "aero_rocket_thrust", "F_kN",
  mdot="120 kg/s", ve="3100 m/s")
Q("Question 5: escape speed at 300 km altitude? Best regards, Dr. K. Lee", "aero_escape_speed", "v_esc",
  h="300 km")
Q("What's the ISA temperature at 5 km, sorry I meant 6 km", "aero_isa_properties", "T", h="6 km")
Q("ISA temperature at 5 km - make that 6 km", "aero_isa_properties", "T", h="6 km")
Q("ISA density at 5 km, sorry, from 6 km?", "aero_isa_properties", "rho", h="6 km")
Q("11 km ISA temperature", "aero_isa_properties", "T", h="11 km")
Q("9 km ISA density?", "aero_isa_properties", "rho", h="9 km")
Q("For my flight training: temperature at 8000 m in the ISA?", "aero_isa_properties", "T", h="8000 m")
Q("escape speed at 300 km altitude? Sent from my iPhone", "aero_escape_speed", "v_esc", h="300 km")
Q("load factor in a 60 degree bank at 150 kt :-( Cheers, Tom", "aero_level_turn_bank", "n", V="150 kt",
  phi="60 deg")
Q("ISA pressure at 5 km 😅 thx!!", "aero_isa_properties", "p", h="5 km")
R("From my 2019 exam: what is the ISA pressure? (Problem 8.4)", MISSING)
R("Chapter 7, question 12: what is the escape speed? Cheers, Tom", MISSING)
R("Ex. 2.14 - load factor in a bank at 150 kt. Problem 6.1.", MISSING)
Q("ISA temperature at 5 km, sorry I meant the density", "aero_isa_properties", "rho", h="5 km")
R("Page 42: rocket thrust in kN with mdot 120 kg/s. Make that 130 kg/s.", MISSING)
Q("My daughter asked me the escape speed at 300 km altitude.", "aero_escape_speed", "v_esc", h="300 km")
Q("My son (8 years old) asked me what the escape speed at 300 km altitude is.", "aero_escape_speed", "v_esc",
  h="300 km")
R("My daughter asked me the escape speed.", MISSING)
Q("I fly a 2 year old drone; what is the speed of sound at 9 km?", "aero_isa_properties", "a", h="9 km")
Q("air density at 1500 m altitude? we are 2 in a small plane", "aero_isa_properties", "rho", h="1500 m")
Q("I am 14. What is the density at 3 km?", "aero_isa_properties", "rho", h="3 km")
Q("My friend asked me the density at 3 km, she is 12.", "aero_isa_properties", "rho", h="3 km")
Q("Our instructor asked us the ISA temperature at 9 km; we were 3 in the cockpit.", "aero_isa_properties", "T",
  h="9 km")
Q("Reynolds number for a 1.5 m chord at 60 m/s at sea level? It is for my 3rd year project.",
  "aero_flight_condition", "Re", V="60 m/s", h="0 m", L="1.5 m")
Q("speed of sound at 9 km, 1st time asking", "aero_isa_properties", "a", h="9 km")

# =====================================================================================
section("messages: context around the question, values of the story, a stated value beside the asked one")
# standard atmosphere
Q("We're building a glider for a school project. Span is 15 m. What's the air density at 2 km in the standard "
  "atmosphere? not sure if I did this right", "aero_isa_properties", "rho", h="2 km")
Q("I know the density at 5 km is 0.736; what's the temperature there?", "aero_isa_properties", "T", h="5 km")
Q("The density at 4 km is 0.819 kg/m³ according to my table. What's the pressure there in the ISA?",
  "aero_isa_properties", "p", h="4 km")
Q("Speed of sound at 5 km is 320 m/s. What's the Mach number of 250 m/s there?", "aero_flight_condition", "M",
  V="250 m/s", h="5 km")
R("how much lower is the pressure at 8 km than at 2 km", OUT_OF_SCOPE)
R("At sea level the pressure is 101,325 Pa. how much lower is it at 3 km?", OUT_OF_SCOPE)
R("how much colder is it at 10 km than at sea level in the ISA?", OUT_OF_SCOPE)
R("By how much does the speed of sound drop between sea level and 11 km?", OUT_OF_SCOPE)
Q("flying our club's 1978 cessna at 6500 ft today. whats the standard temp up there", "aero_isa_properties", "T",
  h="6500 ft")
Q("FL180, ISA. what's the pressure?", "aero_isa_properties", "p", h="18000 ft")
# A day stated against the standard one: the standard temperature at the pressure altitude plus the difference.
Q("ISA+15 at FL100, what's the actual air density?", "aero_density_altitude", "rho", hp="10000 ft",
  T=f"{phys.isa(phys.si('10000 ft'))[0] + 15} K")
R("ISA+15 at FL100. What's the speed of sound?", OUT_OF_SCOPE)
R("what's the OAT at FL200 if it's ISA+10?", OUT_OF_SCOPE)
Q("speed of sound at 35k ft isa pls", "aero_isa_properties", "a", h="35000 ft")
Q("density at half a km in the ISA?", "aero_isa_properties", "rho", h="500 m")
Q("what is the the temperature at 3.5 km standard atmosphere", "aero_isa_properties", "T", h="3.5 km")
Q("Temperature at eleven thousand metres in the standard atmosphere?", "aero_isa_properties", "T", h="11000 m")
Q("how much is the pressure at 2e3 m isa", "aero_isa_properties", "p", h="2000 m")
R("At what height does the ISA temperature reach -30 °C?", OUT_OF_SCOPE)
R("What altitude gives an ISA density of 0.5 kg/m3?", OUT_OF_SCOPE)
Q("Problem 1 (a): The standard atmosphere. A balloon of 3 m diameter rises to 4 km. Find the density there.",
  "aero_isa_properties", "rho", h="4 km")
Q("Hi, my sister flies gliders. Her record is 9,200 m. What is the ISA pressure ratio there?",
  "aero_isa_properties", "delta", h="9200 m")
R("Density at 5 km is 0.736 kg/m3 in the ISA. At what altitude is it half of that?", OUT_OF_SCOPE)
Q("wats the density at 3 km isa", "aero_isa_properties", "rho", h="3 km")
Q("temp at 25,000ft ISA??", "aero_isa_properties", "T", h="25000 ft")
Q("pressure at 8km isa thx", "aero_isa_properties", "p", h="8 km")
Q("Could you tell me what the temperature is at 5 km in the standard atmosphere? I know the density there is "
  "0.736 kg/m3.", "aero_isa_properties", "T", h="5 km")
Q("speed of sound at FL350 isa", "aero_isa_properties", "a", h="35000 ft")
Q("We cruise at FL 390 on the 2nd leg. Standard density?", "aero_isa_properties", "rho", h="39000 ft")
Q("Standard density at 4 km on flight 2 of 5?", "aero_isa_properties", "rho", h="4 km")
Q("ISA density at 4 km, we did 2 legs today", "aero_isa_properties", "rho", h="4 km")
Q("pressure altitude 4,000 ft and 30 degrees outside on leg 2: density altitude?", "aero_density_altitude",
  "h_rho_ft", hp="4000 ft", T="30 degC")
Q("density at eight thousand feet in the standard atmosphere?", "aero_isa_properties", "rho", h="8000 ft")
Q("On the 2nd leg we climbed to 12,000 ft. ISA temperature up there?", "aero_isa_properties", "T", h="12000 ft")
Q("What static pressure will I see at FL250 on a standard day?", "aero_isa_properties", "p", h="25000 ft")
# geopotential altitude
Q("For my thesis (chapter 3), I need the geopotential height for a geometric altitude of 25 km.",
  "aero_geopotential_altitude", "H", h="25 km")
R("geometric altitude for geopotential 30 km?", OUT_OF_SCOPE)
Q("gravity at 1,000 km up? the ISS is at about 400 but I want 1000", "aero_geopotential_altitude", "g",
  h="1000 km")
R("How much weaker is gravity at 400 km than at the surface, in percent?", OUT_OF_SCOPE)
# pressure altitude
Q("QNH doesn't matter here I think. Static pressure outside is 700 hPa. What's the pressure altitude in ft?",
  "aero_pressure_altitude", "h_ft", p="700 hPa")
Q("the static port reads 9.5 psi, what pressure altitude is that? thanks in advance", "aero_pressure_altitude",
  "h", p="9.5 psi")
Q("We measured 80 kPa static on flight 3 of 5. Pressure altitude?", "aero_pressure_altitude", "h", p="80 kPa")
# density altitude
Q("Field elevation 4,500 ft, altimeter set to 29.92 shows 4,800 ft. OAT is 32°C. What's the DA?",
  "aero_density_altitude", "h_rho_ft", hp="4800 ft", T="32 degC")
Q("its a hot day, 38 degrees celsius, and pressure altitude is 2000 ft. density altitude in feet?",
  "aero_density_altitude", "h_rho_ft", hp="2000 ft", T="38 degC")
Q("Density altitude at 6000 ft pressure altitude and ISA+20?", "aero_density_altitude", "h_rho_ft", hp="6000 ft",
  T=f"{phys.isa(phys.si('6000 ft'))[0] + 20} K")
Q("pressure altitude 5k ft, OAT 25C, what's the actual air density? our 1978 cessna feels sluggish",
  "aero_density_altitude", "rho", hp="5000 ft", T="25 degC")
R("Density altitude is 8000 ft and OAT is 30 °C. What's the pressure altitude?", OUT_OF_SCOPE)
Q("OAT minus 10 C, pressure alt 12,000 ft. density alt?", "aero_density_altitude", "h_rho_ft", hp="12000 ft",
  T="-10 degC")
R("QNH 1023 hPa, field elevation 1200 ft, OAT 30 °C. What's the density altitude?", OUT_OF_SCOPE)
Q("DA at PA 6000 ft and OAT 25 C?", "aero_density_altitude", "h_rho_ft", hp="6000 ft", T="25 degC")
# flight condition
Q("We're testing a drone at 1,500 m. It flies 30 m/s and the wing chord is 0.25 m. Reynolds number?",
  "aero_flight_condition", "Re", V="30 m/s", h="1500 m", L="0.25 m")
Q("mach number at 250 kts true at FL200? the 2nd leg of our trip", "aero_flight_condition", "M", V="250 kt",
  h="20000 ft")
Q("I know the speed of sound at 10 km is 299 m/s. What is the dynamic pressure at 250 m/s there?",
  "aero_flight_condition", "q", V="250 m/s", h="10 km")
R("how much higher is the Mach number at 10 km than at sea level for 250 m/s?", OUT_OF_SCOPE)
Q("dynamic pressure at 1.5k ft and 120 kt true?", "aero_flight_condition", "q", V="120 kt", h="1500 ft")
Q("how much is the reynolds number if the wing have chord 1.5 m and we fly 60 m/s at sea level",
  "aero_flight_condition", "Re", V="60 m/s", h="0 m", L="1.5 m")
R("What speed gives a Reynolds number of 5 million with a 1 m chord at sea level?", OUT_OF_SCOPE)
R("Which TAS gives a dynamic pressure of 20 kPa at 5 km?", OUT_OF_SCOPE)
Q("EAS for a true airspeed of four hundred knots at thirty thousand feet?", "aero_flight_condition", "EAS_kt",
  V="400 kt", h="30000 ft")
Q("mach at 480 ktas fl370", "aero_flight_condition", "M", V="480 kt", h="37000 ft")
Q("At 2e3 m, flying 80 m/s: dynamic pressure?", "aero_flight_condition", "q", V="80 m/s", h="2000 m")
Q("dynamic presure at 150 m/s 3km", "aero_flight_condition", "q", V="150 m/s", h="3 km")
Q("Mach number at two hundred metres per second at five kilometres?", "aero_flight_condition", "M",
  V="200 m/s", h="5 km")
Q("Reynolds no. at 50m/s, 1km, chord 1.1m", "aero_flight_condition", "Re", V="50 m/s", h="1 km", L="1.1 m")
Q("Flight 3 of 5 today: at 2,500 m we flew 45 m/s. Dynamic pressure?", "aero_flight_condition", "q",
  V="45 m/s", h="2500 m")
# airspeeds
Q("Flying at FL240 with 380 KTAS, OAT -33 C. what would the ASI show (CAS)?", "aero_calibrated_airspeed",
  "CAS_kt", V="380 kt", hp="24000 ft", T="-33 degC")
Q("Pitot-static question: TAS 200 m/s at 6 km pressure altitude. What impact pressure does the pitot sense?",
  "aero_calibrated_airspeed", "qc", V="200 m/s", hp="6 km")
Q("KTAS 140 at 9500 ft PA, OAT -2 C: CAS?", "aero_calibrated_airspeed", "CAS_kt", V="140 kt", hp="9500 ft",
  T="-2 degC")
Q("ok so 140 KIAS (assume no instrument error) at 7500 ft pressure alt, oat 10c. TAS?",
  "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="140 kt", hp="7500 ft", T="10 degC")
Q("Our 1978 Cessna 172 indicated 105 KCAS on the 2nd leg at 8,500 ft pressure altitude. True airspeed in knots?",
  "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="105 kt", hp="8500 ft")
Q("CAS 300 kt, FL350, ISA. mach?", "aero_true_airspeed_from_calibrated", "M", CAS="300 kt", hp="35000 ft")
R("Mach 0.78 at FL350: what is the calibrated airspeed?", OUT_OF_SCOPE)
Q("Ive got 250 KCAS at FL250. TAS please. ISA day.", "aero_true_airspeed_from_calibrated", "TAS_kt",
  CAS="250 kt", hp="25000 ft")
Q("indicated 120 kts (ignore errors) at 3000 ft pressure altitude, OAT 30C. true airspeed?",
  "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="120 kt", hp="3000 ft", T="30 degC")
Q("what's the TAS for 180 KCAS at 12,000 ft, oat -5°C? we're in a 1978 cessna 210",
  "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="180 kt", hp="12000 ft", T="-5 degC")
Q("FL100, OAT +5. CAS 150 kt, what's my true airspeed?", "aero_true_airspeed_from_calibrated", "TAS_kt",
  CAS="150 kt", hp="10000 ft", T="5 degC")
Q("Our wind tunnel has a pitot tube. It reads 130 kPa total and the wall tap reads 100 kPa static. Tunnel "
  "number 2 by the way. Mach?", "aero_mach_from_pitot", "M", p="100 kPa", pt="130 kPa")
R("Mach 0.6, static pressure 50 kPa. What total pressure should the pitot read?", OUT_OF_SCOPE)
Q("static 40 kPa and total 55 kPa (the exercise also says T = 250 K but I don't think we need it). Mach number?",
  "aero_mach_from_pitot", "M", p="40 kPa", pt="55 kPa")
Q("Mach from pitot: total 80 kPa, static 50 kPa, gas gamma 1.4. The tunnel is 30 cm wide.",
  "aero_mach_from_pitot", "M", p="50 kPa", pt="80 kPa")
Q("SAT -50 C, TAS 240 m/s. What does the TAT probe read?", "aero_total_temperature", "T0", V="240 m/s",
  T="-50 degC")
Q("How much warmer is the stagnation temperature than the static at 300 m/s if the air is 220 K?",
  "aero_total_temperature", "dT", V="300 m/s", T="220 K")
R("TAT 250 K and static temp 220 K, what's my speed?", OUT_OF_SCOPE)
R("stagnation temp at mach 2 if static temp is 220 K?", OUT_OF_SCOPE)
# airfoils, wings and stability
Q("For our RC plane we chose a NACA 2412. Span is 1.2 m. What's the lift coefficient at 5 degrees, thin airfoil "
  "theory?", "aero_naca4_thin_airfoil", "CL", m=0.02, p=0.4, alpha="5 deg")
R("zero lift angle of a naca 4415?", MISSING, "aero_naca4_thin_airfoil", m=0.04, p=0.4)
Q("naca 6409 at 2 deg, Cm about quarter chord?", "aero_naca4_thin_airfoil", "Cm_c4", m=0.06, p=0.4,
  alpha="2 deg")
R("NACA 2412 thin airfoil: what angle gives CL 0.8?", OUT_OF_SCOPE)
Q("Our glider (span 15 m, aspect ratio 20) flies at 6 degrees from zero lift. Induced drag coefficient, elliptic "
  "loading?", "aero_elliptic_wing_lifting_line", "CDi", AR=20, alpha="6 deg")
Q("elliptic wing AR 7 alpha 3 deg, what's the induced angle?", "aero_elliptic_wing_lifting_line", "alpha_i_deg",
  AR=7, alpha="3 deg")
R("Elliptic wing with AR 8 and CL 0.6: induced drag coefficient?", OUT_OF_SCOPE)
Q("elliptic wing with aspect ratio of eight, alpha five degrees: CL?", "aero_elliptic_wing_lifting_line", "CL",
  AR=8, alpha="5 deg")
Q("The 2nd wing we tested has AR 10. At 4 deg, lift curve slope per rad of an elliptic wing?",
  "aero_elliptic_wing_lifting_line", "CL_alpha", AR=10, alpha="4 deg")
Q("Airfoil min Cp at low speed is -0.6. Using Karman-Tsien, critical Mach?", "aero_critical_mach", "M_cr",
  Cp0=-0.6, rule="karman-tsien")
Q("min Cp -0.5, prandtl glauert, Mcr?", "aero_critical_mach", "M_cr", Cp0=-0.5, rule="prandtl-glauert")
R("Critical Mach 0.7: what's the low-speed minimum Cp?", OUT_OF_SCOPE)
Q("Stability homework: h_ac 0.25, a_w 5.0, a_t 4.0, tail area ratio 0.25, tail arm 3.5 chords, de/da 0.35, cg at "
  "0.28. Where's the neutral point?", "aero_neutral_point", "h_n", h_ac=0.25, a_w=5.0, a_t=4.0, St_S=0.25,
  lt_c=3.5, deps=0.35, h_cg=0.28)
# aircraft performance
Q("Business jet homework: W 80 kN, wing 30 m², sea level thrust 25 kN, CD0 0.02, AR 8, e 0.8. The previous part "
  "asked the stall speed with CLmax 1.5, but now: absolute ceiling?", "aero_absolute_ceiling_jet", "h_abs",
  W="80 kN", S="30 m^2", T0="25 kN", CD0=0.02, AR=8, e=0.8)
Q("service ceiling in ft: W 80 kN, S 30 m2, T0 25 kN, CD0 .02, AR 8, e .8", "aero_service_ceiling_jet", "h_s_ft",
  W="80 kN", S="30 m^2", T0="25 kN", CD0=0.02, AR=8, e=0.8)
Q("Jet with L/D 16, TSFC 0.6 per hour, starts at 70 t and ends at 55 t. how long can it loiter in hours? (its the "
  "2nd leg)", "aero_breguet_endurance_jet", "E_h", c="0.6 1/h", LD=16, W0="70 t-wt", W1="55 t-wt")
Q("A 737 cruises at 450 kt with L/D 17, TSFC 0.6 /h. It weighs 70,000 kg at the start and 58,000 kg at the end. "
  "How far does it go, km? not sure about units", "aero_breguet_range_jet", "R_km", V="450 kt", c="0.6 1/h",
  LD=17, W0="70000 kg-wt", W1="58000 kg-wt")
Q("Cessna-like plane: prop efficiency 0.8, SFC 0.45 lb/(hp*h), L/D 10, from 2400 lb to 2100 lb. range in km? "
  "flight 3 of 5", "aero_breguet_range_prop", "R_km", eta=0.8, c="0.45 lb/(hp*h)", LD=10, W0="2400 lb",
  W1="2100 lb")
Q("CD0 is 0.03 and AR 6 with e 0.75 — what's the best L/D? we have a 1978 Piper", "aero_drag_polar_optimum",
  "LD_max", CD0=0.03, AR=6, e=0.75)
Q("CD0 0.02, AR 10, e 0.85. what CL gives minimum power?", "aero_drag_polar_optimum", "CL_mp", CD0=0.02, AR=10,
  e=0.85)
R("Max L/D is 15 with AR 8 and e 0.8. What's CD0?", OUT_OF_SCOPE)
Q("L/D max for CD0 0.018, AR 12, e 0.9? sailplane-ish", "aero_drag_polar_optimum", "LD_max", CD0=0.018, AR=12,
  e=0.9)
Q("Engine out at 8,000 ft over terrain at 2,000 ft, glide ratio 9. How far can I glide?", "aero_glide_range",
  "range", dh="6000 ft", LD=9)
Q("Glider at 1.5 km with L/D 30 flying 25 m/s. How long until it lands (still air)?", "aero_glide_range", "time",
  dh="1.5 km", LD=30, V="25 m/s")
R("sink rate at L/D 20 and 90 km/h?", MISSING, "aero_glide_range", LD=20, V="90 km/h")
R("Glide ratio 12 and I need to glide 20 km. How high do I need to be?", OUT_OF_SCOPE)
Q("Glide: 2,000 m above the field, L/D 25. Distance in km?", "aero_glide_range", "range_km", dh="2000 m", LD=25)
Q("Glide range from 3000ft with L/D of 11.", "aero_glide_range", "range", dh="3000 ft", LD=11)
Q("Weight 12 kN (about 1200 kg), S 16 m², 50 m/s, sea level, AR 7.5, e 0.8: induced drag?", "aero_induced_drag",
  "Di", W="12 kN", S="16 m^2", V="50 m/s", h="0 m", AR=7.5, e=0.8)
Q("how much power goes into induced drag: W 50 kN, S 25 m², 100 m/s at 2 km, AR 8, e 0.8", "aero_induced_drag",
  "P_induced", W="50 kN", S="25 m^2", V="100 m/s", h="2 km", AR=8, e=0.8)
R("Total drag at 100 m/s: W 50 kN, S 25 m², 2 km, AR 8, e 0.8, CD0 0.02?", OUT_OF_SCOPE)
Q("We need to fly 2,500 km at 220 m/s. TSFC 0.7/h, L/D 14, takeoff weight 40 t. How much fuel (mass)?",
  "aero_jet_fuel_for_range", "mf", R="2500 km", V="220 m/s", c="0.7 1/h", LD=14, W0="40 t-wt")
Q("constant altitude cruise at 10 km: W from 500 kN to 400 kN, S 100 m², CL 0.45, CD 0.028, c 1.8e-5 kg/(N*s). "
  "range km?", "aero_jet_range_constant_altitude", "R_km", W0="500 kN", W1="400 kN", S="100 m^2", h="10 km",
  CL=0.45, CD=0.028, c="1.8e-5 kg/(N*s)")
Q("Landing roll: weight 60 kN, wing 30 m², airport elevation 1000 m, touchdown 40 m/s, mu 0.4, CL 0.2, CD 0.1. "
  "The runway is 1,200 m long. Distance?", "aero_landing_ground_roll", "s", W="60 kN", S="30 m^2", h="1000 m",
  VTD="40 m/s", mu=0.4, CL=0.2, CD=0.1)
Q("how much is the lift coefficient if the wing have 20 m2, the plane weigh 15 kN and fly 60 m/s at 1000 m",
  "aero_level_flight_lift_coefficient", "CL", W="15 kN", S="20 m^2", V="60 m/s", h="1000 m")
R("how much is the lift if the wing have 20 m2 and CL 0.5 at 60 m/s at sea level", OUT_OF_SCOPE)
Q("Level flight, 2,000 lb airplane, 150 sq ft wing, 100 kt TAS at 5000 ft. CL required?",
  "aero_level_flight_lift_coefficient", "CL", W="2000 lb", S="150 ft^2", V="100 kt", h="5000 ft")
R("How much more lift coefficient do I need at 5 km than at sea level for W 10 kN, S 15 m², 60 m/s?",
  OUT_OF_SCOPE)
Q("30 degree bank at 100 kts, whats my turn radius? practising steep turns in a 1978 Cessna",
  "aero_level_turn_bank", "R", V="100 kt", phi="30 deg")
Q("bank 45°, 120 kt, how many g do I pull?", "aero_level_turn_bank", "n", V="120 kt", phi="45 deg")
R("What bank gives a turn radius of 1 km at 150 kt?", OUT_OF_SCOPE)
Q("How long does a full 360 take at 60 degrees of bank and 200 kt?", "aero_level_turn_bank", "t_360", V="200 kt",
  phi="60 deg")
Q("level turn at 60 deg bank, 150 kts. load factor?", "aero_level_turn_bank", "n", V="150 kt", phi="60 deg")
Q("2.5 g turn at 180 kt — radius?", "aero_level_turn_load_factor", "R", V="180 kt", n=2.5)
Q("load factor 1.5 at 90 m/s: rate of turn in degrees per second?", "aero_level_turn_load_factor", "omega_deg",
  V="90 m/s", n=1.5)
Q("what bank angle for 2 g at 200 kt?", "aero_level_turn_load_factor", "phi_deg", V="200 kt", n=2)
Q("turn radius, 3 g, 400 kt", "aero_level_turn_load_factor", "R", V="400 kt", n=3)
Q("Fighter: weight 100 kN, wing 40 m², sea level, thrust 60 kN, CD0 0.02, AR 4, e 0.8. max climb angle? (the "
  "afterburner doubles the thrust but ignore that)", "aero_max_climb_angle_jet", "gamma_max_deg", W="100 kN",
  S="40 m^2", h="0 m", T="60 kN", CD0=0.02, AR=4, e=0.8)
Q("Max rate of climb at 5 km for W 200 kN, S 60 m², thrust 50 kN, CD0 0.02, AR 9, e 0.8? answer in m/s pls",
  "aero_max_rate_of_climb_jet", "RC_max", W="200 kN", S="60 m^2", h="5 km", T="50 kN", CD0=0.02, AR=9, e=0.8)
Q("Prop plane 10 kN, wing 15 m², 2000 m, 100 kW, prop eff 0.8, CD0 0.025, AR 8, e 0.8: max climb rate? We did "
  "this in class on tuesday", "aero_max_rate_of_climb_prop", "RC_max", W="10 kN", S="15 m^2", h="2000 m",
  P="100 kW", eta=0.8, CD0=0.025, AR=8, e=0.8)
Q("Minimum power speed for W 10 kN, S 15 m², sea level, CD0 0.025, AR 8, e 0.8?", "aero_min_drag_power_speeds",
  "V_mp", W="10 kN", S="15 m^2", h="0 m", CD0=0.025, AR=8, e=0.8)
Q("What's the minimum drag in N: W 10 kN S 15 m2 at 1 km, CD0 .025 AR 8 e .8", "aero_min_drag_power_speeds",
  "D_min", W="10 kN", S="15 m^2", h="1 km", CD0=0.025, AR=8, e=0.8)
Q("Prop endurance in hours: eta .85, c 0.25 kg/(kW*h), CL 0.9, CD 0.045, S 18 m², 2 km, 12 kN to 10 kN",
  "aero_prop_endurance_constant_altitude", "E_h", eta=0.85, c="0.25 kg/(kW*h)", CL=0.9, CD=0.045, S="18 m^2",
  h="2 km", W0="12 kN", W1="10 kN")
Q("Stall speed at sea level for a 1,000 kg plane with a 16 m² wing and CLmax 1.5? It's our club's 1978 Cessna.",
  "aero_stall_speed", "V_stall", W="1000 kg-wt", S="16 m^2", CLmax=1.5, h="0 m")
Q("stall speed in kts, W 2300 lbs, S 174 sq ft, CL max 1.6, at 5000 ft. we're 2 people on board",
  "aero_stall_speed", "V_stall_kt", W="2300 lb", S="174 ft^2", CLmax=1.6, h="5000 ft")
R("What CLmax do I need for a 50 kt stall speed with 1000 kg and 16 m²?", OUT_OF_SCOPE)
Q("Stall speed at 3000 m for a three and a half tonne aircraft, wing 25 m2, CLmax 1.8?", "aero_stall_speed",
  "V_stall", W="3.5 t-wt", S="25 m^2", CLmax=1.8, h="3000 m")
R("How much higher is the stall speed at 3000 m than at sea level for W 10 kN, S 15 m², CLmax 1.5?",
  OUT_OF_SCOPE)
R("stall speed is 50 kt at sea level. what is it at 5000 ft?", OUT_OF_SCOPE)
R("How heavy can the plane be for a stall speed of 50 kt with 16 m² and CLmax 1.6 at sea level?", OUT_OF_SCOPE)
Q("W 3.5 t, S 20 m², sea level, CLmax 1.4 — stall speed in knots?", "aero_stall_speed", "V_stall_kt",
  W="3.5 t-wt", S="20 m^2", CLmax=1.4, h="0 m")
Q("What's the stall speed for a weight of ten kilonewtons, wing area of fifteen square metres, CLmax of one point "
  "five, at sea level?", "aero_stall_speed", "V_stall", W="10 kN", S="15 m^2", CLmax=1.5, h="0 m")
Q("what is the the stall speed for W 12kN, S 16m2, CLmax 1.5 at sea level", "aero_stall_speed", "V_stall",
  W="12 kN", S="16 m^2", CLmax=1.5, h="0 m")
Q("I computed the wing loading as 750 N/m² for W 12 kN and S 16 m². What is the stall speed at sea level with "
  "CLmax 1.5?", "aero_stall_speed", "V_stall", W="12 kN", S="16 m^2", CLmax=1.5, h="0 m")
Q("Takeoff ground roll: W 12 kN, S 16 m², 1500 m elevation, thrust 3 kN, mu 0.03, CL 0.5, CD 0.06, liftoff at "
  "30 m/s. Runway is 800 m.", "aero_takeoff_ground_roll", "s", W="12 kN", S="16 m^2", h="1500 m", T="3 kN",
  mu=0.03, CL=0.5, CD=0.06, VLO="30 m/s")
R("How much longer is the takeoff roll at 2000 m than at sea level? W 12 kN, S 16 m², T 3 kN, mu 0.03, CL 0.5, "
  "CD 0.06, liftoff 30 m/s", OUT_OF_SCOPE)
Q("RC at sea level 1800 fpm, absolute ceiling 30,000 ft. time to climb from sea level to 10,000 ft in minutes?",
  "aero_time_to_climb", "t_min", RC0="1800 ft/min", Hc="30000 ft", h1="0 ft", h2="10000 ft")
Q("Flying a course of 090 at 110 kts TAS, wind is from 360 at 25 kts. Whats my ground speed? its the 2nd leg of "
  "3", "aero_wind_triangle", "GS_kt", TAS="110 kt", course="90 deg", wind_from="0 deg", wind_speed="25 kt")
Q("TAS 130 kt, course 180, wind 225 at 20 kt. what heading?", "aero_wind_triangle", "heading_deg", TAS="130 kt",
  course="180 deg", wind_from="225 deg", wind_speed="20 kt")
R("Ground speed 100 kt, TAS 120 kt, course 090: what is the wind?", OUT_OF_SCOPE)
Q("Our club's 1978 Cessna weighs 2,300 lb and has 174 sq ft. What's its wing loading in psf?",
  "aero_wing_loading", "wing_loading_psf", W="2300 lb", S="174 ft^2")
Q("wing loading in kg/m2 for a three and a half tonne plane with 20 m2 wing", "aero_wing_loading",
  "wing_loading_kg_m2", W="3.5 t-wt", S="20 m^2")
R("Wing loading 50 psf, wing area 170 sq ft. what's the weight?", OUT_OF_SCOPE)
Q("whats the wing loading, 1200 kg and 15 m2?", "aero_wing_loading", "wing_loading", W="1200 kg-wt",
  S="15 m^2")
Q("wing loading W=9kN S=12m2", "aero_wing_loading", "wing_loading", W="9 kN", S="12 m^2")
# rotors
Q("Our drone weighs 2 kg and has a 0.5 m rotor (just one, for simplicity). Ideal hover power at sea level density "
  "1.225?", "aero_actuator_disk_hover", "P_ideal", T="2 kg-wt", D="0.5 m", rho="1.225 kg/m^3")
Q("A helicopter of 3000 kg hovers where the air density is 1.0 kg/m3, rotor diameter 12 m. How much power "
  "ideally? Not sure if I did this right.", "aero_actuator_disk_hover", "P_ideal", T="3000 kg-wt", D="12 m",
  rho="1.0 kg/m^3")
R("Hover power 100 kW, rotor 10 m, sea level density 1.225: how heavy can the helicopter be?", OUT_OF_SCOPE)
R("What rotor diameter do I need for 50 kW ideal hover power at 1000 kg, density 1.225?", OUT_OF_SCOPE)
Q("rho 1.225, thrust 1000 N, rotor diameter 3 m, hover. induced velocity?", "aero_actuator_disk_hover", "v_i",
  T="1000 N", D="3 m", rho="1.225 kg/m^3")
Q("hover: 500 kg, 6 m rotor, density 1.1. whats the wake velocity far below?", "aero_actuator_disk_hover", "w",
  T="500 kg-wt", D="6 m", rho="1.1 kg/m^3")
Q("propeller thrust 2 kN at 60 m/s, diameter 1.8 m, air density 1.1: ideal efficiency?",
  "aero_actuator_disk_forward", "eta_ideal", T="2 kN", V="60 m/s", D="1.8 m", rho="1.1 kg/m^3")
# compressible flow
Q("Wind tunnel test section runs at Mach 2.5. What's T0/T there?", "aero_isentropic_flow", "T0_T", M=2.5)
Q("mach 1.5 isentropic, whats the density ratio rho0/rho?", "aero_isentropic_flow", "rho0_rho", M=1.5)
Q("p0/p = 7.82, Mach?", "aero_mach_from_pressure_ratio", "M", pr=7.82)
Q("What Mach number gives p0/p of 3?", "aero_mach_from_pressure_ratio", "M", pr=3)
R("What Mach number gives T0/T of 1.8?", OUT_OF_SCOPE)
Q("What Mach number gives an A/A* of 2.5 on the supersonic branch?", "aero_mach_from_area_ratio", "M", ar=2.5,
  regime="supersonic")
Q("isentropic flow mach 3: A/A*", "aero_isentropic_flow", "A_Astar", M=3)
Q("Nozzle exit-to-throat area ratio is 4 and the flow is supersonic there. Exit Mach number? (the chamber is at "
  "2 MPa, that's for the next part)", "aero_mach_from_area_ratio", "M", ar=4, regime="supersonic")
Q("A/A* 2 subsonic branch, mach?", "aero_mach_from_area_ratio", "M", ar=2, regime="subsonic")
Q("Prandtl-Meyer angle is 26.4 degrees. What Mach number is that?", "aero_mach_from_prandtl_meyer", "M",
  nu="26.4 deg")
Q("What's the largest wedge angle that keeps the shock attached at Mach 3?", "aero_max_deflection_angle",
  "theta_max_deg", M1=3)
Q("The inlet of our ramjet sees a normal shock at Mach 2.2. The inlet is 0.5 m wide. Whats the Mach behind the "
  "shock?", "aero_normal_shock", "M2", M1=2.2)
Q("normal shock M1 = 1.8: density ratio across?", "aero_normal_shock", "rho2_rho1", M1=1.8)
R("Mach behind a normal shock is 0.6, what was the upstream Mach?", OUT_OF_SCOPE)
R("What Mach number does a normal shock need for a downstream Mach of 0.5?", OUT_OF_SCOPE)
Q("i know the pressure ratio across a normal shock at mach 2 is 4.5. whats the temperature ratio?",
  "aero_normal_shock", "T2_T1", M1=2)
Q("The Mach number behind a normal shock at Mach 3 is 0.475. What's the density ratio?", "aero_normal_shock",
  "rho2_rho1", M1=3)
Q("normal shock at two point five Mach, total pressure ratio?", "aero_normal_shock", "p02_p01", M1=2.5)
Q("normal shock mach three: p2/p1?", "aero_normal_shock", "p2_p1", M1=3)
Q("normal shock at M1=2.5 whats the the M2", "aero_normal_shock", "M2", M1=2.5)
Q("The static pressure rises 6 times across a normal shock. Mach behind it?",
  "aero_normal_shock_from_pressure_ratio", "M2", p21=6)
Q("Across a normal shock the static pressure ratio is 10.33. upstream mach?",
  "aero_normal_shock_from_pressure_ratio", "M1", p21=10.33)
Q("Wedge of 15 deg in a Mach 3 stream. Pressure ratio across the oblique shock? (weak)", "aero_oblique_shock",
  "p2_p1", M1=3, theta="15 deg")
Q("mach 2, 10 deg deflection, strong shock solution: wave angle?", "aero_oblique_shock", "beta_deg", M1=2,
  theta="10 deg", branch="strong")
Q("oblique shock, M 2.5, deflection 12°, what's the Mn1?", "aero_oblique_shock", "Mn1", M1=2.5, theta="12 deg")
Q("Shock angle 35 degrees at Mach 2.8: downstream mach?", "aero_oblique_shock_from_wave_angle", "M2", M1=2.8,
  beta="35 deg")
Q("Which wedge angle gives a 40 degree shock at Mach 2?", "aero_oblique_shock_from_wave_angle", "theta_deg",
  M1=2, beta="40 deg")
Q("Flow at M 1.5 goes around a 20 deg expansion corner. Pressure ratio p2/p1?", "aero_expansion_fan", "p2_p1",
  M1=1.5, theta="20 deg")
Q("expansion fan M1 2, 10 degrees, whats nu2?", "aero_expansion_fan", "nu2_deg", M1=2, theta="10 deg")
Q("Adiabatic duct with friction, inlet Mach 0.3. fL*/D?", "aero_fanno_flow", "fLD", M=0.3)
Q("fanno flow M 2, p/p*?", "aero_fanno_flow", "p_pstar", M=2)
Q("Prandtl-Meyer function at Mach 2.5 in degrees? The expansion is on the top surface of a diamond airfoil.",
  "aero_prandtl_meyer", "nu_deg", M=2.5)
Q("Heat addition in a constant area duct (Rayleigh), M=0.4. p/p*?", "aero_rayleigh_flow", "p_pstar", M=0.4)
Q("Air tank at 600 kPa and 290 K vents through a choked 2 cm² hole. Mass flow? The tank is 1 m³.",
  "aero_choked_mass_flow", "mdot", p0="600 kPa", T0="290 K", A="2 cm^2")
Q("choked flow: p0 1 MPa, T0 500 K, throat 1 cm². massflow? (air)", "aero_choked_mass_flow", "mdot",
  p0="1 MPa", T0="500 K", A="1 cm^2")
Q("Nozzle: pc 500 kPa, back pressure 350 kPa, area ratio 3. Where's the shock, as As/At?",
  "aero_nozzle_normal_shock", "As_At", pc="500 kPa", pb="350 kPa", eps=3)
# orbits
Q("A satellite circles every 100 minutes. How high is it?", "aero_altitude_for_period", "h", T="100 min")
Q("orbit period of one and a half hours: altitude in km?", "aero_altitude_for_period", "h_km", T="1.5 h")
Q("Bi-elliptic transfer 500 km to 80,000 km via 150,000 km. Total delta v?", "aero_bielliptic_transfer", "dv",
  h1="500 km", h2="80000 km", hb="150000 km")
Q("The ISS is at about 420 km. How fast is it going?", "aero_circular_orbit", "v", h="420 km")
Q("how many orbits per day does a satellite at 550 km make? starlink ish", "aero_circular_orbit", "revs_per_day",
  h="550 km")
Q("Orbital speed at 400 km is 7.67 km/s. What is it at 800 km?", "aero_circular_orbit", "v", h="800 km")
R("how much longer is the orbital period at 800 km than at 400 km?", OUT_OF_SCOPE)
Q("The circular speed at 500 km is 7.6 km/s. What's the period?", "aero_circular_orbit", "T", h="500 km")
Q("circular orbit at 35,786 km altitude, period in hours?", "aero_circular_orbit", "T", h="35786 km")
Q("orbital period at 400km in minutes", "aero_circular_orbit", "T_min", h="400 km")
Q("circular orbit period at 500km altitude in min", "aero_circular_orbit", "T_min", h="500 km")
Q("Orbital velocity at four hundred kilometres?", "aero_circular_orbit", "v", h="400 km")
Q("My 2 kids asked me: how fast does the ISS go at 408 km?", "aero_circular_orbit", "v", h="408 km")
R("At what altitude is the circular orbital speed 7 km/s?", OUT_OF_SCOPE)
Q("Escape velocity from a 300 km parking orbit? I know the circular speed there is 7.73 km/s",
  "aero_escape_speed", "v_esc", h="300 km")
Q("how much delta v to escape from 500 km circular?", "aero_escape_speed", "dv", h="500 km")
R("Compare the escape velocity at 200 km and at 2000 km: what's the difference?", OUT_OF_SCOPE)
Q("Molniya-like orbit: perigee 600 km, apogee 39,000 km, inclination 60 deg. Apsidal rotation in deg/day?",
  "aero_j2_apsidal_rotation", "argp_rate_deg_day", hp="600 km", ha="39000 km", i="60 deg")
Q("Circular 500 km orbit at 45 degrees inclination: how fast does the node regress, deg/day?",
  "aero_j2_nodal_regression", "raan_rate_deg_day", hp="500 km", i="45 deg")
Q("Lambert: r1 = (7000, 0, 0) km, r2 = (0, 7500, 0) km, time of flight 50 min. Transfer angle?",
  "aero_lambert_problem", "dtheta_deg", r1=[7000, 0, 0], r2=[0, 7500, 0], tof="50 min")
Q("Imaging satellite at 700 km, min elevation 5 deg. What's the nadir angle?", "aero_satellite_coverage",
  "nadir_deg", h="700 km", eps_min="5 deg")
Q("we're building a cubesat for a sun-synchronous orbit at 550 km. Which inclination?",
  "aero_sun_synchronous_inclination", "i_deg", h="550 km")
Q("Sun synchronous orbit at 800 km: inclination in degrees?", "aero_sun_synchronous_inclination", "i_deg",
  h="800 km")
# re-entry
Q("Capsule mass 3,000 kg, CD 1.3, diameter 3.9 m so area 12 m². Ballistic coefficient?",
  "aero_ballistic_coefficient", "beta", m="3000 kg", CD=1.3, A="12 m^2")
Q("ballistic coefficient in psf for m 500 kg, CD 1.1, A 2 m2", "aero_ballistic_coefficient", "beta_psf",
  m="500 kg", CD=1.1, A="2 m^2")
Q("In 1969 Apollo 11 entered at 11 km/s. For a 5,000 kg capsule with CD 1.3 and area 12 m²: ballistic "
  "coefficient?", "aero_ballistic_coefficient", "beta", m="5000 kg", CD=1.3, A="12 m^2")
Q("Ballistic coeff for 100 kg, CD 2, 0.5 m2?", "aero_ballistic_coefficient", "beta", m="100 kg", CD=2,
  A="0.5 m^2")
Q("Entry at 7.8 km/s, flight path angle 10 deg, mass 2500 kg, CD 1.4, area 8 m². Max g-load? (the heat shield "
  "is 4 m across)", "aero_ballistic_entry_peak_deceleration", "n_max", m="2500 kg", CD=1.4, A="8 m^2",
  VE="7.8 km/s", gamma_e="10 deg")
R("What entry angle gives a peak deceleration of 8 g for 2500 kg, CD 1.4, 8 m², 7.8 km/s?", OUT_OF_SCOPE)
Q("Entry: 2000 kg, CD 1.2, 4 m², 7 km/s at 15 degrees. Speed at 30 km altitude?", "aero_ballistic_entry_velocity",
  "V", m="2000 kg", CD=1.2, A="4 m^2", VE="7 km/s", gamma_e="15 deg", h="30 km")
# rockets
Q("Gravity loss for a vertical burn: Isp 280 s, 1000 kg to 400 kg in 60 s?", "aero_delta_v_gravity_loss", "loss",
  Isp="280 s", m0="1000 kg", mf="400 kg", tb="60 s")
Q("3 identical stages, 9.5 km/s total, Isp 320 s, eps 0.1: overall payload fraction?",
  "aero_identical_stages_payload", "payload_fraction", n=3, dv="9.5 km/s", Isp="320 s", eps=0.1)
Q("Two stages: stage 1 Isp 280 s, 120 t to 45 t; stage 2 Isp 350 s, 35 t to 12 t. Total delta v?",
  "aero_multistage_delta_v", "dv", Isp=[280, 350], m0=[120, 35], mf=[45, 12])
Q("Optimal staging, Δv 8 km/s, Isp 300 and 420 s, eps 0.08 and 0.1, payload 2 t. Total mass?",
  "aero_optimal_staging", "m0", Isp=[300, 420], eps=[0.08, 0.1], dv="8 km/s", m_pl="2 t")
Q("Our upper stage is 2,000 kg dry. With Isp 320 s, how much propellant for 2.5 km/s?",
  "aero_propellant_for_delta_v", "mp", dv="2.5 km/s", Isp="320 s", mf="2000 kg")
Q("initial mass needed for 4 km/s with isp 450 s and a final mass of 5 t?", "aero_propellant_for_delta_v", "m0",
  dv="4 km/s", Isp="450 s", mf="5 t")
Q("propellant needed: dv 1.5k m/s, Isp 300 s, dry mass 1.5k kg", "aero_propellant_for_delta_v", "mp",
  dv="1500 m/s", Isp="300 s", mf="1500 kg")
Q("Isp is 300 s and Δv came out 2.7 km/s for 10 t to 4 t. Now what propellant is needed for 3 km/s with 4 t dry?",
  "aero_propellant_for_delta_v", "mp", dv="3 km/s", Isp="300 s", mf="4 t")
Q("Model rocket: 0.5 kg at launch, 0.4 kg at burnout, Isp 80 s. delta-v?", "aero_rocket_delta_v", "dv",
  Isp="80 s", m0="0.5 kg", mf="0.4 kg")
Q("Isp 300 s, m0 10 t, mf 4 t. We launched it on flight 3 of 5. What's its Δv?", "aero_rocket_delta_v", "dv",
  Isp="300 s", m0="10 t", mf="4 t")
R("Δv is 3 km/s with Isp 300 s and 10 t initial. What's the final mass?", OUT_OF_SCOPE)
R("What Isp do I need for 4 km/s with a mass ratio of 3?", OUT_OF_SCOPE)
Q("rocket dv, isp 310s, 50t -> 20t", "aero_rocket_delta_v", "dv", Isp="310 s", m0="50 t", mf="20 t")
Q("delta-v for 2e3 kg initial, 800 kg final, isp 290 s?", "aero_rocket_delta_v", "dv", Isp="290 s",
  m0="2000 kg", mf="800 kg")
Q("rocket with isp of three hundred seconds, from ten tonnes to four tonnes: delta v?", "aero_rocket_delta_v",
  "dv", Isp="300 s", m0="10 t", mf="4 t")
Q("Our team of 4 built a rocket: 3 kg at launch, 2.2 kg at burnout, Isp 120 s. Δv?", "aero_rocket_delta_v", "dv",
  Isp="120 s", m0="3 kg", mf="2.2 kg")
Q("Vertical sounding rocket: Isp 230 s, 200 kg to 80 kg in 15 s. Max altitude?",
  "aero_vertical_rocket_trajectory", "h_max", Isp="230 s", m0="200 kg", mf="80 kg", tb="15 s")
Q("burnout velocity: isp 200 s, 30 kg to 12 kg, burn 5 s, straight up", "aero_vertical_rocket_trajectory", "v_b",
  Isp="200 s", m0="30 kg", mf="12 kg", tb="5 s")
# rocket engines and nozzles
Q("LOX/RP-1, Tc 3600 K, molar mass 23 g/mol, gamma 1.22. c*? the chamber is 7 MPa, not needed I think",
  "aero_characteristic_velocity", "c_star", Tc="3600 K", Mw="23 g/mol", gamma=1.22)
Q("c* for Tc 3000 K, molar mass 20 kg/kmol, gamma 1.2", "aero_characteristic_velocity", "c_star", Tc="3000 K",
  Mw="20 kg/kmol", gamma=1.2)
Q("Tc 3200 K, Mw 20 g/mol, gamma 1.25, pc 5 MPa, exit 50 kPa. what Isp?", "aero_ideal_exhaust_velocity", "Isp",
  Tc="3200 K", Mw="20 g/mol", gamma=1.25, pc="5 MPa", pe="50 kPa")
Q("gamma 1.25, chamber 8 MPa, ambient 30 kPa: optimum expansion ratio? We're at 10 km altitude.",
  "aero_optimum_area_ratio", "eps", gamma=1.25, pc="8 MPa", pa="30 kPa")
Q("engine: pc 7 MPa, Tc 3300 K, Mw 24 g/mol, gamma 1.22, throat area 0.03 m², area ratio 15, ambient 101.325 kPa. "
  "mass flow?", "aero_rocket_engine_performance", "mdot", pc="7 MPa", Tc="3300 K", Mw="24 g/mol", gamma=1.22,
  At="0.03 m^2", eps=15, pa="101.325 kPa")
R("Thrust at 10 km altitude for pc 7 MPa, Tc 3300 K, 24 g/mol, gamma 1.22, throat 0.03 m², eps 15?", MISSING)
Q("We need 200 kN at sea level (101.325 kPa): pc 6 MPa, Tc 3200 K, Mw 22 g/mol, gamma 1.2, eps 12. Throat area?",
  "aero_throat_area_for_thrust", "At", F="200 kN", pc="6 MPa", Tc="3200 K", Mw="22 g/mol", gamma=1.2, eps=12,
  pa="101.325 kPa")
Q("CF at sea level: gamma 1.2, eps 8, pc 5 MPa, pa 101.325 kPa", "aero_thrust_coefficient", "CF", gamma=1.2,
  eps=8, pc="5 MPa", pa="101.325 kPa")
Q("mass flow 50 kg/s, exhaust speed 2500 m/s, nozzle perfectly expanded. thrust? the rocket weighs 8 t",
  "aero_rocket_thrust", "F", mdot="50 kg/s", ve="2500 m/s")
Q("Rocket engine burns 120 kg/s with 3100 m/s exhaust. Exit pressure 70 kPa, ambient 101 kPa, exit area 0.8 m². "
  "Total thrust in kN?", "aero_rocket_thrust", "F_kN", mdot="120 kg/s", ve="3100 m/s", pe="70 kPa", pa="101 kPa",
  Ae="0.8 m^2")
Q("thrust: mdot 10 kg/s, ve 2000 m/s. what's Isp?", "aero_rocket_thrust", "Isp", mdot="10 kg/s", ve="2000 m/s")
# =====================================================================================
section("a stated value beside a ratio of its kind; an altimeter setting; a deviation from the standard day")
R("What's the total temp at Mach 1.5 when the static temp is 250 K?", MISSING)
R("stagnation press at M=2, static press 50 kPa?", MISSING)
R("temp behind a normal shock at mach 2 if upstream temp is 220 K?", MISSING)
R("static temp at area ratio 2 supersonic if stagnation temp is 500 K?", MISSING)
R("Altimeter setting 30.12 inHg, elevation 5000 ft, temperature 25 °C. Density altitude?", MISSING)
R("QNH 998 hPa, airport elevation 2500 ft, OAT 20 °C; find the density altitude.", MISSING)
R("Calibrated airspeed 120 kt, QNH 1020 hPa, field elevation 3000 ft: true airspeed?", MISSING)
R("QNH 1023 hPa, field elevation 1200 ft. What's the air density at the field?", MISSING)
R("Field elevation 5000 ft, ISA deviation +20 °C: what's the density altitude?", MISSING)
R("Airfield at 6000 ft, temperature 10 degrees above standard, density altitude?", MISSING)
R("TAS 450 kt at 35000 ft, 10 °C above ISA, Mach number?", MISSING)
R("Speed of sound at 20 °C above standard at sea level?", MISSING)


# =====================================================================================
section("exam problems pasted whole and English of another tongue: extra givens, the verb last, fuel for the final weight")
# A problem's paragraph of givens holds values no capability uses; only the asked one decides.
Q("Given: h = 4500 m, V_inf = 150 m/s, chord c = 2 m. Find the free-stream density in kg/m^3.",
  "aero_flight_condition", "rho", V="150 m/s", h="4500 m")
Q("At an altitude of eleven thousand meters the aircraft of 2000 kg flies. What is the ISA pressure ratio delta?",
  "aero_isa_properties", "delta", h="11000 m")
Q("Given: CAS = 180 kt, h_p = 8000 ft, T = 5 °C, weight = 2400 lb. Find the true airspeed in knots.",
  "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="180 kt", hp="8000 ft", T="5 degC")
Q("An airplane has weight W = 12,000 N, wing area S = 15 m^2, span 11 m, and flies at 60 m/s at sea level. Find the "
  "wing loading in N/m^2.", "aero_wing_loading", "wing_loading", W="12000 N", S="15 m^2")
Q("A glider with L/D = 30 loses two thousand feet. How far can it glide in km? Its mass is 400 kg.",
  "aero_glide_range", "range_km", dh="2000 ft", LD=30)
Q("Rate of climb at sea level 15 m/s, absolute ceiling 8000 m. Find time to climb from 0 to 5000 m in minutes.",
  "aero_time_to_climb", "t_min", RC0="15 m/s", Hc="8000 m", h1="0 m", h2="5000 m")
Q("A rocket of initial mass m_0 = 20,000 kg burns 15,000 kg of propellant with I_sp = 300 s. Find the ideal "
  "delta-v.", "aero_rocket_delta_v", "dv", Isp="300 s", m0="20000 kg", mf="5000 kg")
Q("A rocket has m_0 = 1200 kg, m_f = 450 kg, I_sp = 220 s, burn t_b = 20 s, launched vertically on the Moon where "
  "g = 1.62 m/s^2. Find the burnout velocity.", "aero_vertical_rocket_trajectory", "v_b", Isp="220 s",
  m0="1200 kg", mf="450 kg", tb="20 s", g="1.62 m/s^2")
Q("Design thrust 500 kN at sea level, pc 10 MPa, Tc 3400 K, Mw 23, gamma 1.2, area ratio 15. Find throat and exit "
  "area.", "aero_throat_area_for_thrust", "At", F="500 kN", pc="10 MPa", Tc="3400 K", Mw="23 g/mol", gamma=1.2,
  eps=15, pa="101.325 kPa")
Q("Bi-elliptic transfer from 500 km to 100000 km via 200000 km apogee. Compute total delta-v and compare to "
  "Hohmann.", "aero_bielliptic_transfer", "dv", h1="500 km", h2="100000 km", hb="200000 km")
R("A normal shock stands in flow with M_1 = 2.5, p_1 = 50 kPa, T_1 = 220 K. Determine (a) M_2 (b) p_2 (c) T_2.",
  OUT_OF_SCOPE)
# Non-native word order and words: the verb after its object, "have" for "has", "which is the", numbers in words.
Q("Dynamic pressure calculate for V = 90 m/s at altitude 2 km, the mass 1000 kg.", "aero_flight_condition", "q",
  V="90 m/s", h="2 km")
Q("the density calculate at 5 km please", "aero_isa_properties", "rho", h="5 km")
Q("which is the velocity of sound at 10 km altitude in standard atmosphere?", "aero_isa_properties", "a",
  h="10 km")
Q("what value have the pressure ratio delta at two thousand feet?", "aero_isa_properties", "delta", h="2000 ft")
Q("the plane have pressure altitude 8000 ft and OAT 20 °C, which is the density altitude in feet?",
  "aero_density_altitude", "h_rho_ft", hp="8000 ft", T="20 degC")
Q("Which Mach number has an aircraft flying with five hundred meters per second at eleven kilometers?",
  "aero_flight_condition", "M", V="500 m/s", h="11 km")
Q("how much temperature rise have the air at stagnation when flying 300 m/s in air of 250 K?",
  "aero_total_temperature", "dT", V="300 m/s", T="250 K")
Q("the rotor diameter 6 m, thrust 3000 N, air density 1.0 kg/m3, how much power ideal is needed for hover?",
  "aero_actuator_disk_hover", "P_ideal", T="3000 N", D="6 m", rho="1.0 kg/m^3")
Q("The helicopter have 3000 kg, rotor 12 m, density sea level. Which is the induced power?",
  "aero_actuator_disk_hover", "P_ideal", T="3000 kg-wt", D="12 m", rho="1.225 kg/m^3")
Q("which is the stall speed of airplane with mass 1000 kg, wing 15 m2, maximum lift coefficient 1.6 at sea level "
  "in knots?", "aero_stall_speed", "V_stall_kt", W="1000 kg-wt", S="15 m^2", CLmax=1.6, h="0 m")
Q("the plane have weight 20 kN, wing 18 m2, speed 70 m/s at 1000 m, aspect ratio 7 and Oswald 0.8, which is the "
  "induced drag?", "aero_induced_drag", "Di", W="20 kN", S="18 m^2", V="70 m/s", h="1000 m", AR=7, e=0.8)
Q("which is the turn radius for bank thirty degrees at one hundred fifty knots?", "aero_level_turn_bank", "R",
  V="150 kt", phi="30 deg")
Q("how much revolutions per day makes a satellite at 700 km height?", "aero_circular_orbit", "revs_per_day",
  h="700 km")
Q("The satellite have perigee 500 km, apogee 800 km and inclination 28.5 degree. How much is the nodal regression "
  "per day?", "aero_j2_nodal_regression", "raan_rate_deg_day", hp="500 km", ha="800 km", i="28.5 deg")
Q("how much delta-v have the rocket with specific impulse two hundred ninety seconds, starting mass 5000 kg and end "
  "mass 2000 kg?", "aero_rocket_delta_v", "dv", Isp="290 s", m0="5000 kg", mf="2000 kg")
Q("how much thrust give engine with mass flow five kilogram per second and exhaust velocity two thousand meters "
  "per second?", "aero_rocket_thrust", "F", mdot="5 kg/s", ve="2000 m/s")
Q("which is the mass flow through a choked throat of 5 cm2 when stagnation pressure is five hundred kilopascal and "
  "T0 300 K?", "aero_choked_mass_flow", "mdot", p0="500 kPa", T0="300 K", A="5 cm^2")
R("how much percent of earth surface see a satellite at 20000 km height with elevation angle 5 deg?", OUT_OF_SCOPE)
# Inverse problems: an output given, an input asked, refused.
R("What angle of attack must a NACA 2412 have for a lift coefficient of 0.8?", OUT_OF_SCOPE)
R("What aspect ratio must an elliptic wing have for a lift-curve slope of 5 per radian?", OUT_OF_SCOPE)
R("What wing area must have an airplane of 1200 kg for wing loading 600 N/m2?", OUT_OF_SCOPE)
R("What CLmax is needed for a stall speed of 25 m/s with W 10 kN and S 16 m² at sea level?", OUT_OF_SCOPE)
R("What L/D is needed to glide 20 km from 1500 m?", OUT_OF_SCOPE)
R("What bank angle is needed for a turn radius of 1000 m at 100 m/s?", OUT_OF_SCOPE)
R("What Isp is needed for 3 km/s with m0 10 t and mf 4 t?", OUT_OF_SCOPE)
R("What mass flow is needed for a thrust of 100 kN with exhaust velocity 3000 m/s?", OUT_OF_SCOPE)
R("What chamber temperature is needed for c* = 1800 m/s with Mw 22 and gamma 1.2?", OUT_OF_SCOPE)
R("At which altitude the escape velocity is 10 km/s?", OUT_OF_SCOPE)
R("What inclination must have an orbit at 600 km for RAAN drift -2 deg/day?", OUT_OF_SCOPE)
R("Density altitude 6000 ft, OAT 10 °C. What is the pressure altitude?", OUT_OF_SCOPE)
R("Equivalent airspeed is 200 kt at 20000 ft. What is the true airspeed?", OUT_OF_SCOPE)
Q("What initial mass must have the rocket with final mass 1 t for delta v 6 km/s at Isp 350 s?",
  "aero_propellant_for_delta_v", "m0", dv="6 km/s", Isp="350 s", mf="1 t")
Q("What pressure ratio p0/p is needed for Mach 2.5 in a wind tunnel?", "aero_isentropic_flow", "p0_p", M=2.5)
# Near siblings: a ratio of another quantity, stagnation for static, fuel or propellant for what is left.
R("Density ratio across normal shock is 3. Find the upstream Mach number.", OUT_OF_SCOPE)
R("Temperature ratio across a normal shock is 2. What is the upstream Mach number?", OUT_OF_SCOPE)
Q("Pressure ratio across a normal shock is 10. Determine M1 and M2.", "aero_normal_shock_from_pressure_ratio", "M1",
  p21=10)
Q("For a normal shock with M1 2, how much is the ratio p02/p1 (pitot to static upstream)?", "aero_normal_shock",
  "p02_p1", M1=2)
Q("Flying 250 m/s at 9 km: stagnation pressure, not the dynamic pressure?", "aero_calibrated_airspeed", "pt",
  V="250 m/s", hp="9 km")
R("What is the gauge pressure at 3 km in the standard atmosphere?", OUT_OF_SCOPE)
Q("how much is the absolute pressure at 4000 m?", "aero_isa_properties", "p", h="4000 m")
Q("At 30,000 ft and 450 kt true, what is the calibrated airspeed, not the equivalent airspeed?",
  "aero_calibrated_airspeed", "CAS_kt", V="450 kt", hp="30000 ft")
Q("Stall speed TAS vs EAS: W 10 kN, S 15 m², CLmax 1.5 at 4000 m. Give the equivalent.", "aero_stall_speed",
  "EAS_stall", W="10 kN", S="15 m^2", CLmax=1.5, h="4000 m")
R("Landing distance from 15 m obstacle for W 40 kN, S 25 m², sea level, VTD 45 m/s, mu 0.4, CL 0.3, CD 0.06?",
  OUT_OF_SCOPE)
Q("Take-off: W 60 kN, S 30 m², sea level, thrust 18 kN, mu 0.03, CL 0.5, CD 0.05, lift-off 65 m/s. Time of the "
  "ground run?", "aero_takeoff_ground_roll", "t", W="60 kN", S="30 m^2", h="0 m", T="18 kN", mu=0.03, CL=0.5,
  CD=0.05, VLO="65 m/s")
R("Total impulse of motor with thrust 2 kN burning 10 s?", OUT_OF_SCOPE)
R("Total impulse of a rocket with specific impulse 250 s and 100 kg propellant?", OUT_OF_SCOPE)
Q("Burnout mass: Isp 300 s, propellant 8 t, initial mass 10 t. Delta-v?", "aero_rocket_delta_v", "dv",
  Isp="300 s", m0="10 t", mf="2 t")
Q("Rocket: m0 10 t, propellant mass 6 t, Isp 280 s. dv?", "aero_rocket_delta_v", "dv", Isp="280 s", m0="10 t",
  mf="4 t")
Q("Jet endurance: c 0.5 1/h, L/D 15, take-off weight 200 kN, fuel 40 kN. Endurance in hours?",
  "aero_breguet_endurance_jet", "E_h", c="0.5 1/h", LD=15, W0="200 kN", W1="160 kN")
Q("Jet range: V 230 m/s, c 0.6 1/h, L/D 16, W0 300 kN, fuel weight 60 kN. Range in km?", "aero_breguet_range_jet",
  "R_km", V="230 m/s", c="0.6 1/h", LD=16, W0="300 kN", W1="240 kN")
Q("Jet aircraft at V = 230 m/s, TSFC c = 0.00002 1/s, L/D = 17, W0 = 700 kN, Wf = 100 kN (fuel weight). Find the "
  "range in km.", "aero_breguet_range_jet", "R_km", V="230 m/s", c="0.072 1/h", LD=17, W0="700 kN",
  W1="600 kN")
Q("Prop range: eta 0.8, c 0.5 lb/hp/h, L/D 13, gross 3000 lb, fuel 400 lb. Range?", "aero_breguet_range_prop", "R",
  eta=0.8, c="0.5 lb/(hp*h)", LD=13, W0="3000 lb", W1="2600 lb")
Q("Ramjet at Mach 3 with a normal shock inlet: total pressure recovery?", "aero_normal_shock", "p02_p01", M1=3)


def main():
    header = ["# " + line for line in (__doc__ or "").strip().splitlines()]
    with open(os.path.join(HERE, "dev_traps_questions.txt"), "w") as out:
        out.write(CORPUS.render(header))
    print(CORPUS.counts())


if __name__ == "__main__":
    main()
