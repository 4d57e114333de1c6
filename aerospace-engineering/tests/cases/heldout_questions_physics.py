"""Textbook solutions for the held-out question corpus.

Each function takes SI inputs (angles in radians, dimensionless numbers as floats)
and returns a dict of the capability's outputs in SI units (or in the unit an
output's name carries: _ft, _kt, _km, _h, _min, _deg, _day, _psf, ...).
Written from standard aerospace textbook relations (ISA 1976 to 47 km,
two-body Earth, ideal rocket, 1-D gas dynamics), independent of the application.
"""

import math

# ---------------------------------------------------------------- constants
G0 = 9.80665
R_AIR = 287.05307204706463
GAMMA_AIR = 1.4
FT = 0.3048
KT = 1852.0 / 3600.0
LB = 0.45359237
LBF = LB * G0
DEG = math.pi / 180.0
RU = 8.314462618
MU_EARTH = 3.986004418e14
R_EARTH = 6378136.6
DAY = 86400.0
J2 = 1.08263e-3
SUN_RATE = 2.0 * math.pi / (365.2421897 * DAY)
PSF = LBF / FT ** 2  # N/m^2 per lbf/ft^2 (the pack rounds it to 47.8803)

# ---------------------------------------------------------------- units
_UNITS = {
    # length
    "m": 1.0, "km": 1000.0, "ft": FT, "feet": FT, "foot": FT, "nmi": 1852.0, "NM": 1852.0,
    "mi": 1609.344, "cm": 0.01, "mm": 0.001, "in": 0.0254,
    # area
    "m^2": 1.0, "m2": 1.0, "ft^2": FT * FT, "ft2": FT * FT, "sq ft": FT * FT,
    "cm^2": 1e-4, "cm2": 1e-4, "mm^2": 1e-6, "in^2": 0.0254 ** 2,
    # speed
    "m/s": 1.0, "km/s": 1000.0, "kt": KT, "kts": KT, "knots": KT, "KTAS": KT, "KCAS": KT,
    "KIAS": KT, "km/h": 1.0 / 3.6, "kph": 1.0 / 3.6, "mph": 0.44704, "ft/s": FT,
    "ft/min": FT / 60.0, "fpm": FT / 60.0,
    # force (a mass unit given for a weight means its weight under standard gravity)
    "N": 1.0, "kN": 1000.0, "MN": 1e6, "lbf": LBF, "lb": LBF, "lbs": LBF,
    "kgf": G0, "kg-wt": G0, "t-wt": 1000.0 * G0,
    # mass
    "kg": 1.0, "t": 1000.0, "tonne": 1000.0, "tonnes": 1000.0, "lbm": LB, "g": 0.001, "slug": LBF / FT,
    # pressure
    "Pa": 1.0, "kPa": 1000.0, "MPa": 1e6, "hPa": 100.0, "mbar": 100.0, "bar": 1e5,
    "atm": 101325.0, "psi": LBF / 0.0254 ** 2, "N/m^2": 1.0, "inHg": 3386.388640341,
    # power
    "W": 1.0, "kW": 1000.0, "MW": 1e6, "hp": 745.6998715822702, "shp": 745.6998715822702,
    # time
    "s": 1.0, "min": 60.0, "h": 3600.0, "hr": 3600.0, "hours": 3600.0, "day": DAY, "days": DAY,
    # angle
    "deg": DEG, "°": DEG, "rad": 1.0,
    # density
    "kg/m^3": 1.0, "kg/m3": 1.0, "slug/ft^3": LBF / FT / FT ** 3,
    # molar mass
    "g/mol": 0.001, "kg/kmol": 0.001, "kg/mol": 1.0,
    # fuel consumption
    "kg/(N*s)": 1.0, "mg/(N*s)": 1e-6, "kg/(N*h)": 1.0 / 3600.0,
    "lb/(lbf*h)": LB / (LBF * 3600.0), "1/h": 1.0 / (G0 * 3600.0),
    "kg/J": 1.0, "kg/(kW*h)": 1.0 / 3.6e6, "lb/(hp*h)": LB / (745.6998715822702 * 3600.0),
    # mass flow, acceleration, gas constant
    "kg/s": 1.0, "m/s^2": 1.0, "m/s2": 1.0, "J/(kg*K)": 1.0,
    "": 1.0,
}


def si(text):
    """SI value of a quantity written '<number> <unit>' (temperatures: K, degC, degF)."""
    text = str(text).strip()
    number, _, unit = text.partition(" ")
    value = float(number.replace(",", ""))
    unit = unit.strip()
    if unit in ("K",):
        return value
    if unit in ("degC", "°C", "C"):
        return value + 273.15
    if unit in ("degF", "°F", "F"):
        return (value - 32.0) * 5.0 / 9.0 + 273.15
    return value * _UNITS[unit]


def bisect(f, lo, hi, n=300):
    fa = f(lo)
    for _ in range(n):
        mid = 0.5 * (lo + hi)
        if mid == lo or mid == hi:
            break
        fm = f(mid)
        if fm == 0:
            return mid
        if (fm > 0) == (fa > 0):
            lo, fa = mid, fm
        else:
            hi = mid
    return 0.5 * (lo + hi)


# ---------------------------------------------------------------- atmosphere
_LAYERS = [  # geopotential base height, base temperature, lapse rate
    (0.0, 288.15, -0.0065), (11000.0, 216.65, 0.0), (20000.0, 216.65, 0.001),
    (32000.0, 228.65, 0.0028), (47000.0, 270.65, 0.0)]
