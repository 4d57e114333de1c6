/*
 * Follows a documented entry from JSON to a pattern and from the pattern to the values it reads
 * out of a new question. Reading an entry decides for each input whether it becomes a slot read
 * from a token position or stays fixed at the documented value, and the entry's checks settle
 * which. Small helpers turn slots and values into short strings, so an expectation can state a
 * whole pattern on one line. The last tests cover two pieces the patterns rest on: units written
 * after a number, and words whose case matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ask/documented/form_values.h"
#include "ask/documented/read_forms.h"
#include "ask/words/framing.h"
#include "ask/words/unit_run.h"

namespace ov {
namespace {

JsonValue json(const std::string& text) { return parse_json(text).value(); }

const ModelPack& empty_model() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. With no relations in it, entries are read as those of procedures, with plain values
    // as inputs.
    static const ModelPack model;
    return model;
}

FormPattern read_pattern(const std::string& entry) { return read_forms(json(entry), empty_model()).value(); }

// The question's tokens cut the way the question pipeline cuts them.
std::vector<Token> asked(const std::string& question) {
    // The trimmed span points into this local vector, so the function returns a copy of the
    // tokens.
    const std::vector<Token> all = tokenize(question);
    const std::span<const Token> trimmed = trim_lead_in(all);
    return {trimmed.begin(), trimmed.end()};
}

// The values a pattern reads, as "name=json" joined by spaces; "none" when it does not match.
std::string read_values(const FormPattern& pattern, const std::string& question) {
    // The token vector is a temporary that ends with this statement, so the values used below
    // cannot be views into it.
    const std::optional<std::vector<FormValue>> values = match_form(pattern, asked(question));
    // A pattern without slots that matches gives an empty string, so "none" is needed to tell a
    // refusal from a match that reads nothing.
    if (!values) return "none";
    std::string out;
    for (const FormValue& value : *values) {
        if (!out.empty()) out += ' ';
        out += value.name + "=" + write_json(form_value_to_json(value.value));
    }
    return out;
}

// Gives "name fixed value" for a constant, or "name at position shape" for a slot that is read,
// where position is a token index in the documented question counted from 0. For example, "W at 5
// text kN" means that W is read at token 5 and returned as text with the unit kN.
std::string describe_slot(const FormSlot& slot) {
    if (const auto* fixed = std::get_if<SlotFixed>(&slot.source))
        return slot.name + " fixed " + write_json(fixed->value);
    const SlotRead& read = std::get<SlotRead>(slot.source);
    std::string shape = std::visit(
        [](const auto& s) -> std::string {
            using S = std::decay_t<decltype(s)>;
            // Each shape needs a branch of its own here, because no return follows the last one.
            if constexpr (std::is_same_v<S, BareNumber>) return s.integer ? "integer" : "number";
            if constexpr (std::is_same_v<S, Percent>) return "percent";
            if constexpr (std::is_same_v<S, NumberWithUnitText>)
                return "text " + s.unit + (s.negated ? " negated" : "");
            if constexpr (std::is_same_v<S, NumberInUnit>) return "in " + s.unit;
            if constexpr (std::is_same_v<S, ListElement>) return "element " + std::to_string(s.index);
            if constexpr (std::is_same_v<S, NumberList>) return "list";
            if constexpr (std::is_same_v<S, NumberListText>) return s.bracketed ? "list text []" : "list text";
        },
        read.shape);
    return slot.name + " at " + std::to_string(read.position) + " " + shape;
}

std::vector<std::string> describe_slots(const FormPattern& pattern) {
    std::vector<std::string> out;
    for (const FormSlot& slot : pattern.slots) out.push_back(describe_slot(slot));
    return out;
}

// Each of the six checks changes exactly one value of the documented question and repeats the
// other inputs. The number 30 appears twice, for S and for T0.
const char* STRETCH_ENTRY = R"({
  "q": "Absolute stretch: W = 100 kN, S = 30 m^2, T0 = 30 kN, CD0 = 0.02, AR = 7, e = 0.8",
  "outcome": "SOLVED", "key": "demo_absolute_stretch_jib",
  "inputs": {"AR": 7.0, "CD0": 0.02, "S": "30 m^2", "T0": "30 kN", "W": "100 kN", "e": 0.8},
  "checks": [
    {"q": "Absolute stretch: W = 120 kN, S = 30 m^2, T0 = 30 kN, CD0 = 0.02, AR = 7, e = 0.8",
     "inputs": {"AR": 7.0, "CD0": 0.02, "S": "30 m^2", "T0": "30 kN", "W": "120 kN", "e": 0.8}},
    {"q": "Absolute stretch: W = 100 kN, S = 35 m^2, T0 = 30 kN, CD0 = 0.02, AR = 7, e = 0.8",
     "inputs": {"AR": 7.0, "CD0": 0.02, "S": "35 m^2", "T0": "30 kN", "W": "100 kN", "e": 0.8}},
    {"q": "Absolute stretch: W = 100 kN, S = 30 m^2, T0 = 32 kN, CD0 = 0.02, AR = 7, e = 0.8",
     "inputs": {"AR": 7.0, "CD0": 0.02, "S": "30 m^2", "T0": "32 kN", "W": "100 kN", "e": 0.8}},
    {"q": "Absolute stretch: W = 100 kN, S = 30 m^2, T0 = 30 kN, CD0 = 0.025, AR = 7, e = 0.8",
     "inputs": {"AR": 7.0, "CD0": 0.025, "S": "30 m^2", "T0": "30 kN", "W": "100 kN", "e": 0.8}},
    {"q": "Absolute stretch: W = 100 kN, S = 30 m^2, T0 = 30 kN, CD0 = 0.02, AR = 8, e = 0.8",
     "inputs": {"AR": 8.0, "CD0": 0.02, "S": "30 m^2", "T0": "30 kN", "W": "100 kN", "e": 0.8}},
    {"q": "Absolute stretch: W = 100 kN, S = 30 m^2, T0 = 30 kN, CD0 = 0.02, AR = 7, e = 0.85",
     "inputs": {"AR": 7.0, "CD0": 0.02, "S": "30 m^2", "T0": "30 kN", "W": "100 kN", "e": 0.85}}
  ]
})";

TEST(SearchForms, StretchEntryLearnsItsSlotsFromTheChecks) {
    const FormPattern pattern = read_pattern(STRETCH_ENTRY);
    EXPECT_EQ(pattern.key, "demo_absolute_stretch_jib");
    EXPECT_EQ(pattern.outcome, Outcome::Solved);
    // Slots come in the order of the entry's inputs, not in the order of the question. Counting
    // tokens from 0, "Absolute stretch : W =" takes 0 to 4, so 100 is token 5. S and T0, which
    // share the number 30, stay fixed even though a check varies each of them.
    EXPECT_EQ(describe_slots(pattern),
              (std::vector<std::string>{"AR at 26 number", "CD0 at 22 number", "S fixed \"30 m^2\"",
                                        "T0 fixed \"30 kN\"", "W at 5 text kN", "e at 30 number"}));
    std::vector<uint8_t> flags(pattern.tokens.size(), 0);
    // Token 6 is the kN after W, the one unit that belongs to a slot that is read. The units of S
    // and T0 are not flagged, since those inputs are fixed.
    flags[6] = 1;
    EXPECT_EQ(pattern.unit_flags, flags);
    EXPECT_FALSE(pattern.target.has_value());
}

TEST(SearchForms, StretchQuestionsMatchOrNot) {
    const FormPattern pattern = read_pattern(STRETCH_ENTRY);
    const std::string same = "Absolute stretch: W = 100 kN, S = 30 m^2, T0 = 30 kN, CD0 = 0.02, AR = 7, e = 0.8";
    EXPECT_EQ(read_values(pattern, same), R"(AR=7.0 CD0=0.02 S="30 m^2" T0="30 kN" W="100 kN" e=0.8)");
    EXPECT_EQ(read_values(pattern, "Please, what is the " + same + "?"), "none");  // the comma stops the lead-in
    // Without a comma in the way, the lead-in and the closing question mark are both trimmed, and
    // the same tokens remain as in the plain question.
    EXPECT_EQ(read_values(pattern, "What is the " + same + "?"), read_values(pattern, same));
    // Ordinary words match in any case; symbols ("w" for W above) do not.
    EXPECT_EQ(read_values(pattern, "absolute STRETCH: W = 100 kN, S = 30 m^2, T0 = 30 kN, CD0 = 0.02, AR = 7, e = 0.8"),
              "none");
    // The lower-case "absolute" is accepted because only its first letter changed. STRETCH above
    // fails because capitals past the first letter make a word case-sensitive.
    EXPECT_EQ(read_values(pattern, "absolute stretch: W = 100 kN, S = 30 m^2, T0 = 30 kN, CD0 = 0.02, AR = 7, e = 0.8"),
              read_values(pattern, same));
    // Several slots may change at once, although each check changed only one. AR is documented as
    // 7.0, so it also takes 7.5.
    EXPECT_EQ(
        read_values(pattern, "Absolute stretch: W = 250 kN, S = 30 m^2, T0 = 30 kN, CD0 = 0.03, AR = 7.5, e = 0.8"),
        R"(AR=7.5 CD0=0.03 S="30 m^2" T0="30 kN" W="250 kN" e=0.8)");
    // In order: another unit, a new value for a fixed input, a symbol in the wrong case, a unit in
    // the wrong case, an extra word at the end, and a word where a number belongs.
    const char* refused[] = {
        "Absolute stretch: W = 250 N, S = 30 m^2, T0 = 30 kN, CD0 = 0.02, AR = 7, e = 0.8",
        "Absolute stretch: W = 100 kN, S = 35 m^2, T0 = 30 kN, CD0 = 0.02, AR = 7, e = 0.8",
        "Absolute stretch: w = 100 kN, S = 30 m^2, T0 = 30 kN, CD0 = 0.02, AR = 7, e = 0.8",
        "absolute stretch: w = 100 kn, s = 30 m^2, t0 = 30 kn, cd0 = 0.02, ar = 7, e = 0.8",  // a unit's case tells
        "Absolute stretch: W = 100 kN, S = 30 m^2, T0 = 30 kN, CD0 = 0.02, AR = 7, e = 0.8 now",
        "Absolute stretch: W = 100 kN, S = 30 m^2, T0 = 30 kN, CD0 = 0.02, AR = x, e = 0.8",
    };
    for (const char* question : refused) EXPECT_EQ(read_values(pattern, question), "none") << question;
}

TEST(SearchForms, QuestionsTypedInLowerCase) {
    // Only H is an input, so L = 2 m is plain text of the pattern and has to be repeated in the
    // question.
    const FormPattern pattern = read_pattern(
        R"({"q": "ISA glow: H = 5 m, L = 2 m", "outcome": "SOLVED", "key": "demo_glow", "inputs": {"H": "5 m"}})");
    const std::pair<const char*, const char*> cases[] = {
        {"isa glow: h = 5 m, l = 2 m", R"(H="5 m")"},  // all in lower case: its case tells no symbol
        {"iSA glow: H = 5 m, L = 2 m", R"(H="5 m")"},  // nor does the first letter's
        {"ISA glow: h = 5 m, L = 2 m", "none"},        // a capital elsewhere: "h" is another symbol
        {"Isa glow: h = 5 m, l = 2 m", "none"},
        {"IsA glow: H = 5 m, L = 2 m", "none"},  // more than the first letter changed
    };
    for (const auto& [question, read] : cases) EXPECT_EQ(read_values(pattern, question), read) << question;
    // Symbols the documented question tells apart by case alone stay apart.
    const FormPattern twice = read_pattern(
        R"({"q": "Glow: h = 5 m, H = 2 m", "outcome": "SOLVED", "key": "demo_glow", "inputs": {"h": "5 m"}})");
    // This question is all in lower case, which would normally let h stand for H. Here it would
    // make the two documented symbols the same, so the match is refused.
    EXPECT_EQ(read_values(twice, "glow: h = 5 m, h = 2 m"), "none");
}

TEST(SearchForms, ShapesOfValues) {
    struct Case {
        const char* entry;
        // Describes the first slot of the pattern only; further slots show up in the values read.
        const char* slot;
        const char* question;
        const char* values;
    };
    // An integer slot takes 3.0 as 3 but refuses 2.5, and also 1e16, although that is whole. A
    // percentage is divided by 100, so 75 % gives 0.75. A temperature is converted to the
    // documented kelvin value: 30 + 273.15 = 303.15. In a list of which only one element is an
    // input, the other elements have to stay as documented, so [5, 6] fails where [5, 4.5] passes.
    // A whole-list slot keeps its nesting depth, and list text is respaced, so (4,5) gives "4, 5".
    const Case cases[] = {
        {R"({"q": "n = 3 vanes", "outcome": "SOLVED", "key": "k", "inputs": {"n": 3}})", "n at 2 integer",
         "n = 3.0 vanes", "n=3"},
        {R"({"q": "n = 3 vanes", "outcome": "SOLVED", "key": "k", "inputs": {"n": 3}})", "n at 2 integer",
         "n = 2.5 vanes", "none"},
        {R"({"q": "n = 3 vanes", "outcome": "SOLVED", "key": "k", "inputs": {"n": 3}})", "n at 2 integer",
         "n = 1e16 vanes", "none"},
        {R"({"q": "an efficiency of 80 %", "outcome": "SOLVED", "key": "k", "inputs": {"eta": 0.8}})",
         "eta at 3 percent", "an efficiency of 75 %", "eta=0.75"},
        {R"({"q": "air at 20 °C", "outcome": "SOLVED", "key": "k", "inputs": {"T": 293.15}})", "T at 2 in °C",
         "air at 30 °C", "T=303.15"},
        {R"({"q": "v = [3, 4.5]", "outcome": "SOLVED", "key": "k", "inputs": {"a": 3, "b": 4.5}})", "a at 2 element 0",
         "v = [5, 6]", "a=5 b=6.0"},
        {R"({"q": "v = [3, 4.5]", "outcome": "SOLVED", "key": "k", "inputs": {"a": 3}})", "a at 2 element 0",
         "v = [5, 6]", "none"},
        {R"({"q": "v = [3, 4.5]", "outcome": "SOLVED", "key": "k", "inputs": {"a": 3}})", "a at 2 element 0",
         "v = [5, 4.5]", "a=5"},
        {R"({"q": "points [[1, 2], [3, 4]]", "outcome": "SOLVED", "key": "k", "inputs": {"p": [[1, 2], [3, 4]]}})",
         "p at 1 list", "points [[5, 6]]", "p=[[5,6]]"},
        {R"({"q": "points [[1, 2], [3, 4]]", "outcome": "SOLVED", "key": "k", "inputs": {"p": [[1, 2], [3, 4]]}})",
         "p at 1 list", "points [5, 6]", "none"},
        {R"j({"q": "values (1, 2, 3)", "outcome": "SOLVED", "key": "k", "inputs": {"v": "1, 2, 3"}})j",
         "v at 1 list text", "values (4,5)", R"(v="4, 5")"},
        {R"({"q": "values [1,2]", "outcome": "SOLVED", "key": "k", "inputs": {"v": "[1, 2]"}})", "v at 1 list text []",
         "values [7, 8]", R"(v="[7, 8]")"},
        {R"({"q": "pull 600 lbf", "outcome": "SOLVED", "key": "k", "inputs": {"T": "2668.9329691563 N"}})",
         "T fixed \"2668.9329691563 N\"", "pull 600 lbf", R"(T="2668.9329691563 N")"},
        {R"({"q": "a 7 kg mass", "outcome": "SOLVED", "key": "k", "inputs": {"m": "7"}})", "m fixed \"7\"",
         "a 7 kg mass", R"(m="7")"},
        {R"({"q": "area 3 m^2 and 2 m", "outcome": "SOLVED", "key": "k", "inputs": {"A": "3 m^2", "x": 2}})",
         "A at 1 text m^2", "area 3 m^2 and 4 m", R"(A="3 m^2" x=4)"},
    };
    for (const Case& c : cases) {
        const FormPattern pattern = read_pattern(c.entry);
        // Stops before front() below is called on an empty vector.
        ASSERT_FALSE(pattern.slots.empty()) << c.entry;
        EXPECT_EQ(describe_slots(pattern).front(), c.slot) << c.entry;
        EXPECT_EQ(read_values(pattern, c.question), c.values) << c.entry << " / " << c.question;
    }
}

// Counted from 0, the exponent is token 4 and the 2 before the last m is token 6, so x has to be
// read at 6.
TEST(SearchForms, ExponentsAreNoValues) {
    // A value token after an exponent is no value: the 2 of m^2 does not repeat the 2 read for x.
    EXPECT_EQ(describe_slots(read_pattern(R"({"q": "area 3 m^2 and 2 m", "outcome": "SOLVED", "key": "k",
        "inputs": {"A": "3 m^2", "x": 2}})")),
              (std::vector<std::string>{"A at 1 text m^2", "x at 6 integer"}));
}

TEST(SearchForms, EntriesThatAreNotSolved) {
    // For an outcome other than SOLVED the key and inputs are dropped. The -5 then becomes fixed
    // text, and a match reads nothing, which gives an empty string and not "none".
    const FormPattern invalid = read_pattern(
        R"({"q": "What is the load at -5 m/s?", "outcome": "INVALID_INPUT", "key": "demo_load", "inputs": {"V": -5}})");
    EXPECT_EQ(invalid.outcome, Outcome::InvalidInput);
    EXPECT_EQ(invalid.key, "");
    EXPECT_TRUE(invalid.slots.empty());
    EXPECT_EQ(read_values(invalid, "what is the load at -5 m/s"), "");

    // A missing outcome counts as UnrecognizedFormat and does not make the entry unreadable.
    EXPECT_EQ(read_pattern(R"({"q": "hello"})").outcome, Outcome::UnrecognizedFormat);
    // An entry is refused outright when its question is missing or is not a string, and a solved
    // one also when it lacks a key or its inputs are not an object.
    EXPECT_FALSE(read_forms(json(R"({"outcome": "SOLVED", "key": "k", "inputs": {}})"), empty_model()));
    EXPECT_FALSE(read_forms(json(R"({"q": 5, "outcome": "NEEDS_INPUT"})"), empty_model()));
    EXPECT_FALSE(read_forms(json(R"({"q": "x 1", "outcome": "SOLVED", "inputs": {"x": 1}})"), empty_model()));
    EXPECT_FALSE(read_forms(json(R"({"q": "x 1", "outcome": "SOLVED", "key": "k", "inputs": [1]})"), empty_model()));
    // Empty inputs are accepted as long as they are an object.
    EXPECT_EQ(read_pattern(R"({"q": "x 1", "outcome": "SOLVED", "key": "k", "inputs": {}, "target": "y"})").target,
              "y");
}

TEST(SearchForms, ChecksThatConfirmNothing) {
    // Two tokens changed at once: the check says nothing, and with checks present an
    // unconfirmed slot falls back to the documented value.
    const FormPattern pattern = read_pattern(R"({"q": "x 1 and y 2", "outcome": "SOLVED", "key": "k",
        "inputs": {"x": 1, "y": 2},
        "checks": [{"q": "x 3 and y 4", "inputs": {"x": 3, "y": 4}},
                   {"q": "x 1 and y 5", "inputs": {"x": 1, "y": 5}},
                   {"q": "x 1 and y 6", "inputs": {"x": 1, "y": 7}}]})");
    // The second check agrees with reading y at token 4, but the third has 6 in its question and 7
    // in its inputs. That one contradiction is enough to keep y fixed.
    EXPECT_EQ(describe_slots(pattern), (std::vector<std::string>{"x fixed 1", "y fixed 2"}));

    // With the contradicting check gone, y is confirmed by 5 in both places. No check varies x, so
    // it stays fixed, and "junk", which is not an object, is passed over.
    const FormPattern confirmed = read_pattern(R"({"q": "x 1 and y 2", "outcome": "SOLVED", "key": "k",
        "inputs": {"x": 1, "y": 2}, "checks": [{"q": "x 1 and y 5", "inputs": {"x": 1, "y": 5}}, "junk"]})");
    EXPECT_EQ(describe_slots(confirmed), (std::vector<std::string>{"x fixed 1", "y at 4 integer"}));

    // With no checks at all, a number that equals the documented input is enough to make a slot.
    const FormPattern unchecked = read_pattern(R"({"q": "x 1 and y 2", "outcome": "SOLVED", "key": "k",
        "inputs": {"x": 1, "y": 2}})");
    EXPECT_EQ(describe_slots(unchecked), (std::vector<std::string>{"x at 1 integer", "y at 4 integer"}));
}

ModelPack relation_model() {
    ModelPack model;
    RelationSpec relation;
    relation.key = "newton";
    for (const char* symbol : {"F", "m", "ratio"}) {
        relation.symbols.emplace_back();
        relation.symbols.back().name = symbol;
        // Wrapping the literals in std::string compares the characters; == between two const char
        // pointers would compare addresses.
        relation.symbols.back().kind = symbol == std::string("F")   ? "force"
                                       : symbol == std::string("m") ? "mass"
                                                                    : "ratio";
    }
    model.relations.push_back(relation);
    // A kind's dimension comes from a unit that has it, so that units in a question can be related
    // to the symbol's kind. The ratio has the empty dimension and therefore takes a number without
    // a unit.
    model.kinds["force"].dim = parse_unit("N")->dim;
    model.kinds["mass"].dim = parse_unit("kg")->dim;
    model.kinds["ratio"].dim = Dimension{};
    return model;
}

TEST(SearchForms, RelationEntriesReadSiValues) {
    const ModelPack model = relation_model();
    // Relation inputs are documented in SI units under "si", whatever unit the question uses: 20
    // kN is 20000 N and 3000 g is 3 kg. F is documented with the opposite sign to the question.
    // The input a is not a symbol of the relation, and its 5 does not appear in the question.
    const std::string entry = R"({"q": "a force of 20 kN on 3000 g at ratio 0.5", "outcome": "SOLVED", "key": "newton",
        "inputs": {"F": {"si": -20000}, "m": {"si": 3}, "ratio": {"si": 0.5}, "a": {"si": 5}}})";
    const FormPattern pattern = read_forms(json(entry), model).value();
    // F matches in size but not in sign, so its slot is marked negated. The ratio's unit text is
    // empty, which leaves a space at the end of its description.
    EXPECT_EQ(describe_slots(pattern),
              (std::vector<std::string>{"F at 3 text kN negated", "m at 6 text g", "ratio at 10 text ", "a fixed 5"}));
    // The question's own unit is kept in the text that is returned, and only the sign is turned:
    // 30 kN becomes "-30 kN".
    EXPECT_EQ(read_values(pattern, "a force of 30 kN on 4 g at ratio 0.25"), R"(F="-30 kN" m="4 g" ratio="0.25" a=5)");
    // Negating a negative number gives a positive one with no doubled sign. Nine characters cover
    // exactly the F part.
    EXPECT_EQ(read_values(pattern, "a force of -30 kN on 4 g at ratio 0.25").substr(0, 9), R"(F="30 kN")");

    // With checks, only the slot a check reads back in SI stays.
    std::string checked = entry;
    // Inserts just before the closing brace of the entry, so the string has to end with that
    // brace. The check changes 20 kN to 25 kN and F to -25000, which confirms F alone.
    checked.insert(checked.size() - 1, R"(, "checks": [{"q": "a force of 25 kN on 3000 g at ratio 0.5",
        "inputs": {"F": {"si": -25000}, "m": {"si": 3}, "ratio": {"si": 0.5}, "a": {"si": 5}}}])");
    // The inputs that no check varied become fixed at the plain number taken from under "si".
    EXPECT_EQ(describe_slots(read_forms(json(checked), model).value()),
              (std::vector<std::string>{"F at 3 text kN negated", "m fixed 3", "ratio fixed 0.5", "a fixed 5"}));

    // An input left without a slot needs a finite number under "si".
    EXPECT_FALSE(read_forms(json(R"({"q": "x", "outcome": "SOLVED", "key": "newton", "inputs": {"a": 5}})"), model));
}

TEST(SearchForms, ReadUnitAfterNumber) {
    struct Case {
        const char* text;
        // Index of the number's token; the unit is looked for right after it.
        size_t number;
        const char* unit;
        // Tokens the unit takes up in the question, not in its rewritten spelling: "sq ft" takes
        // two tokens and becomes ft^2, while "m2" takes one and becomes m^2.
        size_t count;
    };
    // The spacing around a slash matters. In "5 m /s" the unit ends at m, while "ft / min", spaced
    // on both sides, is read as one unit because both sides are unit words; in "kN / weight" the
    // right side is not. A slash directly before a unit gives a reciprocal, so "/rad" becomes
    // 1/rad. "in" is an ordinary word as well as a unit and is not read, nor is "sq" with no unit
    // after it.
    const Case cases[] = {
        {"rho = 1.225 kg/m^3", 2, "kg/m^3", 5},
        {"T = -20 °C", 2, "°C", 2},
        {"W = 100 kN, S = 30 m^2", 2, "kN", 1},
        {"5 m /s", 0, "m", 1},
        {"5 m/s", 0, "m/s", 3},
        {"5 % more", 0, "%", 1},
        {"5 / s", 0, "", 0},
        {"5 (1, 2)", 0, "", 0},
        {"5 lb/(hp*h) x", 0, "lb/(hp*h)", 7},
        {"5", 0, "", 0},
        // Units as people type them, spelled for the engine.
        {"16 m2 rack", 0, "m^2", 1},
        {"1.2 kg/m3", 0, "kg/m^3", 3},
        {"174 sq ft", 0, "ft^2", 2},
        {"16 square meters", 0, "m^2", 2},
        {"3 cubic feet", 0, "ft^3", 2},
        {"120 miles", 0, "mi", 1},
        {"120 MBRISK at", 0, "", 0},  // a kind of pace is a word of the model, which its vocabulary reads
        {"35000 feet", 0, "ft", 1},
        {"500 feet per minute", 0, "ft/min", 3},
        {"1200 ft / min", 0, "ft/min", 3},  // a spaced "/" between two unit words divides them
        {"20 kN / weight", 0, "kN", 1},
        {"90 minutes", 0, "min", 1},
        {"2 hours", 0, "h", 1},
        {"3000 nautical miles", 0, "nmi", 2},
        {"60 degree slope", 0, "deg", 1},
        {"59 degrees F", 0, "degF", 2},
        {"2400 lbs", 0, "lb", 1},
        {"5.7 /rad", 0, "1/rad", 2},
        {"5.7 per radian", 0, "1/rad", 2},
        {"3/4", 0, "", 0},
        {"5 sq", 0, "", 0},
        {"5 in", 0, "", 0},
    };
    for (const Case& c : cases) {
        const std::vector<Token> tokens = tokenize(c.text);
        const std::optional<UnitRun> unit = read_unit_after_number(tokens, c.number);
        // No unit found is expected as an empty text and a count of 0.
        EXPECT_EQ(unit ? unit->text : "", c.unit) << c.text;
        EXPECT_EQ(unit ? unit->count : 0, c.count) << c.text;
    }
    // The token vector is a temporary here, so only the returned value may be used after this
    // line.
    const std::optional<UnitRun> celsius = read_unit_after_number(tokenize("20 °C"), 0);
    ASSERT_TRUE(celsius);
    // The offset is what turns degrees Celsius into kelvin: 20 + 273.15 = 293.15.
    EXPECT_EQ(celsius->unit.offset, 273.15);
}

TEST(SearchForms, CaseSensitiveWords) {
    // Words of one or two letters are sensitive, as are those with a capital past the first
    // letter. Each part of a hyphenated word is judged separately, so the B of Hollis-Brandt
    // counts as a first letter while SAND does not pass. Accented letters follow the same rule,
    // and a plain number is not sensitive.
    const std::pair<const char*, bool> cases[] = {
        {"W", true},         {"T0", true},        {"CD0", true},
        {"AR", true},        {"e", true},         {"ISO", true},
        {"ANSI", true},      {"Absolute", false}, {"The", false},
        {"absolute", false}, {"5", false},        {"Élan", false},
        {"ÉLAN", true},      {"ab", true},        {"abc", false},
        {"Qzx", false},      {"hPa", true},       {"Hollis-Brandt", false},
        {"Grit-SAND", true},
    };
    for (const auto& [text, sensitive] : cases)
        EXPECT_EQ(is_case_sensitive_word(tokenize(text).front()), sensitive) << text;
    // Whitespace goes from inside the text as well as from its ends, and the no-break space U+00A0
    // counts as whitespace.
    EXPECT_EQ(strip_whitespace(" [1,\u00a0 2]\t"), "[1,2]");
}

}  // namespace
}  // namespace ov
