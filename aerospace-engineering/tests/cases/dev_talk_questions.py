"""Development corpus of aerospace questions as people type them when they talk to a tool.

A question inside ordinary sentences or quick chat, homework and exam problems (extra values the
calculation does not need, "given ...; find ..." lists, values in any order, a request for
significant figures), pilots' hangar talk, non-native English, and long run-on messages with
context around the question. Written from the model pack's capability descriptions alone,
without looking at how the question reader works. Expected values come from
heldout_questions_physics.py.

    python3 dev_talk_questions.py       regenerate dev_talk_questions.txt
"""

import os

import heldout_questions_physics as phys
from heldout_corpus import HERE, INVALID, MISSING, OUT_OF_SCOPE, Corpus

CORPUS = Corpus(phys, refusal_inputs=True)
Q, R, section = CORPUS.Q, CORPUS.R, CORPUS.section

# =====================================================================================
section("standard atmosphere")
Q("hi! whats the air density at 12,500 ft in the ISA? thanks", "aero_isa_properties", "rho", h="12500 ft")
Q("Problem 3 (10 pts). Using the standard atmosphere, find the speed of sound at an altitude of 8.5 km. "
  "Give your answer to 3 significant figures.", "aero_isa_properties", "a", h="8.5 km")
Q("standard day, what's the OAT supposed to be up at FL350?", "aero_isa_properties", "T", h="35000 ft")
Q("Hello, please I need to know the pressure of the standard atmosphere in the height of 20 km, it is for "
  "my thesis about meteorological balloon.", "aero_isa_properties", "p", h="20 km")
Q("So I'm building a little spreadsheet for our glider club and one of the columns is the viscosity of the "
  "air. Our field sits at roughly 1,600 ft. Could you give me the standard-atmosphere dynamic viscosity at "
  "that height? Everything else I already pulled out of the flight manual, so that's the last gap.",
  "aero_isa_properties", "mu", h="1600 ft")
Q("Given: geometric altitude z = 60 km. Find: the geopotential altitude H (3 s.f.).",
  "aero_geopotential_altitude", "H", h="60 km")
Q("what's g at 400 km up? like the actual gravity acceleration there, not 9.81",
  "aero_geopotential_altitude", "g", h="400 km")
Q("How much is the difference between geometric and geopotential height when geometric height is 30000 m?",
  "aero_geopotential_altitude", "dH", h="30000 m")
Q("altimeter check: static port reads 24.92 inHg, what pressure altitude is that in feet?",
  "aero_pressure_altitude", "h_ft", p="24.92 inHg")
Q("if the pressure is 500 hPa what altitude is that in the standard atmosphere", "aero_pressure_altitude",
  "h", p="500 hPa")
Q("During the field trip we measured a static pressure of 79.5 kPa on the terrace of the mountain hut. The "
  "thermometer said 4 °C but I don't think that matters here. What pressure altitude does 79.5 kPa "
  "correspond to?", "aero_pressure_altitude", "h", p="79.5 kPa")
Q("Hot one at the strip today: field pressure altitude 5,200 ft, OAT 32°C. What's the density altitude in "
  "feet?", "aero_density_altitude", "h_rho_ft", hp="5200 ft", T="32 degC")
Q("Good day. The pressure altitude is 2000 m and the temperature outside is -5 degree Celsius. What is the "
  "density of the air?", "aero_density_altitude", "rho", hp="2000 m", T="-5 degC")
Q("HW 4.2 - An aircraft is at a pressure altitude of 3,000 m where the outside air temperature is 268 K. "
  "Determine the density ratio sigma.", "aero_density_altitude", "sigma", hp="3000 m", T="268 K")
Q("mach number for 250 m/s at 11 km?", "aero_flight_condition", "M", V="250 m/s", h="11 km")
Q("Cruising at FL310 at 460 KTAS, what's my EAS in knots?", "aero_flight_condition", "EAS_kt",
  V="460 kt", h="31000 ft")
Q("A wing with a chord of 1.8 m and a span of 11 m flies at 65 m/s at 2,500 m altitude. Calculate the "
  "Reynolds number based on the chord (standard atmosphere).", "aero_flight_condition", "Re",
  V="65 m/s", h="2500 m", L="1.8 m")
