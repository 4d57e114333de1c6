#pragma once

#include <string>
#include <string_view>

#include "base/lib/expected.h"
#include "base/lib/json_value.h"
#include "source_documents.h"

namespace aero {

// Builds the one model pack document from the manifest and the partial packs it lists,
// in the manifest's order. Kinds and labels may repeat across sources only with identical
// entries, procedure keys never; list term groups are concatenated and object groups merged.
// A failure names the source and the entry at fault.
ov::Expected<ov::JsonValue, std::string> assemble_pack(std::string_view manifest_text, const SourceReader& read_source);

}  // namespace aero
