"""Development question corpus "forum": questions typed the way people post them.

About 260 questions in the voices of forum and Reddit posts (some context before the question),
student homework ("given / find", values the calculation does not need, a request for significant
figures or units), pilots' shorthand (KIAS, KTAS, FL, OAT, ISA+15, nm, fpm), non-native English,
lowercase chat with the odd typo, and greetings or thanks around the question. Numbers come in
many forms: 35,000 / 35000 / 35k / 3.5e4 / now and then in words.

Every capability of the model pack is asked at least twice where that makes sense, the common
ones (atmosphere, airspeeds, lift and drag, range and endurance, the rocket equation, orbits,
nozzles, shocks) more often. Each solved question asks for one output of one capability and states
every input the capability needs (or leaves out only an input whose default the pack documents).
About twenty questions should be refused: out of scope (aerospace-sounding but nothing in the pack
computes it, or nothing to do with aerospace), missing an input, or an input outside the model.

The corpus was written from the model pack alone (capability descriptions, inputs, outputs and
units), without looking at how the question reader works, so that it shows which phrasings the
reader still fails on. Expected values come from heldout_questions_physics.py.

Regenerate the text file with

    python3 dev_forum_questions.py          (in tests/cases)

which writes dev_forum_questions.txt next to this file.
"""

import math
import os

import heldout_questions_physics as P
from heldout_corpus import Corpus, OUT_OF_SCOPE, MISSING, INVALID

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "dev_forum_questions.txt")

CORPUS = Corpus(P, refusal_inputs=True)
Q, R, section = CORPUS.Q, CORPUS.R, CORPUS.section


def isa_dev(hp, dev_k):
    """Outside air temperature 'ISA + dev' at a pressure altitude, as '<K> K'."""
    return "%r K" % (P.isa(P.si(hp))[0] + dev_k)


def disk_area(d_m):
    """Frontal area of a circle of diameter d_m metres, as '<m^2> m^2'."""
    return "%r m^2" % (math.pi * d_m * d_m / 4.0)


# ======================================================================== atmosphere
section("standard atmosphere")

Q("Working on a little flight sim side project and want to sanity-check my atmosphere table. "
  "What air density should I get at 35,000 ft in the standard atmosphere?",
  "aero_isa_properties", "rho", h="35000 ft")
Q("Given: an aircraft cruising at 200 m/s at a geometric altitude of 8 km in the standard "
  "atmosphere. Find: the static air temperature, in kelvin, to 4 significant figures.",
  "aero_isa_properties", "T", h="8 km")
Q("ISA static pressure at FL390? hPa pls", "aero_isa_properties", "p", h="39000 ft")
Q("What is speed of sound on altitude 11 km in standard atmosphere?",
  "aero_isa_properties", "a", h="11 km")
Q("whats the dynamic viscosity of air at 5000 m isa", "aero_isa_properties", "mu", h="5000 m")
Q("quick question: density ratio sigma at 10,000 feet on a standard day?",
  "aero_isa_properties", "sigma", h="10000 ft")
Q("Can someone check this for me? I get 0.7519 for the temperature ratio theta at 25,000 ft "
  "ISA and my classmate gets something different.", "aero_isa_properties", "theta", h="25000 ft")
Q("temp at 3.5e4 ft in the standard atmosphere, in deg C if possible",
  "aero_isa_properties", "T", h="3.5e4 ft")
Q("I'm trying to fill in a table for my thermo class: the speed of sound at twenty thousand "
  "feet, standard atmosphere, in m/s.", "aero_isa_properties", "a", h="20000 ft")

Q("For a geometric altitude of 20 km, what is the geopotential altitude?",
  "aero_geopotential_altitude", "H", h="20 km")
Q("what is gravitational acceleration at 400 km above sea level (inverse square law)?",
  "aero_geopotential_altitude", "g", h="400 km")
Q("static port reads 57.2 kPa. pressure altitude in ft?", "aero_pressure_altitude", "h_ft",
  p="57.2 kPa")
Q("The barometer on our high-altitude balloon payload logged 1.2 kPa at the top of the flight. "
  "What pressure altitude is that, in metres?", "aero_pressure_altitude", "h", p="1.2 kPa")
Q("static pressure 20.58 inHg -> pressure altitude in feet?", "aero_pressure_altitude", "h_ft",
  p="20.58 inHg")
Q("If the static pressure is 8.5 psi, what is the standard temperature at that pressure "
  "altitude?", "aero_pressure_altitude", "T_std", p="8.5 psi")

Q("Field elev 5,000 ft, altimeter 29.92, OAT 32°C. DA?", "aero_density_altitude", "h_rho_ft",
  hp="5000 ft", T="32 degC")
Q("Flying out of Centennial this summer in a 172. Pressure altitude will be about 5,900 ft and "
  "the forecast high is 95 °F. What density altitude am I looking at?",
  "aero_density_altitude", "h_rho_ft", hp="5900 ft", T="95 degF")
Q("what is the air density at pressure altitude 8000 ft with OAT -5 C?",
  "aero_density_altitude", "rho", hp="8000 ft", T="-5 degC")
Q("FL100, ISA+15. density ratio?", "aero_density_altitude", "sigma", hp="10000 ft",
  T=isa_dev("10000 ft", 15))
Q("hot day in phoenix, press alt 1,100 ft and its 46 C outside. density altitude pls",
  "aero_density_altitude", "h_rho_ft", hp="1100 ft", T="46 degC")

Q("An airliner flies 250 m/s true at 11,000 m. What is its Mach number?",
  "aero_flight_condition", "M", V="250 m/s", h="11000 m")
Q("Dynamic pressure for 180 KTAS at 6000 ft in the standard atmosphere?",
  "aero_flight_condition", "q", V="180 kt", h="6000 ft")
Q("Hello, I need the Reynolds number for a wing with 1.6 m chord flying at 60 m/s true airspeed "
  "at 1,000 m ISA. Thank you in advance.", "aero_flight_condition", "Re", V="60 m/s", h="1000 m",
  L="1.6 m")
Q("EAS in knots for 450 KTAS at 35,000 ft standard atmosphere?", "aero_flight_condition",
  "EAS_kt", V="450 kt", h="35000 ft")
Q("Aircraft fly 900 km/h at height 10 km. Which Mach number it has?", "aero_flight_condition",
  "M", V="900 km/h", h="10 km")
Q("my fixed wing drone cruises 25 m/s at 120 m, chord is 0.25 m. what reynolds number is that",
  "aero_flight_condition", "Re", V="25 m/s", h="120 m", L="0.25 m")

# ======================================================================== airspeeds
section("airspeeds")

Q("450 KTAS at FL350, ISA. What's that as CAS?", "aero_calibrated_airspeed", "CAS_kt",
  V="450 kt", hp="35000 ft")
Q("Given a true airspeed of 200 m/s at a pressure altitude of 6 km and an outside air "
  "temperature of -30 °C, find the calibrated airspeed.", "aero_calibrated_airspeed", "CAS",
  V="200 m/s", hp="6 km", T="-30 degC")
Q("Total pressure at the pitot tube for 120 kt TAS at 2,000 ft on a standard day?",
  "aero_calibrated_airspeed", "pt", V="120 kt", hp="2000 ft")
Q("tas 300 kts fl250 isa-10 whats my cas", "aero_calibrated_airspeed", "CAS_kt", V="300 kt",
  hp="25000 ft", T=isa_dev("25000 ft", -10))

