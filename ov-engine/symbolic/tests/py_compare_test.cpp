// Ordering, equality, identity and their errors.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/py/function.h"
#include "runtime/py/work_budget.h"
#include "runtime/pympf/mpf.h"
#include "runtime/pyoperators/compare.h"
#include "runtime_test/py_test_values.h"
#include "symbolic/sym/sym.h"

namespace ov {
namespace {

using namespace test;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Rounds x to nearest at MPF_OPERAND_BITS of precision. The finite values passed in these tables
// are powers of two, which any precision holds exactly, and a NaN stays a NaN.
PyValue mpf(double x) {
    MpfNumber n(MPF_OPERAND_BITS);
    mpfr_set_d(n.get(), x, MPFR_RNDN);
    return new_mpf_value(n);
}

// Sets only the kind and leaves the other fields at their defaults. The equality table uses it to
// show that two such nodes are equal, while two float NaNs are not.
PyValue expr_nan() {
    Expr e;
    e.kind = ExprKind::NaN;
    return new_expr_value(e);
}

// Folds value and error into one text, so that a table row can expect either. Only the error's
// message takes part, not its kind.
std::string outcome(const Expected<bool, PyErr>& r) {
    if (r) return *r ? "true" : "false";
    return "error " + r.error().message;
}

TEST(Ordering, LessThanAndLessEqual) {
    // The two columns together tell the relation: "true, true" is less, "false, true" is equal,
    // and "false, false" is greater or unordered. The 2**53 row expects equality with 2**53 + 1,
    // as if the integer were first rounded to a double: it lies halfway between two doubles and
    // goes to the even one, 2**53.
    const struct {
        PyValue a;
        PyValue b;
        const char* lt;
        const char* le;
    } cases[] = {
        {i(1), f(2.5), "true", "true"},
        {f(NaN), i(1), "false", "false"},
        {i(1), f(NaN), "false", "false"},
        {list({f(NaN)}), list({i(1)}), "error nan", "error nan"},
        {pow2(70), f(NaN), "error nan", "error nan"},
        {frac(1, 2), f(NaN), "error nan", "error nan"},
        {frac(1, 2), f(Inf), "true", "true"},
        {f(-Inf), pow2(70), "true", "true"},
        {f(9007199254740992.0), big("9007199254740993"), "false", "true"},
        {pow2(64), f(18446744073709551616.0), "false", "true"},
        {set({i(1), i(2)}), set({i(1), i(2)}), "false", "true"},
        {set({i(1)}), set({i(1), i(2)}), "true", "true"},
        {set({i(1)}), list({i(1)}), "error unsupported operand for <", "error unsupported operand for <="},
        {s("abc"), s("abd"), "true", "true"},
        {s("ab"), s("abc"), "true", "true"},
        {s("é"), s("z"), "false", "false"},
        {list({i(1)}), tuple({i(1)}), "error '<' not supported", "error '<' not supported"},
        {PyValue(), i(1), "error '<' not supported", "error '<' not supported"},
        {i(1), s("a"), "error '<' not supported", "error '<' not supported"},
        {pow2(70), s("a"), "error unsupported operand for <", "error unsupported operand for <"},
        {tuple({i(1), i(2)}), tuple({i(1), i(3)}), "true", "true"},
        {list({i(1), i(2)}), list({i(1)}), "false", "false"},
        {b(true), i(1), "false", "true"},
        {mpf(NaN), i(1), "false", "false"},
        {mpf(1.0), s("a"), "false", "error nan or not a number"},
        {mpf(1.0), f(2.0), "true", "true"},
        {mpf(2.0), pow2(70), "true", "true"},
        {c(1, 0), c(2, 0), "error '<' not supported", "error '<' not supported"},
    };
    for (const auto& [a, b, lt, le] : cases) {
        EXPECT_EQ(outcome(less_than(a, b)), lt) << repr_value(a) << " < " << repr_value(b);
        EXPECT_EQ(outcome(less_equal(a, b)), le) << repr_value(a) << " <= " << repr_value(b);
    }
}

TEST(Equality, FollowsTheRuntimeRules) {
    // A function value is unequal even to itself, so the row below passes the same value on both
    // sides.
    const PyValue fn = new_function_value([](std::span<const PyValue>) -> PyResult { return PyValue(); });
    const PyValue same_list = list({i(1)});
    // Integers within 64 bits and larger ones differ against floats: 2**53 + 1 equals the double
    // 2**53, but 2**64 + 1 does not equal the double 2**64. Likewise 0.5 is exactly 1/2, while the
    // double nearest to 0.1 is not exactly 1/10.
    const struct {
        PyValue a;
        PyValue b;
        bool equal;
    } cases[] = {
        {i(9007199254740993), f(9007199254740992.0), true},
        {bigint_to_value(mpz_class("18446744073709551617", 10)), f(18446744073709551616.0), false},
        {pow2(64), f(18446744073709551616.0), true},
        {c(1, 0), i(1), true},
        {f(0.5), frac(1, 2), true},
        {f(0.1), frac(1, 10), false},
        {f(NaN), f(NaN), false},
        {fn, fn, false},
        {new_dict_value({{s("a"), i(1)}, {s("b"), i(2)}}), new_dict_value({{s("b"), i(2)}, {s("a"), i(1)}}), true},
        {new_dict_value({{s("a"), i(1)}}), new_dict_value({{s("a"), i(2)}}), false},
        {list({i(1)}), tuple({i(1)}), false},
        {set({i(1), i(2)}), set({i(2), i(1)}), true},
        {PyValue(), PyValue(), true},
        {PyValue(), i(0), false},
        {b(true), i(1), true},
        {s("a"), s("a"), true},
        {same_list, same_list, true},
        {mpf(0.5), frac(1, 2), true},
        {frac(1, 2), mpf(0.5), true},
        {new_expr_value(expr_number(2)), i(2), true},
        {new_expr_value(expr_symbol("x")), new_expr_value(expr_symbol("x")), true},
        {expr_nan(), expr_nan(), true},
        {pow2(70), s("a"), false},
    };
    // values_equal returns a plain bool, so operands that cannot be ordered, such as 2**70 and
    // "a", are simply unequal here and give no error.
    for (const auto& [a, b, equal] : cases)
        EXPECT_EQ(values_equal(a, b), equal) << repr_value(a) << " == " << repr_value(b);
}

TEST(Identity, SmallIntsAndSharedBoxes) {
    const PyValue a = list({});
    // Integers from -5 to 256 count as one shared object, as in CPython; 257 is the first value
    // past that range.
    EXPECT_TRUE(is_same(i(256), i(256)));
    EXPECT_TRUE(is_same(i(-5), i(-5)));
    EXPECT_FALSE(is_same(i(257), i(257)));
    EXPECT_FALSE(is_same(f(1.0), f(1.0)));
    EXPECT_TRUE(is_same(a, a));
    EXPECT_FALSE(is_same(list({}), list({})));
    EXPECT_TRUE(is_same(PyValue(), PyValue()));
    // True equals 1 by value, but the two are different objects.
    EXPECT_FALSE(is_same(b(true), i(1)));
}

TEST(Ordering, CountsOneStepEachButEqualityNone) {
    // The counter may already hold steps from earlier work, so only the difference is checked: one
    // step for each of the two orderings and none for the equality.
    const std::uint64_t before = WORK_STEPS;
    (void)less_than(i(1), i(2));
    (void)less_equal(i(1), i(2));
    (void)values_equal(i(1), i(2));
    EXPECT_EQ(WORK_STEPS - before, 2u);
}

// A list holding itself, or a very deep chain: comparisons stop at the depth limit.
TEST(Nesting, SelfContainingAndDeepContainersStopCleanly) {
    PyValue a = list({});
    PyValue b = list({});
    // The pushed copy refers to the same box, so each list becomes its own only item. Comparing a
    // with b then leads to comparing a with b again, without end.
    a.box_as<ListBox>().items.push_back(a);
    b.box_as<ListBox>().items.push_back(b);
    // Equality has no way to report the depth limit, so it answers false; compare_values returns
    // an error instead.
    EXPECT_FALSE(values_equal(a, b));
    const Expected<Order, PyErr> order = compare_values(a, b);
    ASSERT_FALSE(order);
    EXPECT_EQ(order.error().kind, PyErrKind::Unsupported);
    EXPECT_EQ(order.error().message, "a nesting beyond 200 levels");
    // Emptying the lists breaks the reference cycles, which would otherwise keep both boxes alive.
    a.box_as<ListBox>().items.clear();
    b.box_as<ListBox>().items.clear();

    PyValue deep_a = i(0);
    PyValue deep_b = i(0);
    // Both chains have the same shape and the same 0 at the bottom, so the false below comes from
    // the depth limit and not from a difference.
    for (int depth = 0; depth < 100000; ++depth) {
        deep_a = tuple({deep_a});
        deep_b = tuple({deep_b});
    }
    EXPECT_FALSE(values_equal(deep_a, deep_b));
    // This checks that the result holds an error, not that it holds some particular Order.
    EXPECT_FALSE(compare_values(deep_a, deep_b));
}

TEST(CompareExact, InfinitiesAndNonNumbers) {
    EXPECT_EQ(*compare_exact(frac(1, 2), f(Inf)), Order::Less);
    EXPECT_EQ(*compare_exact(f(-Inf), pow2(70)), Order::Less);
    // A NaN gives the value Unordered here, while less_than turns the same pair into the error
    // "nan".
    EXPECT_EQ(*compare_exact(pow2(70), f(NaN)), Order::Unordered);
    EXPECT_EQ(compare_exact(pow2(70), s("a")).error().message, "unsupported operand for <");
}

}  // namespace
}  // namespace ov
