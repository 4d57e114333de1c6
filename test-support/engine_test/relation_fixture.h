// A model pack of the relation tests' own: the embedded model states no relations.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/pack/load_pack.h"

namespace ov::relation_fixture {

// Joins texts; chains of operator+ on literals trip a false -Wrestrict in GCC 12.
template <class... Parts>
std::string cat(const Parts&... parts) {
    std::string joined;
    (joined.append(parts), ...);
    return joined;
}

// Formula nodes, written small so that the relations below read as equations.
inline std::string var(const std::string& name) { return cat(R"({"s": ")", name, R"("})"); }
inline std::string num(const std::string& digits) { return cat(R"({"n": )", digits, "}"); }
inline std::string half() { return R"({"q": [1, 2]})"; }
inline std::string sum(const std::string& a, const std::string& b) { return cat(R"({"+": [)", a, ", ", b, "]}"); }
inline std::string mul(const std::string& a, const std::string& b) { return cat(R"({"*": [)", a, ", ", b, "]}"); }
inline std::string neg(const std::string& a) { return mul(num("-1"), a); }
inline std::string pow(const std::string& a, const std::string& b) { return cat(R"({"^": [)", a, ", ", b, "]}"); }
inline std::string div(const std::string& a, const std::string& b) { return mul(a, pow(b, num("-1"))); }
inline std::string call(const std::string& function, const std::string& argument) {
    return cat(R"({"f": ")", function, R"(", "a": [)", argument, "]}");
}
inline std::string list(const std::string& a, const std::string& b) { return cat("[", a, ", ", b, "]"); }
inline std::string list(const std::string& a, const std::string& b, const std::string& c) {
    return cat("[", a, ", ", b, ", ", c, "]");
}
// A form, optionally with more members such as "variants" or "alt".
inline std::string form(const std::string& tree, const std::string& more = "") {
    return cat(R"({"form": )", tree, R"(, "terms": [], "bounded_terms": [])", more, "}");
}

// One relation: symbols {name: entry} in the given order, forms {symbol: [forms]}, residual terms.
inline std::string relation(const std::string& key, const std::string& name, const std::string& lhs,
                            const std::string& symbols, const std::string& order, const std::string& forms,
                            const std::string& residual_terms, const std::string& extra) {
    return cat(R"({"key": ")", key, R"(", "name": ")", name, R"(", "equation": ")", name, R"( equation", "lhs": ")",
               lhs, R"(", "symbols": )", symbols, R"(, "order": )", order, R"(, "forms": )", forms,
               R"(, "residual_terms": )", residual_terms, R"(, "residual_bounded": [])", extra, "}");
}

// x^2 - b x + c = 0, solved for x by either sign of the square root.
inline std::string quadratic_form(const std::string& root_sign) {
    const std::string discriminant = sum(pow(var("b"), num("2")), mul(num("-4"), var("c")));
    return form(mul(half(), sum(var("b"), mul(num(root_sign), pow(discriminant, half())))));
}
inline std::string quadratic(const std::string& key, const std::string& x_sign) {
    return relation(
        key, "Quadratic root", "x", cat(R"({"x": {"kind": "ratio", "sign": ")", x_sign, R"(", "desc": "root"},
                        "b": {"kind": "ratio", "desc": "linear coefficient"},
                        "c": {"kind": "ratio", "desc": "constant term"}})"),
        R"(["x", "b", "c"])", cat(R"({"x": )", list(quadratic_form("1"), quadratic_form("-1")), "}"),
        list(pow(var("x"), num("2")), neg(mul(var("b"), var("x"))), var("c")), R"(, "dimensions_consistent": true)");
}

// y = sign * exp(k) for a positive y: a form whose exponential overflows.
inline std::string growth(const std::string& key, const std::string& name, const std::string& sign) {
    const std::string value = mul(num(sign), call("exp", var("k")));
    return relation(key, name, "y",
                    R"({"y": {"kind": "ratio", "sign": "positive", "desc": "growth factor"},
                        "k": {"kind": "ratio", "desc": "exponent"}})",
                    R"(["y", "k"])", cat(R"({"y": [)", form(value), "]}"), list(var("y"), neg(value)),
                    R"(, "dimensions_consistent": true)");
}