R0 = 6356766.0
P0 = 101325.0
T0_SL = 288.15
RHO0 = P0 / (R_AIR * T0_SL)
A0 = math.sqrt(GAMMA_AIR * R_AIR * T0_SL)


def _layer_p(pb, tb, lapse, dh):
    if lapse == 0.0:
        return pb * math.exp(-G0 * dh / (R_AIR * tb))
    return pb * (tb / (tb + lapse * dh)) ** (G0 / (R_AIR * lapse))


def _base_pressures():
    ps = [P0]
    for k in range(len(_LAYERS) - 1):
        hb, tb, lapse = _LAYERS[k]
        ps.append(_layer_p(ps[-1], tb, lapse, _LAYERS[k + 1][0] - hb))
    return ps


_PB = _base_pressures()


def _layer_index(H):
    i = 0
    while i + 1 < len(_LAYERS) and H > _LAYERS[i + 1][0]:
        i += 1
    return i


def isa_geopotential(H):
    i = _layer_index(H)
    hb, tb, lapse = _LAYERS[i]
    T = tb + lapse * (H - hb)
    return T, _layer_p(_PB[i], tb, lapse, H - hb)


def isa(h):
    H = R0 * h / (R0 + h)
    T, p = isa_geopotential(H)
    return T, p, p / (R_AIR * T)


def sutherland(T):
    return 1.458e-6 * T ** 1.5 / (T + 110.4)


def geometric(H):
    return R0 * H / (R0 - H)


def H_from_pressure(p):
    return bisect(lambda H: isa_geopotential(H)[1] - p, -1100.0, 47500.0)


def H_from_density(rho):
    def f(H):
        T, p = isa_geopotential(H)
        return p / (R_AIR * T) - rho
    return bisect(f, -1100.0, 47500.0)


def aero_isa_properties(h):
    T, p, rho = isa(h)
    return dict(T=T, p=p, rho=rho, a=math.sqrt(GAMMA_AIR * R_AIR * T), mu=sutherland(T),
                sigma=rho / RHO0, delta=p / P0, theta=T / T0_SL, H=R0 * h / (R0 + h))


def aero_geopotential_altitude(h):
    H = R0 * h / (R0 + h)
    return dict(H=H, g=G0 * (R0 / (R0 + h)) ** 2, dH=h - H)


def aero_pressure_altitude(p):
    H = H_from_pressure(p)
    h = geometric(H)
    return dict(h=h, h_ft=h / FT, H=H, T_std=isa_geopotential(H)[0])


def aero_density_altitude(hp, T):
    p = isa(hp)[1]
    rho = p / (R_AIR * T)
    h = geometric(H_from_density(rho))
    return dict(rho=rho, sigma=rho / RHO0, h_rho=h, h_rho_ft=h / FT, p=p)


def aero_flight_condition(V, h, L=None):
    T, p, rho = isa(h)
    a = math.sqrt(GAMMA_AIR * R_AIR * T)
    eas = V * math.sqrt(rho / RHO0)
    out = dict(M=V / a, q=0.5 * rho * V * V, EAS=eas, EAS_kt=eas / KT, a=a, rho=rho)
    if L is not None:
        out["Re"] = rho * V * L / sutherland(T)
    return out


# ---------------------------------------------------------------- airspeeds
def aero_calibrated_airspeed(V, hp, T=None):
    Tstd, p, _ = isa(hp)
    T = Tstd if T is None else T
    M = V / math.sqrt(GAMMA_AIR * R_AIR * T)
    qc = p * ((1 + 0.2 * M * M) ** 3.5 - 1)
    cas = A0 * math.sqrt(5 * ((qc / P0 + 1) ** (2 / 7) - 1))
    return dict(CAS=cas, CAS_kt=cas / KT, qc=qc, pt=p + qc)


def aero_true_airspeed_from_calibrated(CAS, hp, T=None):
    Tstd, p, _ = isa(hp)
    T = Tstd if T is None else T
    qc = P0 * ((1 + 0.2 * (CAS / A0) ** 2) ** 3.5 - 1)
    M = math.sqrt(5 * ((qc / p + 1) ** (2 / 7) - 1))
    tas = M * math.sqrt(GAMMA_AIR * R_AIR * T)
    return dict(TAS=tas, TAS_kt=tas / KT, qc=qc, M=M)


def aero_total_temperature(V, T):
    cp = GAMMA_AIR * R_AIR / (GAMMA_AIR - 1)
    dT = V * V / (2 * cp)
    return dict(T0=T + dT, dT=dT, M=V / math.sqrt(GAMMA_AIR * R_AIR * T))


def _pitot_ratio(M, g):
    if M <= 1:
        return (1 + (g - 1) / 2 * M * M) ** (g / (g - 1))
    return (((g + 1) ** 2 * M * M / (4 * g * M * M - 2 * (g - 1))) ** (g / (g - 1))
            * (1 - g + 2 * g * M * M) / (g + 1))


def aero_mach_from_pitot(p, pt, gamma=1.4):
    return dict(M=bisect(lambda M: _pitot_ratio(M, gamma) - pt / p, 0.0, 20.0))


# ---------------------------------------------------------------- aerodynamics
def aero_elliptic_wing_lifting_line(AR, alpha, a0=2 * math.pi):
    a = a0 / (1 + a0 / (math.pi * AR))
    CL = a * alpha
    return dict(CL_alpha=a, CL=CL, CDi=CL * CL / (math.pi * AR),
                alpha_i_deg=CL / (math.pi * AR) / DEG)


