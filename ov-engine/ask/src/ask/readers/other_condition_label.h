#pragma once

#include "ask/readers/reader_state.h"

namespace ov {

// "zib-level zorp 15 kN, ... at 20 km": a value whose label qualifies its noun with a phrase the
// model says implies another input's value ("zib level" an altitude of 0 m) holds at that
// condition. Where the capability takes that other input and the question states a value of its
// kind elsewhere, the value is not of an input whose meaning does not say the phrase: it holds at
// another condition than the one asked at.
bool labelled_at_other_condition(const ReaderState& state, const StatedNumber& number, const InputSpec& input);

}  // namespace ov
