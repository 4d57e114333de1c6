#pragma once

#include <string_view>
#include <vector>

#include "engine/pack/model_pack.h"
#include "engine/solve/solve_result.h"
#include "figures/context/answer_rows.h"

namespace ov {

// A list of 2 or 3 numbers in a physical unit that the model's meaning calls a vector: a
// velocity in space, not the masses of the stages.
bool is_space_vector(const OutputRow& row);

// The answer rows the figures read: the answer's own, then the magnitude of each space vector ("|v1|" in km/s beside v1
// = [0, 7.546, 0] km/s), a number that can be swept and compared where a coordinate alone says little.
std::vector<OutputRow> figure_rows(const ModelPack& pack, std::string_view key, const SolveResult& result);
// The rows followed by the magnitude of each space vector among them.
std::vector<OutputRow> with_magnitudes(std::vector<OutputRow> rows);

}  // namespace ov
