#pragma once

#include <string>
#include <string_view>

#include "base/lib/expected.h"
#include "base/lib/json_value.h"
#include "source_documents.h"

namespace aero {

// The two documents the desktop embeds: the capability display document and the catalog
// (an array holding this model's one entry).
struct DisplayDocuments {
    ov::JsonValue capabilities;
    ov::JsonValue catalog;
};

// Builds both documents from the display manifest, the topic sources it lists and the
// assembled model pack. The sources give what only the desktop shows (purpose, equation
// runs, worked example, explanation templates); the title, conditions, outputs and question
// of each capability come from its procedure in the pack, so the two never disagree.
// A malformed source, a missing one, a capability given twice, one the pack does not
// declare or a pack procedure without a record is a failure naming the source and entry.
ov::Expected<DisplayDocuments, std::string> assemble_display(std::string_view manifest_text, const ov::JsonValue& pack,
                                                             const SourceReader& read_source);

}  // namespace aero
