#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/lib/expected.h"
#include "base/lib/json_value.h"

namespace desktop {

// One run of a capability's equation as styled text: 1 is a superscript, 2 a subscript,
// every other style plain text.
struct EqRun {
    std::string text;
    uint8_t style = 0;
};

// One displayed output of a capability.
struct Output {
    std::string symbol;
    std::string meaning;
    std::string unit;
};

// The explanation templates of a capability, tried in this order.
struct Explain {
    std::optional<std::string> standard;
    std::optional<std::string> short_;  // "short" in the document
};

// A worked-example value as put into the form, with its unit text.
struct ExampleValue {
    std::string value;
    std::string unit;
};

// The display data of one capability.
struct CapData {
    std::string name;
    std::string kind;
    std::string purpose;
    std::vector<EqRun> eq;
    std::optional<ov::JsonValue> math;  // a math layout tree, checked where it is typeset
    std::vector<std::string> conditions;
    std::vector<std::optional<ov::JsonValue>> cond_math;  // by position of `conditions`; may be shorter
    std::vector<Output> outputs;
    std::string question;
    std::optional<std::string> target;
    std::unordered_map<std::string, ExampleValue> example;  // by input symbol
};

// The capability display document of one model.
struct CapsFile {
    std::string id;
    std::string dist;
    std::string display;
    std::string version;
    std::unordered_map<std::string, CapData> caps;     // by capability key
    std::unordered_map<std::string, Explain> explain;  // by capability key
};

// Reads a capability display document strictly; the fault names its line and column.
ov::Expected<CapsFile, std::string> read_caps_file(std::string_view text);

}  // namespace desktop
