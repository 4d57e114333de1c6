// Dict methods: lookups by equality, positions kept on replacement, copies that do not
// follow later changes, and update's rules.
#include <gtest/gtest.h>

#include "runtime/pymethods/method_call.h"
#include "runtime_test/py_test_values.h"

namespace ov {
namespace {

using namespace test;

PyResult call(const PyValue& receiver, std::string_view name, std::vector<PyValue> args = {}) {
    return call_method(receiver, name, args);
}

// Builds a new dict on each call, so a case that changes its dict cannot affect the next one.
PyValue dict_ab() { return new_dict_value({{s("a"), i(1)}, {s("b"), i(2)}}); }

// Each row gives a call, its shown result and the dict afterwards, so the failing rows also prove
// that the dict is left unchanged. A missing key gives None from get but an error from pop, unless
// a default is passed. In the update row "a" keeps its first place with the new value 9 and "c"
// goes to the end. A list of pairs is refused by update, although builtin_dict accepts one.
TEST(DictMethods, WorkedExamples) {
    const struct {
        const char* method;
        std::vector<PyValue> args;
        const char* result;
        const char* after;
    } cases[] = {
        {"get", {s("a")}, "1", "{'a': 1, 'b': 2}"},
        {"get", {s("z")}, "None", "{'a': 1, 'b': 2}"},
        {"get", {s("z"), i(0)}, "0", "{'a': 1, 'b': 2}"},
        {"get", {}, "error 3: get() missing an argument", "{'a': 1, 'b': 2}"},
        {"pop", {s("a")}, "1", "{'b': 2}"},
        {"pop", {s("z")}, "error 4: 'z'", "{'a': 1, 'b': 2}"},
        {"pop", {s("z"), i(5)}, "5", "{'a': 1, 'b': 2}"},
        {"keys", {}, "['a', 'b']", "{'a': 1, 'b': 2}"},
        {"values", {}, "[1, 2]", "{'a': 1, 'b': 2}"},
        {"items", {}, "[('a', 1), ('b', 2)]", "{'a': 1, 'b': 2}"},
        {"clear", {}, "None", "{}"},
        {"update", {new_dict_value({{s("c"), i(3)}, {s("a"), i(9)}})}, "None", "{'a': 9, 'b': 2, 'c': 3}"},
        {"update", {list({tuple({s("c"), i(3)})})}, "error 6: dict.update with a non-dict", "{'a': 1, 'b': 2}"},
        {"update", {}, "error 3: update() missing an argument", "{'a': 1, 'b': 2}"},
        {"setdefault", {s("a")}, "error 6: method .setdefault", "{'a': 1, 'b': 2}"},
    };
    for (const auto& c : cases) {
        const PyValue d = dict_ab();
        EXPECT_EQ(shown(call(d, c.method, c.args)), c.result) << c.method;
        EXPECT_EQ(repr_value(d), c.after) << c.method;
    }
}

TEST(DictMethods, KeysMatchAcrossNumberKinds) {
    const PyValue d = new_dict_value({{i(1), i(2)}});
    // True and 1.0 both equal the int key 1, so get finds the entry and pop removes it, which
    // leaves the dict empty.
    EXPECT_EQ(shown(call(d, "get", {b(true)})), "2");
    EXPECT_EQ(shown(call(d, "pop", {f(1.0)})), "2");
    EXPECT_EQ(repr_value(d), "{}");
}

TEST(DictMethods, ResultsAreCopiesNotViews) {
    const PyValue d = new_dict_value({{s("a"), i(1)}});
    const PyResult items = call(d, "items");
    const PyResult keys = call(d, "keys");
    const PyResult copy = call(d, "copy");
    // The change is made after the three results were taken, so a result that still read from the
    // dict would now show "b" as well.
    ASSERT_TRUE(call(d, "update", {new_dict_value({{s("b"), i(2)}})}));
    EXPECT_EQ(shown(items), "[('a', 1)]");
    EXPECT_EQ(shown(keys), "['a']");
    EXPECT_EQ(shown(copy), "{'a': 1}");
    EXPECT_EQ(repr_value(d), "{'a': 1, 'b': 2}");
}

TEST(DictMethods, GetSharesTheStoredValue) {
    const PyValue inner = list({});
    const PyValue d = new_dict_value({{s("k"), inner}});
    const PyResult got = call(d, "get", {s("k")});
    // The value from get is the stored list itself and not a copy, so appending to it changes what
    // the dict prints.
    ASSERT_TRUE(call(*got, "append", {i(1)}));
    EXPECT_EQ(repr_value(d), "{'k': [1]}");
}

}  // namespace
}  // namespace ov
