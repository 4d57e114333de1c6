// The expression reader on random text and on mutated expressions: every text is read or
// refused with one of the reader's messages, and no text makes it do unbounded work.
#include <gmp.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "runtime/py/sym_interface.h"
#include "runtime_test/py_test_values.h"

namespace ov {
namespace {

using namespace test;

const std::vector<std::string> MESSAGE_STARTS{"the expression is missing or too long",
                                              "cannot read the expression ",
                                              "the expression is too complex",
                                              "unsupported syntax in ",
                                              "unknown name ",
                                              "division by zero in the expression",
                                              "exponents are limited to 64 in size",
                                              "the expression is undefined"};

const std::vector<std::string> SEEDS{
    "x^2+3x+1",
    "2x(x+1)",
    "sin²(x)+cos^2(x)",
    "2*cos ** 3 (x+1) + 1",
    "sqrt(x)/ln(x)",
    "arcsin(x)-atan(y)",
    "0x1F+2e5-007",
    "(x+1)(x-1)",
    "2**3**2",
    "1/(1-1)",
    "x**-64*2**64",
    "[x+1]·{y−2}×π",
    "xyz(t)+text",
    "1_000*.5e-3",
    "exp(x)*tanh(z)",
    "lambda x: x",
    "(x for x in y)",
    "f(*x, y=1)",
    "'a' r'b' '''c'''",
    "x if y else 1",
    "(((9**64)**64)**64)**(1/2)",
    "sqrt(((3**64)**64)*2)",
    "2**(1/4294967295)",
    "x\n# note",
};

// Texts at the reader's limits: the deepest nesting and the longest chains 300 characters allow.
std::vector<std::string> limit_texts() {
    const auto times = [](const std::string& piece, int n) {
        std::string out;
        for (int k = 0; k < n; ++k) out += piece;
        return out;
    };
    return {times("(", 149) + "x" + times(")", 149),
            times("-", 299) + "x",
            times("2**", 99) + "2",
            times("sqrt(", 49) + "2" + times(")", 49),
            times("sin(", 59) + "x" + times(")", 59),
            times("x^", 149) + "x",
            times("9", 300),
            std::string(300, ' ')};
}

const char* const PIECES[] = {"x",    "y",     "t",    "e",    "pi",   "2",    "64", "65", "0",    "1e400",
                              "^",    "**",    "*",    "/",    "+",    "-",    "(",  ")",  "[",    "}",
                              "sin(", "sqrt(", "ln",   "²",    "³",    "π",    "θ",  "−",  "·",    ",",
                              " ",    "\n",    "#",    "\\",   "'",    "\"",   "_",  ".",  "**64", "9999999999",
                              "\xff", "\xc3",  "\x01", "not ", "for ", " in ", "=",  ":",  "~",    "%"};

std::string mutated(std::string text, std::mt19937& random) {
    const int edits = 1 + static_cast<int>(random() % 5);
    for (int k = 0; k < edits; ++k) {
        const std::size_t at = text.empty() ? 0 : random() % (text.size() + 1);
        switch (random() % 4) {
            case 0: text.erase(at, 1 + random() % 4); break;
            case 1: text.insert(at, PIECES[random() % std::size(PIECES)]); break;
            case 2:
                if (at < text.size()) text[at] = static_cast<char>(random() % 256);
                break;
            default:
                if (!text.empty()) text.insert(at, text.substr(random() % text.size(), random() % 16));
                break;
        }
    }
    return text;
}

std::string random_text(std::mt19937& random) {
    std::string text;
    const std::size_t pieces = random() % 80;
    for (std::size_t k = 0; k < pieces; ++k) text += PIECES[random() % std::size(PIECES)];
    return text;
}

// The work of one reading, counted as the allocations and bytes of its exact arithmetic: a
// huge number or a loop over one is what could make a short text expensive.
struct GmpWork {
    static inline std::size_t allocations = 0;
    static inline std::size_t bytes = 0;
    static void* allocate(std::size_t n) {
        ++allocations;
        bytes += n;
        return std::malloc(n);
    }
    static void* reallocate(void* p, std::size_t, std::size_t n) {
        ++allocations;
        bytes += n;
        return std::realloc(p, n);
    }
    static void release(void* p, std::size_t) { std::free(p); }
};

constexpr std::size_t MAX_ALLOCATIONS_PER_TEXT = 20'000;
constexpr std::size_t MAX_BYTES_PER_TEXT = std::size_t{64} << 20;

void expect_read_or_refused(const std::string& text) {
    GmpWork::allocations = 0;
    GmpWork::bytes = 0;
    const PyResult r = sympy_call("S", {s(text)});
    EXPECT_LE(GmpWork::allocations, MAX_ALLOCATIONS_PER_TEXT) << repr_value(s(text));
    EXPECT_LE(GmpWork::bytes, MAX_BYTES_PER_TEXT) << repr_value(s(text));
    if (r) {
        EXPECT_TRUE(r->is(PyTag::Expr)) << repr_value(s(text));
        EXPECT_FALSE(repr_value(*r).empty()) << repr_value(s(text));
        return;
    }
    ASSERT_EQ(r.error().kind, PyErrKind::Value) << repr_value(s(text));
    bool known = false;
    for (const std::string& start : MESSAGE_STARTS) known = known || r.error().message.starts_with(start);
    EXPECT_TRUE(known) << repr_value(s(text)) << " gave " << r.error().message;
}

TEST(SympifyFuzz, EveryTextIsReadOrRefusedWithinItsWork) {
    // Tables built once per process (the compiled patterns, the small primes) are not the
    // work of any one text: the seeds build them before the count starts.
    for (const std::string& seed : SEEDS) sympy_call("S", {s(seed)});
    void* (*saved_allocate)(std::size_t);
    void* (*saved_reallocate)(void*, std::size_t, std::size_t);
    void (*saved_release)(void*, std::size_t);
    mp_get_memory_functions(&saved_allocate, &saved_reallocate, &saved_release);
    mp_set_memory_functions(GmpWork::allocate, GmpWork::reallocate, GmpWork::release);

    for (const std::string& seed : SEEDS) expect_read_or_refused(seed);
    for (const std::string& text : limit_texts()) expect_read_or_refused(text);
    std::mt19937 random(20261213);
    for (int round = 0; round < 12000; ++round)
        expect_read_or_refused(round % 4 == 0 ? random_text(random) : mutated(SEEDS[random() % SEEDS.size()], random));

    mp_set_memory_functions(saved_allocate, saved_reallocate, saved_release);
}

}  // namespace
}  // namespace ov
