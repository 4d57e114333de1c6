/*
 * Turns doubts into sentences, sorts their kinds into groups that other stages act on, and prints
 * readings for debugging. A doubt carries a kind and positional details, and the sentence is built
 * from both only when it is asked for, so decisions rest on the kind and not on wording. The trace
 * reuses the same sentences, so a debug line shows a doubt in the words the answer would use. The
 * only outside state is an environment variable, looked up on each trace call.
 */
#include "ask/types/reading.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "base/lib/debug_text.h"

namespace ov {
namespace {

// Gives an empty string for a detail the doubt does not carry, so a doubt built with too few
// details yields a sentence with a gap instead of a read past the end. The fallback is static
// because a reference to it is returned and must outlive the call.
const std::string& detail(const Doubt& doubt, size_t k) {
    static const std::string none;
    return k < doubt.details.size() ? doubt.details[k] : none;
}

// Typed size_t to match readings.size(), since std::min needs both arguments of one type.
constexpr size_t TRACED_READINGS = 8;
// A minimum, not a limit: longer keys are printed whole and push the rest of their line to the
// right.
constexpr size_t KEY_WIDTH = 40;

// A text in double quotes, escaped as every debug line escapes it.
std::string quoted(const std::string& text) { return '"' + debug_escaped(text) + '"'; }

// Two items a and b give ["a", "b"]; an empty list gives [].
std::string quoted_list(const std::vector<std::string>& items) {
    std::string out = "[";
    for (size_t k = 0; k < items.size(); ++k) out += (k > 0 ? ", " : "") + quoted(items[k]);
    return out + "]";
}

}  // namespace

// The position of each detail is fixed by its kind, as noted beside the enumerators, so code that
// adds a doubt must fill them in that order. The switch has no default, which lets a compiler warn
// when a new kind is left without a sentence.
std::string doubt_text(const Doubt& doubt) {
    const std::string &first = detail(doubt, 0), &second = detail(doubt, 1);
    switch (doubt.kind) {
        case DoubtKind::UnreadExpression: return first + " is written as an expression this reader does not read";
        case DoubtKind::UnitMissing: return first + " needs a unit of its kind";
        case DoubtKind::UnitOnPureNumber: return first + " is a pure number, but a unit is written after it";
        case DoubtKind::GivenTwice: return first + " is given twice";
        case DoubtKind::PairsList: return "points written as pairs are read only by a documented form";
        case DoubtKind::NotNumberList: return "a list that is not a list of numbers";
        case DoubtKind::ListsUnclear: return "which list is which is not clear from the words before them";
        case DoubtKind::ValueDescribesResult: return "the words before " + first + " describe a result, not " + second;
        case DoubtKind::SeveralValues: return "several values of " + first + " are written";
        // The one kind besides NamesAnother that uses a third detail: {"300 K", "inlet", "outlet"}
        // gives "300 K of 'inlet' is none of 'outlet'".
        case DoubtKind::ValueOfOtherState: return first + " of '" + second + "' is none of '" + detail(doubt, 2) + "'";
        case DoubtKind::OptionalMentioned:
            return "the question mentions '" + first + "' of the optional input " + second + ", which is not read";
        case DoubtKind::NoResultNamed: return "the question does not name a result this capability gives";
        case DoubtKind::UnsaidModifier: return "the result is the '" + first + "' one, which the question does not say";
        case DoubtKind::UnmentionedOperation:
            return "the question asks about '" + first + "', which this capability does not mention";
        case DoubtKind::UnsaidSibling:
            return "the question does not say '" + first + "', which tells this capability from " + second;
        case DoubtKind::NoAskedQuantity: return "the question does not say which quantity it asks for";
        case DoubtKind::AskedIsInput: return "the asked quantity is the input " + first;
        case DoubtKind::AskedAsSymbol: return "the asked quantity is written as the symbol '" + first + "'";
        // Both kinds read the same to the user; they stay apart because judged_by_rival accepts
        // only the qualifier one.
        case DoubtKind::AskedNotCapabilityWord:
        case DoubtKind::AskedQualifierNotCapabilityWord:
            return "the asked '" + first + "' is not a word of this capability";
        case DoubtKind::WordOfAnother:
            return "the question says '" + first + "', a word of " + second + ", which reads the same values";
        case DoubtKind::ValuesOfAnother:
            return "a value set aside here is read by " + first + ", which gives the same result";
        case DoubtKind::OppositeSense:
            return "the question says '" + first + "', and this capability is one of the opposite '" + second + "'";
        case DoubtKind::IncludesLeftOut: return "'" + first + "' is taken in, which this capability leaves out";
        case DoubtKind::FitsAnotherResult:
            return "the asked '" + first + "' names a result of " + second + ", not this one";
        case DoubtKind::NamesAnother:
            return "the question says '" + first + "' of " + second + " and never '" + detail(doubt, 2) +
                   "', which this capability is named by";
        case DoubtKind::AskedAtOtherStation:
        case DoubtKind::AskedOfOtherDimension: return "'" + first + "' does not ask for the " + second;
        case DoubtKind::AskedTwoResults:
            return "'" + first + "' is asked as well, or a ratio with it; a question is answered one result at a time";
        case DoubtKind::AskedOtherKind: return "the asked '" + first + "' is another kind than the " + second;
        case DoubtKind::ExtremeOfAnother:
            return "the '" + first + "' asks for an extreme of a result this capability gives at another one";
        case DoubtKind::AskedNotGiven: return "the " + first + " is not given from the values stated";
        // The details appear in reverse here: the output's meaning, stored second, opens the
        // sentence and the phrase closes it.
        case DoubtKind::NotGivenByPhrase: return "the " + second + " is not that of '" + first + "'";
        case DoubtKind::MeaningChangingWord:
            return "the word '" + first + "' changes the meaning in a way this reader does not read";
        case DoubtKind::UnreadWording: return "the wording '" + first + "' is not read by this reader";
        case DoubtKind::StateOfQuantity: return "the wording sets which state a stated quantity belongs to";
        case DoubtKind::ListOfValues: return "a list of values";
        case DoubtKind::AskedNotNamed: return "the asked quantity is not named";
        case DoubtKind::UnstatedSituation: return "the situation '" + first + "' is not stated";
        case DoubtKind::OutsideModel: return first + ": '" + second + "'";
        case DoubtKind::AskedBeyondTarget: return "the asked '" + first + "' is not part of " + second;
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return first;
}

std::vector<std::string> doubt_texts(const std::vector<Doubt>& doubts) {
    // Sized beforehand because transform writes through begin() and does not grow the vector. Text
    // k belongs to doubt k.
    std::vector<std::string> texts(doubts.size());
    std::ranges::transform(doubts, texts.begin(), doubt_text);
    return texts;
}

// Just two of the relations reader's notes count; others, such as ListOfValues or AskedNotNamed,
// give false.
bool unsettles_every_reading(const Doubt& doubt) {
    return doubt.of_kind({DoubtKind::UnreadWording, DoubtKind::StateOfQuantity});
}

// judge_unused_words erases a doubt accepted here when no rival reading uses its first detail, so
// widening this test makes more kinds removable.
bool judged_by_rival(const Doubt& doubt) { return doubt.kind == DoubtKind::AskedQualifierNotCapabilityWord; }

// Narrower than the list in reads_asked_quantity: AskedIsInput, for one, makes that function false
// but is not accepted here.
bool doubts_only_the_asked_output(const Doubt& doubt) {
    return doubt.of_kind({DoubtKind::NoResultNamed, DoubtKind::NoAskedQuantity, DoubtKind::AskedAsSymbol,
                          DoubtKind::AskedNotCapabilityWord});
}

std::string trace_line(const Reading& reading) {
    std::string key = reading.capability;
    // The length test matters because resize would cut a longer key. A 12-character key gets 28
    // spaces, which lines up the scores of successive lines.
    if (key.size() < KEY_WIDTH) key.resize(KEY_WIDTH, ' ');
    // Large enough for any finite float in this format: the longest has a sign, 39 digits, a point
    // and 3 decimals, 44 characters in all. A score of 1.5 is padded to seven characters, as "
    // 1.500".
    char score[64];
    std::snprintf(score, sizeof score, "%7.3f", static_cast<double>(reading.score));
    // Completeness is worked out from needs, doubts and unread, all printed after it, so the line
    // itself shows why a reading is not complete.
    return key + " score " + score + " complete " + (reading.complete() ? "true" : "false") + " needs " +
           quoted_list(reading.needs) + " unread " + std::to_string(reading.unread) + " doubt " +
           quoted_list(doubt_texts(reading.doubts)) + " target " +
           (reading.target ? "Some(" + quoted(*reading.target) + ")" : "None");
}

void trace_readings(const std::vector<Reading>& readings) {
    const char* flag = std::getenv("OV_ASK_DEBUG");
    // The null test must come first, as strcmp may not be given a null pointer. Values such as
    // "true" or "11" leave the trace off.
    if (flag == nullptr || std::strcmp(flag, "1") != 0) return;
    // Takes the readings in the order given, without sorting, so the caller's order decides which
    // ones are shown. An empty list prints nothing.
    for (size_t k = 0; k < std::min(readings.size(), TRACED_READINGS); ++k)
        std::cerr << trace_line(readings[k]) << '\n';
}

}  // namespace ov
