// The pack-lint: the embedded model pack must be read by the strict rules below, since the
// loader itself is lenient and silently takes a value of the wrong type as the field's default.
#include "model/dispatch/embedded_pack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/lib/fatal.h"
#include "base/lib/json_value.h"
#include "base/text/unicode_text.h"
#include "engine/pack/load_pack.h"
#include "engine/units/unit.h"
#include "entry/engine_entries.h"
#include "model/dispatch/capability_table.h"
#include "model/dispatch/model_entry.h"

namespace {

using ov::JsonValue;

// The order counts: the first test compares the pack's members with this list one by one, so a key
// added to the pack belongs at the same place here.
constexpr std::array<std::string_view, 10> TOP_LEVEL_KEYS{
    "kinds", "relations", "procedures", "labels", "model", "distribution", "version", "terms", "forms", "skipped"};
// Held against the number of loaded procedures. The dispatch and display tests state the same 80
// on their own, so a new capability changes all of them.
constexpr size_t CAPABILITY_COUNT = 80;
// What a rotated y-axis label holds beside its unit in the figures.
constexpr size_t MAX_LABEL_CHARACTERS = 36;
// lint_input accepts no other type. Of these only choice brings a rule of its own: its list of
// choices must not be empty.
constexpr std::array<std::string_view, 8> INPUT_TYPES{"number", "choice",  "integer", "vector",
                                                      "text",   "boolean", "matrix",  "edges"};
// Outcomes a documented question may have. Only SOLVED leads to further checks in lint_forms; for
// the others the name is all that is looked at.
constexpr std::array<std::string_view, 6> OUTCOMES{"SOLVED",    "INVALID_INPUT", "NEEDS_INPUT", "UNRECOGNIZED_FORMAT",
                                                   "AMBIGUOUS", "OUT_OF_SCOPE"};
// A topic's place here is its rank. lint_topic_order wants the ranks never to fall from one
// procedure to the next, so moving an entry means reordering the pack as well. Only the part of a
// topic before " / " is looked up.
constexpr std::array<std::string_view, 13> TOPICS{"standard atmosphere",
                                                  "airspeeds",
                                                  "aerodynamics",
                                                  "stability",
                                                  "propellers and rotors",
                                                  "aircraft performance",
                                                  "compressible flow",
                                                  "nozzles",
                                                  "rocket propulsion",
                                                  "rocket performance",
                                                  "rockets",
                                                  "orbits",
                                                  "re-entry"};

template <size_t N>
bool one_of(const std::array<std::string_view, N>& list, std::string_view text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

// The empty text is refused, which is what makes the callers reject a lone sign or a fraction with
// one side missing.
bool is_digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Letters, digits and underscore, with no digit in front. ASCII ranges are compared directly, so
// the locale has no say.
bool is_identifier(std::string_view text) {
    auto word = [](char c) {
        return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    return !text.empty() && !is_digits(text.substr(0, 1)) && std::all_of(text.begin(), text.end(), word);
}

// A length as the loader reads it: an optional plus sign and decimal digits.
bool is_length_text(std::string_view text) {
    // "+3" and "12" pass; "-1", "3.0" and "1e2" do not, although each is a number.
    if (text.starts_with('+')) text.remove_prefix(1);
    return is_digits(text);
}

// An exponent as the pack writes it: an integer or a fraction of integers.
bool is_rational_text(std::string_view text) {
    // One minus sign is allowed, and only in front: "-1/2" passes, "1/-2" fails in its second
    // part. The split is at the first slash, so "1/2/3" leaves "2/3", which is not all digits.
    if (text.starts_with('-')) text.remove_prefix(1);
    size_t slash = text.find('/');
    if (slash == std::string_view::npos) return is_digits(text);
    return is_digits(text.substr(0, slash)) && is_digits(text.substr(slash + 1));
}

// A value of a structured example: a quoted text, a list in brackets or a plain number.
bool is_example_value(std::string_view text) {
    // Only the shape is judged here. A list is not looked into and a number has just its
    // characters tested, so "1e" passes; example_request parses both later. The size test keeps a
    // single quote mark from serving as both ends.
    if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'') return true;
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']') return true;
    auto numeric = [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
    };
    return !text.empty() && std::all_of(text.begin(), text.end(), numeric);
}

// A field name as messages quote it.
std::string field(std::string_view name) {
    std::string text(1, '"');
    text += name;
    text += '"';
    return text;
}

// Collects every fault with the place it was found, so one run reports them all.
class Lint {
public:
    // Problems keep the order in which they were found; the tests print them joined, one to a
    // line.
    void fail(const std::string& where, const std::string& what) { problems_.push_back(where + ": " + what); }
    const std::vector<std::string>& problems() const { return problems_; }

    // Null means that the fault is already recorded, so callers can simply skip what depends on
    // the value.
    const JsonValue* require(const JsonValue& object, std::string_view name, const std::string& where) {
        const JsonValue* value = object.find(name);
        if (value == nullptr) fail(where, "missing " + field(name));
        return value;
    }
    const JsonValue* text(const JsonValue& object, std::string_view name, const std::string& where) {
        return of_kind(object, name, where, JsonValue::Kind::String, "a text");
    }
    void non_empty_text(const JsonValue& object, std::string_view name, const std::string& where) {
        // A missing or wrongly typed member is reported by text() alone; the emptiness fault is
        // added only for a real text.
        const JsonValue* value = text(object, name, where);
        if (value != nullptr && value->as_string().empty()) fail(where, field(name) + " is empty");
    }
    const JsonValue* list(const JsonValue& object, std::string_view name, const std::string& where) {
        return of_kind(object, name, where, JsonValue::Kind::Array, "a list");
    }
    const JsonValue* text_list(const JsonValue& object, std::string_view name, const std::string& where) {
        const JsonValue* value = list(object, name, where);
        if (value == nullptr) return nullptr;
        // Each item that is no text gives its own fault, yet the list is returned all the same, so
        // callers can go on to judge its length.
        for (const JsonValue& item : value->items()) {
            if (!item.is_string()) fail(where, field(name) + " must hold texts only");
        }
        return value;
    }
    const JsonValue* object(const JsonValue& parent, std::string_view name, const std::string& where) {
        return of_kind(parent, name, where, JsonValue::Kind::Object, "an object");
    }
    // An optional flag: absent is fine, anything but true or false is a fault.
    void optional_flag(const JsonValue& object, std::string_view name, const std::string& where) {
        // This catches "false" written in quotes, which declared_inputs would count as required.
        const JsonValue* value = object.find(name);
        if (value != nullptr && !value->is_bool()) fail(where, field(name) + " must be true or false");
    }

private:
    // The member `name`, when present and of the expected kind; every other case is a fault.
    const JsonValue* of_kind(const JsonValue& object, std::string_view name, const std::string& where,
                             JsonValue::Kind kind, std::string_view expected) {
        // Presence comes first, then the kind, so a member gives at most one of the two faults.
        // Returning null for a wrong kind spares the callers a kind test before as_string or
        // items.
        const JsonValue* value = require(object, name, where);
        if (value != nullptr && value->kind() != kind) {
            fail(where, field(name) + " must be " + std::string(expected));
            return nullptr;
        }
        return value;
    }

