#pragma once

#include "runtime/py/error.h"
#include "runtime/py/value.h"

namespace aero {

// The two-body Earth of the orbit procedures. Each constant is a per-thread float made on
// the thread's first read; every read hands out a fresh copy.
ov::PyValue MU_EARTH();         // gravitational parameter, m^3/s^2
ov::PyValue MU_EARTH_KM();      // the same in km^3/s^2
ov::PyValue R_EARTH();          // equatorial radius, m
ov::PyValue DAY();              // seconds in a day
ov::PyValue J2();               // second zonal harmonic of the Earth's gravity
ov::PyValue SUN_MEAN_MOTION();  // node rate of a sun-synchronous orbit, rad/s (once round a year)

// None when h is a number with lo <= h <= hi (metres); else the Value error "the altitude
// must lie between {lo km:g} km and {hi km:g} km".
ov::PyResult check_altitude(const ov::PyValue& h, const ov::PyValue& lo, const ov::PyValue& hi);

// check_altitude with the range of the circular orbits and transfers: 100 km to a million km.
ov::PyResult check_orbit_altitude(const ov::PyValue& h);

}  // namespace aero
