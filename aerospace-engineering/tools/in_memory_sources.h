#pragma once

// Test sources held in memory, for the assembly tests.

#include <map>
#include <optional>
#include <string>

#include "source_documents.h"

namespace aero {

// A reader of the given files by name; any other name is missing.
inline SourceReader reader_of(std::map<std::string, std::string> files) {
    return [files = std::move(files)](const std::string& name) -> std::optional<std::string> {
        auto found = files.find(name);
        if (found == files.end()) return std::nullopt;
        return found->second;
    };
}

}  // namespace aero
