#include "source_documents.h"

namespace aero {

std::string quoted(std::string_view text) {
    std::string result(1, '\'');
    result += text;
    result += '\'';
    return result;
}

bool is_plain_json_name(std::string_view name) {
    return name.size() > 5 && name.ends_with(".json") && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && !name.starts_with(".");
}

ov::Expected<ov::JsonValue, std::string> parse_source(std::string_view text, std::string_view name) {
    auto parsed = ov::parse_json(text);
    if (!parsed) return ov::Unexpected{std::string(name) + ": " + parsed.error().text()};
    return std::move(parsed).value();
}

ov::Expected<ov::JsonValue, std::string> read_source_document(const SourceReader& read_source, const std::string& name,
                                                              std::string_view manifest_name) {
    std::optional<std::string> text = read_source(name);
    if (!text) {
        return ov::Unexpected{name + ": missing source (listed in " + std::string(manifest_name) +
                              " but not readable)"};
    }
    return parse_source(*text, name);
}

}  // namespace aero