Q("We're setting up a wind tunnel comparison and my boss wants the tunnel dynamic pressure to match flight. "
  "The real aircraft flies at 180 m/s at an altitude of 6000 metres. What's the dynamic pressure in flight? "
  "After that I'll work out the tunnel speed myself.", "aero_flight_condition", "q", V="180 m/s", h="6000 m")
R("Can you convert 35,000 ft to metres for me?", OUT_OF_SCOPE)
R("whats the weather going to be like at heathrow tomorrow morning, any fog expected?", OUT_OF_SCOPE)
R("standard atmosphere temperature at 90 km altitude please", INVALID, "aero_isa_properties", h="90 km")

# =====================================================================================
section("airspeeds")
Q("we're doing 480 kts true at FL370, standard temps. what would the ASI show, CAS in knots?",
  "aero_calibrated_airspeed", "CAS_kt", V="480 kt", hp="37000 ft")
Q("Please, the true air speed is 200 m/s at pressure altitude 6000 m and the temperature is -20 °C. Which "
  "is the calibrated air speed?", "aero_calibrated_airspeed", "CAS", V="200 m/s", hp="6000 m", T="-20 degC")
Q("Given: TAS = 150 m/s, pressure altitude 4 km, standard conditions. Find the impact pressure qc to 3 "
  "significant figures.", "aero_calibrated_airspeed", "qc", V="150 m/s", hp="4 km")
