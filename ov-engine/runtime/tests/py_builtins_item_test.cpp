// Subscription, item assignment, membership, += and calling a function value; and the
// operations whose argument reaches the container they change.
#include <gtest/gtest.h>

#include "runtime/py/function.h"
#include "runtime/py/limits.h"
#include "runtime/pybuiltins/builtins.h"
#include "runtime/pymethods/method_call.h"
#include "runtime/pyoperators/item_access.h"
#include "runtime_test/py_test_values.h"

namespace ov {
namespace {

using namespace test;

PyValue dict_of(std::vector<PyPair> pairs) { return new_dict_value(std::move(pairs)); }

// One table of indexes runs over a list, a tuple and a str with the same three items, so all three
// must follow one rule. With length 3 the positions -3 to 2 are valid, while -4 and 3 give error
// 5. True counts as 1, but 2.0 is refused although it is whole, and 2 to the power 70 fails as too
// large for 64 bits, not as out of range.
TEST(GetItem, IndexRuleOverListsTuplesAndStrs) {
    const PyValue abc = list({s("a"), s("b"), s("c")});
    const struct {
        PyValue index;
        const char* expected;
    } cases[] = {
        {i(-1), "'c'"},
        {i(-3), "'a'"},
        {i(0), "'a'"},
        {b(true), "'b'"},
        {i(-4), "error 5: "},
        {i(3), "error 5: "},
        {f(2.0), "error 3: an integer is required"},
        {pow2(70), "error 6: an integer beyond 64 bits"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shown(get_item(abc, c.index)), c.expected) << repr_value(c.index);
        EXPECT_EQ(shown(get_item(tuple({s("a"), s("b"), s("c")}), c.index)), c.expected) << repr_value(c.index);
        EXPECT_EQ(shown(get_item(s("abc"), c.index)), c.expected) << repr_value(c.index);
    }
}

TEST(GetItem, StrsAreIndexedByCharacter) {
    // The second letter takes two bytes, so the word has 5 characters in 6 bytes. Index 5 would
    // still hit a byte, but it is past the last character and must fail.
    const PyValue word = s("h\xc3\xa9llo");
    EXPECT_EQ(get_item(word, i(1))->text(), "\xc3\xa9");
    EXPECT_EQ(get_item(word, i(-1))->text(), "o");
    EXPECT_EQ(get_item(word, i(4))->text(), "o");
    EXPECT_TRUE(fails_with(get_item(word, i(5)), PyErrKind::Index));
    EXPECT_EQ(get_item(s("a\xf0\x9f\x9a\x80z"), i(1))->text(), "\xf0\x9f\x9a\x80");
}

TEST(GetItem, DictsFindEqualKeysAndReportMissingOnesByRepr) {
    const PyValue d = dict_of({{s("a"), i(1)}, {i(2), s("two")}});
    EXPECT_EQ(shown(get_item(d, s("a"))), "1");
    // 2.0 equals 2, so it finds the entry stored under the int key.
    EXPECT_EQ(shown(get_item(d, f(2.0))), "'two'");
    EXPECT_TRUE(fails_with(get_item(d, s("x")), PyErrKind::Key, "'x'"));
    EXPECT_TRUE(fails_with(get_item(i(5), i(0)), PyErrKind::Type, "object is not subscriptable"));
    EXPECT_TRUE(fails_with(get_item(new_set_value({i(1)}), i(0)), PyErrKind::Type, "object is not subscriptable"));
}

TEST(GetItem, ListItemsAreSharedNotCopied) {
    const PyValue inner = list({i(1)});
    const PyValue outer = list({inner});
    const PyResult got = get_item(outer, i(0));
    // Equal contents would not be enough here: the result must be the very same box as inner, so
    // that a change through one is seen through the other.
    EXPECT_EQ(got->box_identity(), inner.box_identity());
}

TEST(SetItem, ListsReplaceInPlaceAndRefuseBadIndexesUnchanged) {
    const PyValue l = list({i(1), i(2), i(3)});
    ASSERT_TRUE(set_item(l, i(-1), s("z")));
    EXPECT_EQ(repr_value(l), "[1, 2, 'z']");
    // Position 3 is one past the end; assignment replaces items and does not append.
    EXPECT_FALSE(set_item(l, i(3), i(0)));
    EXPECT_EQ(set_item(l, s("0"), i(0)).error().message, "an integer is required");
    EXPECT_EQ(repr_value(l), "[1, 2, 'z']");
}

TEST(SetItem, DictsKeepTheEarlierPositionOfAnEqualKey) {
    const PyValue d = dict_of({{s("a"), i(1)}, {i(1), i(2)}});
    // True equals the key 1, so only the value changes: the key is still printed as 1 and keeps
    // its second place. The key "new" matches nothing and goes to the end.
    ASSERT_TRUE(set_item(d, b(true), s("one")));
    ASSERT_TRUE(set_item(d, s("new"), i(0)));
    EXPECT_EQ(repr_value(d), "{'a': 1, 1: 'one', 'new': 0}");
}

TEST(SetItem, ImmutableKindsRefuse) {
    // A tuple and a str can be read by index but not assigned to, and they give the same message
    // as an int, which has no items.
    for (const PyValue& target : {tuple({i(1)}), s("ab"), i(3)})
        EXPECT_EQ(set_item(target, i(0), i(1)).error().message, "object does not support item assignment");
}

// The meaning of membership depends on the container. A str looks for a run of characters, so "ac"
// is not in "abc" although both letters are, and the empty str is in it. A dict looks at its keys
// only, so its value 2 is not found. Lists and tuples compare by equality, also inside nested
// lists, so [2.0] matches [2].
TEST(Contains, ByContainerKind) {
    const PyValue d = dict_of({{s("a"), i(2)}});
    EXPECT_TRUE(*contains(s("abc"), s("")));
    EXPECT_TRUE(*contains(s("h\xc3\xa9llo"), s("\xc3\xa9l")));
    EXPECT_FALSE(*contains(s("abc"), s("ac")));
    EXPECT_EQ(contains(s("abc"), i(1)).error().message, "a str is required");
    EXPECT_TRUE(*contains(list({f(1.0)}), i(1)));
    EXPECT_FALSE(*contains(d, i(2)));
    EXPECT_TRUE(*contains(d, s("a")));
    EXPECT_TRUE(*contains(new_set_value({s("x")}), s("x")));
    EXPECT_TRUE(*contains(tuple({i(1), list({i(2)})}), list({f(2.0)})));
    EXPECT_EQ(contains(i(5), i(5)).error().message, "object is not iterable");
}

TEST(InplaceAdd, ListsGrowInPlaceForEveryHolder) {
    const PyValue l = list({i(1), i(2)});
    const PyValue alias = l;
    // The list is both target and source, so its two items must be settled before it grows; the
    // result has 4 items, and alias sees them because it holds the same box.
    const PyResult r = inplace_add(l, l);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->box_identity(), l.box_identity());
    EXPECT_EQ(repr_value(alias), "[1, 2, 1, 2]");
    ASSERT_TRUE(inplace_add(l, tuple({i(3)})));
    EXPECT_EQ(repr_value(alias), "[1, 2, 1, 2, 3]");
}

TEST(InplaceAdd, OtherKindsMakeNewValues) {
    const PyValue t = tuple({i(1)});
    const PyResult r = inplace_add(t, tuple({i(2)}));
    EXPECT_EQ(shown(r), "(1, 2)");
    EXPECT_NE(r->box_identity(), t.box_identity());
    EXPECT_EQ(shown(inplace_add(i(2), f(0.5))), "2.5");
    EXPECT_EQ(shown(inplace_add(s("a"), s("b"))), "'ab'");
    // A tuple may extend a list with += as above, but a str is refused, although the extend method
    // takes one.
    EXPECT_FALSE(inplace_add(list({}), s("ab")));
}

TEST(InplaceAdd, GrowthPastTheSequenceBoundIsRefusedUnchanged) {
    // Half the bound plus one item still fits, but doubling passes the bound: if it were 10, the 6
    // items would become 12. The length is read again after each refusal to show that nothing was
    // added on the way.
    const PyValue l = list(std::vector<PyValue>(MAX_SEQUENCE_ITEMS / 2 + 1));
    const PyResult r = inplace_add(l, l);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind, PyErrKind::Unsupported);
    EXPECT_EQ(shown(builtin_len(l)), std::to_string(MAX_SEQUENCE_ITEMS / 2 + 1));
    EXPECT_FALSE(call_method(l, "extend", {{l}}));
    EXPECT_EQ(shown(builtin_len(l)), std::to_string(MAX_SEQUENCE_ITEMS / 2 + 1));
}

