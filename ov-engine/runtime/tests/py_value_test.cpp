// Values: sharing, container guards, truthiness, iteration and integer arguments.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/lib/fatal.h"
#include "runtime/py/function.h"
#include "runtime/pyoperators/iteration.h"
#include "runtime_test/py_test_values.h"

namespace ov {
namespace {

using namespace test;

// The use count follows the holders of one box. A copy adds one, while a move passes the share on
// and leaves None behind, so the count stays at 2. The inner scope ends both holders and brings it
// back to 1.
TEST(PyValue, ClonesShareTheBoxAndDropsRelease) {
    PyValue a = s("text");
    EXPECT_EQ(a.box_as<StrBox>().use_count(), 1u);
    {
        PyValue copy = a;
        EXPECT_EQ(copy.box_identity(), a.box_identity());
        EXPECT_EQ(a.box_as<StrBox>().use_count(), 2u);
        PyValue moved = std::move(copy);
        EXPECT_EQ(a.box_as<StrBox>().use_count(), 2u);
        EXPECT_TRUE(copy.is(PyTag::None));
    }
    EXPECT_EQ(a.box_as<StrBox>().use_count(), 1u);
    // Self-assignment with a single holder: releasing the old box before taking the new one would
    // destroy the text.
    a = a;
    EXPECT_EQ(a.text(), "text");
}

// The item lives inside the box that the assignment releases. The new value must be held before
// the old box is dropped, for both the copying and the moving assignment.
TEST(PyValue, AssigningAnItemOfTheValueItselfIsSafe) {
    PyValue v = list({list({s("inner")})});
    v = v.box_as<ListBox>().items[0];
    EXPECT_EQ(repr_value(v), "['inner']");
    v = std::move(v.box_as<ListBox>().items[0]);
    EXPECT_EQ(repr_value(v), "'inner'");
}

TEST(PyValue, ListsAreSharedByReference) {
    PyValue a = list({i(1)});
    PyValue alias = a;
    {
        ListBox& box = alias.box_as<ListBox>();
        // The mark covers the change and ends with this scope. It must be gone before repr_value
        // below, which reads the list and would stop while a write is marked.
        const WriteMark mark(box.guard);
        box.items.push_back(i(2));
    }
    EXPECT_EQ(repr_value(a), "[1, 2]");
}

// Reads may overlap one another, but a write excludes both reads and other access through
// repr_value. The inner scope ends the two read marks, without which the write mark after it could
// not be taken.
TEST(PyValue, GuardsStopReadsDuringChangesAndChangesDuringReads) {
    PyValue a = list({i(1)});
    ListBox& box = a.box_as<ListBox>();
    {
        const ReadMark reading(box.guard);
        const ReadMark second(box.guard);
        EXPECT_THROW(WriteMark{box.guard}, FatalStop);
    }
    const WriteMark writing(box.guard);
    EXPECT_THROW(ReadMark{box.guard}, FatalStop);
    EXPECT_THROW(repr_value(a), FatalStop);
}

// The weak pointer watches the state without keeping it alive. Once the local pointer is reset,
// the closure is the sole owner, so the state must live until the last copy of the function value
// is dropped.
TEST(PyValue, FunctionStateLivesWhileAFunctionValueHoldsIt) {
    auto state = std::make_shared<int>(41);
    std::weak_ptr<int> watch = state;
    PyValue fn = new_function_value(
        [state](std::span<const PyValue> args) -> PyResult { return PyValue::from_int(*state + args[0].as_int()); });
    state.reset();
    const PyValue arg = i(1);
    EXPECT_EQ(fn.box_as<FunctionBox>().callable(std::span(&arg, 1))->as_int(), 42);
    PyValue copy = fn;
    fn = PyValue();
    EXPECT_FALSE(watch.expired());
    copy = PyValue();
    EXPECT_TRUE(watch.expired());
}

// Numbers are false only when equal to zero, so NaN is true, and a complex number is true if
// either part is. Text and containers go by length: "0" and [0] are true.
TEST(Truthiness, FollowsPythonForEveryKind) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        PyValue value;
        bool truthy;
    } cases[] = {
        {PyValue(), false},
        {b(true), true},
        {b(false), false},
        {i(0), false},
        {i(-3), true},
        {pow2(70), true},
        {f(nan), true},
        {f(0.0), false},
        {f(-0.0), false},
        {c(0, nan), true},
        {c(0, 0), false},
        {frac(0, 1), false},
        {frac(1, 3), true},
        {s("0"), true},
        {s(""), false},
        {list({i(0)}), true},
        {list({}), false},
        {tuple({}), false},
        {new_dict_value({}), false},
        {set({}), false},
    };
    for (const auto& [value, truthy] : cases) EXPECT_EQ(is_truthy(value), truthy) << repr_value(value);
}

