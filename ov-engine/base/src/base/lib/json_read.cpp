#include <rapidjson/error/error.h>
#include <rapidjson/reader.h>
#include <rapidjson/stream.h>

#include <charconv>
#include <optional>

#include "base/lib/json_events.h"
#include "base/lib/json_value.h"
#include "base/lib/number_placeholders.h"
#include "base/text/unicode_text.h"

namespace ov {
namespace {

// The event reader keeps the short text its callers quote; a whole document names its limit.
constexpr const char* EVENTS_TOO_DEEP = "nesting too deep";
constexpr const char* DOCUMENT_TOO_DEEP = "nested deeper than 512 levels";
static_assert(MAX_JSON_NESTING == 512, "DOCUMENT_TOO_DEEP names the limit");

constexpr unsigned READ_FLAGS =
    rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseValidateEncodingFlag | rapidjson::kParseIterativeFlag;

// Numbers arrive as text (RawNumber) under the flags above, so the reader's numeric events
// never run; both handlers below take them from here.
struct NumbersAsText {
    bool Int(int) { return false; }
    bool Uint(unsigned) { return false; }
    bool Int64(int64_t) { return false; }
    bool Uint64(uint64_t) { return false; }
    bool Double(double) { return false; }
};

// Builds a JsonValue from the reader's events. Containers under construction wait on a stack
// with the member name that the next value of an object will take.
class JsonBuilder : public NumbersAsText {
public:
    // With `numbers`, the number tokens of the text read are placeholders for these texts.
    explicit JsonBuilder(const std::vector<std::string>* numbers = nullptr) : numbers_(numbers) {}

    bool Null() { return add(JsonValue()); }
    bool Bool(bool value) { return add(JsonValue::boolean(value)); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        if (numbers_ != nullptr && next_number_ < numbers_->size()) {
            return add(JsonValue::number_text((*numbers_)[next_number_++]));
        }
        return add(JsonValue::number_text(std::string(text, length)));
    }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        return add(JsonValue::string(std::string(text, length)));
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        open_.back().key.assign(text, length);
        return true;
    }
    bool StartObject() { return open(JsonValue::object()); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool StartArray() { return open(JsonValue::array()); }
    bool EndArray(rapidjson::SizeType) { return close(); }

    bool too_deep() const { return too_deep_; }
    JsonValue take_root() { return std::move(*root_); }

private:
    struct OpenContainer {
        JsonValue value;
        std::string key;
    };

    bool open(JsonValue container) {
        if (open_.size() >= MAX_JSON_NESTING) {
            too_deep_ = true;
            return false;
        }
        open_.push_back({std::move(container), {}});
        return true;
    }

    bool close() {
        JsonValue done = std::move(open_.back().value);
        open_.pop_back();
        return add(std::move(done));
    }

    bool add(JsonValue value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (OpenContainer& parent = open_.back(); parent.value.is_array()) {
            parent.value.push_back(std::move(value));
        } else {
            parent.value.add_member(std::move(parent.key), std::move(value));
        }
        return true;
    }

    const std::vector<std::string>* numbers_;
    size_t next_number_ = 0;
    std::vector<OpenContainer> open_;
    std::optional<JsonValue> root_;
    bool too_deep_ = false;
};

using InputStream = rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream>;

// Records the reader's events in order, each with the offset at which it ended.
class JsonEventRecorder : public NumbersAsText {
public:
    JsonEventRecorder(const InputStream& input, size_t max_depth) : input_(input), max_depth_(max_depth) {}

    bool Null() { return add(JsonEvent::Kind::Null, {}); }
    bool Bool(bool value) { return add(JsonEvent::Kind::Bool, value ? "true" : "false"); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        return add(JsonEvent::Kind::Number, std::string(text, length));
    }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        return add(JsonEvent::Kind::String, std::string(text, length));
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        return add(JsonEvent::Kind::Key, std::string(text, length));
    }
    bool StartObject() { return open(JsonEvent::Kind::StartObject); }
    bool EndObject(rapidjson::SizeType) { return close(JsonEvent::Kind::EndObject); }
    bool StartArray() { return open(JsonEvent::Kind::StartArray); }
    bool EndArray(rapidjson::SizeType) { return close(JsonEvent::Kind::EndArray); }

    bool too_deep() const { return too_deep_; }
    std::vector<JsonEvent> take_events() { return std::move(events_); }

private:
    bool add(JsonEvent::Kind kind, std::string text) {
        events_.push_back({kind, std::move(text), input_.Tell()});
        return true;
    }
    bool open(JsonEvent::Kind kind) {
        if (++depth_ > max_depth_) {
            too_deep_ = true;
            return false;
        }
        return add(kind, {});
    }
    bool close(JsonEvent::Kind kind) {
        --depth_;
        return add(kind, {});
    }

