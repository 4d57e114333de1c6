// zip, enumerate, reversed, dict and dedup_values: new lists in order, and dict's pair rules.
#include <gtest/gtest.h>

#include "runtime/pybuiltins/builtins.h"
#include "runtime_test/py_test_values.h"

namespace ov {
namespace {

using namespace test;

// The shortest input sets the length: 3 ints and 2 characters give 2 pairs, and an empty list
// among the arguments gives none. A single iterable still gives tuples, each with one item.
TEST(BuiltinZip, StopsAtTheShortestIterable) {
    const PyValue args[] = {list({i(1), i(2), i(3)}), s("ab")};
    EXPECT_EQ(shown(builtin_zip(args)), "[(1, 'a'), (2, 'b')]");
    EXPECT_EQ(shown(builtin_zip({})), "[]");
    const PyValue one[] = {tuple({i(1), i(2)})};
    EXPECT_EQ(shown(builtin_zip(one)), "[(1,), (2,)]");
    const PyValue with_empty[] = {list({i(1)}), list({})};
    EXPECT_EQ(shown(builtin_zip(with_empty)), "[]");
    const PyValue bad[] = {list({i(1)}), i(5)};
    EXPECT_TRUE(fails_with(builtin_zip(bad), PyErrKind::Type, "object is not iterable"));
}

TEST(BuiltinEnumerateReversed, NewListsInOrder) {
    EXPECT_EQ(shown(builtin_enumerate(s("ab"))), "[(0, 'a'), (1, 'b')]");
    EXPECT_EQ(shown(builtin_enumerate(list({}))), "[]");
    // A dict is iterated by its keys, so its reverse is a list of keys without the values.
    EXPECT_EQ(shown(builtin_reversed(new_dict_value({{s("a"), i(1)}, {s("b"), i(2)}}))), "['b', 'a']");
    // The str is reversed by character, which keeps the two bytes of the second letter together
    // and in order.
    EXPECT_EQ(shown(builtin_reversed(s("h\xc3\xa9"))), "['\xc3\xa9', 'h']");
    EXPECT_TRUE(fails_with(builtin_enumerate(f(1.0)), PyErrKind::Type, "object is not iterable"));
    EXPECT_TRUE(fails_with(builtin_reversed(PyValue()), PyErrKind::Type, "object is not iterable"));

    const PyValue source = list({i(1), i(2)});
    const PyResult copy = builtin_reversed(source);
    // The result has its own box and the source keeps its order, so the reversal does not happen
    // in place.
    EXPECT_NE(copy->box_identity(), source.box_identity());
    EXPECT_EQ(repr_value(source), "[1, 2]");
}

TEST(BuiltinDict, FromPairsDictsAndKeywords) {
    // For a repeated key the later pair wins.
    EXPECT_EQ(shown(builtin_dict(list({tuple({s("k"), i(1)}), tuple({s("k"), i(2)})}))), "{'k': 2}");
    // A str of two characters serves as a pair, the first being the key and the second the value.
    EXPECT_EQ(shown(builtin_dict(list({s("ab")}))), "{'a': 'b'}");
    // 1.0 equals 1, so the first key stays as written while the value comes from the later pair.
    EXPECT_EQ(shown(builtin_dict(list({tuple({i(1), s("x")}), tuple({f(1.0), s("y")})}))), "{1: 'y'}");
    EXPECT_EQ(shown(builtin_dict(list({}), {{s("a"), i(1)}, {s("a"), i(3)}})), "{'a': 3}");

    const PyValue source = new_dict_value({{s("a"), i(1)}, {s("b"), i(2)}});
    // The keywords are applied after the source: "a" is replaced where it stands, and "c" is added
    // at the end.
    const PyResult copy = builtin_dict(source, {{s("a"), i(9)}, {s("c"), i(3)}});
    EXPECT_EQ(shown(copy), "{'a': 9, 'b': 2, 'c': 3}");
    EXPECT_NE(copy->box_identity(), source.box_identity());
    EXPECT_EQ(repr_value(source), "{'a': 1, 'b': 2}");
}

TEST(BuiltinDict, Failures) {
    const char* wrong_length = "dictionary update sequence element has the wrong length";
    // An item that can be iterated but does not have two elements is a Value error; an item that
    // cannot be iterated is a Type error.
    EXPECT_TRUE(fails_with(builtin_dict(list({tuple({i(1), i(2), i(3)})})), PyErrKind::Value, wrong_length));
    EXPECT_TRUE(fails_with(builtin_dict(list({s("abc")})), PyErrKind::Value, wrong_length));
    EXPECT_TRUE(fails_with(builtin_dict(list({i(1)})), PyErrKind::Type, "object is not iterable"));
    EXPECT_TRUE(fails_with(builtin_dict(i(1)), PyErrKind::Type, "object is not iterable"));
}

TEST(DedupValues, KeepsTheFirstOfEqualItems) {
    // 1, 1.0 and True are all equal, so the int 1, which comes first, stands for the three.
    const std::vector<PyValue> out = dedup_values({i(1), f(1.0), b(true), i(2), s("a"), s("a")});
    EXPECT_EQ(repr_value(new_list_value(out)), "[1, 2, 'a']");
    EXPECT_TRUE(dedup_values({}).empty());
}

}  // namespace
}  // namespace ov
