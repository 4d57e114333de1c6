/*
 * Runs the set methods by name and checks both what comes back and what is left in the receiver.
 * Most checks are table rows: a fresh set is built from the row, the method is called once, and
 * the result and the receiver are compared as text. Failures are compared the same way, as a line
 * made of the error kind and message, so one table holds successes and errors. The last two tests
 * build their sets by hand, because they depend on two values sharing one set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/pymethods/set_methods.h"
#include "runtime_test/py_test_values.h"

namespace ov {
namespace {

using namespace ov::test;

// Builds the text that shown() must give for a failed result. The kind appears as its enum number,
// so the expected text follows the enum if its order changes.
std::string error(PyErrKind kind, const std::string& message) {
    return "error " + std::to_string(static_cast<int>(kind)) + ": " + message;
}

// A row states the receiver's final content even for methods that must not change it, so an
// unwanted side effect fails the row.
struct Case {
    std::vector<PyValue> receiver;
    std::string method;
    std::vector<PyValue> args;
    std::string expected;  // the repr of the result
    std::string after;     // the repr of the receiver afterwards
};

void expect_cases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const PyValue receiver = set(c.receiver);
        // Taken before the call, since the method may change the receiver and the failure message
        // should show the starting set.
        const std::string before = repr_value(receiver);
        EXPECT_EQ(shown(set_method(receiver, c.method, c.args)), c.expected) << before << "." << c.method;
        EXPECT_EQ(repr_value(receiver), c.after) << before << "." << c.method;
    }
}

const std::string NOT_ITERABLE = error(PyErrKind::Type, "object is not iterable");

// Items compare by value, so adding 2.0 to {1, 2} changes nothing and removing 1.0 takes out 1.
// Order is insertion order: pop on {3, 1} returns 3, and intersection_update with [3, 2] leaves
// {2, 3} in the receiver's order. A missing key is reported by its repr. In the last row the
// second argument is bad, and the receiver stays {1, 2}: the arguments must all be read before the
// first change.
TEST(SetMethods, ChangingMethods) {
    expect_cases({
        {{i(1), i(2)}, "add", {f(2.0)}, "None", "{1, 2}"},
        {{i(1), i(2)}, "add", {s("x")}, "None", "{1, 2, 'x'}"},
        {{i(1)}, "add", {}, error(PyErrKind::Type, "add() missing an argument"), "{1}"},
        {{i(1), i(2)}, "remove", {i(3)}, error(PyErrKind::Key, "3"), "{1, 2}"},
        {{s("a")}, "remove", {s("b")}, error(PyErrKind::Key, "'b'"), "{'a'}"},
        {{i(1), i(2)}, "remove", {f(1.0)}, "None", "{2}"},
        {{i(1), i(2)}, "discard", {i(3)}, "None", "{1, 2}"},
        {{i(1), i(2)}, "discard", {i(2)}, "None", "{1}"},
        {{}, "pop", {}, error(PyErrKind::Key, "'pop from an empty set'"), "set()"},
        {{i(3), i(1)}, "pop", {}, "3", "{1}"},
        {{i(1)}, "pop", {i(5)}, NOT_ITERABLE, "{1}"},
        {{i(1), i(2)}, "clear", {}, "None", "set()"},
        {{i(1), i(2)}, "update", {list({i(2), i(3)}), s("ab")}, "None", "{1, 2, 3, 'a', 'b'}"},
        {{i(1), i(2), i(3)}, "intersection_update", {list({i(3), i(2)})}, "None", "{2, 3}"},
        {{i(1), i(2), i(3)}, "difference_update", {list({i(2)}), list({i(9)})}, "None", "{1, 3}"},
        {{i(1), i(2)}, "update", {list({i(3)}), i(5)}, NOT_ITERABLE, "{1, 2}"},
    });
}

// For methods that do not take a plain item, an argument that is not iterable is reported before
// an unknown name, as the two sort rows show. issubset looks at its first argument only, so the
// extra [5] does not matter. The repeated 3 given to symmetric_difference counts once; toggling it
// per occurrence would lose it from {1, 3}. True equals 1, so those two sets are not disjoint.
TEST(SetMethods, NewSetsAndTests) {
    expect_cases({
        {{i(1), i(2)}, "copy", {}, "{1, 2}", "{1, 2}"},
        {{i(1), i(2)}, "union", {list({i(2), i(3)}), s("a")}, "{1, 2, 3, 'a'}", "{1, 2}"},
        {{i(1)}, "union", {}, "{1}", "{1}"},
        {{i(1), i(2), i(3)}, "intersection", {list({i(2), i(3)}), list({i(3)})}, "{3}", "{1, 2, 3}"},
        {{i(1), i(2)}, "intersection", {}, "{1, 2}", "{1, 2}"},
        {{i(1), i(2), i(3)}, "difference", {list({i(1)}), list({i(3)})}, "{2}", "{1, 2, 3}"},
        {{i(1), i(2)}, "symmetric_difference", {list({i(2), i(3), i(3)})}, "{1, 3}", "{1, 2}"},
        {{i(1)},
         "symmetric_difference",
         {},
         error(PyErrKind::Type, "symmetric_difference() missing an argument"),
         "{1}"},
        {{}, "issubset", {list({})}, "True", "set()"},
        {{i(1)}, "issubset", {list({i(1), i(2)}), list({i(5)})}, "True", "{1}"},
        {{i(1), i(3)}, "issubset", {list({i(1), i(2)})}, "False", "{1, 3}"},
        {{i(1)}, "issubset", {i(5)}, NOT_ITERABLE, "{1}"},
        {{i(1)}, "issubset", {}, error(PyErrKind::Type, "issubset() missing an argument"), "{1}"},
        {{i(1), i(2)}, "issuperset", {s("")}, "True", "{1, 2}"},
        {{i(1), i(2)}, "issuperset", {list({f(2.0), i(1)})}, "True", "{1, 2}"},
        {{i(1), i(2)}, "issuperset", {list({i(3)})}, "False", "{1, 2}"},
        {{i(1)}, "isdisjoint", {list({i(2)})}, "True", "{1}"},
        {{i(1)}, "isdisjoint", {list({b(true)})}, "False", "{1}"},
        {{i(1)}, "isdisjoint", {}, error(PyErrKind::Type, "isdisjoint() missing an argument"), "{1}"},
        {{i(1)}, "sort", {}, error(PyErrKind::Unsupported, "method set.sort"), "{1}"},
        {{i(1)}, "sort", {i(5)}, NOT_ITERABLE, "{1}"},
        {{i(1)},
         "symmetric_difference_update",
         {list({})},
         error(PyErrKind::Unsupported, "method set.symmetric_difference_update"),
         "{1}"},
    });
}

// Receiver and argument are the same set here, so the argument's items have to be collected before
// the receiver changes. Otherwise the method would walk the set it is emptying or filling.
TEST(SetMethods, ASetPassedToItsOwnMethods) {
    const PyValue grown = set({i(1), i(2)});
    EXPECT_EQ(shown(set_method(grown, "update", std::vector<PyValue>{grown})), "None");
    EXPECT_EQ(repr_value(grown), "{1, 2}");
    const PyValue emptied = set({i(1), i(2)});
    EXPECT_EQ(shown(set_method(emptied, "difference_update", std::vector<PyValue>{emptied})), "None");
    EXPECT_EQ(repr_value(emptied), "set()");
    const PyValue kept = set({i(1), i(2)});
    EXPECT_EQ(shown(set_method(kept, "symmetric_difference", std::vector<PyValue>{kept})), "set()");
}

TEST(SetMethods, ChangesReachEveryHolder) {
    const PyValue a = set({i(1)});
    const PyValue alias = a;
    ASSERT_TRUE(set_method(a, "add", std::vector<PyValue>{i(2)}));
    EXPECT_EQ(repr_value(alias), "{1, 2}");
    // The copy is made before the clear, and must keep its items because it no longer shares
    // storage with the original.
    const PyResult copied = set_method(a, "copy", {});
    ASSERT_TRUE(set_method(a, "clear", {}));
    EXPECT_EQ(repr_value(*copied), "{1, 2}");
}

}  // namespace
}  // namespace ov
