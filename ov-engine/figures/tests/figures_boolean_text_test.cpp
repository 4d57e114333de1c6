// Recognising assignment lists and boolean formulas, and writing truth values into a formula.
#include <gtest/gtest.h>

#include "figures/context/boolean_text.h"

namespace ov {
namespace {

// Flattens a parse result into "name:start..end" strings so that one comparison checks names,
// order and spans together. A refused list reads "none", which keeps it distinct from a list that
// was accepted but is empty.
std::vector<std::string> assignment_texts(std::string_view text) {
    std::vector<std::string> read;
    const std::optional<std::vector<Assignment>> list = parse_assignments(text);
    if (!list) return {"none"};
    for (const Assignment& a : *list) {
        read.push_back(a.name + ":" + std::to_string(a.value_start) + ".." + std::to_string(a.value_end));
    }
    return read;
}

// Spans are half-open byte offsets into the original text: in "a=1, b=0" the value of b is the
// byte at 7, hence 7..8. Names are case-sensitive, so a and A may stand in one list.
TEST(BooleanText, AssignmentListsAcceptedWithTheirValueSpans) {
    EXPECT_EQ(assignment_texts("a=1, b=0"), (std::vector<std::string>{"a:2..3", "b:7..8"}));
    EXPECT_EQ(assignment_texts("A = True;b:f"), (std::vector<std::string>{"A:4..8", "b:11..12"}));
    EXPECT_EQ(assignment_texts("a=1 A=0"), (std::vector<std::string>{"a:2..3", "A:6..7"}));
    // No separator is needed after a value: the 1 ends at byte 3 and the underscore there already
    // begins the next name.
    EXPECT_EQ(assignment_texts("a=1_b=0"), (std::vector<std::string>{"a:2..3", "_b:6..7"}));
    EXPECT_EQ(assignment_texts("a=t b=F c=TRUE d=false e=0 f=1").size(), 6u);
}

// Among the refusals are a name assigned twice and a seventh assignment; six are still accepted
// above.
TEST(BooleanText, AssignmentListsRefused) {
    for (const std::string text : {"a=1 a=0", "a=1 b=0 c=1 d=0 e=1 f=0 g=1", "a=yes", "a=", "a==1", "1a=1", "a=1.",
                                   ";;", "", "a=01", "a=tru", "a=1.b=0", "a 1"}) {
        EXPECT_FALSE(parse_assignments(text)) << text;
    }
    // The length limit is 400 bytes and counts trailing blanks: 3 + 398 is refused, 3 + 397
    // passes.
    EXPECT_FALSE(parse_assignments("a=1" + std::string(398, ' ')));  // 401 bytes
    EXPECT_TRUE(parse_assignments("a=1" + std::string(397, ' ')));
}

// Variables are distinct and sorted by byte, so A comes before a, while occurrences count each
// mention: "b | a | b" has two variables and three occurrences. Constants such as 1 and TRUE count
// as neither.
TEST(BooleanText, FormulasAcceptedWithVariablesInByteOrder) {
    const struct {
        const char* text;
        std::vector<std::string> variables;
        size_t occurrences;
    } cases[] = {
        {"a & b", {"a", "b"}, 2},      {"b | a | b", {"a", "b"}, 3},
        {"not a", {"a"}, 1},           {"A and a", {"A", "a"}, 2},
        {"a -> b", {"a", "b"}, 2},     {"a => b", {"a", "b"}, 2},
        {"a <-> b", {"a", "b"}, 2},    {"a <=> b", {"a", "b"}, 2},
        {"a \u2295 b", {"a", "b"}, 2}, {"\u00ac a \u2227 b", {"a", "b"}, 2},
        {"1 & a", {"a"}, 1},           {"x1 | y_2", {"x1", "y_2"}, 2},
        {"((a & b", {"a", "b"}, 2},    {"a\u3000^\u00a0TRUE", {"a"}, 1},
    };
    for (const auto& c : cases) {
        const std::optional<FormulaScan> scan = scan_formula(c.text);
        ASSERT_TRUE(scan) << c.text;
        EXPECT_EQ(scan->variables, c.variables) << c.text;
        EXPECT_EQ(scan->occurrences.size(), c.occurrences) << c.text;
    }
}

// A lone variable has no operator and "true & false" has no variable, so neither is a formula;
// seven different variables are one too many.
TEST(BooleanText, FormulasRefused) {
    for (const std::string text :
         {"a", "true & false", "a - b", "a <= b", "a = b", "a > b", "10 & a", "2 & a", "a & 1.5", "a + b", "a * b",
          "a & [b]", "\u00e9 & a", "a & b & c & d & e & f & g", "\xff & a"}) {
        EXPECT_FALSE(scan_formula(text)) << text;
    }
    EXPECT_FALSE(scan_formula("a & " + std::string(397, 'b')));
}

TEST(BooleanText, TruthValuesWrittenOverTheOccurrences) {
    const std::string text = "a & !b | a";
    const FormulaScan scan = scan_formula(text).value();
    // Bits follow the order of scan.variables, here a then b, and the last pair gives the text for
    // 1 first, then the text for 0.
    EXPECT_EQ(substitute_values(text, scan.occurrences, scan.variables, {1, 0}, {"1", "0"}), "1 & !0 | 1");
    EXPECT_EQ(substitute_values(text, scan.occurrences, scan.variables, {0, 1}, {"true", "false"}),
              "false & !true | false");
    // A name outside the variables reads as 0, even with every given bit set.
    EXPECT_EQ(assigned_bit(scan.variables, {1, 1}, "c"), 0);

    // t1 is prose and t3 an assignment list, so both are passed over; the limit of 3 is reached at
    // t5, before t6.
    const std::vector<std::pair<std::string, std::string>> texts{
        {"t1", "plain words"}, {"t2", "p | q"}, {"t3", "a=1"}, {"t4", "x & y"}, {"t5", "!z"}, {"t6", "u ^ v"}};
    std::vector<std::string> names;
    for (const FormulaInput& formula : formula_inputs(texts, 3)) names.push_back(formula.input);
    EXPECT_EQ(names, (std::vector<std::string>{"t2", "t4", "t5"}));
}

}  // namespace
}  // namespace ov