    std::vector<std::string> problems_;
};

std::string joined(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) text += problem + "\n";
    return text;
}

// The raw JSON is linted, not the loaded pack, where a wrong type would already have turned into a
// default. It is parsed once, by the initialiser of the static; a pack that does not parse ends in
// fatal_stop, as no lint could say anything about it.
const JsonValue& embedded_pack() {
    static const JsonValue pack = [] {
        auto parsed = ov::parse_json(aero::embedded_model_pack());
        if (!parsed) ov::fatal_stop("the embedded pack does not parse: " + parsed.error().text());
        return std::move(parsed).value();
    }();
    return pack;
}

// Without a kinds object the set is empty, and lint_kind_name then reports every kind but number
// as unknown.
std::set<std::string> kind_names(const JsonValue& pack) {
    std::set<std::string> names;
    if (const JsonValue* kinds = pack.find("kinds"); kinds != nullptr && kinds->is_object()) {
        for (const auto& [name, kind] : kinds->members()) names.insert(name);
    }
    return names;
}

// The result is a reference, so the empty list for a pack without procedures needs static life.
// The lints then find no procedure to check, which is why the first test requires the list not to
// be empty.
const std::vector<JsonValue>& procedures_of(const JsonValue& pack) {
    static const std::vector<JsonValue> none;
    const JsonValue* procedures = pack.find("procedures");
    return procedures != nullptr && procedures->is_array() ? procedures->items() : none;
}

// Declared input symbols of each procedure key, with whether each is required.
std::map<std::string, std::map<std::string, bool>> declared_inputs(const JsonValue& pack) {
    // Shared by the lints of examples and of forms. A procedure gets its entry once its key is a
    // text and its inputs are a list, even an empty one; anything malformed is passed over, since
    // lint_procedures reports it.
    std::map<std::string, std::map<std::string, bool>> declared;
    for (const JsonValue& procedure : procedures_of(pack)) {
        const JsonValue* key = procedure.find("key");
        const JsonValue* inputs = procedure.find("inputs");
        if (key == nullptr || !key->is_string() || inputs == nullptr || !inputs->is_array()) continue;
        auto& symbols = declared[key->as_string()];
        for (const JsonValue& input : inputs->items()) {
            const JsonValue* symbol = input.find("symbol");
            const JsonValue* required = input.find("required");
            if (symbol != nullptr && symbol->is_string()) {
                // Only a proper false makes an input optional: with the flag absent, or of a wrong
                // type such as the text "false", the input counts as required.
                symbols[symbol->as_string()] = required == nullptr || !required->is_bool() || required->as_bool();
            }
        }
    }
    return declared;
}

void lint_kind_name(Lint& lint, const std::set<std::string>& kinds, const JsonValue& entry, const std::string& where) {
    // The name number is accepted without standing among the pack's kinds: it marks a plain number
    // that has no default unit from a kind.
    const JsonValue* kind = lint.text(entry, "kind", where);
    if (kind != nullptr && kind->as_string() != "number" && !kinds.contains(kind->as_string())) {
        lint.fail(where, "unknown kind '" + kind->as_string() + "'");
    }
}

// The short name an axis or a row shows: it names the quantity in words, and carries neither a
// unit, a range nor an explanation, which the figures add or leave out themselves.
void lint_label(Lint& lint, const JsonValue& item, const std::string& where) {
    const JsonValue* label = lint.text(item, "label", where);
    if (label == nullptr) return;
    const std::string& text = label->as_string();
    // The tests form a chain, so a label gives one fault at most, the first that applies.
    // Emptiness has to come first, because the last branch takes the front character.
    if (text.empty()) {
        lint.fail(where, "\"label\" is empty");
    } else if (ov::character_count(text) > MAX_LABEL_CHARACTERS) {
        lint.fail(where, "\"label\" is longer than " + std::to_string(MAX_LABEL_CHARACTERS) + " characters");
    } else if (text.find('(') != std::string::npos || text.find("...") != std::string::npos) {
        lint.fail(where, "\"label\" holds a parenthesis or \"...\"");
    } else if (!ov::is_upper_case_letter(ov::text_characters(text).front().code)) {
        lint.fail(where, "\"label\" begins with a lower-case letter");
    }
}

void lint_input(Lint& lint, const std::set<std::string>& kinds, const JsonValue& input, const std::string& where) {
    // Nothing below makes sense for a non-object, so this fault stands alone.
    if (!input.is_object()) {
        lint.fail(where, "an input must be an object");
        return;
    }
    lint.non_empty_text(input, "symbol", where);
    lint.non_empty_text(input, "meaning", where);
    lint_label(lint, input, where);
    lint_kind_name(lint, kinds, input, where);
    lint.optional_flag(input, "required", where);
    const JsonValue* type = lint.text(input, "type", where);
    if (type != nullptr && !one_of(INPUT_TYPES, type->as_string())) {
        lint.fail(where, "unknown input type '" + type->as_string() + "'");
    }
    // Every input must have a choices list, even when it is empty; only an input of type choice
    // needs entries in it.
    const JsonValue* choices = lint.text_list(input, "choices", where);
    if (type != nullptr && type->as_string() == "choice" && choices != nullptr && choices->items().empty()) {
        lint.fail(where, "a choice input needs its choices");
    }
    // Bounds may be left out. When present they must be JSON numbers: "0" in quotes is a fault.
    for (std::string_view bound : {"min", "max"}) {
        const JsonValue* value = input.find(bound);
        if (value != nullptr && !value->is_number()) lint.fail(where, field(bound) + " must be a number");
    }
    // The number is judged by its written text, which is why 3.0 is refused though its value is
    // whole.
    for (std::string_view length : {"min_length", "max_length"}) {
        const JsonValue* value = input.find(length);
        if (value != nullptr && !(value->is_number() && is_length_text(value->as_number_text()))) {
            lint.fail(where, field(length) + " must be a whole number");
        }
    }
}

