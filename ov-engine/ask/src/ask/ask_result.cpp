/*
 * Turns a chosen reading into the JSON result of a question. build_ask_result writes the
 * capability, inputs and request first, then either closes the result as incomplete or solves it
 * and appends the outcome, message and engine answer. A procedure's asked output is picked from
 * the solved values afterwards, and a solve that lacks it falls back to the incomplete form.
 * in_question_units works on such a finished result: it may change which output heads the nested
 * answer and then the unit of that headline. The JSON passed along is the only state.
 */
#include "ask/ask_result.h"

#include <algorithm>
#include <cmath>

#include "ask/documented/form_values.h"
#include "ask/words/unit_variants.h"
#include "base/lib/english_words.h"
#include "base/text/join_texts.h"
#include "engine/capability/solve.h"
#include "engine/solve/find_procedure.h"
#include "engine/units/unit.h"

namespace ov {
namespace {

// The reading as an incomplete one when the solve does not give its asked output: it lacks the optional inputs the
// question leaves unstated, or, when it states them all, the output is not given for these values.
Reading reading_lacking_output(const ModelPack& model, const Reading& reading, const OutputSpec& asked) {
    // Works on a copy, so needs and doubts the reading already has are kept and the caller's
    // reading stays as it was.
    Reading lacking = reading;
    // A capability that is no procedure adds no needs; only the doubt below then explains the
    // result.
    if (const ProcedureSpec* procedure = find_procedure(model.procedures, reading.capability))
        for (const InputSpec& input : procedure->inputs)
            if (!input.required && !reading.states(input.symbol)) lacking.needs.push_back(input.symbol);
    lacking.doubts.push_back({DoubtKind::AskedNotGiven, {asked.meaning}});
    return lacking;
}

// An empty list gives an empty array, not null, so "needs" is an array even when only doubts hold
// the reading back.
JsonValue string_array(const std::vector<std::string>& texts) {
    JsonValue array = JsonValue::array();
    for (const std::string& text : texts) array.push_back(JsonValue::string(text));
    return array;
}

JsonValue optional_string(const std::optional<std::string>& text) {
    return text ? JsonValue::string(*text) : JsonValue();
}

// The reasons an incomplete reading gives, in the order the message names them.
std::string incomplete_reasons(const Reading& reading) {
    // Each kind of reason is one part and parts are joined by semicolons, so the commas inside a
    // list of needs or unread values stay distinct from the breaks between reasons.
    std::vector<std::string> parts;
    if (!reading.needs.empty()) parts.push_back("it needs: " + join_texts(reading.needs, ", "));
    // The count decides whether this part appears; the quoted values are added only when their
    // texts were kept, so a count can stand alone.
    if (reading.unread > 0)
        parts.push_back(counted(reading.unread, "stated value", "stated values") + " could not be placed" +
                        (reading.unread_values.empty() ? "" : ": '" + join_texts(reading.unread_values, "', '") + "'"));
    for (const Doubt& doubt : reading.doubts) parts.push_back(doubt_text(doubt));
    return join_texts(parts, "; ");
}

// The engine answers with the capability's main result first; a question that asks for another of its outputs gets that
// output as the headline: its value, unit, symbol and meaning. False when the solve did not give that output.
bool headline_asked_output(JsonValue& answer, const OutputSpec& target) {
    const JsonValue* values = answer.find("values");
    if (values == nullptr || !values->is_array()) return false;
    for (const JsonValue& entry : values->items()) {
        if (!entry.is_array()) continue;
        const std::vector<JsonValue>& fields = entry.items();
        // An entry is read as symbol, value, unit; one of another shape is passed over, and the
        // first entry with the asked symbol wins.
        if (fields.size() != 3 || !fields[0].is_string() || fields[0].as_string() != target.symbol) continue;
        set_member(answer, "value", fields[1]);
        set_member(answer, "unit", fields[2]);
        set_member(answer, "solved_for", JsonValue::string(target.symbol));
        set_member(answer, "target", JsonValue::string(target.symbol));
        set_member(answer, "phrase", JsonValue::string(target.meaning));
        return true;
    }
    // Reached before any member is set, so on false the answer still has its original headline.
    return false;
}

// Completes the members build_ask_result has already written. It adds no "answer" member, which
// makes in_question_units return such a result unchanged.
JsonValue incomplete_answer(JsonValue answer, const CapabilityTitle& title, const Reading& reading) {
    answer.add_member("outcome", JsonValue::string(std::string(outcome_text(Outcome::NeedsInput))));
    answer.add_member("needs", string_array(reading.needs));
    answer.add_member(
        "message",
        JsonValue::string("This looks like " + title.name + ", but the question could not be read completely (" +
                          incomplete_reasons(reading) + "). Check the inputs and solve it from the form."));
    return answer;
}

// A solved answer the question asks for in a unit of its own ("... answer in kJ") gives its headline value in that
// unit; the value as the capability solved it stays beside it, as "solved_value" and "solved_unit". A headline already
// in that unit, of another dimension or of no dimension is left as it is.
void give_in_asked_unit(JsonValue& solved, const std::optional<UnitRun>& written) {
    const JsonValue* value = solved.find("value");
    const JsonValue* unit_text = solved.find("unit");
    if (!written || is_dimensionless(written->unit.dim) || value == nullptr || !value->is_number() ||
        unit_text == nullptr || !unit_text->is_string() || unit_text->as_string() == written->text)
        return;
    // Text that does not parse as a unit leaves `asked` empty below, and the headline stays as
    // solved.
    const Expected<Unit, std::string> unit = parse_unit(unit_text->as_string());
    // "thrust in lb": the unit written is the one it means for the result's dimension.
    const std::optional<UnitRun> asked = unit ? unit_for_dimension(*written, unit->dim) : std::nullopt;
    // Equal factor and offset mean the same unit under another spelling, so there is nothing to
    // convert.
    if (!asked || (unit->factor == asked->unit.factor && unit->offset == asked->unit.offset)) return;
    // Converts by way of SI. 2500 in a unit of factor 1 and offset 0, asked in one of factor 1000
    // and offset 0, gives 2500 and then 2.5. Offsets matter for temperatures: 25 with factor 1 and
    // offset 273.15 is 298.15 in SI.
    const double in_si = value->number_value() * unit->factor + unit->offset;
    const double in_asked = (in_si - asked->unit.offset) / asked->unit.factor;
    // Checked before the first member is written, so a result that overflows leaves the whole
    // answer as solved.
    if (!std::isfinite(in_asked)) return;
    set_member(solved, "solved_value", *value);
    set_member(solved, "solved_unit", *unit_text);
    set_member(solved, "value", JsonValue::number(in_asked));
    set_member(solved, "unit", JsonValue::string(asked->text));
}

}  // namespace

CapabilityTitle capability_title(const ModelPack& model, std::string_view key) {
    if (const RelationSpec* relation = find_relation(model.relations, key)) return {relation->name, "formula"};
    if (const ProcedureSpec* procedure = find_procedure(model.procedures, key)) return {procedure->name, "procedure"};
    // An unknown key gives empty texts, so alternatives_json still lists it, with an empty name.
    return {};
}

JsonValue failure_result(Outcome outcome, std::string message) {
    return JsonValue::object({{"outcome", JsonValue::string(std::string(outcome_text(outcome)))},
                              {"capability", JsonValue()},
                              {"inputs", JsonValue::object()},
                              {"target", JsonValue()},
                              {"message", JsonValue::string(std::move(message))}});
}

JsonValue alternatives_json(const ModelPack& model, const std::vector<std::string>& keys) {
    JsonValue alternatives = JsonValue::array();
    for (const std::string& key : keys)
        alternatives.push_back(JsonValue::object(
            {{"capability", JsonValue::string(key)}, {"name", JsonValue::string(capability_title(model, key).name)}}));
    return alternatives;
}

JsonValue build_ask_result(const ModelPack& model, const Reading& reading, std::string_view reading_kind,
                           const JsonValue& alternatives) {
    const CapabilityTitle title = capability_title(model, reading.capability);
    const bool relation = title.kind == "formula";
    // A formula is solved for its target, so the target goes into the request. A procedure is
    // solved without one, and its asked output is looked up in the result below.
    const std::optional<std::string> request_target = relation ? reading.target : std::nullopt;

    JsonValue inputs = JsonValue::object();
    // With set_member a symbol that came twice would keep one member, holding the later value.
    for (const auto& [symbol, value] : reading.inputs) set_member(inputs, symbol, form_value_to_json(value));
    const JsonValue request = JsonValue::object({{"key", JsonValue::string(reading.capability)},
                                                 {"inputs", inputs},
                                                 {"target", optional_string(request_target)}});
    // "target" here is what the question asks for, also for a procedure, while the target inside
    // "request" is null in that case.
    JsonValue answer = JsonValue::object({{"capability", JsonValue::string(reading.capability)},
                                          {"name", JsonValue::string(title.name)},
                                          {"kind", JsonValue::string(title.kind)},
                                          {"inputs", inputs},
                                          {"target", optional_string(reading.target)},
                                          {"request", request},
                                          {"reading", JsonValue::string(std::string(reading_kind))}});
    if (!reading.notes.empty()) answer.add_member("notes", string_array(reading.notes));
    if (alternatives.is_array() && !alternatives.items().empty()) answer.add_member("alternatives", alternatives);

    // An incomplete reading is never handed to the engine.
    if (!reading.complete()) return incomplete_answer(std::move(answer), title, reading);
    const SolveResult result = solve(model, reading.capability, reading.inputs, request_target);
    JsonValue solved = answer_json(result);
    // An asked output the solve leaves out (it is given only with an optional input the question
    // does not state) is not answered by another output.
    const ProcedureSpec* procedure = find_procedure(model.procedures, reading.capability);
    // Null when the capability is no procedure, nothing is asked or the target is not a declared
    // output; the engine's own headline then stands.
    const OutputSpec* asked =
        procedure == nullptr || !reading.target ? nullptr : declared_output(*procedure, *reading.target);
    // The outcome is tested first, so a failed solve keeps its own outcome and message. This must
    // come before "outcome" and "message" are added, since incomplete_answer adds both itself.
    if (asked != nullptr && result.outcome == Outcome::Solved && !headline_asked_output(solved, *asked))
        return incomplete_answer(std::move(answer), title, reading_lacking_output(model, reading, *asked));
    answer.add_member("outcome", JsonValue::string(std::string(outcome_text(result.outcome))));
    answer.add_member("message",
                      JsonValue::string(result.outcome == Outcome::Solved ? title.name + "." : result.message));
    // Added for failed solves too, so having an "answer" member does not mean the question was
    // solved.
    answer.add_member("answer", std::move(solved));
    return answer;
}

// Replaces the first member with the key and keeps its position, so the order of the written JSON
// does not change.
void set_member(JsonValue& object, std::string_view key, JsonValue value) {
    std::vector<JsonMember>& members = object.members();
    const auto present = std::ranges::find_if(members, [&](const JsonMember& m) { return m.first == key; });
    if (present != members.end())
        present->second = std::move(value);
    else
        object.add_member(std::string(key), std::move(value));
}

// Does nothing when the key is absent.
void remove_answer_key(JsonValue& object) {
    std::erase_if(object.members(), [](const JsonMember& member) { return member.first == "answer"; });
}

JsonValue in_question_units(JsonValue result, const ModelPack& model, const QuestionWords& question,
                            const std::optional<UnitRun>& asked) {
    const auto answer = std::ranges::find(result.members(), "answer", &JsonMember::first);
    // Incomplete results and those of failure_result have no "answer" and pass through as they
    // are.
    if (answer == result.members().end()) return result;
    JsonValue& solved = answer->second;
    const ProcedureSpec* procedure = find_procedure(model.procedures, result.string_member("capability"));
    std::optional<std::string> headline;
    if (procedure != nullptr) {
        const std::string solved_for = solved.string_member("solved_for");
        // An answer that names no solved output is taken to be headed by the procedure's primary
        // one.
        const std::string& head = solved_for.empty() ? procedure->primary : solved_for;
        const std::string shown = in_written_unit(*question.vocabulary, *procedure, head, question);
        const OutputSpec* output = declared_output(*procedure, shown);
        // The new headline is recorded only when the solve gave that output, so "target" cannot
        // name a value that is not shown.
        if (shown != head && output != nullptr && headline_asked_output(solved, *output)) headline = shown;
    }
    // Comes after the change of headline, which overwrites "value" and "unit" and would undo the
    // conversion.
    if (result.string_member("outcome") == "SOLVED") give_in_asked_unit(solved, asked);
    // Set last because adding a member to `result` may move its members, and `solved` refers to
    // one of them.
    if (headline) set_member(result, "target", JsonValue::string(*headline));
    return result;
}

}  // namespace ov
