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
  "aero_wing_loading", "wing_loading_psf", W="2550 lb", S="174 ft^2")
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
  "e .81?", "aero_max_rate_of_climb_jet", "V", W="22000 lb", S="340 ft^2", T="6800 lb", h="10000 ft",
  CD0=0.021, AR=7.8, e=0.81)
Q("A light aircraft weighs 12,000 N, S = 16 m², shaft power 120 kW, propeller efficiency 0.8, CD0 = 0.03, "
  "AR = 7.5, e = 0.8, sea level. Find the maximum rate of climb.", "aero_max_rate_of_climb_prop", "RC_max",
  W="12000 N", S="16 m^2", P="120 kW", eta=0.8, CD0=0.03, AR=7.5, e=0.8, h="0 m")
Q("180 hp engine, prop eff 0.78, 2,300 lb, 170 sq ft, cd0 0.028, AR 7.3, e 0.75, at 5,000 ft. max climb "
  "rate?", "aero_max_rate_of_climb_prop", "RC_max", P="180 hp", eta=0.78, W="2300 lb", S="170 ft^2",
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
  W="3000 lb", S="175 ft^2", T="650 lb", mu=0.04, CL=0.4, CD=0.05, VLO="65 kt")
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

# =====================================================================================
section("compressible flow")
Q("T0/T at mach 2.5?", "aero_isentropic_flow", "T0_T", M=2.5)
Q("Air flows isentropically at M = 0.75; the static pressure there is 80 kPa and T = 260 K. Find the ratio "
  "p0/p to 3 significant figures.", "aero_isentropic_flow", "p0_p", M=0.75)
Q("Which is the area ratio A/A* for Mach 3 when gamma is 1.3, please?", "aero_isentropic_flow", "A_Astar",
  M=3, gamma=1.3)
Q("A converging-diverging nozzle has A/A* = 4.23 at the exit. Find the supersonic exit Mach number.",
  "aero_mach_from_area_ratio", "M", ar=4.23, regime="supersonic")
Q("subsonic mach for an area ratio of 1.5?", "aero_mach_from_area_ratio", "M", ar=1.5, regime="subsonic")
Q("I'm sizing the bell on a small hot-gas thruster and I've settled on an expansion ratio of 10. The "
  "exhaust has gamma of about 1.25 and the flow is supersonic at the exit of course. What static to "
  "stagnation pressure ratio do I get at the exit plane? I need it to check against the ambient later.",
  "aero_mach_from_area_ratio", "p_p0", ar=10, regime="supersonic", gamma=1.25)
Q("Given p0/p = 7.82 in an isentropic air flow, find M.", "aero_mach_from_pressure_ratio", "M", pr=7.82)
Q("In the tunnel the stagnation pressure is 3 times the static pressure. Which Mach number is it?",
  "aero_mach_from_pressure_ratio", "M", pr=3)
Q("prandtl meyer angle at M 2?", "aero_prandtl_meyer", "nu_deg", M=2)
Q("Exam Q5 (b): For a gas with γ = 1.3 at M = 3.5, calculate the Prandtl-Meyer function ν in degrees.",
  "aero_prandtl_meyer", "nu_deg", M=3.5, gamma=1.3)
Q("Given ν = 26.38°, find the corresponding Mach number (air).", "aero_mach_from_prandtl_meyer", "M",
  nu="26.38 deg")
Q("If the Prandtl-Meyer function is 50 degree, what Mach number has the flow?",
  "aero_mach_from_prandtl_meyer", "M", nu="50 deg")
Q("A supersonic flow at M1 = 2.0, p1 = 1 atm and T1 = 288 K turns through a 10° expansion corner. Find the "
  "downstream Mach number M2.", "aero_expansion_fan", "M2", M1=2.0, theta="10 deg")
Q("mach 1.5 flow goes round a 15 deg expansion corner, whats p2/p1", "aero_expansion_fan", "p2_p1", M1=1.5,
  theta="15 deg")
Q("Ok so this is for the upper surface of our diamond airfoil in the CFD validation case. Free stream ahead "
  "of the shoulder is Mach 3 and the surface turns away by 8 degrees there. I want the temperature ratio "
  "T2/T1 across the expansion so I can compare it with the solver output.", "aero_expansion_fan", "T2_T1",
  M1=3, theta="8 deg")