// A topic must be one of the model's, and topics must come in the model's order.
void lint_topic_order(Lint& lint, const JsonValue& procedure, const std::string& where, size_t& topic_rank) {
    // topic_rank is the highest rank so far, owned by lint_procedures and carried from one
    // procedure to the next. A topic that is missing or of another type is left to
    // lint_procedure_fields.
    const JsonValue* topic = procedure.find("topic");
    if (topic == nullptr || !topic->is_string()) return;
    const std::string& text = topic->as_string();
    // Without " / " find gives npos and the whole text is taken. "stability / x" becomes
    // "stability", rank 3; after it another stability topic is fine, while "airspeeds", rank 1, is
    // out of order.
    auto rank = std::find(TOPICS.begin(), TOPICS.end(), std::string_view(text).substr(0, text.find(" / ")));
    if (rank == TOPICS.end()) {
        lint.fail(where, "unknown topic '" + text + "'");
    } else if (static_cast<size_t>(rank - TOPICS.begin()) < topic_rank) {
        // The rank stays where it was, so one misplaced procedure does not excuse those after it.
        lint.fail(where, "out of topic order");
    } else {
        topic_rank = static_cast<size_t>(rank - TOPICS.begin());
    }
}

void lint_inputs(Lint& lint, const std::set<std::string>& kinds, const JsonValue& procedure, const std::string& where) {
    const JsonValue* inputs = lint.list(procedure, "inputs", where);
    if (inputs == nullptr) return;
    std::set<std::string> symbols;
    for (const JsonValue& input : inputs->items()) {
        const JsonValue* symbol = input.find("symbol");
        const bool named = symbol != nullptr && symbol->is_string();
        // An input without a usable symbol still gets a place to report, with a question mark for
        // its name.
        const std::string at = where + " input " + (named ? symbol->as_string() : "?");
        lint_input(lint, kinds, input, at);
        // insert gives false in second when the symbol was already there. The named test comes
        // first, since symbol may be null.
        if (named && !symbols.insert(symbol->as_string()).second) lint.fail(at, "declared twice");
    }
}

// An output whose number is in a named unit ("kt" for V_stall_kt) says so in a unit the engine reads;
// a quantity kind already carries its unit, so only a plain number may name one.
void lint_output_unit(Lint& lint, const JsonValue& output, const std::string& where) {
    const JsonValue* unit = output.find("unit");
    if (unit == nullptr) return;
    // The type is tested before as_string is used. A text that is no unit makes the second rule
    // pointless, so the function stops after this fault.
    if (!unit->is_string() || !ov::parse_unit(unit->as_string())) {
        lint.fail(where, "the unit must be a unit text the engine reads");
        return;
    }
    const JsonValue* kind = output.find("kind");
    if (kind == nullptr || !kind->is_string() || kind->as_string() != "number") {
        lint.fail(where, "only a plain number names its unit");
    }
}

// The outputs, and the primary output among them.
void lint_outputs(Lint& lint, const std::set<std::string>& kinds, const JsonValue& procedure,
                  const std::string& where) {
    // Declared outside the list's block because the primary output is looked up in it afterwards.
    // When the list is missing the set stays empty, and a named primary is reported too.
    std::set<std::string> symbols;
    if (const JsonValue* outputs = lint.list(procedure, "outputs", where)) {
        for (const JsonValue& output : outputs->items()) {
            if (!output.is_object()) {
                lint.fail(where, "an output must be an object");
                continue;
            }
            const JsonValue* symbol = lint.text(output, "symbol", where + " output");
            const std::string at = where + " output " + (symbol != nullptr ? symbol->as_string() : "?");
            lint.non_empty_text(output, "meaning", at);
            lint_label(lint, output, at);
            lint_kind_name(lint, kinds, output, at);
            lint_output_unit(lint, output, at);
            if (symbol != nullptr && !symbols.insert(symbol->as_string()).second) lint.fail(at, "declared twice");
        }
    }
    // A primary that is missing or not a text is reported by lint_procedure_fields; only a real
    // name is looked up here.
    const JsonValue* primary = procedure.find("primary");
    if (primary != nullptr && primary->is_string() && !symbols.contains(primary->as_string())) {
        lint.fail(where, "the primary output '" + primary->as_string() + "' is not declared");
    }
}

void lint_procedure_fields(Lint& lint, const JsonValue& procedure, const std::string& where) {
    // Three groups follow: texts that must be there and hold something, lists of texts that must
    // be there but may be empty, and lists that may be missing altogether.
    for (std::string_view key : {"name", "method", "primary", "structured_example", "topic"}) {
        lint.non_empty_text(procedure, key, where);
    }
    for (std::string_view key : {"assumptions", "keywords", "templates", "questions"}) {
        lint.text_list(procedure, key, where);
    }
    for (std::string_view key : {"conditions", "equations"}) {
        if (const JsonValue* value = procedure.find(key); value != nullptr && !value->is_array()) {
            lint.fail(where, field(key) + " must be a list");
        }
    }
    // The flag has to be the JSON value true: the text "true" and a plain false both fail.
    const JsonValue* native = lint.require(procedure, "native", where);
    if (native != nullptr && !(native->is_bool() && native->as_bool())) lint.fail(where, "\"native\" must be true");
}

// The procedures: every field present with its type, inputs and outputs of known kinds.
std::vector<std::string> lint_procedures(const JsonValue& pack) {
    Lint lint;
    const std::set<std::string> kinds = kind_names(pack);
    // Keys and topic rank live outside the loop, as both rules span the procedures; the other
    // checks look at one procedure at a time.
    std::set<std::string> keys;
    size_t topic_rank = 0;
    for (const JsonValue& procedure : procedures_of(pack)) {
        if (!procedure.is_object()) {
            lint.fail("procedure", "must be an object");
            continue;
        }
        // Until a key is read, faults are placed under the word procedure; from then on the key
        // itself names the place. A procedure without a key still goes through the checks below.
        std::string where = "procedure";
        if (const JsonValue* key = lint.text(procedure, "key", where)) {
            where = key->as_string();
            if (!where.starts_with("aero_")) lint.fail(where, "a key must begin with aero_");
            if (!keys.insert(where).second) lint.fail(where, "declared twice");
        }
        lint_procedure_fields(lint, procedure, where);
        lint_topic_order(lint, procedure, where, topic_rank);
        lint_inputs(lint, kinds, procedure, where);
        lint_outputs(lint, kinds, procedure, where);
    }
    return lint.problems();
}

// The call text of a structured example: its key and the names it gives, in order.
struct ExampleCall {
    std::string key;
    // names[i] belongs to values[i]; read_example_call fills both lists together.
    std::vector<std::string> names;
    std::vector<std::string> values;  // as written: a quoted text, a list or a number
};

