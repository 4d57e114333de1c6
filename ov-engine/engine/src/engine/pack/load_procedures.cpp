#include "engine/pack/pack_fields.h"
#include "engine/pack/pack_sections.h"

namespace ov {
namespace {

InputSpec read_input(const JsonValue& element) {
    return InputSpec{
        element.string_member("symbol"),      element.string_member("kind"),  element.string_member("meaning"),
        read_flag(element, "required", true), element.string_member("type"),  read_string_list(element, "choices"),
        read_bound(element, "min"),           read_bound(element, "max"),     read_length(element, "min_length"),
        read_length(element, "max_length"),   element.string_member("label"), element.string_member("unit"),
        element.string_member("entries")};
}

Expected<OutputSpec, std::string> read_output(const JsonValue& element) {
    OutputSpec output;
    if (const JsonValue* expr = element.find("expr"); expr != nullptr && !expr->is_null()) {
        FormulaResult<FormulaTree> tree = read_formula(element, "expr");
        if (!tree) return pack_failure(std::move(tree).error());
        output.expr = std::move(*tree);
    }
    output.symbol = element.string_member("symbol");
    output.kind = element.string_member("kind");
    output.meaning = element.string_member("meaning");
    output.label = element.string_member("label");
    output.unit = element.string_member("unit");
    output.entries = element.string_member("entries");
    return output;
}

Expected<ConditionSpec, std::string> read_condition(const JsonValue& element) {
    ConditionSpec condition;
    condition.text = element.string_member("text");
    if (auto error = take_or_error(read_formula(element, "diff"), condition.diff)) return pack_failure(*error);
    condition.op = element.string_member("op");
    return condition;
}

Expected<EquationSpec, std::string> read_equation(const JsonValue& element) {
    EquationSpec equation;
    if (auto error = take_or_error(read_formula(element, "lhs"), equation.lhs)) return pack_failure(*error);
    if (auto error = take_or_error(read_formula(element, "rhs"), equation.rhs)) return pack_failure(*error);
    return equation;
}

Expected<ProcedureSpec, std::string> read_procedure(const JsonValue& element) {
    ProcedureSpec procedure;
    for (const JsonValue& input : array_items(element, "inputs")) procedure.inputs.push_back(read_input(input));
    if (auto error = read_each(element, "outputs", procedure.outputs, read_output)) return pack_failure(*error);
    if (auto error = read_each(element, "conditions", procedure.conditions, read_condition)) {
        return pack_failure(*error);
    }
    if (auto error = read_each(element, "equations", procedure.equations, read_equation)) return pack_failure(*error);
    procedure.key = element.string_member("key");
    procedure.name = element.string_member("name");
    procedure.method = element.string_member("method");
    procedure.primary = element.string_member("primary");
    procedure.assumptions = read_string_list(element, "assumptions");
    procedure.structured_example = element.string_member("structured_example");
    procedure.native = read_flag(element, "native", false);
    procedure.topic = element.string_member("topic");
    procedure.keywords = read_string_list(element, "keywords");
    procedure.templates = read_string_list(element, "templates");
    procedure.questions = read_string_list(element, "questions");
    return procedure;
}

}  // namespace

// Procedures are optional: a document without them has none.
Expected<std::vector<ProcedureSpec>, std::string> load_procedures(const JsonValue& document) {
    std::vector<ProcedureSpec> loaded;
    if (auto error = read_each(document, "procedures", loaded, read_procedure)) return pack_failure(*error);
    return loaded;
}

}  // namespace ov
