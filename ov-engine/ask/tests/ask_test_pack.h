// A small model for the question pipeline: two capabilities with the same inputs (kinetic
// energy and momentum of a mass at a speed), one with two outputs that differ only by unit,
// two computed from lists, and documented questions of several kinds; its vocabulary names the
// unit of the output in feet.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/pack/load_pack.h"

namespace ov::testing {

// The raw JSON below is a whole model, which load_ask_test_pack turns into a ModelPack by way of
// load_fixture_pack; text_of then reads single members of the JSON answers that tests get.
// Expressions are operator trees, with division written as a power of -1: W = 600 N over S = 3 m^2
// gives WS = 200 Pa. The "Mass and speed" question stands twice in the forms, once for energy (24
// J at 3 kg and 4 m/s) and once for momentum (12 kg*m/s), so its words alone don't settle the
// capability. Each check changes one input and keeps the other. Symbols in the expressions and
// forms must match the declared ones.
inline constexpr const char* ASK_TEST_PACK = R"pack({
  "kinds": {
    "mass": {"dim": ["1"], "unit": "kg"},
    "length": {"dim": ["0", "1"], "unit": "m"},
    "area": {"dim": ["0", "2"], "unit": "m^2"},
    "velocity": {"dim": ["0", "1", "-1"], "unit": "m/s"},
    "force": {"dim": ["1", "1", "-2"], "unit": "N"},
    "energy": {"dim": ["1", "2", "-2"], "unit": "J"},
    "momentum": {"dim": ["1", "1", "-1"], "unit": "kg*m/s"},
    "pressure": {"dim": ["1", "-1", "-2"], "unit": "Pa"},
    "ratio": {"dim": [], "unit": "1"}
  },
  "relations": [],
  "terms": {"output_units": [{"suffix": "ft", "names": ["feet", "foot", "ft"]}]},
  "procedures": [
    {"key": "demo_kinetic_energy", "name": "Kinetic energy of a moving mass", "method": "E = m*v^2/2",
     "primary": "E", "topic": "mechanics", "keywords": ["kinetic", "energy", "mass", "speed"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "mass of the object"},
                {"symbol": "v", "kind": "velocity", "meaning": "speed of the object"}],
     "outputs": [{"symbol": "E", "kind": "energy", "meaning": "kinetic energy",
                  "expr": {"*": [{"n": 0.5}, {"*": [{"s": "m"}, {"^": [{"s": "v"}, {"n": 2}]}]}]}}]},
    {"key": "demo_momentum", "name": "Linear momentum of a moving mass", "method": "p = m*v",
     "primary": "p", "topic": "mechanics", "keywords": ["momentum", "mass", "speed"],
     "inputs": [{"symbol": "m", "kind": "mass", "meaning": "mass of the object"},
                {"symbol": "v", "kind": "velocity", "meaning": "speed of the object"}],
     "outputs": [{"symbol": "p", "kind": "momentum", "meaning": "linear momentum",
                  "expr": {"*": [{"s": "m"}, {"s": "v"}]}}]},
    {"key": "demo_rack_loading", "name": "Rack loading", "method": "WS = W/S",
     "primary": "WS", "topic": "storage", "keywords": ["rack", "loading"],
     "inputs": [{"symbol": "W", "kind": "force", "meaning": "load weight"},
                {"symbol": "S", "kind": "area", "meaning": "rack area"},
                {"symbol": "e", "kind": "ratio", "meaning": "fill efficiency", "required": false},
                {"symbol": "rule", "kind": "ratio", "meaning": "spreading rule", "type": "choice",
                 "choices": ["hollis-brand", "varro-tesk"], "required": false}],
     "outputs": [{"symbol": "WS", "kind": "pressure", "meaning": "rack loading",
                  "expr": {"*": [{"s": "W"}, {"^": [{"s": "S"}, {"n": -1}]}]}}]},
    {"key": "demo_reach", "name": "Absolute reach of a crane", "method": "h = k*W",
     "primary": "h_abs", "topic": "storage", "keywords": ["reach", "crane"],
     "inputs": [{"symbol": "W", "kind": "force", "meaning": "load weight"},
                {"symbol": "n", "kind": "ratio", "meaning": "number of pulleys", "type": "integer"}],
     "outputs": [{"symbol": "h_abs", "kind": "length", "meaning": "absolute reach",
                  "expr": {"*": [{"s": "W"}, {"n": 0.001}]}},
                 {"symbol": "h_abs_ft", "kind": "length", "meaning": "absolute reach in feet",
                  "expr": {"*": [{"s": "W"}, {"n": 0.00328}]}}]},
    {"key": "demo_mean_crop", "name": "Mean crop of test harvests", "method": "mean of the list",
     "primary": "F", "topic": "garden", "keywords": ["crop", "harvests", "mean"],
     "inputs": [{"symbol": "crops", "kind": "ratio", "meaning": "crop readings", "type": "vector"},
                {"symbol": "x", "kind": "ratio", "meaning": "value"}],
     "outputs": [{"symbol": "F", "kind": "ratio", "meaning": "mean crop", "expr": {"s": "x"}}]},
    {"key": "demo_bed_balance", "name": "Crop balance of two beds", "method": "ratio of the lists",
     "primary": "R", "topic": "garden", "keywords": ["bed"],
     "inputs": [{"symbol": "masses", "kind": "ratio", "meaning": "bed masses", "type": "vector"},
                {"symbol": "crops", "kind": "ratio", "meaning": "bed crops", "type": "vector"}],
     "outputs": [{"symbol": "R", "kind": "ratio", "meaning": "ratio of the bed crops", "expr": {"n": 1}}]}
  ],
  "forms": [
    {"q": "Kinetic energy: m = 3 kg, v = 4 m/s", "outcome": "SOLVED", "key": "demo_kinetic_energy",
     "inputs": {"m": "3 kg", "v": "4 m/s"},
     "checks": [{"q": "Kinetic energy: m = 5 kg, v = 4 m/s", "inputs": {"m": "5 kg", "v": "4 m/s"}},
                {"q": "Kinetic energy: m = 3 kg, v = 7 m/s", "inputs": {"m": "3 kg", "v": "7 m/s"}}]},
    {"q": "Kinetic energy: m = 3 kg", "outcome": "NEEDS_INPUT"},
    {"q": "Mass and speed: m = 3 kg, v = 4 m/s", "outcome": "SOLVED", "key": "demo_kinetic_energy",
     "inputs": {"m": "3 kg", "v": "4 m/s"},
     "checks": [{"q": "Mass and speed: m = 5 kg, v = 4 m/s", "inputs": {"m": "5 kg", "v": "4 m/s"}},
                {"q": "Mass and speed: m = 3 kg, v = 7 m/s", "inputs": {"m": "3 kg", "v": "7 m/s"}}]},
    {"q": "Mass and speed: m = 3 kg, v = 4 m/s", "outcome": "SOLVED", "key": "demo_momentum",
     "inputs": {"m": "3 kg", "v": "4 m/s"},
     "checks": [{"q": "Mass and speed: m = 5 kg, v = 4 m/s", "inputs": {"m": "5 kg", "v": "4 m/s"}},
                {"q": "Mass and speed: m = 3 kg, v = 7 m/s", "inputs": {"m": "3 kg", "v": "7 m/s"}}]}
  ],
  "labels": {},
  "model": "ask_fixture",
  "version": "1"
})pack";