def aero_naca4_thin_airfoil(m, p, alpha):
    # dz/dx = k (p - x), x = (1 - cos t)/2, k = 2m/p^2 ahead of p, 2m/(1-p)^2 behind
    if m == 0:
        I0 = I1 = I2 = 0.0
    else:
        tp = math.acos(1 - 2 * p)
        c = p - 0.5

        def f0(t):
            return c * t + math.sin(t) / 2

        def f1(t):
            return c * math.sin(t) + t / 4 + math.sin(2 * t) / 8

        def f2(t):
            return c * math.sin(2 * t) / 2 + 0.5 * (math.sin(t) / 2 + math.sin(3 * t) / 6)
        k1, k2 = 2 * m / p ** 2, 2 * m / (1 - p) ** 2
        I0 = k1 * (f0(tp) - f0(0)) + k2 * (f0(math.pi) - f0(tp))
        I1 = k1 * (f1(tp) - f1(0)) + k2 * (f1(math.pi) - f1(tp))
        I2 = k1 * (f2(tp) - f2(0)) + k2 * (f2(math.pi) - f2(tp))
    A0 = alpha - I0 / math.pi
    A1 = 2 / math.pi * I1
    A2 = 2 / math.pi * I2
    CL = math.pi * (2 * A0 + A1)
    aL0 = (I0 - I1) / math.pi  # alpha_L0 = -(1/pi) int dz/dx (cos t - 1) dt
    cm4 = math.pi / 4 * (A2 - A1)
    return dict(alpha_L0_deg=aL0 / DEG, CL=CL, Cm_c4=cm4, Cm_le=-CL / 4 + cm4)


def aero_critical_mach(Cp0, rule):
    g = GAMMA_AIR

    def cp_cr(M):
        return 2 / (g * M * M) * (((1 + (g - 1) / 2 * M * M) / (1 + (g - 1) / 2)) ** (g / (g - 1)) - 1)

    def cp(M):
        b = math.sqrt(1 - M * M)
        if rule == "prandtl-glauert":
            return Cp0 / b
        return Cp0 / (b + M * M / (1 + b) * Cp0 / 2)
    hi = 1.0 - 1e-12
    if rule != "prandtl-glauert":  # stay below the Mach number where the Karman-Tsien denominator vanishes
        hi = bisect(lambda M: math.sqrt(1 - M * M) + M * M / (1 + math.sqrt(1 - M * M)) * Cp0 / 2, 0.001, 1.0)
        hi *= 1 - 1e-12
    M = bisect(lambda M: cp(M) - cp_cr(M), 0.001, hi)
    return dict(M_cr=M, Cp_cr=cp_cr(M))


# ---------------------------------------------------------------- stability, rotors
def aero_neutral_point(h_ac, a_w, a_t, St_S, lt_c, deps, h_cg, eta_t=1.0):
    a = a_w + eta_t * St_S * a_t * (1 - deps)
    hn = h_ac + eta_t * St_S * lt_c * a_t * (1 - deps) / a
    return dict(h_n=hn, SM=hn - h_cg, CL_alpha=a, Cm_alpha=-a * (hn - h_cg))


def aero_actuator_disk_hover(T, D, rho):
    A = math.pi * D * D / 4
    vi = math.sqrt(T / (2 * rho * A))
    return dict(v_i=vi, P_ideal=T * vi, w=2 * vi)


def aero_actuator_disk_forward(T, V, D, rho):
    A = math.pi * D * D / 4
    v = -V / 2 + math.sqrt(V * V / 4 + T / (2 * rho * A))
    return dict(v_i=v, P_ideal=T * (V + v), eta_ideal=V / (V + v), w=2 * v)


# ---------------------------------------------------------------- aircraft performance
def _K(AR, e):
    return 1 / (math.pi * e * AR)


def aero_wing_loading(W, S):
    ws = W / S
    return dict(wing_loading=ws, wing_loading_kg_m2=ws / G0, wing_loading_psf=ws / PSF)


def aero_level_flight_lift_coefficient(W, S, V, h):
    rho = isa(h)[2]
    q = 0.5 * rho * V * V
    return dict(CL=W / (q * S), q=q, wing_loading=W / S)


def aero_stall_speed(W, S, CLmax, h):
    rho = isa(h)[2]
    v = math.sqrt(2 * W / (rho * S * CLmax))
    return dict(V_stall=v, V_stall_kt=v / KT, EAS_stall=v * math.sqrt(rho / RHO0), wing_loading=W / S)


def aero_induced_drag(W, S, V, h, AR, e):
    rho = isa(h)[2]
    q = 0.5 * rho * V * V
    CL = W / (q * S)
    CDi = _K(AR, e) * CL * CL
    Di = q * S * CDi
    return dict(CL=CL, CDi=CDi, Di=Di, P_induced=Di * V)


def aero_drag_polar_optimum(CD0, AR, e):
    K = _K(AR, e)
    cl_md = math.sqrt(CD0 / K)
    cl_mp = math.sqrt(3 * CD0 / K)
    cl_mr = math.sqrt(CD0 / (3 * K))
    return dict(CL_md=cl_md, LD_max=1 / (2 * math.sqrt(K * CD0)), CL_mp=cl_mp,
                LD_mp=cl_mp / (4 * CD0), CL_mr=cl_mr, LD_mr=cl_mr / (4 / 3 * CD0))


