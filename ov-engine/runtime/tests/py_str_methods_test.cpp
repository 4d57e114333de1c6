/*
 * Runs the str methods by name and compares the text of each result with a table. A row holds a
 * receiver, a method, its arguments and the expected repr, or the error line for a refused call.
 * Positions and widths are given in characters while the text is UTF-8, so many rows use
 * multi-byte letters to catch code that counts bytes. The last test covers the size limit, which
 * does count bytes, and calls the method directly because its widths and its result are too large
 * for a table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/py/limits.h"
#include "runtime/pystr/str_methods.h"
#include "runtime_test/py_test_values.h"

namespace ov {
namespace {

using namespace ov::test;

// There is no field for the receiver afterwards, unlike a set's table, because a str method
// returns a new value.
struct Case {
    std::string receiver;
    std::string method;
    std::vector<PyValue> args;
    std::string expected;  // the repr of the result, or "error <kind>: <message>"
};

// Must match the text shown() gives for a failure, with the kind as its enum number.
std::string error(PyErrKind kind, const std::string& message) {
    return "error " + std::to_string(static_cast<int>(kind)) + ": " + message;
}

void expect_cases(const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(shown(str_method(s(c.receiver), c.method, c.args)), c.expected) << c.receiver << "." << c.method;
}

const std::string TYPE_STR_REQUIRED = error(PyErrKind::Type, "a str is required");

// In "héllo" the first l is at byte 3 but character 2. Matches do not overlap, so "aa" occurs
// twice in "aaaa". An empty needle matches at each gap, 4 in "abc"; starting at 3 leaves one gap,
// and starting at 4 is past the end and leaves none. A negative start counts from the end, -2 in
// six characters being 4, and one too far back is raised to 0. None as a start means the
// beginning.
TEST(StrMethods, SearchCountsCharacters) {
    expect_cases({
        {"héllo", "find", {s("l")}, "2"},
        {"aaaa", "count", {s("aa")}, "2"},
        {"abc", "count", {s("")}, "4"},
        {"abc", "count", {s(""), i(3)}, "1"},
        {"abc", "count", {s(""), i(4)}, "0"},
        {"abc", "find", {s(""), i(3)}, "3"},
        {"abc", "find", {s(""), i(4)}, "-1"},
        {"abcabc", "find", {s("c"), i(-2)}, "5"},
        {"abcabc", "find", {s("a"), i(-99)}, "0"},
        {"abc", "find", {s("c"), i(0), i(1)}, "2"},
        {"abc", "find", {s("b"), PyValue()}, "1"},
        {"abc", "find", {s("b"), b(true)}, "1"},
        {"ééaé", "index", {s("é"), i(1)}, "1"},
        {"ééaé", "index", {s("é"), i(2)}, "3"},
        {"ééaé", "count", {s("é"), i(1)}, "2"},
        {"abc", "index", {s("d")}, error(PyErrKind::Value, "substring not found")},
        {"abc", "index", {s("a"), i(9)}, error(PyErrKind::Value, "substring not found")},
        {"abc", "find", {}, error(PyErrKind::Type, "missing argument")},
        {"abc", "count", {}, error(PyErrKind::Type, "missing argument")},
        {"abc", "find", {i(1)}, TYPE_STR_REQUIRED},
        {"abc", "find", {s("a"), f(1.0)}, error(PyErrKind::Type, "an integer is required")},
        {"abc",
         "find",
         {s("a"), big("99999999999999999999")},
         error(PyErrKind::Unsupported, "an integer beyond 64 bits")},
    });
}

// Without a separator, runs of whitespace, Unicode spaces included, separate the words and leave
// no empty pieces. With one, each occurrence cuts, so empty pieces stay and an empty receiver
// gives one empty piece. An empty separator cuts at every gap, including both ends. join takes any
// iterable, so "ab" is joined by its characters, but the items must be str.
TEST(StrMethods, SplitAndJoin) {
    expect_cases({
        {"  a  b ", "split", {}, "['a', 'b']"},
        {"", "split", {}, "[]"},
        {" \t\u3000", "split", {}, "[]"},
        {"a\u00a0b\u2028c", "split", {}, "['a', 'b', 'c']"},
        {"a,,b", "split", {s(",")}, "['a', '', 'b']"},
        {"", "split", {s(",")}, "['']"},
        {"ab", "split", {s("")}, "['', 'a', 'b', '']"},
        {"éa", "split", {s("")}, "['', 'é', 'a', '']"},
        {"a b", "split", {s(" "), i(0)}, "['a', 'b']"},
        {"a<>b<>", "split", {s("<>")}, "['a', 'b', '']"},
        {"a b", "split", {PyValue()}, TYPE_STR_REQUIRED},
        {"-", "join", {list({s("a"), s("b")})}, "'a-b'"},
        {"-", "join", {s("ab")}, "'a-b'"},
        {"-", "join", {list({i(1)})}, TYPE_STR_REQUIRED},
        {"", "join", {list({})}, "''"},
        {"-", "join", {}, error(PyErrKind::Type, "join")},
        {"-", "join", {i(3)}, error(PyErrKind::Type, "object is not iterable")},
    });
}

// The argument of strip is a set of characters, not a prefix: "ab" removes a and b in any order
// from both ends of "abcba". Case mapping may lengthen the text, as ß becomes SS, so a result
// cannot be written over the input in place. In title a space or tab starts a new word but a
// hyphen does not.
TEST(StrMethods, StripAndCase) {
    expect_cases({
        {"xxhixx", "strip", {s("x")}, "'hi'"},
        {"abcba", "strip", {s("ab")}, "'c'"},
        {"\u00a0hi\u3000", "strip", {}, "'hi'"},
        {"  hi  ", "lstrip", {}, "'hi  '"},
        {"  hi  ", "rstrip", {}, "'  hi'"},
        {"éaé", "strip", {s("é")}, "'a'"},
        {"aaa", "strip", {s("a")}, "''"},
        {"hi", "strip", {PyValue()}, TYPE_STR_REQUIRED},
        {"héllo", "upper", {}, "'HÉLLO'"},
        {"ß", "upper", {}, "'SS'"},
        {"ΟΔΟΣ", "lower", {}, "'οδος'"},
        {"İ", "lower", {}, "'i̇'"},
        {"hELLO wORLD", "title", {}, "'Hello World'"},
        {"hello-world  x", "title", {}, "'Hello-world  X'"},
        {"a\tb", "title", {}, "'A\\tb'"},
        {" ßa", "title", {}, "' SSa'"},
        {"", "title", {}, "''"},
    });
}

// zfill puts the zeros after a leading sign, which counts toward the width. When center has an odd
// number of fills, the side of the extra one depends on the width: width 5 around "ab" puts 2 left
// and 1 right, width 6 around "abc" puts 1 left and 2 right. Only the first character of a longer
// fill is used, and an empty fill means a space. A width below the length, even a negative one,
// returns the text unchanged.
TEST(StrMethods, Justification) {
    expect_cases({
        {"42", "zfill", {i(5)}, "'00042'"},
        {"-42", "zfill", {i(5)}, "'-0042'"},
        {"+4", "zfill", {i(1)}, "'+4'"},
        {"ab", "zfill", {i(-3)}, "'ab'"},
        {"é", "zfill", {i(3)}, "'00é'"},
        {"ab", "zfill", {}, error(PyErrKind::Type, "zfill")},
        {"ab", "center", {i(5), s("*")}, "'**ab*'"},
        {"ab", "center", {i(6)}, "'  ab  '"},
        {"abc", "center", {i(6), s("*")}, "'*abc**'"},
        {"ab", "ljust", {i(4), s("xyz")}, "'abxx'"},
        {"ab", "rjust", {i(4), s("")}, "'  ab'"},
        {"ab", "rjust", {i(4), s("é")}, "'ééab'"},
        {"ab", "ljust", {i(-1)}, "'ab'"},
        {"ab", "ljust", {}, error(PyErrKind::Type, "width")},
        {"ab", "ljust", {s("4")}, error(PyErrKind::Type, "an integer is required")},
        {"ab", "ljust", {i(4), i(1)}, TYPE_STR_REQUIRED},
        {"ab", "swapcase", {}, error(PyErrKind::Unsupported, "str.swapcase")},
    });
}

TEST(StrMethods, HugeWidthsFailInsteadOfAllocating) {
    const std::string too_big =
        error(PyErrKind::Unsupported, "a str beyond " + std::to_string(MAX_STR_BYTES) + " bytes");
    // The size check has to come before any allocation and must not overflow itself: adding to a
    // width of INT64_MAX would.
    const std::int64_t huge = std::int64_t{1} << 62;
    for (const char* method : {"zfill", "ljust", "rjust", "center"}) {
        EXPECT_EQ(shown(str_method(s("ab"), method, std::vector<PyValue>{i(huge)})), too_big) << method;
        EXPECT_EQ(shown(str_method(s("ab"), method, std::vector<PyValue>{i(INT64_MAX)})), too_big) << method;
    }
    // The limit counts bytes: a multi-byte fill reaches it with fewer characters.
    const auto width = static_cast<std::int64_t>(MAX_STR_BYTES / 2 + 2);
    // Two of the characters are "ab", leaving MAX_STR_BYTES / 2 fills of two bytes. These use up
    // the limit, and the two bytes of "ab" go past it.
    EXPECT_EQ(shown(str_method(s("ab"), "ljust", std::vector<PyValue>{i(width), s("é")})), too_big);
    // The limit is inclusive: a result of exactly MAX_STR_BYTES bytes is still made.
    const PyResult at_limit =
        str_method(s("ab"), "rjust", std::vector<PyValue>{i(static_cast<std::int64_t>(MAX_STR_BYTES))});
    ASSERT_TRUE(at_limit);
    EXPECT_EQ(at_limit->text().size(), MAX_STR_BYTES);
}

}  // namespace
}  // namespace ov
