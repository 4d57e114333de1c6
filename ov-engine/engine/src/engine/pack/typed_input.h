#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace ov {

// One edge of an "edges" input. Within one input either every edge has a weight or none.
struct InputEdge {
    std::string from;
    std::string to;
    std::optional<double> weight;  // finite when present

    friend bool operator==(const InputEdge&, const InputEdge&) = default;
};

using InputMatrix = std::vector<std::vector<double>>;

// One input after coercion by its declared type, in this order of alternatives:
// Number (a double in SI units), Integer, Text (also a matched choice), Boolean, Vector,
// Matrix (rows of one non-zero length, at least one row) and Edges.
using TypedInput =
    std::variant<double, int64_t, std::string, bool, std::vector<double>, InputMatrix, std::vector<InputEdge>>;

// The typed inputs of one request, by input symbol.
using TypedInputs = std::map<std::string, TypedInput>;

}  // namespace ov
