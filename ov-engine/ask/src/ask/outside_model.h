#pragma once

#include <optional>
#include <span>
#include <vector>

#include "ask/readers/reader_model.h"
#include "ask/search/token.h"
#include "ask/types/doubt.h"
#include "ask/types/reading.h"
#include "engine/pack/model_pack.h"

namespace ov {

// A question that says a word outside the model (another fluid than air, another planet,
// another field) is read by no capability that assumes the model's own: its readings are
// dropped, except those that take what the word changes as a stated input ("on Mars" with the
// surface density given). The word and why come back as the note of the OUT_OF_SCOPE answer.
std::optional<Doubt> drop_readings_outside_model(const ModelPack& model, const ReaderModel& reader,
                                                 std::span<const Token> tokens, std::vector<Reading>& readings);

}  // namespace ov
