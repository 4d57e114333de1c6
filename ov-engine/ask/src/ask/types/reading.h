#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ask/types/doubt.h"
#include "engine/solve/procedure_inputs.h"

namespace ov {

// One capability's reading of a question. Every member starts empty, so a reading is written
// with only the members it sets.
struct Reading {
    std::string capability;
    NamedInputs inputs{};              // procedure readers: in declared input order
    std::vector<std::string> needs{};  // required inputs that got no value
    std::vector<Doubt> doubts{};       // why the reading may not be what the question says
    std::vector<std::string>
        notes{};  // how values were read from words (a phrase the model says implies a value, with the value)
    std::optional<std::string> target{};
    std::vector<std::string> left_out{};  // words after a leaving-out word ("no zorp brake") read as an input at zero
    // The words the reading took as values (a phrase the model says implies one), normalised and sorted.
    std::vector<std::string> read_as_values{};
    uint64_t unread = 0;  // stated values placed on no input
    // Those values as written, with the word after a number of no unit ("20 ton"): what the answer says it did not
    // read.
    std::vector<std::string> unread_values{};
    uint64_t set_aside = 0;  // stated values read as no input's quantity (a brim beside a zorp's values)
    float score = 0.0f;      // the ranking total plus the bonus; 0 for a documented question
    float bonus = 0.0f;      // the reader's own adjustment

    bool complete() const { return needs.empty() && doubts.empty() && unread == 0; }
};

}  // namespace ov
