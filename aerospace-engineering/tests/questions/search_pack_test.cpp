// The capability search over the model pack embedded in this library.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "ask/documented/form_values.h"
#include "ask/documented/read_forms.h"
#include "ask/search/query.h"
#include "ask/search/search_index.h"
#include "ask/words/framing.h"
#include "engine/pack/load_pack.h"
#include "model/dispatch/embedded_pack.h"

namespace {

// The pack is parsed on the first call and kept in a function-local static, so the tests in this
// file share one object. Returning a reference matters as much as the caching: the index test asks
// twice with the same model and expects the same index back. The load result is unwrapped with no
// fallback, so nothing here can run on a pack that does not load.
const ov::ModelPack& model() {
    static const ov::ModelPack pack = ov::load_pack(aero::embedded_model_pack()).value();
    return pack;
}

TEST(SearchPack, OneProcedureDocumentPerCapabilitySharedFromTheCache) {
    // Holding the shared pointer keeps the first index alive, so an index built afresh by the
    // second call could not reuse its address. Equal pointers therefore prove that the cache
    // answered.
    const std::shared_ptr<const ov::SearchIndex> index = ov::search_index(model());
    EXPECT_EQ(ov::search_index(model()).get(), index.get());
    // An exact count, to be changed whenever a capability joins or leaves the pack. It is an
    // ASSERT because the loop below would pass without checking anything if the index were empty.
    ASSERT_EQ(index->docs.size(), 80u);
    for (const ov::IndexDoc& doc : index->docs) EXPECT_EQ(doc.kind, "procedure") << doc.key;
    // Compared with no tolerance: the weight stored for "aero" has to equal the float logarithm of
    // 2, about 0.693, to the last bit. The f suffix selects the float overload of std::log, and a
    // double result would not compare equal to a weight held as float.
    EXPECT_EQ(index->idf.at("aero"), std::log(2.0f));
}

TEST(SearchPack, RanksTheCapabilityNamedByTheQuery) {
    const std::vector<ov::SearchHit> hits = ov::search_capabilities(model(), "aero absolute ceiling jet", 20);
    // Has to stop the test on failure, since front() on an empty vector is undefined behaviour.
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().key, "aero_absolute_ceiling_jet");
    // Checks the limit argument rather than the ranking: a query with a single broad word may
    // return one hit or none, but not two.
    EXPECT_LE(ov::search_capabilities(model(), "energy", 1).size(), 1u);
}

// The words pilots and engineers type: abbreviations, spellings and phrases, each with a
// capability it must bring among the first three hits.
TEST(SearchPack, UserWordingsFindTheirCapabilities) {
    // A row is a query and a key that must appear somewhere in its first three hits, so several
    // queries can share a key and close spellings can name different ones. "reentry" asks for the
    // entry velocity and "re-entry" for the peak deceleration, and neither row says which of the
    // two ranks higher.
    const struct {
        const char* query;
        const char* key;
    } cases[] = {
        {"TAS", "aero_true_airspeed_from_calibrated"},
        {"KTAS", "aero_true_airspeed_from_calibrated"},
        {"CAS", "aero_calibrated_airspeed"},
        {"KCAS", "aero_calibrated_airspeed"},
        {"TAS to CAS", "aero_calibrated_airspeed"},
        {"EAS", "aero_flight_condition"},
        {"ROC", "aero_max_rate_of_climb_jet"},
        {"best rate of climb", "aero_max_rate_of_climb_jet"},
        {"Vy", "aero_max_rate_of_climb_prop"},
        {"Vx", "aero_max_climb_angle_jet"},
        {"Vs", "aero_stall_speed"},
        {"Vmd", "aero_min_drag_power_speeds"},
        {"TSFC", "aero_breguet_range_jet"},
        {"SFC", "aero_breguet_endurance_jet"},
        {"BSFC", "aero_breguet_range_prop"},
        {"L/D", "aero_drag_polar_optimum"},
        {"best glide", "aero_glide_range"},
        {"WCA", "aero_wind_triangle"},
        {"headwind", "aero_wind_triangle"},
        {"tailwind", "aero_wind_triangle"},
        {"drift angle", "aero_wind_triangle"},
        {"take-off", "aero_takeoff_ground_roll"},
        {"disk loading", "aero_actuator_disk_hover"},
        {"Isp", "aero_rocket_delta_v"},
        {"LEO", "aero_circular_orbit"},
        {"GEO", "aero_altitude_for_period"},
        {"geostationary", "aero_altitude_for_period"},
        {"reentry", "aero_ballistic_entry_velocity"},
        {"re-entry", "aero_ballistic_entry_peak_deceleration"},
        {"atmospheric entry", "aero_ballistic_entry_velocity"},
    };
    // EXPECT rather than ASSERT, so one run reports each failing wording instead of stopping at
    // the first.
    for (const auto& c : cases) {
        // The limit of 3 is itself the pass mark: a capability ranked fourth is not in the list at
        // all and counts as not found.
        const std::vector<ov::SearchHit> hits = ov::search_capabilities(model(), c.query, 3);
        // Comparing the hit's string with a char pointer compares the text, not the address. With
        // no hits any_of gives false, so an empty result fails the row.
        EXPECT_TRUE(std::any_of(hits.begin(), hits.end(), [&](const ov::SearchHit& hit) { return hit.key == c.key; }))
            << c.query << " does not find " << c.key;
    }
}