// A fixture model, or an empty one and a test failure when its text does not load.
inline ModelPack load_fixture_pack(std::string_view text) {
    // The result holds either the loaded model or the loader's error text, so it has to be tested
    // before either one is taken out.
    Expected<ModelPack, std::string> pack = load_pack(text);
    if (!pack) {
        // ADD_FAILURE records the failure and lets the function go on. The fatal macros, FAIL and
        // ASSERT_*, return without a value and so can't be used in a function that returns a
        // ModelPack.
        ADD_FAILURE() << pack.error();
        // The calling test is not stopped here: it runs on with a default-made model, so its own
        // expectations may fail as well. The loader's message, recorded first, gives the cause.
        return {};
    }
    // Dereferencing gives an lvalue inside the local result, which a plain return would copy; the
    // move hands the model's contents to the caller, who owns them from then on.
    return std::move(*pack);
}

// The text is parsed anew on each call and the model returned by value, so a test that changes its
// model leaves those of other tests as they were.
inline ModelPack load_ask_test_pack() { return load_fixture_pack(ASK_TEST_PACK); }

// The text of a member of an answer, or "" when it is absent or no text.
inline std::string text_of(const JsonValue& answer, std::string_view key) {
    // The lookup gives a pointer that is null when the key is absent, so the null test must stay
    // ahead of the type test.
    const JsonValue* value = answer.find(key);
    // An absent key, a number such as 24 and a member that is itself an empty text all come back
    // as "", so comparing with "" can't tell them apart. The string is returned by value and stays
    // valid after the answer is gone.
    return value != nullptr && value->is_string() ? value->as_string() : std::string();
}

}  // namespace ov::testing
