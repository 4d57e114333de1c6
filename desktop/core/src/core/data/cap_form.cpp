#include "core/data/cap_form.h"

#include <algorithm>
#include <tuple>

#include "core/data/display_tables.h"
#include "core/data/example_units.h"
#include "core/data/registry.h"

namespace desktop {
namespace {

// The model a form belongs to: the one registered model.
const aero::ModelEntry& form_model() { return *registered_models()[0]; }

template <class Spec>
const Spec* find_by_key(const std::vector<Spec>& specs, std::string_view key) {
    const auto found = std::find_if(specs.begin(), specs.end(), [&](const Spec& spec) { return spec.key == key; });
    return found == specs.end() ? nullptr : &*found;
}

// A row prefilled from the worked example, when it names the input, in the unit its label names.
FormField example_row(std::string symbol, std::string_view kind, std::string meaning, const CapData* data) {
    FormField field;
    field.default_unit = default_unit(kind);
    field.unit = field.default_unit;
    if (data) {
        if (const auto example = data->example.find(symbol); example != data->example.end()) {
            std::tie(field.value, field.unit) =
                example_in_label_unit(example->second.value, example->second.unit, field.default_unit, meaning);
            if (field.unit.empty()) field.unit = field.default_unit;
        }
    }
    field.symbol = std::move(symbol);
    field.meaning = std::move(meaning);
    field.example_value = field.value;
    field.example_unit = field.unit;
    return field;
}

std::string spaced(std::string text) {
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

void fill_relation_rows(CapForm& form, const ov::RelationSpec& relation, const CapData* data) {
    for (const ov::RelationSymbol& symbol : relation.symbols) {
        FormField field =
            example_row(symbol.name, symbol.kind, symbol.desc.empty() ? spaced(symbol.kind) : symbol.desc, data);
        field.input_type = "number";
        field.required = !symbol.default_value;
        form.fields.push_back(std::move(field));
    }
    const bool names_symbol =
        data && data->target &&
        std::any_of(relation.symbols.begin(), relation.symbols.end(),
                    [&](const ov::RelationSymbol& symbol) { return symbol.name == *data->target; });
    form.target = names_symbol ? *data->target : relation.lhs;
    form.initial_target = form.target;
    form.target_choice = true;
}

void fill_procedure_rows(CapForm& form, const ov::ProcedureSpec& procedure, const CapData* data) {
    for (const ov::InputSpec& input : procedure.inputs) {
        FormField field = example_row(input.symbol, input.kind, input.meaning, data);
        field.input_type = input.type.empty() ? "number" : input.type;
        field.choices = input.choices;
        field.required = input.required;
        form.fields.push_back(std::move(field));
    }
}

}  // namespace

std::string default_unit(std::string_view kind) {
    const ov::ModelPack& pack = form_model().model();
    const auto found = pack.kinds.find(std::string(kind));
    return found == pack.kinds.end() ? std::string() : found->second.unit;
}

std::optional<CapForm> build_form(std::string_view key) {
    const ov::ModelPack& pack = form_model().model();
    const CapData* data = find_cap_data(caps_of(0), key);
    CapForm form;
    if (const ov::RelationSpec* relation = find_by_key(pack.relations, key)) {
        fill_relation_rows(form, *relation, data);
    } else if (const ov::ProcedureSpec* procedure = find_by_key(pack.procedures, key)) {
        fill_procedure_rows(form, *procedure, data);
    } else {
        return std::nullopt;
    }
    form.key = std::string(key);
    form.model_id = std::string(form_model().id);
    return form;
}

}  // namespace desktop
