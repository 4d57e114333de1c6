// The expression reader end to end through the function S: what people type, the numbers
// it reads, and every refusal with its message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/py/sym_interface.h"
#include "runtime_test/py_test_values.h"

namespace ov {
namespace {

using namespace test;

// The printed expression S reads from the text, or the message of its Value error.
std::string read(const std::string& text) {
    const PyResult r = sympy_call("S", {s(text)});
    if (r) return repr_value(*r);
    EXPECT_EQ(r.error().kind, PyErrKind::Value) << text;
    return "error: " + r.error().message;
}

struct ReadCase {
    std::string text;
    std::string read;
};

void expect_reads(const std::vector<ReadCase>& cases) {
    for (const ReadCase& c : cases) EXPECT_EQ(read(c.text), c.read) << c.text;
}

std::string repeated(const std::string& piece, int times, const std::string& joint) {
    std::string out;
    for (int k = 0; k < times; ++k) out += (k ? joint : "") + piece;
    return out;
}

const std::string USES = " (this capability uses x, y, z, t)";

TEST(Sympify, WhatPeopleType) {
    expect_reads({
        {"x", "x"},
        {"2x", "2*x"},
        {"x^2+3x+1", "x**2 + 3*x + 1"},
        {"2x(x+1)", "2*x*(x + 1)"},
        {"(x+1)(x-1)", "(x - 1)*(x + 1)"},
        {"(x) 2", "2*x"},
        {"xy", "x*y"},
        {"xyz(t)", "t*x*y*z"},
        {"pi(2)", "2*pi"},
        {"2ex", "2*E*x"},
        {"2e", "2*E"},
        {"3sin(x)", "3*sin(x)"},
        {"x²+y³", "y**3 + x**2"},
        {"2·x", "2*x"},
        {"2×x", "2*x"},
        {"−x", "-x"},
        {"2π", "2*pi"},
        {"[x+1]*{x-1}", "(x - 1)*(x + 1)"},
        {"  x  ", "x"},
        {"(x\n+1)", "x + 1"},
        {"x\n# note", "x"},
        {"x # note", "x"},
    });
}

TEST(Sympify, FunctionsAndTheirPowers) {
    expect_reads({
        {"sin(x)^2", "sin(x)**2"},
        {"sin^2(x)", "sin(x)**2"},
        {"sin²(x)", "sin(x)**2"},
        {"2*cos ** 3 (x+1) + 1", "2*cos(x + 1)**3 + 1"},
        {"sqrt(x)", "sqrt(x)"},
        {"ln(x)", "log(x)"},
        {"arcsin(x)", "asin(x)"},
        {"exp(x)", "exp(x)"},
        {"sin(1/0)", "error: division by zero in the expression"},
        {"sin**2 x", "error: unknown name 'sin'" + USES},
        // Four function powers are rewritten; the fifth is left and read as a name.
        {"sin^2(x)+cos^2(x)+tan^2(x)+sec^2(x)", "sin(x)**2 + cos(x)**2 + tan(x)**2 + sec(x)**2"},
        {"sin^2(x)+cos^2(x)+tan^2(x)+sec^2(x)+csc^2(x)", "error: unknown name 'csc'" + USES},
    });
}

TEST(Sympify, Numbers) {
    expect_reads({
        {"0.1", "1/10"},
        {"2e5", "200000"},
        {"2E-3", "1/500"},
        {"1e+7", "10000000"},
        {".5", "1/2"},
        {"5.", "5"},
        {"1_000", "1000"},
        {"00", "0"},
        {"2**64", "18446744073709551616"},
        {"-2**2", "-4"},
        {"2**-1", "1/2"},
        {"2**3**2", "512"},
        {"007", "error: cannot read the expression '007'"},
        {"1.2.3", "error: cannot read the expression '1.2.3'"},
        {"1..2", "error: cannot read the expression '1..2'"},
        {"1__0", "error: cannot read the expression '1__0'"},
        {"1e400", "error: unsupported syntax in '1e400'"},
        {"0x1F", "error: unknown name 'x1'" + USES},
        {"2j", "error: unknown name 'j'" + USES},
    });
}

TEST(Sympify, NamesAndSyntax) {
    expect_reads({
        {"a", "error: unknown name 'a'" + USES},
        {"theta", "error: unknown name 'theta'" + USES},
        {"θ+1", "error: unknown name 'theta'" + USES},
        {"E", "error: unknown name 'E'" + USES},
        {"abc", "error: unknown name 'abc'" + USES},
        {"x_1", "error: unknown name 'x_1'" + USES},
        {"foo(x)", "error: unsupported syntax in 'foo(x)'"},
        {"foo(1/0)", "error: unsupported syntax in 'foo(1/0)'"},
        {"Sin(x)", "error: unsupported syntax in 'Sin(x)'"},
        {"sin(x, y)", "error: unsupported syntax in 'sin(x, y)'"},
        {"sin()", "error: unsupported syntax in 'sin()'"},
        {"sin(x=1)", "error: unsupported syntax in 'sin(x=1)'"},
    });
    for (const std::string text :
         {"x < 1",  "x, y", "x,",   "x if y else 1",  "lambda x: x", "not x",   "x % 2",  "x // 2",     "~x",
          "x.y",    "'a'",  "True", "(x for x in y)", "x << 1",      "x and y", "x in y", "x is not y", "*x",
          "(x, y)", "()",   "...",  "f(*x)",          "r'a' 'b'"})
        EXPECT_EQ(read(text), "error: unsupported syntax in " + repr_value(s(text))) << text;
}

TEST(Sympify, CannotRead) {
    for (const std::string text : {"x y", "(x", "x)", "x $ y", "x\ny", "# note", "'a", "x \\ y", "lambda 1: x",
                                   "x not y", "await x", "sin(x y)", "(x y)", "f(x=1, 2)", "'''a", "ab'c'"})
        EXPECT_EQ(read(text), "error: cannot read the expression " + repr_value(s(text))) << text;
}

TEST(Sympify, DivisionExponentsAndUndefinedExpressions) {
    expect_reads({
        {"1/0", "error: division by zero in the expression"},
        {"x/0", "error: division by zero in the expression"},
        {"1/(1-1)", "error: division by zero in the expression"},
        {"1/x", "1/x"},
        {"2**65", "error: exponents are limited to 64 in size"},
        {"x**100", "error: exponents are limited to 64 in size"},
        {"x**-65", "error: exponents are limited to 64 in size"},
        {"x**64.5", "error: exponents are limited to 64 in size"},
        {"x**-64", "x**(-64)"},
        {"x**y", "x**y"},
        {"2**(x+100)", "2**(x + 100)"},
        {"tan(pi/2)", "error: the expression is undefined"},
        {"log(0)+x", "error: the expression is undefined"},
        {"0**-1", "error: the expression is undefined"},
    });
}

// The weight of a sum of n operands is the operands' weights plus 2 for each plus sign;
// 159 is read and 160 is too complex, however short the text.
TEST(Sympify, TooComplexAtItsWeightBoundary) {
    expect_reads({
        {repeated("x", 40, "+"), "40*x"},
        {repeated("x", 41, "+"), "error: the expression is too complex"},
        {repeated("1", 53, "+"), "53"},
        {repeated("1", 54, "+"), "error: the expression is too complex"},
        {repeated("1", 51, "+") + "+x+x", "2*x + 51"},
        {repeated("1", 50, "+") + "+x+x+x", "error: the expression is too complex"},
        {repeated("a", 41, "+"), "error: the expression is too complex"},
    });
}

TEST(Sympify, MissingOrTooLong) {
    const std::string missing = "error: the expression is missing or too long";
    const std::string digits_300(300, '7');
    expect_reads({
        {"", missing},
        {"   ", missing},
        {"\t\n", missing},
        {digits_300, digits_300},
        {digits_300 + "7", missing},
        {" " + digits_300.substr(1) + " ", missing},
        {" " + digits_300.substr(2) + " ", digits_300.substr(2)},
    });
    // Characters, not bytes, are counted: 150 two-byte minus signs and 150 ones are read.
    EXPECT_EQ(read(repeated("−1", 150, "")), "error: the expression is too complex");
}

}  // namespace
}  // namespace ov