Q("Cruising FL180 at 250 KIAS, OAT -15C. KTAS? (assume IAS = CAS)",
  "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="250 kt", hp="18000 ft", T="-15 degC")
Q("My POH climb numbers are in KCAS. At 120 KCAS, 8,500 ft pressure altitude and OAT +5 °C, "
  "what true airspeed in knots am I actually doing?", "aero_true_airspeed_from_calibrated",
  "TAS_kt", CAS="120 kt", hp="8500 ft", T="5 degC")
Q("Mach number for 300 KCAS at FL300 ISA?", "aero_true_airspeed_from_calibrated", "M",
  CAS="300 kt", hp="30000 ft")
Q("Quick q - 280 kt calibrated at 24,000 ft, ISA+20. What's the TAS?",
  "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="280 kt", hp="24000 ft",
  T=isa_dev("24000 ft", 20))
Q("Calibrated airspeed is 100 m/s at pressure altitude 4 km, outside temperature is 250 K. "
  "How much is true airspeed?", "aero_true_airspeed_from_calibrated", "TAS", CAS="100 m/s",
  hp="4 km", T="250 K")
Q("TAS 480 kt, SAT -52°C. TAT?", "aero_total_temperature", "T0", V="480 kt", T="-52 degC")
Q("How much does the air heat up (ram rise) at 250 m/s when the static temperature is 220 K?",
  "aero_total_temperature", "dT", V="250 m/s", T="220 K")
Q("what flight mach do i get from tas 230 m/s and oat -40 C", "aero_total_temperature", "M",
  V="230 m/s", T="-40 degC")

Q("Wind tunnel test: static pressure 60 kPa, pitot pressure 95 kPa. What Mach number?",
  "aero_mach_from_pitot", "M", p="60 kPa", pt="95 kPa")
Q("Pitot probe on our sounding rocket read 180 kPa while the static port read 20 kPa "
  "(so there's a shock in front of the probe). What Mach was it flying?",
  "aero_mach_from_pitot", "M", p="20 kPa", pt="180 kPa")
Q("Helium flow (gamma 1.67): static 10 kPa, pitot 14 kPa. Mach number?", "aero_mach_from_pitot",
  "M", p="10 kPa", pt="14 kPa", gamma=1.67)

# ======================================================================== aerodynamics
section("wing and airfoil theory, critical Mach")

Q("Elliptic wing, aspect ratio 8, at 5 deg measured from zero lift. CL from lifting-line "
  "theory?", "aero_elliptic_wing_lifting_line", "CL", AR=8, alpha="5 deg")
Q("What is the lift-curve slope per radian of an elliptic wing with aspect ratio 6 (at 4 deg "
  "absolute angle of attack, 2 pi section slope)?", "aero_elliptic_wing_lifting_line",
  "CL_alpha", AR=6, alpha="4 deg")
Q("Given: untwisted elliptic wing, AR = 10, absolute angle of attack 6°, section lift-curve "
  "slope 0.1 per degree, span 12 m. Find: the induced drag coefficient.",
  "aero_elliptic_wing_lifting_line", "CDi", AR=10, alpha="6 deg", a0=0.1 * 180.0 / math.pi)
Q("NACA 2412 at 3 degrees angle of attack: by thin airfoil theory, what is its zero-lift "
  "angle?", "aero_naca4_thin_airfoil", "alpha_L0_deg", m=0.02, p=0.4, alpha="3 deg")
Q("thin airfoil theory Cm about the quarter chord for a NACA 2415 at alpha 2 deg?",
  "aero_naca4_thin_airfoil", "Cm_c4", m=0.02, p=0.4, alpha="2 deg")
Q("Symmetric NACA 0012 at 5° angle of attack - lift coefficient from thin airfoil theory?",
  "aero_naca4_thin_airfoil", "CL", m=0.0, p=0.0, alpha="5 deg")
Q("Moment coefficient about the leading edge, NACA 6409, 4 degrees AoA (thin airfoil)?",
  "aero_naca4_thin_airfoil", "Cm_le", m=0.06, p=0.4, alpha="4 deg")

Q("The minimum pressure coefficient on my airfoil at low speed is -0.43. What's the critical "
  "Mach with the Prandtl-Glauert rule?", "aero_critical_mach", "M_cr", Cp0=-0.43,
  rule="prandtl-glauert")
Q("Karman-Tsien critical Mach number for an incompressible Cp_min of -0.6?",
  "aero_critical_mach", "M_cr", Cp0=-0.6, rule="karman-tsien")
Q("Cp0 = -1.0 (incompressible), Karman-Tsien: what is the critical pressure coefficient at the "
  "critical Mach number?", "aero_critical_mach", "Cp_cr", Cp0=-1.0, rule="karman-tsien")

# ======================================================================== stability, rotors
section("static stability, rotors and propellers")

Q("Given: h_ac = 0.25, a_w = 4.8 /rad, a_t = 4.2 /rad, St/S = 0.22, lt/c = 2.5, "
  "de/da = 0.4, h_cg = 0.30, tail efficiency 1. Find the static margin.",
  "aero_neutral_point", "SM", h_ac=0.25, a_w=4.8, a_t=4.2, St_S=0.22, lt_c=2.5, deps=0.4,
  h_cg=0.30)
Q("Building an RC glider. Wing ac at 25% MAC, wing slope 5.0 per rad, tail slope 4.0 per rad, "
  "tail area is 15% of the wing, tail arm 3 chords, downwash gradient 0.35, CG at 28%. Where is "
  "the neutral point as a fraction of MAC?", "aero_neutral_point", "h_n", h_ac=0.25, a_w=5.0,
  a_t=4.0, St_S=0.15, lt_c=3.0, deps=0.35, h_cg=0.28)
Q("pitching moment slope Cm_alpha about the cg? h_ac .24, a_w 5.2, a_t 4.5 (per rad), "
  "St/S .2, lt/c 2.8, deps/dalpha .45, h_cg .32, eta_t 0.9", "aero_neutral_point", "Cm_alpha",
  h_ac=0.24, a_w=5.2, a_t=4.5, St_S=0.2, lt_c=2.8, deps=0.45, h_cg=0.32, eta_t=0.9)

Q("Helicopter of 2,200 kg, rotor diameter 11 m, sea-level air 1.225 kg/m3. Ideal hover power "
  "from momentum theory?", "aero_actuator_disk_hover", "P_ideal", T="2200 kg-wt", D="11 m",
  rho="1.225 kg/m^3")
Q("each rotor on my quad has to make 4 N of thrust, 10 in props, air density 1.2 kg/m^3. "
  "induced velocity at the disk in hover?", "aero_actuator_disk_hover", "v_i", T="4 N",
  D="10 in", rho="1.2 kg/m^3")
Q("A 2.0 m propeller makes 3 kN at 60 m/s in air of 1.1 kg/m³. Ideal (Froude) efficiency?",
  "aero_actuator_disk_forward", "eta_ideal", T="3 kN", V="60 m/s", D="2.0 m",
  rho="1.1 kg/m^3")
Q("Ideal power absorbed by a propeller: thrust 12 kN, flight speed 120 m/s, diameter 3.8 m, "
  "rho 0.9 kg/m^3.", "aero_actuator_disk_forward", "P_ideal", T="12 kN", V="120 m/s",
  D="3.8 m", rho="0.9 kg/m^3")
Q("induced velocity at the disk for T = 800 N, V = 30 m/s, D = 1.2 m, rho = 1.225?",
  "aero_actuator_disk_forward", "v_i", T="800 N", V="30 m/s", D="1.2 m", rho="1.225 kg/m^3")

# ======================================================================== performance
section("wing loading, stall, lift and drag in level flight")

Q("C172: MTOW 2,450 lb, wing area 174 sq ft. Wing loading in psf?", "aero_wing_loading",
  "wing_loading_psf", W="2450 lb", S="174 ft^2")
Q("my glider is 450 kg with a 10.5 m² wing, what is the wing loading in kg/m²?",
  "aero_wing_loading", "wing_loading_kg_m2", W="450 kg-wt", S="10.5 m^2")
Q("Mass 1,100 kg, wing area 16.2 m², CLmax 1.6, sea level. What's the stall speed?",
  "aero_stall_speed", "V_stall", W="1100 kg-wt", S="16.2 m^2", CLmax=1.6, h="0 m")
Q("Stall speed in knots at 5000 ft: W = 2,550 lb, S = 174 ft², CLmax = 1.5.",
  "aero_stall_speed", "V_stall_kt", W="2550 lb", S="174 ft^2", CLmax=1.5, h="5000 ft")
Q("An airliner of 65 t with 122.6 m² of wing has a CLmax of 2.4 in landing configuration. At "
  "1,500 m, what is the stall speed as an equivalent airspeed?", "aero_stall_speed",
  "EAS_stall", W="65000 kg-wt", S="122.6 m^2", CLmax=2.4, h="1500 m")
Q("What is stalling speed of airplane with weight 9000 N, wing area 12 m2 and CL max 1.4 at "
  "height 2000 m?", "aero_stall_speed", "V_stall", W="9000 N", S="12 m^2", CLmax=1.4,
  h="2000 m")
Q("stall speed for my rv at 8k ft? 1800 lbs, 110 sqft, clmax 1.5 thx", "aero_stall_speed",
  "V_stall", W="1800 lb", S="110 ft^2", CLmax=1.5, h="8000 ft")

Q("A 70 t airliner cruises at 230 m/s TAS at 11 km with S = 125 m². What lift coefficient "
  "does it need?", "aero_level_flight_lift_coefficient", "CL", W="70000 kg-wt",
  S="125 m^2", V="230 m/s", h="11 km")
Q("cessna at 2300 lb, 174 sqft wing, 110 KTAS at 6000 ft - what CL am I flying at?",
  "aero_level_flight_lift_coefficient", "CL", W="2300 lb", S="174 ft^2", V="110 kt",
  h="6000 ft")
Q("Given W = 50 kN, S = 30 m^2, V = 80 m/s, sea level, engine power 400 kW. Find the lift "
  "coefficient in level flight to 3 significant figures.",
  "aero_level_flight_lift_coefficient", "CL", W="50 kN", S="30 m^2", V="80 m/s", h="0 m")
Q("Induced drag for W = 60 kN, S = 35 m², 90 m/s at 2000 m, AR 9, e = 0.8?",
  "aero_induced_drag", "Di", W="60 kN", S="35 m^2", V="90 m/s", h="2000 m", AR=9, e=0.8)
Q("Business jet, 15,000 lb, S 250 ft², 250 KTAS at FL250, aspect ratio 7.5, Oswald 0.78. "
  "What's the induced drag coefficient?", "aero_induced_drag", "CDi", W="15000 lb",
  S="250 ft^2", V="250 kt", h="25000 ft", AR=7.5, e=0.78)
Q("induced power (Di times V) of a sailplane: weight 4000 N, wing 11 m^2, 25 m/s at sea level, "
  "AR 25, e 0.9", "aero_induced_drag", "P_induced", W="4000 N", S="11 m^2", V="25 m/s",
  h="0 m", AR=25, e=0.9)

Q("Drag polar CD = 0.025 + CL²/(π·0.8·8). What's the maximum L/D?", "aero_drag_polar_optimum",
  "LD_max", CD0=0.025, AR=8, e=0.8)
Q("Which CL gives minimum drag? CD0 = 0.018, AR = 10, e = 0.85", "aero_drag_polar_optimum",
  "CL_md", CD0=0.018, AR=10, e=0.85)
Q("lift coefficient for minimum power required, cd0 0.03 ar 7 e 0.75?",
  "aero_drag_polar_optimum", "CL_mp", CD0=0.03, AR=7, e=0.75)
Q("For a jet, what L/D do I get at the best-range condition (max sqrt(CL)/CD) if CD0 = 0.02, "
  "AR = 9 and e = 0.82?", "aero_drag_polar_optimum", "LD_mr", CD0=0.02, AR=9, e=0.82)
Q("Minimum-drag speed: W 50 kN, S 25 m², 3000 m, CD0 0.025, AR 8, e 0.8?",
  "aero_min_drag_power_speeds", "V_md", W="50 kN", S="25 m^2", h="3000 m", CD0=0.025, AR=8,
  e=0.8)
Q("I'm trying to find the minimum power speed of a light aircraft: 10.7 kN, 16.2 m2 wing, "
  "at 1,500 m, CD0 = 0.027, AR = 7.3, e = 0.8.", "aero_min_drag_power_speeds", "V_mp",
  W="10.7 kN", S="16.2 m^2", h="1500 m", CD0=0.027, AR=7.3, e=0.8)
Q("Best-range speed of a jet (largest V/D) for W = 700 kN, S = 125 m², h = 11 km, CD0 = 0.018, "
  "AR = 9.4, e = 0.82?", "aero_min_drag_power_speeds", "V_mr", W="700 kN", S="125 m^2",
  h="11 km", CD0=0.018, AR=9.4, e=0.82)
Q("Minimum power required in level flight for weight 12 kN, wing 15 m², sea level, "
  "CD0 0.03, aspect ratio 8, Oswald 0.75. Answer in kW please.",
  "aero_min_drag_power_speeds", "P_min", W="12 kN", S="15 m^2", h="0 m", CD0=0.03, AR=8,
  e=0.75)

section("glide, turns, climb, ceilings")

Q("Engine out at 8,000 ft AGL, best glide L/D about 9. How far can I glide, still air?",
  "aero_glide_range", "range", dh="8000 ft", LD=9)
Q("sink rate for L/D 12 gliding at 70 kts down the glide path, starting 5000 ft above the ground?",
  "aero_glide_range", "sink_rate", dh="5000 ft", LD=12, V="70 kt")
Q("How long does it take to glide down 3000 m with L/D 17 at 110 km/h airspeed?",
  "aero_glide_range", "time", dh="3000 m", LD=17, V="110 km/h")
Q("Gimli glider style question: lose 41,000 ft at an L/D of 12, how many km over the ground?",
  "aero_glide_range", "range_km", dh="41000 ft", LD=12)

Q("30° bank at 120 KTAS, level turn. Radius?", "aero_level_turn_bank", "R", V="120 kt",
  phi="30 deg")
Q("What load factor do I pull in a level 60 degree bank turn at 150 kt?",
  "aero_level_turn_bank", "n", V="150 kt", phi="60 deg")
Q("rate of turn in deg/s at 45 deg bank and 250 kt true?", "aero_level_turn_bank", "omega_deg",
  V="250 kt", phi="45 deg")
Q("Level turn at 2 g and 200 m/s - what's the turn radius?", "aero_level_turn_load_factor",
  "R", V="200 m/s", n=2)
Q("Which bank angle gives a 3.5 g level turn at 300 KTAS?", "aero_level_turn_load_factor",
  "phi_deg", V="300 kt", n=3.5)
Q("Jet of 200 kN weight, S = 60 m², at sea level with 60 kN of thrust, CD0 0.02, AR 8, "
  "e 0.85. Steepest climb angle?", "aero_max_climb_angle_jet", "gamma_max_deg", W="200 kN",
  S="60 m^2", h="0 m", T="60 kN", CD0=0.02, AR=8, e=0.85)
Q("At what speed does a jet climb steepest? W = 90 kN, S = 28 m², 3,000 m, thrust 20 kN, "
  "CD0 = 0.022, AR = 7, e = 0.8.", "aero_max_climb_angle_jet", "V", W="90 kN", S="28 m^2",
  h="3000 m", T="20 kN", CD0=0.022, AR=7, e=0.8)

Q("max rate of climb at 5000 m: W 150 kN, S 50 m², thrust 40 kN, CD0 0.022, AR 7.5, e 0.8",
  "aero_max_rate_of_climb_jet", "RC_max", W="150 kN", S="50 m^2", h="5000 m", T="40 kN",
  CD0=0.022, AR=7.5, e=0.8)
Q("Trainer jet: 9,000 lb, 230 sq ft wing, 3,000 lbf available at sea level, CD0 0.02, "
  "AR 8.5, e 0.8. What airspeed gives the best rate of climb?", "aero_max_rate_of_climb_jet",
  "V", W="9000 lb", S="230 ft^2", h="0 ft", T="3000 lb", CD0=0.02, AR=8.5, e=0.8)

Q("Max rate of climb of a prop plane at sea level: 10,700 N, 16.2 m², 120 kW shaft, prop "
  "efficiency 0.8, CD0 0.03, AR 7.4, e 0.75?", "aero_max_rate_of_climb_prop", "RC_max",
  W="10700 N", S="16.2 m^2", h="0 m", P="120 kW", eta=0.8, CD0=0.03, AR=7.4, e=0.75)
Q("climb angle at best rate for a 3000 lb single, 180 sqft wing, 5000 ft, 200 hp, eta 0.78, "
  "cd0 .028, AR 7, e .78?", "aero_max_rate_of_climb_prop", "gamma_deg", W="3000 lb",
  S="180 ft^2", h="5000 ft", P="200 hp", eta=0.78, CD0=0.028, AR=7, e=0.78)

Q("Absolute ceiling of a jet with W = 80 kN, S = 30 m², sea-level thrust 25 kN (thrust "
  "scaling with density), CD0 0.02, AR 8, e 0.8?", "aero_absolute_ceiling_jet", "h_abs",
  W="80 kN", S="30 m^2", T0="25 kN", CD0=0.02, AR=8, e=0.8)
Q("abs ceiling in feet: 40,000 lb jet, 500 ft² wing, 12,000 lbf SL thrust, cd0 0.018, "
  "AR 7.8, e 0.82", "aero_absolute_ceiling_jet", "h_abs_ft", W="40000 lb", S="500 ft^2",
  T0="12000 lb", CD0=0.018, AR=7.8, e=0.82)

Q("Service ceiling (100 fpm left) for W = 80 kN, S = 30 m², T0 = 25 kN at sea level, "
  "CD0 0.02, AR 8, e 0.8?", "aero_service_ceiling_jet", "h_s", W="80 kN", S="30 m^2",
  T0="25 kN", CD0=0.02, AR=8, e=0.8)
Q("We define service ceiling as 500 ft/min remaining. 40,000 lb, 500 sq ft, 12,000 lbf "
  "sea-level thrust, CD0 0.018, AR 7.8, e 0.82. Service ceiling in feet?",
  "aero_service_ceiling_jet", "h_s_ft", W="40000 lb", S="500 ft^2", T0="12000 lb", CD0=0.018,
  AR=7.8, e=0.82, RCs="500 fpm")

Q("ROC at sea level 1,500 fpm, absolute ceiling 18,000 ft. Time from SL to 10,000 ft in "
  "minutes?", "aero_time_to_climb", "t_min", RC0="1500 fpm", Hc="18000 ft", h1="0 ft",
  h2="10000 ft")
Q("Given RC0 = 12 m/s at sea level and an absolute ceiling of 12 km, find the time to climb "
  "from 2 km to 8 km.", "aero_time_to_climb", "t", RC0="12 m/s", Hc="12 km", h1="2 km",
  h2="8 km")

section("takeoff and landing")

Q("Takeoff ground roll: W = 50 kN, S = 25 m², sea level, thrust 15 kN, rolling friction 0.02, "
  "CL 0.8 and CD 0.05 in the ground run, lift-off at 45 m/s.", "aero_takeoff_ground_roll", "s",
  W="50 kN", S="25 m^2", h="0 m", T="15 kN", mu=0.02, CL=0.8, CD=0.05, VLO="45 m/s")
Q("How many seconds is the takeoff roll from a strip at 5,000 ft elevation (standard day)? "
  "2,400 lb, 174 ft², 500 lbf static-ish thrust, mu 0.03, ground-run CL 0.5 / CD 0.06, rotate "
  "at 60 KTAS.",
  "aero_takeoff_ground_roll", "t", W="2400 lb", S="174 ft^2", h="5000 ft", T="500 lb",
  mu=0.03, CL=0.5, CD=0.06, VLO="60 kt")

Q("Landing roll for a 60 t jet: S 120 m², sea level field, touchdown 70 m/s TAS, braking "
  "mu 0.4, spoilers up so CL 0.1 and CD 0.08 on the runway, no reverse.",
  "aero_landing_ground_roll", "s", W="60000 kg-wt", S="120 m^2", h="0 m", VTD="70 m/s", mu=0.4,
  CL=0.1, CD=0.08)
Q("same kind of problem but with reverse thrust: W 500 kN, S 110 m^2, airfield at 1,600 m, "
  "touchdown 72 m/s, mu 0.35, CL 0.2, CD 0.09, reverse thrust 60 kN. how long is the ground "
  "roll in time?", "aero_landing_ground_roll", "t", W="500 kN", S="110 m^2", h="1600 m",
  VTD="72 m/s", mu=0.35, CL=0.2, CD=0.09, Tr="60 kN")

section("range and endurance")

Q("Range in nm for 470 KTAS, SFC 0.55 lb/lbf/hr, L/D 17, weight 160,000 lb down to "
  "128,000 lb?", "aero_breguet_range_jet", "R", V="470 kt", c="0.55 1/h", LD=17,
  W0="160000 lb", W1="128000 lb")
Q("Jet aircraft flies with speed 850 km/h, specific fuel consumption 0.07 kg/(N·h), "
  "L/D = 15. Start weight 600 kN, end weight 480 kN. How many kilometers it can fly?",
  "aero_breguet_range_jet", "R_km", V="850 km/h", c="0.07 kg/(N*h)", LD=15, W0="600 kN",
  W1="480 kN")
Q("breguet range for my homework, v 250 m/s, tsfc 1.6e-5 kg/Ns, L/D 18, wi 400 kN wf 300 kN",
  "aero_breguet_range_jet", "R", V="250 m/s", c="1.6e-5 kg/(N*s)", LD=18, W0="400 kN",
  W1="300 kN")
Q("How many hours is that cruise? 240 m/s, c = 17 mg/(N·s), L/D 17.5, 250 t at start of "
  "cruise, 200 t at the end.", "aero_breguet_range_jet", "t_h", V="240 m/s",
  c="17 mg/(N*s)", LD=17.5, W0="250000 kg-wt", W1="200000 kg-wt")
Q("Given: twin-engine jet, span 28 m, cruise Mach 0.78 which works out to 230 m/s true, "
  "TSFC = 0.65 lb/(lbf·h), L/D = 15, W0 = 62,000 kg, W1 = 50,000 kg. Find: the still-air "
  "range in km, 3 s.f.", "aero_breguet_range_jet", "R_km", V="230 m/s", c="0.65 1/h",
  LD=15, W0="62000 kg-wt", W1="50000 kg-wt")

Q("Max endurance of a jet with L/D max 18, TSFC 0.5 lb/(lbf·h), weights 20,000 → 16,000 lb. "
  "In hours?", "aero_breguet_endurance_jet", "E_h", c="0.5 1/h", LD=18, W0="20000 lb",
  W1="16000 lb")
Q("patrol jet starts at 9000 kg and ends loiter at 7200 kg, L/D 16, tsfc 0.7 per hour "
  "(lb/lbf/h). endurance?", "aero_breguet_endurance_jet", "E", c="0.7 1/h", LD=16,
  W0="9000 kg-wt", W1="7200 kg-wt")
Q("Jet UAV endurance, please: L/D 20, c = 0.06 kg/(N*h), from 5 kN to 4 kN. Thanks!",
  "aero_breguet_endurance_jet", "E_h", c="0.06 kg/(N*h)", LD=20, W0="5 kN", W1="4 kN")

Q("Prop efficiency 0.85, SFC 0.45 lb/(hp·h), L/D 14, W0 5000 lb, W1 4200 lb. Breguet range?",
  "aero_breguet_range_prop", "R", eta=0.85, c="0.45 lb/(hp*h)", LD=14, W0="5000 lb",
  W1="4200 lb")
Q("Turboprop Breguet range in km: eta 0.8, c = 0.3 kg/(kW·h), L/D 16, 20 t to 17 t.",
  "aero_breguet_range_prop", "R_km", eta=0.8, c="0.3 kg/(kW*h)", LD=16, W0="20000 kg-wt",
  W1="17000 kg-wt")
Q("Piston single burns fuel at BSFC 0.5 lb/hp/hr, prop 80% efficient, L/D ~11. Takeoff "
  "2,550 lb, lands 2,300 lb. How far can it go (Breguet)?", "aero_breguet_range_prop", "R",
  eta=0.8, c="0.5 lb/(hp*h)", LD=11, W0="2550 lb", W1="2300 lb")

Q("Fuel burned (mass) for 3000 km at 230 m/s, TSFC 0.6 per hour, L/D 16, starting at 70 t?",
  "aero_jet_fuel_for_range", "mf", R="3000 km", V="230 m/s", c="0.6 1/h", LD=16,
  W0="70000 kg-wt")
Q("Weight at end of cruise for 2500 nm at 480 KTAS, c 0.55 lb/lbf/h, L/D 18, starting "
  "weight 300,000 lb?", "aero_jet_fuel_for_range", "W1", R="2500 nmi", V="480 kt",
  c="0.55 1/h", LD=18, W0="300000 lb")
Q("how much fuel weight does a jet burn over 1,200 km: 220 m/s, c 1.7e-5 kg/(N s), L/D 15, "
  "initial weight 400 kN", "aero_jet_fuel_for_range", "Wf", R="1200 km", V="220 m/s",
  c="1.7e-5 kg/(N*s)", LD=15, W0="400 kN")

Q("Range at constant altitude and constant CL: W0 = 90 kN, W1 = 70 kN, S = 30 m², h = 9 km, "
  "CL = 0.5, CD = 0.03, c = 1.8e-5 kg/(N s).", "aero_jet_range_constant_altitude", "R",
  W0="90 kN", W1="70 kN", S="30 m^2", h="9 km", CL=0.5, CD=0.03, c="1.8e-5 kg/(N*s)")
Q("Flying at a fixed 35,000 ft with CL 0.45 and CD 0.028, S 1,300 sq ft, TSFC 0.6 /h, "
  "weight 150,000 lb falling to 120,000 lb: flight time in hours?",
  "aero_jet_range_constant_altitude", "t_h", W0="150000 lb", W1="120000 lb",
  S="1300 ft^2", h="35000 ft", CL=0.45, CD=0.028, c="0.6 1/h")

Q("Prop endurance at constant altitude: eta 0.8, c 0.5 lb/(hp·h), CL 0.9, CD 0.045, "
  "S 16 m², sea level, W0 11 kN, W1 10.3 kN. Hours?", "aero_prop_endurance_constant_altitude",
  "E_h", eta=0.8, c="0.5 lb/(hp*h)", CL=0.9, CD=0.045, S="16 m^2", h="0 m", W0="11 kN",
  W1="10.3 kN")
Q("endurance for a recon uav holding 3000 m: prop eff 0.75, bsfc 0.35 kg/kWh, CL 1.1, CD 0.05, "
  "wing 6 m2, mass 400 kg full, 340 kg empty tanks", "aero_prop_endurance_constant_altitude",
  "E", eta=0.75, c="0.35 kg/(kW*h)", CL=1.1, CD=0.05, S="6 m^2", h="3000 m",
  W0="400 kg-wt", W1="340 kg-wt")

section("wind triangle")

Q("TAS 120 kt, course 090, wind 360/20. Heading to fly?", "aero_wind_triangle", "heading_deg",
  TAS="120 kt", course="90 deg", wind_from="360 deg", wind_speed="20 kt")
Q("Groundspeed for TAS 450 kt, true course 270, wind from 250 at 60 kt?", "aero_wind_triangle",
  "GS_kt", TAS="450 kt", course="270 deg", wind_from="250 deg", wind_speed="60 kt")
Q("What wind correction angle do I need: TAS 200 km/h, course 045°, wind from 135° at 30 km/h?",
  "aero_wind_triangle", "wca_deg", TAS="200 km/h", course="45 deg", wind_from="135 deg",
  wind_speed="30 km/h")
Q("ground speed? tas 150 kts crs 180 wind 200 @ 25", "aero_wind_triangle", "GS",
  TAS="150 kt", course="180 deg", wind_from="200 deg", wind_speed="25 kt")

# ======================================================================== gas dynamics
section("isentropic flow")

Q("p0/p at Mach 2.5?", "aero_isentropic_flow", "p0_p", M=2.5)
Q("Stagnation-to-static temperature ratio for air at M 0.8?", "aero_isentropic_flow", "T0_T",
  M=0.8)
Q("what is A/A* at M = 3 (gamma 1.4)", "aero_isentropic_flow", "A_Astar", M=3)
Q("Density ratio rho0/rho at Mach 1.5 for a gas with gamma = 1.3?", "aero_isentropic_flow",
  "rho0_rho", M=1.5, gamma=1.3)
Q("A/A* = 4, supersonic solution. Mach number?", "aero_mach_from_area_ratio", "M", ar=4,
  regime="supersonic")
Q("subsonic mach number for an area ratio A/A* of 2.5", "aero_mach_from_area_ratio", "M",
  ar=2.5, regime="subsonic")
Q("Nozzle exit area ratio 10, supersonic branch, gamma 1.25: what is the static to stagnation "
  "pressure ratio p/p0 at the exit?", "aero_mach_from_area_ratio", "p_p0", ar=10,
  regime="supersonic", gamma=1.25)
Q("If stagnation over static pressure is 1.3, which Mach number it is?",
  "aero_mach_from_pressure_ratio", "M", pr=1.3)
Q("Area ratio A/A* for a station where p0/p = 20 in air?", "aero_mach_from_pressure_ratio",
  "A_Astar", pr=20)

section("normal shocks")

Q("Normal shock at M = 2: p2/p1?", "aero_normal_shock", "p2_p1", M1=2)
Q("Downstream Mach behind a normal shock with M1 = 3?", "aero_normal_shock", "M2", M1=3)
Q("Total pressure ratio p02/p01 across a normal shock at Mach 1.5 — how much do we lose?",
  "aero_normal_shock", "p02_p01", M1=1.5)
Q("pitot-to-freestream static ratio p02/p1 for M1 = 2.5 (Rayleigh pitot formula)?",
  "aero_normal_shock", "p02_p1", M1=2.5)
Q("Given M1 = 4 in air. Find T2/T1 across the normal shock to 4 sig figs.",
  "aero_normal_shock", "T2_T1", M1=4)
Q("density jump rho2/rho1 at M1 = 1.8 for gamma = 1.3", "aero_normal_shock", "rho2_rho1",
  M1=1.8, gamma=1.3)
Q("normal shock m=2.2 downstrem mach pls", "aero_normal_shock", "M2", M1=2.2)

Q("The static pressure rises by a factor of 4.5 across a normal shock. Upstream Mach?",
  "aero_normal_shock_from_pressure_ratio", "M1", p21=4.5)
Q("p2/p1 = 10 across a normal shock: downstream Mach number?",
  "aero_normal_shock_from_pressure_ratio", "M2", p21=10)

section("oblique shocks and expansions")

Q("M = 2, wedge half-angle 10°, weak shock. Wave angle?", "aero_oblique_shock", "beta_deg",
  M1=2, theta="10 deg")
Q("Mach 3 flow over a 15 deg compression ramp, weak solution: pressure ratio?",
  "aero_oblique_shock", "p2_p1", M1=3, theta="15 deg")
Q("For the strong-shock solution at M1 = 2.5 and a 12° deflection, what is the shock angle?",
  "aero_oblique_shock", "beta_deg", M1=2.5, theta="12 deg", branch="strong")
Q("downstream mach, M1 4, deflection 20 deg, weak oblique shock", "aero_oblique_shock", "M2",
  M1=4, theta="20 deg")
Q("M1 = 2.5 and the shock sits at 35 deg to the flow. What deflection angle produces that?",
  "aero_oblique_shock_from_wave_angle", "theta_deg", M1=2.5, beta="35 deg")
Q("Shock at 40° to a Mach 3 stream, what's p2/p1?", "aero_oblique_shock_from_wave_angle",
  "p2_p1", M1=3, beta="40 deg")

Q("Max wedge angle for an attached shock at Mach 2?", "aero_max_deflection_angle",
  "theta_max_deg", M1=2)
Q("At M = 3.5 what's the wave angle at the maximum deflection?", "aero_max_deflection_angle",
  "beta_deg", M1=3.5)

Q("Prandtl-Meyer angle for M = 2?", "aero_prandtl_meyer", "nu_deg", M=2)
Q("PM function nu for Mach 3.2 with gamma 1.3, in degrees", "aero_prandtl_meyer", "nu_deg",
  M=3.2, gamma=1.3)
Q("nu = 26.38 deg, Mach number?", "aero_mach_from_prandtl_meyer", "M", nu="26.38 deg")
Q("What Mach gives a Prandtl–Meyer angle of 45°?", "aero_mach_from_prandtl_meyer", "M",
  nu="45 deg")

Q("Mach 2 flow turns through a 10° expansion corner. M2?", "aero_expansion_fan", "M2", M1=2,
  theta="10 deg")
Q("p2/p1 when a Mach 1.5 stream expands around a 15 degree corner", "aero_expansion_fan",
  "p2_p1", M1=1.5, theta="15 deg")

section("duct flow with friction and heating")

Q("f L*/D (Darcy) at M = 0.5 in Fanno flow?", "aero_fanno_flow", "fLD", M=0.5)
Q("supersonic fanno flow at M 2, what is T/T*", "aero_fanno_flow", "T_Tstar", M=2)

Q("Rayleigh flow, T0/T0* at M 0.4?", "aero_rayleigh_flow", "T0_T0star", M=0.4)
Q("In a combustor modelled as Rayleigh flow the inlet Mach is 0.25. What is p0/p0* there?",
  "aero_rayleigh_flow", "p0_p0star", M=0.25)

# ======================================================================== nozzles
section("nozzles")

Q("Choked mass flow: p0 = 500 kPa, T0 = 300 K, throat 2 cm², air.", "aero_choked_mass_flow",
  "mdot", p0="500 kPa", T0="300 K", A="2 cm^2")
Q("Air reservoir at 1 MPa and 400 K feeding a 5 cm² throat — what pressure at the throat "
  "when it's choked?", "aero_choked_mass_flow", "p_star", p0="1 MPa", T0="400 K",
  A="5 cm^2")
Q("Helium (gamma 1.667, R = 2077 J/(kg K)) from a 2 MPa, 300 K tank through a 1 mm² "
  "orifice: choked mass flow?", "aero_choked_mass_flow", "mdot", p0="2 MPa", T0="300 K",
  A="1 mm^2", gamma=1.667, R="2077 J/(kg*K)")
Q("CD nozzle with Ae/At = 3, chamber 1 MPa, back pressure 700 kPa. Where is the normal shock "
  "(As/At)?", "aero_nozzle_normal_shock", "As_At", pc="1 MPa", pb="700 kPa", eps=3)
Q("Mach number just upstream of the shock in a nozzle with exit-to-throat area ratio 2.5, "
  "reservoir 500 kPa, back pressure 350 kPa?", "aero_nozzle_normal_shock", "M1",
  pc="500 kPa", pb="350 kPa", eps=2.5)

# ======================================================================== rocket engines
section("rocket engines")

Q("Tc = 3500 K, Mw = 22 g/mol, gamma = 1.2. c*?", "aero_characteristic_velocity", "c_star",
  Tc="3500 K", Mw="22 g/mol", gamma=1.2)
Q("LOX/LH2 products: chamber temp 3300 K, molecular weight 13.5 kg/kmol, gamma 1.25. "
  "What's the characteristic velocity?", "aero_characteristic_velocity", "c_star",
  Tc="3300 K", Mw="13.5 kg/kmol", gamma=1.25)
Q("Ideal exhaust velocity: Tc 3200 K, Mw 22, gamma 1.2, pc 7 MPa, pe 0.1 MPa.",
  "aero_ideal_exhaust_velocity", "ve", Tc="3200 K", Mw="22 g/mol", gamma=1.2, pc="7 MPa",
  pe="0.1 MPa")
Q("What ideal Isp (optimum expansion to 1 atm) for Tc = 3600 K, M = 24 g/mol, gamma = 1.22, "
  "pc = 20 MPa?", "aero_ideal_exhaust_velocity", "Isp", Tc="3600 K", Mw="24 g/mol",
  gamma=1.22, pc="20 MPa", pe="1 atm")
Q("exit mach for pc 5 MPa expanded to 50 kPa, gamma 1.25 (Tc 3000 K, Mw 20 g/mol)?",
  "aero_ideal_exhaust_velocity", "Me", Tc="3000 K", Mw="20 g/mol", gamma=1.25, pc="5 MPa",
  pe="50 kPa")

Q("Optimum expansion ratio for pc = 7 MPa, sea level ambient 101.325 kPa, gamma 1.2?",
  "aero_optimum_area_ratio", "eps", gamma=1.2, pc="7 MPa", pa="101.325 kPa")
Q("Upper stage lighting at about 10 km where pa is 26.5 kPa. Chamber 5 MPa, gamma 1.25. What "
  "area ratio gives optimum expansion there?", "aero_optimum_area_ratio", "eps", gamma=1.25,
  pc="5 MPa", pa="26.5 kPa")
Q("Engine: pc 7 MPa, Tc 3300 K, Mw 22 g/mol, gamma 1.2, throat 0.05 m², expansion ratio 10, "
  "sea level (101.325 kPa). Thrust?", "aero_rocket_engine_performance", "F", pc="7 MPa",
  Tc="3300 K", Mw="22 g/mol", gamma=1.2, At="0.05 m^2", eps=10, pa="101.325 kPa")
Q("Vacuum Isp of an engine with chamber 10 MPa, 3500 K, 21 g/mol, gamma 1.2, At 0.02 m^2, "
  "area ratio 60?", "aero_rocket_engine_performance", "Isp", pc="10 MPa", Tc="3500 K",
  Mw="21 g/mol", gamma=1.2, At="0.02 m^2", eps=60, pa="0 Pa")
Q("propellant mass flow for pc 5 MPa, Tc 3000 K, Mw 23, gamma 1.22, throat area 150 cm2, "
  "eps 8, ambient 1 bar", "aero_rocket_engine_performance", "mdot", pc="5 MPa", Tc="3000 K",
  Mw="23 g/mol", gamma=1.22, At="150 cm^2", eps=8, pa="1 bar")

Q("Need 500 kN at sea level. pc 10 MPa, Tc 3400 K, Mw 23 g/mol, gamma 1.21, eps 12. "
  "What throat area?", "aero_throat_area_for_thrust", "At", F="500 kN", pc="10 MPa",
  Tc="3400 K", Mw="23 g/mol", gamma=1.21, eps=12, pa="101.325 kPa")
Q("Sizing a vacuum engine: 100 kN, chamber 4 MPa, 3200 K, molar mass 20, gamma 1.25, area "
  "ratio 50. What exit area do I end up with?", "aero_throat_area_for_thrust", "Ae",
  F="100 kN", pc="4 MPa", Tc="3200 K", Mw="20 g/mol", gamma=1.25, eps=50, pa="0 Pa")

Q("Thrust coefficient in vacuum for gamma 1.2 and expansion ratio 25 (chamber 5 MPa)?",
  "aero_thrust_coefficient", "CF", gamma=1.2, eps=25, pc="5 MPa", pa="0 Pa")
Q("CF at sea level: gamma 1.25, eps 8, pc 6 MPa, pa 101.325 kPa", "aero_thrust_coefficient",
  "CF", gamma=1.25, eps=8, pc="6 MPa", pa="101.325 kPa")
Q("mdot 250 kg/s, exhaust velocity 3000 m/s. Thrust?", "aero_rocket_thrust", "F",
  mdot="250 kg/s", ve="3000 m/s")
Q("Thrust including pressure term: mdot 250 kg/s, ve 3000 m/s, exit pressure 70 kPa, ambient "
  "101.325 kPa, exit area 1.2 m².", "aero_rocket_thrust", "F", mdot="250 kg/s", ve="3000 m/s",
  pe="70 kPa", pa="101.325 kPa", Ae="1.2 m^2")
Q("Our hybrid motor pushes 1.2 kg/s out at 2100 m/s (perfectly expanded). What Isp is that?",
  "aero_rocket_thrust", "Isp", mdot="1.2 kg/s", ve="2100 m/s")

# ======================================================================== rocket performance
section("rocket equation and staging")

Q("Isp 300 s, m0 500 kg, mf 200 kg. Delta-v?", "aero_rocket_delta_v", "dv", Isp="300 s",
  m0="500 kg", mf="200 kg")
Q("Upper stage question: Isp 348 s in vacuum, 111 t fully fuelled, 9.5 t at burnout (dry + "
  "payload). How much delta-v does it give?", "aero_rocket_delta_v", "dv", Isp="348 s",
  m0="111 t", mf="9.5 t")
Q("Rocket has mass 1200 kg on start and 400 kg after burn, specific impulse 250 s. What "
  "delta-v it gets?", "aero_rocket_delta_v", "dv", Isp="250 s", m0="1200 kg", mf="400 kg")
Q("tsiolkovsky q: isp 450 wet 20t dry 5t dv?", "aero_rocket_delta_v", "dv", Isp="450 s",
  m0="20 t", mf="5 t")
Q("Given: a single-stage vehicle, length 12 m, lift-off mass 25,000 kg, burnout mass "
  "8,000 kg, Isp = 285 s. Find: the ideal delta-v to three significant figures.",
  "aero_rocket_delta_v", "dv", Isp="285 s", m0="25000 kg", mf="8000 kg")
Q("My model rocket: 0.5 kg on the pad, 0.44 kg after the motor burns out, motor Isp about "
  "80 s. What ideal delta-v (no drag, no gravity) is that?", "aero_rocket_delta_v", "dv",
  Isp="80 s", m0="0.5 kg", mf="0.44 kg")

Q("Need 4 km/s of delta-v with Isp 320 s; dry mass plus payload is 1500 kg. How much "
  "propellant?", "aero_propellant_for_delta_v", "mp", dv="4 km/s", Isp="320 s", mf="1500 kg")
Q("Initial mass for Δv = 9.4 km/s with Isp 450 s and burnout mass 10 t?",
  "aero_propellant_for_delta_v", "m0", dv="9.4 km/s", Isp="450 s", mf="10 t")
Q("What mass ratio do I need for 3.2 km/s at Isp 310 s, burnout mass 2 t?",
  "aero_propellant_for_delta_v", "R", dv="3.2 km/s", Isp="310 s", mf="2 t")
Q("how much propelant do i need for 1500 m/s dv, isp 280, dry 800 kg", "aero_propellant_for_delta_v",
  "mp", dv="1500 m/s", Isp="280 s", mf="800 kg")

Q("Vertical burn of 120 s, Isp 280 s, 50 t down to 15 t. Gravity loss?",
  "aero_delta_v_gravity_loss", "loss", Isp="280 s", m0="50 t", mf="15 t", tb="120 s")
Q("burnout velocity of vertical rocket with gravity, isp 250 s, 2000 kg to 800 kg, burn 60 s",
  "aero_delta_v_gravity_loss", "v_b", Isp="250 s", m0="2000 kg", mf="800 kg", tb="60 s")
Q("Lunar lander going straight up (g = 1.62 m/s²): Isp 310 s, 15 t to 10 t in 200 s. Speed "
  "at burnout?", "aero_delta_v_gravity_loss", "v_b", Isp="310 s", m0="15 t", mf="10 t",
  tb="200 s", g="1.62 m/s^2")

Q("Apogee of a vertical rocket: Isp 200 s, 20 kg at launch, 12 kg at burnout, burn time 5 s, "
  "no drag.", "aero_vertical_rocket_trajectory", "h_max", Isp="200 s", m0="20 kg",
  mf="12 kg", tb="5 s")
Q("What is the burnout altitude? Isp 230 s, m0 = 1,000 kg, mf = 400 kg, tb = 40 s, vertical, "
  "drag ignored.", "aero_vertical_rocket_trajectory", "h_b", Isp="230 s", m0="1000 kg",
  mf="400 kg", tb="40 s")
Q("time from liftoff to apogee, isp 180 s, 5 kg -> 3.5 kg, 3 s burn, straight up no drag",
  "aero_vertical_rocket_trajectory", "t_apex", Isp="180 s", m0="5 kg", mf="3.5 kg",
  tb="3 s")

Q("Three identical stages, total Δv 9 km/s, Isp 350 s, structural coefficient 0.1. Payload "
  "fraction?", "aero_identical_stages_payload", "payload_fraction", n=3, dv="9 km/s",
  Isp="350 s", eps=0.1)
Q("two identical stages, 7.5 km/s total, isp 300 s each, eps 0.08. how much liftoff mass per "
  "kg of payload?", "aero_identical_stages_payload", "gross_per_payload", n=2, dv="7.5 km/s",
  Isp="300 s", eps=0.08)

Q("Two-stage rocket: stage 1 Isp 290 s, 120 t at ignition and 45 t at burnout; stage 2 Isp "
  "340 s, 30 t at ignition and 9 t at burnout. Total delta-v?", "aero_multistage_delta_v",
  "dv", Isp=[290, 340], m0=[120000, 30000], mf=[45000, 9000])
Q("sum of delta v for 2 stages pls: first 260 s isp 5000 kg -> 2000 kg, second 300 s isp "
  "1500 kg -> 600 kg", "aero_multistage_delta_v", "dv", Isp=[260, 300], m0=[5000, 1500],
  mf=[2000, 600])

Q("Optimal staging: 2 stages, Isp 300 s and 450 s, structural coefficients 0.1 and 0.12, "
  "Δv 9 km/s, payload 5 t. Minimum lift-off mass?", "aero_optimal_staging", "m0",
  Isp=[300, 450], eps=[0.1, 0.12], dv="9 km/s", m_pl="5000 kg")
Q("Three stage optimum: Isp 290, 320, 440 s, eps 0.08, 0.1, 0.12, need 9.5 km/s with 2,000 kg "
  "payload. What payload fraction is achievable?", "aero_optimal_staging", "payload_fraction",
  Isp=[290, 320, 440], eps=[0.08, 0.1, 0.12], dv="9.5 km/s", m_pl="2000 kg")

# ======================================================================== orbits
section("orbits")

Q("ISS is at about 420 km. Orbital speed?", "aero_circular_orbit", "v", h="420 km")
Q("Period in minutes for a circular orbit at 550 km?", "aero_circular_orbit", "T_min",
  h="550 km")
Q("how many orbits per day at 800 km circular", "aero_circular_orbit", "revs_per_day",
  h="800 km")
Q("Satellite is on circular orbit with 20200 km height. What is its period?",
  "aero_circular_orbit", "T", h="20200 km")
Q("Geostationary altitude is 35,786 km - what's the orbital speed there?",
  "aero_circular_orbit", "v", h="35786 km")
Q("Good morning everyone. For a cubesat deployed into a 400 km circular orbit, what is the "
  "orbital period in seconds? Thanks a lot.", "aero_circular_orbit", "T", h="400 km")

Q("Circular orbit with a 100 minute period: altitude?", "aero_altitude_for_period", "h",
  T="100 min")
Q("altitude in km of a 12 h circular orbit?", "aero_altitude_for_period", "h_km", T="12 h")
Q("What speed does a satellite on a 2-hour circular orbit travel at?",
  "aero_altitude_for_period", "v", T="2 h")

Q("Escape velocity from Earth's surface (no atmosphere)?", "aero_escape_speed", "v_esc",
  h="0 km")
Q("From a 500 km circular parking orbit, how much Δv to reach escape?", "aero_escape_speed",
  "dv", h="500 km")
Q("escape speed at 1000 km altitude", "aero_escape_speed", "v_esc", h="1000 km")

Q("Bi-elliptic from 300 km to 35,786 km via a 100,000 km apoapsis: total Δv?",
  "aero_bielliptic_transfer", "dv", h1="300 km", h2="35786 km", hb="100000 km")
Q("Hohmann transfer LEO 200 km to GEO 35,786 km, total delta-v?", "aero_bielliptic_transfer",
  "dv_hohmann", h1="200 km", h2="35786 km", hb="35786 km")
Q("transfer time in days for a bi-elliptic 500 km -> 50,000 km going out to 150,000 km",
  "aero_bielliptic_transfer", "t_days", h1="500 km", h2="50000 km", hb="150000 km")
Q("Hohmann Δv to raise a circular orbit from 400 km to 1000 km?", "aero_bielliptic_transfer",
  "dv_hohmann", h1="400 km", h2="1000 km", hb="1000 km")

Q("Satellite at 700 km, minimum elevation 10°: Earth central angle to the edge of coverage?",
  "aero_satellite_coverage", "lambda_deg", h="700 km", eps_min="10 deg")
Q("What fraction of Earth's surface can a GEO sat at 35,786 km see (down to the horizon)?",
  "aero_satellite_coverage", "coverage", h="35786 km")
Q("slant range to the edge of coverage for a 500 km sat with 5 deg min elevation?",
  "aero_satellite_coverage", "slant_range", h="500 km", eps_min="5 deg")

Q("RAAN drift for a 500 km circular orbit at 51.6° inclination (J2)?",
  "aero_j2_nodal_regression", "raan_rate_deg_day", hp="500 km", i="51.6 deg")
Q("Nodal regression rate of a Molniya-type orbit: perigee 500 km, apogee 39,800 km, "
  "inclination 63.4 deg. deg/day?", "aero_j2_nodal_regression", "raan_rate_deg_day",
  hp="500 km", i="63.4 deg", ha="39800 km")
Q("Perigee 600 km, apogee 2000 km, i = 30°. Rate at which the line of apsides rotates "
  "(deg/day)?", "aero_j2_apsidal_rotation", "argp_rate_deg_day", hp="600 km", ha="2000 km",
  i="30 deg")
Q("argument of perigee drift for 300 x 3000 km orbit at 45 deg inclination?",
  "aero_j2_apsidal_rotation", "argp_rate_deg_day", hp="300 km", ha="3000 km", i="45 deg")

Q("What is the orbital period (min) of a sun-synchronous orbit at 500 km altitude?",
  "aero_sun_synchronous_inclination", "period_min", h="500 km")
Q("what incl for sun sync at 800km", "aero_sun_synchronous_inclination", "i_deg", h="800 km")

Q("Lambert: r1 = (5000, 10000, 2100) km, r2 = (-14600, 2500, 7000) km, time of flight "
  "1 hour, prograde. What transfer angle does the arc sweep?", "aero_lambert_problem",
  "dtheta_deg", r1=[5000, 10000, 2100], r2=[-14600, 2500, 7000], tof="3600 s")
Q("Transfer angle for a retrograde Lambert arc from [7000, 0, 0] km to [0, 8000, 0] km in "
  "50 minutes?", "aero_lambert_problem", "dtheta_deg", r1=[7000, 0, 0], r2=[0, 8000, 0],
  tof="50 min", direction="retrograde")

# ======================================================================== re-entry
section("re-entry")

Q("Capsule mass 3000 kg, CD 1.3, heat shield diameter 3.9 m. Ballistic coefficient?",
  "aero_ballistic_coefficient", "beta", m="3000 kg", CD=1.3, A=disk_area(3.9))
Q("ballistic coefficient in psf for a 680 kg probe, cd 1.05, frontal area 1.5 m^2",
  "aero_ballistic_coefficient", "beta_psf", m="680 kg", CD=1.05, A="1.5 m^2")
Q("Ballistic entry: m 1500 kg, CD 1.0, A 2 m², entry at 7.5 km/s, flight-path angle 6° below "
  "horizontal. Peak deceleration in g?", "aero_ballistic_entry_peak_deceleration", "n_max",
  m="1500 kg", CD=1.0, A="2 m^2", VE="7.5 km/s", gamma_e="6 deg")
Q("At what altitude does peak deceleration happen for a 500 kg body, CD 1.2, 0.8 m², entering "
  "at 7 km/s at 30 deg (default 7.2 km scale height, 1.225 kg/m3 at the surface)?",
  "aero_ballistic_entry_peak_deceleration", "h_peak", m="500 kg", CD=1.2, A="0.8 m^2",
  VE="7 km/s", gamma_e="30 deg")
Q("speed at max decel: m=2000 kg, CD=1.5, A=4 m2, VE=11 km/s, gamma=8 deg",
  "aero_ballistic_entry_peak_deceleration", "V_peak", m="2000 kg", CD=1.5, A="4 m^2",
  VE="11 km/s", gamma_e="8 deg")

Q("Speed at 30 km for a ballistic entry: 500 kg, CD 1.2, A 1 m², VE 7 km/s, γ 20°?",
  "aero_ballistic_entry_velocity", "V", m="500 kg", CD=1.2, A="1 m^2", VE="7 km/s",
  gamma_e="20 deg", h="30 km")
Q("what deceleration in g's at 40 km? mass 1000 kg, cd 1, area 1 m2, entry 7.8 km/s, "
  "path angle 10 deg", "aero_ballistic_entry_velocity", "n", m="1000 kg", CD=1.0, A="1 m^2",
  VE="7.8 km/s", gamma_e="10 deg", h="40 km")

# ======================================================================== refusals
section("refused: out of scope")

R("What's the flutter speed of a cantilever wing with 6 m semi-span and 1.2 m chord?",
  OUT_OF_SCOPE)
R("How much does it cost per hour to rent a Cessna 172 in Texas?", OUT_OF_SCOPE)
R("Can someone explain how to compute the sonic boom overpressure on the ground for Mach 1.6 "
  "at 15 km?", OUT_OF_SCOPE)
R("Stagnation-point heat flux on a capsule with 1 m nose radius at 7 km/s and 60 km altitude "
  "(Sutton-Graves)?", OUT_OF_SCOPE)
R("Delta-v for a Hohmann transfer from Earth's orbit to Mars' orbit around the Sun?",
  OUT_OF_SCOPE)
R("how long until my cubesat at 350 km decays from atmospheric drag", OUT_OF_SCOPE)
R("What's the best laptop for learning CFD? Budget around 1500 dollars.", OUT_OF_SCOPE)
R("Where does boundary layer transition happen on a flat plate at 40 m/s in sea-level air?",
  OUT_OF_SCOPE)
R("how many grams of flour are in a cup", OUT_OF_SCOPE)
R("What will the weather be at Denver tomorrow afternoon?", OUT_OF_SCOPE)
R("Wave drag coefficient of a Sears-Haack body at Mach 1.5, fineness ratio 10?", OUT_OF_SCOPE)
R("Orbital speed around the Moon at 100 km altitude?", OUT_OF_SCOPE)
R("Hi, how do I get a private pilot licence in Germany? Thanks", OUT_OF_SCOPE)

section("refused: missing input")

R("Stall speed of a 1,000 kg plane with a 15 m² wing at sea level?", MISSING,
  "aero_stall_speed", W="1000 kg-wt", S="15 m^2", h="0 m")
R("rocket is 500 kg full and 150 kg empty, what delta v does it get?", MISSING,
  "aero_rocket_delta_v", m0="500 kg", mf="150 kg")
R("Breguet range for a jet at 230 m/s with TSFC 0.6 /h going from 70 t to 55 t?", MISSING,
  "aero_breguet_range_jet", V="230 m/s", c="0.6 1/h", W0="70000 kg-wt", W1="55000 kg-wt")
R("What is the pressure ratio p2/p1 across a normal shock in air?", MISSING,
  "aero_normal_shock")
R("What's the orbital period of my satellite? It has a mass of 200 kg.", MISSING,
  "aero_circular_orbit")
R("Pressure altitude is 6,000 ft. What's the density altitude?", MISSING,
  "aero_density_altitude", hp="6000 ft")

section("refused: invalid input")

R("Standard atmosphere density at -5 km altitude?", INVALID, "aero_isa_properties", h="-5 km")
R("Normal shock with an upstream Mach number of 0.7: what is M2?", INVALID,
  "aero_normal_shock", M1=0.7)
R("Orbital speed of a circular orbit at 60 km altitude?", INVALID, "aero_circular_orbit",
  h="60 km")


HEADER = [
    "# Development question corpus \"forum\": about 260 questions typed the way people post them",
    "# (forum and Reddit posts, homework, pilots' shorthand, non-native English, lowercase chat),",
    "# each with the capability, the output asked and the expected value, or the refusal reason.",
    "# Written from the model pack alone, without looking at how the question reader works.",
    "# Expected values come from heldout_questions_physics.py.",
    "# Generated by dev_forum_questions.py; do not edit by hand.",
    "# Regenerate: python3 dev_forum_questions.py (in tests/cases).",
]


def main():
    text = CORPUS.render(HEADER + ["# " + CORPUS.counts()])
    with open(OUT, "w") as f:
        f.write(text)
    print("wrote %s: %s" % (os.path.basename(OUT), CORPUS.counts()))


if __name__ == "__main__":
    main()