// Short queries as people type them: each capability's common name, then symbols,
// abbreviations and textbook terms. Each brings its capability first, or among the first
// three where the words are shared by design (`among` 3).
TEST(SearchPack, CommonNamesSymbolsAndTermsRankTheirCapabilityFirst) {
    // Rows that give two values take the default and must rank first; a third value loosens that
    // to a place within the first so many. A query may appear in more than one row: "Breguet
    // range" is listed for both the jet and the propeller capability, each with 3, so both must
    // fit in the same three hits, in either order.
    const struct {
        const char* query;
        const char* key;
        size_t among = 1;
    } cases[] = {
        // Common names, one per capability.
        {"density altitude", "aero_density_altitude"},
        {"dynamic pressure at altitude", "aero_flight_condition"},
        {"geopotential altitude", "aero_geopotential_altitude"},
        {"standard atmosphere", "aero_isa_properties"},
        {"pressure altitude", "aero_pressure_altitude"},
        {"calibrated airspeed", "aero_calibrated_airspeed"},
        {"pitot Mach meter", "aero_mach_from_pitot"},
        {"total air temperature", "aero_total_temperature"},
        {"true airspeed", "aero_true_airspeed_from_calibrated"},
        {"critical Mach number", "aero_critical_mach"},
        {"lifting line theory", "aero_elliptic_wing_lifting_line"},
        {"thin airfoil theory", "aero_naca4_thin_airfoil"},
        {"neutral point", "aero_neutral_point"},
        {"propeller momentum theory", "aero_actuator_disk_forward"},
        {"hover power", "aero_actuator_disk_hover"},
        {"absolute ceiling", "aero_absolute_ceiling_jet"},
        {"jet endurance", "aero_breguet_endurance_jet"},
        {"Breguet range jet", "aero_breguet_range_jet"},
        {"range of a propeller aircraft", "aero_breguet_range_prop"},
        {"drag polar", "aero_drag_polar_optimum"},
        {"glide range", "aero_glide_range"},
        {"induced drag", "aero_induced_drag"},
        {"fuel required for range", "aero_jet_fuel_for_range"},
        {"jet range at constant altitude", "aero_jet_range_constant_altitude"},
        {"landing distance", "aero_landing_ground_roll"},
        {"lift coefficient in level flight", "aero_level_flight_lift_coefficient"},
        {"turn radius at a bank angle", "aero_level_turn_bank"},
        {"turn at a load factor", "aero_level_turn_load_factor"},
        {"maximum climb angle", "aero_max_climb_angle_jet"},
        {"maximum rate of climb of a jet", "aero_max_rate_of_climb_jet"},
        {"rate of climb of a propeller aircraft", "aero_max_rate_of_climb_prop"},
        {"minimum drag speed", "aero_min_drag_power_speeds"},
        {"propeller endurance", "aero_prop_endurance_constant_altitude"},
        {"service ceiling", "aero_service_ceiling_jet"},
        {"stall speed", "aero_stall_speed"},
        {"takeoff distance", "aero_takeoff_ground_roll"},
        {"time to climb", "aero_time_to_climb"},
        {"wind triangle", "aero_wind_triangle"},
        {"wing loading", "aero_wing_loading"},
        {"expansion fan", "aero_expansion_fan"},
        {"Fanno flow", "aero_fanno_flow"},
        {"isentropic relations", "aero_isentropic_flow"},
        {"area Mach relation", "aero_mach_from_area_ratio"},
        {"inverse Prandtl-Meyer function", "aero_mach_from_prandtl_meyer"},
        {"Mach number from pressure ratio", "aero_mach_from_pressure_ratio"},
        {"maximum deflection angle", "aero_max_deflection_angle"},
        {"normal shock", "aero_normal_shock"},
        {"Mach number from the pressure ratio across a normal shock", "aero_normal_shock_from_pressure_ratio"},
        {"oblique shock", "aero_oblique_shock"},
        {"oblique shock from wave angle", "aero_oblique_shock_from_wave_angle"},
        {"Prandtl-Meyer function", "aero_prandtl_meyer"},
        {"Rayleigh flow", "aero_rayleigh_flow"},
        {"choked mass flow", "aero_choked_mass_flow"},
        {"shock in a nozzle", "aero_nozzle_normal_shock"},
        {"characteristic velocity", "aero_characteristic_velocity"},
        {"exhaust velocity", "aero_ideal_exhaust_velocity"},
        {"optimum expansion ratio", "aero_optimum_area_ratio"},
        {"rocket engine performance", "aero_rocket_engine_performance"},
        {"throat area", "aero_throat_area_for_thrust"},
        {"thrust coefficient", "aero_thrust_coefficient"},
        {"gravity loss", "aero_delta_v_gravity_loss"},
        {"payload fraction", "aero_identical_stages_payload"},
        {"multistage rocket delta-v", "aero_multistage_delta_v"},
        {"optimal staging", "aero_optimal_staging"},
        {"propellant mass for delta-v", "aero_propellant_for_delta_v"},
        {"rocket equation", "aero_rocket_delta_v"},
        {"sounding rocket apogee", "aero_vertical_rocket_trajectory"},
        {"rocket thrust", "aero_rocket_thrust"},
        {"orbit altitude for a period", "aero_altitude_for_period"},
        {"bi-elliptic transfer", "aero_bielliptic_transfer"},
        {"circular orbit velocity", "aero_circular_orbit"},
        {"escape velocity", "aero_escape_speed"},
        {"apsidal rotation", "aero_j2_apsidal_rotation"},
        {"nodal regression", "aero_j2_nodal_regression"},
        {"Lambert problem", "aero_lambert_problem"},
        {"satellite coverage", "aero_satellite_coverage"},
        {"sun-synchronous orbit", "aero_sun_synchronous_inclination"},
        {"ballistic coefficient", "aero_ballistic_coefficient"},
        {"peak deceleration during re-entry", "aero_ballistic_entry_peak_deceleration"},
        {"entry velocity at altitude", "aero_ballistic_entry_velocity"},
        // Quantities asked at a place, symbols, abbreviations and textbook terms.
        {"speed of sound at 11 km", "aero_isa_properties"},
        {"what is the temperature at 30000 feet", "aero_isa_properties"},
        {"air density at altitude", "aero_isa_properties"},
        {"KTAS from KCAS", "aero_true_airspeed_from_calibrated"},
        {"true airspeed from indicated", "aero_true_airspeed_from_calibrated"},
        {"IAS to TAS", "aero_true_airspeed_from_calibrated"},
        {"TAS to CAS", "aero_calibrated_airspeed"},
        {"TAT", "aero_total_temperature"},
        {"stagnation temperature in flight", "aero_total_temperature"},
        {"Reynolds number", "aero_flight_condition"},
        {"flight level", "aero_pressure_altitude"},
        {"geostationary altitude", "aero_altitude_for_period"},
        {"LEO orbital speed", "aero_circular_orbit"},
        {"Hohmann transfer", "aero_bielliptic_transfer"},
        {"Tsiolkovsky", "aero_rocket_delta_v"},
        {"c*", "aero_characteristic_velocity"},
        {"A/A*", "aero_mach_from_area_ratio"},
        {"theta-beta-M", "aero_oblique_shock"},
        {"RAAN drift", "aero_j2_nodal_regression"},
        {"SSO inclination", "aero_sun_synchronous_inclination"},
        {"L/D max", "aero_drag_polar_optimum"},
        {"Carson speed", "aero_min_drag_power_speeds"},
        {"CLmax", "aero_stall_speed"},
        {"W/S", "aero_wing_loading"},
        {"static margin", "aero_neutral_point"},
        {"NACA 2412", "aero_naca4_thin_airfoil"},
        {"Prandtl-Glauert", "aero_critical_mach"},
        {"Oswald efficiency", "aero_induced_drag"},
        {"hot and high", "aero_density_altitude"},
        {"crosswind", "aero_wind_triangle"},
        {"Allen-Eggers", "aero_ballistic_entry_peak_deceleration", 3},
        {"Breguet range", "aero_breguet_range_jet", 3},
        {"Breguet range", "aero_breguet_range_prop", 3},
        {"heat addition in a duct", "aero_rayleigh_flow"},
        {"duct flow with friction", "aero_fanno_flow"},
        {"specific impulse", "aero_rocket_thrust"},
        {"mass ratio", "aero_rocket_delta_v"},
        {"Vx", "aero_max_climb_angle_jet"},
        {"ROC", "aero_max_rate_of_climb_jet", 3},
        {"ROC", "aero_max_rate_of_climb_prop", 3},
        {"induced velocity in hover", "aero_actuator_disk_hover"},
        {"perigee rotation", "aero_j2_apsidal_rotation"},
        {"burnout altitude", "aero_vertical_rocket_trajectory"},
        // Wordings the model says in its own words ("aoa": "angle of attack").
        {"AoA", "aero_naca4_thin_airfoil", 3},
        {"orbits per day", "aero_circular_orbit"},
        {"glide ratio", "aero_glide_range"},
    };
    // A tally for the printed summary; no expectation depends on it. Rows that allow a place among
    // the first three add to it too when their capability comes first.
    size_t first = 0;
    for (const auto& c : cases) {
        // Three hits are enough because 3 is the largest `among` in the table. A row with a larger
        // value would need this limit raised with it.
        const std::vector<ov::SearchHit> hits = ov::search_capabilities(model(), c.query, 3);
        // The returned keys in ranked order, each with a space before it so that the list reads on
        // after "; ranks" in the failure message. It shows which capabilities took the places
        // above the wanted one.
        std::string ranked;
        for (const ov::SearchHit& hit : hits) ranked += " " + hit.key;
        const auto at =
            std::find_if(hits.begin(), hits.end(), [&](const ov::SearchHit& hit) { return hit.key == c.key; });
        const size_t rank = at == hits.end() ? hits.size() + 1 : static_cast<size_t>(at - hits.begin()) + 1;
        EXPECT_LE(rank, c.among) << '"' << c.query << "\" wants " << c.key << "; ranks" << ranked;
        first += rank == 1 ? 1 : 0;
    }
    // Printed on passing runs as well, so a shift in ranking quality shows up even while the rows
    // stay within their allowed places. The total counts rows, not distinct queries, so a query
    // listed twice counts twice.
    std::printf("[ query table ] %zu of %zu first\n", first, std::size(cases));
}

