#include "figures/planning/solve_json.h"

#include <utility>

#include "engine/capability/solve.h"
#include "engine/solve/answer_json.h"
#include "engine/solve/solve_request.h"
#include "figures/planning/figure_cache_key.h"
#include "figures/planning/last_solve_cache.h"
#include "runtime/py/work_budget.h"

namespace ov {

std::string solve_json(const ModelPack& pack, std::string_view request_text) {
    const Expected<JsonValue, JsonError> request = parse_json(request_text, NumberRange::Any);
    if (!request) return write_json(unreadable_request_answer(request.error().text()));
    const Expected<SolveRequest, std::string> solve_request = read_solve_request(*request);
    if (!solve_request) return write_json(unreadable_request_answer(solve_request.error()));

    const uint64_t steps_before = WORK_STEPS;
    SolveResult result = solve(pack, solve_request->key, solve_request->inputs, solve_request->target);
    const uint64_t steps_used = WORK_STEPS - steps_before;

    std::string answer = answer_text(result);
    LastSolveCache& cache = last_solve_cache();
    if (result.outcome == Outcome::Solved) {
        cache.store({std::move(result), figure_cache_key(*request), steps_used});
    } else {
        cache.clear();
    }
    return answer;
}

}  // namespace ov
