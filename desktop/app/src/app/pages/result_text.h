#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/compute/compute_result.h"
#include "core/search/question_route.h"
#include "engine/solve/solve_result.h"

// The texts of the outcome card that follow fixed rules.
namespace desktop {

// "Answer" when solved, a heading for each other outcome the card names, else "Not computed".
std::string_view outcome_heading(ov::Outcome outcome);

// "0.50 ms" below 1 ms, "12.3 ms" below 100 ms, else whole milliseconds: "154 ms".
std::string elapsed_text(double milliseconds);

// A displayed value longer than 1500 characters is cut there and ends with " …".
std::string shown_value_text(std::string_view display_text);

// A value text, then a space and the unit when there is one: what Copy puts on the clipboard
// (every digit) and how a line names a value ("52.0143 kt").
std::string value_with_unit(std::string_view value_text, std::string_view unit);

// A shown value and unit in proper symbols: "1.225 kg/m³".
std::string shown_value_with_unit(std::string_view display_text, std::string_view unit);

// The value a row shows first: in the user's unit where it has one, else the model's own.
struct ShownValue {
    std::string display_text;
    std::string full_text;
    std::string unit;
};
ShownValue first_shown_value(const ValueRow& row);

// "V_stall_kt = 52.0143 kt": a row as one line of text, its shown value with its unit; a row
// with a value in the user's unit shows that first, the model's own beside it:
// "TAS = 426.83 kt (219.579 m/s)".
std::string value_line(const ValueRow& row);

// "W1 = 79063.2 lbf (351689 N)": the asked row as one line, first in the unit the question asked
// for where the engine gave it in one; the row's own line otherwise.
std::string asked_value_line(const ValueRow& row, const std::optional<ValueInAskedUnit>& in_asked_unit);

// The rows in the order shown: the asked output's row first, the others in their order.
std::vector<const ValueRow*> rows_asked_first(const std::vector<ValueRow>& rows,
                                              const std::optional<std::string>& asked);

}  // namespace desktop
