"""Textbook physics for the typed-question corpus, written apart from the model's code so
that the corpus values are an independent check. Every function takes SI inputs (angles in
radians) and returns a dict of the outputs it knows, in SI (degrees where the name says so)."""

import math

G0 = 9.80665
R_AIR = 287.05307204706463  # J/(kg K), the model's stated gas constant of air
GAMMA_AIR = 1.4
T_SL, P_SL = 288.15, 101325.0
RHO_SL = P_SL / (R_AIR * T_SL)
A_SL = math.sqrt(GAMMA_AIR * R_AIR * T_SL)
R0_GEOPOTENTIAL = 6356766.0
RU = 8.314462618           # J/(mol K)
MU_EARTH = 3.986004418e14
R_EARTH = 6378136.6
J2 = 1.08263e-3
SIDEREAL_YEAR_DAYS = 365.2421897
KT = 1852.0 / 3600.0
FT = 0.3048
LBF = 4.4482216152605

# ISA layers: geopotential base height, base temperature, lapse rate.
LAYERS = [(-1000.0, 294.65, -0.0065), (11000.0, 216.65, 0.0), (20000.0, 216.65, 0.001),
          (32000.0, 228.65, 0.0028), (47000.0, 270.65, 0.0)]


def bisect(f, lo, hi, tol=1e-14):
    flo = f(lo)
    for _ in range(300):
        mid = 0.5 * (lo + hi)
        fm = f(mid)
        if (fm < 0) == (flo < 0):
            lo, flo = mid, fm
        else:
            hi = mid
        if hi - lo <= tol * max(1.0, abs(mid)):
            break
    return 0.5 * (lo + hi)


def geopotential(h):
    return R0_GEOPOTENTIAL * h / (R0_GEOPOTENTIAL + h)


def isa_geopotential(H):
    p = P_SL * (294.65 / 288.15) ** (G0 / (R_AIR * 0.0065))  # pressure at -1 km
    for i, (hb, tb, lapse) in enumerate(LAYERS):
        top = LAYERS[i + 1][0] if i + 1 < len(LAYERS) else 1e9
        dh = min(H, top) - hb
        if lapse != 0.0:
            t = tb + lapse * dh
            p_here = p * (tb / t) ** (G0 / (R_AIR * lapse))
        else:
            t = tb
            p_here = p * math.exp(-G0 * dh / (R_AIR * tb))
        if H <= top:
            return t, p_here
        p = p_here
    raise ValueError("above the table")


def isa(h):
    H = geopotential(h)
    T, p = isa_geopotential(H)
    rho = p / (R_AIR * T)
    mu = 1.458e-6 * T ** 1.5 / (T + 110.4)
    return {"T": T, "p": p, "rho": rho, "a": math.sqrt(GAMMA_AIR * R_AIR * T), "mu": mu,
            "sigma": rho / RHO_SL, "delta": p / P_SL, "theta": T / T_SL, "H": H}


def height_of_density(rho):
    return bisect(lambda h: isa(h)["rho"] - rho, -1000.0, 47000.0)


def height_of_pressure(p):
    return bisect(lambda h: isa(h)["p"] - p, -1000.0, 47000.0)


# Standard atmosphere -----------------------------------------------------------------------

def isa_properties(h):
    return isa(h)


def geopotential_altitude(h):
    H = geopotential(h)
    return {"H": H, "g": G0 * (R0_GEOPOTENTIAL / (R0_GEOPOTENTIAL + h)) ** 2, "dH": h - H}


def pressure_altitude(p):
    h = height_of_pressure(p)
    return {"h": h, "h_ft": h / FT, "H": geopotential(h), "T_std": isa(h)["T"]}


def density_altitude(hp, T):
    p = isa(hp)["p"]
    rho = p / (R_AIR * T)
    h = height_of_density(rho)
    return {"rho": rho, "sigma": rho / RHO_SL, "h_rho": h, "h_rho_ft": h / FT, "p": p}


def flight_condition(V, h, L=None):
    s = isa(h)
    out = {"M": V / s["a"], "q": 0.5 * s["rho"] * V * V, "EAS": V * math.sqrt(s["sigma"]),
           "a": s["a"], "rho": s["rho"]}
    out["EAS_kt"] = out["EAS"] / KT
    if L is not None:
        out["Re"] = s["rho"] * V * L / s["mu"]
    return out


# Airspeeds ----------------------------------------------------------------------------------

def calibrated_airspeed(V, hp, T=None):
    s = isa(hp)
    T = s["T"] if T is None else T
    M = V / math.sqrt(GAMMA_AIR * R_AIR * T)
    qc = s["p"] * ((1 + 0.2 * M * M) ** 3.5 - 1)
    cas = A_SL * math.sqrt(5 * ((qc / P_SL + 1) ** (2 / 7) - 1))
    return {"CAS": cas, "CAS_kt": cas / KT, "qc": qc, "pt": qc + s["p"]}


