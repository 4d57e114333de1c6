#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/lib/json_value.h"

namespace aero {

// The term groups that hold the words a model's questions are written in (synonyms, acronyms,
// phrases that imply a value ...). Every entry must have its group's shape, so that a word the
// question reader could never match fails the build rather than going unread.
bool is_question_word_group(std::string_view group);

// Why an entry of a question-word group does not have the group's shape, or nothing.
std::optional<std::string> question_word_entry_problem(std::string_view group, const ov::JsonValue& entry);

}  // namespace aero
