#include "display_assembly.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "in_memory_sources.h"

namespace {

using ov::JsonValue;

// A pack of two procedures, one of them with a unit-suffixed output and a refused first question.
const JsonValue PACK = ov::parse_json(R"({
    "kinds": {"length": {"unit": "m"}, "efficiency": {"unit": "1"}},
    "procedures": [
        {"key": "aero_one", "name": "One", "assumptions": ["h >= 0"],
         "outputs": [{"symbol": "h", "kind": "length", "meaning": "height"},
                     {"symbol": "h_ft", "kind": "number", "meaning": "height in feet"},
                     {"symbol": "eta", "kind": "efficiency", "meaning": "efficiency"}],
         "questions": ["One: h = -1 m", "One: h = 2 m"]},
        {"key": "aero_two", "name": "Two", "assumptions": [], "outputs": [], "questions": ["Two: x = 1"]}],
    "model": "m", "distribution": "d", "version": "1.0.3",
    "forms": [{"q": "One: h = -1 m", "outcome": "INVALID_INPUT"},
              {"q": "One: h = 2 m", "outcome": "SOLVED", "key": "aero_one"}]})")
                           .value();

const std::string MANIFEST = R"({"display": "Model", "field": "Engineering", "summary": "things",
    "topics": [{"name": "A", "source": "a.json"}, {"name": "B", "source": "b.json"}]})";

const std::string A_SOURCE = R"({"caps": [{"key": "aero_one", "purpose": "p", "eq": [["h", 0], ["0", 2]],
    "example": {"h": "2"}, "explain": {"short": "The height is {out:h}."}}]})";
const std::string B_SOURCE = R"({"caps": [{"key": "aero_two", "purpose": "q", "eq": []}]})";

TEST(DisplayAssembly, BuildsTheDisplayDocumentAndTheCatalogFromSourcesAndPack) {
    auto documents =
        aero::assemble_display(MANIFEST, PACK, aero::reader_of({{"a.json", A_SOURCE}, {"b.json", B_SOURCE}}));
    ASSERT_TRUE(documents) << documents.error();

    const JsonValue capabilities = ov::parse_json(R"({
        "id": "m", "dist": "d", "display": "Model", "field": "Engineering", "summary": "things", "version": "1.0.3",
        "topics": [{"name": "A", "caps": ["aero_one"]}, {"name": "B", "caps": ["aero_two"]}],
        "caps": {
            "aero_one": {"name": "One", "kind": "procedure", "purpose": "p", "eq": [["h", 0], ["0", 2]],
                "conditions": ["h >= 0"],
                "outputs": [{"symbol": "h", "meaning": "height", "unit": "m"},
                            {"symbol": "h_ft", "meaning": "height in feet", "unit": ""},
                            {"symbol": "eta", "meaning": "efficiency", "unit": ""}],
                "question": "One: h = 2 m", "math": null, "cond_math": [], "example": {"h": ["2", ""]}},
            "aero_two": {"name": "Two", "kind": "procedure", "purpose": "q", "eq": [], "conditions": [],
                "outputs": [], "question": "", "math": null, "cond_math": [], "example": {}}},
        "explain": {"aero_one": {"short": "The height is {out:h}."}}})")
                                       .value();
    EXPECT_EQ(ov::write_json(documents->capabilities), ov::write_json(capabilities));

    const JsonValue catalog = ov::parse_json(R"([{"id": "m", "display": "Model", "field": "Engineering",
        "summary": "things", "version": "1.0.3",
        "topics": [{"name": "A", "caps": [["aero_one", "One", "procedure"]]},
                   {"name": "B", "caps": [["aero_two", "Two", "procedure"]]}]}])")
                                  .value();
    EXPECT_EQ(ov::write_json(documents->catalog), ov::write_json(catalog));
}

// A topic's math source puts the typeset equation and condition trees into its records.
TEST(DisplayAssembly, TakesTheMathTreesFromTheTopicsMathSource) {
    const std::string manifest = R"({"display": "Model", "field": "Engineering", "summary": "things",
        "topics": [{"name": "A", "source": "a.json", "math": "a.math.json"}, {"name": "B", "source": "b.json"}]})";
    const std::string math = R"({"aero_one": {"math": ["g", [["i", "h"], ["o", "≥"], ["n", "0"]]],
        "cond_math": [["g", [["i", "h"]]]]}})";
    auto documents = aero::assemble_display(
        manifest, PACK, aero::reader_of({{"a.json", A_SOURCE}, {"b.json", B_SOURCE}, {"a.math.json", math}}));
    ASSERT_TRUE(documents) << documents.error();
    const JsonValue* one = documents->capabilities.find("caps")->find("aero_one");
    EXPECT_EQ(ov::write_json(*one->find("math")), R"(["g",[["i","h"],["o","≥"],["n","0"]]])");
    EXPECT_EQ(ov::write_json(*one->find("cond_math")), R"([["g",[["i","h"]]]])");
    const JsonValue* two = documents->capabilities.find("caps")->find("aero_two");
    EXPECT_TRUE(two->find("math")->is_null());
}

struct FailureCase {
    const char* what;
    std::string manifest;
    std::map<std::string, std::string> files;
    std::string message;
};

const std::string MATH_MANIFEST = R"({"display": "Model", "field": "Engineering", "summary": "things",
    "topics": [{"name": "A", "source": "a.json", "math": "a.math.json"}, {"name": "B", "source": "b.json"}]})";

