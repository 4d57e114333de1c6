// The strict reader of the capability display document and the catalog, on small documents.
#include <gtest/gtest.h>

#include <string>

#include "core/data/caps_file.h"
#include "core/data/catalog.h"

namespace desktop {
namespace {

// A display document holding one capability "k" written as `cap`.
std::string caps_document(const std::string& cap, const std::string& extra = "") {
    return R"({"id":"m","dist":"d","display":"M","field":"F","summary":"S","topics":[{"name":"T","caps":["k"]}],)"
           R"("version":"1","caps":{"k":)" +
           cap + "}" + extra + "}";
}

TEST(CapsFileTest, ReadsEveryFieldOfAFullRecord) {
    const std::string cap =
        R"({"name":"Critical Mach","kind":"procedure","purpose":"P","eq":[["C",0],["p,cr",2],["2",1]],)"
        R"("conditions":["a","b","c"],"outputs":[{"symbol":"M_cr","meaning":"critical Mach number"}],)"
        R"("question":"Q","math":["row",[1,2]],"cond_math":[["x"],null],"extra":{"a":[1]},)"
        R"("example":{"Cp0":["-0.43",""],"rule":["prandtl-glauert",""]}})";
    const auto file =
        read_caps_file(caps_document(cap, R"(,"explain":{"k":{"standard":"S {out:M_cr}","short":null}})"));
    ASSERT_TRUE(file) << file.error();
    EXPECT_EQ(file->id, "m");
    EXPECT_EQ(file->dist, "d");
    EXPECT_EQ(file->version, "1");
    const CapData& data = file->caps.at("k");
    EXPECT_EQ(data.name, "Critical Mach");
    ASSERT_EQ(data.eq.size(), 3u);
    EXPECT_EQ(data.eq[1].text, "p,cr");
    EXPECT_EQ(data.eq[1].style, 2);
    EXPECT_EQ(ov::write_json(*data.math), R"(["row",[1,2]])");
    ASSERT_EQ(data.cond_math.size(), 2u);
    EXPECT_TRUE(data.cond_math[0].has_value());
    EXPECT_FALSE(data.cond_math[1].has_value());
    ASSERT_EQ(data.outputs.size(), 1u);
    EXPECT_EQ(data.outputs[0].meaning, "critical Mach number");
    EXPECT_EQ(data.outputs[0].unit, "");
    EXPECT_EQ(data.example.at("rule").value, "prandtl-glauert");
    EXPECT_FALSE(data.target.has_value());
    EXPECT_EQ(file->explain.at("k").standard, "S {out:M_cr}");
    EXPECT_FALSE(file->explain.at("k").short_.has_value());
}

TEST(CapsFileTest, AbsentAndNullFieldsTakeTheirDefaults) {
    for (const std::string cap : {R"({"name":"N"})", R"(["N"])", R"({"name":"N","math":null,"target":null})"}) {
        const auto file = read_caps_file(caps_document(cap));
        ASSERT_TRUE(file) << cap << ": " << file.error();
        const CapData& data = file->caps.at("k");
        EXPECT_EQ(data.name, "N");
        EXPECT_TRUE(data.kind.empty() && data.purpose.empty() && data.question.empty());
        EXPECT_TRUE(data.eq.empty() && data.conditions.empty() && data.cond_math.empty() && data.outputs.empty());
        EXPECT_FALSE(data.math || data.target);
        EXPECT_TRUE(data.example.empty());
        EXPECT_TRUE(file->explain.empty());
    }
}

TEST(CapsFileTest, PositionalRecordsAndRepeatedTableKeys) {
    const std::string cap =
        R"(["N","procedure","P",[],null,[],[],[["v","speed","m/s"]],"Q","T",{"a":["1",""],"a":["2","m"]}])";
    const auto file = read_caps_file(caps_document(cap, R"(,"explain":{"k":["S",null]})"));
    ASSERT_TRUE(file) << file.error();
    const CapData& data = file->caps.at("k");
    EXPECT_EQ(data.outputs[0].unit, "m/s");
    EXPECT_EQ(data.target, "T");
    EXPECT_EQ(data.example.at("a").value, "2");
    EXPECT_EQ(data.example.at("a").unit, "m");
    EXPECT_EQ(file->explain.at("k").standard, "S");

    const auto twice = read_caps_file(R"({"id":"m","display":"M","caps":{"k":{"name":"A"},"k":{"name":"B"}}})");
    ASSERT_TRUE(twice) << twice.error();
    EXPECT_EQ(twice->caps.at("k").name, "B");
}

TEST(CapsFileTest, EqStyleThreeIsKept) {
    const auto file = read_caps_file(caps_document(R"({"name":"N","eq":[["x",3],["y",255],["z",-0]]})"));
    ASSERT_TRUE(file) << file.error();
    EXPECT_EQ(file->caps.at("k").eq[0].style, 3);
    EXPECT_EQ(file->caps.at("k").eq[1].style, 255);
}

std::string nested_math(size_t depth) {
    // The document, the "caps" table and the record are the first three levels.
    return R"({"name":"N","math":)" + std::string(depth - 3, '[') + std::string(depth - 3, ']') + "}";
}

struct FaultCase {
    const char* what;
    std::string document;
    std::string fault;  // the start of the reader's description
};

TEST(CapsFileTest, FaultyDocumentsAreRefused) {
    const FaultCase cases[] = {
        {"missing name", caps_document(R"({"kind":"procedure"})"), "missing field `name`"},
        {"missing id", R"({"display":"M","caps":{}})", "missing field `id`"},
        {"duplicate field", caps_document(R"({"name":"A","name":"B"})"), "duplicate field `name`"},
        {"style above 255", caps_document(R"({"name":"N","eq":[["x",256]]})"), "invalid value: integer `256`"},
        {"negative style", caps_document(R"({"name":"N","eq":[["x",-1]]})"), "invalid value: integer `-1`"},
        {"fractional style", caps_document(R"({"name":"N","eq":[["x",1.5]]})"), "invalid type: floating point `1.5`"},
        {"run of one", caps_document(R"({"name":"N","eq":[["x"]]})"), "invalid length 1, expected a tuple of size 2"},
        {"run of three", caps_document(R"({"name":"N","eq":[["x",0,0]]})"),
         "invalid length 3, expected a tuple of size 2"},
        {"empty positional record", caps_document("[]"), "invalid length 0, expected struct CapData with 11 elements"},
        {"positional record too long", caps_document(R"(["N","","",[],null,[],[],[],"",null,{},1])"),
         "invalid length 12, expected struct CapData with 11 elements"},
        {"number for a text", caps_document(R"({"name":5})"), "invalid type: integer `5`, expected a string"},
        {"null for a text", caps_document(R"({"name":"N","kind":null})"), "invalid type: null, expected a string"},
        {"document as an array", R"(["m","d","M"])", "invalid type: sequence, expected struct CapsFile"},
        {"trailing text", caps_document(R"({"name":"N"})") + " x", "trailing characters"},
        {"nesting too deep", caps_document(nested_math(128)), "nesting too deep"},
        {"malformed skipped value", caps_document(R"({"name":"N","extra":[1,}]})"), "expected a value"},
    };
    for (const FaultCase& c : cases) {
        const auto file = read_caps_file(c.document);
        ASSERT_FALSE(file) << c.what;
        EXPECT_EQ(file.error().rfind(c.fault, 0), 0u) << c.what << ": " << file.error();
        EXPECT_NE(file.error().find(" at line 1 column "), std::string::npos) << c.what << ": " << file.error();
    }
    EXPECT_TRUE(read_caps_file(caps_document(nested_math(127)))) << "127 levels are allowed";
}

TEST(CatalogTest, ReadsEntriesTopicsAndRows) {
    const auto catalog = read_catalog(R"([{"id":"a","display":"A","field":"F","summary":"S","version":"1",)"
                                      R"("topics":[{"name":"T","caps":[["k","Title","procedure"]]}]},)"
                                      R"(["b","B","F","S","2",[["U",[]]]]])");
    ASSERT_TRUE(catalog) << catalog.error();
    ASSERT_EQ(catalog->size(), 2u);
    EXPECT_EQ((*catalog)[0].topics[0].caps[0].title, "Title");
    EXPECT_EQ((*catalog)[1].version, "2");
    EXPECT_EQ((*catalog)[1].topics[0].name, "U");
}

TEST(CatalogTest, FaultsNameWhatTheReaderExpected) {
    const std::string entry = R"([{"id":"a","display":"A","field":"F","summary":"S","version":"1","topics":)";
    const FaultCase cases[] = {
        {"missing summary", R"([{"id":"a","display":"A","field":"F","version":"1","topics":[]}])",
         "missing field `summary` at line 1 column 63"},
        {"short entry", R"([["a","A","F","S","1"]])", "invalid length 5, expected struct IndexModel with 6 elements"},
        {"entry of the wrong type", R"([5])", "invalid type: integer `5`, expected struct IndexModel"},
        {"short topic", entry + R"([["T"]]}])", "invalid length 1, expected struct IndexTopic with 2 elements"},
        {"topic of the wrong type", entry + R"(["T"]}])", "invalid type: string \"T\", expected struct IndexTopic"},
        {"row of two", entry + R"([{"name":"T","caps":[["k","t"]]}]}])",
         "invalid length 2, expected a tuple of size 3"},
        {"row of four", entry + R"([{"name":"T","caps":[["k","t","p","x"]]}]}])",
         "invalid length 4, expected a tuple of size 3"},
        {"topics not a list", entry + R"({}}])", "invalid type: map, expected a sequence"},
        {"document not a list", R"({})", "invalid type: map, expected a sequence"},
        {"number for a text", entry + R"([{"name":1,"caps":[]}]}])", "invalid type: integer `1`, expected a string"},
        {"trailing text", "[] []", "trailing characters"},
    };
    for (const FaultCase& c : cases) {
        const auto catalog = read_catalog(c.document);
        ASSERT_FALSE(catalog) << c.what;
        EXPECT_EQ(catalog.error().rfind(c.fault, 0), 0u) << c.what << ": " << catalog.error();
    }
}

}  // namespace
}  // namespace desktop