Q("normal shock at M 2, downstream mach?", "aero_normal_shock", "M2", M1=2)
Q("A normal shock stands in a flow with M1 = 3, p1 = 20 kPa and T1 = 220 K. Determine the static pressure "
  "ratio p2/p1.", "aero_normal_shock", "p2_p1", M1=3)
Q("How much is the stagnation pressure ratio across a normal shock at Mach 1.8? I need the total pressure "
  "loss.", "aero_normal_shock", "p02_p01", M1=1.8)
Q("The static pressure jumps by a factor of 4.5 across a normal shock. Find the upstream Mach number.",
  "aero_normal_shock_from_pressure_ratio", "M1", p21=4.5)
Q("p2/p1 = 10.33 across a normal shock, what's T2/T1?", "aero_normal_shock_from_pressure_ratio", "T2_T1",
  p21=10.33)
Q("M1 = 2.5, wedge half-angle 12°. Find the wave angle of the weak oblique shock.", "aero_oblique_shock",
  "beta_deg", M1=2.5, theta="12 deg")
Q("strong shock solution beta for M 3 and theta 20 deg?", "aero_oblique_shock", "beta_deg", M1=3,
  theta="20 deg", branch="strong")
Q("We've got a 10 degree ramp at the inlet of our little supersonic intake design and the flight Mach is 2. "
  "Assuming the usual weak shock, what's the Mach number just downstream of it? Trying to see whether a "
  "second ramp is worth it.", "aero_oblique_shock", "M2", M1=2, theta="10 deg")
Q("Given M1 = 3 and a shock wave angle of 30°, find the deflection angle θ.",
  "aero_oblique_shock_from_wave_angle", "theta_deg", M1=3, beta="30 deg")
Q("The wave angle is 40 degree and Mach is 2.2. Which is the pressure ratio across the oblique shock?",
  "aero_oblique_shock_from_wave_angle", "p2_p1", M1=2.2, beta="40 deg")
Q("max wedge angle before the shock detaches at mach 2?", "aero_max_deflection_angle", "theta_max_deg", M1=2)
Q("For M1 = 4 in air, find the wave angle at the maximum deflection condition.", "aero_max_deflection_angle",
  "beta_deg", M1=4)
Q("Air enters an adiabatic constant-area duct at M = 0.3. Find fL*/D (Darcy friction factor).",
  "aero_fanno_flow", "fLD", M=0.3)
Q("fanno flow p/p* at M 2 pls", "aero_fanno_flow", "p_pstar", M=2)
Q("Rayleigh flow: M = 0.4. Compute T0/T0* to 3 s.f.", "aero_rayleigh_flow", "T0_T0star", M=0.4)
Q("In Rayleigh flow with Mach 2.5, what is p/p*?", "aero_rayleigh_flow", "p_pstar", M=2.5)
R("convert 300 K to Fahrenheit", OUT_OF_SCOPE)
R("what's the pressure ratio across a normal shock in air?", MISSING)
R("normal shock with upstream Mach 0.7, what is M2?", INVALID, "aero_normal_shock", M1=0.7)
R("Oblique shock at Mach 2 on a 35 degree wedge: what's the wave angle?", INVALID, "aero_oblique_shock",
  M1=2, theta="35 deg")
R("Mach number for an area ratio of 2.5?", MISSING, "aero_mach_from_area_ratio", ar=2.5)
R("mach number when p0/p is 0.8", INVALID, "aero_mach_from_pressure_ratio", pr=0.8)

# =====================================================================================
section("nozzles")
Q("Air from a reservoir at 500 kPa and 300 K expands through a throat of 5 cm². Find the choked mass flow "
  "rate.", "aero_choked_mass_flow", "mdot", p0="500 kPa", T0="300 K", A="5 cm^2")
Q("choked flow of helium, 10 bar and 600 K upstream, throat 2 cm2, gamma 1.667, R 2077 J/kgK. mass flow?",
  "aero_choked_mass_flow", "mdot", p0="10 bar", T0="600 K", A="2 cm^2", gamma=1.667, R="2077 J/(kg*K)")
Q("Which is the temperature in the throat if the stagnation temperature is 400 K and the flow is choked? "
  "p0 is 200 kPa and the throat area 10 cm².", "aero_choked_mass_flow", "T_star", T0="400 K", p0="200 kPa",
  A="10 cm^2")
