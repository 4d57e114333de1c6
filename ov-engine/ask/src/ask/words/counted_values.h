#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/model_vocabulary.h"
#include "ask/words/unit_run.h"

namespace ov {

// A count the question writes of a value or of the model's items (CountedItem): "2 x 15 kN",
// "two zibs of 15 kN each", "twin 12 kN zibs", "four 0.3 m zibs", "three zibs"; or a value said
// of each item with no count ("15 kN each", "15 kN per zib").
struct CountedValue {
    static constexpr size_t NONE = static_cast<size_t>(-1);
    size_t count_at = NONE;             // the count's token; NONE for a value said of each item
    size_t value_at = NONE;             // the number the count is written of; NONE for items alone
    int count = 0;                      // 0 for a value said of each item with no count
    const CountedItem* item = nullptr;  // the item counted; none for "2 x 15 kN"
    bool times = false;                 // written "2 x": the "x" stands right after the count
};

// The counts of the question, in the order written. A value followed by a sum word or
// "together" ("85 kN together") is the whole, and no count is written of it.
std::vector<CountedValue> counted_values(std::span<const Token> tokens,
                                         std::span<const std::optional<UnitRun>> units_after,
                                         const ModelVocabulary& vocabulary);

// The item one of whose words the token writes; none when it writes no item's.
const CountedItem* item_written(const Token& token, const ModelVocabulary& vocabulary);

}  // namespace ov
