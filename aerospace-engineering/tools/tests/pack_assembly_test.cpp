#include "pack_assembly.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "in_memory_sources.h"

namespace {

using ov::JsonValue;

const std::string MANIFEST =
    R"({"model": "m", "distribution": "d", "version": "1.0.3", "sources": ["a.json", "b.json"]})";

JsonValue parsed(const std::string& text) { return ov::parse_json(text).value(); }

TEST(PackAssembly, MergesSourcesIntoOneDocumentInOrder) {
    const std::string a = R"({
        "kinds": {"length": {"dim": ["0","1","0","0","0","0","0","0"], "unit": "m"}},
        "procedures": [{"key": "aero_one"}],
        "labels": {"altitude": ["length", "plain"]},
        "terms": {"sign": ["decelerat"], "kind_tags": {"speed": "motion"}},
        "forms": [{"q": "one", "outcome": "NEEDS_INPUT"}]})";
    const std::string b = R"({
        "forms": [{"q": "two", "outcome": "INVALID_INPUT"}],
        "kinds": {"length": {"dim": ["0","1","0","0","0","0","0","0"], "unit": "m"}},
        "procedures": [{"key": "aero_two"}],
        "labels": {"altitude": ["length", "plain"], "thrust": ["force", "plain"]},
        "terms": {"sign": ["falls"], "kind_tags": {"speed": "motion", "force": "load"}}})";

    auto pack = aero::assemble_pack(MANIFEST, aero::reader_of({{"a.json", a}, {"b.json", b}}));
    ASSERT_TRUE(pack) << pack.error();

    const JsonValue expected = parsed(R"({
        "kinds": {"length": {"dim": ["0","1","0","0","0","0","0","0"], "unit": "m"}},
        "relations": [],
        "procedures": [{"key": "aero_one"}, {"key": "aero_two"}],
        "labels": {"altitude": ["length", "plain"], "thrust": ["force", "plain"]},
        "model": "m", "distribution": "d", "version": "1.0.3",
        "terms": {"context": [], "implied": [], "kind_tags": {"speed": "motion", "force": "load"},
                  "refine": [], "role_default_tags": [], "sign": ["decelerat", "falls"], "unsupported": [],
                  "synonyms": [], "acronyms": [], "scene_words": [], "joined_by_to": [], "phrase_ending_verbs": [],
                  "asked_by_how": [], "ratio_names": [], "end_words": [], "implied_inputs": [], "output_units": [], "phrases": [], "values_read_as": [], "out_of_scope": [], "qualified_units": [], "counting_units": [], "number_codes": [], "station_words": [], "extremum_words": [], "values_left_aside": [], "context_labels": [], "values_below_zero": [], "spent_values": [], "symbol_labels": [], "kind_qualifiers": [], "defining_qualifiers": [], "angle_references": [], "turn_senses": [], "exclusive_states": [], "counted_items": [], "part_qualifiers": [], "labels_of_no_input": [], "effects": [], "values_from_reference": []},
        "forms": [{"q": "one", "outcome": "NEEDS_INPUT"}, {"q": "two", "outcome": "INVALID_INPUT"}],
        "skipped": []})");
    EXPECT_EQ(ov::write_json(*pack), ov::write_json(expected));
}

struct FailureCase {
    const char* what;
    std::string manifest;
    std::map<std::string, std::string> files;
    std::string message;
};

