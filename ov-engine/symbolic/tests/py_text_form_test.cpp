// repr and str of every kind, quoting of texts, the decimal limit of big ints, and the
// bounded text of containers that hold themselves or nest very deeply.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/py/function.h"
#include "runtime/py/regex_box.h"
#include "runtime/pyfmt/text_form.h"
#include "runtime_test/py_test_values.h"
#include "symbolic/sym/sym.h"

namespace ov {
namespace {

using namespace test;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

TEST(Repr, ScalarsAndContainers) {
    // Some forms exist only to keep kinds apart: a one-item tuple needs its trailing comma, and an
    // empty set is written set() because {} is the empty dict. A fraction keeps its denominator
    // even when that is 1.
    const struct {
        PyValue value;
        const char* repr;
    } cases[] = {
        {PyValue(), "None"},
        {b(true), "True"},
        {i(-42), "-42"},
        {pow2(64), "18446744073709551616"},
        {f(0.1), "0.1"},
        {f(1e16), "1e+16"},
        {f(2.0), "2.0"},
        {frac(1, 2), "Fraction(1, 2)"},
        {frac(3, 1), "Fraction(3, 1)"},
        {tuple({}), "()"},
        {tuple({i(1)}), "(1,)"},
        {tuple({i(1), i(2)}), "(1, 2)"},
        {set({}), "set()"},
        {set({i(1), s("a")}), "{1, 'a'}"},
        {new_dict_value({}), "{}"},
        {new_dict_value({{s("a"), list({f(1.5)})}}), "{'a': [1.5]}"},
        {list({s("a")}), "['a']"},
        {new_function_value([](std::span<const PyValue>) -> PyResult { return PyValue(); }), "<function>"},
        {PyValue::adopt(PyTag::Pattern, new PatternBox("a'b")), "re.compile(\"a'b\")"},
        {new_expr_value(expr_symbol("x")), "x"},
    };
    for (const auto& [value, repr] : cases) EXPECT_EQ(repr_value(value), repr);
}

TEST(Repr, ComplexNumbers) {
    // A real part of +0.0 is left out together with the parentheses, but -0.0 is kept, so the sign
    // bit of a zero decides between "1j" and "(-0+1j)". A zero imaginary part keeps its sign too,
    // as in "(1-0j)".
    const struct {
        Complex value;
        const char* repr;
    } cases[] = {
        {{0.0, 1.0}, "1j"},       {{-0.0, 1.0}, "(-0+1j)"}, {{1.0, -0.0}, "(1-0j)"},     {{0.0, NaN}, "nanj"},
        {{1.0, Inf}, "(1+infj)"}, {{1.0, 2.0}, "(1+2j)"},   {{1.5, -0.0}, "(1.5-0j)"},   {{1.0, NaN}, "(1+nanj)"},
        {{0.0, 2.0}, "2j"},       {{0.0, -0.5}, "-0.5j"},   {{1e16, 1.0}, "(1e+16+1j)"}, {{-Inf, -Inf}, "(-inf-infj)"},
    };
    for (const auto& [value, repr] : cases) EXPECT_EQ(repr_value(c(value.re, value.im)), repr);
}

TEST(Str, TextsAndFractionsDifferFromRepr) {
    EXPECT_EQ(value_to_str(s("a'b")), "a'b");
    EXPECT_EQ(value_to_str(frac(3, 1)), "3");
    EXPECT_EQ(value_to_str(frac(-1, 2)), "-1/2");
    // Only the outermost value uses the str form; items inside a container keep their repr, so the
    // quotes stay.
    EXPECT_EQ(value_to_str(list({s("a")})), "['a']");
    EXPECT_EQ(value_to_str(f(1e-05)), "1e-05");
}

TEST(StrRepr, ChoosesTheQuoteAndEscapes) {
    // Single quotes are the default. Double quotes are chosen only when the text has a single
    // quote and no double one; with both present, single quotes stay and the inner ones are
    // escaped. Control characters are escaped, while other characters such as é are kept as they
    // are.
    const struct {
        const char* text;
        const char* repr;
    } cases[] = {
        {"plain", "'plain'"},
        {"it's", "\"it's\""},
        {"it's \"q\"", "'it\\'s \"q\"'"},
        {"say \"hi\"", "'say \"hi\"'"},
        {"a\tb\nc\rd", "'a\\tb\\nc\\rd'"},
        {"\x01\x1b\x7f", "'\\x01\\x1b\\x7f'"},
        {"back\\slash", "'back\\\\slash'"},
        {"é€", "'é€'"},
    };
    for (const auto& [text, repr] : cases) EXPECT_EQ(str_repr(text), repr);
}

TEST(DecimalLimit, AllowsExactly4300Digits) {
    mpz_class ten_4300;
    // 10**4300 has 4301 digits, one more than allowed, and subtracting 1 leaves 4300 nines.
    mpz_ui_pow_ui(ten_4300.get_mpz_t(), 10, 4300);
    EXPECT_FALSE(int_to_decimal_limited(ten_4300));
    EXPECT_EQ(int_to_decimal_limited(ten_4300).error().message,
              "Exceeds the limit (4300 digits) for integer string conversion; use "
              "sys.set_int_max_str_digits() to increase the limit");
    EXPECT_EQ(int_to_decimal_limited(ten_4300 - 1)->size(), 4300u);
    // The minus sign is not counted against the limit, so a negative number of 4300 digits gives
    // 4301 characters.
    EXPECT_EQ(int_to_decimal_limited(1 - ten_4300)->size(), 4301u);
}

TEST(DecimalLimit, ReprShowsTheBitLengthPastTheLimit) {
    // Past the limit repr gives a short description instead of an error. 2**n has n + 1 bits,
    // hence 14289 for 2**14288.
    EXPECT_EQ(repr_value(pow2(14288)), "<int of 14289 bits>");
    EXPECT_EQ(value_to_str(list({pow2(14288)})), "[<int of 14289 bits>]");
    // 2**14284 has 4300 digits; 2**14285 has 4301.
    EXPECT_EQ(repr_value(pow2(14284)).size(), 4300u);
    EXPECT_EQ(repr_value(pow2(14285)), "<int of 14286 bits>");
}

TEST(Repr, MatchSpansCountCharacters) {
    const std::string subject = "été ok";
    // The box is given byte offsets. Each é takes two bytes, so "ok" starts at byte 6 but at
    // character 4, and repr must convert the offsets to show (4, 6).
    const std::size_t start = subject.find("ok");
    const PyValue pattern = PyValue::adopt(PyTag::Pattern, new PatternBox("ok"));
    const PyValue match = PyValue::adopt(
        PyTag::Match,
        new MatchBox(pattern, new_str_value(subject), {std::pair<std::size_t, std::size_t>{start, start + 2}}));
    EXPECT_EQ(repr_value(match), "<re.Match object; span=(4, 6), match='ok'>");
}

TEST(Repr, AContainerHoldingItselfIsAbbreviated) {
    PyValue a = list({i(1)});
    {
        // The inner scope ends the write mark before repr_value reads the list.
        ListBox& box = a.box_as<ListBox>();
        const WriteMark mark(box.guard);
        box.items.push_back(a);
        box.items.push_back(a);
    }
    // Both inner references are abbreviated, not just the first, because the list is still being
    // written out when each one is reached.
    EXPECT_EQ(repr_value(a), "[1, [...], [...]]");
    PyValue d = new_dict_value({});
    {
        DictBox& box = d.box_as<DictBox>();
        const WriteMark mark(box.guard);
        box.pairs.emplace_back(s("self"), d);
    }
    EXPECT_EQ(value_to_str(d), "{'self': {...}}");
    // Break the cycles so the boxes are freed.
    a.box_as<ListBox>().items.clear();
    d.box_as<DictBox>().pairs.clear();
}

TEST(Repr, DeepNestingIsCutAtTheDepthLimit) {
    PyValue v = i(0);
    // No list here contains itself, so only the depth limit can cut the text.
    for (int depth = 0; depth < 100000; ++depth) v = list({v});
    const std::string text = repr_value(v);
    EXPECT_EQ(text.substr(0, 3), "[[[");
    EXPECT_NE(text.find("[...]"), std::string::npos);
    // Written in full, the brackets alone would take 200000 characters.
    EXPECT_LT(text.size(), 1000u);
}

TEST(PyValue, DroppingADeepChainDoesNotRecurse) {
    PyValue v = i(0);
    for (int depth = 0; depth < 1000000; ++depth) {
        // The three container kinds take turns, so dropping the chain passes through tuples, lists
        // and dicts alike.
        v = depth % 3 == 0 ? tuple({v}) : depth % 3 == 1 ? list({v}) : new_dict_value({{i(depth), v}});
    }
    // This drops the last reference to the outermost container, and with it the whole chain of a
    // million. Freeing each level from inside the one above it would overflow the stack.
    v = PyValue();
    EXPECT_TRUE(v.is(PyTag::None));
}

}  // namespace
}  // namespace ov
