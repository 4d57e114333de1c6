#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/lib/expected.h"
#include "base/lib/json_value.h"

namespace aero {

// The text of one source named in a manifest, or nothing when it cannot be read.
using SourceReader = std::function<std::optional<std::string>(const std::string& name)>;

// A name in single quotes, as assembly messages show names.
std::string quoted(std::string_view text);

// A plain file name in the manifest's folder: no path, so a source cannot point elsewhere.
bool is_plain_json_name(std::string_view name);

// One source document parsed; a failure names the source and the place of the fault.
ov::Expected<ov::JsonValue, std::string> parse_source(std::string_view text, std::string_view name);

// Reads and parses the source `name` through the reader; a missing source is a failure too.
ov::Expected<ov::JsonValue, std::string> read_source_document(const SourceReader& read_source, const std::string& name,
                                                              std::string_view manifest_name);

}  // namespace aero