Q("A C-D nozzle with Ae/At = 3 is fed from a reservoir at 101.325 kPa and exhausts against a back "
  "pressure of 60.8 kPa. Find the area ratio A/At at which the normal shock stands.",
  "aero_nozzle_normal_shock", "As_At", eps=3, pc="101.325 kPa", pb="60.8 kPa")
Q("cd nozzle, eps 2, pc 100 kPa, pb 70 kPa. mach just before the shock?", "aero_nozzle_normal_shock", "M1",
  eps=2, pc="100 kPa", pb="70 kPa")
Q("Lab report help: our little blow-down rig has a nozzle with exit to throat area ratio 2.5, the tank "
  "sits at 500 kPa and the room is at 300 kPa back pressure, so there's a shock inside the diverging part. "
  "What is the Mach number at the exit? The shadowgraph is blurry so I can't read it off.",
  "aero_nozzle_normal_shock", "Me", eps=2.5, pc="500 kPa", pb="300 kPa")
R("choked mass flow for air at 700 kPa and 300 K?", MISSING, "aero_choked_mass_flow", p0="700 kPa",
  T0="300 K")

# =====================================================================================
section("rocket propulsion")
Q("Tc = 3500 K, M = 22 g/mol, γ = 1.2. Find the characteristic velocity c*.", "aero_characteristic_velocity",
  "c_star", Tc="3500 K", Mw="22 g/mol", gamma=1.2)
Q("c* for 3200 K, molar mass 24 g/mol, gamma 1.22?", "aero_characteristic_velocity", "c_star",
  Tc="3200 K", Mw="24 g/mol", gamma=1.22)
Q("Please, for gamma 1.25, chamber temperature 2800 K and molar mass 20 kg/kmol, how much is the "
  "Vandenkerckhove function?", "aero_characteristic_velocity", "Gamma", gamma=1.25, Tc="2800 K",
  Mw="20 kg/kmol")
Q("Given: Tc = 3300 K, Mw = 21 kg/kmol, γ = 1.21, pc = 7 MPa, pe = 0.1 MPa. Find the ideal exhaust "
  "velocity.", "aero_ideal_exhaust_velocity", "ve", Tc="3300 K", Mw="21 kg/kmol", gamma=1.21, pc="7 MPa",
  pe="0.1 MPa")
Q("Hi all, first time posting. I'm making a sugar motor (KNSB) for a school project, and the propellant "
  "calculator says chamber temperature around 1600 K, molar mass of the exhaust 42 g/mol and gamma 1.13. "
  "If the chamber is at 5 MPa and the nozzle expands to 1 atm, what specific impulse should I expect in "
  "theory? Thanks for any help!!", "aero_ideal_exhaust_velocity", "Isp", Tc="1600 K", Mw="42 g/mol",
  gamma=1.13, pc="5 MPa", pe="101.325 kPa")
Q("exit mach for pc 10 MPa expanding to 50 kPa, gamma 1.2, Tc 3400 K, Mw 23?", "aero_ideal_exhaust_velocity",
  "Me", pc="10 MPa", pe="50 kPa", gamma=1.2, Tc="3400 K", Mw="23 g/mol")
Q("γ = 1.2, chamber pressure 7 MPa, ambient 101.325 kPa. Determine the optimum nozzle expansion ratio.",
  "aero_optimum_area_ratio", "eps", gamma=1.2, pc="7 MPa", pa="101.325 kPa")
Q("For chamber pressure 2 MPa and ambient 50 kPa with gamma 1.25, which is the optimum area ratio?",
  "aero_optimum_area_ratio", "eps", pc="2 MPa", pa="50 kPa", gamma=1.25)
Q("thrust coefficient at optimum expansion: gamma 1.22, pc 1000 psi, sea level ambient 14.7 psi",
  "aero_optimum_area_ratio", "CF", gamma=1.22, pc="1000 psi", pa="14.7 psi")
Q("γ = 1.2, ε = 8, pc = 7 MPa, pa = 101.325 kPa. Find the thrust coefficient CF.", "aero_thrust_coefficient",
  "CF", gamma=1.2, eps=8, pc="7 MPa", pa="101.325 kPa")
Q("vacuum thrust coefficient for an expansion ratio 40 nozzle, gamma 1.2, chamber 5 MPa?",
  "aero_thrust_coefficient", "CF", eps=40, gamma=1.2, pc="5 MPa", pa="0 Pa")
