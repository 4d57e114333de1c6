#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ask/search/rank.h"
#include "ask/search/search_index.h"
#include "ask/types/reading.h"
#include "base/lib/json_value.h"
#include "engine/pack/model_pack.h"

namespace ov {

// What a question gets from its sorted readings: the best complete reading solved, or
// AMBIGUOUS, NEEDS_INPUT or OUT_OF_SCOPE saying why not.
JsonValue choose_reading(const ModelPack& model, const SearchIndex& index, const std::vector<Reading>& readings,
                         const std::vector<Candidate>& candidates, const std::vector<Doubt>& notes);

// The normalised head words of the meaning of the reading's asked output, if any.
std::optional<std::vector<std::string>> target_meaning_words(const ModelPack& model, const Reading& reading);

// A reading that placed every stated value and lacks no input, held back only because the question does not say which
// of its results is asked, is refused as the capability refuses those values: values outside its range give no result,
// whichever one was asked. None when the capability takes the values, or the reading is in any other doubt.
std::optional<JsonValue> refused_whatever_asked(const ModelPack& model, const Reading& reading);

}  // namespace ov