TEST(CallValue, CallsFunctionsWithOneArgument) {
    // The function receives its arguments as a span and checks the count itself, so the result 42
    // also shows that call_value passes exactly one.
    const PyValue twice = new_function_value([](std::span<const PyValue> args) -> PyResult {
        if (args.size() != 1) return fail(PyErrKind::Value, "one argument expected");
        return PyValue::from_int(args[0].as_int() * 2);
    });
    EXPECT_EQ(shown(call_value(twice, i(21))), "42");
    EXPECT_TRUE(fails_with(call_value(i(1), i(1)), PyErrKind::Type, "object is not callable"));
}

// Operations whose argument reaches the container they change read it settled first,
// instead of tripping the container's guard into a fatal stop.
TEST(SelfReference, DictUpdatedWithItself) {
    const PyValue d = dict_of({{s("a"), i(1)}, {s("b"), i(2)}});
    // Each key finds itself and is given its own value again, so neither the order nor the
    // contents change.
    ASSERT_TRUE(call_method(d, "update", {{d}}));
    EXPECT_EQ(repr_value(d), "{'a': 1, 'b': 2}");
}

TEST(SelfReference, KeySearchesThatReadTheDictItself) {
    // Comparing the stored key ({},) with (D,) reads D while D is searched.
    const PyValue d = dict_of({{tuple({dict_of({})}), i(1)}});
    ASSERT_TRUE(set_item(d, tuple({d}), i(2)));
    EXPECT_EQ(shown(builtin_len(d)), "2");
    // The key searched for is a newly built tuple, so it matches the stored one by value and not
    // by identity.
    EXPECT_EQ(shown(call_method(d, "pop", {{tuple({dict_of({})})}})), "1");
    // Only (D,) is left in the dict now. Looking for ([],) compares an empty list with D, which
    // are of different kinds, so the key is missing and the message shows its repr.
    EXPECT_TRUE(fails_with(call_method(d, "pop", {{tuple({list({})})}}), PyErrKind::Key, "([],)"));
    ASSERT_TRUE(call_method(d, "clear", {}));  // breaks the cycle so the dict is freed
}