Q("Chamber pressure 3 MPa, area ratio 6, gamma 1.25, sea level 101.325 kPa. What pressure ratio pe/pc do "
  "I get at the nozzle exit?", "aero_thrust_coefficient", "pe_pc", pc="3 MPa", eps=6, gamma=1.25,
  pa="101.325 kPa")
Q("Given pc = 7 MPa, Tc = 3300 K, Mw = 22 g/mol, γ = 1.2, At = 0.02 m², ε = 12, sea level "
  "(pa = 101.325 kPa). Find the thrust.", "aero_rocket_engine_performance", "F", pc="7 MPa", Tc="3300 K",
  Mw="22 g/mol", gamma=1.2, At="0.02 m^2", eps=12, pa="101.325 kPa")
Q("Our upper stage concept runs at 4 MPa chamber pressure and 3400 K with products of molar mass 21 g/mol "
  "and gamma 1.2. Throat area is 0.01 m² and the nozzle has an area ratio of 60. It only fires in vacuum. "
  "What specific impulse would the ideal engine give? The mixture ratio is still being argued about.",
  "aero_rocket_engine_performance", "Isp", pc="4 MPa", Tc="3400 K", Mw="21 g/mol", gamma=1.2,
  At="0.01 m^2", eps=60, pa="0 Pa")
Q("Please how much is the mass flow of propellant for engine with chamber pressure 5 MPa, temperature "
  "3000 K, molar mass 22, gamma 1.22, throat 50 cm², area ratio 8 at sea level?",
  "aero_rocket_engine_performance", "mdot", pc="5 MPa", Tc="3000 K", Mw="22 g/mol", gamma=1.22,
  At="50 cm^2", eps=8, pa="101.325 kPa")
Q("Design problem: F = 50 kN at sea level, pc = 5 MPa, Tc = 3000 K, Mw = 22 g/mol, γ = 1.22, ε = 8. "
  "Determine the required throat area.", "aero_throat_area_for_thrust", "At", F="50 kN", pc="5 MPa",
  Tc="3000 K", Mw="22 g/mol", gamma=1.22, eps=8, pa="101.325 kPa")
Q("what throat area do i need for 2,000 lbf at sea level, chamber 300 psi, 3100 K, molar mass 24, "
  "gamma 1.2, expansion ratio 5", "aero_throat_area_for_thrust", "At", F="2000 lb", pc="300 psi",
  Tc="3100 K", Mw="24 g/mol", gamma=1.2, eps=5, pa="14.696 psi")
Q("For a vacuum engine of 100 kN with pc 6 MPa, Tc 3500 K, Mw 13 g/mol, gamma 1.2 and area ratio 50, "
  "what is the exit area?", "aero_throat_area_for_thrust", "Ae", F="100 kN", pc="6 MPa", Tc="3500 K",
  Mw="13 g/mol", gamma=1.2, eps=50, pa="0 Pa")

# =====================================================================================
section("rocket thrust")
Q("mdot 250 kg/s, ve 3000 m/s, thrust?", "aero_rocket_thrust", "F", mdot="250 kg/s", ve="3000 m/s")
Q("Given: ṁ = 120 kg/s, ve = 2800 m/s, pe = 70 kPa, pa = 101.325 kPa, Ae = 1.2 m². Find the thrust "
  "including the pressure term.", "aero_rocket_thrust", "F", mdot="120 kg/s", ve="2800 m/s", pe="70 kPa",
  pa="101.325 kPa", Ae="1.2 m^2")
Q("The mass flow is 15 kg/s and the exhaust velocity 2500 m/s. Which is the specific impulse?",
  "aero_rocket_thrust", "Isp", mdot="15 kg/s", ve="2500 m/s")
R("Thrust of a rocket with exhaust velocity 2,900 m/s?", MISSING, "aero_rocket_thrust", ve="2900 m/s")

# =====================================================================================
section("rocket performance")
Q("isp 300, 10 t down to 4 t, delta v?", "aero_rocket_delta_v", "dv", Isp="300 s", m0="10 t", mf="4 t")
Q("A stage with Isp = 450 s has an initial mass of 120,000 kg and a burnout mass of 30,000 kg, the "
  "payload of 5,000 kg included. Find Δv to three significant figures.", "aero_rocket_delta_v", "dv",
  Isp="450 s", m0="120000 kg", mf="30000 kg")