std::optional<ExampleCall> read_example_call(std::string_view text) {
    // Takes a text such as solve('aero_x', h='1 m', z=2). Cutting the head and the last
    // parenthesis leaves aero_x', h='1 m', z=2, whose first quote mark ends the key. The rest
    // splits into the parts h='1 m' and z=2, each still with its leading space.
    constexpr std::string_view HEAD = "solve('";
    if (!text.starts_with(HEAD) || !text.ends_with(')')) return std::nullopt;
    // The subtraction cannot wrap: the head ends in a quote mark, so a text that also ends in a
    // parenthesis is at least one character longer than the head.
    text = text.substr(HEAD.size(), text.size() - HEAD.size() - 1);
    const size_t key_end = text.find('\'');
    if (key_end == std::string_view::npos) return std::nullopt;
    ExampleCall call{std::string(text.substr(0, key_end)), {}, {}};
    // Split the arguments at the commas outside quotes and brackets.
    std::vector<std::string> parts;
    // depth counts open brackets and quoted is flipped by each quote mark; a comma separates
    // arguments only when neither is in force. In eps=[0.21, 0.1] the inner comma is met at depth
    // 1 and stays in the value. A quote mark inside a text has no escape.
    int depth = 0;
    bool quoted = false;
    for (char c : text.substr(key_end + 1)) {
        if (c == '\'') quoted = !quoted;
        if (!quoted && (c == '[' || c == '(')) ++depth;
        if (!quoted && (c == ']' || c == ')')) --depth;
        if (!quoted && depth == 0 && c == ',') {
            // A comma opens the next part, so the list stays empty until the first comma is met. A
            // call with the key alone gives no parts and is still valid.
            parts.emplace_back();
            continue;
        }
        if (parts.empty()) return std::nullopt;  // something between the key and the first comma
        parts.back() += c;
    }
    // An open quote or bracket has swallowed the commas after it, so the parts cannot be relied
    // on.
    if (quoted || depth != 0) return std::nullopt;
    for (std::string_view part : parts) {
        // The first equals sign separates name and value. A part that passes the test begins with
        // a space, so equals is at least 1 and equals - 1 cannot wrap. A trailing comma leaves a
        // part without an equals sign, which is refused.
        const size_t equals = part.find('=');
        if (!part.starts_with(' ') || equals == std::string_view::npos) return std::nullopt;
        std::string_view name = part.substr(1, equals - 1);
        if (!is_identifier(name) || !is_example_value(part.substr(equals + 1))) return std::nullopt;
        call.names.emplace_back(name);
        call.values.emplace_back(part.substr(equals + 1));
    }
    return call;
}

std::vector<std::string> lint_structured_examples(const JsonValue& pack) {
    Lint lint;
    const auto declared = declared_inputs(pack);
    for (const JsonValue& procedure : procedures_of(pack)) {
        const JsonValue* key = procedure.find("key");
        const JsonValue* example = procedure.find("structured_example");
        // Wrong types are the business of lint_procedures; here they are just passed over.
        if (key == nullptr || !key->is_string() || example == nullptr || !example->is_string()) continue;
        const std::string& where = key->as_string();
        auto call = read_example_call(example->as_string());
        if (!call) {
            lint.fail(where, "the structured example is not a solve call: " + example->as_string());
            continue;
        }
        if (call->key != where) lint.fail(where, "the structured example solves " + call->key);
        const auto& symbols = declared.at(where);
        // Names are checked both ways: none beyond the declared ones, and each required one
        // present. Optional inputs may be left out.
        for (const std::string& name : call->names) {
            if (!symbols.contains(name)) lint.fail(where, "the structured example gives undeclared " + name);
        }
        for (const auto& [symbol, required] : symbols) {
            if (required && std::find(call->names.begin(), call->names.end(), symbol) == call->names.end()) {
                lint.fail(where, "the structured example lacks the required " + symbol);
            }
        }
    }
    return lint.problems();
}

void lint_form_inputs(Lint& lint, const JsonValue& holder, const std::map<std::string, bool>& symbols,
                      const std::string& where) {
    // holder is a form or one of its checks; both carry an inputs object and are held to the same
    // rules.
    const JsonValue* inputs = lint.object(holder, "inputs", where);
    if (inputs == nullptr) return;
    for (const auto& [name, value] : inputs->members()) {
        if (!symbols.contains(name)) lint.fail(where, "names undeclared input " + name);
        // Only the JSON type is judged here, so a boolean, a null or an object is a fault. Whether
        // the value suits its input shows when the question is solved.
        if (!(value.is_string() || value.is_number() || value.is_array())) {
            lint.fail(where, "the value of " + name + " must be a text, a number or a list");
        }
    }
    // A question documented as solved states every required input.
    for (const auto& [symbol, required] : symbols) {
        if (required && inputs->find(symbol) == nullptr) lint.fail(where, "lacks the required input " + symbol);
    }
}

// The documented questions: outcomes known, solved ones naming a procedure and its inputs.
std::vector<std::string> lint_forms(const JsonValue& pack) {
    Lint lint;
    const auto declared = declared_inputs(pack);
    std::set<std::string> documented;
    const JsonValue* forms = lint.list(pack, "forms", "pack");
    // The conditional yields a vector by value, a copy of the forms or an empty one, and the loop
    // keeps it alive until it ends. Pointers such as q and key point into that copy, so they must
    // not be kept beyond the loop; documented stores its own strings.
    for (const JsonValue& form : forms != nullptr ? forms->items() : std::vector<JsonValue>{}) {
        const JsonValue* q = form.is_object() ? lint.text(form, "q", "form") : nullptr;
        if (q == nullptr) {
            lint.fail("form", "needs a question text");
            continue;
        }
        const std::string where = "form '" + q->as_string() + "'";
        const JsonValue* outcome = lint.text(form, "outcome", where);
        if (outcome == nullptr) continue;
        if (!one_of(OUTCOMES, outcome->as_string())) lint.fail(where, "unknown outcome " + outcome->as_string());
        // The rest concerns solved questions; one with any other outcome needs no key and no
        // inputs.
        if (outcome->as_string() != "SOLVED") continue;
        const JsonValue* key = lint.text(form, "key", where);
        if (key == nullptr) continue;
        auto symbols = declared.find(key->as_string());
        if (symbols == declared.end()) {
            lint.fail(where, "solves unknown procedure " + key->as_string());
            continue;
        }
        // Only the form's own key counts as documentation; its checks are further cases of the
        // same procedure.
        documented.insert(key->as_string());
        lint_form_inputs(lint, form, symbols->second, where);
        if (const JsonValue* checks = lint.list(form, "checks", where)) {
            for (const JsonValue& check : checks->items()) {
                if (!check.is_object() || lint.text(check, "q", where + " check") == nullptr) continue;
                lint_form_inputs(lint, check, symbols->second, where + " check '" + check.find("q")->as_string() + "'");
            }
        }
    }
    // The other direction: each procedure that declared_inputs lists must be solved by some form.
    for (const auto& [key, symbols] : declared) {
        if (!documented.contains(key)) lint.fail(key, "has no documented question that solves it");
    }
    return lint.problems();
}

