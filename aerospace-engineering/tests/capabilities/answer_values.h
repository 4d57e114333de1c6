#pragma once

// Outputs of a solved answer as numbers, lists and JSON text, and their agreement with a
// value a source prints: within half a unit of its last printed digit.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "model_test/solve_answers.h"

namespace aero::testing {

// Half a unit of the last digit of a printed number such as "3.0747", "-0.38529" or "2.02e4".
inline double half_unit_of_last_digit(std::string_view printed) {
    const std::size_t exponent_at = printed.find_first_of("eE");
    const std::string_view mantissa = printed.substr(0, exponent_at);
    const std::size_t point = mantissa.find('.');
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    const int exponent =
        exponent_at == std::string_view::npos ? 0 : std::stoi(std::string(printed.substr(exponent_at + 1)));
    return 0.5 * std::pow(10.0, exponent - decimals);
}

// `value` (already in the source's unit) agrees with `printed` to the printed digits.
inline void expect_printed(double value, std::string_view printed) {
    const double source = std::stod(std::string(printed));
    EXPECT_LE(std::abs(value - source), half_unit_of_last_digit(printed) * (1.0 + 1e-12))
        << value << " against the printed " << printed;
}

// The number of one output of a solved answer.
inline double output_number(const ov::JsonValue& answer, std::string_view name) {
    const std::string text = value_text(answer, name);
    if (text == "absent" || text == "not a number") {
        ADD_FAILURE() << name << " is " << text;
        return std::numeric_limits<double>::quiet_NaN();
    }
    return std::stod(text);
}

// The components of one list output of a solved answer.
inline std::vector<double> output_list(const ov::JsonValue& answer, std::string_view name) {
    std::vector<double> components;
    const ov::JsonValue* values = answer.find("values");
    if (values == nullptr || !values->is_array()) return components;
    for (const ov::JsonValue& entry : values->items()) {
        if (entry.items()[0].as_string() != name) continue;
        for (const ov::JsonValue& x : entry.items()[1].items()) components.push_back(std::stod(x.as_number_text()));
    }
    return components;
}

// The answer's outputs as written: the "values" member as JSON text.
inline std::string values_json(const ov::JsonValue& answer) {
    const ov::JsonValue* values = answer.find("values");
    return values == nullptr ? std::string("absent") : ov::write_json(*values);
}

}  // namespace aero::testing