Q("Good evening, my rocket has specific impulse 250 second, mass at start 800 kg and mass after burning "
  "500 kg. How much velocity it gains without gravity?", "aero_rocket_delta_v", "dv", Isp="250 s",
  m0="800 kg", mf="500 kg")
Q("How much propellant is needed for Δv = 4.2 km/s with Isp = 320 s and a dry mass of 2,500 kg?",
  "aero_propellant_for_delta_v", "mp", dv="4.2 km/s", Isp="320 s", mf="2500 kg")
Q("mass ratio for 9.4 km/s at 450 s isp, burnout mass 20 t?", "aero_propellant_for_delta_v", "R",
  dv="9.4 km/s", Isp="450 s", mf="20 t")
Q("A probe needs 1.5 km/s for orbit insertion. The engine has an Isp of 310 s and the probe weighs 800 kg "
  "dry. What's the total mass before the burn?", "aero_propellant_for_delta_v", "m0", dv="1.5 km/s",
  Isp="310 s", mf="800 kg")
Q("Isp 250 s, m0 500 kg, mf 200 kg, vertical burn of 30 s. Find the burnout velocity including gravity "
  "loss.", "aero_delta_v_gravity_loss", "v_b", Isp="250 s", m0="500 kg", mf="200 kg", tb="30 s")
Q("gravity loss for a vertical burn of 150 s? isp 280, 50 t to 20 t", "aero_delta_v_gravity_loss", "loss",
  tb="150 s", Isp="280 s", m0="50 t", mf="20 t")
Q("So my kid and I are launching model rockets this weekend and she asked how high it goes. The motor has "
  "an Isp of roughly 80 s, the rocket is 0.5 kg on the pad and 0.4 kg after the burn, which lasts 1.5 s. "
  "Ignoring drag (I know, I know), how high does it coast to at the top?", "aero_vertical_rocket_trajectory",
  "h_max", Isp="80 s", m0="0.5 kg", mf="0.4 kg", tb="1.5 s")
Q("Isp = 230 s, m0 = 1500 kg, mf = 600 kg, tb = 60 s, vertical launch with no drag. Find the burnout "
  "altitude.", "aero_vertical_rocket_trajectory", "h_b", Isp="230 s", m0="1500 kg", mf="600 kg", tb="60 s")
Q("vertical sounding rocket, isp 220, 300 kg -> 120 kg in 25 s. time to apogee?",
  "aero_vertical_rocket_trajectory", "t_apex", Isp="220 s", m0="300 kg", mf="120 kg", tb="25 s")
Q("Three identical stages, Isp = 300 s each, structural coefficient 0.1, total Δv = 9 km/s. Find the "
  "overall payload fraction.", "aero_identical_stages_payload", "payload_fraction", n=3, Isp="300 s",
  eps=0.1, dv="9 km/s")
Q("For rocket with two same stages, Isp 350 s, structural coefficient 0.12 and delta-v 7.5 km/s, how many "
  "kg at lift-off are needed for each kg of payload?", "aero_identical_stages_payload", "gross_per_payload",
  n=2, Isp="350 s", eps=0.12, dv="7.5 km/s")
Q("Stage 1: Isp 290 s, ignition mass 150 t, burnout 60 t. Stage 2: Isp 340 s, ignition 40 t, burnout 15 t. "
  "Find the total Δv.", "aero_multistage_delta_v", "dv", Isp=[290, 340], m0=[150000, 40000],
  mf=[60000, 15000])
Q("3 stage delta v? isp 280/320/450, masses at ignition 300000/80000/15000 kg and at burnout "
  "110000/30000/5000 kg", "aero_multistage_delta_v", "dv", Isp=[280, 320, 450], m0=[300000, 80000, 15000],
  mf=[110000, 30000, 5000])
Q("Two stages with Isp 300 s and 450 s, structural coefficients 0.1 and 0.12, Δv = 9 km/s, payload "
  "5000 kg. Find the minimum lift-off mass with optimal staging.", "aero_optimal_staging", "m0",
  Isp=[300, 450], eps=[0.1, 0.12], dv="9 km/s", m_pl="5000 kg")
