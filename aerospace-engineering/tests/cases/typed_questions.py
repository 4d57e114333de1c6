#!/usr/bin/env python3
"""Writes typed_questions.txt: questions as students, pilots and engineers type them, each
with the answer expected from the question pipeline. The values come from the textbook
formulas of typed_questions_physics.py, not from the model's code.

    python3 typed_questions.py                 rewrites typed_questions.txt
    python3 typed_questions.py --form-cases F  writes the same inputs as capability cases
                                               (cases/topics format) to F, to compare the
                                               values with the model's through its form
"""

import math
import sys
from pathlib import Path

import typed_questions_physics as phys

HERE = Path(__file__).resolve().parent

UNITS = {
    "m": 1.0, "km": 1000.0, "ft": phys.FT, "nmi": 1852.0,
    "m/s": 1.0, "km/s": 1000.0, "kt": phys.KT, "km/h": 1 / 3.6, "ft/min": phys.FT / 60,
    "N": 1.0, "kN": 1000.0, "lbf": phys.LBF,
    "Pa": 1.0, "kPa": 1e3, "hPa": 100.0, "MPa": 1e6, "bar": 1e5, "psi": phys.LBF / 0.0254 ** 2,
    "atm": 101325.0, "inHg": 3386.388640341,
    "K": 1.0, "deg": math.pi / 180, "rad": 1.0,
    "s": 1.0, "min": 60.0, "h": 3600.0, "day": 86400.0,
    "kg": 1.0, "t": 1000.0, "g/mol": 1e-3, "kg/mol": 1.0,
    "W": 1.0, "kW": 1e3, "hp": 745.6998715822702,
    "m^2": 1.0, "ft^2": phys.FT ** 2, "cm^2": 1e-4,
    "kg/s": 1.0, "kg/(N*s)": 1.0, "lb/(lbf*h)": 0.45359237 / (phys.LBF * 3600), "kg/J": 1.0,
    "g/kWh": 1e-3 / 3.6e6, "kg/m^3": 1.0, "m/s^2": 1.0,
}


def si(value):
    """An input as the form takes it ("35000 ft", 0.8, "karman-tsien", [290, 340]) in SI."""
    if not isinstance(value, str):
        return value
    number, _, unit = value.partition(" ")
    try:
        x = float(number)
    except ValueError:
        return value
    if unit == "°C":
        return x + 273.15
    if unit == "°F":
        return (x - 32) * 5 / 9 + 273.15
    return x * UNITS[unit]


ANSWERABLE, REFUSED = [], []


def ask(question, key, output, **inputs):
    function = getattr(phys, key[len("aero_"):])
    value = function(**{name: si(v) for name, v in inputs.items()})[output]
    ANSWERABLE.append((question, key, output, value, inputs))


def refuse(question, why):
    REFUSED.append((question, why))


# Standard atmosphere --------------------------------------------------------------------------
ask("what is the air density at 35000 ft in the standard atmosphere?", "aero_isa_properties", "rho", h="35000 ft")
ask("What is the air density at 35,000 ft?", "aero_isa_properties", "rho", h="35000 ft")
ask("speed of sound at 11,000 m", "aero_isa_properties", "a", h="11000 m")
ask("what is sigma at 5000 m", "aero_isa_properties", "sigma", h="5000 m")
ask("theta at 8 km in the standard atmosphere", "aero_isa_properties", "theta", h="8 km")
ask("what is delta at 11 km", "aero_isa_properties", "delta", h="11 km")
ask("σ at 3000 m", "aero_isa_properties", "sigma", h="3000 m")
ask("what is mu at 5000 m", "aero_isa_properties", "mu", h="5000 m")
ask("air press at 5000 m", "aero_isa_properties", "p", h="5000 m")
ask("speed of sound at 11 km", "aero_isa_properties", "a", h="11 km")
ask("ISA temperature at 36 089 ft", "aero_isa_properties", "T", h="36089 ft")
ask("pressure at 5 km altitude in the standard atmosphere", "aero_isa_properties", "p", h="5 km")
ask("standard atmosphere pressure at 18000 feet?", "aero_isa_properties", "p", h="18000 ft")
ask("whats the density ratio sigma at 10000 ft", "aero_isa_properties", "sigma", h="10000 ft")
ask("dynamic viscosity of air at 20 km (ISA)", "aero_isa_properties", "mu", h="20 km")
ask("temperature at 8000 m in the ISA?", "aero_isa_properties", "T", h="8000 m")
ask("pressure ratio delta at 30,000 ft standard atmosphere", "aero_isa_properties", "delta", h="30000 ft")
ask("air density at 1500 m altitude", "aero_isa_properties", "rho", h="1500 m")
ask("what's the temperature ratio theta at 25000 ft in the ISA", "aero_isa_properties", "theta", h="25000 ft")
ask("geopotential altitude for a geometric altitude of 30 km", "aero_geopotential_altitude", "H", h="30 km")
ask("what is the geopotential height at 80,000 ft?", "aero_geopotential_altitude", "H", h="80000 ft")
ask("gravitational acceleration at an altitude of 100 km", "aero_geopotential_altitude", "g", h="100 km")
ask("gravitational accel at 400 km", "aero_geopotential_altitude", "g", h="400 km")
ask("pressure altitude for a static pressure of 850 hPa", "aero_pressure_altitude", "h", p="850 hPa")
ask("pressure altitude in feet for a static pressure of 10 psi", "aero_pressure_altitude", "h_ft", p="10 psi")
ask("The static pressure is 70 kPa. What is the pressure altitude?", "aero_pressure_altitude", "h", p="70 kPa")
ask("standard temperature at the pressure altitude for p = 500 hPa", "aero_pressure_altitude", "T_std", p="500 hPa")
ask("density altitude at pressure altitude 5000 ft and OAT 86 F", "aero_density_altitude", "h_rho_ft", hp="5000 ft", T="86 °F")
ask("density altitude in feet for a field at 3000 ft pressure altitude on a 35 °C day", "aero_density_altitude", "h_rho_ft", hp="3000 ft", T="35 °C")
ask("density altitude: pressure altitude 2000 m, temperature 30 C", "aero_density_altitude", "h_rho", hp="2000 m", T="30 °C")
ask("density altitude on a standard day at 4000 ft pressure altitude", "aero_density_altitude", "h_rho", hp="4000 ft", T="%.12g K" % phys.isa(4000 * phys.FT)["T"])
ask("air density at pressure altitude 6000 ft with an outside air temperature of 25 °C", "aero_density_altitude", "rho", hp="6000 ft", T="25 °C")
ask("Mach number of an aircraft flying at 250 m/s at 11 km", "aero_flight_condition", "M", V="250 m/s", h="11 km")
ask("dynamic pressure at 300 kt TAS at 10,000 ft", "aero_flight_condition", "q", V="300 kt", h="10000 ft")
ask("Reynolds number for a 1.5 m chord at 60 m/s at sea level", "aero_flight_condition", "Re", V="60 m/s", h="0 m", L="1.5 m")
ask("equivalent airspeed in knots for 450 KTAS at 35,000 ft", "aero_flight_condition", "EAS_kt", V="450 kt", h="35000 ft")
ask("mach number at 900 km/h true airspeed and 10000 m altitude", "aero_flight_condition", "M", V="900 km/h", h="10000 m")
ask("EAS of an airliner at 240 m/s TAS, altitude 12 km", "aero_flight_condition", "EAS", V="240 m/s", h="12 km")