    const InputStream& input_;
    size_t max_depth_;
    size_t depth_ = 0;
    bool too_deep_ = false;
    std::vector<JsonEvent> events_;
};

const char* error_message(rapidjson::ParseErrorCode code) {
    using namespace rapidjson;
    switch (code) {
        case kParseErrorDocumentEmpty: return "expected a value";
        case kParseErrorDocumentRootNotSingular: return "trailing characters";
        case kParseErrorValueInvalid: return "expected a value";
        case kParseErrorObjectMissName: return "expected a member name";
        case kParseErrorObjectMissColon: return "expected ':'";
        case kParseErrorObjectMissCommaOrCurlyBracket: return "expected ',' or '}'";
        case kParseErrorArrayMissCommaOrSquareBracket: return "expected ',' or ']'";
        case kParseErrorStringUnicodeEscapeInvalidHex: return "invalid unicode escape";
        case kParseErrorStringUnicodeSurrogateInvalid: return "invalid unicode surrogate";
        case kParseErrorStringEscapeInvalid: return "invalid escape";
        case kParseErrorStringMissQuotationMark: return "unterminated string";
        case kParseErrorStringInvalidEncoding: return "invalid UTF-8 in string";
        case kParseErrorNumberTooBig: return "number out of range";
        case kParseErrorNumberMissFraction:
        case kParseErrorNumberMissExponent: return "invalid number";
        default: return "syntax error";
    }
}

}  // namespace

JsonError json_error_at(std::string_view text, size_t offset, std::string message) {
    JsonError error{std::move(message), 1, 1};
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++error.line;
            error.column = 1;
        } else if (is_utf8_lead(text[i])) {
            ++error.column;
        }
    }
    return error;
}

namespace {

bool is_low_surrogate(unsigned code) { return code >= 0xDC00 && code <= 0xDFFF; }
bool is_high_surrogate(unsigned code) { return code >= 0xD800 && code <= 0xDBFF; }

// The offset of the first "\u" escape of a low surrogate that no high surrogate escape
// precedes. The reader refuses a lone high surrogate but turns a lone low one into bytes that
// are not UTF-8. Runs on text the reader accepted, so every backslash begins an escape and a
// high surrogate escape is always directly followed by the escape of its low half.
std::optional<size_t> lone_low_surrogate(std::string_view text) {
    bool after_high = false;
    for (size_t at = text.find('\\'); at != std::string_view::npos; at = text.find('\\', at)) {
        if (text[at + 1] != 'u') {
            after_high = false;
            at += 2;
            continue;
        }
        unsigned code = 0;
        std::from_chars(text.data() + at + 2, text.data() + at + 6, code, 16);
        if (is_low_surrogate(code) && !after_high) return at;
        after_high = is_high_surrogate(code);
        at += 6;
    }
    return std::nullopt;
}

// Runs the reader over the text into the handler; the error names its place. The reader takes
// a NUL byte for the end of the text, so whatever it left unread is refused here.
template <class Handler>
std::optional<JsonError> run_reader(std::string_view text, InputStream& input, Handler& handler, const char* too_deep) {
    rapidjson::Reader reader;
    const rapidjson::ParseResult result = reader.Parse<READ_FLAGS>(input, handler);
    if (result.IsError()) {
        return json_error_at(text, result.Offset(), handler.too_deep() ? too_deep : error_message(result.Code()));
    }
    if (input.Tell() < text.size()) return json_error_at(text, input.Tell(), "trailing characters");
    if (const std::optional<size_t> at = lone_low_surrogate(text)) {
        return json_error_at(text, *at, error_message(rapidjson::kParseErrorStringUnicodeSurrogateInvalid));
    }
    return std::nullopt;
}

// Builds the value of `read`, a text of the same length as `text` whose errors are placed in it.
Expected<JsonValue, JsonError> build_value(std::string_view text, std::string_view read, JsonBuilder& builder) {
    rapidjson::MemoryStream bytes(read.data(), read.size());
    InputStream input(bytes);
    if (std::optional<JsonError> error = run_reader(text, input, builder, DOCUMENT_TOO_DEEP)) {
        return Unexpected{std::move(*error)};
    }
    return builder.take_root();
}

}  // namespace

Expected<JsonValue, JsonError> parse_json(std::string_view text, NumberRange numbers) {
    if (numbers == NumberRange::Any) {
        const NumberPlaceholders placeholders = with_number_placeholders(text);
        JsonBuilder builder(&placeholders.numbers);
        return build_value(text, placeholders.text, builder);
    }
    JsonBuilder builder;
    return build_value(text, text, builder);
}

Expected<std::vector<JsonEvent>, JsonError> read_json_events(std::string_view text, size_t max_depth) {
    rapidjson::MemoryStream bytes(text.data(), text.size());
    InputStream input(bytes);
    JsonEventRecorder recorder(input, max_depth);
    if (std::optional<JsonError> error = run_reader(text, input, recorder, EVENTS_TOO_DEEP)) {
        return Unexpected{std::move(*error)};
    }
    return recorder.take_events();
}

}  // namespace ov
