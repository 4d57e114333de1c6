/*
 * Builds small model packs in memory and checks the search index, documented forms, signatures and
 * fingerprint derived from them. Several tests start from fixture_model(): its first procedure has
 * a topic, keywords and a template, its second leaves them empty and reaches the fallbacks.
 * Expected words, weights and idf values follow from that fixture, so changing it moves numbers in
 * several tests. The cache test compares index addresses, not contents.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <string>
#include <vector>

#include "ask/documented/read_forms.h"
#include "ask/search/search_index.h"

namespace ov {
namespace {

ProcedureSpec procedure(std::string key, std::string name, std::string topic, std::vector<std::string> keywords) {
    ProcedureSpec spec;
    spec.key = std::move(key);
    spec.name = std::move(name);
    spec.topic = std::move(topic);
    spec.keywords = std::move(keywords);
    spec.method = "v = s / t";
    return spec;
}

InputSpec input(std::string symbol, std::string kind, std::string type, bool required) {
    InputSpec spec;
    spec.symbol = std::move(symbol);
    spec.kind = std::move(kind);
    spec.type = std::move(type);
    spec.required = required;
    return spec;
}

ModelPack fixture_model() {
    ModelPack model;
    model.model = "fixture";
    model.version = "1.0";
    ProcedureSpec speed = procedure("demo_ground_speed", "Ground speeds", "paces_and_streams", {"stream", "drift"});
    speed.inputs = {input("V", "speed", "", true), input("W", "speed", "number", false)};
    speed.inputs[0].meaning = "true pace";
    speed.outputs.emplace_back();
    speed.outputs.back().meaning = "ground speed";
    speed.templates = {"ground speed with {in:W} of stream"};
    model.procedures.push_back(speed);
    ProcedureSpec reach = procedure("demo_absolute_reach", "Absolute reach", "", {});
    reach.inputs = {input("W", "force", "", true), input("n", "number", "integer", true)};
    model.procedures.push_back(reach);
    // Three forms, two kept: the middle one is SOLVED without a key and is dropped, while the
    // out-of-scope one needs no key.
    model.forms = {
        parse_json(R"({"q": "Ground speed at 100 m/s", "outcome": "SOLVED", "key": "demo_ground_speed",
                       "inputs": {"V": "100 m/s"}})")
            .value(),
        parse_json(R"({"q": "no key", "outcome": "SOLVED", "inputs": {}})").value(),
        parse_json(R"({"q": "Sing me to the moon", "outcome": "OUT_OF_SCOPE"})").value(),
    };
    return model;
}

TEST(SearchIndexBuild, DocumentsFieldsAndWeights) {
    const SearchIndex index = build_search_index(fixture_model());
    ASSERT_EQ(index.docs.size(), 2u);
    const IndexDoc& speed = index.docs[0];
    EXPECT_EQ(speed.kind, "procedure");
    EXPECT_EQ(speed.topic, "paces and streams");
    EXPECT_EQ(speed.texts, (std::vector<std::string>{"ground speed with {in:W} of stream", "v = s / t"}));
    EXPECT_EQ(speed.snippet, "v = s / t");
    ASSERT_EQ(speed.fields.size(), 7u);
    // Field positions matter: 0 holds the name, 1 the key and 4 the meanings of inputs and
    // outputs, as the word sets below show. Plurals are cut, so "Ground speeds" gives "speed".
    const float weights[] = {4.0f, 3.5f, 4.0f, 2.0f, 1.5f, 1.0f, 0.7f};
    for (size_t k = 0; k < 7; ++k) EXPECT_EQ(speed.fields[k].weight, weights[k]);
    EXPECT_EQ(speed.fields[0].words, (std::unordered_set<std::string>{"ground", "speed"}));
    EXPECT_EQ(speed.fields[1].words, (std::unordered_set<std::string>{"demo", "ground", "speed"}));
    EXPECT_EQ(speed.fields[4].words, (std::unordered_set<std::string>{"true", "pace", "ground", "speed"}));

    const IndexDoc& reach = index.docs[1];
    EXPECT_EQ(reach.topic, "other");
    // A field without words keeps its slot and its weight, so a position in fields means the same
    // for both procedures.
    EXPECT_TRUE(reach.fields[2].words.empty());
    EXPECT_EQ(reach.fields[2].weight, 4.0f);

    // idf is log(documents / documents with the word + 1). Of two documents, "demo" is in both
    // keys and gives ln 2, "reach" is in one and gives ln 3.
    EXPECT_EQ(index.idf.at("demo"), std::log(2.0f / 2.0f + 1.0f));
    EXPECT_EQ(index.idf.at("reach"), std::log(2.0f / 1.0f + 1.0f));
    EXPECT_TRUE(std::is_sorted(index.vocabulary.begin(), index.vocabulary.end()));
    EXPECT_EQ(index.vocabulary.size(), index.idf.size());

    EXPECT_EQ(index.doc_terms[0].words, (std::vector<std::string>{"ground", "speed"}));
    EXPECT_EQ(index.doc_terms[0].norm, index.idf.at("ground") + index.idf.at("speed"));
    EXPECT_EQ(index.symbols, (std::unordered_set<std::string>{"v", "w", "n"}));
}

TEST(DocumentedFormsBuild, KeepModelOrderWithoutRejectedEntries) {
    const DocumentedForms forms = build_documented_forms(fixture_model());
    ASSERT_EQ(forms.patterns.size(), 2u);
    EXPECT_EQ(forms.patterns[0].key, "demo_ground_speed");
    EXPECT_EQ(forms.patterns[1].outcome, Outcome::OutOfScope);
}

TEST(SearchIndexBuild, SignatureGroups) {
    const ModelPack model = fixture_model();
    using Signature = InputSignature;
    // A signature is a sorted list of (type, kind) pairs, an empty type read as "number". Passing
    // true keeps the required inputs, here V alone; false adds W, and equal pairs are repeated.
    EXPECT_EQ(input_signature(model.procedures[0].inputs, true), (Signature{{"number", "speed"}}));
    EXPECT_EQ(input_signature(model.procedures[0].inputs, false),
              (Signature{{"number", "speed"}, {"number", "speed"}}));
    EXPECT_EQ(input_signature(model.procedures[1].inputs, false),
              (Signature{{"integer", "number"}, {"number", "force"}}));

    const SearchIndex index = build_search_index(model);
    // Two groups for each of the two procedures: the required inputs, and all inputs plus the pair
    // ("*", "all"). Both inputs of demo_absolute_reach are required, so without that marker its
    // two lists would be equal and three groups would remain.
    EXPECT_EQ(index.signature_groups.size(), 4u);
    EXPECT_EQ(index.signature_groups.at(Signature{{"number", "speed"}}), std::vector<std::string>{"demo_ground_speed"});
    EXPECT_EQ(index.signature_groups.at(Signature{{"number", "speed"}, {"number", "speed"}, {"*", "all"}}),
              std::vector<std::string>{"demo_ground_speed"});
}

TEST(SearchIndexBuild, RelationDocuments) {
    ModelPack model;
    RelationSpec relation;
    relation.key = "ideal_gas";
    relation.name = "Ideal gas law";
    relation.equation = "p = rho R T";
    relation.symbols.emplace_back();
    relation.symbols.back().name = "p";
    relation.symbols.back().kind = "static_pressure";
    relation.symbols.back().desc = "pressure";
    relation.examples = {"air at 300 K"};
    relation.assumptions = {"perfect gas"};
    model.relations.push_back(relation);
    model.procedures.push_back(procedure("demo_x", "X", "t", {}));
    const SearchIndex index = build_search_index(model);
    ASSERT_EQ(index.docs.size(), 2u);
    const IndexDoc& doc = index.docs[0];
    EXPECT_EQ(doc.kind, "formula");
    EXPECT_EQ(doc.topic, "formulas");
    EXPECT_EQ(doc.fields.size(), 6u);
    // "static_pressure" splits at the underscore and shares "pressure" with the description, which
    // leaves two words. The symbol's name goes to index.symbols instead.
    EXPECT_EQ(doc.fields[3].words, (std::unordered_set<std::string>{"pressure", "static"}));
    EXPECT_EQ(doc.texts, (std::vector<std::string>{"air at 300 K", "p = rho R T"}));
    EXPECT_EQ(doc.snippet, "p = rho R T");
    EXPECT_TRUE(index.symbols.contains("p"));
}

TEST(SearchIndexBuild, EmptyModel) {
    const SearchIndex index = build_search_index(ModelPack{});
    EXPECT_TRUE(index.docs.empty());
    EXPECT_TRUE(index.vocabulary.empty());
    EXPECT_TRUE(index.signature_groups.empty());
}

TEST(SearchIndexCache, SharesOneIndexPerModelAndDropsTheOldest) {
    const ModelPack model = fixture_model();
    const std::shared_ptr<const SearchIndex> first = search_index(model);
    EXPECT_EQ(search_index(model).get(), first.get());

    // Sixty-four newer packs push the first one out. They are equal in content, so this relies on
    // the cache telling objects apart, and the list keeps them all alive at distinct addresses.
    // Holding first also keeps the old index allocated, so a rebuilt one cannot land on the same
    // address and fail the last check by chance.
    std::list<ModelPack> others(64);
    for (const ModelPack& other : others) search_index(other);
    EXPECT_NE(search_index(model).get(), first.get());
}

TEST(SearchIndexCache, Fingerprint) {
    ModelPack model = fixture_model();
    const uint64_t before = model_fingerprint(model);
    model.version = "1.1";
    EXPECT_NE(model_fingerprint(model), before);
    model.version = "1.0";
    model.procedures[0].keywords.clear();  // not fed
    EXPECT_EQ(model_fingerprint(model), before);

    EXPECT_EQ(siphash13(""), 0xd1fba762150c532cULL);
    // Appending byte by byte lets the leading zero byte count, where a C string would end at it.
    // Fifteen bytes are one full 8-byte SipHash block and a 7-byte tail, so both steps run.
    std::string bytes;
    for (char k = 0; k < 15; ++k) bytes += k;
    EXPECT_EQ(siphash13(bytes), 0xf30eb725bb91c9eaULL);
}

}  // namespace
}  // namespace ov