TEST(Iteration, CollectsItemsKeysAndCharacters) {
    // Unwraps the result unchecked, so it is only for values that can be iterated; the refusal is
    // tested apart below.
    const auto items = [](const PyValue& v) { return repr_value(list(*iterate_value(v))); };
    EXPECT_EQ(items(s("aé€")), "['a', 'é', '€']");
    EXPECT_EQ(items(tuple({i(1), s("x")})), "[1, 'x']");
    EXPECT_EQ(items(new_dict_value({{s("k"), i(1)}, {s("j"), i(2)}})), "['k', 'j']");
    const Expected<std::vector<PyValue>, PyErr> none = iterate_value(i(3));
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error().kind, PyErrKind::Type);
    EXPECT_EQ(none.error().message, "object is not iterable");
}

// 5000000 characters pass the cap of 4194304 items. The second text has 2200000 two-byte letters,
// 4400000 bytes, so a check on the byte length alone would refuse it wrongly.
TEST(Iteration, AVeryLongTextIsRefusedBeforeItsCharactersAreBoxed) {
    const Expected<std::vector<PyValue>, PyErr> items = iterate_value(s(std::string(5000000, 'a')));
    ASSERT_FALSE(items);
    EXPECT_EQ(items.error().kind, PyErrKind::Unsupported);
    EXPECT_EQ(items.error().message, "a list beyond 4194304 items");
    // Multi-byte characters count once each: more bytes than the cap, fewer characters.
    std::string accents;
    for (int k = 0; k < 2200000; ++k) accents += "é";
    EXPECT_EQ(iterate_value(s(accents))->size(), 2200000u);
}

TEST(Iteration, AListLoopSeesItemsAppendedDuringTheLoop) {
    PyValue a = list({i(1), i(2)});
    ValueIter it = *value_iter(a);
    std::vector<std::int64_t> seen;
    while (std::optional<PyValue> item = value_iter_next(it)) {
        seen.push_back(item->as_int());
        // Appending on the first item only keeps the loop finite. The write mark also shows that
        // the iterator holds no read mark between steps, since that would stop the write.
        if (item->as_int() == 1) {
            ListBox& box = a.box_as<ListBox>();
            const WriteMark mark(box.guard);
            box.items.push_back(i(3));
        }
    }
    EXPECT_EQ(seen, (std::vector<std::int64_t>{1, 2, 3}));
}

// The tuple is a temporary that ends with this statement, so the iterator must keep the items
// alive itself. Once finished, it keeps answering that nothing is left.
TEST(Iteration, ATupleLoopHandsOutTheCollectedItems) {
    ValueIter it = *value_iter(tuple({i(1), i(2)}));
    EXPECT_EQ(value_iter_next(it)->as_int(), 1);
    EXPECT_EQ(value_iter_next(it)->as_int(), 2);
    EXPECT_FALSE(value_iter_next(it));
    EXPECT_FALSE(value_iter_next(it));
}

// A float is refused even when it is whole, as 1.0 is, and with a different kind from an integer
// that is too large.
TEST(IntegerArgument, AcceptsBoolsAndIntsOnly) {
    EXPECT_EQ(*value_to_i64(b(true)), 1);
    EXPECT_EQ(*value_to_i64(i(-7)), -7);
    const Expected<std::int64_t, PyErr> big_value = value_to_i64(pow2(70));
    EXPECT_EQ(big_value.error().kind, PyErrKind::Unsupported);
    EXPECT_EQ(big_value.error().message, "an integer beyond 64 bits");
    const Expected<std::int64_t, PyErr> float_value = value_to_i64(f(1.0));
    EXPECT_EQ(float_value.error().kind, PyErrKind::Type);
    EXPECT_EQ(float_value.error().message, "an integer is required");
}

// The message is quoted with its inner quotes escaped; an empty one leaves just the kind, without
// brackets.
TEST(PyErr, DebugTextQuotesTheMessage) {
    EXPECT_EQ(debug_text(PyErr{PyErrKind::Value, "bad \"x\""}), "Value(\"bad \\\"x\\\"\")");
    EXPECT_EQ(debug_text(PyErr{PyErrKind::ZeroDivision, ""}), "ZeroDivision");
}

}  // namespace
}  // namespace ov
