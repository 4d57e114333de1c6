#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/solve/solve_result.h"

namespace desktop {

// A computed value converted to the unit the user works in.
struct ValueInUserUnit {
    std::string display_text;
    std::string full_text;
    std::string unit;
};

// One computed value as the page shows it.
struct ValueRow {
    std::string name;
    std::string meaning;
    std::string display_text;  // non-integral numbers with 6 significant digits, powers of ten as ×10ⁿ
    std::string full_text;     // every digit, for copying
    std::string unit;          // empty for a dimensionless value
    // Shown first, the model's own value beside it, where the user's units are not the model's.
    std::optional<ValueInUserUnit> in_user_unit;
};

// What an answer says of one input, shown at its field.
struct FieldNote {
    std::string symbol;
    std::string text;

    friend bool operator==(const FieldNote&, const FieldNote&) = default;
};

// One computation as the capability page shows it.
struct ComputeResult {
    ov::Outcome outcome = ov::Outcome::InternalError;  // also when the answer names none
    std::string message;
    std::vector<ValueRow> rows;
    std::string method_line;
    std::vector<std::string> assumptions;
    std::optional<std::string> explanation;
    double elapsed_ms = 0.0;             // the engine's time, request text in to answer text out
    bool solved = false;                 // only a solved result asks for figures
    std::vector<FieldNote> field_notes;  // the inputs an unsolved answer names, in form order
};

}  // namespace desktop