std::vector<std::string> lint_kinds(const JsonValue& pack) {
    Lint lint;
    const JsonValue* kinds = lint.object(pack, "kinds", "pack");
    if (kinds == nullptr) return lint.problems();
    for (const auto& [name, kind] : kinds->members()) {
        const std::string where = "kind " + name;
        if (!kind.is_object()) {
            lint.fail(where, "must be an object");
            continue;
        }
        lint.non_empty_text(kind, "unit", where);
        lint.optional_flag(kind, "difference", where);
        const JsonValue* difference = kind.find("difference");
        // A flag of the wrong type counts as false here, as optional_flag has already reported it.
        const bool is_difference = difference != nullptr && difference->is_bool() && difference->as_bool();
        // Comparing the two truths catches both mistakes: another kind flagged as a difference,
        // and temperature_difference left without the flag.
        if (is_difference != (name == "temperature_difference")) {
            lint.fail(where, "only temperature_difference is a difference kind");
        }
        const JsonValue* dim = lint.list(kind, "dim", where);
        if (dim == nullptr) continue;
        if (dim->items().size() != 8) lint.fail(where, "\"dim\" must hold 8 exponents");
        // Exponents are texts, not numbers, so a fraction such as "1/2" can be written exactly.
        for (const JsonValue& exponent : dim->items()) {
            if (!exponent.is_string() || !is_rational_text(exponent.as_string())) {
                lint.fail(where, "every exponent must be a rational text");
            }
        }
    }
    return lint.problems();
}

void lint_term_objects(Lint& lint, const JsonValue& group, const std::string& where,
                       std::initializer_list<std::string_view> text_fields) {
    // text_fields are the names that every entry must carry as a non-empty text. An entry that is
    // not an object is reported and skipped.
    for (const JsonValue& item : group.items()) {
        if (!item.is_object()) {
            lint.fail(where, "holds an entry that is not an object");
            continue;
        }
        for (std::string_view key : text_fields) lint.non_empty_text(item, key, where);
    }
}

std::vector<std::string> lint_labels_and_terms(const JsonValue& pack) {
    Lint lint;
    const std::set<std::string> kinds = kind_names(pack);
    if (const JsonValue* labels = lint.object(pack, "labels", "pack")) {
        for (const auto& [phrase, entry] : labels->members()) {
            // The operands go from type to size to contents, so items()[0] and items()[1] are read
            // only from a list of two.
            const bool pair = entry.is_array() && entry.items().size() == 2 && entry.items()[0].is_string() &&
                              entry.items()[1].is_string();
            if (!pair) {
                lint.fail("label '" + phrase + "'", "must be a pair of texts [kind, role]");
            } else if (!kinds.contains(entry.items()[0].as_string())) {
                // Unlike lint_kind_name, this makes no exception for number: a label has to name
                // one of the pack's kinds.
                lint.fail("label '" + phrase + "'", "unknown kind " + entry.items()[0].as_string());
            }
        }
    }
    const JsonValue* terms = lint.object(pack, "terms", "pack");
    if (terms == nullptr) return lint.problems();
    // These six groups must be lists. context and implied hold objects with set fields; the other
    // four hold plain texts.
    for (std::string_view name : {"context", "implied", "refine", "role_default_tags", "sign", "unsupported"}) {
        const std::string where = "terms " + std::string(name);
        const JsonValue* group = lint.list(*terms, name, where);
        if (group == nullptr) continue;
        if (name == "context") {
            lint_term_objects(lint, *group, where, {"phrase", "tag"});
        } else if (name == "implied") {
            lint_term_objects(lint, *group, where, {"phrase", "kind", "role", "unit"});
            // value is checked apart from the other fields because it has to be a number, and the
            // kind must also be one the pack declares.
            for (const JsonValue& item : group->items()) {
                const JsonValue* value = item.find("value");
                if (value == nullptr || !value->is_number()) lint.fail(where, "\"value\" must be a number");
                const JsonValue* kind = item.find("kind");
                if (kind != nullptr && kind->is_string() && !kinds.contains(kind->as_string())) {
                    lint.fail(where, "unknown kind " + kind->as_string());
                }
            }
        } else {
            for (const JsonValue& item : group->items()) {
                if (!item.is_string() || item.as_string().empty()) lint.fail(where, "must hold non-empty texts");
            }
        }
    }
    if (const JsonValue* tags = lint.object(*terms, "kind_tags", "terms")) {
        // Here the kind is the member's name and the tag its value, so the name is what gets
        // looked up.
        for (const auto& [kind, tag] : tags->members()) {
            if (!kinds.contains(kind)) lint.fail("terms kind_tags", "unknown kind " + kind);
            if (!tag.is_string()) lint.fail("terms kind_tags", "the tag of " + kind + " must be a text");
        }
    }
    // The relations reader's seven groups, then the question reader's words (their shapes are
    // checked when the pack is assembled; their units here, by the engine that reads them), then the
    // English words near the model's, which the assembly adds sorted for a binary search.
    if (terms->members().size() != 41) lint.fail("terms", "must hold exactly the forty-one groups");
    // A binary search finds words reliably only in ascending order. The comparison asks that no
    // word be smaller than the one before it, so equal neighbours pass; an empty list is a fault.
    if (const JsonValue* near = lint.list(*terms, "english_near_words", "terms english_near_words"))
        if (near->items().empty() ||
            !std::is_sorted(near->items().begin(), near->items().end(),
                            [](const JsonValue& a, const JsonValue& b) { return a.as_string() < b.as_string(); }))
            lint.fail("terms english_near_words", "must be English words in ascending order");
    // A defining qualifier states the condition of the capabilities whose names write it.
    if (const JsonValue* qualifiers = lint.list(*terms, "defining_qualifiers", "terms defining_qualifiers"))
        for (const JsonValue& item : qualifiers->items()) {
            const JsonValue* qualifier = item.find("qualifier");
            // A missing qualifier becomes the empty text. That must be tested on its own, since
            // find("") succeeds in any name and the first named procedure would satisfy the
            // search. Both sides are put in lower case, so capitals make no difference.
            const std::string text = qualifier != nullptr ? ov::lower_case(qualifier->as_string()) : std::string();
            const auto names_it = [&](const JsonValue& procedure) {
                const JsonValue* name = procedure.find("name");
                return name != nullptr && ov::lower_case(name->as_string()).find(text) != std::string::npos;
            };
            if (text.empty() || std::none_of(procedures_of(pack).begin(), procedures_of(pack).end(), names_it))
                lint.fail("terms defining_qualifiers", "no capability's name writes '" + text + "'");
        }
    // Effects are said of capabilities of the pack.
    if (const JsonValue* effects = lint.list(*terms, "effects", "terms effects"))
        for (const JsonValue& item : effects->items())
            for (const std::string_view field : {"left_out_by", "included_by"})
                if (const JsonValue* keys = item.find(field); keys != nullptr && keys->is_array())
                    for (const JsonValue& key : keys->items()) {
                        // Each key under left_out_by or included_by must be the key of a
                        // procedure; either field may be absent.
                        const auto is_it = [&](const JsonValue& procedure) {
                            const JsonValue* own = procedure.find("key");
                            return own != nullptr && key.is_string() && own->as_string() == key.as_string();
                        };
                        if (std::none_of(procedures_of(pack).begin(), procedures_of(pack).end(), is_it))
                            lint.fail("terms effects", "no capability is keyed " + key.as_string());
                    }
    for (const std::string_view name :
         {"implied_inputs", "values_read_as", "values_left_aside", "context_labels", "values_below_zero"}) {
        const JsonValue* group = lint.list(*terms, name, "terms " + std::string(name));
        if (group == nullptr) continue;
        // Any of the three unit fields may be missing; one that is there has to be a text that
        // parse_unit reads.
        for (const JsonValue& item : group->items())
            for (const std::string_view field : {"unit", "from", "to"})
                if (const JsonValue* unit = item.find(field); unit != nullptr && !ov::parse_unit(unit->as_string()))
                    lint.fail("terms " + std::string(name), "unknown unit " + unit->as_string());
    }
    return lint.problems();
}

