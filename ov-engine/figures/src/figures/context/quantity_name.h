#pragma once

#include <string>
#include <string_view>

#include "engine/pack/model_pack.h"

namespace ov {

// The name of what a value measures, for an axis that several values share ("Speed" for m/s,
// "Angle" for deg): its declared kind, or for a plain number in a named unit the model's kind of
// that unit's dimension (not a difference kind); empty for a pure number.
std::string quantity_name(const ModelPack& pack, std::string_view kind, std::string_view unit);

}  // namespace ov