TEST(DisplayAssembly, FailsWithAMessageNamingTheFault) {
    const std::vector<FailureCase> cases = {
        {"missing source",
         MANIFEST,
         {{"a.json", A_SOURCE}},
         "b.json: missing source (listed in display/manifest.json but not readable)"},
        {"malformed source", MANIFEST, {{"a.json", A_SOURCE}, {"b.json", "{\"caps\": ["}}, "b.json: "},
        {"capability given twice",
         MANIFEST,
         {{"a.json", A_SOURCE}, {"b.json", A_SOURCE}},
         "b.json: capability 'aero_one' has a second record"},
        {"pack procedure without a record",
         MANIFEST,
         {{"a.json", A_SOURCE}, {"b.json", R"({"caps": []})"}},
         "display/manifest.json: capability 'aero_two' has no display record"},
        {"record of no pack procedure",
         MANIFEST,
         {{"a.json", A_SOURCE}, {"b.json", R"({"caps": [{"key": "aero_three", "purpose": "", "eq": []}]})"}},
         "b.json: capability 'aero_three' is not a procedure of the model pack"},
        {"field given twice",
         MANIFEST,
         {{"a.json", A_SOURCE},
          {"b.json", R"({"caps": [{"key": "aero_two", "purpose": "", "purpose": "", "eq": []}]})"}},
         "b.json: field 'purpose' given twice in a record"},
        {"unknown field",
         MANIFEST,
         {{"a.json", A_SOURCE}, {"b.json", R"({"caps": [{"key": "aero_two", "purpose": "", "eq": [], "title": ""}]})"}},
         "b.json: unknown field 'title' in a record"},
        {"equation run with a style above 255",
         MANIFEST,
         {{"a.json", A_SOURCE}, {"b.json", R"({"caps": [{"key": "aero_two", "purpose": "", "eq": [["x", 256]]}]})"}},
         "b.json: an \"eq\" run must be [text, style 0 to 255]"},
        {"equation run of three elements",
         MANIFEST,
         {{"a.json", A_SOURCE}, {"b.json", R"({"caps": [{"key": "aero_two", "purpose": "", "eq": [["x", 0, 1]]}]})"}},
         "b.json: an \"eq\" run must be [text, style 0 to 255]"},
        {"example value not a text",
         MANIFEST,
         {{"a.json", A_SOURCE},
          {"b.json", R"({"caps": [{"key": "aero_two", "purpose": "", "eq": [], "example": {"x": 1}}]})"}},
         "b.json: the example value of 'x' must be a text"},
        {"unknown template",
         MANIFEST,
         {{"a.json", A_SOURCE},
          {"b.json", R"({"caps": [{"key": "aero_two", "purpose": "", "eq": [], "explain": {"long": ""}}]})"}},
         "b.json: unknown field 'long' in \"explain\""},
        {"topic listed twice",
         R"({"display": "M", "field": "F", "summary": "S", "topics": [{"name": "A", "source": "a.json"},
             {"name": "A", "source": "b.json"}]})",
         {},
         "display/manifest.json: topic 'A' is listed twice"},
        {"source outside the folder",
         R"({"display": "M", "field": "F", "summary": "S", "topics": [{"name": "A", "source": "../a.json"}]})",
         {},
         "display/manifest.json: every topic source must be a plain .json file name"},
        {"math tree the desktop would refuse",
         MATH_MANIFEST,
         {{"a.json", A_SOURCE}, {"b.json", B_SOURCE}, {"a.math.json", R"({"aero_one": {"math": ["g", [["q"]]]}})"}},
         "a.json with a.math.json: the equation of 'aero_one': unknown node q with 0 arguments"},
        {"condition tree the desktop would refuse",
         MATH_MANIFEST,
         {{"a.json", A_SOURCE}, {"b.json", B_SOURCE}, {"a.math.json", R"({"aero_one": {"cond_math": [["i", 1]]}})"}},
         "a.json with a.math.json: condition 1 of 'aero_one': i: text"},
        {"more condition trees than conditions",
         MATH_MANIFEST,
         {{"a.json", A_SOURCE}, {"b.json", B_SOURCE}, {"a.math.json", R"({"aero_one": {"cond_math": [null, null]}})"}},
         "a.json with a.math.json: 'aero_one' has 2 condition trees for 1 conditions"},
        {"math of a capability of another topic",
         MATH_MANIFEST,
         {{"a.json", A_SOURCE}, {"b.json", B_SOURCE}, {"a.math.json", R"({"aero_two": {"math": null}})"}},
         "a.json with a.math.json: the math source gives 'aero_two', which has no record in this topic"},
        {"unknown field in the math",
         MATH_MANIFEST,
         {{"a.json", A_SOURCE}, {"b.json", B_SOURCE}, {"a.math.json", R"({"aero_one": {"maths": null}})"}},
         "a.json with a.math.json: unknown field 'maths' in the math of 'aero_one'"},
        {"missing math source",
         MATH_MANIFEST,
         {{"a.json", A_SOURCE}, {"b.json", B_SOURCE}},
         "a.math.json: missing source"},
        {"manifest without summary",
         R"({"display": "M", "field": "F", "topics": []})",
         {},
         "display/manifest.json: the manifest needs a text 'summary'"},
    };
    for (const FailureCase& c : cases) {
        auto documents = aero::assemble_display(c.manifest, PACK, aero::reader_of(c.files));
        ASSERT_FALSE(documents) << c.what;
        EXPECT_TRUE(documents.error().starts_with(c.message)) << c.what << ": " << documents.error();
    }
}

}  // namespace