// Each word that joins two keyword words ("machnumber") is searched as both, so a query of
// twelve words may hold twice as many: none of them may reach past the search's tables, and the
// glued words find what the same words written apart find (within the twelve words kept).
TEST(SearchPack, GluedWordsBeyondTheWordLimitFindWhatTheWordsApartFind) {
    // Twelve copies of one glued word, each followed by a space that keeps it apart from the next.
    // This fills the word limit exactly, and splitting each copy in two gives 24 words, the
    // largest expansion the limit allows.
    std::string twelve_glued;
    for (int k = 0; k < 12; ++k) twelve_glued += "machnumber ";
    // The glued side is a std::string because the first row is built at run time, while the other
    // side is always a literal. In the second row the glued query has twelve words and becomes
    // thirteen when split; its counterpart leaves out the "a" before "high" to stay at twelve. In
    // the third row eleven words, six glued and five "and", become seventeen, against twelve
    // written apart.
    const struct {
        std::string glued;
        const char* apart;
    } cases[] = {
        {twelve_glued, "mach number"},
        {"what is the machnumber of a jet flying at a high altitude",
         "what is the mach number of a jet flying at high altitude"},
        {"wingloading and stallspeed and machnumber and liftcoefficient and dragpolar and totalpressure",
         "wing loading stall speed mach number lift coefficient drag polar total pressure"},
    };
    for (const auto& c : cases) {
        // Up to 20 hits are requested on both sides although just the first is compared, so the
        // two searches run under the same limit and differ in their query alone.
        const std::vector<ov::SearchHit> glued = ov::search_capabilities(model(), c.glued, 20);
        const std::vector<ov::SearchHit> apart = ov::search_capabilities(model(), c.apart, 20);
        // Both lists must hold something before front() is read below. These checks also rule out
        // agreement by finding nothing: a glued query that matched no capability fails here.
        ASSERT_FALSE(glued.empty()) << c.glued;
        ASSERT_FALSE(apart.empty()) << c.apart;
        // Equality is asked of the top capability alone. The lower places may differ, since the
        // leftover words, such as "and", are not the same on both sides.
        EXPECT_EQ(glued.front().key, apart.front().key) << c.glued;
    }
}

