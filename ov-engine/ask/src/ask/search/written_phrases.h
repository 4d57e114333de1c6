#pragma once

#include <string>
#include <vector>

#include "base/lib/json_value.h"

namespace ov {

// A wording of the field that the model says in its own words ("best mix ratio": "maximum
// grit-to-sand ratio").
struct ModelPhrase {
    std::vector<std::string> written;  // the question's words, lower case
    std::string model;                 // the model's phrase
};

// The phrases of a pack's "terms" object; none when the member is absent or of another type.
std::vector<ModelPhrase> read_written_phrases(const JsonValue& terms);

}  // namespace ov
