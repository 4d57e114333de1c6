#pragma once

#include <optional>
#include <vector>

#include "ask/readers/reader_state.h"

namespace ov {

// The list inputs that hold the starting and the final end of each item's change: the one whose
// meaning names a starting end and the one whose meaning names a final end (names_end), of one kind.
struct ItemEnds {
    size_t start;
    size_t end;
};
std::optional<ItemEnds> item_ends(const ReaderState& state, const std::vector<const InputSpec*>& lists);

// "tier 2 goes 8 kg to 5 kg": two values no words name, told as a change, are one item's
// starting and final end, in the order told, when both lists take them.
bool item_change(const ReaderState& state, const StatedNumber& first, const StatedNumber& second,
                 const std::vector<const InputSpec*>& lists, const ItemEnds& ends);

}  // namespace ov
