// A small model with relations, labels and wording terms for the relations reader: uniform
// motion, accelerated motion and weight, beside one procedure that also reads trips.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ask_test_pack.h"
#include "engine_test/relation_fixture.h"

namespace ov::testing {

namespace ask_relations {

using namespace relation_fixture;

// d = v t.
inline std::string uniform_motion() {
    // The last list holds terms that add up to zero when the relation holds: for 20 m/s over 10 s,
    // 200 - 200 = 0. The "accelerating" exclusion must match the tag that kind_tags in pack_text
    // gives an acceleration; with that match, a question stating 2 m/s^2 gets no uniform motion
    // reading.
    return relation("uniform_motion", "Uniform motion", "d",
                    R"({"d": {"kind": "length", "sign": "positive", "desc": "distance travelled"},
                        "v": {"kind": "speed", "sign": "positive", "desc": "speed"},
                        "t": {"kind": "time", "sign": "positive", "desc": "travel time"}})",
                    R"(["d", "v", "t"])",
                    cat(R"({"d": [)", form(mul(var("v"), var("t"))), R"(], "v": [)", form(div(var("d"), var("t"))),
                        R"(], "t": [)", form(div(var("d"), var("v"))), "]}"),
                    list(var("d"), neg(mul(var("v"), var("t")))),
                    R"(, "dimensions_consistent": true, "excludes": ["accelerating"])");
}

// v = u + a t: two speeds told apart by their roles.
inline std::string accelerated_motion() {
    // Shared by the forms for v and u and by the balance, so the three cannot drift apart: 2 m/s^2
    // for 5 s gains 10 m/s.
    const std::string gain = mul(var("a"), var("t"));
    // The numerator for both a and t: from 10 m/s to 30 m/s the change is 20 m/s, which over 4 s
    // gives 5 m/s^2.
    const std::string change = sum(var("v"), neg(var("u")));
    // The role names must match those in the labels, "implied" and "end_words" of pack_text. "from
    // rest" fills u with 0 m/s through the role "initial", so 2 m/s^2 for 5 s solves to v = 10
    // m/s.
    return relation("accelerated_motion", "Accelerated motion", "v",
                    R"({"v": {"kind": "speed", "role": "final", "desc": "final speed"},
                        "u": {"kind": "speed", "role": "initial", "desc": "initial speed"},
                        "a": {"kind": "acceleration", "desc": "acceleration"},
                        "t": {"kind": "time", "sign": "positive", "desc": "elapsed time"}})",
                    R"(["v", "u", "a", "t"])",
                    cat(R"({"v": [)", form(sum(var("u"), gain)), R"(], "u": [)", form(sum(var("v"), neg(gain))),
                        R"(], "a": [)", form(div(change, var("t"))), R"(], "t": [)", form(div(change, var("a"))), "]}"),
                    list(var("v"), neg(var("u")), neg(gain)), R"(, "dimensions_consistent": true)");
}

// The order of the relations matters to the tests: ReadingsTakeTheCandidateScore takes
// uniform_motion as document 0 of the index, and the last document as one that yields no relation
// reading.
inline std::string pack_text() {
    // The bare 42 in "context" and "rest" in "implied" are no objects like their neighbours, so
    // the reader has to get past them. "end_words" places two values of one kind: in "from 10 m/s
    // to 30 m/s" the first becomes u, the second v. The procedure takes the same v and t as
    // uniform_motion, so the two compete, and the word "ground" tips the choice to the procedure.
    return cat(R"({"kinds": {)", mechanics_kinds(), R"(},
      "labels": {"distance": ["length", "plain"], "how far": ["length", "plain"], "speed": ["speed", "plain"],
                 "final speed": ["speed", "final"], "initial speed": ["speed", "initial"],
                 "starting speed": ["speed", "initial"], "velocity": ["speed", "plain"],
                 "time": ["time", "plain"], "acceleration": ["acceleration", "plain"],
                 "weight": ["force", "plain"], "mass": ["mass", "plain"], "gravity": ["acceleration", "gravity"]},
      "terms": {
        "unsupported": ["on average"],
        "sign": ["decelerat", "brake"],
        "refine": ["peak"],
        "context": [{"phrase": "at sea level", "tag": "near_earth"}, {"phrase": "on the moon", "tag": "off_earth"},
                    {"phrase": "in free fall", "tag": "free_fall"}, {"phrase": "changes", "tag": "state_change"}, 42],
        "kind_tags": {"acceleration": "accelerating", "charm": "never"},
        "role_default_tags": ["state_change"],
        "implied": [{"kind": "speed", "phrase": "from rest", "role": "initial", "unit": "m/s", "value": 0}, "rest"],
        "end_words": [{"before": "from", "meaning": ["initial"]}, {"before": "to", "meaning": ["final"]}]},
      "relations": [)",
               uniform_motion(), ", ", accelerated_motion(), ", ",
               // Standard gravity unless the question is off the earth.
               weight(R"(["off_earth"])", R"("requires": ["near_earth"], "excludes": ["free_fall"])"), R"(],
      "procedures": [
        {"key": "demo_ground_run", "name": "Ground run", "method": "d = v*t",
         "primary": "d", "topic": "travel", "keywords": ["ground", "run", "distance"],
         "inputs": [{"symbol": "v", "kind": "speed", "meaning": "ground speed"},
                    {"symbol": "t", "kind": "time", "meaning": "travel time"}],
         "outputs": [{"symbol": "d", "kind": "length", "meaning": "ground distance travelled",
                      "expr": {"*": [{"s": "v"}, {"s": "t"}]}}]}],
      "model": "relations_fixture", "version": "1"})");
}

}  // namespace ask_relations

// AskRelations builds its search index from this pack, so it declares the pack member before the
// index.
inline ModelPack load_ask_relation_pack() { return load_fixture_pack(ask_relations::pack_text()); }

}  // namespace ov::testing
