#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/capability_words.h"
#include "ask/words/model_vocabulary.h"
#include "ask/words/number_words.h"
#include "ask/words/unit_run.h"
#include "engine/pack/model_pack.h"

namespace ov {

// Words that say a value is the sum of its parts ("total", "combined"): the sum is still the quantity itself.
bool is_sum_word(std::string_view word);

// A count written before a noun: "3 tiers", "two identical bins", "a two-tier rack", "single bin".
struct WrittenCount {
    int value;
    bool number;  // written in digits: the token is a number the count consumes
};

// The count written at token `p` of a noun of the wanted one (normalised), with at most one word between them; a number
// with a unit after it counts nothing.
std::optional<WrittenCount> count_at(std::span<const Token> tokens, size_t p, std::string_view noun);

// What "how many" asks when no unit follows it ("how many zibs does it make per day"): a count, a number of no
// dimension, and the word after a "per" of the asking sentence ("day"), if any.
struct AskedCount {
    std::string per;
};

// The count the asking sentence [intent.first, intent.second) asks for; none when it does not open with "how many" or a
// unit follows ("how many seconds").
std::optional<AskedCount> asked_count(std::span<const Token> tokens, std::pair<size_t, size_t> intent);

// Of the outputs of no dimension, the one alone whose meaning counts per the asked word ("zibs per day"); none when no
// count per a word is asked, or no output or several fit.
const OutputSpec* output_counted_per(const ProcedureSpec& procedure, const CapabilityWords& capability,
                                     const std::optional<AskedCount>& count);

// A count the question writes of a value or of the model's items (CountedItem): "2 x 15 kN", "two zibs of 15 kN each",
// "twin 12 kN zibs", "four 0.3 m zibs", "three zibs"; or a value said of each item with no count ("15 kN each", "15 kN
// per zib").
struct CountedValue {
    static constexpr size_t NONE = static_cast<size_t>(-1);
    size_t count_at = NONE;             // the count's token; NONE for a value said of each item
    size_t value_at = NONE;             // the number the count is written of; NONE for items alone
    int count = 0;                      // 0 for a value said of each item with no count
    const CountedItem* item = nullptr;  // the item counted; none for "2 x 15 kN"
    bool times = false;                 // written "2 x": the "x" stands right after the count
};

// The counts of the question, in the order written. A value followed by a sum word or "together" ("85 kN together") is
// the whole, and no count is written of it.
std::vector<CountedValue> counted_values(std::span<const Token> tokens,
                                         std::span<const std::optional<UnitRun>> units_after,
                                         const ModelVocabulary& vocabulary);

// The item one of whose words the token writes; none when it writes no item's.
const CountedItem* item_written(const Token& token, const ModelVocabulary& vocabulary);

}  // namespace ov