// Each documented question with a key, asked as written, is recognised as its own
// capability's question and reads back the inputs it documents.
TEST(SearchPack, EveryDocumentedQuestionMatchesItsCapability) {
    // Kept for the whole test because the matches collected below store pointers into its
    // patterns.
    const std::shared_ptr<const ov::DocumentedForms> documented = ov::documented_forms(model());
    size_t checked = 0;
    for (const ov::JsonValue& form : model().forms) {
        const ov::JsonValue* key = form.find("key");
        const ov::JsonValue* inputs = form.find("inputs");
        // Forms without a text key or without inputs have nothing to be checked against and are
        // passed over. The null test comes before is_string(), so a missing key is not
        // dereferenced. A form that gets past this line must also have a "q" string, which is read
        // next without a check.
        if (key == nullptr || !key->is_string() || inputs == nullptr) continue;
        const std::string& question = form.find("q")->as_string();
        // The tokens need a named variable: the trimmed question is a span that owns no tokens, so
        // it must not outlive the vector it was made from.
        const std::vector<ov::Token> tokens = ov::tokenize(question);
        const std::span<const ov::Token> asked = ov::trim_lead_in(tokens);

        // Each pattern that accepts the question is kept with the values it read, rather than
        // stopping at the first. That is what lets the key check below notice a question that
        // another capability's pattern also accepts.
        std::vector<std::pair<const ov::FormPattern*, std::vector<ov::FormValue>>> matches;
        for (const ov::FormPattern& pattern : documented->patterns)
            if (std::optional<std::vector<ov::FormValue>> values = ov::match_form(pattern, asked))
                matches.emplace_back(&pattern, std::move(*values));
        // A failed ASSERT ends the whole test, not just this form, so the forms after it go
        // unchecked in that run. It also guards the front() call below.
        ASSERT_FALSE(matches.empty()) << question;
        // Several patterns may match one question as long as they all belong to the same
        // capability. Overlapping wordings of one capability pass; a single match with another key
        // fails.
        for (const auto& match : matches) EXPECT_EQ(match.first->key, key->as_string()) << question;
        // The values come from the first match in pattern order. Where several patterns of the
        // capability match, the readings of the later ones are not compared.
        const std::vector<ov::FormValue>& values = matches.front().second;
        // The loop below checks just the values that were read, so an input the pattern missed
        // would go unnoticed without this count.
        ASSERT_EQ(values.size(), inputs->members().size()) << question;
        for (const ov::FormValue& value : values) {
            // Converted to JSON so that it can be compared with the documented input in the same
            // form, and printed in that form on a mismatch. Inputs are paired by name, so the
            // order in which the question mentions them does not matter.
            const ov::JsonValue read = ov::form_value_to_json(value.value);
            EXPECT_TRUE(ov::form_values_equal(read, *inputs->find(value.name), false))
                << question << ": " << value.name << " = " << ov::write_json(read);
        }
        // Reached only by forms that were not skipped and that passed the ASSERTs above.
        ++checked;
    }
    // Without this the test would pass having checked nothing, should no form in the model carry
    // both a key and inputs.
    EXPECT_GT(checked, 0u);
}

}  // namespace
