// List and tuple methods: in-place changes seen by every holder, positions, equality
// across number kinds, and the argument and failure rules.
#include <gtest/gtest.h>

#include "runtime/pymethods/method_call.h"
#include "runtime_test/py_test_values.h"

namespace ov {
namespace {

using namespace test;

PyResult call(const PyValue& receiver, std::string_view name, std::vector<PyValue> args = {}) {
    return call_method(receiver, name, args);
}

// One row of the table below. The receiver is kept as plain items, from which the loop builds a
// new list for each row.
struct Case {
    std::vector<PyValue> receiver;
    const char* method;
    std::vector<PyValue> args;
    const char* result;  // shown result
    const char* after;   // repr of the receiver afterwards
};

// Several rows fix rules that are easy to miss. Here append uses its first argument and ignores
// the rest. A position outside the list is an error for pop, while insert moves it to the nearest
// end: 10 appends to [1, 2] and -10 puts the item in front. Popping from an empty list gives error
// 5 even when the index is a str, so emptiness is checked before the argument; with one item the
// same kind of argument gives error 3.
TEST(ListMethods, WorkedExamples) {
    // Searches go by equality across number kinds, so remove with 1.0 drops the first 1 and count
    // finds 1, 1.0 and True. Lists also take add and update, which skip items already present: [1]
    // updated with [2, 2, 3] becomes [1, 2, 3].
    const Case cases[] = {
        {{i(1), i(2)}, "append", {i(3), i(4)}, "None", "[1, 2, 3]"},
        {{}, "append", {}, "error 3: append() missing an argument", "[]"},
        {{i(5), i(6), i(7)}, "pop", {i(-1)}, "7", "[5, 6]"},
        {{i(5), i(6), i(7)}, "pop", {}, "7", "[5, 6]"},
        {{i(5), i(6), i(7)}, "pop", {i(0)}, "5", "[6, 7]"},
        {{i(5), i(6), i(7)}, "pop", {i(3)}, "error 5: ", "[5, 6, 7]"},
        {{i(5), i(6), i(7)}, "pop", {i(-4)}, "error 5: ", "[5, 6, 7]"},
        {{i(5)}, "pop", {s("0")}, "error 3: an integer is required", "[5]"},
        {{}, "pop", {i(99)}, "error 5: ", "[]"},
        {{}, "pop", {s("x")}, "error 5: ", "[]"},
        {{i(1), i(2)}, "insert", {i(10), i(9)}, "None", "[1, 2, 9]"},
        {{i(1), i(2)}, "insert", {i(-10), i(9)}, "None", "[9, 1, 2]"},
        {{i(1), i(2)}, "insert", {i(-1), i(9)}, "None", "[1, 9, 2]"},
        {{i(1), i(2)}, "insert", {i(1)}, "error 3: insert() missing an argument", "[1, 2]"},
        {{i(1), i(2)}, "insert", {pow2(64), i(0)}, "error 6: an integer beyond 64 bits", "[1, 2]"},
        {{i(1)}, "extend", {i(5)}, "error 3: object is not iterable", "[1]"},
        {{i(1)}, "extend", {s("ab")}, "None", "[1, 'a', 'b']"},
        {{i(1), i(2), i(1)}, "remove", {f(1.0)}, "None", "[2, 1]"},
        {{i(1)}, "remove", {i(3)}, "error 0: list.remove(x): x not in list", "[1]"},
        {{i(1), i(2), i(1)}, "index", {i(1)}, "0", "[1, 2, 1]"},
        {{i(1)}, "index", {s("x")}, "error 0: 'x' is not in list", "[1]"},
        {{i(1), f(1.0), b(true)}, "count", {i(1)}, "3", "[1, 1.0, True]"},
        {{i(1)}, "add", {f(1.0)}, "None", "[1]"},
        {{i(1)}, "add", {i(2)}, "None", "[1, 2]"},
        {{i(1)}, "update", {list({i(2), i(2), i(3)})}, "None", "[1, 2, 3]"},
        {{i(1)}, "update", {i(2)}, "error 3: object is not iterable", "[1]"},
        {{i(1), i(2)}, "clear", {}, "None", "[]"},
        {{i(1)}, "sort", {}, "error 6: method .sort", "[1]"},
        {{i(1)}, "Append", {i(2)}, "error 6: method .Append", "[1]"},
    };
    for (const Case& c : cases) {
        const PyValue l = list(c.receiver);
        EXPECT_EQ(shown(call(l, c.method, c.args)), c.result) << c.method;
        // The receiver is checked after failures too, which shows that a refused call leaves the
        // list as it was.
        EXPECT_EQ(repr_value(l), c.after) << c.method;
    }
}

TEST(ListMethods, ChangesReachEveryHolderAndCopiesAreNew) {
    const PyValue l = list({i(1)});
    const PyValue alias = l;
    ASSERT_TRUE(call(l, "append", {s("x")}));
    EXPECT_EQ(repr_value(alias), "[1, 'x']");

    const PyResult copy = call(l, "copy");
    EXPECT_NE(copy->box_identity(), l.box_identity());
    // Clearing the copy must not reach l, since the two have separate boxes.
    ASSERT_TRUE(call(*copy, "clear"));
    EXPECT_EQ(repr_value(l), "[1, 'x']");

    // The items are taken before the list grows, so the 2 items become 4 and the call ends.
    ASSERT_TRUE(call(l, "extend", {l}));
    EXPECT_EQ(repr_value(alias), "[1, 'x', 1, 'x']");
}

TEST(ListMethods, MissingArgumentsNameTheMethod) {
    // These methods need at least one argument; pop, clear and copy are left out because they work
    // without one.
    for (const char* name : {"append", "extend", "insert", "remove", "index", "count", "add", "update"})
        EXPECT_TRUE(
            fails_with(call(list({i(1)}), name), PyErrKind::Type, std::string(name) + "() missing an argument"));
}

TEST(TupleMethods, IndexAndCountOnly) {
    // Both 2 and 2.0 equal the int 2, so index gives the first position, 1, while count gives 2.
    const PyValue t = tuple({i(1), i(2), f(2.0)});
    EXPECT_EQ(shown(call(t, "index", {i(2)})), "1");
    EXPECT_EQ(shown(call(t, "count", {i(2)})), "2");
    EXPECT_TRUE(fails_with(call(tuple({i(1), i(2)}), "index", {i(3)}), PyErrKind::Value, "3 is not in list"));
    // A method that would change the tuple is reported as unsupported, in the same way as an
    // unknown name on a list.
    EXPECT_TRUE(fails_with(call(t, "append", {i(3)}), PyErrKind::Unsupported, "method .append"));
    EXPECT_TRUE(fails_with(call(t, "index"), PyErrKind::Type, "index() missing an argument"));
}

}  // namespace
}  // namespace ov