TEST(EmbeddedPack, ParsesWithTheTopLevelKeysInOrder) {
    const JsonValue& pack = embedded_pack();
    ASSERT_TRUE(pack.is_object());
    std::vector<std::string_view> keys;
    for (const auto& [key, value] : pack.members()) keys.push_back(key);
    // The form of std::equal that takes both ends also compares the lengths, so a missing or
    // surplus key at the end fails.
    EXPECT_TRUE(std::equal(keys.begin(), keys.end(), TOP_LEVEL_KEYS.begin(), TOP_LEVEL_KEYS.end()));
    EXPECT_EQ(*pack.find("model"), JsonValue::string("aerospace_engineering"));
    EXPECT_EQ(*pack.find("distribution"), JsonValue::string("aerospace-engineering-orvena"));
    EXPECT_EQ(*pack.find("version"), JsonValue::string("1.0.3"));
    EXPECT_EQ(*pack.find("relations"), JsonValue::array());
    EXPECT_EQ(*pack.find("skipped"), JsonValue::array());
    EXPECT_FALSE(procedures_of(pack).empty());
}

TEST(EmbeddedPack, LoadsWithEveryCapabilityNative) {
    // Complements the lint: the same pack has to pass the real loader, and the native flag has to
    // arrive as true in each ProcedureSpec.
    auto pack = ov::load_pack(aero::embedded_model_pack());
    ASSERT_TRUE(pack) << pack.error();
    EXPECT_EQ(pack->procedures.size(), CAPABILITY_COUNT);
    for (const ov::ProcedureSpec& procedure : pack->procedures) EXPECT_TRUE(procedure.native) << procedure.key;
}

TEST(EmbeddedPack, DefaultUnitsHaveTheirKindsDimension) {
    auto pack = ov::load_pack(aero::embedded_model_pack());
    ASSERT_TRUE(pack) << pack.error();
    for (const auto& [name, kind] : pack->kinds) {
        // lint_kinds checks only the form of the exponents. Here the unit's text is parsed and its
        // dimension must equal the declared one, so a length kind with unit "s" would fail; scale
        // is not compared, so "km" would pass.
        auto unit = ov::parse_unit(kind.unit);
        ASSERT_TRUE(unit) << name << ": " << unit.error();
        EXPECT_EQ(unit->dim, kind.dim) << name << ": " << kind.unit;
    }
}

