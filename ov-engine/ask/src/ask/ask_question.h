#pragma once

#include <string_view>

#include "base/lib/json_value.h"
#include "engine/pack/model_pack.h"

namespace ov {

// A question asked in words, answered: the chosen capability with the inputs and asked
// output read from the question and the engine's answer, or the outcome that says why not.
// Never fails. With OV_ASK_DEBUG=1 each reading is traced on standard error.
JsonValue ask_question(const ModelPack& model, std::string_view question);

}  // namespace ov
