#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/py/function.h"
#include "runtime/pyre/re.h"
#include "runtime_test/bounded_time.h"
#include "runtime_test/py_test_values.h"

namespace ov {
namespace {

using namespace ov::test;

PyValue compile(const std::string& pattern) {
    PyResult compiled = re_compile(pattern, 0);
    if (!compiled) ADD_FAILURE() << pattern << ": " << compiled.error().message;
    return *compiled;
}

// The repr of re_match's result: a match shows its span and text, else None or the error.
std::string matched(const std::string& pattern, const std::string& mode, const std::string& subject,
                    std::int64_t pos = 0) {
    return shown(re_match(compile(pattern), mode, s(subject), pos));
}

std::string split(const std::string& pattern, const std::string& subject, std::int64_t maxsplit = 0) {
    return shown(re_split(compile(pattern), subject, maxsplit));
}

std::string sub(const std::string& pattern, const PyValue& repl, const std::string& subject) {
    return shown(re_sub(compile(pattern), repl, s(subject)));
}

const std::string NONE = "None";

std::string span_repr(int start, int end, const std::string& text) {
    return "<re.Match object; span=(" + std::to_string(start) + ", " + std::to_string(end) + "), match='" + text + "'>";
}

TEST(RegexTranslation, PythonSyntaxMeansWhatItMeansInPython) {
    struct Case {
        std::string pattern, subject, mode, expected;
    };
    const std::vector<Case> cases = {
        {"a\\Z", "a", "search", span_repr(0, 1, "a")},
        {"a\\Z", "a\n", "search", NONE},
        {"a$", "a", "search", span_repr(0, 1, "a")},
        {"a$", "a\n", "search", span_repr(0, 1, "a")},
        {"a$", "a\nb", "search", NONE},
        {"[]a]+", "]a]", "fullmatch", span_repr(0, 3, "]a]")},
        {"[a[b]+", "a[b", "fullmatch", span_repr(0, 3, "a[b")},
        {"[^]a]", "]ab", "search", span_repr(2, 3, "b")},
        {"x{2}", "xx", "fullmatch", span_repr(0, 2, "xx")},
        {"x{2}", "x", "fullmatch", NONE},
        {"x{,2}", "", "fullmatch", span_repr(0, 0, "")},
        {"x{,2}", "x", "fullmatch", span_repr(0, 1, "x")},
        {"x{,2}", "xx", "fullmatch", span_repr(0, 2, "xx")},
        {"x{,2}", "xxx", "fullmatch", NONE},
        {"x{2,}", "xxxx", "fullmatch", span_repr(0, 4, "xxxx")},
        {"x{1,2}", "xxx", "match", span_repr(0, 2, "xx")},
        {"x{a}", "x{a}", "fullmatch", span_repr(0, 4, "x{a}")},
        {"x{}", "x{}", "fullmatch", span_repr(0, 3, "x{}")},
        {"x{,}", "x{,}", "fullmatch", span_repr(0, 4, "x{,}")},
        {"x{ 3}", "x{ 3}", "fullmatch", span_repr(0, 5, "x{ 3}")},
        {"a{", "a{", "fullmatch", span_repr(0, 2, "a{")},
        {"[${}]+", "${}", "fullmatch", span_repr(0, 3, "${}")},
        {"(?P<word>\\w+) (?P=word)", "hi hi", "fullmatch", span_repr(0, 5, "hi hi")},
        {"(?<=a)b", "ab", "search", span_repr(1, 2, "b")},
        {"\\d+", "x٣4", "search", span_repr(1, 3, "٣4")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matched(c.pattern, c.mode, c.subject), c.expected) << c.pattern << " on " << c.subject;
}

TEST(RegexTranslation, CompileErrorsAreReportedAndNotCached) {
    EXPECT_TRUE(fails_with(re_compile("ab\\", 0), PyErrKind::Other, "re.error: bad escape (end of pattern)"));
    EXPECT_TRUE(fails_with(re_compile("[a\\", 0), PyErrKind::Other, "re.error: bad escape (end of pattern)"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        const PyResult unbalanced = re_compile("(a", 0);
        ASSERT_FALSE(unbalanced);
        EXPECT_EQ(unbalanced.error().kind, PyErrKind::Other);
        EXPECT_EQ(unbalanced.error().message.rfind("re.error: ", 0), 0u) << unbalanced.error().message;
        EXPECT_GT(unbalanced.error().message.size(), std::string("re.error: ").size());
    }
    EXPECT_TRUE(fails_with(re_compile("a", 1), PyErrKind::Unsupported, "re flags 1"));
    EXPECT_TRUE(fails_with(re_compile("a", 2 | 256), PyErrKind::Unsupported, "re flags 258"));
}

TEST(RegexTranslation, FlagsApply) {
    const PyValue ignore_case = *re_compile("ab", RE_IGNORECASE);
    EXPECT_EQ(shown(re_match(ignore_case, "match", s("AB"), 0)), span_repr(0, 2, "AB"));
    const PyValue multiline = *re_compile("^b$", RE_MULTILINE);
    EXPECT_EQ(shown(re_match(multiline, "search", s("a\nb\nc"), 0)), span_repr(2, 3, "b"));
    const PyValue dotall = *re_compile("a.b", RE_DOTALL);
    EXPECT_EQ(shown(re_match(dotall, "match", s("a\nb"), 0)), span_repr(0, 3, "a\\nb"));
    // A trailing comment of a verbose pattern must not swallow what closes the match forms.
    const PyValue verbose = *re_compile("a b # note", RE_VERBOSE);
    EXPECT_EQ(shown(re_match(verbose, "match", s("ab"), 0)), span_repr(0, 2, "ab"));
    EXPECT_EQ(shown(re_match(verbose, "fullmatch", s("xab"), 1)), span_repr(1, 3, "ab"));
    const PyValue inline_verbose = compile("(?x) a b # note");
    EXPECT_EQ(shown(re_match(inline_verbose, "fullmatch", s("ab"), 0)), span_repr(0, 2, "ab"));
    EXPECT_EQ(shown(re_match(compile("a"), "fullmatch", s("a\n"), 0)), NONE);
}

TEST(RegexMatch, ModesAndPositions) {
    struct Case {
        std::string pattern, mode, subject;
        std::int64_t pos;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"b", "search", "abc", 0, span_repr(1, 2, "b")},
        {"b", "match", "abc", 0, NONE},
        {"b", "match", "abc", 1, span_repr(1, 2, "b")},
        {"c", "match", "abc", 1, NONE},
        {"a+", "fullmatch", "aaa", 0, span_repr(0, 3, "aaa")},
        {"a+", "fullmatch", "aab", 0, NONE},
        {"a+", "fullmatch", "baa", 1, span_repr(1, 3, "aa")},
        {"a", "fullmatch", "baa", 1, NONE},
        {"a", "match", "abc", -5, span_repr(0, 1, "a")},
        {"$", "search", "abc", 99, span_repr(3, 3, "")},
        {"c", "search", "abc", 99, NONE},
        {"^b", "search", "ab", 1, NONE},
        {"\\Ab", "match", "ab", 1, NONE},
        {"(?<=a)b", "match", "ab", 1, span_repr(1, 2, "b")},
        {"ok", "search", "été ok", 0, span_repr(4, 6, "ok")},
        {"é", "search", "ééx", 1, span_repr(1, 2, "é")},
        {"x", "match", "ééx", 2, span_repr(2, 3, "x")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matched(c.pattern, c.mode, c.subject, c.pos), c.expected)
            << c.pattern << " " << c.mode << " " << c.subject;
}

TEST(RegexMatch, MultiByteCharacterBeforeTheMatchCountsOnce) {
    const PyValue m = *re_match(compile("(b)(x)?"), "search", s("éb"), 0);
    EXPECT_EQ(shown(match_method(m, "start", {})), "1");
    EXPECT_EQ(shown(match_method(m, "end", {})), "2");
    const PyValue one = i(1);
    EXPECT_EQ(shown(match_method(m, "span", {&one, 1})), "(1, 2)");
}

// Patterns whose backtracking grows with the product of their repetitions, or doubles with
// every character, end with the engine's limit instead of running for seconds or minutes.
TEST(RegexMatch, BacktrackingEndsAtTheMatchLimit) {
    struct Case {
        std::string pattern, mode, subject;
    };
    const std::vector<Case> cases = {
        {"a{0,65535}a{0,65535}a{0,65535}", "fullmatch", std::string(5000, 'a') + "b"},
        {"(a|aa)*", "fullmatch", std::string(28, 'a') + "b"},
        {"(a|aa)*$", "match", std::string(5000, 'a') + "b"},
        {"(\\w+\\s?)*$", "search", std::string(5000, 'a') + "!"},
    };
    for (const Case& c : cases) {
        const PyResult r = timed(c.pattern, [&] { return re_match(compile(c.pattern), c.mode, s(c.subject), 0); });
        EXPECT_TRUE(fails_with(r, PyErrKind::Other, "re.error: match limit exceeded")) << c.pattern << ": " << shown(r);
    }
    EXPECT_EQ(matched("a{0,65535}a{0,65535}", "fullmatch", std::string(5000, 'a')),
              span_repr(0, 5000, std::string(5000, 'a')));
}

TEST(RegexSplit, PiecesGroupsAndLimits) {
    EXPECT_EQ(split(",", "a,b,,c"), "['a', 'b', '', 'c']");
    EXPECT_EQ(split("(,)", "a,b"), "['a', ',', 'b']");
    EXPECT_EQ(split("(x)|(,)", "a,b"), "['a', None, ',', 'b']");
    EXPECT_EQ(split(",", "a,b,c", 1), "['a', 'b,c']");
    EXPECT_EQ(split(",", "a,b,c", -1), "['a', 'b', 'c']");
    EXPECT_EQ(split(",", "abc"), "['abc']");
    EXPECT_EQ(split("x*", "axb"), "['', 'a', '', 'b', '']");
    EXPECT_EQ(split("[;,]\\s*", "é; ü,x"), "['é', 'ü', 'x']");
}

TEST(RegexSub, TemplatesExpandGroups) {
    struct Case {
        std::string pattern, repl, subject, expected;
    };
    const std::vector<Case> cases = {
        {"(\\w+)=(\\w+)", "\\2 is \\1", "x=5", "'5 is x'"},
        {"b+", "<\\g<0>>", "abbc", "'a<bb>c'"},
        {"b+", "<\\0>", "abbc", "'a<bb>c'"},
        {"(?P<unit>m)", "[\\g<unit>]", "5 m", "'5 [m]'"},
        {"(?P<unit>m)", "[\\g<1>][\\g<+1>]", "m", "'[m][m]'"},
        {"b", "\\-", "abc", "'a\\\\-c'"},
        {"b", "x\\", "abc", "'ax\\\\c'"},
        {"b", "\\\\", "abc", "'a\\\\c'"},
        {"b", "\\t\\n", "abc", "'a\\t\\nc'"},
        {"(a)|(b)", "[\\2]", "ab", "'[][b]'"},
        {"x*", "-", "abxd", "'-a-b--d-'"},
        {"b", "é", "abc", "'aéc'"},
        {"z", "\\q", "abc", "'abc'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sub(c.pattern, s(c.repl), c.subject), c.expected) << c.pattern << " " << c.repl;
}

TEST(RegexSub, TemplateErrors) {
    struct Case {
        std::string pattern, repl, message;
    };
    const std::vector<Case> cases = {
        {"(a)", "\\10", "re.error: invalid group reference 10"},
        {"(a)", "\\2", "re.error: invalid group reference 2"},
        {"(a)", "\\g<3>", "re.error: invalid group reference 3"},
        {"a", "\\q", "re.error: bad escape \\q"},
        {"a", "\\g<0", "re.error: missing >"},
        {"(?P<x>a)", "\\g<y>", "re.error: unknown group name 'y'"},
        {"(a)", "\\g<99999999999999999999999>", "re.error: unknown group name '99999999999999999999999'"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(fails_with(re_sub(compile(c.pattern), s(c.repl), s("a")), PyErrKind::Other, c.message))
            << c.repl << " gives " << shown(re_sub(compile(c.pattern), s(c.repl), s("a")));
}

TEST(RegexSub, FunctionsAndOtherReplacements) {
    const PyValue five = new_function_value([](std::span<const PyValue>) -> PyResult { return i(5); });
    EXPECT_EQ(sub("b", five, "abcb"), "'a5c5'");
    const PyValue upper_group = new_function_value([](std::span<const PyValue> args) -> PyResult {
        PyResult text = match_group(args[0], i(1));
        return s("<" + text->text() + ">");
    });
    EXPECT_EQ(sub("(\\w)\\d", upper_group, "a1 b2"), "'<a> <b>'");
    const PyValue failing =
        new_function_value([](std::span<const PyValue>) -> PyResult { return fail(PyErrKind::Value, "no"); });
    EXPECT_TRUE(fails_with(re_sub(compile("b"), failing, s("abc")), PyErrKind::Value, "no"));
    EXPECT_TRUE(fails_with(re_sub(compile("b"), i(3), s("abc")), PyErrKind::Type, "repl must be a str or a function"));
    // With no match the replacement is never looked at.
    EXPECT_EQ(sub("z", i(3), "abc"), "'abc'");
    EXPECT_EQ(sub("z", s("\\q"), "abc"), "'abc'");
}

class MatchMethods : public ::testing::Test {
protected:
    // Group 2 is optional and takes no part.
    PyValue m = *re_match(compile("(?P<a>x)(?P<b>y)?(z)"), "search", s("éxz"), 0);

    PyResult call(const std::string& name, std::vector<PyValue> args = {}) { return match_method(m, name, args); }
};

TEST_F(MatchMethods, GroupsAndPositions) {
    EXPECT_EQ(shown(call("group")), "'xz'");
    EXPECT_EQ(shown(call("group", {i(1)})), "'x'");
    EXPECT_EQ(shown(call("group", {s("a")})), "'x'");
    EXPECT_EQ(shown(call("group", {i(2)})), "None");
    EXPECT_EQ(shown(call("group", {i(1), i(2)})), "('x', None)");
    EXPECT_EQ(shown(call("groups")), "('x', None, 'z')");
    EXPECT_EQ(shown(call("groups", {s("")})), "('x', '', 'z')");
    EXPECT_EQ(shown(call("span")), "(1, 3)");
    EXPECT_EQ(shown(call("span", {i(2)})), "(-1, -1)");
    EXPECT_EQ(shown(call("start", {i(2)})), "-1");
    EXPECT_EQ(shown(call("end", {s("a"), i(99)})), "2");
    EXPECT_EQ(shown(match_group(m, i(3))), "'z'");
    EXPECT_EQ(shown(match_group(m, s("b"))), "None");
}

TEST_F(MatchMethods, BadKeysAndNames) {
    for (const PyValue& key : {b(true), i(4), i(-1), s("c"), f(1.0), big("99999999999999999999")})
        EXPECT_TRUE(fails_with(match_group(m, key), PyErrKind::Index)) << repr_value(key);
    EXPECT_TRUE(fails_with(call("group", {i(1), i(9)}), PyErrKind::Index));
    EXPECT_TRUE(fails_with(call("span", {s("nope")}), PyErrKind::Index));
    EXPECT_TRUE(fails_with(call("expand"), PyErrKind::Unsupported, "Match.expand"));
}

}  // namespace
}  // namespace ov