def aero_min_drag_power_speeds(W, S, h, CD0, AR, e):
    rho = isa(h)[2]
    K = _K(AR, e)
    vmd = math.sqrt(2 * W / (rho * S) * math.sqrt(K / CD0))
    vmp = vmd / 3 ** 0.25
    q = 0.5 * rho * vmp * vmp
    D = q * S * CD0 + K * W * W / (q * S)
    return dict(V_md=vmd, D_min=2 * W * math.sqrt(K * CD0), V_mp=vmp, P_min=D * vmp,
                V_mr=3 ** 0.25 * vmd)


def aero_glide_range(dh, LD, V=None):
    gam = math.atan(1 / LD)
    out = dict(range=dh * LD, range_km=dh * LD / 1000, glide_angle_deg=gam / DEG)
    if V is not None:
        sink = V * math.sin(gam)
        out.update(sink_rate=sink, time=dh / sink)
    return out


def _turn(V, n, g):
    root = math.sqrt(n * n - 1)
    omega = g * root / V
    return dict(n=n, phi_deg=math.acos(1 / n) / DEG, R=V * V / (g * root), omega=omega,
                omega_deg=omega / DEG, t_360=2 * math.pi / omega)


def aero_level_turn_bank(V, phi, g=G0):
    out = _turn(V, 1 / math.cos(phi), g)
    out["phi_deg"] = phi / DEG
    return out


def aero_level_turn_load_factor(V, n, g=G0):
    return _turn(V, n, g)


def aero_max_climb_angle_jet(W, S, h, T, CD0, AR, e):
    rho = isa(h)[2]
    K = _K(AR, e)
    dmin = 2 * W * math.sqrt(K * CD0)
    s = (T - dmin) / W
    v = math.sqrt(2 * W / (rho * S) * math.sqrt(K / CD0))
    return dict(gamma_max_deg=math.asin(s) / DEG, V=v, RC=v * s)


def _rc_max_jet(W, S, rho, T, CD0, K):
    a = rho * S * CD0 / 2
    b = 2 * K * W * W / (rho * S)
    v = math.sqrt((T + math.sqrt(T * T + 12 * a * b)) / (6 * a))
    rc = v * (T - a * v * v - b / (v * v)) / W
    return rc, v


def aero_max_rate_of_climb_jet(W, S, h, T, CD0, AR, e):
    rho = isa(h)[2]
    rc, v = _rc_max_jet(W, S, rho, T, CD0, _K(AR, e))
    return dict(RC_max=rc, V=v, gamma_deg=math.asin(rc / v) / DEG)


def aero_max_rate_of_climb_prop(W, S, h, P, eta, CD0, AR, e):
    rho = isa(h)[2]
    K = _K(AR, e)
    v = math.sqrt(2 * W / (rho * S) * math.sqrt(K / (3 * CD0)))
    q = 0.5 * rho * v * v
    D = q * S * CD0 + K * W * W / (q * S)
    rc = (eta * P - D * v) / W
    return dict(RC_max=rc, V=v, gamma_deg=math.asin(rc / v) / DEG)


def aero_absolute_ceiling_jet(W, S, T0, CD0, AR, e):
    sigma = 2 * W * math.sqrt(_K(AR, e) * CD0) / T0
    h = geometric(H_from_density(sigma * RHO0))
    return dict(h_abs=h, h_abs_ft=h / FT, sigma=sigma)


def aero_service_ceiling_jet(W, S, T0, CD0, AR, e, RCs=0.508):
    K = _K(AR, e)

    def f(h):
        rho = isa(h)[2]
        return _rc_max_jet(W, S, rho, T0 * rho / RHO0, CD0, K)[0] - RCs
    h = bisect(f, 0.0, 47000.0)
    return dict(h_s=h, h_s_ft=h / FT)


def aero_time_to_climb(RC0, Hc, h1, h2):
    t = Hc / RC0 * math.log((Hc - h1) / (Hc - h2))
    return dict(t=t, t_min=t / 60)


def aero_takeoff_ground_roll(W, S, h, T, mu, CL, CD, VLO):
    rho = isa(h)[2]
    A = G0 * (T / W - mu)
    B = G0 * rho * S * (CD - mu * CL) / (2 * W)
    s = math.log(A / (A - B * VLO * VLO)) / (2 * B)
    t = math.atanh(VLO * math.sqrt(B / A)) / math.sqrt(A * B)
    return dict(s=s, t=t)


def aero_landing_ground_roll(W, S, h, VTD, mu, CL, CD, Tr=0.0):
    rho = isa(h)[2]
    A = G0 * (Tr / W + mu)
    B = G0 * rho * S * (CD - mu * CL) / (2 * W)
    s = math.log(1 + B * VTD * VTD / A) / (2 * B)
    t = math.atan(VTD * math.sqrt(B / A)) / math.sqrt(A * B)
    return dict(s=s, t=t)


def aero_breguet_range_jet(V, c, LD, W0, W1):
    R = V / (G0 * c) * LD * math.log(W0 / W1)
    return dict(R=R, R_km=R / 1000, t=R / V, t_h=R / V / 3600)


def aero_breguet_endurance_jet(c, LD, W0, W1):
    E = LD / (G0 * c) * math.log(W0 / W1)
    return dict(E=E, E_h=E / 3600)


def aero_breguet_range_prop(eta, c, LD, W0, W1):
    R = eta / (G0 * c) * LD * math.log(W0 / W1)
    return dict(R=R, R_km=R / 1000)


def aero_jet_fuel_for_range(R, V, c, LD, W0):
    W1 = W0 * math.exp(-R * G0 * c / (V * LD))
    return dict(W1=W1, Wf=W0 - W1, mf=(W0 - W1) / G0)