def true_airspeed_from_calibrated(CAS, hp, T=None):
    s = isa(hp)
    T = s["T"] if T is None else T
    qc = P_SL * ((1 + 0.2 * (CAS / A_SL) ** 2) ** 3.5 - 1)
    M = math.sqrt(5 * ((qc / s["p"] + 1) ** (2 / 7) - 1))
    tas = M * math.sqrt(GAMMA_AIR * R_AIR * T)
    return {"TAS": tas, "TAS_kt": tas / KT, "qc": qc, "M": M}


def pitot_ratio(M, g):
    if M <= 1:
        return (1 + (g - 1) / 2 * M * M) ** (g / (g - 1))
    return (((g + 1) ** 2 * M * M / (4 * g * M * M - 2 * (g - 1))) ** (g / (g - 1))
            * (1 - g + 2 * g * M * M) / (g + 1))


def mach_from_pitot(p, pt, gamma=1.4):
    return {"M": bisect(lambda M: pitot_ratio(M, gamma) - pt / p, 1e-9, 20.0)}


def total_temperature(V, T):
    cp = GAMMA_AIR * R_AIR / (GAMMA_AIR - 1)
    return {"T0": T + V * V / (2 * cp), "dT": V * V / (2 * cp),
            "M": V / math.sqrt(GAMMA_AIR * R_AIR * T)}


# Aerodynamics ---------------------------------------------------------------------------------

def critical_mach(Cp0, rule):
    g = 1.4

    def cp_crit(M):
        return 2 / (g * M * M) * (((1 + (g - 1) / 2 * M * M) / (1 + (g - 1) / 2)) ** (g / (g - 1)) - 1)

    def cp_corrected(M):
        beta = math.sqrt(1 - M * M)
        if rule == "prandtl-glauert":
            return Cp0 / beta
        return Cp0 / (beta + M * M / (1 + beta) * Cp0 / 2)

    M = bisect(lambda M: cp_corrected(M) - cp_crit(M), 0.05, 0.999999)
    return {"M_cr": M, "Cp_cr": cp_crit(M)}


def elliptic_wing_lifting_line(AR, alpha, a0=2 * math.pi):
    a = a0 / (1 + a0 / (math.pi * AR))
    CL = a * alpha
    return {"CL_alpha": a, "CL": CL, "CDi": CL * CL / (math.pi * AR),
            "alpha_i_deg": math.degrees(CL / (math.pi * AR))}


def naca4_thin_airfoil(m, p, alpha, steps=50000):
    def slope(theta):
        x = (1 - math.cos(theta)) / 2
        if m == 0:
            return 0.0
        return 2 * m / p ** 2 * (p - x) if x < p else 2 * m / (1 - p) ** 2 * (p - x)

    def integral(weight):
        # midpoint rule on both sides of the kink of the mean line
        if m == 0:
            return 0.0
        theta_p = math.acos(1 - 2 * p)
        total = 0.0
        for lo, hi in ((0.0, theta_p), (theta_p, math.pi)):
            n = steps
            width = (hi - lo) / n
            total += sum(slope(lo + (k + 0.5) * width) * weight(lo + (k + 0.5) * width)
                         for k in range(n)) * width
        return total

    A0 = alpha - integral(lambda t: 1.0) / math.pi
    A1 = 2 / math.pi * integral(math.cos)
    A2 = 2 / math.pi * integral(lambda t: math.cos(2 * t))
    CL = math.pi * (2 * A0 + A1)
    alpha_l0 = -integral(lambda t: math.cos(t) - 1) / math.pi
    return {"CL": CL, "Cm_c4": math.pi / 4 * (A2 - A1), "alpha_L0_deg": math.degrees(alpha_l0),
            "Cm_le": -(CL / 4 + math.pi / 4 * (A1 - A2))}


def neutral_point(h_ac, a_w, a_t, St_S, lt_c, deps, h_cg, eta_t=1.0):
    a = a_w + eta_t * St_S * a_t * (1 - deps)
    h_n = h_ac + eta_t * St_S * lt_c * a_t * (1 - deps) / a
    return {"h_n": h_n, "SM": h_n - h_cg, "CL_alpha": a, "Cm_alpha": -a * (h_n - h_cg)}


# Propellers and rotors --------------------------------------------------------------------------

def actuator_disk_forward(T, V, D, rho):
    A = math.pi * D * D / 4
    v = -V / 2 + math.sqrt(V * V / 4 + T / (2 * rho * A))
    return {"v_i": v, "P_ideal": T * (V + v), "eta_ideal": V / (V + v), "w": 2 * v}