Q("I'm playing with a three-stage launcher in a spreadsheet and want to check it against the textbook "
  "optimum. Stage Isp values bottom to top are 290, 330 and 440 s, structural coefficients 0.08, 0.1 and "
  "0.12, the mission needs 9.5 km/s and the payload is 2,000 kg. What payload fraction does optimal "
  "staging give?", "aero_optimal_staging", "payload_fraction", Isp=[290, 330, 440], eps=[0.08, 0.1, 0.12],
  dv="9.5 km/s", m_pl="2000 kg")
R("delta v for my rocket with Isp 300 s and a 12 t lift-off mass?", MISSING, "aero_rocket_delta_v",
  Isp="300 s", m0="12 t")
R("isp 300 s, starts at 4 t and burns out at 10 t, delta-v?", INVALID, "aero_rocket_delta_v", Isp="300 s",
  m0="4 t", mf="10 t")
R("Payload fraction of an 8-stage rocket with identical stages, Isp 300 s, eps 0.1, 9 km/s?", INVALID,
  "aero_identical_stages_payload", n=8, Isp="300 s", eps=0.1, dv="9 km/s")

# =====================================================================================
section("orbits")
Q("iss is at about 420 km, how fast is it going?", "aero_circular_orbit", "v", h="420 km")
Q("Find the period, in minutes, of a circular orbit at 800 km altitude.", "aero_circular_orbit", "T_min",
  h="800 km")
Q("How many turns per day makes a satellite in circular orbit at 550 km?", "aero_circular_orbit",
  "revs_per_day", h="550 km")
Q("What altitude gives a circular orbit period of 12 h? Answer in km.", "aero_altitude_for_period", "h_km",
  T="12 h")
Q("altitude for a 90 min orbit", "aero_altitude_for_period", "h", T="90 min")
Q("Settling an argument in the office: geostationary is meant to match a sidereal day, not 24 hours, so "
  "taking the period as 86,164 s, what altitude does a circular orbit need? One of us says 35,786 km and "
  "the other swears it's more.", "aero_altitude_for_period", "h", T="86164 s")
Q("escape velocity from the surface of the earth?", "aero_escape_speed", "v_esc", h="0 km")
Q("A spacecraft is in a circular parking orbit at 300 km. Find the Δv needed to escape from it.",
  "aero_escape_speed", "dv", h="300 km")
Q("Bi-elliptic transfer from a 500 km orbit to 60,000 km via an intermediate apoapsis at 200,000 km. Find "
  "the total Δv.", "aero_bielliptic_transfer", "dv", h1="500 km", h2="60000 km", hb="200000 km")
Q("hohmann from 300 km to GEO (35,786 km), total dv?", "aero_bielliptic_transfer", "dv_hohmann",
  h1="300 km", h2="35786 km", hb="35786 km")
Q("For bi-elliptic transfer between 7000 km altitude and 100000 km with intermediate apoapsis 150000 km, "
  "how many days takes the transfer?", "aero_bielliptic_transfer", "t_days", h1="7000 km", h2="100000 km",
  hb="150000 km")
Q("A circular orbit at 700 km has an inclination of 98°. Using J2, find the nodal regression rate in "
  "degrees per day.", "aero_j2_nodal_regression", "raan_rate_deg_day", hp="700 km", i="98 deg")
Q("node drift per day for perigee 300 km, apogee 2000 km, inclination 28.5 deg?",
  "aero_j2_nodal_regression", "raan_rate_deg_day", hp="300 km", ha="2000 km", i="28.5 deg")
Q("An orbit has a perigee altitude of 500 km, an apogee altitude of 39,900 km and an inclination of 55°. "
  "Find the rate of rotation of the line of apsides.", "aero_j2_apsidal_rotation", "argp_rate_deg_day",
  hp="500 km", ha="39900 km", i="55 deg")
Q("perigee drift deg/day, hp 250 km ha 1500 km i 30 deg", "aero_j2_apsidal_rotation", "argp_rate_deg_day",
  hp="250 km", ha="1500 km", i="30 deg")
Q("Given r1 = [5000, 10000, 2100] km and r2 = [-14600, 2500, 7000] km with a time of flight of 1 hour, "
  "find the transfer angle of the prograde Lambert arc.", "aero_lambert_problem", "dtheta_deg",
  r1=[5000, 10000, 2100], r2=[-14600, 2500, 7000], tof="1 h")