def aero_jet_range_constant_altitude(W0, W1, S, h, CL, CD, c):
    rho = isa(h)[2]
    R = 2 / (G0 * c) * math.sqrt(2 / (rho * S)) * math.sqrt(CL) / CD * (math.sqrt(W0) - math.sqrt(W1))
    t = CL / CD / (G0 * c) * math.log(W0 / W1)
    return dict(R=R, R_km=R / 1000, t=t, t_h=t / 3600)


def aero_prop_endurance_constant_altitude(eta, c, CL, CD, S, h, W0, W1):
    rho = isa(h)[2]
    E = eta / (G0 * c) * CL ** 1.5 / CD * math.sqrt(2 * rho * S) * (1 / math.sqrt(W1) - 1 / math.sqrt(W0))
    return dict(E=E, E_h=E / 3600)


def aero_wind_triangle(TAS, course, wind_from, wind_speed):
    rel = wind_from - course
    wca = math.asin(wind_speed * math.sin(rel) / TAS)
    gs = TAS * math.cos(wca) - wind_speed * math.cos(rel)
    heading = ((course + wca) / DEG) % 360.0
    return dict(heading_deg=heading, wca_deg=wca / DEG, GS=gs, GS_kt=gs / KT)


# ---------------------------------------------------------------- gas dynamics
def _t0t(M, g):
    return 1 + (g - 1) / 2 * M * M


def area_ratio(M, g=1.4):
    return (1 / M) * ((2 / (g + 1)) * _t0t(M, g)) ** ((g + 1) / (2 * (g - 1)))


def aero_isentropic_flow(M, gamma=1.4):
    g = gamma
    t = _t0t(M, g)
    return dict(T0_T=t, p0_p=t ** (g / (g - 1)), rho0_rho=t ** (1 / (g - 1)), A_Astar=area_ratio(M, g))


def mach_from_area(ar, supersonic, g=1.4):
    if supersonic:
        return bisect(lambda M: area_ratio(M, g) - ar, 1.0, 200.0)
    return bisect(lambda M: area_ratio(M, g) - ar, 1e-9, 1.0)


def aero_mach_from_area_ratio(ar, regime, gamma=1.4):
    M = mach_from_area(ar, regime == "supersonic", gamma)
    t = _t0t(M, gamma)
    return dict(M=M, p_p0=t ** (-gamma / (gamma - 1)), T_T0=1 / t)


def aero_mach_from_pressure_ratio(pr, gamma=1.4):
    g = gamma
    M = math.sqrt(2 / (g - 1) * (pr ** ((g - 1) / g) - 1))
    return dict(M=M, T0_T=_t0t(M, g), A_Astar=area_ratio(M, g))


def pm_nu(M, g=1.4):
    k = math.sqrt((g + 1) / (g - 1))
    return k * math.atan(math.sqrt((M * M - 1) / (k * k))) - math.atan(math.sqrt(M * M - 1))


def aero_prandtl_meyer(M, gamma=1.4):
    return dict(nu_deg=pm_nu(M, gamma) / DEG)


def aero_mach_from_prandtl_meyer(nu, gamma=1.4):
    g = gamma
    M = bisect(lambda M: pm_nu(M, g) - nu, 1.0, 50.0)
    return dict(M=M, nu_max_deg=(math.sqrt((g + 1) / (g - 1)) - 1) * math.pi / 2 / DEG)


def aero_expansion_fan(M1, theta, gamma=1.4):
    g = gamma
    nu1 = pm_nu(M1, g)
    nu2 = nu1 + theta
    M2 = bisect(lambda M: pm_nu(M, g) - nu2, 1.0, 60.0)
    tr = _t0t(M1, g) / _t0t(M2, g)
    return dict(M2=M2, nu1_deg=nu1 / DEG, nu2_deg=nu2 / DEG, p2_p1=tr ** (g / (g - 1)),
                T2_T1=tr, rho2_rho1=tr ** (1 / (g - 1)))


def normal_shock(M1, g=1.4):
    m2 = M1 * M1
    p21 = 1 + 2 * g / (g + 1) * (m2 - 1)
    r21 = (g + 1) * m2 / ((g - 1) * m2 + 2)
    M2 = math.sqrt((1 + (g - 1) / 2 * m2) / (g * m2 - (g - 1) / 2))
    T21 = p21 / r21
    p02p01 = p21 * (_t0t(M2, g) / _t0t(M1, g)) ** (g / (g - 1))
    p02p1 = p21 * _t0t(M2, g) ** (g / (g - 1))
    return dict(M2=M2, p2_p1=p21, T2_T1=T21, rho2_rho1=r21, p02_p01=p02p01, p02_p1=p02p1)


def aero_normal_shock(M1, gamma=1.4):
    return normal_shock(M1, gamma)


def aero_normal_shock_from_pressure_ratio(p21, gamma=1.4):
    g = gamma
    M1 = math.sqrt((g + 1) / (2 * g) * (p21 - 1) + 1)
    ns = normal_shock(M1, g)
    return dict(M1=M1, M2=ns["M2"], T2_T1=ns["T2_T1"], rho2_rho1=ns["rho2_rho1"], p02_p01=ns["p02_p01"])


def theta_of_beta(M1, beta, g=1.4):
    s2 = (M1 * math.sin(beta)) ** 2
    return math.atan(2 / math.tan(beta) * (s2 - 1) / (M1 * M1 * (g + math.cos(2 * beta)) + 2))


def beta_at_max(M1, g=1.4):
    m2 = M1 * M1
    s2 = ((g + 1) * m2 / 4 - 1 + math.sqrt((g + 1) * (1 + (g - 1) * m2 / 2 + (g + 1) * m2 * m2 / 16))) / (g * m2)
    return math.asin(math.sqrt(s2))