def actuator_disk_hover(T, D, rho):
    A = math.pi * D * D / 4
    v = math.sqrt(T / (2 * rho * A))
    return {"v_i": v, "P_ideal": T * v, "w": 2 * v}


# Aircraft performance ---------------------------------------------------------------------------

def k_factor(AR, e):
    return 1 / (math.pi * e * AR)


def absolute_ceiling_jet(W, S, T0, CD0, AR, e):
    sigma = 2 * W * math.sqrt(k_factor(AR, e) * CD0) / T0
    h = height_of_density(sigma * RHO_SL)
    return {"h_abs": h, "h_abs_ft": h / FT, "sigma": sigma}


def breguet_endurance_jet(c, LD, W0, W1):
    E = LD / (G0 * c) * math.log(W0 / W1)
    return {"E": E, "E_h": E / 3600}


def breguet_range_jet(V, c, LD, W0, W1):
    R = V / (G0 * c) * LD * math.log(W0 / W1)
    return {"R": R, "R_km": R / 1000, "t": R / V, "t_h": R / V / 3600}


def breguet_range_prop(eta, c, LD, W0, W1):
    R = eta / (G0 * c) * LD * math.log(W0 / W1)
    return {"R": R, "R_km": R / 1000}


def drag_polar_optimum(CD0, AR, e):
    K = k_factor(AR, e)
    cl_md = math.sqrt(CD0 / K)
    cl_mp = math.sqrt(3 * CD0 / K)
    cl_mr = math.sqrt(CD0 / (3 * K))
    return {"CL_md": cl_md, "LD_max": 1 / (2 * math.sqrt(K * CD0)), "CL_mp": cl_mp,
            "LD_mp": cl_mp / (4 * CD0), "CL_mr": cl_mr, "LD_mr": cl_mr / (4 / 3 * CD0)}


def glide_range(dh, LD, V=None):
    gamma = math.atan(1 / LD)
    out = {"range": dh * LD, "range_km": dh * LD / 1000, "glide_angle_deg": math.degrees(gamma)}
    if V is not None:
        out["sink_rate"] = V * math.sin(gamma)
        out["time"] = dh / out["sink_rate"]
    return out


def induced_drag(W, S, V, h, AR, e):
    q = 0.5 * isa(h)["rho"] * V * V
    CL = W / (q * S)
    CDi = k_factor(AR, e) * CL * CL
    Di = q * S * CDi
    return {"CL": CL, "CDi": CDi, "Di": Di, "P_induced": Di * V}


def jet_fuel_for_range(R, V, c, LD, W0):
    W1 = W0 * math.exp(-R * G0 * c / (V * LD))
    return {"W1": W1, "Wf": W0 - W1, "mf": (W0 - W1) / G0}


def jet_range_constant_altitude(W0, W1, S, h, CL, CD, c):
    rho = isa(h)["rho"]
    R = 2 / (G0 * c) * math.sqrt(2 / (rho * S)) * math.sqrt(CL) / CD * (math.sqrt(W0) - math.sqrt(W1))
    t = CL / CD / (G0 * c) * math.log(W0 / W1)
    return {"R": R, "R_km": R / 1000, "t": t, "t_h": t / 3600}


def landing_ground_roll(W, S, h, VTD, mu, CL, CD, Tr=0.0):
    rho = isa(h)["rho"]
    A = G0 * (Tr / W + mu)
    B = G0 * rho * S * (CD - mu * CL) / (2 * W)
    return {"s": math.log(1 + B * VTD ** 2 / A) / (2 * B),
            "t": math.atan(VTD * math.sqrt(B / A)) / math.sqrt(A * B)}


def takeoff_ground_roll(W, S, h, T, mu, CL, CD, VLO):
    rho = isa(h)["rho"]
    A = G0 * (T / W - mu)
    B = G0 * rho * S * (CD - mu * CL) / (2 * W)
    return {"s": math.log(A / (A - B * VLO ** 2)) / (2 * B),
            "t": math.atanh(VLO * math.sqrt(B / A)) / math.sqrt(A * B)}


def level_flight_lift_coefficient(W, S, V, h):
    q = 0.5 * isa(h)["rho"] * V * V
    return {"CL": W / (q * S), "q": q, "wing_loading": W / S}


def turn(V, n, g=G0):
    root = math.sqrt(n * n - 1)
    omega = g * root / V
    return {"n": n, "phi_deg": math.degrees(math.acos(1 / n)), "R": V * V / (g * root),
            "omega": omega, "omega_deg": math.degrees(omega), "t_360": 2 * math.pi / omega}


def level_turn_bank(V, phi, g=G0):
    return turn(V, 1 / math.cos(phi), g)