# Airspeeds ------------------------------------------------------------------------------------
ask("The true airspeed is 120 m/s at a pressure altitude of 3000 m. What is the calibrated airspeed?", "aero_calibrated_airspeed", "CAS", V="120 m/s", hp="3000 m")
ask("CAS in knots for a TAS of 250 kt at 8000 ft pressure altitude", "aero_calibrated_airspeed", "CAS_kt", V="250 kt", hp="8000 ft")
ask("impact pressure qc at TAS 200 m/s, pressure altitude 6 km", "aero_calibrated_airspeed", "qc", V="200 m/s", hp="6 km")
ask("calibrated airspeed for 180 m/s true at 7000 m pressure altitude, OAT -40 °C", "aero_calibrated_airspeed", "CAS", V="180 m/s", hp="7000 m", T="-40 °C")
ask("true airspeed for 280 KCAS at 30,000 ft", "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="280 kt", hp="30000 ft")
ask("calibrated airspeed 150 kt at pressure altitude 10000 ft with OAT -5 C, what's the TAS in knots?", "aero_true_airspeed_from_calibrated", "TAS_kt", CAS="150 kt", hp="10000 ft", T="-5 °C")
ask("flight Mach number for a calibrated airspeed of 300 kts at 25000 ft pressure altitude", "aero_true_airspeed_from_calibrated", "M", CAS="300 kt", hp="25000 ft")
ask("TAS from CAS: 90 m/s calibrated at 2500 m pressure altitude", "aero_true_airspeed_from_calibrated", "TAS", CAS="90 m/s", hp="2500 m")
ask("pitot pressure 45 kPa and static pressure 30 kPa, what is the Mach number?", "aero_mach_from_pitot", "M", p="30 kPa", pt="45 kPa")
ask("Mach number with a pitot pressure of 12 psi and a static pressure of 5 psi", "aero_mach_from_pitot", "M", p="5 psi", pt="12 psi")
ask("mach from pitot-static: static pressure 226 hPa, total pressure 300 hPa", "aero_mach_from_pitot", "M", p="226 hPa", pt="300 hPa")
ask("Mach number from pitot: static pressure 250 hPa, total pressure 340 hPa", "aero_mach_from_pitot", "M", p="250 hPa", pt="340 hPa")
ask("total air temperature at 250 m/s with OAT 220 K", "aero_total_temperature", "T0", V="250 m/s", T="220 K")
ask("ram temperature rise at 480 kt TAS, static temperature -50 °C", "aero_total_temperature", "dT", V="480 kt", T="-50 °C")
ask("stagnation temperature for 900 km/h at an outside air temperature of 230 K", "aero_total_temperature", "T0", V="900 km/h", T="230 K")

# Aerodynamics ---------------------------------------------------------------------------------
ask("critical Mach number for a minimum Cp of -0.5 using prandtl-glauert", "aero_critical_mach", "M_cr", Cp0=-0.5, rule="prandtl-glauert")
ask("critical mach number with the karman-tsien rule, Cp0 -0.35", "aero_critical_mach", "M_cr", Cp0=-0.35, rule="karman-tsien")
ask("critical pressure coefficient for an airfoil with Cp0 = -0.6 (prandtl-glauert)", "aero_critical_mach", "Cp_cr", Cp0=-0.6, rule="prandtl-glauert")
ask("lift coefficient of an elliptic wing with aspect ratio 8 at 5 deg angle of attack", "aero_elliptic_wing_lifting_line", "CL", AR=8, alpha="5 deg")
ask("lifting line: induced drag coefficient of an elliptic wing, AR 6, alpha 4°", "aero_elliptic_wing_lifting_line", "CDi", AR=6, alpha="4 deg")
ask("lift curve slope of an elliptic wing with AR 10 at 3 degrees angle of attack", "aero_elliptic_wing_lifting_line", "CL_alpha", AR=10, alpha="3 deg")
ask("induced angle of attack of an elliptic wing, aspect ratio 7, alpha 6 deg, section slope 6.0 per rad", "aero_elliptic_wing_lifting_line", "alpha_i_deg", AR=7, alpha="6 deg", a0=6.0)
ask("thin airfoil theory: lift coefficient for max camber 0.02 at 0.4 chord, alpha 4 deg", "aero_naca4_thin_airfoil", "CL", m=0.02, p=0.4, alpha="4 deg")
ask("zero-lift angle of a thin airfoil with max camber m = 0.04 at p = 0.4, alpha 2 deg", "aero_naca4_thin_airfoil", "alpha_L0_deg", m=0.04, p=0.4, alpha="2 deg")
ask("quarter-chord moment coefficient of a cambered thin airfoil, m 0.03, p 0.3, angle of attack 5°", "aero_naca4_thin_airfoil", "Cm_c4", m=0.03, p=0.3, alpha="5 deg")
ask("static margin: h_ac = 0.24, a_w = 5.5, a_t = 4.2, St/S = 0.2, lt/c = 3.8, downwash gradient 0.45, cg at 0.32", "aero_neutral_point", "SM", h_ac=0.24, a_w=5.5, a_t=4.2, St_S=0.2, lt_c=3.8, deps=0.45, h_cg=0.32)
ask("where is the neutral point? wing ac at 0.25 chord, wing slope 5.7 /rad, tail slope 4.5 /rad, tail area ratio 0.18, tail arm 3.5 chords, downwash gradient 0.4, cg 0.3", "aero_neutral_point", "h_n", h_ac=0.25, a_w=5.7, a_t=4.5, St_S=0.18, lt_c=3.5, deps=0.4, h_cg=0.3)

# Propellers and rotors ------------------------------------------------------------------------
ask("ideal hover power with 20 kN thrust, rotor diameter 10 m, air density 1.225 kg/m3", "aero_actuator_disk_hover", "P_ideal", T="20 kN", D="10 m", rho="1.225 kg/m^3")
ask("induced velocity of a 0.25 m drone rotor making 5 N of thrust in hover, rho 1.2 kg/m^3", "aero_actuator_disk_hover", "v_i", T="5 N", D="0.25 m", rho="1.2 kg/m^3")
ask("hover: ideal induced power of a rotor, T = 4500 lbf, D = 36 ft, density 1.1 kg/m3", "aero_actuator_disk_hover", "P_ideal", T="4500 lbf", D="36 ft", rho="1.1 kg/m^3")
ask("ideal propeller efficiency at 60 m/s, thrust 3000 N, diameter 2 m, density 1.1 kg/m3", "aero_actuator_disk_forward", "eta_ideal", T="3000 N", V="60 m/s", D="2 m", rho="1.1 kg/m^3")
ask("momentum theory: ideal power of a propeller giving 1500 N at 40 m/s, 1.8 m diameter, rho 1.225 kg/m^3", "aero_actuator_disk_forward", "P_ideal", T="1500 N", V="40 m/s", D="1.8 m", rho="1.225 kg/m^3")

# Aircraft performance -------------------------------------------------------------------------
ask("absolute ceiling of a jet weighing 60 kN with sea level thrust 12 kN, CD0 0.022, AR 8, e 0.85, wing area 25 m2", "aero_absolute_ceiling_jet", "h_abs", W="60 kN", S="25 m^2", T0="12 kN", CD0=0.022, AR=8, e=0.85)
ask("absolute ceiling in feet: W = 25000 lbf, S = 300 sq ft, T0 = 5000 lbf, CD0 = 0.02, AR = 7.5, e = 0.8", "aero_absolute_ceiling_jet", "h_abs_ft", W="25000 lbf", S="300 ft^2", T0="5000 lbf", CD0=0.02, AR=7.5, e=0.8)
ask("jet endurance with TSFC 1.6e-5 kg/(N*s), L/D 15, initial weight 500 kN, final weight 420 kN", "aero_breguet_endurance_jet", "E", c="1.6e-5 kg/(N*s)", LD=15, W0="500 kN", W1="420 kN")
ask("how many hours can a jet stay up: L/D 18, c = 0.55 lb/(lbf*h), W0 = 150000 lbf, W1 = 120000 lbf", "aero_breguet_endurance_jet", "E_h", c="0.55 lb/(lbf*h)", LD=18, W0="150000 lbf", W1="120000 lbf")
ask("breguet range of a jet at 450 kt, TSFC 1.7e-5 kg/(N*s), L/D 16, W0 600 kN, W1 480 kN", "aero_breguet_range_jet", "R", V="450 kt", c="1.7e-5 kg/(N*s)", LD=16, W0="600 kN", W1="480 kN")
ask("jet range in km: V = 230 m/s, c = 0.6 lb/(lbf*h), L/D = 17, W0 = 700 kN, W1 = 560 kN", "aero_breguet_range_jet", "R_km", V="230 m/s", c="0.6 lb/(lbf*h)", LD=17, W0="700 kN", W1="560 kN")
ask("flight time of a jet cruise at 240 m/s, L/D 16, TSFC 1.8e-5 kg/(N*s), from 500 kN down to 400 kN", "aero_breguet_range_jet", "t", V="240 m/s", c="1.8e-5 kg/(N*s)", LD=16, W0="500 kN", W1="400 kN")
ask("range of a prop plane: prop efficiency 0.85, SFC 8e-8 kg/J, L/D 12, W0 12 kN, W1 10 kN", "aero_breguet_range_prop", "R", eta=0.85, c="8e-8 kg/J", LD=12, W0="12 kN", W1="10 kN")
ask("breguet range in km for a propeller aircraft with eta 0.8, c = 280 g/kWh, L/D 14, initial weight 25000 N, final weight 21000 N", "aero_breguet_range_prop", "R_km", eta=0.8, c="280 g/kWh", LD=14, W0="25000 N", W1="21000 N")
ask("max L/D for CD0 = 0.025, AR = 8, e = 0.8", "aero_drag_polar_optimum", "LD_max", CD0=0.025, AR=8, e=0.8)
ask("optimal lift-to-drag ratio for CD0 0.02, AR 8, e 0.8", "aero_drag_polar_optimum", "LD_max", CD0=0.02, AR=8, e=0.8)
ask("lift coefficient for minimum drag with CD0 0.018, aspect ratio 9.5, oswald factor 0.82", "aero_drag_polar_optimum", "CL_md", CD0=0.018, AR=9.5, e=0.82)
ask("CL for minimum power required, CD0 0.03, AR 7, e 0.75", "aero_drag_polar_optimum", "CL_mp", CD0=0.03, AR=7, e=0.75)
ask("maximum lift to drag ratio of a sailplane: zero-lift drag coefficient 0.012, aspect ratio 22, e 0.9", "aero_drag_polar_optimum", "LD_max", CD0=0.012, AR=22, e=0.9)
ask("glide range from 10,000 ft with a 9:1 glide ratio", "aero_glide_range", "range", dh="10000 ft", LD=9)
ask("how far can a glider with L/D 40 glide from 1500 m", "aero_glide_range", "range", dh="1500 m", LD=40)
ask("glide dist from 3000 m with L/D 15", "aero_glide_range", "range", dh="3000 m", LD=15)
ask("glide 2500 m L/D 14 range", "aero_glide_range", "range", dh="2500 m", LD=14)
ask("how far can a glider go from 1500 m with L/D 30", "aero_glide_range", "range", dh="1500 m", LD=30)
ask("how far will my plane glide from 8000 ft with a glide ratio of 12", "aero_glide_range", "range", dh="8000 ft", LD=12)
ask("how far does an airliner glide from 35000 ft at L/D 17", "aero_glide_range", "range", dh="35000 ft", LD=17)
ask("sink rate of a glider at 25 m/s with L/D 35 losing 1000 m", "aero_glide_range", "sink_rate", dh="1000 m", LD=35, V="25 m/s")
ask("glide distance in km from 35000 ft with L/D 17", "aero_glide_range", "range_km", dh="35000 ft", LD=17)
ask("glide angle for a height loss of 2000 ft at a glide ratio of 10 to 1", "aero_glide_range", "glide_angle_deg", dh="2000 ft", LD=10)
ask("glide range for a height loss of 1 km with L/D 25", "aero_glide_range", "range_km", dh="1 km", LD=25)
ask("induced drag of a 12 kN airplane with 17 m2 wing at 55 m/s and 1000 m, AR 7.5, e 0.78", "aero_induced_drag", "Di", W="12 kN", S="17 m^2", V="55 m/s", h="1000 m", AR=7.5, e=0.78)
ask("induced power: W = 2400 lbf, S = 174 sq ft, 110 KTAS at 5000 ft, AR 7.3, e 0.75", "aero_induced_drag", "P_induced", W="2400 lbf", S="174 ft^2", V="110 kt", h="5000 ft", AR=7.3, e=0.75)
ask("fuel weight for 3000 nmi at 460 kt, L/D 17, TSFC 1.6e-5 kg/(N*s), takeoff weight 700 kN", "aero_jet_fuel_for_range", "Wf", R="3000 nmi", V="460 kt", c="1.6e-5 kg/(N*s)", LD=17, W0="700 kN")
ask("fuel mass burned over 2000 km at 220 m/s with L/D 15, c = 1.8e-5 kg/(N*s), W0 = 400 kN", "aero_jet_fuel_for_range", "mf", R="2000 km", V="220 m/s", c="1.8e-5 kg/(N*s)", LD=15, W0="400 kN")
ask("jet range at a constant altitude of 11 km: W0 650 kN, W1 500 kN, S 125 m2, CL 0.5, CD 0.032, TSFC 1.7e-5 kg/(N*s)", "aero_jet_range_constant_altitude", "R", W0="650 kN", W1="500 kN", S="125 m^2", h="11 km", CL=0.5, CD=0.032, c="1.7e-5 kg/(N*s)")
ask("landing ground roll: weight 60 kN, wing area 30 m2, sea level, touchdown at 60 m/s, braking mu 0.4, CL 0.3, CD 0.15", "aero_landing_ground_roll", "s", W="60 kN", S="30 m^2", h="0 m", VTD="60 m/s", mu=0.4, CL=0.3, CD=0.15)
ask("landing roll for W = 12000 lbf, S = 250 ft2, airfield at 5000 ft, touchdown 95 kt, mu 0.35, CL 0.4, CD 0.16, reverse thrust 1000 lbf", "aero_landing_ground_roll", "s", W="12000 lbf", S="250 ft^2", h="5000 ft", VTD="95 kt", mu=0.35, CL=0.4, CD=0.16, Tr="1000 lbf")
ask("landing ground roll: W 12 kN, S 16 m^2, at sea level, friction 0.4, CL 0.3, CD 0.15, touchdown speed 30 m/s", "aero_landing_ground_roll", "s", W="12 kN", S="16 m^2", h="0 m", VTD="30 m/s", mu=0.4, CL=0.3, CD=0.15)
ask("CL needed to fly at 120 kt at 8000 ft, weight 2500 lbf, wing area 174 sq ft", "aero_level_flight_lift_coefficient", "CL", W="2500 lbf", S="174 ft^2", V="120 kt", h="8000 ft")
ask("what lift coefficient does a 70 kN jet need at 200 m/s and 10 km with 40 m^2 of wing?", "aero_level_flight_lift_coefficient", "CL", W="70 kN", S="40 m^2", V="200 m/s", h="10 km")
ask("turn radius at 120 knots in a 30° bank", "aero_level_turn_bank", "R", V="120 kt", phi="30 deg")
ask("rate of turn in deg/s for 250 kt at 45 deg bank", "aero_level_turn_bank", "omega_deg", V="250 kt", phi="45 deg")
ask("load factor in a 60 degree bank at 150 kt", "aero_level_turn_bank", "n", V="150 kt", phi="60 deg")
ask("time for a 360 turn at 150 m/s and 2g", "aero_level_turn_load_factor", "t_360", V="150 m/s", n=2)
ask("time for a 360 turn at 120 kt, load factor 1.5", "aero_level_turn_load_factor", "t_360", V="120 kt", n=1.5)
ask("what is the time for a 360 turn at 90 m/s and 3g?", "aero_level_turn_load_factor", "t_360", V="90 m/s", n=3)
ask("turn radius at 200 m/s with a load factor of 3", "aero_level_turn_load_factor", "R", V="200 m/s", n=3)
ask("bank angle for a 2.5 g level turn at 180 kt", "aero_level_turn_load_factor", "phi_deg", V="180 kt", n=2.5)
ask("steepest climb angle: W 90 kN, S 28 m2, sea level, thrust 25 kN, CD0 0.021, AR 7.8, e 0.82", "aero_max_climb_angle_jet", "gamma_max_deg", W="90 kN", S="28 m^2", h="0 m", T="25 kN", CD0=0.021, AR=7.8, e=0.82)
ask("max rate of climb of a jet at 5000 m: W = 120 kN, S = 35 m^2, T = 30 kN, CD0 = 0.02, AR = 8, e = 0.8", "aero_max_rate_of_climb_jet", "RC_max", W="120 kN", S="35 m^2", h="5000 m", T="30 kN", CD0=0.02, AR=8, e=0.8)
ask("speed for best rate of climb of a jet, 40000 lbf, 600 sq ft, 10000 ft, thrust 12000 lbf, CD0 0.019, AR 7, e 0.8", "aero_max_rate_of_climb_jet", "V", W="40000 lbf", S="600 ft^2", h="10000 ft", T="12000 lbf", CD0=0.019, AR=7, e=0.8)
ask("maximum rate of climb of a prop plane: W 11.5 kN, S 16.2 m2, sea level, 130 kW shaft power, prop efficiency 0.8, CD0 0.027, AR 7.4, e 0.78", "aero_max_rate_of_climb_prop", "RC_max", W="11.5 kN", S="16.2 m^2", h="0 m", P="130 kW", eta=0.8, CD0=0.027, AR=7.4, e=0.78)
ask("best rate of climb for a 2400 lbf single with 180 hp, eta 0.78, S 170 sq ft, at 3000 ft, CD0 0.028, AR 7.5, e 0.75", "aero_max_rate_of_climb_prop", "RC_max", W="2400 lbf", S="170 ft^2", h="3000 ft", P="180 hp", eta=0.78, CD0=0.028, AR=7.5, e=0.75)
ask("minimum drag speed of a 50 kN aircraft with a 30 m^2 wing at 3000 m, CD0 0.025, AR 9, e 0.85", "aero_min_drag_power_speeds", "V_md", W="50 kN", S="30 m^2", h="3000 m", CD0=0.025, AR=9, e=0.85)
ask("minimum power required for W = 10 kN, S = 15 m2, h = 1000 m, CD0 = 0.03, AR = 8, e = 0.8", "aero_min_drag_power_speeds", "P_min", W="10 kN", S="15 m^2", h="1000 m", CD0=0.03, AR=8, e=0.8)
ask("minimum drag of an aircraft weighing 80 kN, wing 40 m^2, at 6000 m, CD0 0.022, AR 9, e 0.8", "aero_min_drag_power_speeds", "D_min", W="80 kN", S="40 m^2", h="6000 m", CD0=0.022, AR=9, e=0.8)
ask("endurance at constant altitude of a prop aircraft: eta 0.82, c = 7.5e-8 kg/J, CL 0.8, CD 0.045, S 18 m^2, h 2000 m, W0 12 kN, W1 10.5 kN", "aero_prop_endurance_constant_altitude", "E", eta=0.82, c="7.5e-8 kg/J", CL=0.8, CD=0.045, S="18 m^2", h="2000 m", W0="12 kN", W1="10.5 kN")
ask("propeller endurance in hours: eta 0.8, c 300 g/kWh, CL 0.9, CD 0.05, wing 16 m2, 1500 m, W0 11 kN, W1 9.5 kN", "aero_prop_endurance_constant_altitude", "E_h", eta=0.8, c="300 g/kWh", CL=0.9, CD=0.05, S="16 m^2", h="1500 m", W0="11 kN", W1="9.5 kN")
ask("service ceiling of a jet: W 80 kN, S 25 m2, sea-level thrust 20 kN, CD0 0.02, AR 8, e 0.8", "aero_service_ceiling_jet", "h_s", W="80 kN", S="25 m^2", T0="20 kN", CD0=0.02, AR=8, e=0.8)
ask("service ceiling in feet for W = 30000 lbf, S = 400 ft2, T0 = 8000 lbf, CD0 = 0.022, AR = 6.5, e = 0.82", "aero_service_ceiling_jet", "h_s_ft", W="30000 lbf", S="400 ft^2", T0="8000 lbf", CD0=0.022, AR=6.5, e=0.82)
ask("stall speed: weight 2550 lb, wing 174 sq ft, CLmax 1.6, sea level", "aero_stall_speed", "V_stall", W="2550 lbf", S="174 ft^2", CLmax=1.6, h="0 m")
ask("stall speed in knots at 5000 ft for W = 11 kN, S = 16 m2, CLmax = 2.1", "aero_stall_speed", "V_stall_kt", W="11 kN", S="16 m^2", CLmax=2.1, h="5000 ft")
ask("stall spd for W 10 kN, S 16 m2, CLmax 1.5 at sea level", "aero_stall_speed", "V_stall", W="10 kN", S="16 m^2", CLmax=1.5, h="0 m")
ask("how many kt is the stall speed for W 9 kN, S 16 m2, CLmax 1.5 at sea level", "aero_stall_speed", "V_stall_kt", W="9 kN", S="16 m^2", CLmax=1.5, h="0 m")
ask("stall speed ignoring compressibility for W 12 kN, S 16 m2, CLmax 1.5 at sea level", "aero_stall_speed", "V_stall", W="12 kN", S="16 m^2", CLmax=1.5, h="0 m")
ask("equivalent stall speed of a 60 kN jet with 28 m^2 wing, CL max 2.4, at 2000 m", "aero_stall_speed", "EAS_stall", W="60 kN", S="28 m^2", CLmax=2.4, h="2000 m")
ask("takeoff ground roll: W 12 kN, S 16 m^2, airfield at sea level, thrust 3.5 kN, rolling friction 0.03, CL 0.9, CD 0.04, liftoff speed 32 m/s", "aero_takeoff_ground_roll", "s", W="12 kN", S="16 m^2", h="0 m", T="3.5 kN", mu=0.03, CL=0.9, CD=0.04, VLO="32 m/s")
ask("takeoff run time for W = 150 kN, S = 60 m2, h = 1500 m, T = 50 kN, mu = 0.02, CL = 0.8, CD = 0.05, VLO = 70 m/s", "aero_takeoff_ground_roll", "t", W="150 kN", S="60 m^2", h="1500 m", T="50 kN", mu=0.02, CL=0.8, CD=0.05, VLO="70 m/s")
ask("time to climb from sea level to 20,000 ft, max RC 3000 ft/min, absolute ceiling 40,000 ft", "aero_time_to_climb", "t_min", RC0="3000 ft/min", Hc="40000 ft", h1="0 m", h2="20000 ft")
ask("time to climb in minutes from 2000 m to 8000 m with sea-level rate of climb 12 m/s and absolute ceiling 12 km", "aero_time_to_climb", "t_min", RC0="12 m/s", Hc="12 km", h1="2000 m", h2="8000 m")
ask("heading to fly for course 090 deg with wind from 180 deg at 25 kt, TAS 120 kt", "aero_wind_triangle", "heading_deg", TAS="120 kt", course="90 deg", wind_from="180 deg", wind_speed="25 kt")
ask("ground speed with TAS 140 kts, course 270 deg, wind from 300 deg at 30 kts", "aero_wind_triangle", "GS_kt", TAS="140 kt", course="270 deg", wind_from="300 deg", wind_speed="30 kt")
ask("ground speed in knots: true airspeed 220 km/h, course 360 deg, wind 045 deg at 40 km/h", "aero_wind_triangle", "GS_kt", TAS="220 km/h", course="360 deg", wind_from="45 deg", wind_speed="40 km/h")
ask("wind correction angle: TAS 100 kt, course 045°, wind from 010° at 20 kt", "aero_wind_triangle", "wca_deg", TAS="100 kt", course="45 deg", wind_from="10 deg", wind_speed="20 kt")
ask("wing loading of a 2400 lbf airplane with 170 sq ft of wing", "aero_wing_loading", "wing_loading_psf", W="2400 lbf", S="170 ft^2")
ask("wing loading for 14 kN on 20 sq m", "aero_wing_loading", "wing_loading", W="14 kN", S="20 m^2")
ask("wing loading in psf for W = 55 kN and S = 30 m2", "aero_wing_loading", "wing_loading_psf", W="55 kN", S="30 m^2")
ask("W/S in kg/m2 for a weight of 9000 N and a wing area of 15 m2", "aero_wing_loading", "wing_loading_kg_m2", W="9000 N", S="15 m^2")

# Compressible flow ----------------------------------------------------------------------------
ask("T0/T at Mach 2.5", "aero_isentropic_flow", "T0_T", M=2.5)
ask("p0/p at M = 0.8", "aero_isentropic_flow", "p0_p", M=0.8)
ask("area ratio A/A* at Mach 3", "aero_isentropic_flow", "A_Astar", M=3)
ask("stagnation to static density ratio for M 1.5", "aero_isentropic_flow", "rho0_rho", M=1.5)
ask("isentropic stagnation pressure ratio at mach 2 with gamma 1.3", "aero_isentropic_flow", "p0_p", M=2, gamma=1.3)
ask("total to static temperature ratio at Mach 0.85", "aero_isentropic_flow", "T0_T", M=0.85)
ask("supersonic mach number for A/A* = 4", "aero_mach_from_area_ratio", "M", ar=4, regime="supersonic")
ask("subsonic Mach number at an area ratio of 2.5", "aero_mach_from_area_ratio", "M", ar=2.5, regime="subsonic")
ask("static to stagnation pressure ratio in a supersonic nozzle where A/A* = 6", "aero_mach_from_area_ratio", "p_p0", ar=6, regime="supersonic")
ask("Mach number for a Prandtl-Meyer angle of 26.38 deg", "aero_mach_from_prandtl_meyer", "M", nu="26.38 deg")
ask("what mach gives a prandtl meyer angle of 45 degrees?", "aero_mach_from_prandtl_meyer", "M", nu="45 deg")
ask("what Mach number has a Prandtl-Meyer function of 26 deg", "aero_mach_from_prandtl_meyer", "M", nu="26 deg")
ask("Mach number when p0/p = 3.5", "aero_mach_from_pressure_ratio", "M", pr=3.5)
ask("what Mach gives a total to static pressure ratio of 1.5", "aero_mach_from_pressure_ratio", "M", pr=1.5)
ask("maximum deflection angle for an attached oblique shock at Mach 3", "aero_max_deflection_angle", "theta_max_deg", M1=3)
ask("max wedge angle for an attached shock at M1 = 2.2", "aero_max_deflection_angle", "theta_max_deg", M1=2.2)
ask("maximum wedge angle for an attached shock at Mach 3", "aero_max_deflection_angle", "theta_max_deg", M1=3)
ask("pressure ratio across a normal shock at Mach 2.5", "aero_normal_shock", "p2_p1", M1=2.5)
ask("normal shock at Mach 2.5", "aero_normal_shock", "p2_p1", M1=2.5)
ask("downstream Mach behind a normal shock at M1 = 1.8", "aero_normal_shock", "M2", M1=1.8)
ask("Mach number behind a normal shock at Mach 2.2", "aero_normal_shock", "M2", M1=2.2)
ask("static pressure ratio behind a normal shock at M1 = 3", "aero_normal_shock", "p2_p1", M1=3)
ask("stagnation pressure ratio p02/p01 for a normal shock at Mach 3", "aero_normal_shock", "p02_p01", M1=3)
ask("temperature ratio across a normal shock at M 2", "aero_normal_shock", "T2_T1", M1=2)
ask("density ratio across a normal shock wave, upstream mach 4", "aero_normal_shock", "rho2_rho1", M1=4)
ask("pressure ratio across a normal shock wave at Mach 3", "aero_normal_shock", "p2_p1", M1=3)
ask("upstream Mach of a normal shock with a pressure ratio p2/p1 = 6", "aero_normal_shock_from_pressure_ratio", "M1", p21=6)
ask("a normal shock has a static pressure ratio of 3. what is the downstream mach number?", "aero_normal_shock_from_pressure_ratio", "M2", p21=3)
ask("shock angle for a 10 deg wedge at Mach 2.5", "aero_oblique_shock", "beta_deg", M1=2.5, theta="10 deg")
ask("oblique shock, M1 = 3, deflection 15°: downstream Mach?", "aero_oblique_shock", "M2", M1=3, theta="15 deg")
ask("pressure ratio across an oblique shock from a 8 degree ramp at mach 2", "aero_oblique_shock", "p2_p1", M1=2, theta="8 deg")
ask("deflection angle for a 40 deg shock wave angle at Mach 2", "aero_oblique_shock_from_wave_angle", "theta_deg", M1=2, beta="40 deg")
ask("flow turning angle behind an oblique shock with wave angle 35 deg, M1 3", "aero_oblique_shock_from_wave_angle", "theta_deg", M1=3, beta="35 deg")
ask("prandtl-meyer angle at Mach 2.2", "aero_prandtl_meyer", "nu_deg", M=2.2)
ask("what is the Prandtl Meyer function for M = 3?", "aero_prandtl_meyer", "nu_deg", M=3)
ask("Prandtl-Meyer function at Mach 2.4", "aero_prandtl_meyer", "nu_deg", M=2.4)
ask("expansion fan: M1 = 1.5, turning angle 15 deg, downstream mach?", "aero_expansion_fan", "M2", M1=1.5, theta="15 deg")
ask("pressure ratio p2/p1 across a 10° expansion fan at Mach 2.4", "aero_expansion_fan", "p2_p1", M1=2.4, theta="10 deg")
ask("fanno flow fL*/D at Mach 0.5", "aero_fanno_flow", "fLD", M=0.5)
ask("fanno flow fL*/D for M 2", "aero_fanno_flow", "fLD", M=2)
ask("p/p* in fanno flow at M = 2", "aero_fanno_flow", "p_pstar", M=2)
ask("Fanno line: p/p* at Mach 0.6", "aero_fanno_flow", "p_pstar", M=0.6)
ask("Fanno line: T/T* at Mach 0.3", "aero_fanno_flow", "T_Tstar", M=0.3)
ask("Rayleigh flow T0/T0* at Mach 0.6", "aero_rayleigh_flow", "T0_T0star", M=0.6)
ask("rayleigh flow p/p* at mach 1.5", "aero_rayleigh_flow", "p_pstar", M=1.5)
ask("heat addition in a duct (rayleigh): p0/p0* at M = 0.4", "aero_rayleigh_flow", "p0_p0star", M=0.4)

# Nozzles ----------------------------------------------------------------------------------------
ask("choked mass flow through a 5 cm2 throat with p0 = 700 kPa and T0 = 300 K", "aero_choked_mass_flow", "mdot", p0="700 kPa", T0="300 K", A="5 cm^2")
ask("mass flow through a sonic throat, A = 0.002 m^2, reservoir 15 bar and 500 K", "aero_choked_mass_flow", "mdot", p0="15 bar", T0="500 K", A="0.002 m^2")
ask("throat pressure for choked flow with stagnation pressure 2 MPa, 400 K, throat area 10 cm^2", "aero_choked_mass_flow", "p_star", p0="2 MPa", T0="400 K", A="10 cm^2")
ask("normal shock in a nozzle: area ratio 2.5, chamber pressure 1 MPa, back pressure 750 kPa, where is the shock (As/At)?", "aero_nozzle_normal_shock", "As_At", pc="1 MPa", pb="750 kPa", eps=2.5)
ask("Mach number just upstream of the shock in a CD nozzle with Ae/At 3, pc 500 kPa, pb 300 kPa", "aero_nozzle_normal_shock", "M1", pc="500 kPa", pb="300 kPa", eps=3)
ask("exit mach number of a nozzle with a shock inside: eps 2, reservoir 200 psi, back pressure 150 psi", "aero_nozzle_normal_shock", "Me", pc="200 psi", pb="150 psi", eps=2)

# Rocket propulsion ------------------------------------------------------------------------------
ask("characteristic velocity for Tc = 3400 K, molar mass 21 g/mol, gamma 1.22", "aero_characteristic_velocity", "c_star", Tc="3400 K", Mw="21 g/mol", gamma=1.22)
ask("c* of a propellant with chamber temperature 3200 K, Mw 24 g/mol, γ = 1.25", "aero_characteristic_velocity", "c_star", Tc="3200 K", Mw="24 g/mol", gamma=1.25)
ask("ideal exhaust velocity: Tc 3300 K, Mw 22 g/mol, gamma 1.2, pc 7 MPa, pe 70 kPa", "aero_ideal_exhaust_velocity", "ve", Tc="3300 K", Mw="22 g/mol", gamma=1.2, pc="7 MPa", pe="70 kPa")
ask("exit Mach number for an ideal expansion from 5 MPa to 50 kPa, Tc 3000 K, Mw 20 g/mol, gamma 1.25", "aero_ideal_exhaust_velocity", "Me", Tc="3000 K", Mw="20 g/mol", gamma=1.25, pc="5 MPa", pe="50 kPa")
ask("optimum expansion ratio for pc = 5 MPa, pa = 101.325 kPa, gamma = 1.2", "aero_optimum_area_ratio", "eps", gamma=1.2, pc="5 MPa", pa="101.325 kPa")
ask("optimal area ratio for gamma 1.2, pc 7 MPa and pa 101 kPa", "aero_optimum_area_ratio", "eps", gamma=1.2, pc="7 MPa", pa="101 kPa")
ask("epsilon for the optimum expansion with gamma 1.2, pc 6 MPa, pa 101 kPa", "aero_optimum_area_ratio", "eps", gamma=1.2, pc="6 MPa", pa="101 kPa")
ask("ε for the optimum expansion with gamma 1.25, pc 5 MPa, pa 100 kPa", "aero_optimum_area_ratio", "eps", gamma=1.25, pc="5 MPa", pa="100 kPa")
ask("optimum area ratio of a nozzle with chamber pressure 1000 psi expanding to 14.7 psi, gamma 1.25", "aero_optimum_area_ratio", "eps", gamma=1.25, pc="1000 psi", pa="14.7 psi")
ask("thrust of a rocket engine: pc 5 MPa, Tc 3300 K, Mw 22 g/mol, gamma 1.2, throat area 0.02 m2, expansion ratio 10, ambient 101325 Pa", "aero_rocket_engine_performance", "F", pc="5 MPa", Tc="3300 K", Mw="22 g/mol", gamma=1.2, At="0.02 m^2", eps=10, pa="101325 Pa")
ask("vacuum thrust of an engine with pc 3 MPa, Tc 3000 K, Mw 20 g/mol, gamma 1.25, At 0.05 m^2, eps 40, in vacuum", "aero_rocket_engine_performance", "F", pc="3 MPa", Tc="3000 K", Mw="20 g/mol", gamma=1.25, At="0.05 m^2", eps=40, pa="0 Pa")
ask("specific impulse of a rocket engine: pc 10 MPa, Tc 3500 K, Mw 23 g/mol, gamma 1.2, At 0.01 m2, eps 25, pa 0 Pa", "aero_rocket_engine_performance", "Isp", pc="10 MPa", Tc="3500 K", Mw="23 g/mol", gamma=1.2, At="0.01 m^2", eps=25, pa="0 Pa")
ask("throat area needed for 100 kN thrust: pc 7 MPa, Tc 3200 K, Mw 22 g/mol, gamma 1.2, eps 12, pa 101 kPa", "aero_throat_area_for_thrust", "At", F="100 kN", pc="7 MPa", Tc="3200 K", Mw="22 g/mol", gamma=1.2, eps=12, pa="101 kPa")
ask("thrust coefficient for gamma 1.2, area ratio 10, pc 6 MPa, pa 100 kPa", "aero_thrust_coefficient", "CF", gamma=1.2, eps=10, pc="6 MPa", pa="100 kPa")
ask("vacuum thrust coefficient for eps 50, gamma 1.22, chamber pressure 5 MPa, ambient 0 Pa", "aero_thrust_coefficient", "CF_vac", gamma=1.22, eps=50, pc="5 MPa", pa="0 Pa")
ask("thrust with mass flow 250 kg/s and exhaust velocity 2900 m/s", "aero_rocket_thrust", "F", mdot="250 kg/s", ve="2900 m/s")
ask("rocket thrust in kN: mdot 120 kg/s, ve 3100 m/s", "aero_rocket_thrust", "F_kN", mdot="120 kg/s", ve="3100 m/s")
ask("thrust with mdot 50 kg/s, ve 2800 m/s, exit pressure 80 kPa, ambient 101.3 kPa, exit area 0.8 m2", "aero_rocket_thrust", "F", mdot="50 kg/s", ve="2800 m/s", pe="80 kPa", pa="101.3 kPa", Ae="0.8 m^2")
ask("Isp for a mass flow of 300 kg/s and an exhaust velocity of 3200 m/s", "aero_rocket_thrust", "Isp", mdot="300 kg/s", ve="3200 m/s")

# Rockets ----------------------------------------------------------------------------------------
ask("delta-v of a rocket with Isp 300 s, initial mass 5000 kg and final mass 2000 kg", "aero_rocket_delta_v", "dv", Isp="300 s", m0="5000 kg", mf="2000 kg")
ask("dv for isp 450 s, m0 = 20 t, mf = 8 t", "aero_rocket_delta_v", "dv", Isp="450 s", m0="20 t", mf="8 t")
ask("how much delta-v from a stage with Isp 311 s going from 1.5e3 kg to 600 kg", "aero_rocket_delta_v", "dv", Isp="311 s", m0="1500 kg", mf="600 kg")
ask("delta-v of an upper stage with Isp 340 s, initial mass 8000 kg, final mass 3000 kg", "aero_rocket_delta_v", "dv", Isp="340 s", m0="8000 kg", mf="3000 kg")
ask("delta-v of a stage with a wet mass of 12 t, a dry mass of 3 t and Isp 340 s", "aero_rocket_delta_v", "dv", Isp="340 s", m0="12 t", mf="3 t")
ask("tsiolkovsky: Isp 260 s, wet mass 900 kg, dry mass 350 kg, delta v?", "aero_rocket_delta_v", "dv", Isp="260 s", m0="900 kg", mf="350 kg")
ask("what is the delta v for wet mass 500 kg and dry mass 200 kg at Isp 290 s", "aero_rocket_delta_v", "dv", Isp="290 s", m0="500 kg", mf="200 kg")
ask("propellant mass needed for 3.2 km/s delta-v with Isp 320 s and dry mass 1200 kg", "aero_propellant_for_delta_v", "mp", dv="3.2 km/s", Isp="320 s", mf="1200 kg")
ask("initial mass needed: delta-v 4000 m/s, Isp 350 s, burnout mass 2500 kg", "aero_propellant_for_delta_v", "m0", dv="4000 m/s", Isp="350 s", mf="2500 kg")
ask("gravity loss for a 150 s vertical burn, Isp 290 s, m0 50 t, mf 20 t", "aero_delta_v_gravity_loss", "loss", Isp="290 s", m0="50 t", mf="20 t", tb="150 s")
ask("gravity loss for a 2 minute vertical burn with Isp 300 s from 80 t down to 30 t", "aero_delta_v_gravity_loss", "loss", Isp="300 s", m0="80 t", mf="30 t", tb="2 min")
ask("burnout speed with gravity losses: Isp 280 s, m0 = 12000 kg, mf = 4000 kg, burn time 90 s", "aero_delta_v_gravity_loss", "v_b", Isp="280 s", m0="12000 kg", mf="4000 kg", tb="90 s")
ask("apogee of a vertical rocket: Isp 250 s, m0 500 kg, mf 200 kg, burn time 30 s", "aero_vertical_rocket_trajectory", "h_max", Isp="250 s", m0="500 kg", mf="200 kg", tb="30 s")
ask("burnout altitude of a sounding rocket with Isp 230 s, 1200 kg at launch, 450 kg at burnout, 40 s burn", "aero_vertical_rocket_trajectory", "h_b", Isp="230 s", m0="1200 kg", mf="450 kg", tb="40 s")
ask("time to apogee for a vertical launch: Isp 240 s, m0 = 80 kg, mf = 30 kg, tb = 12 s", "aero_vertical_rocket_trajectory", "t_apex", Isp="240 s", m0="80 kg", mf="30 kg", tb="12 s")
ask("payload fraction of a 2 stage rocket with identical stages, delta-v 9 km/s, Isp 350 s, structural coefficient 0.08", "aero_identical_stages_payload", "payload_fraction", n=2, dv="9 km/s", Isp="350 s", eps=0.08)
ask("payload fraction with 3 identical stages: dv 9500 m/s, Isp 320 s, eps 0.1", "aero_identical_stages_payload", "payload_fraction", n=3, dv="9500 m/s", Isp="320 s", eps=0.1)
ask("payload fraction of a rocket with 4 identical stages, delta-v 9 km/s, Isp 300 s, eps 0.12", "aero_identical_stages_payload", "payload_fraction", n=4, dv="9 km/s", Isp="300 s", eps=0.12)
ask("multistage delta-v: Isp [290, 350], m0 [100000, 25000] kg, mf [40000, 7000] kg", "aero_multistage_delta_v", "dv", Isp=[290, 350], m0=[100000, 25000], mf=[40000, 7000])
ask("minimum liftoff mass for optimal staging: Isp [300, 420], eps [0.1, 0.12], dv 9 km/s, payload 2000 kg", "aero_optimal_staging", "m0", Isp=[300, 420], eps=[0.1, 0.12], dv="9 km/s", m_pl="2000 kg")

# Orbits -----------------------------------------------------------------------------------------
ask("orbital speed at 400 km altitude", "aero_circular_orbit", "v", h="400 km")
ask("period of a circular orbit at 550 km in minutes", "aero_circular_orbit", "T_min", h="550 km")
ask("how many revolutions per day at 800 km", "aero_circular_orbit", "revs_per_day", h="800 km")
ask("orbital period of a circular orbit at 20,200 km", "aero_circular_orbit", "T", h="20200 km")
ask("circular orbit velocity for a satellite at 1200 km", "aero_circular_orbit", "v", h="1200 km")
ask("how fast do I need to go to orbit at 200 km", "aero_circular_orbit", "v", h="200 km")
ask("speed needed to orbit at 250 km", "aero_circular_orbit", "v", h="250 km")
ask("orbit speed at 300 km", "aero_circular_orbit", "v", h="300 km")
ask("how fast does a satellite go at 350 km", "aero_circular_orbit", "v", h="350 km")
ask("satellite speed at 500 km", "aero_circular_orbit", "v", h="500 km")
ask("ISS orbit 420 km period", "aero_circular_orbit", "T", h="420 km")
ask("circular orbit at 420 km period in minutes", "aero_circular_orbit", "T_min", h="420 km")
ask("altitude for an orbital period of 23 h 56 min", "aero_altitude_for_period", "h", T="1436 min")
ask("what altitude gives a 90 minute orbit", "aero_altitude_for_period", "h", T="90 min")
ask("what altitude gives an orbital period of 100 minutes?", "aero_altitude_for_period", "h", T="100 min")
ask("orbit altitude for a period of 2 hours", "aero_altitude_for_period", "h", T="2 h")
ask("circular orbit altitude in km for a 12 h period", "aero_altitude_for_period", "h_km", T="12 h")
ask("escape speed at 300 km altitude", "aero_escape_speed", "v_esc", h="300 km")
ask("delta-v to escape from a 500 km circular orbit", "aero_escape_speed", "dv", h="500 km")
ask("escape velocity at an altitude of 36,000 km", "aero_escape_speed", "v_esc", h="36000 km")
ask("escape velocity at 400 km neglecting Earth rotation", "aero_escape_speed", "v_esc", h="400 km")
ask("bi-elliptic transfer from 300 km to 35786 km via a 100,000 km apoapsis: total delta-v", "aero_bielliptic_transfer", "dv", h1="300 km", h2="35786 km", hb="100000 km")
ask("bielliptic transfer time in days, h1 = 500 km, h2 = 80000 km, hb = 200000 km", "aero_bielliptic_transfer", "t_days", h1="500 km", h2="80000 km", hb="200000 km")
ask("nodal regression rate for a 700 km orbit at 98 deg inclination", "aero_j2_nodal_regression", "raan_rate_deg_day", hp="700 km", i="98 deg")
ask("RAAN drift for perigee 500 km, apogee 2000 km, inclination 63 deg", "aero_j2_nodal_regression", "raan_rate_deg_day", hp="500 km", i="63 deg", ha="2000 km")
ask("apsidal rotation rate for perigee 600 km, apogee 40000 km, i = 30°", "aero_j2_apsidal_rotation", "argp_rate_deg_day", hp="600 km", ha="40000 km", i="30 deg")
ask("perigee rotation in deg per day, hp 1000 km, ha 5000 km, inclination 45 degrees", "aero_j2_apsidal_rotation", "argp_rate_deg_day", hp="1000 km", ha="5000 km", i="45 deg")
ask("lambert problem transfer angle for r1 = [7000, 0, 0] km, r2 = [0, 8000, 1000] km, tof 3000 s", "aero_lambert_problem", "dtheta_deg", r1=[7000, 0, 0], r2=[0, 8000, 1000], tof="3000 s")
ask("lambert transfer angle from r1 = [8000, 1000, 0] km to r2 = [-2000, 9000, 500] km in 50 minutes", "aero_lambert_problem", "dtheta_deg", r1=[8000, 1000, 0], r2=[-2000, 9000, 500], tof="50 min")
ask("coverage fraction of a satellite at 1000 km with 10 deg minimum elevation", "aero_satellite_coverage", "coverage", h="1000 km", eps_min="10 deg")
ask("earth central angle of the coverage circle for a satellite at 20,000 km", "aero_satellite_coverage", "lambda_deg", h="20000 km")
ask("slant range to the edge of coverage from 800 km, minimum elevation 5 deg", "aero_satellite_coverage", "slant_range", h="800 km", eps_min="5 deg")
ask("sun-synchronous inclination at 800 km", "aero_sun_synchronous_inclination", "i_deg", h="800 km")
ask("SSO inclination for a 600 km altitude", "aero_sun_synchronous_inclination", "i_deg", h="600 km")

# Re-entry ---------------------------------------------------------------------------------------
ask("ballistic coefficient of a 1500 kg capsule with CD 1.3 and area 4 m2", "aero_ballistic_coefficient", "beta", m="1500 kg", CD=1.3, A="4 m^2")
ask("ballistic coefficient in psf: mass 250 kg, Cd 0.9, reference area 0.5 m^2", "aero_ballistic_coefficient", "beta_psf", m="250 kg", CD=0.9, A="0.5 m^2")
ask("peak deceleration in g for entry at 7.5 km/s, 6 deg flight path angle, mass 2000 kg, CD 1.2, area 3 m2", "aero_ballistic_entry_peak_deceleration", "n_max", m="2000 kg", CD=1.2, A="3 m^2", VE="7.5 km/s", gamma_e="6 deg")
ask("altitude of peak deceleration for a 300 kg probe, CD 1.5, A 1 m2, entry speed 7 km/s at 45 deg", "aero_ballistic_entry_peak_deceleration", "h_peak", m="300 kg", CD=1.5, A="1 m^2", VE="7 km/s", gamma_e="45 deg")
ask("speed at 30 km altitude during a ballistic entry: m 500 kg, CD 1.0, A 0.8 m2, VE 7 km/s, flight path 20 deg", "aero_ballistic_entry_velocity", "V", m="500 kg", CD=1.0, A="0.8 m^2", VE="7 km/s", gamma_e="20 deg", h="30 km")
ask("deceleration in g at 40 km for a ballistic entry, mass 1000 kg, CD 1.1, area 2 m2, entry velocity 6.5 km/s, entry angle 10°", "aero_ballistic_entry_velocity", "n", m="1000 kg", CD=1.1, A="2 m^2", VE="6.5 km/s", gamma_e="10 deg", h="40 km")

# Questions to refuse ------------------------------------------------------------------------------
OUT_OF_SCOPE, MISSING, AMBIGUOUS = "out of scope", "missing input", "ambiguous"
refuse("A 3 kg object moves at 4 m/s. What is its kinetic energy?", OUT_OF_SCOPE)
refuse("kinetic energy of a 1200 kg car at 30 m/s", OUT_OF_SCOPE)
refuse("what's the weather in Toulouse tomorrow", OUT_OF_SCOPE)
refuse("stock price of Boeing", OUT_OF_SCOPE)
refuse("how many calories are in a banana", OUT_OF_SCOPE)
refuse("current exchange rate from euro to dollar", OUT_OF_SCOPE)
refuse("who won the world cup in 2018", OUT_OF_SCOPE)
refuse("boiling point of water at 2000 m", OUT_OF_SCOPE)
refuse("resistance of a 10 m copper wire with 1 mm2 cross section", OUT_OF_SCOPE)
refuse("electric field of a 5 nC charge at 2 cm", OUT_OF_SCOPE)
refuse("recipe for pancakes for 4 people", OUT_OF_SCOPE)
refuse("what is the capital of australia", OUT_OF_SCOPE)
refuse("potential energy of a 70 kg climber at 3000 m", OUT_OF_SCOPE)
refuse("load factor in a 60 degree bank", MISSING)
refuse("What bank angle gives a load factor of 2?", MISSING)
refuse("total air temperature at M 0.8 and 220 K", MISSING)
refuse("what is the ratio of specific heats gamma for M 2 isentropic", MISSING)
refuse("glide angle for an L/D of 12", MISSING)
refuse("mass ratio for a delta-v of 6 km/s with Isp 420 s", MISSING)
refuse("stall speed of an airplane with 16 m2 wing and CLmax 1.5 at sea level", MISSING)
refuse("turn radius at 45 degrees of bank", MISSING)
refuse("delta-v of a rocket with Isp 320 s and initial mass 8000 kg", MISSING)
refuse("thrust of a rocket with an exhaust velocity of 3000 m/s", MISSING)
refuse("Breguet range with L/D 15 and TSFC 1.7e-5 kg/(N*s)", MISSING)
refuse("density altitude at 5000 ft pressure altitude", MISSING)
refuse("what is the pressure ratio at Mach 2", AMBIGUOUS)
refuse("temperature ratio at Mach 1.5", AMBIGUOUS)
refuse("p/p* at Mach 0.5", AMBIGUOUS)
refuse("density ratio at mach 3", AMBIGUOUS)


def number(value):
    return repr(float(value)) if not isinstance(value, list) else repr(value)


def form_value(value):
    if isinstance(value, str):
        return '"' + value + '"'
    return repr(value)


def write_corpus(path):
    lines = [
        "# Questions as students, pilots and engineers type them, each with its expected answer.",
        "# Written by typed_questions.py (values from textbook formulas in typed_questions_physics.py).",
        "#",
        "# A question, then one indented line:",
        "#     <capability> <output> = <value>   solved, the output's value in SI units",
        "#                                       (or in the unit its name carries: _ft, _kt, _h ...)",
        "#     refused: out of scope             OUT_OF_SCOPE or UNRECOGNIZED_FORMAT",
        "#     refused: missing input            an input the capability requires is not stated",
        "#     refused: ambiguous                several capabilities read it equally well",
        "# The comment under a solved question lists the inputs it states, as the form takes them.",
        "",
    ]
    for question, key, output, value, inputs in ANSWERABLE:
        lines.append(question)
        lines.append(f"    {key} {output} = {value!r}")
        lines.append("    # " + ", ".join(f"{k} = {v}" for k, v in inputs.items()))
    lines.append("")
    for question, why in REFUSED:
        lines.append(question)
        lines.append(f"    refused: {why}")
    path.write_text("\n".join(lines) + "\n")


def write_form_cases(path):
    lines = []
    for question, key, output, value, inputs in ANSWERABLE:
        body = ",".join(f'"{k}":{form_value(v)}' for k, v in inputs.items())
        lines.append(f"{key} {{{body}}}")
        lines.append(f"    {output} = {value:.12g}")
    path.write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--form-cases":
        write_form_cases(Path(sys.argv[2]))
    else:
        write_corpus(HERE / "typed_questions.txt")
    print(f"{len(ANSWERABLE)} answerable, {len(REFUSED)} to refuse, "
          f"{len({q[1] for q in ANSWERABLE})} capabilities")