def _oblique(M1, beta, theta, g):
    Mn1 = M1 * math.sin(beta)
    ns = normal_shock(Mn1, g)
    return dict(M2=ns["M2"] / math.sin(beta - theta), p2_p1=ns["p2_p1"], T2_T1=ns["T2_T1"],
                rho2_rho1=ns["rho2_rho1"], p02_p01=ns["p02_p01"], Mn1=Mn1)


def aero_oblique_shock(M1, theta, branch="weak", gamma=1.4):
    g = gamma
    bmax = beta_at_max(M1, g)
    mu = math.asin(1 / M1)
    if branch == "weak":
        beta = bisect(lambda b: theta_of_beta(M1, b, g) - theta, mu, bmax)
    else:
        beta = bisect(lambda b: theta_of_beta(M1, b, g) - theta, bmax, math.pi / 2)
    out = dict(beta_deg=beta / DEG)
    out.update(_oblique(M1, beta, theta, g))
    return out


def aero_oblique_shock_from_wave_angle(M1, beta, gamma=1.4):
    theta = theta_of_beta(M1, beta, gamma)
    out = dict(theta_deg=theta / DEG)
    out.update(_oblique(M1, beta, theta, gamma))
    return out


def aero_max_deflection_angle(M1, gamma=1.4):
    b = beta_at_max(M1, gamma)
    th = theta_of_beta(M1, b, gamma)
    o = _oblique(M1, b, th, gamma)
    return dict(theta_max_deg=th / DEG, beta_deg=b / DEG, M2=o["M2"], p2_p1=o["p2_p1"])


def aero_fanno_flow(M, gamma=1.4):
    g = gamma
    m2 = M * M
    fld = (1 - m2) / (g * m2) + (g + 1) / (2 * g) * math.log((g + 1) * m2 / (2 + (g - 1) * m2))
    tt = (g + 1) / (2 + (g - 1) * m2)
    return dict(fLD=fld, p_pstar=math.sqrt(tt) / M, T_Tstar=tt, rho_rhostar=1 / (M * math.sqrt(tt)),
                p0_p0star=(1 / tt) ** ((g + 1) / (2 * (g - 1))) / M)


def aero_rayleigh_flow(M, gamma=1.4):
    g = gamma
    m2 = M * M
    pp = (1 + g) / (1 + g * m2)
    tt = m2 * pp * pp
    return dict(T0_T0star=(g + 1) * m2 * (2 + (g - 1) * m2) / (1 + g * m2) ** 2, T_Tstar=tt,
                p_pstar=pp, rho_rhostar=pp / tt,
                p0_p0star=pp * ((2 + (g - 1) * m2) / (g + 1)) ** (g / (g - 1)))


# ---------------------------------------------------------------- nozzles, rocket engines
def vdk(g):
    return math.sqrt(g) * (2 / (g + 1)) ** ((g + 1) / (2 * (g - 1)))


def aero_choked_mass_flow(p0, T0, A, gamma=1.4, R=R_AIR):
    g = gamma
    Ts = T0 * 2 / (g + 1)
    return dict(mdot=vdk(g) * p0 * A / math.sqrt(R * T0), p_star=p0 * (2 / (g + 1)) ** (g / (g - 1)),
                T_star=Ts, V_star=math.sqrt(g * R * Ts))


def aero_nozzle_normal_shock(pc, pb, eps, gamma=1.4):
    g = gamma

    def p_p0(M):
        return _t0t(M, g) ** (-g / (g - 1))
    target = pb * eps / pc
    Me = bisect(lambda M: p_p0(M) * area_ratio(M, g) - target, 1e-9, 1.0)
    r = pb / (pc * p_p0(Me))
    M1 = bisect(lambda M: normal_shock(M, g)["p02_p01"] - r, 1.0 + 1e-15, 50.0)
    return dict(As_At=area_ratio(M1, g), M1=M1, M2=normal_shock(M1, g)["M2"], Me=Me, p02_p01=r)


def aero_characteristic_velocity(Tc, Mw, gamma):
    return dict(c_star=math.sqrt(RU / Mw * Tc) / vdk(gamma), Gamma=vdk(gamma))


def _ve(g, R, Tc, pe_pc):
    return math.sqrt(2 * g / (g - 1) * R * Tc * (1 - pe_pc ** ((g - 1) / g)))


def aero_ideal_exhaust_velocity(Tc, Mw, gamma, pc, pe):
    g = gamma
    ve = _ve(g, RU / Mw, Tc, pe / pc)
    return dict(ve=ve, Isp=ve / G0, Me=math.sqrt(2 / (g - 1) * ((pc / pe) ** ((g - 1) / g) - 1)))


def _cf(g, pe_pc, pa_pc, eps):
    return vdk(g) * math.sqrt(2 * g / (g - 1) * (1 - pe_pc ** ((g - 1) / g))) + (pe_pc - pa_pc) * eps


def aero_optimum_area_ratio(gamma, pc, pa):
    g = gamma
    Me = math.sqrt(2 / (g - 1) * ((pc / pa) ** ((g - 1) / g) - 1))
    return dict(eps=area_ratio(Me, g), Me=Me, CF=_cf(g, pa / pc, pa / pc, 0.0))


def aero_thrust_coefficient(gamma, eps, pc, pa):
    g = gamma
    Me = mach_from_area(eps, True, g)
    pe_pc = _t0t(Me, g) ** (-g / (g - 1))
    return dict(CF=_cf(g, pe_pc, pa / pc, eps), pe_pc=pe_pc, Me=Me, CF_vac=_cf(g, pe_pc, 0.0, eps))