def level_turn_load_factor(V, n, g=G0):
    return turn(V, n, g)


def max_climb_angle_jet(W, S, h, T, CD0, AR, e):
    K = k_factor(AR, e)
    rho = isa(h)["rho"]
    gamma = math.asin((T - 2 * W * math.sqrt(K * CD0)) / W)
    V = math.sqrt(2 * W / (rho * S) * math.sqrt(K / CD0))
    return {"gamma_max_deg": math.degrees(gamma), "V": V, "RC": V * math.sin(gamma)}


def max_rate_of_climb_jet(W, S, h, T, CD0, AR, e):
    K = k_factor(AR, e)
    rho = isa(h)["rho"]
    a = rho * S * CD0 / 2
    b = 2 * K * W * W / (rho * S)
    V = math.sqrt((T + math.sqrt(T * T + 12 * a * b)) / (6 * a))
    rc = V * (T - a * V * V - b / V ** 2) / W
    return {"RC_max": rc, "V": V, "gamma_deg": math.degrees(math.asin(rc / V))}


def max_rate_of_climb_prop(W, S, h, P, eta, CD0, AR, e):
    K = k_factor(AR, e)
    rho = isa(h)["rho"]
    V = math.sqrt(2 * W / (rho * S) * math.sqrt(K / (3 * CD0)))
    CL = 2 * W / (rho * V * V * S)
    P_min = 0.5 * rho * V ** 3 * S * (CD0 + K * CL * CL)
    rc = (eta * P - P_min) / W
    return {"RC_max": rc, "V": V, "gamma_deg": math.degrees(math.asin(rc / V))}


def min_drag_power_speeds(W, S, h, CD0, AR, e):
    K = k_factor(AR, e)
    rho = isa(h)["rho"]
    v_md = math.sqrt(2 * W / (rho * S) * math.sqrt(K / CD0))
    v_mp = v_md / 3 ** 0.25

    def drag(V):
        CL = 2 * W / (rho * V * V * S)
        return 0.5 * rho * V * V * S * (CD0 + K * CL * CL)

    return {"V_md": v_md, "D_min": 2 * W * math.sqrt(K * CD0), "V_mp": v_mp,
            "P_min": drag(v_mp) * v_mp, "V_mr": 3 ** 0.25 * v_md}


def prop_endurance_constant_altitude(eta, c, CL, CD, S, h, W0, W1):
    rho = isa(h)["rho"]
    E = eta / (G0 * c) * CL ** 1.5 / CD * math.sqrt(2 * rho * S) * (1 / math.sqrt(W1) - 1 / math.sqrt(W0))
    return {"E": E, "E_h": E / 3600}


def service_ceiling_jet(W, S, T0, CD0, AR, e, RCs=0.508):
    def excess(h):
        T = T0 * isa(h)["sigma"]
        return max_rate_of_climb_jet(W, S, h, T, CD0, AR, e)["RC_max"] - RCs

    top = absolute_ceiling_jet(W, S, T0, CD0, AR, e)["h_abs"]
    h = bisect(excess, 0.0, top)
    return {"h_s": h, "h_s_ft": h / FT}


def stall_speed(W, S, CLmax, h):
    s = isa(h)
    v = math.sqrt(2 * W / (s["rho"] * S * CLmax))
    return {"V_stall": v, "V_stall_kt": v / KT, "EAS_stall": v * math.sqrt(s["sigma"]),
            "wing_loading": W / S}


def time_to_climb(RC0, Hc, h1, h2):
    t = Hc / RC0 * math.log((Hc - h1) / (Hc - h2))
    return {"t": t, "t_min": t / 60}


def wind_triangle(TAS, course, wind_from, wind_speed):
    wca = math.asin(wind_speed * math.sin(wind_from - course) / TAS)
    gs = TAS * math.cos(wca) - wind_speed * math.cos(wind_from - course)
    heading = math.degrees(course + wca) % 360
    return {"heading_deg": heading, "wca_deg": math.degrees(wca), "GS": gs, "GS_kt": gs / KT}


def wing_loading(W, S):
    return {"wing_loading": W / S, "wing_loading_kg_m2": W / S / G0,
            "wing_loading_psf": W / S / (LBF / FT ** 2)}


# Compressible flow -------------------------------------------------------------------------------

def t_ratio(M, g):
    return 1 + (g - 1) / 2 * M * M


def area_ratio(M, g):
    return 1 / M * (2 / (g + 1) * t_ratio(M, g)) ** ((g + 1) / (2 * (g - 1)))


def prandtl_meyer_angle(M, g):
    k = math.sqrt((g + 1) / (g - 1))
    return k * math.atan(math.sqrt((M * M - 1) / (k * k))) - math.atan(math.sqrt(M * M - 1))


