// Symbolic work that the size of its input does not bound ends in bounded time with an error
// value: expansions past their work, trees nested past the height limit, exact values past the
// size limit. Numbers beyond the range of doubles evaluate to nan.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "runtime/py/limits.h"
#include "runtime/py/sym_interface.h"
#include "runtime/py/work_budget.h"
#include "runtime/pyfmt/text_form.h"
#include "runtime/pymethods/method_call.h"
#include "runtime/pyoperators/arithmetic.h"
#include "runtime/pyoperators/compare.h"
#include "runtime/pyoperators/power_mod.h"
#include "runtime_test/bounded_time.h"
#include "runtime_test/py_test_values.h"

namespace ov {
namespace {

using namespace test;

PyValue S(const std::string& text) { return *sympy_call("S", {s(text)}); }
PyValue S(const PyValue& v) { return *sympy_call("S", {v}); }
PyResult call(const PyValue& receiver, std::string_view name, std::vector<PyValue> args) {
    return call_method(receiver, name, args);
}
PyValue ten_to(std::int64_t n) { return *binary_pow(i(10), i(n)); }

TEST(SymBoundedWork, ExpansionsPastTheirWorkAreValueErrors) {
    const char* const too_large[] = {
        "(x+y+z+t+1)**16*(x+y+z+t+2)**16",
        "(x+y+z+t+1)**30",
        "(x+y+z+1)**64",
        "(123456789012345678901234567890123456789*x + y + 1)**64",
    };
    for (const char* text : too_large) {
        const PyResult r = timed(text, [&] { return call(S(text), "expand", {}); });
        EXPECT_TRUE(fails_with(r, PyErrKind::Value, "the expansion is too large")) << text << ": " << shown(r);
    }
    EXPECT_EQ(shown(call(S("(x + 1)**64"), "expand", {})).substr(0, 21), "x**64 + 64*x**63 + 20");
    EXPECT_TRUE(call(S("(x + y + 1)**40"), "expand", {}));
}

// Products and powers of polynomials whose size would grow past memory or minutes of work.
TEST(SymBoundedWork, PolynomialProductsPastTheirWorkAreValueErrors) {
    const PyValue x = *sympy_call("Poly", {S("x"), s("x")});
    const PyValue high = *binary_pow(x, i(512));
    const PyValue wide =
        *sympy_call("Poly", {*binary_add(*binary_mul(*binary_pow(i(10), i(1'000'000)), S("x")), i(1)), s("x")});
    const std::vector<std::pair<const char*, std::function<PyResult()>>> cases = {
        {"(x**512)**512", [&] { return binary_pow(high, i(512)); }},
        {"(10**1000000*x + 1)**512", [&] { return binary_pow(wide, i(512)); }},
        {"(10**1000000*x + 1)*(10**1000000*x + 1)*...",
         [&] {
             PyResult product = wide;
             for (int k = 0; k < 8 && product; ++k) product = binary_mul(*product, *product);
             return product;
         }},
        {"Poly((((((x+1)**2+1)**4+1)**6+1)**8+1)**10, x)",
         [&] {
             return sympy_call("Poly", {S("(((((x+1)**2+1)**4+1)**6+1)**8+1)**10"), s("x")});
         }},
        {"x + (((((x+1)**2+1)**4+1)**6+1)**8+1)**10 as a polynomial in x",
         [&] { return binary_add(x, S("(((((x+1)**2+1)**4+1)**6+1)**8+1)**10")); }},
    };
    for (const auto& [name, run] : cases)
        EXPECT_TRUE(fails_with(timed(name, run), PyErrKind::Value, "the polynomial product is too large")) << name;
    EXPECT_TRUE(binary_mul(high, high));
    EXPECT_EQ(shown(sympy_call("Poly", {S("((x+1)**2+1)**4"), s("x")})),
              "Poly(x**8 + 8*x**7 + 32*x**6 + 80*x**5 + 136*x**4 + 160*x**3 + 128*x**2 + 64*x + 16, x, domain='QQ')");
}

TEST(SymBoundedWork, ExpansionCountsAgainstTheThreadsWorkLimit) {
    const PyValue power = S("(x + y + 1)**8");
    begin_work_allowance(100);
    const PyResult r = call(power, "expand", {});
    EXPECT_TRUE(end_work_allowance());
    EXPECT_TRUE(fails_with(r, PyErrKind::Value, "the expansion is too large")) << shown(r);
    EXPECT_TRUE(call(power, "expand", {}));
}

// A loop in code nests one function inside the next; past the height limit the nesting is
// refused, and every tree operation works on the tallest trees allowed.
TEST(SymBoundedWork, DeepTreesEndWithAnError) {
    PyValue e = S("x");
    PyResult nested = e;
    int levels = 0;
    for (; levels < 100'000 && nested; ++levels) {
        e = *nested;
        nested = sympy_call(levels % 2 ? "sin" : "cos", {e});
    }
    EXPECT_TRUE(fails_with(nested, PyErrKind::Unsupported, "an expression nested deeper than 250 levels"))
        << shown(nested);
    EXPECT_EQ(levels, 250);

    PyValue tall = S("x");
    for (int k = 0; k < 240; ++k) tall = *sympy_call("sin", {tall});
    const std::vector<std::pair<const char*, std::function<PyResult()>>> operations = {
        {"repr", [&] { return PyResult(s(repr_value(tall))); }},
        {"diff",
         [&] {
             return sympy_call("diff", {tall, s("x")});
         }},
        {"subs",
         [&] {
             return call(tall, "subs", {s("x"), i(1)});
         }},
        {"N",
         [&] {
             return sympy_call("N", {*call(tall, "subs", {s("x"), i(1)})});
         }},
        {"expand", [&] { return call(tall, "expand", {}); }},
    };
    for (const auto& [name, run] : operations) EXPECT_TRUE(timed(name, run)) << name;
    EXPECT_NEAR(sympy_call("N", {*call(tall, "subs", {s("x"), i(1)})})->as_float(), 0.110491711, 1e-9);
    double slope = 1.0;  // d/dx of sin applied 240 times, at x = 1: the product of the cosines
    double inner = 1.0;
    for (int k = 0; k < 240; ++k) {
        slope *= std::cos(inner);
        inner = std::sin(inner);
    }
    const PyValue derivative = *sympy_call("diff", {tall, s("x")});
    EXPECT_NEAR(sympy_call("N", {*call(derivative, "subs", {s("x"), i(1)})})->as_float() / slope, 1.0, 1e-9);
    EXPECT_TRUE(fails_with(call(tall, "subs", {s("x"), tall}), PyErrKind::Unsupported,
                           "an expression nested deeper than 250 levels"));
}

// A loop in code that adds a tree to a function of itself builds 2n + 1 nodes with 2**n paths
// from the root; every operation works each shared subtree once, comparisons with a tree built
// apart included, and the text stops at the size limit of a str.
TEST(SymBoundedWork, SharedSubtreesAreWorkedOnce) {
    constexpr int STEPS = 30;
    PyValue e = S("x");
    PyValue built_apart = S("x");  // equal to e, sharing no node with it
    double at_one = 1.0;
    for (int k = 0; k < STEPS; ++k) {
        e = *binary_add(e, *sympy_call("sin", {e}));
        built_apart = *binary_add(built_apart, *sympy_call("sin", {built_apart}));
        at_one += std::sin(at_one);
    }
    const std::vector<std::pair<const char*, std::function<PyResult()>>> operations = {
        {"expand", [&] { return call(e, "expand", {}); }},
        {"subs",
         [&] {
             return call(e, "subs", {s("x"), i(1)});
         }},
        {"N",
         [&] {
             return sympy_call("N", {*call(e, "subs", {s("x"), i(1)})});
         }},
        {"has",
         [&] {
             return call(e, "has", {S("y"), S("sin(x + sin(x))")});
         }},
        {"repr", [&] { return PyResult(s(repr_value(e))); }},
        {"diff",
         [&] {
             return sympy_call("diff", {e, s("x")});
         }},
        {"Poly",
         [&] {
             return sympy_call("Poly", {e, s("x")});
         }},
        {"==", [&] { return PyResult(PyValue::from_bool(values_equal(e, built_apart))); }},
        {"-", [&] { return binary_sub(e, built_apart); }},
    };
    std::vector<PyResult> results;
    for (const auto& [name, run] : operations) results.push_back(timed(name, run));
    EXPECT_TRUE(results[0] && values_equal(*results[0], e)) << shown(results[0]);
    ASSERT_TRUE(results[2] && results[2]->is(PyTag::Float)) << shown(results[2]);
    EXPECT_NEAR(results[2]->as_float(), at_one, 1e-9 * at_one);
    EXPECT_EQ(shown(results[3]), "True");
    const std::string& text = results[4]->text();
    EXPECT_EQ(text.size(), MAX_STR_BYTES);
    EXPECT_EQ(text.substr(0, 24), "x + sin(x) + sin(x + sin");
    EXPECT_EQ(text.substr(text.size() - 3), "...");
    EXPECT_TRUE(results[5]) << shown(results[5]);
    EXPECT_TRUE(fails_with(results[6], PyErrKind::Other, "PolynomialError")) << shown(results[6]);
    EXPECT_EQ(shown(results[7]), "True");
    EXPECT_EQ(shown(results[8]), "0");
}

// Within a work allowance, every node visit of a walk over a tree is a step.
TEST(SymBoundedWork, WalksOverSharedSubtreesEndWithTheWorkAllowance) {
    PyValue e = S("x");
    for (int k = 0; k < 30; ++k) e = *binary_add(e, *sympy_call("sin", {e}));
    const std::vector<std::tuple<const char*, std::function<PyResult()>, PyErrKind, const char*>> cases = {
        {"expand", [&] { return call(e, "expand", {}); }, PyErrKind::Value, "the expansion is too large"},
        {"subs",
         [&] {
             return call(e, "subs", {s("x"), i(1)});
         },
         PyErrKind::Unsupported, "work limit"},
        {"has", [&] { return call(e, "has", {S("y")}); }, PyErrKind::Unsupported, "work limit"},
        {"diff",
         [&] {
             return sympy_call("diff", {e, s("x")});
         },
         PyErrKind::Value, "the derivative is too large"},
    };
    for (const auto& [name, run, kind, message] : cases) {
        begin_work_allowance(100);
        const PyResult r = timed(name, run);
        EXPECT_TRUE(end_work_allowance()) << name;
        EXPECT_TRUE(fails_with(r, kind, message)) << name << ": " << shown(r);
    }
}

// Every derivative of a product is a sum of products as long as the product: derivatives of
// sin applied many times to x grow by that factor each time, and are weighed before they are built.
TEST(SymBoundedWork, RepeatedDerivativesOfTallTreesAreValueErrors) {
    PyValue tall = S("x");
    for (int k = 0; k < 150; ++k) tall = *sympy_call("sin", {tall});
    const PyResult three = timed("diff(sin(...sin(x)), x, 3)", [&] {
        return sympy_call("diff", {tall, s("x"), i(3)});
    });
    EXPECT_TRUE(fails_with(three, PyErrKind::Value, "the derivative is too large")) << shown(three);
    const PyResult by_variables = timed("diff(sin(...sin(x)), x, x, x)", [&] {
        return sympy_call("diff", {tall, s("x"), s("x"), s("x")});
    });
    EXPECT_TRUE(fails_with(by_variables, PyErrKind::Value, "the derivative is too large")) << shown(by_variables);
    PyValue shorter = S("x");
    for (int k = 0; k < 100; ++k) shorter = *sympy_call("sin", {shorter});
    EXPECT_TRUE(sympy_call("diff", {shorter, s("x"), i(2)}));
}

TEST(SymBoundedWork, ExactValuesAndNumbersBeyondDoubles) {
    const PyValue poly_x = *sympy_call("Poly", {S("x"), s("x")});
    const PyValue power = *binary_pow(poly_x, i(512));
    EXPECT_TRUE(fails_with(call(power, "eval", {ten_to(8000)}), PyErrKind::Unsupported,
                           "an exact value of more than 4194304 bits"));
    EXPECT_EQ(shown(call(power, "eval", {i(10)})), "1" + std::string(512, '0'));

    PyResult squared = S(ten_to(1'000'000));
    for (int k = 0; k < 40 && squared; ++k) squared = binary_mul(*squared, *squared);
    EXPECT_TRUE(fails_with(squared, PyErrKind::Unsupported, "an exact value of more than 4194304 bits"));

    const PyResult n = sympy_call("N", {S(ten_to(400))});
    ASSERT_TRUE(n && n->is(PyTag::Float)) << shown(n);
    EXPECT_TRUE(std::isnan(n->as_float()));
    const PyValue big_slope = *sympy_call("Poly", {*binary_mul(ten_to(400), S("x")), s("x")});
    const PyResult at_two = call(big_slope, "eval", {f(2.0)});
    ASSERT_TRUE(at_two && at_two->is(PyTag::Float)) << shown(at_two);
    EXPECT_TRUE(std::isnan(at_two->as_float()));
}

}  // namespace
}  // namespace ov