Q("lambert: r1 [7000, 0, 0] km, r2 [0, 8000, 0] km, 40 min, prograde. transfer angle?",
  "aero_lambert_problem", "dtheta_deg", r1=[7000, 0, 0], r2=[0, 8000, 0], tof="40 min",
  direction="prograde")
Q("SSO inclination at 600 km?", "aero_sun_synchronous_inclination", "i_deg", h="600 km")
Q("Which inclination need a sun-synchronous circular orbit at 800 km of altitude?",
  "aero_sun_synchronous_inclination", "i_deg", h="800 km")
Q("A satellite orbits at 1000 km and the ground stations need at least 10° elevation. Find the Earth "
  "central angle to the edge of coverage.", "aero_satellite_coverage", "lambda_deg", h="1000 km",
  eps_min="10 deg")
Q("what fraction of the earth can a sat at 35,786 km see, down to the horizon", "aero_satellite_coverage",
  "coverage", h="35786 km")
Q("For satellite at 500 km and minimum elevation 5 degree, how much is the slant range to the edge?",
  "aero_satellite_coverage", "slant_range", h="500 km", eps_min="5 deg")
R("how long until a cubesat at 400 km decays and re-enters?", OUT_OF_SCOPE)
R("When will the ISS come down if they stop reboosting it?", OUT_OF_SCOPE)
R("What's the period of a circular orbit?", MISSING)
R("orbital speed for a circular orbit at 50 km altitude", INVALID, "aero_circular_orbit", h="50 km")
R("sun synchronous inclination for a circular orbit at 8000 km?", INVALID,
  "aero_sun_synchronous_inclination", h="8000 km")

# =====================================================================================
section("re-entry")
Q("ballistic coefficient for a 1500 kg capsule, CD 1.3, frontal area 4 m²?", "aero_ballistic_coefficient",
  "beta", m="1500 kg", CD=1.3, A="4 m^2")
Q("A re-entry body of mass 250 kg has a drag coefficient of 0.9 and a reference area of 0.8 m². Express "
  "the ballistic coefficient in lbf/ft².", "aero_ballistic_coefficient", "beta_psf", m="250 kg", CD=0.9,
  A="0.8 m^2")
Q("m = 2000 kg, CD = 1.2, A = 5 m², entry speed 7.5 km/s, entry angle 6° below the horizontal. Find the peak "
  "deceleration in g's (Allen-Eggers).", "aero_ballistic_entry_peak_deceleration", "n_max", m="2000 kg",
  CD=1.2, A="5 m^2", VE="7.5 km/s", gamma_e="6 deg")
Q("Working through the classic ballistic entry chapter. A dense body: 300 kg, CD 0.3, area 0.3 m², comes "
  "in at 7 km/s with a 30 degree flight path angle. At what altitude does the peak deceleration happen? "
  "The book's answer looks off to me.", "aero_ballistic_entry_peak_deceleration", "h_peak", m="300 kg",
  CD=0.3, A="0.3 m^2", VE="7 km/s", gamma_e="30 deg")
Q("The capsule enter at 11 km/s with angle 8 degree. Mass 5000 kg, CD 1.3, area 12 m². Which is the speed "
  "when deceleration is maximum?", "aero_ballistic_entry_peak_deceleration", "V_peak", VE="11 km/s",
  gamma_e="8 deg", m="5000 kg", CD=1.3, A="12 m^2")
Q("Given m = 2000 kg, CD = 1.2, A = 5 m², VE = 7.5 km/s, γE = 6°. Find the speed at 30 km altitude.",
  "aero_ballistic_entry_velocity", "V", m="2000 kg", CD=1.2, A="5 m^2", VE="7.5 km/s", gamma_e="6 deg",
  h="30 km")
Q("decel in g at 50 km for a 400 kg probe, cd 1.0, area 1.5 m2, entering at 7.8 km/s at 12 deg?",
  "aero_ballistic_entry_velocity", "n", h="50 km", m="400 kg", CD=1.0, A="1.5 m^2", VE="7.8 km/s",
  gamma_e="12 deg")
R("ballistic coefficient of a 900 kg probe with CD 1.1?", MISSING, "aero_ballistic_coefficient",
  m="900 kg", CD=1.1)