def isentropic_flow(M, gamma=1.4):
    tr = t_ratio(M, gamma)
    return {"T0_T": tr, "p0_p": tr ** (gamma / (gamma - 1)), "rho0_rho": tr ** (1 / (gamma - 1)),
            "A_Astar": area_ratio(M, gamma)}


def mach_from_area_ratio(ar, regime, gamma=1.4):
    if regime == "subsonic":
        M = bisect(lambda M: area_ratio(M, gamma) - ar, 1e-6, 1.0)
    else:
        M = bisect(lambda M: ar - area_ratio(M, gamma), 1.0, 100.0)
    return {"M": M, "p_p0": t_ratio(M, gamma) ** (-gamma / (gamma - 1)), "T_T0": 1 / t_ratio(M, gamma)}


def mach_from_prandtl_meyer(nu, gamma=1.4):
    M = bisect(lambda M: prandtl_meyer_angle(M, gamma) - nu, 1.0, 50.0)
    return {"M": M, "nu_max_deg": math.degrees((math.sqrt((gamma + 1) / (gamma - 1)) - 1) * math.pi / 2)}


def mach_from_pressure_ratio(pr, gamma=1.4):
    M = math.sqrt(2 / (gamma - 1) * (pr ** ((gamma - 1) / gamma) - 1))
    return {"M": M, "T0_T": t_ratio(M, gamma), "A_Astar": area_ratio(M, gamma)}


def prandtl_meyer(M, gamma=1.4):
    return {"nu_deg": math.degrees(prandtl_meyer_angle(M, gamma))}


def expansion_fan(M1, theta, gamma=1.4):
    nu1 = prandtl_meyer_angle(M1, gamma)
    M2 = bisect(lambda M: prandtl_meyer_angle(M, gamma) - (nu1 + theta), 1.0, 60.0)
    tr = t_ratio(M1, gamma) / t_ratio(M2, gamma)
    return {"M2": M2, "nu1_deg": math.degrees(nu1), "nu2_deg": math.degrees(nu1 + theta),
            "p2_p1": tr ** (gamma / (gamma - 1)), "T2_T1": tr, "rho2_rho1": tr ** (1 / (gamma - 1))}


def normal_shock(M1, gamma=1.4):
    g = gamma
    p21 = 1 + 2 * g / (g + 1) * (M1 * M1 - 1)
    r21 = (g + 1) * M1 * M1 / ((g - 1) * M1 * M1 + 2)
    M2 = math.sqrt(t_ratio(M1, g) / (g * M1 * M1 - (g - 1) / 2))
    T21 = p21 / r21
    p0_ratio = p21 * (t_ratio(M2, g) / t_ratio(M1, g)) ** (g / (g - 1))
    return {"M2": M2, "p2_p1": p21, "T2_T1": T21, "rho2_rho1": r21, "p02_p01": p0_ratio,
            "p02_p1": p21 * t_ratio(M2, g) ** (g / (g - 1))}


def normal_shock_from_pressure_ratio(p21, gamma=1.4):
    M1 = math.sqrt((gamma + 1) / (2 * gamma) * (p21 - 1) + 1)
    out = normal_shock(M1, gamma)
    out["M1"] = M1
    return out


def theta_of_beta(M1, beta, g):
    return math.atan(2 / math.tan(beta) * (M1 ** 2 * math.sin(beta) ** 2 - 1)
                     / (M1 ** 2 * (g + math.cos(2 * beta)) + 2))


def oblique_from_beta(M1, beta, g):
    theta = theta_of_beta(M1, beta, g)
    Mn1 = M1 * math.sin(beta)
    ns = normal_shock(Mn1, g)
    return {"theta_deg": math.degrees(theta), "beta_deg": math.degrees(beta),
            "M2": ns["M2"] / math.sin(beta - theta), "p2_p1": ns["p2_p1"], "T2_T1": ns["T2_T1"],
            "rho2_rho1": ns["rho2_rho1"], "p02_p01": ns["p02_p01"], "Mn1": Mn1}


def max_deflection_angle(M1, gamma=1.4):
    g = gamma
    s2 = ((g + 1) * M1 ** 2 / 4 - 1 + math.sqrt((g + 1) * (1 + (g - 1) * M1 ** 2 / 2 + (g + 1) * M1 ** 4 / 16))) / (g * M1 ** 2)
    beta = math.asin(math.sqrt(s2))
    out = oblique_from_beta(M1, beta, g)
    return {"theta_max_deg": out["theta_deg"], "beta_deg": out["beta_deg"], "M2": out["M2"], "p2_p1": out["p2_p1"]}


