// len, abs, sum and min/max: lengths in characters, magnitudes by kind, the exact, the
// compensated float and the generic phases of sum, and the tie rules of min and max.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/py/work_budget.h"
#include "runtime/pybuiltins/builtins.h"
#include "runtime/pympf/mpf.h"
#include "runtime_test/py_test_values.h"
#include "symbolic/sym/sym.h"

namespace ov {
namespace {

using namespace test;

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

PyValue tenths(int n) {
    std::vector<PyValue> items(static_cast<std::size_t>(n), f(0.1));
    return list(std::move(items));
}

TEST(BuiltinLen, CountsCharactersItemsAndPairs) {
    EXPECT_EQ(shown(builtin_len(s("h\xc3\xa9llo"))), "5");
    EXPECT_EQ(shown(builtin_len(s(""))), "0");
    EXPECT_EQ(shown(builtin_len(list({i(1), i(2)}))), "2");
    EXPECT_EQ(shown(builtin_len(tuple({}))), "0");
    EXPECT_EQ(shown(builtin_len(set({i(1)}))), "1");
    EXPECT_EQ(shown(builtin_len(new_dict_value({{s("a"), i(1)}}))), "1");
    for (const PyValue& v : {PyValue(), b(true), i(1), f(1.0), pow2(70), frac(1, 2)})
        EXPECT_TRUE(fails_with(builtin_len(v), PyErrKind::Type, "object has no len()")) << repr_value(v);
}

TEST(BuiltinAbs, MagnitudeByKind) {
    const struct {
        PyValue v;
        const char* expected;
    } cases[] = {
        {i(std::numeric_limits<std::int64_t>::min()), "9223372036854775808"},
        {i(-5), "5"},
        {b(true), "1"},
        {big("-9223372036854775809"), "9223372036854775809"},
        {f(-0.0), "0.0"},
        {f(-2.5), "2.5"},
        {c(3, 4), "5.0"},
        {c(INF, NaN), "inf"},
        {c(NaN, -INF), "inf"},
        {c(NaN, 1), "nan"},
        {frac(-1, 2), "Fraction(1, 2)"},
    };
    for (const auto& item : cases) EXPECT_EQ(shown(builtin_abs(item.v)), item.expected) << repr_value(item.v);
    EXPECT_TRUE(std::isnan(builtin_abs(f(NaN))->as_float()));
    EXPECT_TRUE(fails_with(builtin_abs(c(1.5e308, 1.5e308)), PyErrKind::Overflow));
    EXPECT_TRUE(fails_with(builtin_abs(s("x")), PyErrKind::Type, "unsupported operand for abs"));
    EXPECT_TRUE(fails_with(builtin_abs(list({})), PyErrKind::Type, "unsupported operand for abs"));
}

TEST(BuiltinAbs, MpfGivesAFloat) {
    MpfNumber x(64);
    mpfr_set_d(x.get(), -2.5, MPFR_RNDN);
    const PyResult r = builtin_abs(new_mpf_value(x));
    ASSERT_TRUE(r->is(PyTag::Float));
    EXPECT_EQ(r->as_float(), 2.5);
}

TEST(BuiltinSum, ExactFloatAndGenericPhases) {
    const struct {
        PyValue iterable;
        std::optional<PyValue> start;
        const char* expected;
    } cases[] = {
        {list({i(1), i(2), i(3)}), {}, "6"},
        {list({pow2(63), i(1)}), {}, "9223372036854775809"},
        {list({i(1), f(2.5), i(3)}), {}, "6.5"},
        {tenths(10), {}, "1.0"},
        {list({f(1e100), f(1.0), f(-1e100)}), {}, "1.0"},
        {list({}), f(5.0), "5.0"},
        {list({}), {}, "0"},
        {list({s("a"), s("b")}), s(""), "'ab'"},
        {list({list({i(1)}), list({i(2)})}), list({}), "[1, 2]"},
        {list({i(1), frac(1, 2)}), {}, "Fraction(3, 2)"},
        {list({c(1, 1), f(1.0)}), {}, "(2+1j)"},
        {list({f(0.5), c(0, 1)}), {}, "(0.5+1j)"},
        {list({b(true), b(true)}), {}, "2"},
        {tuple({f(INF), f(1.0)}), {}, "inf"},
        {set({i(2), f(0.25)}), {}, "2.25"},
    };
    for (const auto& item : cases)
        EXPECT_EQ(shown(builtin_sum(item.iterable, item.start)), item.expected) << repr_value(item.iterable);
}

TEST(BuiltinSum, Failures) {
    EXPECT_TRUE(fails_with(builtin_sum(i(3)), PyErrKind::Type, "object is not iterable"));
    EXPECT_TRUE(fails_with(builtin_sum(list({i(1), s("a")})), PyErrKind::Type, "unsupported operand for +"));
    EXPECT_TRUE(fails_with(builtin_sum(list({f(1.0), pow2(1100)})), PyErrKind::Overflow));
}

TEST(BuiltinSum, FloatPhaseTakesNoWorkSteps) {
    const std::uint64_t before = WORK_STEPS;
    ASSERT_TRUE(builtin_sum(tenths(50), f(0.0)));
    EXPECT_EQ(WORK_STEPS, before);
    ASSERT_TRUE(builtin_sum(list({i(1), i(2), i(3)})));
    EXPECT_EQ(WORK_STEPS, before + 3);
}

TEST(BuiltinMinMax, TiesKeepTheEarlierCandidate) {
    const PyValue two[] = {i(3), i(1)};
    EXPECT_EQ(shown(builtin_min_max(two, false)), "1");
    EXPECT_EQ(shown(builtin_min_max(two, true)), "3");
    const PyValue ties[] = {list({i(2), f(2.0)})};
    EXPECT_EQ(shown(builtin_min_max(ties, true)), "2");
    EXPECT_EQ(shown(builtin_min_max(ties, false)), "2");
    const PyValue float_first[] = {f(2.0), i(2)};
    EXPECT_EQ(shown(builtin_min_max(float_first, true)), "2.0");
    const PyValue chars[] = {s("bca")};
    EXPECT_EQ(shown(builtin_min_max(chars, true)), "'c'");
    EXPECT_EQ(shown(builtin_min_max(chars, false)), "'a'");
}

TEST(BuiltinMinMax, NanIsNeverTakenNorReplaced) {
    const PyValue nan_later[] = {list({i(1), f(NaN), i(3)})};
    EXPECT_EQ(shown(builtin_min_max(nan_later, true)), "3");
    EXPECT_EQ(shown(builtin_min_max(nan_later, false)), "1");
    const PyValue nan_first[] = {list({f(NaN), i(1), i(3)})};
    EXPECT_EQ(shown(builtin_min_max(nan_first, true)), "nan");
    EXPECT_EQ(shown(builtin_min_max(nan_first, false)), "nan");
}

TEST(BuiltinMinMax, Failures) {
    const PyValue empty[] = {list({})};
    EXPECT_TRUE(fails_with(builtin_min_max(empty, false), PyErrKind::Value, "min() arg is an empty sequence"));
    EXPECT_TRUE(fails_with(builtin_min_max(empty, true), PyErrKind::Value, "max() arg is an empty sequence"));
    const PyValue mixed[] = {i(1), s("a")};
    EXPECT_TRUE(fails_with(builtin_min_max(mixed, false), PyErrKind::Type, "'<' not supported"));
    const PyValue scalar[] = {i(1)};
    EXPECT_TRUE(fails_with(builtin_min_max(scalar, true), PyErrKind::Type, "object is not iterable"));
}

TEST(BuiltinMinMax, EachComparisonIsAWorkStep) {
    const PyValue items[] = {list({i(4), i(2), i(9), i(1)})};
    const std::uint64_t before = WORK_STEPS;
    ASSERT_TRUE(builtin_min_max(items, true));
    EXPECT_EQ(WORK_STEPS, before + 3);
}

}  // namespace
}  // namespace ov
