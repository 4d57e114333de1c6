// The documented questions of the compressible-flow and nozzle capabilities along the road
// that exists for an asked question: the search ranks the question's capability among its
// first three, a documented pattern of that capability reads the values (the stated ones
// when no pattern matches), and the solve gives the outcome the question documents.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ask/documented/form_values.h"
#include "ask/documented/read_forms.h"
#include "ask/search/query.h"
#include "ask/search/token.h"
#include "ask/words/framing.h"
#include "base/lib/json_value.h"
#include "model/dispatch/model_entry.h"
#include "model_test/solve_answers.h"

namespace aero {
namespace {

using testing::outcome_of;
using testing::solve_answer;

// The capability that each documented question without a key (a refusal or a missing input)
// asks of, and the inputs it states where no documented pattern reads them (a choice word).
struct Keyless {
    std::string key;
    std::string stated = "{}";
};

const std::map<std::string, Keyless>& keyless_questions() {
    static const std::map<std::string, Keyless> keyless{
        {"Isentropic flow: M = 2, gamma = 3", {"aero_isentropic_flow"}},
        {"Isentropic flow: gamma = 1.4", {"aero_isentropic_flow"}},
        {"Mach from pressure ratio: p0/p = 0.5", {"aero_mach_from_pressure_ratio"}},
        {"Mach from pressure ratio: gamma = 1.4", {"aero_mach_from_pressure_ratio"}},
        {"Mach from area ratio: ar = 0.5, regime = subsonic",
         {"aero_mach_from_area_ratio", R"({"ar":0.5,"regime":"subsonic"})"}},
        {"Mach from area ratio: ar = 2", {"aero_mach_from_area_ratio"}},
        {"Choked mass flow: p0 = 100 kPa, T0 = 300 K, A = 0 cm^2", {"aero_choked_mass_flow"}},
        {"Choked mass flow: p0 = 100 kPa, T0 = 300 K", {"aero_choked_mass_flow"}},
        {"Normal shock: M1 = 0.8", {"aero_normal_shock"}},
        {"Normal shock: gamma = 1.4", {"aero_normal_shock"}},
        {"Normal shock from pressure ratio: p2/p1 = 0.5", {"aero_normal_shock_from_pressure_ratio"}},
        {"Normal shock from pressure ratio: gamma = 1.4", {"aero_normal_shock_from_pressure_ratio"}},
        {"Normal shock in a nozzle: pc = 1 MPa, pb = 999 kPa, eps = 3", {"aero_nozzle_normal_shock"}},
        {"Normal shock in a nozzle: pc = 1 MPa, eps = 3", {"aero_nozzle_normal_shock"}},
        {"Fanno flow: M = 1", {"aero_fanno_flow"}},
        {"Fanno flow: gamma = 1.4", {"aero_fanno_flow"}},
        {"Rayleigh flow: M = 20", {"aero_rayleigh_flow"}},
        {"Rayleigh flow:", {"aero_rayleigh_flow"}},
        {"Oblique shock: M1 = 2, theta = 30 deg", {"aero_oblique_shock"}},
        {"Oblique shock: M1 = 2", {"aero_oblique_shock"}},
        {"Oblique shock from wave angle: M1 = 2, beta = 20 deg", {"aero_oblique_shock_from_wave_angle"}},
        {"Oblique shock from wave angle: M1 = 2", {"aero_oblique_shock_from_wave_angle"}},
        {"Maximum deflection angle: M1 = 0.9", {"aero_max_deflection_angle"}},
        {"Maximum deflection angle: gamma = 1.4", {"aero_max_deflection_angle"}},
        {"Prandtl-Meyer angle: M = 0.5", {"aero_prandtl_meyer"}},
        {"Prandtl-Meyer angle:", {"aero_prandtl_meyer"}},
        {"Mach from Prandtl-Meyer angle: nu = 150 deg", {"aero_mach_from_prandtl_meyer"}},
        {"Mach from Prandtl-Meyer angle: gamma = 1.4", {"aero_mach_from_prandtl_meyer"}},
        {"Expansion fan: M1 = 0.5, theta = 10 deg", {"aero_expansion_fan"}},
        {"Expansion fan: M1 = 2", {"aero_expansion_fan"}},
    };
    return keyless;
}

const std::vector<std::string> KEYS{
    "aero_isentropic_flow",
    "aero_mach_from_pressure_ratio",
    "aero_mach_from_area_ratio",
    "aero_choked_mass_flow",
    "aero_normal_shock",
    "aero_normal_shock_from_pressure_ratio",
    "aero_nozzle_normal_shock",
    "aero_fanno_flow",
    "aero_rayleigh_flow",
    "aero_oblique_shock",
    "aero_oblique_shock_from_wave_angle",
    "aero_max_deflection_angle",
    "aero_prandtl_meyer",
    "aero_mach_from_prandtl_meyer",
    "aero_expansion_fan",
};

// The inputs the first documented pattern of the capability reads from the question, or
// `stated` when none of them matches it.
ov::JsonValue read_inputs(const std::string& key, const std::string& question, const std::string& stated) {
    const std::vector<ov::Token> tokens = ov::tokenize(question);
    const std::span<const ov::Token> asked = ov::trim_lead_in(tokens);
    for (const ov::FormPattern& pattern : ov::documented_forms(domain_model())->patterns) {
        if (pattern.key != key) continue;
        const std::optional<std::vector<ov::FormValue>> values = ov::match_form(pattern, asked);
        if (!values) continue;
        std::vector<std::pair<std::string, ov::JsonValue>> members;
        for (const ov::FormValue& value : *values)
            members.emplace_back(value.name, ov::form_value_to_json(value.value));
        return ov::JsonValue::object(std::move(members));
    }
    return ov::parse_json(stated).value();
}

TEST(GasDynamicsQuestions, EveryDocumentedQuestionGivesItsOutcome) {
    int walked = 0;
    for (const ov::JsonValue& form : domain_model().forms) {
        const std::string& question = form.find("q")->as_string();
        const ov::JsonValue* documented_key = form.find("key");
        std::string key = documented_key != nullptr ? documented_key->as_string() : "";
        std::string stated = "{}";
        if (key.empty()) {
            const auto keyless = keyless_questions().find(question);
            if (keyless == keyless_questions().end()) continue;
            key = keyless->second.key;
            stated = keyless->second.stated;
        } else if (std::find(KEYS.begin(), KEYS.end(), key) == KEYS.end()) {
            continue;
        }
        SCOPED_TRACE(question);
        const std::vector<ov::SearchHit> hits = ov::search_capabilities(domain_model(), question, 20);
        const auto ranked =
            std::find_if(hits.begin(), hits.end(), [&](const ov::SearchHit& hit) { return hit.key == key; });
        EXPECT_LT(ranked - hits.begin(), 3) << "ranked first: " << (hits.empty() ? "none" : hits.front().key);
        const ov::JsonValue request = ov::JsonValue::object(
            {{"key", ov::JsonValue::string(key)}, {"inputs", read_inputs(key, question, stated)}});
        const ov::JsonValue answer = solve_answer(ov::write_json(request));
        EXPECT_EQ(outcome_of(answer), form.find("outcome")->as_string()) << ov::write_json(request);
        ++walked;
    }
    EXPECT_EQ(walked, 78);  // 48 solved, 15 refused and 15 lacking an input
}

}  // namespace
}  // namespace aero