def oblique_shock(M1, theta, branch="weak", gamma=1.4):
    mu = math.asin(1 / M1)
    s2 = ((gamma + 1) * M1 ** 2 / 4 - 1 + math.sqrt((gamma + 1) * (1 + (gamma - 1) * M1 ** 2 / 2 + (gamma + 1) * M1 ** 4 / 16))) / (gamma * M1 ** 2)
    beta_max = math.asin(math.sqrt(s2))
    if branch == "weak":
        beta = bisect(lambda b: theta_of_beta(M1, b, gamma) - theta, mu + 1e-12, beta_max)
    else:
        beta = bisect(lambda b: theta - theta_of_beta(M1, b, gamma), beta_max, math.pi / 2)
    return oblique_from_beta(M1, beta, gamma)


def oblique_shock_from_wave_angle(M1, beta, gamma=1.4):
    return oblique_from_beta(M1, beta, gamma)


def fanno_flow(M, gamma=1.4):
    g = gamma
    fld = (1 - M * M) / (g * M * M) + (g + 1) / (2 * g) * math.log((g + 1) * M * M / (2 + (g - 1) * M * M))
    tt = (g + 1) / (2 + (g - 1) * M * M)
    return {"fLD": fld, "T_Tstar": tt, "p_pstar": math.sqrt(tt) / M, "rho_rhostar": 1 / (M * math.sqrt(tt)),
            "p0_p0star": (1 / tt) ** ((g + 1) / (2 * (g - 1))) / M}


def rayleigh_flow(M, gamma=1.4):
    g = gamma
    pp = (1 + g) / (1 + g * M * M)
    tt = M * M * pp * pp
    return {"T0_T0star": (g + 1) * M * M * (2 + (g - 1) * M * M) / (1 + g * M * M) ** 2, "T_Tstar": tt,
            "p_pstar": pp, "rho_rhostar": pp / tt, "p0_p0star": pp * ((2 + (g - 1) * M * M) / (g + 1)) ** (g / (g - 1))}


# Nozzles and rocket propulsion -------------------------------------------------------------------

def vandenkerckhove(g):
    return math.sqrt(g) * (2 / (g + 1)) ** ((g + 1) / (2 * (g - 1)))


def choked_mass_flow(p0, T0, A, gamma=1.4, R=R_AIR):
    g = gamma
    return {"mdot": vandenkerckhove(g) * p0 * A / math.sqrt(R * T0),
            "p_star": p0 * (2 / (g + 1)) ** (g / (g - 1)), "T_star": T0 * 2 / (g + 1),
            "V_star": math.sqrt(g * R * T0 * 2 / (g + 1))}


def nozzle_normal_shock(pc, pb, eps, gamma=1.4):
    g = gamma

    def p_p0(M):
        return t_ratio(M, g) ** (-g / (g - 1))

    target = pb * eps / pc
    Me = bisect(lambda M: p_p0(M) * area_ratio(M, g) - target, 1e-6, 1.0)
    p0_ratio = pb / (pc * p_p0(Me))
    M1 = bisect(lambda M: normal_shock(M, g)["p02_p01"] - p0_ratio, 1.0 + 1e-12, 50.0)
    return {"As_At": area_ratio(M1, g), "M1": M1, "M2": normal_shock(M1, g)["M2"], "Me": Me, "p02_p01": p0_ratio}


def characteristic_velocity(Tc, Mw, gamma):
    G = vandenkerckhove(gamma)
    return {"c_star": math.sqrt(RU / Mw * Tc) / G, "Gamma": G}


def exit_velocity(Tc, Mw, g, pe_pc):
    return math.sqrt(2 * g / (g - 1) * RU / Mw * Tc * (1 - pe_pc ** ((g - 1) / g)))


def ideal_exhaust_velocity(Tc, Mw, gamma, pc, pe):
    ve = exit_velocity(Tc, Mw, gamma, pe / pc)
    Me = math.sqrt(2 / (gamma - 1) * ((pc / pe) ** ((gamma - 1) / gamma) - 1))
    return {"ve": ve, "Isp": ve / G0, "Me": Me}


def optimum_area_ratio(gamma, pc, pa):
    g = gamma
    Me = math.sqrt(2 / (g - 1) * ((pc / pa) ** ((g - 1) / g) - 1))
    CF = vandenkerckhove(g) * math.sqrt(2 * g / (g - 1) * (1 - (pa / pc) ** ((g - 1) / g)))
    return {"eps": area_ratio(Me, g), "Me": Me, "CF": CF}


def thrust_coefficient(gamma, eps, pc, pa):
    g = gamma
    Me = mach_from_area_ratio(eps, "supersonic", g)["M"]
    pe_pc = t_ratio(Me, g) ** (-g / (g - 1))
    momentum = vandenkerckhove(g) * math.sqrt(2 * g / (g - 1) * (1 - pe_pc ** ((g - 1) / g)))
    return {"CF": momentum + (pe_pc - pa / pc) * eps, "pe_pc": pe_pc, "Me": Me, "CF_vac": momentum + pe_pc * eps}


