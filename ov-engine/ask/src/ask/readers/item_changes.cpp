/*
 * Finds which two lists hold the start and end of a change, then tests a pair of numbers against
 * them. item_change uses the indices from item_ends unchecked, so both calls need the same lists
 * in the same order.
 */
#include "ask/readers/reader_state.h"

namespace ov {

std::optional<ItemEnds> item_ends(const ReaderState& state, const std::vector<const InputSpec*>& lists) {
    std::optional<size_t> start, end;
    for (size_t k = 0; k < lists.size(); ++k) {
        const bool from = names_end(state, *lists[k], "from"), to = names_end(state, *lists[k], "to");
        // A list naming both ends or neither cannot tell them apart, so it is passed over.
        if (from == to) continue;
        std::optional<size_t>& found = from ? start : end;
        if (found) return std::nullopt;  // two lists at one end: which is which is not read
        found = k;
    }
    if (!start || !end || lists[*start]->kind != lists[*end]->kind) return std::nullopt;
    return ItemEnds{*start, *end};
}

bool item_change(const ReaderState& state, const StatedNumber& first, const StatedNumber& second,
                 const std::vector<const InputSpec*>& lists, const ItemEnds& ends) {
    return item_value(state, first, *lists[ends.start]) && item_value(state, second, *lists[ends.end]) &&
           told_as_change(state, first, second);
}

}  // namespace ov
