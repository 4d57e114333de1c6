#include "model/physics/orbital/two_body_earth.h"

#include <string>

#include "model/support/constant_cell.h"
#include "model/support/notation.h"
#include "runtime/pyfmt/format_value.h"

namespace aero {
using namespace formula;

ov::PyValue MU_EARTH() { return read_constant<398600441800000.0>(); }
ov::PyValue MU_EARTH_KM() { return read_constant<398600.4418>(); }
ov::PyValue R_EARTH() { return read_constant<6378136.6>(); }
ov::PyValue DAY() { return read_constant<86400.0>(); }
ov::PyValue J2() { return read_constant<0.00108263>(); }
// 2 pi per 365.2421897 days of 86400 s.
ov::PyValue SUN_MEAN_MOTION() { return read_constant<1.9910638534437194e-07>(); }

ov::PyResult check_altitude(const ov::PyValue& h, const ov::PyValue& lo, const ov::PyValue& hi) {
    AERO_TRY(inside, in_range(h, lo, hi));
    AERO_LET(lo_km, lo / 1000.0);
    AERO_LET(hi_km, hi / 1000.0);
    AERO_TRY(lo_text, ov::format_value(lo_km, "g"));
    AERO_TRY(hi_text, ov::format_value(hi_km, "g"));
    const std::string message = "the altitude must lie between " + lo_text + " km and " + hi_text + " km";
    return require_that(inside, message.c_str());
}

ov::PyResult check_orbit_altitude(const ov::PyValue& h) { return check_altitude(h, num(100000.0), num(1e9)); }

}  // namespace aero