def rocket_engine_performance(pc, Tc, Mw, gamma, At, eps, pa):
    g = gamma
    c_star = characteristic_velocity(Tc, Mw, g)["c_star"]
    mdot = pc * At / c_star
    Me = mach_from_area_ratio(eps, "supersonic", g)["M"]
    pe = pc * t_ratio(Me, g) ** (-g / (g - 1))
    ve = exit_velocity(Tc, Mw, g, pe / pc)
    F = mdot * ve + (pe - pa) * eps * At
    return {"F": F, "mdot": mdot, "Isp": F / (mdot * G0), "CF": F / (pc * At), "c_star": c_star,
            "pe": pe, "ve": ve, "Me": Me}


def throat_area_for_thrust(F, pc, Tc, Mw, gamma, eps, pa):
    CF = thrust_coefficient(gamma, eps, pc, pa)["CF"]
    At = F / (CF * pc)
    c_star = characteristic_velocity(Tc, Mw, gamma)["c_star"]
    return {"At": At, "Ae": eps * At, "mdot": pc * At / c_star, "Isp": c_star * CF / G0}


def rocket_thrust(mdot, ve, pe=None, pa=None, Ae=None):
    pressure = (pe - pa) * Ae if pe is not None else 0.0
    F = mdot * ve + pressure
    return {"F": F, "F_kN": F / 1000, "Isp": F / (mdot * G0), "c_eff": F / mdot, "F_pressure": pressure}


# Rockets ----------------------------------------------------------------------------------------

def rocket_delta_v(Isp, m0, mf):
    return {"dv": Isp * G0 * math.log(m0 / mf)}


def propellant_for_delta_v(dv, Isp, mf):
    R = math.exp(dv / (Isp * G0))
    return {"m0": R * mf, "mp": (R - 1) * mf, "R": R}


def delta_v_gravity_loss(Isp, m0, mf, tb, g=G0):
    ideal = Isp * G0 * math.log(m0 / mf)
    return {"v_b": ideal - g * tb, "dv_ideal": ideal, "loss": g * tb}


def vertical_rocket_trajectory(Isp, m0, mf, tb, g=G0):
    c = Isp * G0
    R = m0 / mf
    vb = c * math.log(R) - g * tb
    hb = c * tb * (1 - math.log(R) / (R - 1)) - g * tb * tb / 2
    return {"v_b": vb, "h_b": hb, "h_max": hb + vb * vb / (2 * g), "t_apex": tb + vb / g}


def identical_stages_payload(n, dv, Isp, eps):
    R = math.exp(dv / (n * Isp * G0))
    lam = (1 - eps * R) / (R - 1)
    frac = (lam / (1 + lam)) ** n
    return {"lam": lam, "payload_fraction": frac, "R": R, "gross_per_payload": 1 / frac}


def multistage_delta_v(Isp, m0, mf):
    stages = [i * G0 * math.log(a / b) for i, a, b in zip(Isp, m0, mf)]
    return {"dv": sum(stages)}


def optimal_staging(Isp, eps, dv, m_pl):
    c = [i * G0 for i in Isp]

    def ratios(lam):
        return [(lam * ci - 1) / (lam * ci * ei) for ci, ei in zip(c, eps)]

    def reached(lam):
        return sum(ci * math.log(r) for ci, r in zip(c, ratios(lam)))

    lo = max(1 / (ci * (1 - ei)) for ci, ei in zip(c, eps)) * (1 + 1e-15)
    hi = lo * 2
    while reached(hi) < dv:
        hi *= 2
    lam = bisect(lambda x: reached(x) - dv, lo, hi)
    above = m_pl
    for r, e in reversed(list(zip(ratios(lam), eps))):
        above += above * (r - 1) / (1 - r * e)
    return {"m0": above, "payload_fraction": m_pl / above}


# Orbits ------------------------------------------------------------------------------------------

def circular_orbit(h):
    r = R_EARTH + h
    T = 2 * math.pi * math.sqrt(r ** 3 / MU_EARTH)
    return {"v": math.sqrt(MU_EARTH / r), "T": T, "T_min": T / 60, "revs_per_day": 86400 / T}


def altitude_for_period(T):
    r = (MU_EARTH * (T / (2 * math.pi)) ** 2) ** (1 / 3)
    return {"h": r - R_EARTH, "h_km": (r - R_EARTH) / 1000, "v": math.sqrt(MU_EARTH / r)}


def escape_speed(h):
    r = R_EARTH + h
    v_esc = math.sqrt(2 * MU_EARTH / r)
    v_circ = math.sqrt(MU_EARTH / r)
    return {"v_esc": v_esc, "v_circ": v_circ, "dv": v_esc - v_circ}


