#pragma once

#include <cstddef>

#include "ask/readers/reader_state.h"

namespace ov {

// A count written of a value or of items (CountedValue) is no value of its own: its tokens are
// consumed, so "2 x 15 kN" is one value, unless an input counts those items. A count written
// "2 x" is held only where an input of the capability sums over the model's items and takes the
// value's dimension; elsewhere it is a product's factor ("400 x 1,000 km").
void hold_counts(ReaderState& state);
// The number at `position`, or the value a held count at `position` is written of ("= 2 x 15 kN").
size_t past_count(const ReaderState& state, size_t position);
// The value of the number at `position` as `input` takes it, where a count is written of it: of an
// input summed over the items (CountedItem) of a capability that takes the whole, N times the
// value said of each item ("2 x 15 kN read as a push of 30 kN"); a value said of each item with
// no count there takes the question's one count of its item. False where no count tells how many
// items there are, or where the capability describes one item and the question does not ask for
// one item's result: the input is left without a value.
bool count_value(ReaderState& state, const InputSpec& input, size_t position, InputValue& value);
// Whether a held count written "2 x" of the number at `position` says it is one item's value of a
// quantity the input does not sum over the items ("2 x 15 kN" is no zorp weight), or an item's
// word labels it ("both zibs together 80 N") where another input sums the items' quantity of its
// dimension: the value is that quantity's, not the input's.
bool counted_for_other(const ReaderState& state, const InputSpec& input, size_t position);
// A capability whose name describes one item ("... of a zib") shares the whole a summed input holds
// among the N items the question counts, where the question asks for one item ("per zib", "each
// zib"); else that input is left without a value. A value said of each item, or labelled with the
// item's word ("zib push 50 N"), is kept as it is, and so is the whole of one counted item
// ("a single zib").
void share_among_items(ReaderState& state);

}  // namespace ov