# =====================================================================================
section("propellers and rotors")
Q("ideal hover power for a 2000 kg helicopter, rotor 11 m diameter, sea level density 1.225 kg/m3?",
  "aero_actuator_disk_hover", "P_ideal", T="2000 kg-wt", D="11 m", rho="1.225 kg/m^3")
Q("Building my first quad and trying to understand the numbers. Each rotor is 0.25 m across and has to "
  "hold up about 5 N, and the air here is about 1.2 kg/m³. What's the induced velocity through one rotor "
  "in hover from momentum theory?", "aero_actuator_disk_hover", "v_i", D="0.25 m", T="5 N",
  rho="1.2 kg/m^3")
Q("A propeller of 2 m diameter gives 3000 N of thrust at 50 m/s in air of density 1.1 kg/m³. Find the "
  "ideal propulsive efficiency.", "aero_actuator_disk_forward", "eta_ideal", D="2 m", T="3000 N",
  V="50 m/s", rho="1.1 kg/m^3")
Q("ideal power for a prop making 1,500 N at 120 kt, 1.9 m diameter, rho 1.0 kg/m3", "aero_actuator_disk_forward",
  "P_ideal", T="1500 N", V="120 kt", D="1.9 m", rho="1.0 kg/m^3")
R("hover power for a rotor 10 m in diameter at sea-level density?", MISSING, "aero_actuator_disk_hover",
  D="10 m", rho="1.225 kg/m^3")

# =====================================================================================
section("more hangar talk, and the odd exam question")
Q("station pressure at our field is 25.84 inHg this morning, what's the pressure altitude in feet?",
  "aero_pressure_altitude", "h_ft", p="25.84 inHg")
Q("Summer in the mountains: pressure altitude 5,400 ft, OAT 95°F. What's the density altitude in feet? "
  "Trying to decide if we go with full tanks.", "aero_density_altitude", "h_rho_ft", hp="5400 ft",
  T="95 degF")
Q("holding 160 KIAS at 9,500 ft pressure altitude, OAT +5°C. what's that in true airspeed, knots? assume "
  "no position error", "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="160 kt", hp="9500 ft",
  T="5 degC")
Q("FL200, 300 KTAS, ISA day. What CAS in knots will I see?", "aero_calibrated_airspeed", "CAS_kt",
  V="300 kt", hp="20000 ft")
Q("30° bank at 95 kt, how long does a full 360 take?", "aero_level_turn_bank", "t_360", phi="30 deg",
  V="95 kt")
Q("Lost the engine at 4,500 ft above the ground, glide ratio around 11 to 1, gliding at 68 kts. How much "
  "time have I got before I'm on the ground?", "aero_glide_range", "time", dh="4500 ft", LD=11, V="68 kt")
Q("planning a leg: TC 045, TAS 115 kt, wind 360 at 20 kt. what GS do I get in knots?", "aero_wind_triangle",
  "GS_kt", course="45 deg", TAS="115 kt", wind_from="360 deg", wind_speed="20 kt")
Q("FL390, 485 KTAS, SAT -57°C. What TAT should we see, full recovery?", "aero_total_temperature", "T0",
  V="485 kt", T="-57 degC")
Q("Determine the escape speed at an altitude of 1,000 km. Give 3 significant figures.", "aero_escape_speed",
  "v_esc", h="1000 km")
Q("How much is the speed of sound at 3000 meter in the standard atmosphere?", "aero_isa_properties", "a",
  h="3000 m")
Q("We're pitching a small constellation to investors next week and I need one number for the slide. The "
  "satellites would sit at 1,200 km and the ground terminals need 15 degrees of elevation minimum. What "
  "Earth central angle does one satellite cover out to the edge? I'll do the counting of satellites "
  "myself.", "aero_satellite_coverage", "lambda_deg", h="1200 km", eps_min="15 deg")

# =====================================================================================
section("things people also ask")
R("how much fuel does an A320 burn from London to Madrid?", OUT_OF_SCOPE)
R("Fuel flow of a Cessna 172 at 65% power?", OUT_OF_SCOPE)
R("convert 2,000 psi to MPa", OUT_OF_SCOPE)
R("what is 250 knots in km/h", OUT_OF_SCOPE)
R("What are the winds at FL340 over the North Atlantic tonight? Is the jet stream strong?", OUT_OF_SCOPE)
R("will it rain at the launch site on friday", OUT_OF_SCOPE)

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
