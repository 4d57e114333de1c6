#include "app/state/form_faults.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/compute/field_notes.h"

namespace desktop {
namespace {

std::size_t position_in(const CapForm& form, const FieldNote& note) {
    const auto found = std::find_if(form.fields.begin(), form.fields.end(),
                                    [&](const FormField& field) { return field.symbol == note.symbol; });
    return static_cast<std::size_t>(found - form.fields.begin());
}

bool is_noted(const std::vector<FieldNote>& notes, const std::string& symbol) {
    return std::any_of(notes.begin(), notes.end(), [&](const FieldNote& note) { return note.symbol == symbol; });
}

}  // namespace

std::vector<FieldNote> faults_before_computing(const CapForm& form) {
    std::vector<FieldNote> notes = non_finite_fields(form);
    if (const std::optional<ComputeResult> needs = needs_input_result(form, "")) {
        notes.insert(notes.end(), needs->field_notes.begin(), needs->field_notes.end());
    }
    std::stable_sort(notes.begin(), notes.end(), [&](const FieldNote& a, const FieldNote& b) {
        return position_in(form, a) < position_in(form, b);
    });
    return notes;
}

CapForm form_to_compute(const CapForm& form) {
    const std::vector<FieldNote> faults = faults_before_computing(form);
    CapForm stand_in = form;
    for (FormField& field : stand_in.fields) {
        if (!is_noted(faults, field.symbol)) continue;
        field.value = field.example_value;
        field.unit = field.example_unit;
    }
    return stand_in;
}

ComputeResult answer_for_form(const CapForm& form, std::string_view title, ComputeResult stand_in_answer) {
    std::vector<FieldNote> notes = faults_before_computing(form);
    if (notes.empty()) return stand_in_answer;
    const std::optional<ComputeResult> needs = needs_input_result(form, title);
    std::vector<FieldNote> wrong;
    for (const FieldNote& note : notes) {
        if (!needs || !is_noted(needs->field_notes, note.symbol)) wrong.push_back(note);
    }
    if (!stand_in_answer.solved) {
        for (const FieldNote& note : stand_in_answer.field_notes) {
            if (!is_noted(notes, note.symbol)) wrong.push_back(note);
        }
    }
    ComputeResult answer = wrong.empty() ? ComputeResult{} : refused_at_fields(wrong);
    if (needs) {
        answer.outcome = wrong.empty() ? ov::Outcome::NeedsInput : ov::Outcome::InvalidInput;
        answer.message = needs->message + (wrong.empty() ? "" : " " + answer.message);
    }
    answer.field_notes = notes;
    for (const FieldNote& note : wrong) {
        if (!is_noted(answer.field_notes, note.symbol)) answer.field_notes.push_back(note);
    }
    std::stable_sort(answer.field_notes.begin(), answer.field_notes.end(), [&](const FieldNote& a, const FieldNote& b) {
        return position_in(form, a) < position_in(form, b);
    });
    return answer;
}

}  // namespace desktop