def aero_rocket_engine_performance(pc, Tc, Mw, gamma, At, eps, pa):
    g = gamma
    R = RU / Mw
    cstar = math.sqrt(R * Tc) / vdk(g)
    mdot = pc * At / cstar
    Me = mach_from_area(eps, True, g)
    pe = pc * _t0t(Me, g) ** (-g / (g - 1))
    ve = _ve(g, R, Tc, pe / pc)
    F = mdot * ve + (pe - pa) * eps * At
    return dict(F=F, mdot=mdot, Isp=F / (mdot * G0), CF=F / (pc * At), c_star=cstar, pe=pe, ve=ve, Me=Me)


def aero_throat_area_for_thrust(F, pc, Tc, Mw, gamma, eps, pa):
    g = gamma
    cstar = math.sqrt(RU / Mw * Tc) / vdk(g)
    cf = aero_thrust_coefficient(g, eps, pc, pa)["CF"]
    At = F / (cf * pc)
    return dict(At=At, Ae=eps * At, mdot=pc * At / cstar, Isp=cstar * cf / G0)


def aero_rocket_thrust(mdot, ve, pe=None, pa=None, Ae=None):
    fp = (pe - pa) * Ae if pe is not None else 0.0
    F = mdot * ve + fp
    return dict(F=F, F_kN=F / 1000, Isp=F / (mdot * G0), c_eff=F / mdot, F_pressure=fp)


# ---------------------------------------------------------------- rocket performance
def aero_rocket_delta_v(Isp, m0, mf):
    return dict(dv=Isp * G0 * math.log(m0 / mf))


def aero_propellant_for_delta_v(dv, Isp, mf):
    R = math.exp(dv / (Isp * G0))
    return dict(m0=R * mf, mp=(R - 1) * mf, R=R)


def aero_delta_v_gravity_loss(Isp, m0, mf, tb, g=G0):
    dvi = Isp * G0 * math.log(m0 / mf)
    return dict(v_b=dvi - g * tb, dv_ideal=dvi, loss=g * tb)


def aero_vertical_rocket_trajectory(Isp, m0, mf, tb, g=G0):
    c = Isp * G0
    R = m0 / mf
    vb = c * math.log(R) - g * tb
    hb = c * tb * (1 - math.log(R) / (R - 1)) - g * tb * tb / 2
    return dict(v_b=vb, h_b=hb, h_max=hb + vb * vb / (2 * g), t_apex=tb + vb / g)


def aero_identical_stages_payload(n, dv, Isp, eps):
    R = math.exp(dv / (n * Isp * G0))
    lam = (1 - eps * R) / (R - 1)
    pf = (lam / (1 + lam)) ** n
    return dict(lam=lam, payload_fraction=pf, R=R, gross_per_payload=1 / pf)


def aero_multistage_delta_v(Isp, m0, mf):
    dvs = [i * G0 * math.log(a / b) for i, a, b in zip(Isp, m0, mf)]
    return dict(dv=sum(dvs), dv_stages=dvs)


def aero_optimal_staging(Isp, eps, dv, m_pl):
    cs = [i * G0 for i in Isp]

    def total(lam):
        return sum(c * math.log((lam * c - 1) / (lam * c * e)) for c, e in zip(cs, eps)) - dv
    lo = max(1 / (c * (1 - e)) for c, e in zip(cs, eps)) * (1 + 1e-15)
    lam = bisect(lambda L: total(L), lo, 1.0)
    Rs = [(lam * c - 1) / (lam * c * e) for c, e in zip(cs, eps)]
    above = m_pl
    masses = []
    for R, e in reversed(list(zip(Rs, eps))):
        m = above * (R - 1) / (1 - R * e)
        masses.insert(0, m)
        above += m
    return dict(m0=above, payload_fraction=m_pl / above, R=Rs, stage_mass=masses)


# ---------------------------------------------------------------- orbits
def aero_circular_orbit(h):
    r = R_EARTH + h
    T = 2 * math.pi * math.sqrt(r ** 3 / MU_EARTH)
    return dict(v=math.sqrt(MU_EARTH / r), T=T, T_min=T / 60, revs_per_day=DAY / T)


def aero_altitude_for_period(T):
    r = (MU_EARTH * (T / (2 * math.pi)) ** 2) ** (1 / 3)
    return dict(h=r - R_EARTH, h_km=(r - R_EARTH) / 1000, v=math.sqrt(MU_EARTH / r))


def aero_escape_speed(h):
    r = R_EARTH + h
    ve, vc = math.sqrt(2 * MU_EARTH / r), math.sqrt(MU_EARTH / r)
    return dict(v_esc=ve, v_circ=vc, dv=ve - vc)


def _vis(r, a):
    return math.sqrt(MU_EARTH * (2 / r - 1 / a))


def aero_bielliptic_transfer(h1, h2, hb):
    r1, r2, rb = R_EARTH + h1, R_EARTH + h2, R_EARTH + hb
    a1, a2 = (r1 + rb) / 2, (r2 + rb) / 2
    dv1 = _vis(r1, a1) - math.sqrt(MU_EARTH / r1)
    dv2 = _vis(rb, a2) - _vis(rb, a1)
    dv3 = _vis(r2, a2) - math.sqrt(MU_EARTH / r2)
    t = math.pi * (math.sqrt(a1 ** 3 / MU_EARTH) + math.sqrt(a2 ** 3 / MU_EARTH))
    at = (r1 + r2) / 2
    hoh = (_vis(r1, at) - math.sqrt(MU_EARTH / r1)) + (math.sqrt(MU_EARTH / r2) - _vis(r2, at))
    return dict(dv1=dv1, dv2=dv2, dv3=dv3, dv=dv1 + dv2 + dv3, t=t, t_days=t / DAY, dv_hohmann=hoh)


