#include "base/lib/json_text_writer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace ov {
namespace {

bool needs_escape(char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; }

void write_escape(std::string& out, char c) {
    static constexpr char HEX[] = "0123456789abcdef";
    switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            out += "\\u00";
            out.push_back(HEX[(c >> 4) & 0xf]);
            out.push_back(HEX[c & 0xf]);
    }
}

// Whether any of the eight bytes of `word` needs an escape, tested all at once: a byte
// below 0x20 or equal to a quote or a backslash (the classic word-wide byte tests; bytes of
// multibyte characters, 0x80 and up, never match).
bool word_needs_escape(std::uint64_t word) {
    constexpr std::uint64_t ONES = 0x0101010101010101;
    constexpr std::uint64_t HIGH_BITS = 0x8080808080808080;
    const auto has_byte_below = [&](std::uint64_t w, std::uint64_t n) { return (w - ONES * n) & ~w & HIGH_BITS; };
    const auto has_zero_byte = [&](std::uint64_t w) { return has_byte_below(w, 1); };
    return (has_byte_below(word, 0x20) | has_zero_byte(word ^ (ONES * '"')) | has_zero_byte(word ^ (ONES * '\\'))) != 0;
}

// The text between escapes goes over in one piece, and it is searched eight bytes at a
// time: most texts have no escape at all.
void write_string(std::string& out, std::string_view text) {
    out.push_back('"');
    size_t start = 0;
    size_t at = 0;
    for (;;) {
        std::uint64_t word = 0;
        while (at + sizeof word <= text.size()) {
            std::memcpy(&word, text.data() + at, sizeof word);
            if (word_needs_escape(word)) break;
            at += sizeof word;
        }
        const size_t end = std::min(at + sizeof word, text.size());
        while (at < end && !needs_escape(text[at])) ++at;
        if (at == text.size()) break;
        if (at == end) continue;
        out.append(text, start, at - start);
        write_escape(out, text[at]);
        start = ++at;
    }
    out.append(text, start);
    out.push_back('"');
}

}  // namespace

void JsonTextWriter::separate() {
    if (!first_) out_.push_back(',');
    first_ = false;
}

void JsonTextWriter::begin_object() {
    separate();
    out_.push_back('{');
    first_ = true;
}

void JsonTextWriter::end_object() {
    out_.push_back('}');
    first_ = false;
}

void JsonTextWriter::begin_array() {
    separate();
    out_.push_back('[');
    first_ = true;
}

void JsonTextWriter::end_array() {
    out_.push_back(']');
    first_ = false;
}

void JsonTextWriter::key(std::string_view key) {
    separate();
    write_string(out_, key);
    out_.push_back(':');
    first_ = true;
}

void JsonTextWriter::string(std::string_view text) {
    separate();
    write_string(out_, text);
}

void JsonTextWriter::value(const JsonValue& value) {
    switch (value.kind()) {
        case JsonValue::Kind::Null:
            separate();
            out_ += "null";
            break;
        case JsonValue::Kind::Bool:
            separate();
            out_ += value.as_bool() ? "true" : "false";
            break;
        case JsonValue::Kind::Number:
            separate();
            out_ += value.as_number_text();
            break;
        case JsonValue::Kind::String: string(value.as_string()); break;
        case JsonValue::Kind::Array:
            begin_array();
            for (const JsonValue& item : value.items()) this->value(item);
            end_array();
            break;
        case JsonValue::Kind::Object:
            begin_object();
            for (const auto& [name, member] : value.members()) {
                key(name);
                this->value(member);
            }
            end_object();
            break;
    }
}

std::string write_json(const JsonValue& value) {
    std::string out;
    JsonTextWriter(out).value(value);
    return out;
}

}  // namespace ov
