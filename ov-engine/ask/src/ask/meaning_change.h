#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "ask/readers/reader_model.h"
#include "ask/search/search_index.h"
#include "ask/search/token.h"
#include "ask/types/reading.h"
#include "engine/pack/model_pack.h"

namespace ov {

// A word that turns the question's meaning: "not", "never", "instead", "clockwise".
bool changes_meaning(std::string_view word);

// The first word that turns the question's meaning, or leaves something out ("no zorp brake"),
// leaves each reading it changes in doubt.
void doubt_meaning_changes(const ModelPack& model, const SearchIndex& index, const ReaderModel& reader,
                           std::span<const Token> tokens, std::vector<Reading>& readings);

}  // namespace ov
