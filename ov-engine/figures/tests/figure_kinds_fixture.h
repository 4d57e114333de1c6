// The figure-kinds pack with a dispatcher that counts its calls and keeps the text inputs it
// was given, contexts built from the user's own answer, and budgets that leave a chosen number
// of evaluations on a clock that never moves.
#pragma once

#include <gtest/gtest.h>

#include "engine/capability/solve.h"
#include "figures/context/figure_budget.h"
#include "figures/context/figure_context.h"
#include "figures_test/figure_kinds_pack.h"

namespace ov::testing {

class FigureKindsTest : public ::testing::Test {
protected:
    FigureKindsTest() : pack_(test::figure_kinds_pack()) {
        NativeDispatch answer = pack_.native;
        pack_.native = [this, answer](std::string_view key, const TypedInputs& inputs) {
            ++calls_;
            for (const auto& [name, value] : inputs) {
                if (const auto* text = std::get_if<std::string>(&value)) texts_.push_back(name + "=" + *text);
            }
            return answer(key, inputs);
        };
    }

    FigureContext context(const std::string& key, NamedInputs entered) {
        key_ = key;
        const SolveResult own = solve(pack_, key, entered, std::nullopt);
        EXPECT_EQ(own.outcome, Outcome::Solved) << own.message;
        calls_ = 0;
        texts_.clear();
        return figure_context(pack_, key, own, output_rows(pack_, key, own), std::move(entered));
    }

    // A budget of the last context's capability with exactly `left` evaluations left.
    FigureBudget budget(uint64_t left) {
        FigureBudget b = start_figure_budget(pack_, key_, std::nullopt, left, std::nullopt, [] { return uint64_t{0}; });
        calibrate_from_cache(b, 2000);
        return b;
    }

    ModelPack pack_;
    std::string key_;
    int calls_ = 0;
    std::vector<std::string> texts_;  // "name=text" of every text input solved, in order
};

}  // namespace ov::testing
