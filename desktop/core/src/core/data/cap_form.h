#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

// One input row of a capability form.
struct FormField {
    std::string symbol;
    std::string meaning;
    std::string default_unit;  // the unit of the input's quantity kind; empty for a plain number
    std::string input_type;    // "number", "integer", "choice", "boolean", "vector", "matrix", ...
    std::vector<std::string> choices;
    std::string value;          // as the user edits it
    std::string unit;           // as the user edits it
    std::string example_value;  // the starting value, restored by Reset
    std::string example_unit;
    bool required = true;

    friend bool operator==(const FormField&, const FormField&) = default;
};

// The editable input form of one capability, prefilled with its worked example.
struct CapForm {
    std::string key;
    std::vector<FormField> fields;  // declared order; never changes length after building
    std::optional<std::string> target;
    std::optional<std::string> initial_target;
    std::string model_id;
    bool target_choice = false;  // a relation: the page lets the user choose what to find

    friend bool operator==(const CapForm&, const CapForm&) = default;
};

// The form of the capability `key` of the registered model, or none when the model has no
// such relation or procedure.
std::optional<CapForm> build_form(std::string_view key);

// The default unit of the model's quantity kind `kind`, or empty when there is no such kind.
std::string default_unit(std::string_view kind);

}  // namespace desktop
