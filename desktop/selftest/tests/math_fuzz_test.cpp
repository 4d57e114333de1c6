// Random and mutated trees fed to the validator and, when accepted, to the layout at sane and
// insane sizes: every tree is refused or laid out, never a crash or a hang (run it in the
// sanitizer build too).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "base/lib/json_value.h"
#include "math/math_layout.h"
#include "notation/math_notation.h"
#include "selftest/hidden_gui_context.h"

namespace desktop {
namespace {

using ov::JsonValue;

const char* const KINDS[] = {"g", "i", "k",  "n", "o", "p", "r", "t", "s", "q",  "f",
                             "^", "_", "^_", "a", "d", "L", "m", "",  "x", "_^", "gg"};
const char* const TEXTS[] = {"",    "x",    "γ",     "−",  "(",   ")",        "[",        "{", "}",
                             "‖",   "⟨",    "∑",     "∫",  "lim", "sin",      "′",        "″", "hat",
                             "dot", "ring", "tilde", "rl", "l",   "\xff\xfe", "e\xcc\x81"};
const char* const NUMBERS[] = {"0", "0.0", "1", "-0.5", "1.0", "0.17", "1e30", "-1e30", "3"};

class TreeMaker {
public:
    explicit TreeMaker(unsigned seed) : random_(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    JsonValue leaf() {
        switch (below(5)) {
            case 0: return JsonValue::string(TEXTS[below(std::size(TEXTS))]);
            case 1: return JsonValue::number_text(NUMBERS[below(std::size(NUMBERS))]);
            case 2: return JsonValue();
            case 3: return JsonValue::array();
            default: return JsonValue::boolean(below(2) == 0);
        }
    }

    JsonValue tree(int depth) {
        if (depth <= 0 || below(6) == 0) return below(4) == 0 ? leaf() : text_node();
        const std::string kind = KINDS[below(std::size(KINDS))];
        JsonValue node = JsonValue::array({JsonValue::string(kind)});
        if (kind == "g") {
            JsonValue row = JsonValue::array();
            for (int n = below(6); n > 0; --n) row.push_back(tree(depth - 1));
            node.push_back(std::move(row));
            return node;
        }
        if (kind == "m") {
            JsonValue rows = JsonValue::array();
            for (int r = below(4); r > 0; --r) {
                JsonValue row = JsonValue::array();
                for (int c = below(4); c > 0; --c) row.push_back(tree(depth - 1));
                rows.push_back(std::move(row));
            }
            node.push_back(std::move(rows));
        }
        for (int n = below(5); n > 0; --n) node.push_back(below(3) == 0 ? leaf() : tree(depth - 1));
        return node;
    }

    JsonValue text_node() {
        const char* kinds[] = {"i", "k", "n", "o", "p", "r", "t"};
        return JsonValue::array(
            {JsonValue::string(kinds[below(7)]), JsonValue::string(TEXTS[below(std::size(TEXTS))])});
    }

    // Replaces one random value somewhere in the tree by a random one.
    void mutate(JsonValue& value) {
        if (!value.is_array() || value.items().empty() || below(4) == 0) {
            value = below(2) == 0 ? tree(3) : leaf();
            return;
        }
        mutate(value.items()[below(static_cast<int>(value.items().size()))]);
    }

private:
    std::mt19937 random_;
};

const float SIZES[] = {
    21.0f, 15.5f, 0.0f, -5.0f, 1e30f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};

class MathFuzzTest : public testing::Test {
protected:
    // Validates the tree and lays it out at every size when it is accepted; true when laid out.
    bool exercise(const JsonValue& tree) {
        if (check_node(tree)) return false;
        const MathContext context{gui_.fonts(), IM_COL32_WHITE, IM_COL32_WHITE};
        for (const float size : SIZES) {
            for (const bool display : {true, false}) {
                const MathBox box = layout_node(context, tree, {size, size, display});
                if (size == 21.0f) {
                    EXPECT_TRUE(std::isfinite(box.width)) << ov::write_json(tree);
                }
            }
        }
        return true;
    }

    HiddenGuiContext gui_;
};

TEST_F(MathFuzzTest, RandomTreesAreRefusedOrLaidOut) {
    TreeMaker maker(20261212);
    int laid_out = 0;
    for (int i = 0; i < 3000; ++i) laid_out += exercise(maker.tree(8)) ? 1 : 0;
    EXPECT_GT(laid_out, 100);  // the generator reaches the layout, not only the refusals
}

TEST_F(MathFuzzTest, MutatedFormulasAreRefusedOrLaidOut) {
    const auto base = ov::parse_json(
        R"j(["g", [["^_", ["i", "x"], ["g", [["n", "0"]]], ["g", [["r", "′"], ["n", "2"]]]], ["o", "="],)j"
        R"j( ["f", ["q", ["g", [["i", "a"]]], ["n", "3"]], ["d", "(", ")", ["L", "∑", ["i", "k"], null]]],)j"
        R"j( ["a", "vec", ["k", "v"]], ["m", [[["i", "a"], ["t", "if"]]], "{", "", "rl"], ["s", 1.0]]])j");
    ASSERT_TRUE(base);
    TreeMaker maker(7);
    for (int i = 0; i < 2000; ++i) {
        JsonValue tree = *base;
        for (int n = maker.below(3) + 1; n > 0; --n) maker.mutate(tree);
        exercise(tree);
    }
}

JsonValue nested(const char* kind, int depth) {
    JsonValue tree = JsonValue::array({JsonValue::string("i"), JsonValue::string("x")});
    for (int level = 0; level < depth; ++level) {
        JsonValue inner = std::move(tree);
        if (std::string(kind) == "g") {
            tree = JsonValue::array({JsonValue::string("g"), JsonValue::array({std::move(inner)})});
        } else {
            tree = JsonValue::array({JsonValue::string(kind), std::move(inner),
                                     JsonValue::array({JsonValue::string("n"), JsonValue::string("2")})});
        }
    }
    return tree;
}

JsonValue matrix(int size) {
    JsonValue rows = JsonValue::array();
    for (int r = 0; r < size; ++r) {
        JsonValue row = JsonValue::array();
        for (int c = 0; c < size; ++c) row.push_back(JsonValue::array({JsonValue::string("n"), JsonValue::string("")}));
        rows.push_back(std::move(row));
    }
    return JsonValue::array({JsonValue::string("m"), std::move(rows), JsonValue::string("("), JsonValue::string(")")});
}

TEST_F(MathFuzzTest, DeepAndHugeTreesAreBounded) {
    for (const char* kind : {"g", "f", "^"}) {
        EXPECT_TRUE(exercise(nested(kind, 40))) << kind;
        EXPECT_FALSE(exercise(nested(kind, 3000))) << kind;
    }
    EXPECT_TRUE(exercise(matrix(100)));
    EXPECT_FALSE(exercise(matrix(150)));
}

}  // namespace
}  // namespace desktop