TEST(SelfReference, ListSearchesThatReadTheListItself) {
    // Comparing the stored item [[]] with [L] reads L while L is searched.
    const PyValue l = list({list({list({})})});
    // Here update adds only items the list does not hold yet, so updating with itself adds
    // nothing. The extend after it doubles 1 item to 2.
    ASSERT_TRUE(call_method(l, "update", {{l}}));
    ASSERT_TRUE(call_method(l, "extend", {{l}}));
    EXPECT_EQ(shown(builtin_len(l)), "2");
    EXPECT_TRUE(fails_with(call_method(l, "remove", {{list({l})}}), PyErrKind::Value, "list.remove(x): x not in list"));
    EXPECT_EQ(shown(call_method(l, "count", {{list({l})}})), "0");
    EXPECT_FALSE(*contains(l, list({l})));
    ASSERT_TRUE(call_method(l, "add", {{list({l})}}));
    // The add before this brings the 2 items to 3, since [L] equals none of them, and adding the
    // list to itself gives 6.
    ASSERT_TRUE(inplace_add(l, l));
    EXPECT_EQ(shown(builtin_len(l)), "6");
    ASSERT_TRUE(call_method(l, "clear", {}));  // breaks the cycle so the list is freed
}

}  // namespace
}  // namespace ov