def hohmann(h1, h2):
    """Textbook Hohmann transfer (used to cross-check dv_hohmann and the transfer time)."""
    r1, r2 = R_EARTH + h1, R_EARTH + h2
    at = (r1 + r2) / 2
    dv1 = _vis(r1, at) - math.sqrt(MU_EARTH / r1)
    dv2 = math.sqrt(MU_EARTH / r2) - _vis(r2, at)
    return dict(dv1=dv1, dv2=dv2, dv=dv1 + dv2, t=math.pi * math.sqrt(at ** 3 / MU_EARTH))


def aero_satellite_coverage(h, eps_min=0.0):
    eta = math.asin(R_EARTH * math.cos(eps_min) / (R_EARTH + h))
    lam = math.pi / 2 - eps_min - eta
    return dict(lambda_deg=lam / DEG, nadir_deg=eta / DEG,
                slant_range=R_EARTH * math.sin(lam) / math.sin(eta), coverage=(1 - math.cos(lam)) / 2)


def _elements(hp, ha):
    rp, ra = R_EARTH + hp, R_EARTH + ha
    a = (rp + ra) / 2
    e = (ra - rp) / (ra + rp)
    return a, a * (1 - e * e), math.sqrt(MU_EARTH / a ** 3)


def aero_j2_nodal_regression(hp, i, ha=None):
    a, p, n = _elements(hp, hp if ha is None else ha)
    rate = -1.5 * n * J2 * (R_EARTH / p) ** 2 * math.cos(i)
    return dict(raan_rate_deg_day=rate / DEG * DAY, raan_rate=rate)


def aero_j2_apsidal_rotation(hp, ha, i):
    a, p, n = _elements(hp, ha)
    rate = 0.75 * n * J2 * (R_EARTH / p) ** 2 * (5 * math.cos(i) ** 2 - 1)
    return dict(argp_rate_deg_day=rate / DEG * DAY, argp_rate=rate)


def aero_sun_synchronous_inclination(h):
    r = R_EARTH + h
    n = math.sqrt(MU_EARTH / r ** 3)
    cos_i = -SUN_RATE / (1.5 * n * J2 * (R_EARTH / r) ** 2)
    return dict(i_deg=math.acos(cos_i) / DEG, period_min=2 * math.pi / n / 60)


def aero_lambert_problem(r1, r2, tof, direction="prograde"):
    """Transfer angle of the Lambert arc (positions in km), and v1 by universal variables."""
    mu = 398600.4418
    n1, n2 = math.sqrt(sum(x * x for x in r1)), math.sqrt(sum(x * x for x in r2))
    cz = r1[0] * r2[1] - r1[1] * r2[0]
    dth = math.acos(max(-1.0, min(1.0, sum(a * b for a, b in zip(r1, r2)) / (n1 * n2))))
    if (direction == "prograde") == (cz < 0):
        dth = 2 * math.pi - dth
    A = math.sin(dth) * math.sqrt(n1 * n2 / (1 - math.cos(dth)))

    def C(z):
        if z > 0:
            return (1 - math.cos(math.sqrt(z))) / z
        if z < 0:
            return (math.cosh(math.sqrt(-z)) - 1) / (-z)
        return 0.5

    def Sf(z):
        if z > 0:
            s = math.sqrt(z)
            return (s - math.sin(s)) / s ** 3
        if z < 0:
            s = math.sqrt(-z)
            return (math.sinh(s) - s) / s ** 3
        return 1 / 6

    def y(z):
        return n1 + n2 + A * (z * Sf(z) - 1) / math.sqrt(C(z))

    def F(z):
        yy = y(z)
        return (yy / C(z)) ** 1.5 * Sf(z) + A * math.sqrt(yy) - math.sqrt(mu) * tof
    lo = -100.0
    while y(lo) < 0:
        lo += 0.1
    z = bisect(F, lo, 4 * math.pi ** 2 - 1e-9, 400)
    yy = y(z)
    f = 1 - yy / n1
    gg = A * math.sqrt(yy / mu)
    v1 = [(b - f * a) / gg for a, b in zip(r1, r2)]
    return dict(dtheta_deg=dth / DEG, v1=v1)


# ---------------------------------------------------------------- re-entry
def aero_ballistic_coefficient(m, CD, A):
    beta = m / (CD * A)
    return dict(beta=beta, beta_psf=beta * G0 / (LBF / FT ** 2))


def aero_ballistic_entry_peak_deceleration(m, CD, A, VE, gamma_e, H=7200.0, rho0=1.225):
    beta = m / (CD * A)
    s = math.sin(gamma_e)
    amax = VE * VE * s / (2 * math.e * H)
    return dict(n_max=amax / G0, a_max=amax, h_peak=H * math.log(rho0 * H / (beta * s)),
                V_peak=VE * math.exp(-0.5))


def aero_ballistic_entry_velocity(m, CD, A, VE, gamma_e, h, H=7200.0, rho0=1.225):
    beta = m / (CD * A)
    V = VE * math.exp(-rho0 * H * math.exp(-h / H) / (2 * beta * math.sin(gamma_e)))
    a = rho0 * math.exp(-h / H) * V * V / (2 * beta)
    return dict(V=V, n=a / G0, a=a)
