#pragma once

#include "ask/readers/reader_state.h"
#include "ask/words/asked_qualifiers.h"

namespace ov {

// What the question's asked words name in the model (AskedQualifiers): read by the first reading
// that asks and kept with the question's words, so that every capability tried reads it once.
const AskedQualifiers& asked_qualifiers(const ReaderState& state);

}  // namespace ov
