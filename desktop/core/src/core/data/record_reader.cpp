#include "core/data/record_reader.h"

#include "base/num/integer_text.h"

namespace desktop {
namespace {

using Kind = ov::JsonEvent::Kind;

bool is_integer_text(std::string_view digits) { return digits.find_first_of(".eE") == std::string_view::npos; }

// What a type fault says it found, in the words of the expectation it failed.
std::string describe(const ov::JsonEvent& event) {
    switch (event.kind) {
        case Kind::String: return "string \"" + event.text + "\"";
        case Kind::Number: return (is_integer_text(event.text) ? "integer `" : "floating point `") + event.text + "`";
        case Kind::Bool: return "boolean `" + event.text + "`";
        case Kind::Null: return "null";
        case Kind::StartArray: return "sequence";
        case Kind::StartObject: return "map";
        default: return "end of container";
    }
}

}  // namespace

RecordReader::RecordReader(std::string_view text) : text_(text) {
    auto events = ov::read_json_events(text, MAX_DEPTH);
    if (events) {
        events_ = std::move(*events);
    } else {
        fault_ = std::move(events.error());
    }
}

void RecordReader::fail(std::string message) {
    if (fault_) return;
    const size_t offset = next_ < events_.size() ? events_[next_].offset : text_.size();
    fault_ = ov::json_error_at(text_, offset, std::move(message));
}

void RecordReader::fail_type(std::string_view expected) {
    fail("invalid type: " + describe(peek()) + ", expected " + std::string(expected));
}

bool RecordReader::enter(Kind kind, std::string_view expected) {
    if (!ok()) return false;
    if (peek().kind != kind) {
        fail_type(expected);
        return false;
    }
    take();
    return true;
}

std::string RecordReader::read_text() {
    if (!ok()) return {};
    if (peek().kind != Kind::String) {
        fail_type("a string");
        return {};
    }
    return take().text;
}

std::optional<std::string> RecordReader::read_optional_text() {
    if (at(Kind::Null)) {
        take();
        return std::nullopt;
    }
    std::string text = read_text();
    if (!ok()) return std::nullopt;
    return text;
}

std::optional<ov::JsonValue> RecordReader::read_optional_value() {
    if (!ok()) return std::nullopt;
    if (peek().kind == Kind::Null) {
        take();
        return std::nullopt;
    }
    return take_value();
}

uint8_t RecordReader::read_byte() {
    if (!ok()) return 0;
    const ov::JsonEvent& event = peek();
    if (event.kind != Kind::Number || !is_integer_text(event.text)) {
        fail_type("an integer from 0 to 255");
        return 0;
    }
    const std::optional<int64_t> value = ov::read_int64_text(event.text);
    if (!value || *value < 0 || *value > 255) {
        fail("invalid value: integer `" + event.text + "`, expected an integer from 0 to 255");
        return 0;
    }
    take();
    return static_cast<uint8_t>(*value);
}

void RecordReader::read_list(const std::function<void()>& read_item) {
    if (!enter(Kind::StartArray, "a sequence")) return;
    while (ok() && !at(Kind::EndArray)) read_item();
    if (ok()) take();
}

void RecordReader::read_table(const std::function<void(std::string)>& read_entry) {
    if (!enter(Kind::StartObject, "a map")) return;
    while (at(Kind::Key)) read_entry(take().text);
    if (ok()) take();
}

void RecordReader::read_tuple(size_t size, const std::function<void(size_t)>& read_element) {
    const std::string expected = "a tuple of size " + std::to_string(size);
    if (enter(Kind::StartArray, expected)) read_positions(size, size, expected, read_element);
}

void RecordReader::read_positions(size_t size, size_t needed, const std::string& expected,
                                  const std::function<void(size_t)>& read_element) {
    size_t count = 0;
    while (ok() && !at(Kind::EndArray)) {
        if (count == size) {
            fail("invalid length " + std::to_string(count + 1) + ", expected " + expected);
            return;
        }
        read_element(count++);
    }
    if (ok() && count < needed) fail("invalid length " + std::to_string(count) + ", expected " + expected);
    if (ok()) take();
}

void RecordReader::read_record(const RecordShape& shape, const std::function<void(size_t)>& read_field) {
    if (!ok()) return;
    if (peek().kind == Kind::StartObject) {
        read_record_fields(shape, read_field);
    } else if (shape.positional && peek().kind == Kind::StartArray) {
        read_record_positions(shape, read_field);
    } else {
        fail_type("struct " + std::string(shape.name));
    }
}

void RecordReader::read_record_fields(const RecordShape& shape, const std::function<void(size_t)>& read_field) {
    take();
    std::vector<bool> seen(shape.fields.size(), false);
    while (at(Kind::Key)) {
        const std::string key = take().text;
        size_t field = 0;
        while (field < shape.fields.size() && shape.fields[field] != key) ++field;
        if (field == shape.fields.size()) {
            skip_value();
            continue;
        }
        if (seen[field]) {
            fail("duplicate field `" + key + "`");
            return;
        }
        seen[field] = true;
        read_field(field);
    }
    for (size_t field = 0; ok() && field < shape.fields.size(); ++field) {
        if (shape.required[field] && !seen[field]) fail("missing field `" + std::string(shape.fields[field]) + "`");
    }
    if (ok()) take();
}

void RecordReader::read_record_positions(const RecordShape& shape, const std::function<void(size_t)>& read_field) {
    take();
    // Fields after the array's end take their defaults, as long as none of them is required.
    size_t needed = 0;
    for (size_t field = 0; field < shape.fields.size(); ++field) {
        if (shape.required[field]) needed = field + 1;
    }
    const std::string expected =
        "struct " + std::string(shape.name) + " with " + std::to_string(shape.fields.size()) + " elements";
    read_positions(shape.fields.size(), needed, expected, read_field);
}

void RecordReader::skip_value() {
    size_t depth = 0;
    do {
        const Kind kind = take().kind;
        if (kind == Kind::StartArray || kind == Kind::StartObject) ++depth;
        if (kind == Kind::EndArray || kind == Kind::EndObject) --depth;
    } while (depth > 0);
}

ov::JsonValue RecordReader::take_value() {
    const ov::JsonEvent& event = take();
    switch (event.kind) {
        case Kind::String: return ov::JsonValue::string(event.text);
        case Kind::Number: return ov::JsonValue::number_text(event.text);
        case Kind::Bool: return ov::JsonValue::boolean(event.text == "true");
        case Kind::StartArray: {
            ov::JsonValue array = ov::JsonValue::array();
            while (peek().kind != Kind::EndArray) array.push_back(take_value());
            take();
            return array;
        }
        case Kind::StartObject: {
            ov::JsonValue object = ov::JsonValue::object();
            while (peek().kind == Kind::Key) {
                std::string key = take().text;
                object.add_member(std::move(key), take_value());
            }
            take();
            return object;
        }
        default: return ov::JsonValue();
    }
}

}  // namespace desktop