// d = v t, with every symbol positive.
inline std::string motion(const std::string& key, const std::string& consistent) {
    return relation(key, "Uniform motion", "d",
                    R"({"d": {"kind": "length", "sign": "positive", "desc": "distance travelled"},
                        "v": {"kind": "speed", "sign": "positive", "desc": "speed"},
                        "t": {"kind": "time", "sign": "positive"}})",
                    R"(["d", "v", "t"])",
                    cat(R"({"d": [)", form(mul(var("v"), var("t"))), R"(], "v": [)", form(div(var("d"), var("t"))),
                        R"(], "t": [)", form(div(var("d"), var("v"))), "]}"),
                    list(var("d"), neg(mul(var("v"), var("t")))), cat(R"(, "dimensions_consistent": )", consistent));
}

// z = a - b: the difference of nearly equal values keeps few certain digits.
inline std::string gap(const std::string& key, const std::string& z_sign) {
    return relation(key, "Gap", "z", cat(R"({"z": {"kind": "length", "sign": ")", z_sign, R"(", "desc": "gap"},
                        "a": {"kind": "length", "desc": "outer size"},
                        "b": {"kind": "length", "desc": "inner size"}})"),
                    R"(["z", "a", "b"])", cat(R"({"z": [)", form(sum(var("a"), neg(var("b")))), "]}"),
                    list(var("z"), neg(var("a")), var("b")), R"(, "dimensions_consistent": true)");
}

// z = log1p(a + b): the sum cancels to zero inside log1p.
inline std::string cancelling_log() {
    const std::string value = call("log1p", sum(var("a"), var("b")));
    return relation("cancelling_log", "Cancelling logarithm", "z",
                    R"({"z": {"kind": "ratio", "desc": "log ratio"},
                        "a": {"kind": "ratio", "desc": "first part"},
                        "b": {"kind": "ratio", "desc": "second part"}})",
                    R"(["z", "a", "b"])", cat(R"({"z": [)", form(value), "]}"), list(var("z"), neg(value)),
                    R"(, "dimensions_consistent": true)");
}

// W = m g with a default for g that states its assumption and holds unless one of the
// `unless` tags is stated; `situation` gives the relation's "requires" and "excludes".
inline std::string weight(const std::string& unless = "[]",
                          const std::string& situation = R"("requires": ["near_earth", "still_air"])") {
    return relation("weight", "Weight", "W",
                    cat(R"({"W": {"kind": "force", "sign": "positive", "desc": "weight"},
                        "m": {"kind": "mass", "sign": "positive", "desc": "mass"},
                        "g": {"kind": "acceleration", "role": "gravity", "sign": "positive",
                              "desc": "gravitational acceleration",
                              "default": {"value": 9.80665, "unit": "m/s^2", "assumption": "standard gravity",
                                          "unless": )",
                        unless, "}}}"),
                    R"(["W", "m", "g"])",
                    cat(R"({"W": [)", form(mul(var("m"), var("g"))), R"(], "m": [)", form(div(var("W"), var("g"))),
                        R"(], "g": [)", form(div(var("W"), var("m"))), "]}"),
                    list(var("W"), neg(mul(var("m"), var("g")))),
                    cat(R"(, "dimensions_consistent": true, )", situation, R"(, "assumptions": ["rigid body"])"));
}

// T2 = T1 + dT: two temperatures told apart by role, and a temperature difference whose
// default unit does not parse.
inline std::string heating() {
    return relation(
        "heating", "Heating", "T2",
        R"({"T2": {"kind": "temperature", "role": "final", "desc": "final temperature"},
                        "T1": {"kind": "temperature", "role": "initial", "desc": "initial temperature"},
                        "dT": {"kind": "temperature_difference", "desc": "temperature rise",
                               "default": {"value": 1, "unit": "furlong"}}})",
        R"(["T2", "T1", "dT"])",
        cat(R"({"T2": [)", form(sum(var("T1"), var("dT"))), R"(], "T1": [)", form(sum(var("T2"), neg(var("dT")))),
            R"(], "dT": [)", form(sum(var("T2"), neg(var("T1")))), "]}"),
        list(var("T2"), neg(var("T1")), neg(var("dT"))), R"(, "dimensions_consistent": true)");
}

