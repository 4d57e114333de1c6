#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/solve/procedure_inputs.h"

namespace ov {

// Why a reading may not be what the question says. Stages decide by the kind; the sentence
// the user reads is written from the kind and its details once, when the answer is built.
enum class DoubtKind {
    // Stated values against the inputs.
    UnreadExpression,  // details: input symbol
    UnitMissing,       // input symbol
    UnitOnPureNumber,  // input symbol
    GivenTwice,        // input symbol
    PairsList,
    NotNumberList,
    ListsUnclear,
    ValueDescribesResult,  // the value as written, the input it was placed on
    SeveralValues,         // input symbol
    ValueOfOtherState,     // the value as written, the state it is said of, the other one the input or question says
    OptionalMentioned,     // the word, input symbol
    // The question's wording against the capability.
    NoResultNamed,
    UnsaidModifier,        // the modifier
    UnmentionedOperation,  // the operation word or symbol ("/", "twice"): it changes the result
    UnsaidSibling,         // the distinguishing word, the sibling's name
    NoAskedQuantity,
    AskedIsInput,            // input symbol
    AskedAsSymbol,           // the word
    AskedNotCapabilityWord,  // the word
    // the word: a word of the model before the asked noun that qualifies it, which the decision
    // rule judges against the other readings
    AskedQualifierNotCapabilityWord,
    AskedOfOtherDimension,  // the words after "how", the asked output's meaning
    AskedTwoResults,        // the words joined to the asked ones that name another result
    NotGivenByPhrase,       // the phrase read as a value, the asked output's meaning
    MeaningChangingWord,    // the word
    WordOfAnother,          // the word, the display name of the capability that uses it
    ValuesOfAnother,        // the display name of a capability that reads the values set aside, for the same result
    FitsAnotherResult,      // the asked word this result lacks, the name of the capability whose result has it
    NamesAnother,           // the word said, the name of the capability it names, the unsaid word of this one's name
    AskedAtOtherStation,    // the station word after the asked words, the asked output's meaning
    AskedOtherKind,         // the word naming another kind of the asked noun, the asked output's meaning
    ExtremeOfAnother,       // the extremum word: said of a target that holds at another extreme
    AskedNotGiven,          // the asked output's meaning: the solve gives it only with inputs not stated
    OppositeSense,          // the word of a sense the question says, the capability's word of the opposite one
    IncludesLeftOut,        // the effect the question includes, which the capability leaves out
    // The relations reader's notes.
    UnreadWording,  // the phrase
    StateOfQuantity,
    ListOfValues,
    AskedNotNamed,
    UnstatedSituation,  // the situation
    AskedBeyondTarget,  // the word, the target's description
    // Outside the model.
    OutsideModel,  // why, the word
};

struct Doubt {
    DoubtKind kind;
    std::vector<std::string> details{};

    bool of_kind(std::initializer_list<DoubtKind> kinds) const { return std::ranges::find(kinds, kind) != kinds.end(); }
};

// The sentence of a doubt, as the answer's message shows it.
std::string doubt_text(const Doubt& doubt);
std::vector<std::string> doubt_texts(const std::vector<Doubt>& doubts);

// Whether a doubt of the relations reader's notes leaves every reading of the question in
// doubt: wording that changes what a stated value means.
bool unsettles_every_reading(const Doubt& doubt);

// A word the capability does not use qualifying the asked noun ("outlet blip speed"): the decision rule judges it
// against the other readings, and clears it where none of them uses the word.
bool judged_by_rival(const Doubt& doubt);

// A doubt only about which output the question asks for, not about the capability or its values.
bool doubts_only_the_asked_output(const Doubt& doubt);

// One capability's reading of a question. Every member starts empty, so a reading is written
// with only the members it sets.
struct Reading {
    std::string capability;
    NamedInputs inputs{};              // procedure readers: in declared input order
    std::vector<std::string> needs{};  // required inputs that got no value
    std::vector<Doubt> doubts{};       // why the reading may not be what the question says
    std::vector<std::string>
        notes{};  // how values were read from words (a phrase the model says implies a value, with the value)
    std::optional<std::string> target{};
    std::vector<std::string> left_out{};  // words after a leaving-out word ("no zorp brake") read as an input at zero
    // The words the reading took as values (a phrase the model says implies one), normalised and sorted.
    std::vector<std::string> read_as_values{};
    uint64_t unread = 0;  // stated values placed on no input
    // Those values as written, with the word after a number of no unit ("20 crates"): what the answer says it left
    // unread.
    std::vector<std::string> unread_values{};
    uint64_t set_aside = 0;  // stated values read as no input's quantity (a brim beside a zorp's values)
    float score = 0.0f;      // the ranking total plus the bonus; 0 for a documented question
    float bonus = 0.0f;      // the reader's own adjustment

    bool complete() const { return needs.empty() && doubts.empty() && unread == 0; }
    bool doubted(DoubtKind kind) const { return doubted_any({kind}); }
    bool states(const std::string& input) const {
        return std::ranges::any_of(inputs, [&](const auto& stated) { return stated.first == input; });
    }
    bool doubted_any(std::initializer_list<DoubtKind> kinds) const {
        return std::ranges::any_of(doubts, [&](const Doubt& doubt) { return doubt.of_kind(kinds); });
    }
};

// Adds to each reading the doubt `doubt_of(r)` finds for reading r, every reading judged as it was read.
template <typename DoubtOf>
void add_doubts(std::vector<Reading>& readings, DoubtOf doubt_of) {
    std::vector<std::optional<Doubt>> doubts;
    for (size_t r = 0; r < readings.size(); ++r) doubts.push_back(doubt_of(r));
    for (size_t r = 0; r < readings.size(); ++r)
        if (doubts[r]) readings[r].doubts.push_back(std::move(*doubts[r]));
}

// One line of the reading trace: key, score, completeness, needs, unread, doubts, target.
std::string trace_line(const Reading& reading);

// When OV_ASK_DEBUG is exactly "1", the trace lines of the first 8 readings on standard error.
void trace_readings(const std::vector<Reading>& readings);

}  // namespace ov
