#pragma once

#include <string>

#include "engine/pack/model_pack.h"

namespace ov {

// The output a keyword of the capability names when the keyword is an output's symbol with a
// subscript of lower-case letters after it ("Zp" beside the output "Z"), and the question writes it
// in any case ("zp"); none when no keyword, or no output alone, is so written.
const OutputSpec* output_of_keyword_symbol(const ProcedureSpec& procedure, const std::string& word);

}  // namespace ov
