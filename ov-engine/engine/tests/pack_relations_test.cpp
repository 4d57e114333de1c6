// Relations of a formula-based pack: symbols in their order, defaults, forms and residual terms.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/pack/load_pack.h"

namespace ov {
namespace {

const RelationSpec& only_relation(const Expected<ModelPack, std::string>& pack) {
    static const RelationSpec NONE;
    EXPECT_TRUE(pack.has_value()) << (pack ? "" : pack.error());
    if (!pack || pack->relations.size() != 1) return NONE;
    return pack->relations[0];
}

// A relation with the given symbols and order; forms and residual lists are valid and empty.
std::string relation_pack(const std::string& symbols, const std::string& order) {
    return R"({"kinds": {}, "relations": [{"key": "ideal_gas", "symbols": )" + symbols + R"(, "order": )" + order +
           R"(, "forms": {}, "residual_terms": [], "residual_bounded": []}]})";
}

TEST(LoadPackRelations, SymbolsFollowTheOrderWithTheirDefaults) {
    const Expected<ModelPack, std::string> pack = load_pack(relation_pack(R"({
        "p": {"kind": "pressure", "role": "", "desc": "pressure"},
        "T": {"kind": "temperature", "role": "initial", "sign": "positive",
              "default": {"value": 288.15, "unit": "K", "assumption": "standard day", "unless": ["hot", 1]}},
        "rho": {"default": {"value": " 2.5 ", "assumption": 3}},
        "R": {"default": {"value": 1.8e308}},
        "g": {"default": {"value": "-Infinity"}},
        "n": {"default": 9.81},
        "unused": {}
    })",
                                                                          R"(["T", "p", "rho", "R", "g", "n", 4])"));
    const RelationSpec& relation = only_relation(pack);
    ASSERT_EQ(relation.symbols.size(), 6u);

    const RelationSymbol& t = relation.symbols[0];
    EXPECT_EQ(t.name, "T");
    EXPECT_EQ(t.kind, "temperature");
    EXPECT_EQ(t.role, "initial");
    EXPECT_EQ(t.sign, "positive");
    ASSERT_TRUE(t.default_value.has_value());
    EXPECT_EQ(t.default_value->value, 288.15);
    EXPECT_EQ(t.default_value->unit, "K");
    EXPECT_EQ(t.default_value->assumption, "standard day");
    EXPECT_EQ(t.default_value->unless, std::vector<std::string>{"hot"});

    const RelationSymbol& p = relation.symbols[1];
    EXPECT_EQ(p.role, "plain");
    EXPECT_EQ(p.sign, "any");
    EXPECT_EQ(p.desc, "pressure");
    EXPECT_FALSE(p.default_value.has_value());

    EXPECT_EQ(relation.symbols[2].default_value->value, 2.5);
    EXPECT_FALSE(relation.symbols[2].default_value->assumption.has_value());
    EXPECT_EQ(relation.symbols[3].default_value->value, 0.0);  // a number beyond the float range
    EXPECT_EQ(relation.symbols[4].default_value->value, -INFINITY);
    EXPECT_FALSE(relation.symbols[5].default_value.has_value());
}

TEST(LoadPackRelations, FormsAndResidualTerms) {
    const Expected<ModelPack, std::string> pack = load_pack(R"({"kinds": {}, "relations": [{
        "key": "ideal_gas", "name": "Ideal gas", "equation": "p = rho R T", "lhs": "p",
        "symbols": {"p": {}}, "order": ["p"],
        "assumptions": ["a"], "requires": ["r"], "excludes": ["e"], "dimensions_consistent": true,
        "family": "gas", "examples": ["ex", null],
        "forms": {
            "p": [{"form": {"s": "x"}, "alt": {"n": 2}, "variants": [{"n": 3}, {"n": 4}],
                   "terms": [{"n": 5}], "bounded_terms": [{"n": 6}, {"n": 7}]},
                  {"form": {"n": 1}, "alt": 2, "variants": {}, "terms": [], "bounded_terms": []}],
            "T": []
        },
        "residual_terms": [{"s": "p"}, {"n": 1}], "residual_bounded": []
    }, {"key": "second", "symbols": {}, "forms": {}, "residual_terms": [], "residual_bounded": []}]})");
    ASSERT_TRUE(pack.has_value()) << pack.error();
    ASSERT_EQ(pack->relations.size(), 2u);
    const RelationSpec& relation = pack->relations[0];
    EXPECT_EQ(relation.key, "ideal_gas");
    EXPECT_EQ(relation.name, "Ideal gas");
    EXPECT_EQ(relation.equation, "p = rho R T");
    EXPECT_EQ(relation.lhs, "p");
    EXPECT_EQ(relation.assumptions, std::vector<std::string>{"a"});
    EXPECT_EQ(relation.requirements, std::vector<std::string>{"r"});
    EXPECT_EQ(relation.excludes, std::vector<std::string>{"e"});
    EXPECT_TRUE(relation.dimensions_consistent);
    EXPECT_EQ(relation.family, "gas");
    EXPECT_EQ(relation.examples, std::vector<std::string>{"ex"});
    EXPECT_EQ(relation.residual_terms.size(), 2u);
    EXPECT_TRUE(relation.residual_bounded.empty());

    ASSERT_EQ(relation.forms.size(), 2u);
    EXPECT_TRUE(relation.forms.at("T").empty());
    const std::vector<RelationForm>& forms = relation.forms.at("p");
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(std::get<FormulaTree::Var>(forms[0].form.node).name, "x");
    ASSERT_TRUE(forms[0].alt.has_value());
    EXPECT_EQ(std::get<FormulaTree::Real>(forms[0].alt->node).value, 2.0);
    EXPECT_EQ(forms[0].variants.size(), 2u);
    EXPECT_EQ(forms[0].terms.size(), 1u);
    EXPECT_EQ(forms[0].bounded_terms.size(), 2u);
    EXPECT_FALSE(forms[1].alt.has_value());  // only an object is built
    EXPECT_TRUE(forms[1].variants.empty());

    const RelationSpec& second = pack->relations[1];
    EXPECT_EQ(second.key, "second");
    EXPECT_TRUE(second.symbols.empty());  // no "order": no symbols
    EXPECT_FALSE(second.dimensions_consistent);
}

TEST(LoadPackRelations, BadDefaultNamesTheRelation) {
    EXPECT_EQ(load_pack(relation_pack(R"({"x": {"default": {"value": [1]}}})", R"(["x"])")).error(),
              "ideal_gas: bad default");
    // A default that is not an object is no default, and no error.
    EXPECT_TRUE(load_pack(relation_pack(R"({"x": {"default": "1"}})", R"(["x"])")).has_value());
    // A symbol that is no object reads with every default.
    const Expected<ModelPack, std::string> pack = load_pack(relation_pack(R"({"x": 5})", R"(["x"])"));
    const RelationSpec& relation = only_relation(pack);
    ASSERT_EQ(relation.symbols.size(), 1u);
    EXPECT_EQ(relation.symbols[0].role, "plain");
    EXPECT_EQ(relation.symbols[0].sign, "any");
}

TEST(LoadPackRelations, AMissingOrderNameIsAnErrorNotAStop) {
    EXPECT_EQ(load_pack(relation_pack(R"({"x": {}})", R"(["x", "y"])")).error(), "no entry found for key");
}

}  // namespace
}  // namespace ov
