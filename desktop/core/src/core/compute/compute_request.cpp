#include "core/compute/compute_request.h"

#include <chrono>

#include "core/compute/field_notes.h"
#include "core/compute/read_answer.h"
#include "core/compute/solve_request.h"
#include "core/data/display_tables.h"
#include "core/data/registry.h"
#include "entry/engine_entries.h"

namespace desktop {

namespace {

std::string title_of(const CapsFile* caps, const std::string& key) {
    const CapData* data = caps ? find_cap_data(*caps, key) : nullptr;
    return data ? data->name : key;
}

}  // namespace

std::pair<ComputeResult, std::string> compute_request(const aero::ModelEntry& model, const CapForm& form) {
    SolveRequest request = build_solve_request(form);
    // A number too large for a float would reach the model as infinity and be refused there
    // with a sentence about its range; it is refused here, at its field, for what it is.
    if (std::vector<FieldNote> non_finite = non_finite_fields(form); !non_finite.empty()) {
        return {refused_at_fields(std::move(non_finite)), std::move(request.text)};
    }
    const ov::ModelPack& pack = model.model();

    const auto start = std::chrono::steady_clock::now();
    const std::string answer = ov::solve_json(pack, request.text);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;

    const std::optional<size_t> index = model_index(model.id);
    const CapsFile* caps = index ? &caps_of(*index) : nullptr;
    ComputeResult result = read_answer(answer, form, caps, request.explained_inputs);
    note_named_fields(result, form, title_of(caps, form.key));
    result.elapsed_ms = std::max(0.0, elapsed.count());
    return {std::move(result), std::move(request.text)};
}

}  // namespace desktop