TEST(PackAssembly, FailsWithAMessageNamingTheFault) {
    const std::string ok = "{}";
    const std::vector<FailureCase> cases = {
        {"missing source",
         MANIFEST,
         {{"a.json", ok}},
         "b.json: missing source (listed in manifest.json but not readable)"},
        {"malformed source", MANIFEST, {{"a.json", ok}, {"b.json", "{\"kinds\": {"}}, "b.json: "},
        {"source not an object",
         MANIFEST,
         {{"a.json", "[]"}, {"b.json", ok}},
         "a.json: a source must be a JSON object"},
        {"conflicting kind",
         MANIFEST,
         {{"a.json", R"({"kinds": {"speed": {"unit": "m/s"}}})"},
          {"b.json", R"({"kinds": {"speed": {"unit": "kt"}}})"}},
         "b.json: conflicting kind 'speed' (differs from an earlier source)"},
        {"conflicting label",
         MANIFEST,
         {{"a.json", R"({"labels": {"thrust": ["force", "plain"]}})"},
          {"b.json", R"({"labels": {"thrust": ["force", "initial"]}})"}},
         "b.json: conflicting label 'thrust' (differs from an earlier source)"},
        {"conflicting kind tag",
         MANIFEST,
         {{"a.json", R"({"terms": {"kind_tags": {"speed": "motion"}}})"},
          {"b.json", R"({"terms": {"kind_tags": {"speed": "flow"}}})"}},
         "b.json: conflicting term kind_tags 'speed' (differs from an earlier source)"},
        {"duplicate procedure",
         MANIFEST,
         {{"a.json", R"({"procedures": [{"key": "aero_x"}]})"}, {"b.json", R"({"procedures": [{"key": "aero_x"}]})"}},
         "b.json: duplicate procedure 'aero_x'"},
        {"procedure without key",
         MANIFEST,
         {{"a.json", R"({"procedures": [{"name": "x"}]})"}, {"b.json", ok}},
         "a.json: a procedure without a text \"key\""},
        {"unknown key",
         MANIFEST,
         {{"a.json", R"({"procedure": []})"}, {"b.json", ok}},
         "a.json: unknown key 'procedure'"},
        {"unknown term group",
         MANIFEST,
         {{"a.json", R"({"terms": {"signs": []}})"}, {"b.json", ok}},
         "a.json: unknown term group 'signs'"},
        {"list group of the wrong type",
         MANIFEST,
         {{"a.json", R"({"terms": {"sign": "falls"}})"}, {"b.json", ok}},
         "a.json: term group 'sign' must be an array"},
        {"question word with a capital",
         MANIFEST,
         {{"a.json", R"({"terms": {"scene_words": ["Probe"]}})"}, {"b.json", ok}},
         "a.json: every entry of 'scene_words' must be a lower-case word"},
        {"synonym without its written forms",
         MANIFEST,
         {{"a.json", R"({"terms": {"synonyms": [{"word": "maximum"}]}})"}, {"b.json", ok}},
         "a.json: an entry of 'synonyms' needs 'written'"},
        {"acronym spelled as a phrase",
         MANIFEST,
         {{"a.json", R"({"terms": {"acronyms": [{"acronym": "tas", "words": ["true airspeed"]}]}})"}, {"b.json", ok}},
         "a.json: 'acronyms' field 'words' must be a list of lower-case words"},
        {"implied value with an unknown field",
         MANIFEST,
         {{"a.json", R"({"terms": {"implied_inputs": [{"phrase": "vacuum", "means": "ambient"}]}})"}, {"b.json", ok}},
         "a.json: unknown field 'means' in 'implied_inputs'"},
        {"station numbered by a word",
         MANIFEST,
         {{"a.json", R"({"terms": {"station_words": [{"station": "one", "words": ["upstream"]}]}})"}, {"b.json", ok}},
         "a.json: 'station_words' field 'station' must be a number"},
        {"value set aside by a phrase",
         MANIFEST,
         {{"a.json", R"({"terms": {"values_left_aside": [{"unit": "m", "as": "x", "named_by": ["sea level"]}]}})"},
          {"b.json", ok}},
         "a.json: 'values_left_aside' field 'named_by' must be a list of lower-case words"},
        {"word of another field written as a pair of three words",
         MANIFEST,
         {{"a.json",
           R"({"terms": {"out_of_scope": [{"words": ["zorp"], "reason": "x", "pairs": ["blip zorp zap"]}]}})"},
          {"b.json", ok}},
         "a.json: 'out_of_scope' field 'pairs' must be a list of two lower-case words, one blank between them"},
        {"word of another field without its words",
         MANIFEST,
         {{"a.json", R"({"terms": {"out_of_scope": [{"reason": "x"}]}})"}, {"b.json", ok}},
         "a.json: an entry of 'out_of_scope' needs 'words' or 'pairs'"},
        {"thing named in passing marked by a word",
         MANIFEST,
         {{"a.json", R"({"terms": {"out_of_scope": [{"words": ["zorp"], "reason": "x", "in_passing": "yes"}]}})"},
          {"b.json", ok}},
         "a.json: 'out_of_scope' field 'in_passing' must be true or false"},
        {"value set aside as a text",
         MANIFEST,
         {{"a.json", R"({"terms": {"values_left_aside": [{"unit": "1", "as": "x", "value": "29.92"}]}})"},
          {"b.json", ok}},
         "a.json: 'values_left_aside' field 'value' must be a number"},
        {"forms of the wrong type",
         MANIFEST,
         {{"a.json", R"({"forms": {}})"}, {"b.json", ok}},
         "a.json: \"forms\" must be an array"},
        {"manifest without version",
         R"({"model": "m", "distribution": "d", "sources": []})",
         {},
         "manifest.json: the manifest needs a text 'version'"},
        {"source outside the folder",
         R"({"model": "m", "distribution": "d", "version": "1", "sources": ["../x.json"]})",
         {},
         "manifest.json: every manifest source must be a plain .json file name"},
        {"source listed twice",
         R"({"model": "m", "distribution": "d", "version": "1", "sources": ["a.json", "a.json"]})",
         {},
         "manifest.json: source 'a.json' is listed twice"},
    };
    for (const FailureCase& c : cases) {
        auto pack = aero::assemble_pack(c.manifest, aero::reader_of(c.files));
        ASSERT_FALSE(pack) << c.what;
        EXPECT_TRUE(pack.error().starts_with(c.message)) << c.what << ": " << pack.error();
    }
}

}  // namespace
