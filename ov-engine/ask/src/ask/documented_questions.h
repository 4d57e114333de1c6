#pragma once

#include <optional>
#include <span>

#include "ask/documented/read_forms.h"
#include "ask/readers/reader_model.h"
#include "ask/search/search_index.h"
#include "ask/search/token.h"
#include "base/lib/json_value.h"
#include "engine/pack/model_pack.h"

namespace ov {

// The answer from the model's documented questions when the question matches any:
// `trimmed` is the question without its lead-in, `tokens` the whole question, `notes` how its words were read.
std::optional<JsonValue> answer_documented(const ModelPack& model, const SearchIndex& index, const ReaderModel& reader,
                                           const DocumentedForms& forms, std::span<const Token> trimmed,
                                           std::span<const Token> tokens, const std::vector<std::string>& notes);

}  // namespace ov
