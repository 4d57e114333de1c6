#include "lib/json_value.h"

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

// The text between escapes goes over in one piece: most texts have no escape at all.
void write_string(std::string& out, std::string_view text) {
    out.push_back('"');
    size_t start = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        if (!needs_escape(text[at])) continue;
        out.append(text, start, at - start);
        write_escape(out, text[at]);
        start = at + 1;
    }
    out.append(text, start);
    out.push_back('"');
}

void write_value(std::string& out, const JsonValue& value) {
    switch (value.kind()) {
        case JsonValue::Kind::Null: out += "null"; break;
        case JsonValue::Kind::Bool: out += value.as_bool() ? "true" : "false"; break;
        case JsonValue::Kind::Number: out += value.as_number_text(); break;
        case JsonValue::Kind::String: write_string(out, value.as_string()); break;
        case JsonValue::Kind::Array: {
            out.push_back('[');
            bool first = true;
            for (const JsonValue& item : value.items()) {
                if (!first) out.push_back(',');
                first = false;
                write_value(out, item);
            }
            out.push_back(']');
            break;
        }
        case JsonValue::Kind::Object: {
            out.push_back('{');
            bool first = true;
            for (const auto& [key, member] : value.members()) {
                if (!first) out.push_back(',');
                first = false;
                write_string(out, key);
                out.push_back(':');
                write_value(out, member);
            }
            out.push_back('}');
            break;
        }
    }
}

}  // namespace

std::string write_json(const JsonValue& value) {
    std::string out;
    write_value(out, value);
    return out;
}

}  // namespace ov