// r = 1 - cos x, with the accurate variant 2 sin(x/2)^2 and no residual terms, so that
// the expression chosen gives the value unpolished.
inline std::string versine() {
    const std::string variant = mul(num("2"), pow(call("sin", mul(half(), var("x"))), num("2")));
    return relation("versine", "Versine", "r",
                    R"({"r": {"kind": "ratio", "desc": "versine"}, "x": {"kind": "ratio", "desc": "angle"}})",
                    R"(["r", "x"])",
                    cat(R"({"r": [)",
                        form(sum(num("1"), neg(call("cos", var("x")))), cat(R"(, "variants": [)", variant, "]")), "]}"),
                    "[]", R"(, "dimensions_consistent": true)");
}

// q = exp(a) exp(-b): the product overflows where its alternative exp(a - b) does not.
inline std::string exponential_ratio() {
    const std::string alternative = call("exp", sum(var("a"), neg(var("b"))));
    return relation(
        "exponential_ratio", "Exponential ratio", "q",
        R"({"q": {"kind": "ratio", "desc": "ratio"}, "a": {"kind": "ratio"}, "b": {"kind": "ratio"}})",
        R"(["q", "a", "b"])",
        cat(R"({"q": [)",
            form(mul(call("exp", var("a")), call("exp", neg(var("b")))), cat(R"(, "alt": )", alternative)), "]}"),
        list(var("q"), neg(alternative)), R"(, "dimensions_consistent": true)");
}

// y = x for an x whose kind the pack does not define: a broken pack.
inline std::string undefined_kind() {
    return relation("undefined_kind", "Undefined kind", "y", R"({"y": {"kind": "ratio"}, "x": {"kind": "charm"}})",
                    R"(["y", "x"])", cat(R"({"y": [)", form(var("x")), "]}"), list(var("y"), neg(var("x"))),
                    R"(, "dimensions_consistent": true)");
}

// The kinds of motion and weight, as members of a "kinds" object.
inline std::string mechanics_kinds() {
    return R"("length": {"dim": ["0", "1"], "unit": "m"},
        "speed": {"dim": ["0", "1", "-1"], "unit": "m/s"},
        "time": {"dim": ["0", "0", "1"], "unit": "s"},
        "mass": {"dim": ["1"], "unit": "kg"},
        "acceleration": {"dim": ["0", "1", "-2"], "unit": "m/s^2"},
        "force": {"dim": ["1", "1", "-2"], "unit": "N"})";
}

inline std::string pack_text() {
    return cat(R"({"kinds": {)", mechanics_kinds(), R"(,
        "temperature": {"dim": ["0", "0", "0", "0", "1"], "unit": "K"},
        "temperature_difference": {"dim": ["0", "0", "0", "0", "1"], "unit": "K", "difference": true},
        "ratio": {"dim": [], "unit": "1"}},
      "labels": {"starting temperature": ["temperature", "initial"], "heat": ["temperature_difference", "plain"],
                 "rise": ["temperature_difference", "final"]},
      "relations": [)",
               motion("uniform_motion", "true"), ", ", motion("loose_motion", "false"), ", ",
               quadratic("quadratic_root", "any"), ", ", quadratic("positive_root", "positive"), ", ",
               growth("growth", "Exponential growth", "1"), ", ", growth("inverted_growth", "Inverted growth", "-1"),
               ", ", gap("gap", "any"), ", ", gap("positive_gap", "positive"), ", ", cancelling_log(), ", ", weight(),
               ", ", heating(), ", ", versine(), ", ", exponential_ratio(), ", ", undefined_kind(), "]}");
}

// The fixture pack, loaded once for all tests.
inline const ModelPack& pack() {
    static const ModelPack loaded = [] {
        Expected<ModelPack, std::string> result = load_pack(pack_text());
        if (!result) ADD_FAILURE() << "the fixture pack does not load: " << result.error();
        return result ? std::move(*result) : ModelPack{};
    }();
    return loaded;
}

inline const RelationSpec& relation_named(const std::string& key) {
    for (const RelationSpec& relation : pack().relations) {
        if (relation.key == key) return relation;
    }
    ADD_FAILURE() << "no fixture relation " << key;
    static const RelationSpec NONE;
    return NONE;
}

}  // namespace ov::relation_fixture
