"""Development set of questions a careless reader would answer wrongly.

Each question tempts a confident answer to the wrong quantity or from a value read wrongly:
a quantity that sounds like one a capability gives but is not (total drag, static pressure
behind the shock, stall speed with flaps when only the clean CLmax is given), the inverse of
a ratio a capability gives, another qualifier of the asked noun (upstream or downstream,
total or static, absolute or service ceiling), two values of one dimension of which only one
is the input, values whose labels contradict their position, units that hide their dimension
(lb for a weight, kgf, g's, %), conditions the capabilities assume away said out loud
(another planet, another gas, wind, a hot day), hypotheticals and comparisons, two questions
in one, a question and its correction, and a negation. About half are answerable; the rest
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


def main():
    header = ["# " + line for line in (__doc__ or "").strip().splitlines()]
    with open(os.path.join(HERE, "dev_traps_questions.txt"), "w") as out:
        out.write(CORPUS.render(header))
    print(CORPUS.counts())


if __name__ == "__main__":
    main()
