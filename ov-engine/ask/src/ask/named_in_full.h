#pragma once

#include <string>
#include <vector>

#include "ask/readers/reader_model.h"
#include "ask/search/search_index.h"
#include "ask/types/reading.h"
#include "engine/pack/model_pack.h"

namespace ov {

// Whether the model's words that close the asked phrase, after words the model never uses,
// name the complete reading's asked output in full: at least two of them, every one a word of
// the output, and either every head word of its meaning among them ("theoretical maximum zorb
// angle") or one that only few capabilities use ("plain glorp transfer"). A word the model never
// uses before such a name only comments on it; before a common word alone ("noise temperature")
// or a part of a name ("vapour pressure ratio" of a static pressure ratio) it names a quantity
// of another field.
bool names_asked_output_in_full(const ModelPack& model, const SearchIndex& index, const ReaderModel& reader,
                                const std::vector<std::string>& known_words, const Reading& reading);

}  // namespace ov
