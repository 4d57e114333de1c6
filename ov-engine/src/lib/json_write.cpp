#include "lib/json_value.h"

namespace ov {
namespace {

void write_string(std::string& out, const std::string& text) {
    static constexpr char HEX[] = "0123456789abcdef";
    out.push_back('"');
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    out.push_back(HEX[(c >> 4) & 0xf]);
                    out.push_back(HEX[c & 0xf]);
                } else {
                    out.push_back(c);
                }
        }
    }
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