TEST(EmbeddedPack, KindsHaveDimensionAndDefaultUnit) {
    // The lint returns all its faults and joined puts them into one failure message. The four
    // tests after this one work the same way.
    const auto problems = lint_kinds(embedded_pack());
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(EmbeddedPack, ProceduresDeclareEveryFieldWithItsType) {
    const auto problems = lint_procedures(embedded_pack());
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(EmbeddedPack, StructuredExamplesGiveTheDeclaredInputs) {
    const auto problems = lint_structured_examples(embedded_pack());
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(EmbeddedPack, DocumentedQuestionsNameDeclaredInputs) {
    const auto problems = lint_forms(embedded_pack());
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(EmbeddedPack, LabelsAndTermsAreWellFormed) {
    const auto problems = lint_labels_and_terms(embedded_pack());
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

// The request of a structured example: quoted texts become JSON strings, lists and numbers
// are JSON as written.
std::optional<JsonValue> example_request(const ExampleCall& call) {
    JsonValue inputs = JsonValue::object();
    for (size_t i = 0; i < call.names.size(); ++i) {
        std::string_view text = call.values[i];
        // read_example_call lets no empty value through, so front() has a character to read.
        // Cutting one character at each end removes the quote marks; a value of two quote marks
        // gives the empty text.
        if (text.front() == '\'') {
            inputs.add_member(call.names[i], JsonValue::string(std::string(text.substr(1, text.size() - 2))));
            continue;
        }
        auto value = ov::parse_json(text);
        // A value can have the right characters and still be no JSON, such as "1e"; the caller's
        // assertion then fails on the missing request.
        if (!value) return std::nullopt;
        inputs.add_member(call.names[i], std::move(*value));
    }
    return JsonValue::object({{"key", JsonValue::string(call.key)}, {"inputs", std::move(inputs)}});
}

// Every worked example through the JSON entry: a built capability solves it, one still to
// be built declines (an internal error), and nothing stops.
TEST(EmbeddedPack, EveryStructuredExampleSolvesOrDeclines) {
    const ov::ModelPack& pack = aero::domain_model();
    for (const ov::ProcedureSpec& procedure : pack.procedures) {
        auto call = read_example_call(procedure.structured_example);
        ASSERT_TRUE(call) << procedure.key;
        auto request = example_request(*call);
        ASSERT_TRUE(request) << procedure.structured_example;
        const std::string answer = ov::solve_json(pack, ov::write_json(*request));
        const bool built = aero::find_capability(procedure.key)->compute != nullptr;
        const std::string outcome = built ? "SOLVED" : "INTERNAL_ERROR";
        // Only the beginning of the answer is compared, so the outcome has to be the first member
        // and be written without spaces.
        EXPECT_TRUE(answer.starts_with("{\"outcome\":\"" + outcome + "\"")) << procedure.key << ": " << answer;
    }
}

// The checks of documented questions that move one value out of its capability's range on
// purpose, each with the reason of its refusal.
const std::map<std::string, std::string>& refused_checks() {
    // The map is keyed by the question word for word, so a check reworded in the pack drops out of
    // it and is expected to solve. The mapped text is the reason without its final period. Ratios
    // such as 1.74, 1.88 and 2.02 all lie above the upper bound of 1.7.
    static const std::string gamma = "the ratio of specific heats gamma must lie between 1.05 and 1.7";
    static const std::string band =
        "a normal shock stands inside the nozzle only for back pressures between the exit-shock and the critical "
        "subsonic pressures";
    // For the wave-angle row: with M1 = 2, asin(1/2) is 30 degrees, so beta may lie between 30 and
    // 90, and 91 is refused.
    static const std::map<std::string, std::string> refused{
        {"Fanno flow: M = 2.5, gamma = 2.02", gamma},
        {"Isentropic flow ratios: M = 0.6, gamma = 1.88", gamma},
        {"Isentropic flow: M = 1, gamma = 2.02", gamma},
        {"Mach number from the area ratio: A/A* = 2.5, regime = subsonic, gamma = 1.88", gamma},
        {"Mach number from the stagnation-to-static pressure ratio: pr = 1.5, gamma = 2.02", gamma},
        {"Mach from pressure ratio: pr = 1.8929291587378538, gamma = 2.02", gamma},
        {"Normal shock relations: M1 = 3.5, gamma = 1.88", gamma},
        {"Normal shock: M1 = 2, gamma = 2.02", gamma},
        {"Normal shock from its pressure ratio: p21 = 10, gamma = 1.88", gamma},
        {"Rayleigh flow: M = 2, gamma = 2.02", gamma},
        {"Choked mass flow through a nozzle throat: p0 = 7 MPa, T0 = 3200 K, A = 0.05 m^2, gamma = 1.74, R = 350 "
         "J/(kg*K)",
         gamma},
        {"Normal shock position in a converging-diverging nozzle: pc = 500 kPa, pb = 400 kPa, eps = 2, gamma = 2.02",
         gamma},
        {"Prandtl-Meyer expansion fan: M1 = 1.5, theta = 15 deg, gamma = 1.88", gamma},
        {"Mach number from the Prandtl-Meyer function: nu = 0.5 rad, gamma = 1.88", gamma},
        {"Max deflection: M1 = 3, gamma = 1.88", gamma},
        {"Oblique shock from the wave angle: M1 = 3, beta = 30 deg, gamma = 1.88", gamma},
        {"Oblique shock from wave angle: M1 = 2, beta = 91 deg",
         "the wave angle must lie between the Mach angle asin(1/M1) and 90 degrees"},
        {"Prandtl-Meyer function of Mach number: M = 3.2, gamma = 1.88", gamma},
        {"Normal shock in a nozzle: pc = 2 MPa, pb = 700 kPa, eps = 3", band},
        {"Normal shock in a nozzle: pc = 2 MPa, pb = 682.5585882398435 kPa, eps = 3", band},
        {"Characteristic velocity: Tc = 3500 K, Mw = 22 g/mol, gamma = 1.74", gamma},
        {"Characteristic velocity c*: Tc = 3200 K, Mw = 13.5 kg/kmol, gamma = 1.813", gamma},
        {"Characteristic velocity: Tc = 3000 K, Mw = 20 g/mol, gamma = 1.74", gamma},
        {"Exhaust velocity: Tc = 3500 K, Mw = 22 g/mol, gamma = 1.74, pc = 7 MPa, pe = 101.325 kPa", gamma},
        {"Ideal rocket exhaust velocity: Tc = 3300 K, Mw = 12 g/mol, gamma = 1.813, pc = 20 MPa, pe = 10 kPa", gamma},
        {"Exhaust velocity: Tc = 3000 K, Mw = 20 g/mol, gamma = 2.02, pc = 1 MPa, pe = 127.80452546295093 kPa", gamma},
        {"Optimum area ratio: gamma = 1.74, pc = 7 MPa, pa = 101.325 kPa", gamma},
        {"Optimum nozzle area ratio: gamma = 1.813, pc = 20 MPa, pa = 1 kPa", gamma},
        {"Optimum area ratio: gamma = 2.02, pc = 782.4449066867265 kPa, pa = 100 kPa", gamma},
        {"Rocket engine performance: pc = 7 MPa, Tc = 3500 K, Mw = 22 g/mol, gamma = 1.74, At = 0.05 m^2, eps = 40, pa "
         "= 0 Pa",
         gamma},
        {"Ideal rocket engine performance: pc = 10 MPa, Tc = 3300 K, Mw = 20 g/mol, gamma = 1.77, At = 0.1 m^2, eps = "
         "12, pa = 101.325 kPa",
         gamma},
        {"Rocket engine performance: pc = 1 MPa, Tc = 3000 K, Mw = 20 g/mol, gamma = 2.02, At = 0.01 m^2, eps = "
         "1.6875, pa = 0 Pa",
         gamma},
        {"Throat area for thrust: F = 100 kN, pc = 7 MPa, Tc = 3500 K, Mw = 22 g/mol, gamma = 1.74, eps = 40, pa = 0 "
         "Pa",
         gamma},
        {"Throat area of a rocket engine for a required thrust: F = 2 MN, pc = 10 MPa, Tc = 3300 K, Mw = 20 g/mol, "
         "gamma = 1.77, eps = 15, pa = 101.325 kPa",
         gamma},
        {"Throat area for thrust: F = 1 kN, pc = 1 MPa, Tc = 3000 K, Mw = 20 g/mol, gamma = 2.02, eps = 1.6875, pa = "
         "127.80452546295093 kPa",
         gamma},
        {"Thrust coefficient: gamma = 1.74, eps = 40, pc = 7 MPa, pa = 0 Pa", gamma},
        {"Nozzle thrust coefficient: gamma = 1.813, eps = 12, pc = 10 MPa, pa = 101.325 kPa", gamma},
        {"Thrust coefficient: gamma = 2.02, eps = 1.6875, pc = 1 MPa, pa = 0 Pa", gamma},
        // A bottom stage of eps 0.21 cannot share 9 km/s with the better stages above it.
        {"Optimal staging: Isp = [300, 350, 450], eps = [0.210, 0.1, 0.12], dv = 9 km/s, m_pl = 5000 kg",
         "the delta-v is too small for every stage to take a share of it: fewer stages would do"},
    };
    return refused;
}

// The documented questions that a built capability solves: the question's inputs and those
// of each of its checks, except the checks refused on purpose, which give their reason.
TEST(EmbeddedPack, DocumentedSolvedQuestionsOfBuiltCapabilitiesSolve) {
    const ov::ModelPack& pack = aero::domain_model();
    for (const JsonValue& form : pack.forms) {
        const JsonValue* key = form.find("key");
        if (key == nullptr || aero::find_capability(key->as_string())->compute == nullptr) continue;
        // The form and its checks have the same q and inputs members, so one loop serves them all;
        // the checks are solved under the form's key.
        std::vector<const JsonValue*> holders{&form};
        for (const JsonValue& check : form.find("checks")->items()) holders.push_back(&check);
        for (const JsonValue* holder : holders) {
            const std::string& question = holder->find("q")->as_string();
            const JsonValue request = JsonValue::object({{"key", *key}, {"inputs", *holder->find("inputs")}});
            const std::string answer = ov::solve_json(pack, ov::write_json(request));
            const auto refused = refused_checks().find(question);
            if (refused == refused_checks().end()) {
                EXPECT_TRUE(answer.starts_with("{\"outcome\":\"SOLVED\"")) << question << ": " << answer;
            } else {
                EXPECT_TRUE(answer.starts_with("{\"outcome\":\"INVALID_INPUT\"")) << question << ": " << answer;
                // The reason is searched for with the colon before it and the period and closing
                // quote mark after it, so it must be the whole last part of a message, not a
                // fragment of a longer one.
                EXPECT_NE(answer.find(": " + refused->second + ".\""), std::string::npos) << question << ": " << answer;
            }
        }
    }
}

// A lenient reader would take these as defaults without a word; the lint must not.
TEST(EmbeddedPack, LintRejectsValuesOfTheWrongType) {
    // A small pack with planted faults. Input h has a quoted flag and a quoted bound, k a misspelt
    // kind; the outputs go through the unit and label rules, questions is a text and native is
    // "true". The example gives z and lacks k, and the form names height. The messages are
    // searched for by their wording, so a reworded fault must be changed here as well.
    const JsonValue pack = ov::parse_json(R"json({
        "kinds": {"length": {"dim": ["0","1","0","0","0","0","0","0"], "unit": "m", "difference": "false"}},
        "procedures": [{"key": "aero_x", "name": "X", "method": "m", "primary": "y", "topic": "stability / x",
            "inputs": [{"symbol": "h", "kind": "length", "meaning": "altitude", "required": "false",
                        "type": "number", "choices": [], "min": "0"},
                       {"symbol": "k", "kind": "lenght", "meaning": "typo", "type": "number", "choices": []}],
            "outputs": [{"symbol": "y", "kind": "number", "meaning": "y"},
                        {"symbol": "y_kt", "kind": "number", "meaning": "y in knots", "unit": "knotz", "label": "Y"},
                        {"symbol": "h2", "kind": "length", "meaning": "h again", "unit": "ft", "label": "H again"},
                        {"symbol": "z1", "kind": "number", "meaning": "z", "label": ""},
                        {"symbol": "z2", "kind": "number", "meaning": "z", "label": "Upstream Mach number (> 1)"},
                        {"symbol": "z3", "kind": "number", "meaning": "z", "label": "argp_rate_deg_day"},
                        {"symbol": "z4", "kind": "number", "meaning": "z", "label": "Vehicle mass at each stage's ignition"}],
            "assumptions": [], "structured_example": "solve('aero_x', h='1 m', z=2)",
            "keywords": [], "templates": [], "questions": "X: h = 1 m", "native": "true"}],
        "forms": [{"q": "X: h = 1 m", "outcome": "SOLVED", "key": "aero_x", "inputs": {"height": "1 m"},
                   "checks": []}]})json")
                               .value();
    const std::string procedures = joined(lint_procedures(pack));
    EXPECT_NE(procedures.find("aero_x input h: \"required\" must be true or false"), std::string::npos) << procedures;
    EXPECT_NE(procedures.find("aero_x input h: \"min\" must be a number"), std::string::npos);
    EXPECT_NE(procedures.find("aero_x input k: unknown kind 'lenght'"), std::string::npos);
    EXPECT_NE(procedures.find("aero_x: \"questions\" must be a list"), std::string::npos);
    EXPECT_NE(procedures.find("aero_x: \"native\" must be true"), std::string::npos);
    EXPECT_NE(procedures.find("aero_x output y_kt: the unit must be a unit text the engine reads"), std::string::npos);
    EXPECT_NE(procedures.find("aero_x output h2: only a plain number names its unit"), std::string::npos);
    EXPECT_NE(procedures.find("aero_x output y: missing \"label\""), std::string::npos) << procedures;
    EXPECT_NE(procedures.find("aero_x output z1: \"label\" is empty"), std::string::npos);
    EXPECT_NE(procedures.find("aero_x output z2: \"label\" holds a parenthesis"), std::string::npos);
    EXPECT_NE(procedures.find("aero_x output z3: \"label\" begins with a lower-case letter"), std::string::npos);
    // The label of z4 has 37 characters, one above the limit.
    EXPECT_NE(procedures.find("aero_x output z4: \"label\" is longer than 36 characters"), std::string::npos);
    // The counter-check: "H again" is a good label, so h2 gives a unit fault but no label fault.
    EXPECT_EQ(procedures.find("aero_x output h2: \"label\""), std::string::npos);
    EXPECT_NE(joined(lint_kinds(pack)).find("\"difference\" must be true or false"), std::string::npos);
    const std::string examples = joined(lint_structured_examples(pack));
    EXPECT_NE(examples.find("gives undeclared z"), std::string::npos) << examples;
    // k carries no required flag and so counts as required. h counts too, its quoted flag being no
    // proper false, but the example gives it.
    EXPECT_NE(examples.find("lacks the required k"), std::string::npos) << examples;
    const std::string forms = joined(lint_forms(pack));
    EXPECT_NE(forms.find("names undeclared input height"), std::string::npos) << forms;
    EXPECT_NE(forms.find("lacks the required input k"), std::string::npos) << forms;
}

}  // namespace
