#pragma once

#include <string>
#include <string_view>

#include "core/data/cap_form.h"

// A value box read as people type a quantity into it, so that the unit box agrees with it.
namespace desktop {

// The value and unit texts of one row.
struct ValueAndUnit {
    std::string value;
    std::string unit;

    friend bool operator==(const ValueAndUnit&, const ValueAndUnit&) = default;
};

// A row with a unit of its kind, read as typed: a number with a unit after it ("120 kt", "120kt")
// keeps the number and takes that unit over the unit box's; a number the model knows as a code
// ("FL100") reads as the value and unit it stands for when that unit is of the row's kind; and
// where a temperature is meant, a scale written by its letter or name ("F", "deg F",
// "fahrenheit", "°F") is that scale ("°F"). Anything else, and every row of a plain number,
// stays as it is.
ValueAndUnit typed_value_and_unit(const FormField& field);

// Each row's value and unit texts as typed_value_and_unit reads them.
void take_typed_units(CapForm& form);

}  // namespace desktop