def vis_viva(r, a):
    return math.sqrt(MU_EARTH * (2 / r - 1 / a))


def bielliptic_transfer(h1, h2, hb):
    r1, r2, rb = R_EARTH + h1, R_EARTH + h2, R_EARTH + hb
    a1, a2 = (r1 + rb) / 2, (r2 + rb) / 2
    dv1 = vis_viva(r1, a1) - math.sqrt(MU_EARTH / r1)
    dv2 = vis_viva(rb, a2) - vis_viva(rb, a1)
    dv3 = abs(vis_viva(r2, a2) - math.sqrt(MU_EARTH / r2))
    at = (r1 + r2) / 2
    hohmann = (vis_viva(r1, at) - math.sqrt(MU_EARTH / r1)) + (math.sqrt(MU_EARTH / r2) - vis_viva(r2, at))
    t = math.pi * (math.sqrt(a1 ** 3 / MU_EARTH) + math.sqrt(a2 ** 3 / MU_EARTH))
    return {"dv1": dv1, "dv2": dv2, "dv3": dv3, "dv": dv1 + dv2 + dv3, "t": t, "t_days": t / 86400,
            "dv_hohmann": hohmann}


def ellipse(hp, ha):
    rp, ra = R_EARTH + hp, R_EARTH + ha
    a = (rp + ra) / 2
    e = (ra - rp) / (ra + rp)
    return a, e, a * (1 - e * e), math.sqrt(MU_EARTH / a ** 3)


def j2_nodal_regression(hp, i, ha=None):
    a, e, p, n = ellipse(hp, hp if ha is None else ha)
    rate = -1.5 * n * J2 * (R_EARTH / p) ** 2 * math.cos(i)
    return {"raan_rate": rate, "raan_rate_deg_day": math.degrees(rate) * 86400}


def j2_apsidal_rotation(hp, ha, i):
    a, e, p, n = ellipse(hp, ha)
    rate = 0.75 * n * J2 * (R_EARTH / p) ** 2 * (5 * math.cos(i) ** 2 - 1)
    return {"argp_rate": rate, "argp_rate_deg_day": math.degrees(rate) * 86400}


def sun_synchronous_inclination(h):
    r = R_EARTH + h
    n = math.sqrt(MU_EARTH / r ** 3)
    node_rate = 2 * math.pi / (SIDEREAL_YEAR_DAYS * 86400)
    i = math.acos(-node_rate / (1.5 * n * J2 * (R_EARTH / r) ** 2))
    return {"i_deg": math.degrees(i), "period_min": 2 * math.pi / n / 60}


def satellite_coverage(h, eps_min=0.0):
    eta = math.asin(R_EARTH * math.cos(eps_min) / (R_EARTH + h))
    lam = math.pi / 2 - eps_min - eta
    return {"lambda_deg": math.degrees(lam), "nadir_deg": math.degrees(eta),
            "slant_range": R_EARTH * math.sin(lam) / math.sin(eta), "coverage": (1 - math.cos(lam)) / 2}


def lambert_problem(r1, r2, tof, direction="prograde"):
    dot = sum(a * b for a, b in zip(r1, r2))
    n1 = math.sqrt(sum(a * a for a in r1))
    n2 = math.sqrt(sum(a * a for a in r2))
    angle = math.degrees(math.acos(dot / (n1 * n2)))
    cross_z = r1[0] * r2[1] - r1[1] * r2[0]
    if (cross_z < 0) == (direction == "prograde"):
        angle = 360 - angle
    return {"dtheta_deg": angle}


# Re-entry ---------------------------------------------------------------------------------------

def ballistic_coefficient(m, CD, A):
    beta = m / (CD * A)
    return {"beta": beta, "beta_psf": beta * G0 / (LBF / FT ** 2)}


def ballistic_entry_peak_deceleration(m, CD, A, VE, gamma_e, H=7200.0, rho0=1.225):
    beta = m / (CD * A)
    a_max = VE ** 2 * math.sin(gamma_e) / (2 * math.e * H)
    return {"n_max": a_max / G0, "a_max": a_max, "h_peak": H * math.log(rho0 * H / (beta * math.sin(gamma_e))),
            "V_peak": VE * math.exp(-0.5)}


def ballistic_entry_velocity(m, CD, A, VE, gamma_e, h, H=7200.0, rho0=1.225):
    beta = m / (CD * A)
    V = VE * math.exp(-rho0 * H * math.exp(-h / H) / (2 * beta * math.sin(gamma_e)))
    a = rho0 * math.exp(-h / H) * V * V / (2 * beta)
    return {"V": V, "n": a / G0, "a": a}
