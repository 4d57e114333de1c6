#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ask/search/words.h"
#include "base/lib/json_value.h"
#include "engine/units/unit.h"

namespace ov {

// A phrase that states an input's value without a number (a place named in the model's words, giving an input its value
// there). The value goes on the one free input whose kind has the dimension of `unit` and whose meaning says `meaning`;
// of the rules of one phrase, the first that finds such an input holds.
struct ImpliedInput {
    std::vector<std::string> phrase;  // word pieces, in order
    std::string meaning;              // a word of the input's meaning
    std::string unit;                 // a unit of the input's dimension
    std::string value;                // the value with its unit; empty: the phrase only says the input's default
    std::string same_as;              // or: the value stated for the input whose meaning says this word
    std::string unlike;               // words of an output's meaning the phrase never asks for
    // The dimension of `unit`, read once with the vocabulary; none when it is no unit.
    std::optional<Dimension> dimension{};
};

// A value of one dimension read where an input of another is wanted, when the input's meaning says `meaning`: a mass
// where a weight is wanted is read as the mass times g0. From "1", a number written bare: a bearing written "090" is in
// degrees. With `capability_keywords`, only in a capability with one of those keywords (where the model says two
// quantities are one there).
struct ValueReadAs {
    std::string from;                              // a unit of the written value's dimension; "1": no unit written
    std::string to;                                // the unit of the input's dimension the value is written in
    std::string meaning;                           // a word of the input's meaning
    double factor;                                 // to-units per from-unit
    std::string as;                                // what the value is read as ("a weight")
    std::vector<std::string> capability_keywords;  // empty: in any capability
    std::vector<std::string> named_by{};           // words that name the value so read, where the rule holds
    // `from` and `to` read once with the vocabulary; none when it is no unit.
    std::optional<Unit> from_unit{};
    std::optional<Unit> to_unit{};
};

// A value stated as a difference from one another capability computes ("ISA+10"): the input
// whose meaning says `meaning` takes the reference's output, solved at the value of the input whose meaning says `at`,
// plus the difference; not where a word of `unless` says that value is of another sort ("airfield": an elevation).
struct ValueFromReference {
    std::vector<std::string> references;  // words naming the reference, before the sign of the difference
    std::string meaning, at;
    std::string capability, input, output;  // the reference: its key, the input solved at `at`, the output taken
    std::string as;                         // how a note names the reference
    std::vector<std::string> unless;
};

// Words that put a question outside the model ("honey": another fluid than water), unless the reading takes what the
// word changes as an input value ("syrup" with a stated density). A pair does it only as two words written one after
// the other, where neither does alone.
struct OutsideWords {
    std::unordered_set<std::string> words;
    std::unordered_map<std::string, std::unordered_set<std::string>> pairs;  // by the first word, the second
    std::string reason;
    std::vector<std::string> given_by;  // words of the meanings of inputs that state it
    // Words of the meanings of inputs it changes: a capability that takes none of them is read beside it. None: it
    // changes every capability.
    std::vector<std::string> changes{};
    // A thing a question may name in passing (a part aboard, a gadget): said outside the sentence that asks, it leaves
    // a complete reading standing.
    bool in_passing = false;
};

// What "how far", "how long" and the like ask for: a quantity the model names ("range"), and the units of the
// dimensions the answer may have (a time or a length for "how long"). An entry with verbs holds when the asking clause
// holds one of them ("how long does the blip zorp at 3 m?"): the verb says which of the adverb's quantities is asked,
// and names none itself.
struct HowAsked {
    std::string quantity;
    std::vector<std::string> units;
    std::vector<std::string> ending_verbs;
    std::vector<Dimension> dimensions{};  // of `units`, read once with the vocabulary
};

// A unit written with a qualifier of its quantity (a unit symbol run together with the quantity's initials), or a
// qualifier written after a unit of a dimension ("m/s BRISK").
struct QualifiedUnit {
    std::string written;        // lower case
    std::string unit;           // the unit it writes; empty: it follows a unit
    std::string after_unit_of;  // a unit of the dimension it follows, when it has no unit
    std::string words;          // the qualified quantity in words; empty: the unit alone ("nm" as "nmi")
    bool before_number_only;    // writes its unit only before a bare number ("TAS 120"), never after one
};

// A number written as a code after a word (the word, then digits): its digits give values in the model's words, each
// group of digits one value; a code of no parts names a maker's model ("Zorp 172"), no value.
struct CodePart {
    size_t first;  // the first digit read
    size_t count;  // digits read; 0: all from `first`
    double scale;  // the value per unit of the digits
    std::string unit;
    std::string words;  // what the value is
};
struct NumberCode {
    std::string word;  // lower case
    size_t digits;     // how many digits the code has; 0: any number
    std::vector<CodePart> parts;
    // Numbers written joined by this symbol after the word ("stream 270/25"): each part reads the number `first` of
    // them whole; empty: the parts read digits of one number.
    std::string separator{};
};

// A unit suffix of an output that repeats another in that unit ("t_min" beside "t"), with the ways a question names the
// unit after "in".
struct OutputUnit {
    std::string suffix;
    std::vector<std::string> names;
};

// A dimension of value no capability of the model assumes a value of ("kg": a vehicle's mass): where a capability takes
// no quantity of it, a value of it stated beside the others describes the scene and changes no result. `as` names it in
// the note.
struct ValueLeftAside {
    std::string unit;
    std::string as;
    // Only a value named by one of these words, where every input whose meaning has the word `when_given` holds a
    // stated value (the one the value set aside stands for); empty: always.
    std::vector<std::string> named_by{};
    std::string when_given{};
    // Only a value written as this number (a standard setting, which changes nothing); none: any.
    std::optional<double> value{};
    std::optional<Unit> unit_read{};  // `unit` read once with the vocabulary; none when it is no unit
};

// Words that label a value as a quantity of the scene or the vehicle ("3 zm brim", "a reach of 4 zm"): a quantity of
// `unit`'s dimension that a capability takes only through an input whose words name it. Where no input or output of a
// capability has the word, a value so labelled is none of its inputs'.
struct ContextLabel {
    std::vector<std::string> words;  // normalised
    std::string unit;
    std::optional<Dimension> dimension{};  // `unit`'s, read once with the vocabulary; none when it is no unit
};

// A phrase written right after a value that places it below the zero of its scale ("1000 ft below sea level"): a value
// of `unit`'s dimension so written is read as negative.
struct ValueBelowZero {
    std::vector<std::string> phrase;  // word pieces, in order
    std::string unit;
    std::optional<Dimension> dimension{};  // `unit`'s, read once with the vocabulary; none when it is no unit
};

// A value named by one of `words` ("40 kg of ballast") is what is spent between the two ends of a change: how much the
// input whose meaning says `from` exceeds the one whose meaning says `to`.
struct SpentBetweenEnds {
    std::vector<std::string> words;   // lower case
    std::string from;                 // a word of the starting end's meaning
    std::string to;                   // a word of the final end's meaning
    bool before_number_only = false;  // verbs ("burns 15 t"): after a value they tell its state ("600 lb burnt out")
};

// An item a whole may have several of ("zib"), each adding its share to the quantities whose meaning says one of
// `sums`: a value said of each of N items is N times it for the whole, and a whole is shared by the N items where a
// capability describes one item.
struct CountedItem {
    std::vector<std::string> words;  // the item's word, then the other words it is written in; normalised
    std::vector<std::string> sums;   // words of the meanings of quantities summed over the items
};

// A qualifier of capabilities' names that states a condition the stated values leave open ("zorb-locked" of a
// "zorb-locked tilt"): a capability whose name writes it so answers only a question that says it, in those words or in
// another of its forms.
struct DefiningQualifier {
    std::string text;                               // as the model writes it
    std::vector<std::string> words;                 // split as text_words splits a text
    std::vector<std::vector<std::string>> written;  // its other forms, each split so
};

// Two references an angle is measured from that stand at a right angle to each other ("zib" and "zab"): a value stated
// from one is the right angle less the value from the other.
struct PerpendicularReferences {
    std::vector<std::string> words;          // the words naming one reference
    std::vector<std::string> perpendicular;  // the words naming the other
};

// The words of the two opposite senses of one change ("zorping" and "unzorping"): a question that says one is never
// read by a capability known by the other alone.
struct OppositeSenses {
    std::vector<std::string> words;
    std::vector<std::string> opposite;
};

// A qualifier that names a part of a quantity ("blip" of a "blip zorp" that is one part of the zorp): an output named
// with it answers only a question whose asked words say it, in a form written here, unless a setting is said in which
// the part is all of the quantity.
struct PartQualifier {
    std::vector<std::string> pieces;                // the word's hyphen pieces, normalised
    std::vector<std::vector<std::string>> written;  // its other forms, split so
    std::vector<std::string> whole_in;              // words of a setting in which the part is the whole
};

// The words a model's questions are written in, read from the pack's "terms": the reader's engine knows numbers, units,
// word order and negation; everything it knows of the model's field comes from here.
struct ModelVocabulary {
    std::vector<std::pair<std::string, std::string>> synonyms;  // (the model's word, a question's word)
    // By a question's word: the positions in `synonyms` of the pairs that write it, in order.
    std::unordered_map<std::string, std::vector<size_t>> synonyms_by_written;
    std::vector<std::pair<std::string, std::vector<std::string>>> acronyms;  // (acronym, the words it stands for)
    std::unordered_set<std::string> scene_words;   // what moves, where and when: never the asked quantity
    std::unordered_set<std::string> joined_by_to;  // "grit to sand" is one modifier
    std::unordered_set<std::string> phrase_ending_verbs;
    std::unordered_map<std::string, HowAsked> asked_by_how;               // by the word after "how"
    std::vector<std::pair<std::string, HowAsked>> asked_by_how_ending;    // (adverb, entry with ending verbs)
    std::vector<std::pair<std::string, std::string>> ratio_names;         // (meaning word, the ratio it writes)
    std::unordered_map<std::string, std::vector<std::string>> end_words;  // "from": the starting end
    std::vector<ImpliedInput> implied_inputs;
    std::vector<ModelPhrase> phrases;
    std::vector<ValueReadAs> values_read_as;
    std::vector<ValueFromReference> values_from_reference;
    std::vector<OutsideWords> outside;
    // By a word: the positions in `outside` of the entries that hold it or a pair it begins, in order.
    std::unordered_map<std::string, std::vector<size_t>> outside_by_word;
    std::vector<QualifiedUnit> qualified_units;
    std::vector<NumberCode> number_codes;
    std::vector<std::pair<std::string, std::string>> counting_units;  // (unit, meaning word): "dz" of an egg count
    std::vector<OutputUnit> output_units;                             // longer suffixes first
    std::vector<ValueLeftAside> values_left_aside;
    std::vector<ContextLabel> context_labels;
    std::vector<ValueBelowZero> values_below_zero;
    std::vector<SpentBetweenEnds> spent_values;
    std::vector<std::pair<std::string, std::string>>
        symbol_labels;  // (a word written lower case, the symbol it labels)
    // Words that place a value at a numbered station of a flow or a change ("ahead" at 1): the subscripts of a ratio's
    // symbols ("x2/x1") number the same stations.
    std::unordered_map<std::string, size_t> station_words;
    // Words that ask for a quantity at an extreme ("maximum", "best"): said before a noun that no quantity of the model
    // joins them with, they tell nothing apart.
    std::unordered_set<std::string> extremum_words;
    // Words that, before a quantity's noun, name another quantity than the same noun with another of them ("blip speed"
    // beside "plain speed"): the kinds of one noun.
    std::unordered_set<std::string> kind_qualifiers;
    std::vector<DefiningQualifier> defining_qualifiers;
    std::vector<PerpendicularReferences> angle_references;
    std::vector<OppositeSenses> turn_senses;
    // Two states of one thing that exclude each other ("zib", "zab"): a value of one is none of the other.
    std::vector<OppositeSenses> exclusive_states;
    std::vector<CountedItem> counted_items;
    std::vector<PartQualifier> part_qualifiers;
    // Labels naming what no quantity of the model is ("dial setting" beside a dial's pressure): a value so labelled is
    // the value of no input.
    std::vector<std::vector<std::string>> labels_of_no_input;
    // By a capability's key, normalised: the effects its model leaves out ("zorp drag" of a drag-free zorp), which
    // leaving out says what it assumes already, and those it includes, which leaving out changes its result.
    std::unordered_map<std::string, std::unordered_set<std::string>> effects_left_out;
    std::unordered_map<std::string, std::unordered_set<std::string>> effects_included;
    // By a word of a choice an input takes ("zib"): the words of that input's meaning, which a clause choosing it says.
    std::unordered_map<std::string, std::unordered_set<std::string>> choices;
    // By its first written word: the positions in `phrases` of the phrases that begin with it, in order.
    std::unordered_map<std::string, std::vector<size_t>> phrases_by_first_word;

    std::optional<size_t> station_of(const std::string& word) const {
        const auto found = station_words.find(word);
        return found == station_words.end() ? std::nullopt : std::optional<size_t>(found->second);
    }
    // Whether a pure number of that meaning is counted in the unit (`counting_units`): "3 g" of a load factor.
    bool counts_in(std::string_view unit, std::string_view lower_meaning) const;
};

// The reader's words of a pack's "terms" object; members absent or of another type give none.
ModelVocabulary read_model_vocabulary(const JsonValue& terms);

// The vocabulary of a model without words: what a reader knows of no field.
const ModelVocabulary& empty_vocabulary();
// "θmax": a Greek letter joined to a word of 3 letters or more, read as the letter's name and the word ("theta max"),
// as a symbol with a subscript is spelled; none for any other word.
std::optional<std::string> greek_joined(const std::string& word);
bool letters_only(const std::string& word);  // ASCII letters alone, and at least one

}  // namespace ov
