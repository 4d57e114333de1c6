#pragma once

#include <optional>
#include <string>

#include "ask/readers/reader_state.h"

namespace ov {

// "blows towards 30 deg" for an input whose meaning is where a thing comes "from" ("direction the
// zib blows from"): the value is the other end of the way, not the input's.
bool measured_otherwise(const ReaderState& state, const StatedNumber& number, const InputSpec& input);

// How the reference an angle is stated from ("80 deg from the zib") stands to the one its input's
// meaning measures it from: the same, the perpendicular one, or one the value cannot be read from
// for it (another reference, the other side of the same one, an angle past the right angle).
// Unstated for a value that names no reference, an input that is no angle, or one whose meaning
// names no reference.
enum class ReferenceFit { Unstated, Same, Perpendicular, Unreadable };
ReferenceFit reference_fit(const ReaderState& state, size_t position, const InputSpec& input);

// The angle at `position`, stated from the reference perpendicular to its input's, as the input
// measures it: the right angle less it, in the unit meant.
std::string complement_text(const ReaderState& state, size_t position, const UnitRun& meant);

// The note of such a value ("80 deg from the zib read as 10 deg below the zab").
void note_complement(ReaderState& state, size_t position, const InputSpec& input, const std::string& value);

}  // namespace ov
