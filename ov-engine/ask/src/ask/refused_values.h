#pragma once

#include <optional>

#include "ask/types/reading.h"
#include "base/lib/json_value.h"
#include "engine/pack/model_pack.h"

namespace ov {

// A reading that placed every stated value and lacks no input, held back only because the
// question does not say which of its results is asked, is refused as the capability refuses
// those values: values outside its range give no result, whichever one was asked. None when
// the capability takes the values, or the reading is in any other doubt.
std::optional<JsonValue> refused_whatever_asked(const ModelPack& model, const Reading& reading);

}  // namespace ov
