#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/compute/compute_result.h"
#include "core/data/cap_form.h"

// What a computation's answer says of single inputs, so the form can show it at the field that
// needs it rather than only in the outcome card below the form.
namespace desktop {

// The inputs holding a number too large to be finite ("1e999"), each noted "not a finite
// number"; the form is not computed while there are any.
std::vector<FieldNote> non_finite_fields(const CapForm& form);

// An answer for the form refused for `notes`: INVALID_INPUT, its message naming each input.
ComputeResult refused_at_fields(std::vector<FieldNote> notes);

// "the specific impulse Isp (s)": an input as a sentence names it, by its meaning and symbol.
std::string input_phrase(const FormField& field);

// A form computed without a required input: NEEDS_INPUT, "{title} needs the … and the …", each
// missing input noted "needed". None when every required input holds a value.
std::optional<ComputeResult> needs_input_result(const CapForm& form, std::string_view title);

// Notes the inputs that an unsolved answer's message names: by symbol ("m0: …", "v must be …"),
// or, for a sentence that asks for positive numbers, the inputs holding one that is not. A
// NEEDS_INPUT answer's message is written again with the capability's title and the inputs'
// meanings. A solved answer is left as it is.
void note_named_fields(ComputeResult& result, const CapForm& form, std::string_view title);

}  // namespace desktop
