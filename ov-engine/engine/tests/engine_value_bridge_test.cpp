// Runtime values as answer JSON, and a procedure written against the runtime's API the way
// the compiled capabilities are: inputs read with get, a result dict built and rounded to
// 12 significant digits through items, a list grown with append.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "base/lib/json_value.h"
#include "base/num/parse_float_text.h"
#include "engine/solve/value_bridge.h"
#include "runtime/py/function.h"
#include "runtime/py/regex_box.h"
#include "runtime/pybuiltins/builtins.h"
#include "runtime/pyfmt/format_value.h"
#include "runtime/pymethods/method_call.h"
#include "runtime/pympf/mpf.h"
#include "runtime/pyoperators/arithmetic.h"
#include "runtime/pyoperators/item_access.h"
#include "runtime/pyoperators/iteration.h"
#include "runtime_test/py_test_values.h"
#include "symbolic/sym/sym.h"

namespace ov {
namespace {

using namespace test;

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

std::string json_of(const PyValue& v) { return write_json(value_to_json(v)); }

TEST(ValueToJson, Floats) {
    EXPECT_EQ(json_of(f(-0.0)), "0.0");
    EXPECT_EQ(json_of(f(2.0)), "2.0");
    EXPECT_EQ(json_of(f(0.1)), "0.1");
    EXPECT_EQ(json_of(f(NaN)), "null");
    EXPECT_EQ(json_of(f(INF)), "null");
    EXPECT_EQ(json_of(f(-INF)), "null");
    EXPECT_EQ(json_of(c(NaN, 1.0)), "{\"re\":null,\"im\":1.0}");
    EXPECT_EQ(json_of(c(-0.0, 2.5)), "{\"re\":0.0,\"im\":2.5}");
    EXPECT_EQ(json_of(frac(1, 4)), "0.25");
    EXPECT_EQ(json_of(frac(-1, 3)), "-0.3333333333333333");
    MpfNumber x(64);
    mpfr_set_d(x.get(), -0.0, MPFR_RNDN);
    EXPECT_EQ(json_of(new_mpf_value(x)), "0.0");
    mpfr_set_d(x.get(), 1.5, MPFR_RNDN);
    EXPECT_EQ(json_of(new_mpf_value(x)), "1.5");
}

TEST(ValueToJson, IntegersKeepEveryDigitUpToTheLimit) {
    EXPECT_EQ(json_of(i(-42)), "-42");
    EXPECT_EQ(json_of(b(true)), "true");
    EXPECT_EQ(json_of(PyValue()), "null");
    const std::string seventy = "1234567890123456789012345678901234567890123456789012345678901234567890";
    EXPECT_EQ(json_of(big(seventy)), seventy);
    EXPECT_EQ(json_of(big("-" + seventy)), "-" + seventy);
    EXPECT_EQ(json_of(big("1" + std::string(4300, '0'))), "null");
}

TEST(ValueToJson, Containers) {
    EXPECT_EQ(json_of(tuple({i(1), s("a")})), "[1,\"a\"]");
    EXPECT_EQ(json_of(set({i(3), i(1), i(2)})), "[3,1,2]");
    EXPECT_EQ(json_of(list({list({}), new_dict_value({})})), "[[],{}]");
    EXPECT_EQ(json_of(new_dict_value({{i(1), f(2.5)}, {s("1"), i(3)}})), "{\"1\":3}");
    EXPECT_EQ(json_of(new_dict_value({{s("b"), i(1)}, {f(0.5), list({f(-0.0), f(NaN)})}, {PyValue(), i(2)}})),
              "{\"b\":1,\"0.5\":[0.0,null],\"None\":2}");
    EXPECT_EQ(json_of(s("h\xc3\xa9\"llo")), "\"h\xc3\xa9\\\"llo\"");
}

TEST(ValueToJson, KindsWithoutAJsonForm) {
    EXPECT_EQ(json_of(new_function_value([](std::span<const PyValue>) -> PyResult { return PyValue(); })), "null");
    EXPECT_EQ(json_of(PyValue::adopt(PyTag::Pattern, new PatternBox("a"))), "null");
}

TEST(ValueToJson, SymbolicValues) {
    EXPECT_EQ(json_of(new_expr_value(expr_number(mpq_class(1, 2)))), "0.5");
    EXPECT_EQ(json_of(new_expr_value(Expr{ExprKind::Pi, 0, nullptr, nullptr})), "3.141592653589793");
    EXPECT_EQ(json_of(new_expr_value(expr_symbol("x"))), "\"x\"");
    const Poly p{std::make_shared<const std::string>("x"), {mpq_class(1), mpq_class(0), mpq_class(2)}, {}};
    EXPECT_EQ(value_to_json(new_poly_value(p)), JsonValue::string(expr_to_string(poly_to_expr(p))));
    const Poly constant{std::make_shared<const std::string>("x"), {mpq_class(3)}, {}};
    EXPECT_EQ(json_of(new_poly_value(constant)), "\"3\"");
}

TEST(ValueToJson, AListThatHoldsItselfEnds) {
    const PyValue l = list({i(1)});
    ASSERT_TRUE(call_method(l, "append", std::vector<PyValue>{l}));
    const std::string text = json_of(l);
    EXPECT_EQ(text.substr(0, 7), "[1,[1,[");
    EXPECT_NE(text.find("null"), std::string::npos);
    ASSERT_TRUE(call_method(l, "clear", {}));  // breaks the cycle so the list is freed
}

TEST(ValueFromInput, EachVariant) {
    EXPECT_EQ(repr_value(value_from_input(TypedInput(2.0))), "2.0");
    EXPECT_EQ(repr_value(value_from_input(TypedInput(std::int64_t{-7}))), "-7");
    EXPECT_EQ(repr_value(value_from_input(TypedInput(std::string("h\xc3\xa9")))), "'h\xc3\xa9'");
    EXPECT_EQ(repr_value(value_from_input(TypedInput(true))), "True");
    EXPECT_EQ(repr_value(value_from_input(TypedInput(std::vector<double>{1.0, 2.5}))), "[1.0, 2.5]");
    EXPECT_EQ(repr_value(value_from_input(TypedInput(std::vector<InputEdge>{{"A", "B", 2.0}, {"B", "C", {}}}))),
              "[('A', 'B', 2.0), ('B', 'C')]");
}

TEST(ValueFromInput, MatrixRowsAreListsOfTheirOwn) {
    const PyValue m = value_from_input(TypedInput(InputMatrix{{1, 2}, {3, 4}}));
    EXPECT_EQ(repr_value(m), "[[1.0, 2.0], [3.0, 4.0]]");
    const PyResult first = get_item(m, i(0));
    ASSERT_TRUE(set_item(*first, i(0), f(9.0)));
    EXPECT_EQ(repr_value(m), "[[9.0, 2.0], [3.0, 4.0]]");
    const PyValue again = value_from_input(TypedInput(InputMatrix{{1, 2}, {3, 4}}));
    EXPECT_EQ(repr_value(again), "[[1.0, 2.0], [3.0, 4.0]]");
}

// --- A procedure in the style of the compiled capabilities ---

PyValue key(const char* name) { return new_str_value(name); }

// Every float of the result dict rounded to 12 significant digits, negative zero cleared.
PyResult round_results(const PyValue& result) {
    const PyResult pairs = call_method(result, "items", {});
    if (!pairs) return pairs;
    const Expected<std::vector<PyValue>, PyErr> listed = iterate_value(*pairs);
    for (const PyValue& pair : *listed) {
        const PyResult name = get_item(pair, i(0));
        const PyResult value = get_item(pair, i(1));
        if (!value->is(PyTag::Float)) continue;
        const Expected<std::string, PyErr> text = format_value(*value, ".12g");
        if (!text) return fail(text.error());
        const double rounded = *parse_float_text(*text);
        const auto stored = set_item(result, *name, PyValue::from_float(rounded == 0.0 ? 0.0 : rounded));
        if (!stored) return fail(stored.error());
    }
    return result;
}

PyResult kinetic_energy(const PyValue& inputs) {
    const PyResult mass = call_method(inputs, "get", std::vector<PyValue>{key("mass")});
    const PyResult speed = call_method(inputs, "get", std::vector<PyValue>{key("speed"), f(0.0)});
    const PyResult half_m = binary_mul(f(0.5), *mass);
    if (!half_m) return half_m;
    const PyResult half_mv = binary_mul(*half_m, *speed);
    const PyResult energy = binary_mul(*half_mv, *speed);
    const PyResult momentum = binary_mul(*mass, *speed);

    const PyValue notes = new_list_value({});
    const PyResult appended =
        call_method(notes, "append", std::vector<PyValue>{key("kinetic energy from mass and speed")});
    if (!appended) return appended;
    const PyValue result = new_dict_value({});
    set_item(result, key("kinetic_energy"), *energy);
    set_item(result, key("momentum"), *momentum);
    set_item(result, key("mass"), *mass);
    set_item(result, key("drift"), f(-1e-30 * 0.0));
    set_item(result, key("count"), *builtin_len(notes));
    set_item(result, key("notes"), notes);
    return round_results(result);
}

TEST(ComputeFunction, BuildsRoundsAndReadsBackItsResult) {
    const PyValue inputs = new_dict_value({{key("mass"), f(3.0)}, {key("speed"), f(4.1)}});
    const PyResult result = kinetic_energy(inputs);
    ASSERT_TRUE(result) << result.error().message;

    EXPECT_EQ(repr_value(*call_method(*result, "get", std::vector<PyValue>{key("kinetic_energy")})), "25.215");
    EXPECT_EQ(json_of(*result),
              "{\"kinetic_energy\":25.215,\"momentum\":12.3,\"mass\":3.0,\"drift\":0.0,\"count\":1,"
              "\"notes\":[\"kinetic energy from mass and speed\"]}");
}

TEST(ComputeFunction, ReportsAMissingInputAsATypeError) {
    const PyResult result = kinetic_energy(new_dict_value({{key("speed"), f(4.1)}}));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, PyErrKind::Type);
}

}  // namespace
}  // namespace ov