Q("Climbing through FL240 at 290 KIAS, OAT -35°C. Ignoring instrument error, what's my true airspeed in "
  "knots?", "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="290 kt", hp="24000 ft", T="-35 degC")
Q("cas 120 kt at 8000 ft pressure alt std day -> tas?", "aero_true_airspeed_from_calibrated", "TAS",
  CAS="120 kt", hp="8000 ft")
Q("My instructor keeps telling me that the true airspeed goes up as we climb even when the indicated stays "
  "put, and I want to see it with numbers. Say I hold 250 knots calibrated at 10,000 ft pressure altitude "
  "on a standard day, what Mach number am I flying? Thanks in advance, still learning this stuff.",
  "aero_true_airspeed_from_calibrated", "M", CAS="250 kt", hp="10000 ft")
Q("TAT question: OAT is -56°C and we're doing 470 kt true. What total air temperature should the probe "
  "read, assuming full recovery?", "aero_total_temperature", "T0", V="470 kt", T="-56 degC")
Q("A missile flies at 680 m/s through air at 220 K. Find the ram temperature rise.", "aero_total_temperature",
  "dT", V="680 m/s", T="220 K")
Q("pitot reads 58 kPa and static 26.5 kPa, what mach is that", "aero_mach_from_pitot", "M", p="26.5 kPa",
  pt="58 kPa")
Q("In my experiment the total pressure at the probe is 120 kPa and the static pressure is 100 kPa. Can you "
  "say me the Mach number of the flow?", "aero_mach_from_pitot", "M", p="100 kPa", pt="120 kPa")
R("what's my true airspeed if I'm showing 140 knots indicated?", MISSING,
  "aero_true_airspeed_from_calibrated", CAS="140 kt")

# =====================================================================================
section("aerodynamics")
Q("An airfoil has a minimum pressure coefficient of -0.43 at low speed. Using the Prandtl-Glauert rule, "
  "estimate its critical Mach number.", "aero_critical_mach", "M_cr", Cp0=-0.43, rule="prandtl-glauert")
Q("I am reading the Anderson book and I don't understand well the critical Mach. If the minimum Cp in "
  "incompressible flow is -0.6 and I use the Karman-Tsien correction, which critical Mach number I obtain?",
  "aero_critical_mach", "M_cr", Cp0=-0.6, rule="karman-tsien")
Q("elliptic wing AR 8 at 5 deg aoa, what's the CL?", "aero_elliptic_wing_lifting_line", "CL", AR=8,
  alpha="5 deg")
Q("Consider a finite wing with an elliptic lift distribution, aspect ratio 6 and a section lift-curve slope "
  "of 5.73 per radian, at 4° from zero lift. Find the induced drag coefficient.",
  "aero_elliptic_wing_lifting_line", "CDi", AR=6, alpha="4 deg", a0=5.73)
Q("For an elliptical wing of aspect ratio 10 at angle of attack 3 degree, how much is the lift slope of the "
  "wing per radian?", "aero_elliptic_wing_lifting_line", "CL_alpha", AR=10, alpha="3 deg")
Q("naca 2412 at 4 degrees, thin airfoil theory cl?", "aero_naca4_thin_airfoil", "CL", m=0.02, p=0.4,
  alpha="4 deg")
Q("A NACA 4415 airfoil is at 2° angle of attack. Using thin airfoil theory, find its zero-lift angle of "
  "attack in degrees.", "aero_naca4_thin_airfoil", "alpha_L0_deg", m=0.04, p=0.4, alpha="2 deg")
Q("I'm checking the pitching moment on our tailless model before I cut the foam. The section is a NACA 2412 "
  "and it'll sit at about 6 degrees in cruise. What's the moment coefficient about the quarter chord from "
  "thin airfoil theory? I know it's a rough model, that's fine.", "aero_naca4_thin_airfoil", "Cm_c4",
  m=0.02, p=0.4, alpha="6 deg")

# =====================================================================================
section("stability")
Q("Given: h_ac = 0.25, a_w = 4.8 /rad, a_t = 4.2 /rad, St/S = 0.22, lt/c = 3.1, deps/dalpha = 0.42, "
  "h_cg = 0.30. Find the static margin.", "aero_neutral_point", "SM", h_ac=0.25, a_w=4.8, a_t=4.2,
  St_S=0.22, lt_c=3.1, deps=0.42, h_cg=0.30)
Q("We're building a quarter-scale RC trainer and I want to be sure it won't be tail-happy. Wing ac at 0.25 "
  "chord, wing lift slope 5.0 per rad, tail 4.0 per rad, tail area ratio 0.18, tail arm 2.8 chords, "
  "downwash gradient 0.4, tail efficiency 0.9, CG at 28% MAC. Where is the neutral point as a fraction of "
  "the chord?", "aero_neutral_point", "h_n", h_ac=0.25, a_w=5.0, a_t=4.0, St_S=0.18, lt_c=2.8, deps=0.4,
  eta_t=0.9, h_cg=0.28)
Q("Please how much is the neutral point for an airplane with wing ac 0.24, wing slope 5.5 per radian, tail "
  "slope 4.5 per radian, Sh/S 0.2, lt/c 3.5, downwash derivative 0.35, center of gravity 0.27?",
  "aero_neutral_point", "h_n", h_ac=0.24, a_w=5.5, a_t=4.5, St_S=0.2, lt_c=3.5, deps=0.35, h_cg=0.27)

# =====================================================================================
section("aircraft performance")
Q("quick one: 1,100 kg airplane, wing area 16.2 m², wing loading in kg/m^2?", "aero_wing_loading",
  "wing_loading_kg_m2", W="1100 kg-wt", S="16.2 m^2")
Q("2,550 lb gross and 174 sq ft of wing. What's the wing loading in pounds per square foot?",
  "aero_wing_loading", "wing_loading_psf", W="2550 lb", S="174 sq ft")
Q("A 9,800 N light aircraft with a wing area of 15 m² and aspect ratio 7.5 cruises at 55 m/s at 1,500 m. "
  "The engine gives 120 kW. Determine the lift coefficient required.", "aero_level_flight_lift_coefficient",
  "CL", W="9800 N", S="15 m^2", V="55 m/s", h="1500 m")
Q("what cl do i need for 70 kts at sea level if weight is 5000 N and wing area is 10 m2",
  "aero_level_flight_lift_coefficient", "CL", V="70 kt", h="0 m", W="5000 N", S="10 m^2")
Q("Gross weight 2,400 lb, wing 160 ft², CLmax with full flaps 2.1. What's the stall speed in knots at a "
  "6,000 ft field?", "aero_stall_speed", "V_stall_kt", W="2400 lb", S="160 ft^2", CLmax=2.1, h="6000 ft")
Q("Which is the stall speed of a glider with mass 450 kg, wing area 12 m² and maximum lift coefficient 1.4 "
  "at the sea level?", "aero_stall_speed", "V_stall", W="450 kg-wt", S="12 m^2", CLmax=1.4, h="0 m")
Q("Given: W = 60 kN; S = 28 m²; CL,max = 1.6; altitude 3000 m. Find the equivalent stall speed.",
  "aero_stall_speed", "EAS_stall", W="60 kN", S="28 m^2", CLmax=1.6, h="3000 m")
Q("A 5000 kg aircraft with a 14 m span, wing area 25 m², aspect ratio 7.84 and e = 0.8 flies at 90 m/s at "
  "2000 m. Compute the induced drag.", "aero_induced_drag", "Di", W="5000 kg-wt", S="25 m^2", V="90 m/s",
  h="2000 m", AR=7.84, e=0.8)
Q("Hey, I'm writing up a short report on slow flight for our flying club newsletter and want to show how "
  "much power goes into induced drag when you fly slow. Take a 1,200 kg plane with 16 m² of wing, aspect "
  "ratio 7.5, Oswald 0.75, at 30 m/s at sea level. How much induced power is that? Thanks a lot!",
  "aero_induced_drag", "P_induced", W="1200 kg-wt", S="16 m^2", AR=7.5, e=0.75, V="30 m/s", h="0 m")
Q("max L/D for cd0 0.025, AR 8, e 0.82?", "aero_drag_polar_optimum", "LD_max", CD0=0.025, AR=8, e=0.82)
Q("For a parabolic drag polar with CD0 = 0.018, AR = 9.5 and e = 0.85, find the lift coefficient for "
  "minimum power required.", "aero_drag_polar_optimum", "CL_mp", CD0=0.018, AR=9.5, e=0.85)
Q("What lift coefficient give the best range for a jet with CD0 0.02, aspect ratio 8.5, Oswald 0.8?",
  "aero_drag_polar_optimum", "CL_mr", CD0=0.02, AR=8.5, e=0.8)
Q("Trying to work out a proper best glide speed for the club's trainer instead of the number painted on "
  "the panel. It weighs 10,680 N, wing 16.2 m², CD0 0.027, AR 7.4, e 0.8, and I'll take sea level. What's "
  "the minimum drag speed?", "aero_min_drag_power_speeds", "V_md", W="10680 N", S="16.2 m^2", h="0 m",
  CD0=0.027, AR=7.4, e=0.8)
Q("Find the minimum power required for W = 50,000 N, S = 30 m², CD0 = 0.025, AR = 8, e = 0.8 at 3,000 m.",
  "aero_min_drag_power_speeds", "P_min", W="50000 N", S="30 m^2", CD0=0.025, AR=8, e=0.8, h="3000 m")
Q("engine quit at 7,000 ft above the ground, L/D about 9, how far can I glide?", "aero_glide_range", "range",
  dh="7000 ft", LD=9)
Q("sailplane with L/D 35 starting from 1000 m, whats the glide angle", "aero_glide_range", "glide_angle_deg",
  dh="1000 m", LD=35)
Q("A glider with L/D = 28 descends from 1,200 m at 25 m/s along its path. Find the sink rate.",
  "aero_glide_range", "sink_rate", dh="1200 m", LD=28, V="25 m/s")
Q("60 degree bank at 120 KTAS, what's my turn radius?", "aero_level_turn_bank", "R", V="120 kt", phi="60 deg")
Q("how many g's in a 45 deg bank turn at 100 m/s", "aero_level_turn_bank", "n", V="100 m/s", phi="45 deg")
Q("How long it takes to make a complete circle of 360 degree if the airplane speed is 250 km/h and the bank "
  "is 30 degree?", "aero_level_turn_bank", "t_360", V="250 km/h", phi="30 deg")
Q("An aircraft pulls 4 g in a level turn at 200 m/s. Find the turn rate in deg/s.",
  "aero_level_turn_load_factor", "omega_deg", V="200 m/s", n=4)
Q("Steep turn at 2g and 150 kt, what bank angle is that?", "aero_level_turn_load_factor", "phi_deg",
  V="150 kt", n=2)
Q("A jet trainer: W = 50 kN, S = 22 m², thrust 15 kN at 2,000 m, CD0 = 0.022, AR = 7, e = 0.85. Determine "
  "the maximum climb angle.", "aero_max_climb_angle_jet", "gamma_max_deg", W="50 kN", S="22 m^2",
  T="15 kN", h="2000 m", CD0=0.022, AR=7, e=0.85)
Q("Our sim team is tuning the obstacle-clearance climb for a small business jet model. It's 62 kN with "
  "30 m² of wing, AR 8, e 0.8, CD0 0.021, and we've got 17 kN of thrust at 1,500 m. At what speed does it "
  "get the steepest climb angle? The spool-up and flap stuff we handle separately.",
  "aero_max_climb_angle_jet", "V", W="62 kN", S="30 m^2", AR=8, e=0.8, CD0=0.021, T="17 kN", h="1500 m")
Q("Given W = 180 kN, S = 95 m², thrust 48 kN at sea level, CD0 = 0.02, AR = 9, e = 0.8; find the maximum "
  "rate of climb.", "aero_max_rate_of_climb_jet", "RC_max", W="180 kN", S="95 m^2", T="48 kN", h="0 m",
  CD0=0.02, AR=9, e=0.8)
Q("best ROC speed for 22,000 lb, 340 sq ft wing, 6,800 lbf thrust available at 10,000 ft, cd0 .021, AR 7.8, "
  "e .81?", "aero_max_rate_of_climb_jet", "V", W="22000 lb", S="340 sq ft", T="6800 lb", h="10000 ft",
  CD0=0.021, AR=7.8, e=0.81)
Q("A light aircraft weighs 12,000 N, S = 16 m², shaft power 120 kW, propeller efficiency 0.8, CD0 = 0.03, "
  "AR = 7.5, e = 0.8, sea level. Find the maximum rate of climb.", "aero_max_rate_of_climb_prop", "RC_max",
  W="12000 N", S="16 m^2", P="120 kW", eta=0.8, CD0=0.03, AR=7.5, e=0.8, h="0 m")
Q("180 hp engine, prop eff 0.78, 2,300 lb, 170 sq ft, cd0 0.028, AR 7.3, e 0.75, at 5,000 ft. max climb "
  "rate?", "aero_max_rate_of_climb_prop", "RC_max", P="180 hp", eta=0.78, W="2300 lb", S="170 sq ft",
  CD0=0.028, AR=7.3, e=0.75, h="5000 ft")
Q("Determine the absolute ceiling of a jet with W = 200 kN, S = 100 m², sea-level thrust 60 kN, "
  "CD0 = 0.018, AR = 8.5 and e = 0.82, thrust proportional to density.", "aero_absolute_ceiling_jet",
  "h_abs", W="200 kN", S="100 m^2", T0="60 kN", CD0=0.018, AR=8.5, e=0.82)
Q("abs ceiling in ft for W 90 kN, S 50 m2, T0 25 kN, CD0 0.02, AR 7, e 0.8", "aero_absolute_ceiling_jet",
  "h_abs_ft", W="90 kN", S="50 m^2", T0="25 kN", CD0=0.02, AR=7, e=0.8)
Q("A jet with a weight of 200 kN and a 100 m² wing has 60 kN of sea-level thrust that falls with density; "
  "CD0 = 0.018, AR = 8.5, e = 0.82. Find its service ceiling.", "aero_service_ceiling_jet", "h_s",
  W="200 kN", S="100 m^2", T0="60 kN", CD0=0.018, AR=8.5, e=0.82)
Q("Hello, I want the service ceiling of a jet aircraft where the limit of climb rate is 0.5 m/s. Weight is "
  "120 kN, wing area 60 m², thrust at sea level 35 kN, CD0 0.022, aspect ratio 7.5, e 0.8. Thank you.",
  "aero_service_ceiling_jet", "h_s", RCs="0.5 m/s", W="120 kN", S="60 m^2", T0="35 kN", CD0=0.022, AR=7.5,
  e=0.8)
Q("Rate of climb at sea level is 15 m/s and the absolute ceiling is 12 km. Assuming the rate of climb "
  "falls linearly, find the time to climb from sea level to 9 km, in minutes.", "aero_time_to_climb",
  "t_min", RC0="15 m/s", Hc="12 km", h1="0 m", h2="9 km")
Q("sea level ROC 1,200 fpm and absolute ceiling 18,000 ft. how long to get from 2,000 to 12,000 ft?",
  "aero_time_to_climb", "t", RC0="1200 ft/min", Hc="18000 ft", h1="2000 ft", h2="12000 ft")
Q("W = 60,000 N, S = 30 m², sea-level runway, thrust 18 kN, μ = 0.02, CL = 0.3 and CD = 0.04 during the "
  "ground run, lift-off at 60 m/s. Find the takeoff ground roll.", "aero_takeoff_ground_roll", "s",
  W="60000 N", S="30 m^2", h="0 m", T="18 kN", mu=0.02, CL=0.3, CD=0.04, VLO="60 m/s")
Q("Field elevation's 5,000 ft and it's a standard day. She weighs 3,000 lb, 175 sq ft of wing, about "
  "650 lbf of static thrust from the prop, rolling friction 0.04, CL 0.4 and CD 0.05 on the roll, and we "
  "rotate at 65 knots. How many seconds is the ground roll?", "aero_takeoff_ground_roll", "t", h="5000 ft",
  W="3000 lb", S="175 sq ft", T="650 lb", mu=0.04, CL=0.4, CD=0.05, VLO="65 kt")
Q("landing: W = 50 kN, S = 28 m², sea level, touchdown at 55 m/s, braking μ 0.4, CL 0.1, CD 0.08 on the "
  "runway. Find the landing ground roll.", "aero_landing_ground_roll", "s", W="50 kN", S="28 m^2", h="0 m",
  VTD="55 m/s", mu=0.4, CL=0.1, CD=0.08)
Q("landing roll with reversers: 480 kN, 120 m² wing, 1,000 m field, touchdown 70 m/s, mu 0.3, CL 0.2, "
  "CD 0.1, 90 kN of reverse thrust. how long is the roll in meters", "aero_landing_ground_roll", "s",
  W="480 kN", S="120 m^2", h="1000 m", VTD="70 m/s", mu=0.3, CL=0.2, CD=0.1, Tr="90 kN")
Q("V = 230 m/s, c = 0.6 1/h, L/D = 16, W0 = 700 kN, W1 = 560 kN. Find the Breguet range in km.",
  "aero_breguet_range_jet", "R_km", V="230 m/s", c="0.6 1/h", LD=16, W0="700 kN", W1="560 kN")
Q("breguet range pls: 450 kt, tsfc 0.55 lb/lbf/h, L/D 17, start 150,000 lb end 120,000 lb",
  "aero_breguet_range_jet", "R", V="450 kt", c="0.55 lb/(lbf*h)", LD=17, W0="150000 lb", W1="120000 lb")
Q("A jet has a TSFC of 0.8 1/h and an L/D of 15. It starts loitering at 100 kN and stops at 80 kN. What is "
  "the endurance in hours?", "aero_breguet_endurance_jet", "E_h", c="0.8 1/h", LD=15, W0="100 kN",
  W1="80 kN")
Q("How much time can the jet stay in the air if the specific fuel consumption is 2.0e-5 kg/(N s), lift to "
  "drag 14, initial weight 250 kN and final weight 200 kN?", "aero_breguet_endurance_jet", "E",
  c="2.0e-5 kg/(N*s)", LD=14, W0="250 kN", W1="200 kN")
Q("η = 0.85, SFC = 0.45 lb/(hp·h), L/D = 14, W0 = 2900 lb, W1 = 2500 lb. Breguet range for the prop "
  "airplane in km?", "aero_breguet_range_prop", "R_km", eta=0.85, c="0.45 lb/(hp*h)", LD=14, W0="2900 lb",
  W1="2500 lb")
Q("I've got a diesel conversion on a four-seater and the brochure quotes 0.25 kg/kWh. With prop efficiency "
  "0.8, L/D around 12, and going from 12 kN down to 10.5 kN, what range does Breguet give? Just the "
  "ideal number, no reserves.", "aero_breguet_range_prop", "R", c="0.25 kg/(kW*h)", eta=0.8, LD=12,
  W0="12 kN", W1="10.5 kN")
Q("How much fuel mass do I need to cruise 5000 km at 240 m/s with c = 0.6 1/h, L/D = 17 and an initial "
  "weight of 600 kN?", "aero_jet_fuel_for_range", "mf", R="5000 km", V="240 m/s", c="0.6 1/h", LD=17,
  W0="600 kN")
Q("3,000 nmi at 480 kt, tsfc 0.56 per hour, L/D 18, TOW 400,000 lb. fuel weight burned?",
  "aero_jet_fuel_for_range", "Wf", R="3000 nmi", V="480 kt", c="0.56 1/h", LD=18, W0="400000 lb")
Q("W0 = 200 kN, W1 = 150 kN, S = 90 m², altitude 11 km, CL = 0.5, CD = 0.03, c = 0.7 1/h. Find the range "
  "at constant altitude and constant CL.", "aero_jet_range_constant_altitude", "R", W0="200 kN",
  W1="150 kN", S="90 m^2", h="11 km", CL=0.5, CD=0.03, c="0.7 1/h")
Q("For my capstone we fly a fixed altitude cruise instead of cruise climb because of ATC. Start weight "
  "420 kN, end 330 kN, wing 125 m², 35,000 ft, CL held at 0.45, CD 0.027, tsfc 0.6 per hour. How many "
  "hours of flight time does that give?", "aero_jet_range_constant_altitude", "t_h", W0="420 kN",
  W1="330 kN", S="125 m^2", h="35000 ft", CL=0.45, CD=0.027, c="0.6 1/h")
Q("η 0.8, c = 0.5 lb/(hp·h), CL = 0.7, CD = 0.035, S = 17 m², 2000 m, W0 = 11 kN, W1 = 9.5 kN. Endurance in "
  "hours?", "aero_prop_endurance_constant_altitude", "E_h", eta=0.8, c="0.5 lb/(hp*h)", CL=0.7, CD=0.035,
  S="17 m^2", h="2000 m", W0="11 kN", W1="9.5 kN")
Q("Dear all, for a surveillance drone with propeller (efficiency 0.75) the consumption is 0.3 kg/kWh. It "
  "flies at 1500 m with CL 0.9 and CD 0.05, wing surface 8 m², weight from 3.2 kN to 2.6 kN. How long "
  "it can stay in the air?", "aero_prop_endurance_constant_altitude", "E", eta=0.75, c="0.3 kg/(kW*h)",
  h="1500 m", CL=0.9, CD=0.05, S="8 m^2", W0="3.2 kN", W1="2.6 kN")
Q("TAS 140 kt, course 090, wind 030 at 25 kt. what heading do I fly?", "aero_wind_triangle", "heading_deg",
  TAS="140 kt", course="90 deg", wind_from="30 deg", wind_speed="25 kt")
Q("ground speed for TAS 105 kts, true course 270, wind from 300 at 18?", "aero_wind_triangle", "GS_kt",
  TAS="105 kt", course="270 deg", wind_from="300 deg", wind_speed="18 kt")
Q("The true airspeed is 220 km/h and I must follow course 180 degree. Wind come from 240 degree with "
  "40 km/h. Please which is the wind correction angle?", "aero_wind_triangle", "wca_deg", TAS="220 km/h",
  course="180 deg", wind_from="240 deg", wind_speed="40 km/h")
R("How much fuel does a 737-800 burn per hour in cruise?", OUT_OF_SCOPE)
R("convert 1013 hPa to inHg pls", OUT_OF_SCOPE)
R("Is there going to be icing at 10,000 ft over Denver this afternoon?", OUT_OF_SCOPE)
R("What's the stall speed of my plane? It's 1,000 kg with 14 m² of wing and I fly from a sea-level strip.",
  MISSING, "aero_stall_speed", W="1000 kg-wt", S="14 m^2", h="0 m")
R("breguet range for a jet at 230 m/s with tsfc 0.6 per hour, going from 700 kN to 560 kN?", MISSING,
  "aero_breguet_range_jet", V="230 m/s", c="0.6 1/h", W0="700 kN", W1="560 kN")
R("Best L/D for a drag polar with CD0 0.02, aspect ratio 8 and Oswald factor 1.4?", INVALID,
  "aero_drag_polar_optimum", CD0=0.02, AR=8, e=1.4)
R("level turn at 0.8 g and 100 m/s, what's the radius?", INVALID, "aero_level_turn_load_factor",
  V="100 m/s", n=0.8)
R("Jet range: 230 m/s, c 0.6 1/h, L/D 16, initial weight 500 kN and final weight 560 kN.", INVALID,
  "aero_breguet_range_jet", V="230 m/s", c="0.6 1/h", LD=16, W0="500 kN", W1="560 kN")

HEADER = [
    "# Development corpus: aerospace questions as people type them (chat, homework and exam problems,",
    "# pilots' talk, non-native English, long messages with context), written from the model pack alone.",
    "# Generated by dev_talk_questions.py; do not edit by hand.",
    "# Each question is followed by its expected capability, output and value (SI unless the output's",
    "# name carries a unit), or by 'refused: <reason>'.",
]


def main():
    with open(os.path.join(HERE, "dev_talk_questions.txt"), "w") as out:
        out.write(CORPUS.render(HEADER))
    print(CORPUS.counts())


if __name__ == "__main__":
    main()
