#include "model_test/answer_text.h"

namespace ov::test {

std::string text_at(const JsonValue& answer, std::initializer_list<std::string_view> path) {
    const JsonValue* value = &answer;
    for (const std::string_view key : path) {
        value = value->is_object() ? value->find(key) : nullptr;
        if (value == nullptr) return {};
    }
    return value->is_string() ? value->as_string() : write_json(*value);
}

std::vector<std::string> notes_of(const JsonValue& answer) {
    std::vector<std::string> notes;
    if (const JsonValue* list = answer.find("notes"); list != nullptr && list->is_array())
        for (const JsonValue& note : list->items()) notes.push_back(note.as_string());
    return notes;
}

}  // namespace ov::test
