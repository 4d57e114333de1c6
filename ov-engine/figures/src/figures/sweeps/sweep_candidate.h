#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "figures/context/answer_rows.h"

namespace ov {

// One entered number worth varying: where it sits in the entered inputs, how it is written
// back, how figures name it and what shape of neighbourhood it is swept over.
struct SweepCandidate {
    std::optional<uint64_t> entry;  // index inside a vector, row-major inside a matrix
    std::optional<double> min;
    std::optional<double> max;
    std::optional<double> step;
    std::optional<uint64_t> columns;  // row length of a matrix
    std::string input;
    std::string unit_text;  // the unit as typed after the number
    std::string label;
    std::string unit;             // the unit shown on axes
    std::vector<double> entries;  // the whole vector or matrix, row-major
    std::vector<OutputRef> refs;
    std::optional<std::string> text;       // the text input that holds the number
    std::pair<size_t, size_t> span{0, 0};  // byte range of the number inside `text`
    std::optional<std::string> shade_output;
    std::optional<std::vector<double>> values;
    double value = 0;
    bool whole = false;
    bool symmetric = false;
    bool log = false;
    bool walk = false;
    // The capability's range ends at a limit other inputs set (a shock's detachment angle):
    // the sweep looks for it below `value` (open_min) or above it (open_max).
    bool open_min = false;
    bool open_max = false;
};

}  // namespace ov
