#pragma once

// Cases of work that must end in bounded time: each runs under a budget generous enough for a
// sanitizer build on a busy machine, where the faults ran for minutes or ended the process.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>

namespace ov::test {

inline constexpr double CASE_SECONDS = 60.0;

// Runs one case and checks that it ended within the budget; gives the case's result.
template <class Run>
auto timed(const std::string& name, Run&& run) {
    const auto start = std::chrono::steady_clock::now();
    auto result = std::forward<Run>(run)();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    EXPECT_LT(spent.count(), CASE_SECONDS) << name;
    return result;
}

}  // namespace ov::test
