#pragma once

#include "ask/types/reading.h"
#include "engine/pack/model_pack.h"

namespace ov {

// The reading as an incomplete one when the solve does not give its asked output: it lacks the
// optional inputs the question leaves unstated, or, when it states them all, the output is not
// given for these values.
Reading reading_lacking_output(const ModelPack& model, const Reading& reading, const OutputSpec& asked);

}  // namespace ov
