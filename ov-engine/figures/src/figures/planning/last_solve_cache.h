#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/solve/solve_result.h"

namespace ov {

// The last SOLVED answer of this thread, kept so that its figures need not solve it again.
struct LastSolve {
    SolveResult result;
    std::string cache_key;    // figure_cache_key of its request
    uint64_t work_steps = 0;  // runtime work steps the solve consumed
};

// A per-thread slot holding nothing or one LastSolve.
class LastSolveCache {
public:
    const LastSolve* entry() const { return entry_ ? &*entry_ : nullptr; }

    // Replaces the entry; the previous one is released before the new one is stored.
    void store(LastSolve entry);
    void clear();

private:
    std::optional<LastSolve> entry_;
};

// The calling thread's cache, created on first use and released with its thread.
LastSolveCache& last_solve_cache();

}  // namespace ov
