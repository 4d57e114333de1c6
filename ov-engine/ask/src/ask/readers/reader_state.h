#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ask/readers/reader_model.h"
#include "ask/search/search_index.h"
#include "ask/search/token.h"
#include "ask/types/reading.h"
#include "ask/words/capability_words.h"
#include "ask/words/question_words.h"
#include "ask/words/reader_words.h"
#include "ask/words/unit_run.h"
#include "base/lib/json_value.h"
#include "engine/pack/model_pack.h"
#include "engine/solve/find_procedure.h"

namespace ov {

// A list stated in a question: a bracket group, or a run of numbers separated by commas, slashes or "and".
struct ListValue {
    size_t position;                       // the group's token, or the run's first number
    JsonValue value;                       // in SI when a unit is written with the numbers
    std::optional<Dimension> dimension{};  // the written unit's
};

// A number of the question that may be an input's value.
struct StatedNumber {
    size_t position;
    std::optional<UnitRun> unit;
    bool percent;  // "%" follows it
    size_t span;   // tokens after it that belong to it
    bool pure;     // no unit, or a dimensionless one
    // The written unit's dimension; a bare number's is none.
    Dimension dimension() const { return unit ? unit->unit.dim : Dimension{}; }
};

// A value spent between the two ends of a change (SpentBetweenEnds): it holds the final end's place while the numbers
// are placed, and gives that end once the start is placed.
struct SpentValue {
    StatedNumber number;
    const InputSpec* start;
    const InputSpec* end;
};

// What one reading of a question for one procedure works on, from the first phase to the last.
struct ReaderState {
    const ModelPack& model;
    const SearchIndex& index;
    const ReaderModel& reader;
    const ProcedureSpec& procedure;
    const CapabilityWords& words;  // the procedure's
    const QuestionWords& question;
    std::span<const Token> tokens;                                     // the question's
    std::vector<bool> used = std::vector<bool>(tokens.size(), false);  // tokens a phase has consumed
    std::map<std::string, InputValue> placed{};                        // input symbol to its value
    std::vector<ListValue> lists{};
    Reading reading{};
    WordSet implying_words{};  // words read as a value (the words of a phrase the model says implies one)
    std::vector<const ImpliedInput*> implied{};  // the rules of the model's vocabulary that placed a value
    std::optional<int> item_count{};             // how many items the question says its lists have
    std::set<std::string> defaulted{};           // optional inputs a phrase leaves to their default
    std::optional<SpentValue> spent{};           // a value spent between two ends of a change
    std::vector<StatedNumber> unread_numbers{};  // the numbers no input took
    std::vector<StatedNumber> aside_numbers{};   // the numbers left aside as of a dimension no quantity takes
    // The numbers placed by their kind alone, no word of their input beside them, by input symbol.
    std::map<std::string, StatedNumber> placed_by_kind{};
    std::set<std::string> per_item_inputs{};  // inputs holding a value said of one item (CountedValue)

    // The declared output the reading asks for; none when it asks none.
    const OutputSpec* asked_output() const {
        return reading.target ? declared_output(procedure, *reading.target) : nullptr;
    }
    // A kind known to the model whose dimension is not all zero.
    bool dimensioned(const InputSpec& input) const;
    const std::optional<Dimension>& kind_dimension(const InputSpec& input) const { return words.of(input).dimension; }
    // The unit written after the number token at `number`, read once for the question.
    const std::optional<UnitRun>& unit_after(size_t number) const { return question.units_after[number]; }
    // The words around the number at `position` over `span` tokens (value_context_words), as read once with the
    // question when that is the span read there.
    std::vector<ContextWord> context_words(size_t position, size_t span) const;
    // The words of a qualified unit written at `position` (qualifier_at), read once for the question; null when none.
    const std::string* qualified_unit_at(size_t position) const {
        const std::vector<std::optional<std::string>>& qualified = question.qualified_units;
        return position < qualified.size() && qualified[position] ? &*qualified[position] : nullptr;
    }
    // The number as written, with its unit: "20 kN".
    std::string written(const StatedNumber& number) const {
        return tokens[number.position].text + (number.unit ? " " + number.unit->text : std::string());
    }
    // Whether the reading holds a value of the input (the phases' values, once they are all placed).
    bool given(const InputSpec& input) const { return placed.contains(input.symbol) || reading.states(input.symbol); }
    // Marks the tokens from `from` up to `end`, within the question, as consumed.
    void use(size_t from, size_t end) {
        for (size_t k = from; k < std::min(end, tokens.size()); ++k) used[k] = true;
    }
    // The words of the model's quantity at `place`.
    const QuantityWords& quantity_at(const QuantityPlace& place) const {
        const CapabilityWords& of_procedure = reader.words_of(model.procedures[place.procedure]);
        return (place.output ? of_procedure.outputs : of_procedure.inputs)[place.index];
    }
    void note(std::string text) { reading.notes.push_back(std::move(text)); }
    void doubt(DoubtKind kind, std::vector<std::string> details = {}) {
        reading.doubts.push_back({kind, std::move(details)});
    }
    // Given a value, or left to its default by the question's words.
    bool is_placed(const InputSpec& input) const {
        return placed.contains(input.symbol) || defaulted.contains(input.symbol);
    }
};

ReaderState start_reading(const ModelPack& model, const SearchIndex& index, const ReaderModel& reader,
                          const ProcedureSpec& procedure, const QuestionWords& question);

// The unit written after the number `value` as it reads for a dimensioned input: its own, or the one people mean there
// ("86 F" for a temperature); a bare 0 reads in the kind's unit, as it is 0 in any unit without an offset ("pa = 0");
// none when it does not fit the input's kind.
std::optional<UnitRun> unit_for_input(const ReaderState& state, const std::optional<UnitRun>& unit,
                                      const InputSpec& input, double value);
// Whether a number with this unit may be a pure-number input's value: no unit, a dimensionless one, radians or per
// radian (the number is the same), or a unit the model's vocabulary counts in for an input of that meaning ("3 dz" for
// a count of eggs).
bool pure_for_input(const ReaderState& state, const std::optional<UnitRun>& unit, const InputSpec& input);
// A pure number as the input takes it: "0.1 per degree" for a slope per radian is 5.73; any other number as written.
double pure_value(const Token& number, const std::optional<UnitRun>& unit);
// "0.1 1/deg read as 5.72958 1/rad": a pure number taken in another unit than written says so.
void note_pure_value(ReaderState& state, const Token& number, const std::optional<UnitRun>& unit, double value);

// The number as a value in the unit meant: scaled when it is read as another quantity.
std::string value_text(const Token& number, const UnitRun& meant);
// "1100 kg read as a weight of 10787.3 N", "21.5 read as a molar mass of 21.5 kg/kmol", "12 kn read as 12 kN": a value
// read as another quantity, a bare number given the unit the model's words mean, or a unit in another case, says so.
void note_read_as(ReaderState& state, const Token& number, const std::optional<UnitRun>& written, const UnitRun& meant,
                  const std::string& value);

// The input whose symbol the word writes; else the one input whose symbol is the word with a subscript ("M" for the
// first M1, "gamma" for gamma_e) when no other input's symbol starts with the word: a symbol written without its
// subscript where nothing else is meant.
const InputSpec* input_written(const ProcedureSpec& procedure, const Token& word);

// The input types the phases read: numbers (no type, "number", "integer") and lists.
bool is_number_type(const std::string& type);
bool is_list_type(const std::string& type);

// "m = 1 500 kg" where the capability has no "m": the noun the model's quantities so written, of a kind the value's
// unit fits, name it by; "" where none fits, none where they name several or the symbol is no quantity's.
std::optional<std::string> noun_of_other_symbol(const ReaderState& state, size_t value);
// Values written against an input's symbol ("W = 100 kN"), then the lists of the question.
void read_named_values(ReaderState& state);
// Values written after a ratio that is an input's symbol: "L/D 16", "St/S = 0.2".
void read_ratio_values(ReaderState& state);
void scan_lists(ReaderState& state);

// Counts written before the noun an input counts ("two identical bins" for a number of bins) or the noun whose items a
// list input has ("3 tiers" for a value of each tier); a number that labels an item ("tier 2:") is no value.
void read_counts(ReaderState& state);
// The list as the input takes it: of its depth, and a list written with a unit in the unit the input's meaning names
// ("in seconds").
std::optional<JsonValue> list_on_input(const ListValue& list, const InputSpec& input);
// Values written once per item ("top tier load 290 kg, ...; bottom tier load 340 kg, ..."): each unused number whose
// words name one free list input better than any other input goes to it, in question order, when every free list input
// gets as many values: the question's count, if it says one, else at least two; one value said of "each" item stands
// for every item.
void place_items(ReaderState& state);
// Two values of one unit written as a product ("250 cm x 200 cm", "3 x 4 m"): where exactly two free inputs take values
// of that unit, they take the two in the order the capability declares them.
void place_pairs(ReaderState& state);

// Whether the input's meaning says one of the model's words for an end of a change: the words a "from" ("initial") or a
// "to" ("final") before a value stands for.
bool names_end(const ReaderState& state, const InputSpec& input, const char* end_word);

// Whether two values are told as a change: only the words and arrows of one stand between them ("170,000 to 130,000
// lbf", "700 kN -> 520 kN"), or an arrow among words labelling its ends ("300 zm low -> high 900 zm"), or "from" the
// first "to" the second within one clause ("from a 400 m ledge to a 1,200 m ledge"), or "between" the first "and" the
// second ("between ledges at 700 m and 4200 m"); `ordered` leaves "between" out: only "to" tells the order.
bool told_as_change(const ReaderState& state, const StatedNumber& first, const StatedNumber& second,
                    bool ordered = false);

// A ratio of one quantity at two numbered stations ("x2/x1" in an input's meaning) from the two values of that quantity
// the question states, each placed at its station by its label ("x1 =") or by the model's station words around it
// ("uphill"), or by the order of a change told "from" one "to" the other, when no other input takes them.
void place_ratios_of_values(ReaderState& state);

// The numbers not yet consumed, except exponents written after "^".
std::vector<StatedNumber> stated_numbers(const ReaderState& state);

// Lists on list inputs, numbers on number inputs by the words around them, the choices written in the question; then
// the inputs in declared order, the needs and the unread count.
void place_lists(ReaderState& state);
void place_numbers(ReaderState& state, const std::vector<StatedNumber>& numbers);
void place_choices(ReaderState& state);
// Values the words imply on an input still free: a phrase of the model's words gives an input its value, and so does a
// difference from a value another capability computes at an input the question states ("ISA+10", pack
// `values_from_reference`). A phrase naming a default condition ("round" of a loop) leaves the optional input that
// takes it when left out to that default, before the numbers are placed, so no stated value goes to it.
void place_default_inputs(ReaderState& state);
void place_implied_values(ReaderState& state);
// "no zorp brake" of an optional input: the question says it is zero.
void place_left_out_inputs(ReaderState& state);
void finish_inputs(ReaderState& state);
// "zorb time at 20 m/s" where the asked result is one the capability gives only with an optional input its meaning
// names by symbol ("(only when V is given)"): the one value left unread that only that input takes by its kind is that
// input's, the reading says so.
void place_optional_the_result_needs(ReaderState& state, const OutputSpec& target);
// An asked output that a phrase read as a value never gives ("direct" and the two-step transfer time) leaves the
// reading in doubt.
void check_implied_outputs(ReaderState& state, const OutputSpec& target);

// Whether the sum word at `k` ("total", "combined") qualifies an input the question gives a value ("combined zorp power
// 300 W"): the value written is the sum, so the word does not change the result. Not when a quantity of the model of
// that input's dimension is named with the word, in any form the vocabulary writes it: the word then tells two
// quantities apart.
bool sums_stated_input(const ReaderState& state, size_t k);
// Whether a sum word before the asked noun ("total zorp power?") asks for the whole of the target, changing nothing of
// it: not when it tells quantities apart (sum_word_tells_quantities).
bool sum_word_asks_whole(const ReaderState& state, const std::string& word, const OutputSpec& target);
// Whether the word is a sum word the target is not named with but a quantity of the model of its dimension is.
bool sum_word_tells_quantities(const ReaderState& state, const std::string& word, const OutputSpec& target);

// Whether a word of the model before the asked noun that the target's words lack is left to the decision rule, as a
// word the capability does not mention is ("outer zib speed" of the only zib speed): it names no other output, extreme
// or, as a sum word, quantity of the target's dimension, and no other output here or of another capability taking the
// values read is named with it and the noun.
bool qualifier_left_to_rule(const ReaderState& state, const OutputSpec& target, const std::string& word);

// The asked output, the checks of the question's words against the capability, the bonus.
void check_wording(ReaderState& state);
// "the zorb speed behind it": a word of the model's stations right after the asked words asks for the output at that
// station; of outputs alike but for their station ("upstream zorb speed", "downstream zorb speed"), the one at that
// station is asked, and an output at another station is not.
void check_asked_station(ReaderState& state, const OutputSpec& target);
// "blip zorp speed" asked of a target named "plain zorp speed": the question qualifies the target's noun with a word
// the model names kinds of a noun by ("blip"), which no word of the capability holds, and never says the target's own
// kind ("plain") before the values: another kind is asked.
void check_asked_noun_qualifier(ReaderState& state, const OutputSpec& target);
// "glim zorp speed" asked of a target named "plain zorp speed": a word the model uses qualifies the asked noun, no word
// of the target's label or meaning holds it, and either another capability taking the values gives a glim speed while
// the asked words never say the target's own qualifier, or the word is a quantity's noun the model names no quantity of
// the asked noun with ("depth speed"); the capability is not known by that qualified noun: another quantity is asked.
void check_asked_other_qualifier(ReaderState& state, const OutputSpec& target);
// "maximum glim angle" of a capability that gives a maximum blip and the glim angle at it: an extreme said right before
// the target's noun asks for an extreme of the target, which a target named with no extreme, beside results that are
// extremes, is not.
void check_extremum_noun(ReaderState& state, const OutputSpec& target);

// Whether the word weighs at least ln(N / 15 + 1) in the index of N documents.
bool distinctive(const SearchIndex& index, const std::string& word);
// Whether the asked quantity's head words, all of them, are written right before `p`.
bool asked_head_ends_at(const ReaderState& state, size_t p);

// value_labels.cpp
// "dial setting 1020 hPa", "1020 hPa dial setting": a value labelled, right before it or right after its unit, by a
// label the model says names what no quantity of it is, is the value of no input, whatever its unit fits.
bool labelled_as_no_input(const ReaderState& state, const StatedNumber& number);

// "zib-level zorp 15 kN, ... at 20 km": a value whose label qualifies its noun with a phrase the model says implies
// another input's value ("zib level" an altitude of 0 m) holds at that condition; where the capability takes that input
// and the question states a value of its kind elsewhere, the value is not of an input whose meaning does not say the
// phrase.
bool labelled_at_other_condition(const ReaderState& state, const StatedNumber& number, const InputSpec& input);

// "zorp ratio 2" for an input named "blip ratio": read back from the value past the input's words, the first other word
// is one another quantity of the capability writes right before the next in its name ("zorp ratio" is a result of its
// own), so the value is that quantity's. A sum word, a word of the capability's name and a form of one of the input's
// words qualify nothing away.
bool label_names_other_quantity(const ReaderState& state, const StatedNumber& number, const WordSet& input_words);

// "ZP 5 m" for an input "plain zorp": the symbol of another quantity of the capability, or an acronym of the model for
// other words ("blip zorp"), right before the value (past "=" or ":") labels it as that quantity's; so does "V2 = 160
// kt" for an input VLO, the same letters with another subscript. The input's own symbol, or a word whose words the
// input holds, names the input.
bool labelled_by_other_symbol(const ReaderState& state, const StatedNumber& number, const InputSpec& input);

// "blip zorp 5 m" for an input named "plain zorp": a word the model names kinds of the input's noun by ("blip"), in no
// form the input's, labels the value before that noun, or right after its unit ("5 m blip zorp, ..."), while the
// input's name qualifies the noun with a kind of its own: the value is another kind. A sum word says a whole and
// qualifies nothing away, nor do a number code's words.
bool labels_other_kind(const ReaderState& state, const StatedNumber& number, const InputSpec& input);

// "blows towards 30 deg" for an input whose meaning is where a thing comes "from" ("direction the zib blows from"): the
// value is the other end of the way, not the input's.
bool measured_otherwise(const ReaderState& state, const StatedNumber& number, const InputSpec& input);

// How the reference an angle is stated from ("80 deg from the zib") stands to the one its input's meaning measures it
// from: the same, the perpendicular one, or one the value cannot be read from for it (another reference, the other side
// of the same one, an angle past the right angle). Unstated for a value that names no reference, an input that is no
// angle, or one whose meaning names no reference.
enum class ReferenceFit { Unstated, Same, Perpendicular, Unreadable };
ReferenceFit reference_fit(const ReaderState& state, size_t position, const InputSpec& input);

// The angle at `position`, stated from the reference perpendicular to its input's, as the input measures it: the right
// angle less it, in the unit meant.
std::string complement_text(const ReaderState& state, size_t position, const UnitRun& meant);

// The note of such a value ("80 deg from the zib read as 10 deg below the zab").
void note_complement(ReaderState& state, size_t position, const InputSpec& input, const std::string& value);

// Words written right before a value that look like another quantity's and yet label the value itself.

// "heft at start of zorb 70 kN": the word right before the value at `position` is what an "of" follows, and the word
// before the "of" is one the model reads as an end of a change ("start", "end" for the starting and the final end). The
// phrase says when the value holds, so its last word names no other quantity.
bool labelled_by_end_of_change(const ReaderState& state, size_t position);

// "heft 3 kg" for an input of mass: the word is the meaning of a rule of the model that reads a value of the input's
// dimension as another quantity (kg as a heft), written as such or as one of its synonyms. People name the quantity by
// that word in the input's own unit, so it names the value, not another quantity.
bool names_by_quantity_read_as(const ReaderState& state, const StatedNumber& number, const InputSpec& input,
                               const std::string& word);

// "in zm/s: 300 kph": a ratio written right before a value (after a ":" or "=") that reads as a unit of some dimension,
// before a value written with a unit of its own, is the unit asked for, not a ratio's label.
bool unit_before_label_mark(const ReaderState& state, const StatedNumber& number);

// Whether the value at `position` (its unit `span` tokens after it) is introduced as a condition of the question: right
// after "at" or "for", or after "of a" ("the zorb of a 60 kN blip"), and followed by words of its own, all of them the
// input's ("for 2 km height"). The words before the preposition then say what is asked or what the scene is, not what
// the value is.
bool introduced_as_condition(std::span<const Token> tokens, size_t position, size_t span, const WordSet& input_words);

// A symbol written with its subscript set off by "_" or a comma ("T_0", "C_D,0") reads as the model writes it ("T0",
// "CD0") where the model has that symbol and no symbol written the first way, or none in the very letter case written
// while the plain one is ("A_t" is At beside a_t), or else as the one symbol it spells ("αi" alpha_i_deg, "V_TAS" TAS);
// a ratio of such symbols ("p_2/p_1") reads plain where the model writes that ratio, as does one said in words ("p over
// p star" is p/p*). The notes say so. Any other word is left as written.
std::vector<Token> read_written_subscripts(std::vector<Token> tokens, const ReaderModel& reader,
                                           std::vector<std::string>& notes);
// A lone count word after the name of a pure number reads as its value ("aspect ratio eight oswald"), with a note.
std::vector<Token> read_counts_after_names(std::vector<Token> tokens, const ReaderModel& reader,
                                           std::vector<std::string>& notes);

// asked_qualifiers.cpp
// What the question's asked words name in the model (AskedQualifiers): read by the first reading that asks and kept
// with the question's words, so that every capability tried reads it once.
const AskedQualifiers& asked_qualifiers(const ReaderState& state);
// Whether the other capability takes every value the reading placed: an input of the same name that takes a list where
// the reading's took a list, a number where it took a number; a value it has no input for tells the two apart.
bool takes_values_read(const ReaderState& state, const ProcedureSpec& other);

// A word as a quantity's name counts it: normalised, empty for a short, generic or stop word.
std::string content_form(std::string_view word);
// The content words of a quantity's name before its noun ("plain" of "plain zorp speed"), and the noun.
struct QualifiedNoun {
    std::vector<std::string> qualifiers;
    std::string noun;
};
QualifiedNoun qualified_noun(const std::vector<std::string>& head);

// part_qualifier.cpp
// An output named with a part qualifier of the model (PartQualifier: a "blip zorp" that is one part of the zorp)
// answers only a question whose asked words say the qualifier, in one of its forms, or write the output's symbol: a
// question asking for the zorp asks for the whole, and the reading is in doubt, unless the question, the output's name
// or the capability's says a setting in which the part is all of it.
void check_part_qualifier(ReaderState& state, const OutputSpec& target);

// A capability whose name holds a defining qualifier of the model (DefiningQualifier) gives results that hold only
// under the condition it states ("zorb-locked tilt" beside any tilt): a question that never says the qualifier, in any
// of its forms, asks for something else, and the reading is in doubt.
void check_defining_qualifier(ReaderState& state);

// The first defining qualifier the procedure's name holds that the question never says; none when it says them all.
std::optional<std::string> unsaid_defining_qualifier(const ModelVocabulary& vocabulary,
                                                     const CapabilityWords& capability, std::span<const Token> tokens);

// context_values.cpp
// A reading that lacks no input and holds no doubt but of words the judging settles sets its unread values aside when
// none can be meant for its capability: one under a context label no quantity of it has ("a 3 zm brim"), one no input
// takes where the question names the result asked or the capability neither takes nor gives its dimension ("a 100 zW
// radio"), or one whose label names another quantity of its dimension ("wing area 16 m^2" of a dynamic pressure). One
// value that may be meant keeps them all unread. The notes say each one set aside.
void set_aside_context_values(ReaderState& state);
// Whether a word that may be an unread unit follows the number right after it ("80 kn").
bool unit_may_follow(const ReaderState& state, const StatedNumber& number);

// "starts at 900 kg and drops 40 kg of ballast": a value the model's words say is spent between the two ends of a
// change (SpentBetweenEnds), written right after its word or as "<value> of <word>", holds the final end's place while
// the numbers are placed, so the starting value is the only one left for that quantity. Only where the capability takes
// both ends, no quantity of it has the word and the question does not ask about the word; two values so named are left
// unread.
void hold_spent_value(ReaderState& state);
// "Wf = 20 t fuel": a value its own words say is spent (hold_spent_value), though a label puts it on the final end.
bool said_spent_as_end(const ReaderState& state, const InputSpec& input, size_t position);
// The final end as the start less the value spent, or less its share when written as a percent ("ballast is 20% of that
// weight"); the end is left free when the start is not placed or the difference is not positive.
void place_spent_value(ReaderState& state);

// Values placed by their kind alone (no word of their input beside them) that the question's other words show to be
// something else.

// A phrase of the model's words ending at `end` gives the input its value, `implied` ("at zorb level" for a height): a
// number placed there by its kind alone is then not that input's, and is left unread; one words placed is a second
// value of it ("at zorb level and at 5 km") unless written right after the phrase ("(3 m)"). False, and the number
// kept, when words placed it, when it restates the value, or when the phrase only ties the input to another's value.
bool release_for_phrase(ReaderState& state, const InputSpec& input, const std::string& implied, size_t end);

// "at sea level (1 atm)", "(14.7 psi)": a number left unread a few tokens after the phrase, of about the value it
// implies, restates it: it is read, the input's value as stated; returns that for the note.
std::string read_restated_value(ReaderState& state, const InputSpec& input, size_t end, const std::string& implied);

// "initial heft 600 kN, 150 kN" where the model's words say an amount of the quantity is spent between the two ends of
// a change (SpentBetweenEnds): a value standing alone in its clause, placed on one end by its kind alone while words
// name the other end, may as well be the amount spent; it is left unread.
void release_bare_end(ReaderState& state);

// implied_values.cpp
// The unit of the default an input's meaning states ("default 9.80665 zm/s^2") for a bare number that is that default
// as people round it (within 1 %): "zib = 9.81" is the default's quantity written without its unit. None where the
// meaning states no default of the wanted dimension.
std::optional<UnitRun> default_unit(std::string_view lower_meaning, const Dimension& wanted, double value);

// closing_fragment.cpp
// "zib flow k 2.5, blip drag": a question with no intent word that closes with words after its last value asks with
// them: the first that names a quantity of the model held by neither the target, the capability's name nor an input, or
// a word naming another result with a noun the capability says ("..., glim speed"). None when there is no such word, or
// the words leave something out ("..., ignoring blip").
std::optional<std::string> closing_word_of_another_quantity(const ReaderState& state, const OutputSpec& target);

// extreme_condition.cpp
// An output that holds at an extreme its meaning names ("zib rate at the maximum", "zib rate at that pace" where the
// pace is "pace for the steepest zorp", "zib ratio for the best glim") leaves the reading in doubt where the question
// asks for it as such or at another extreme ("maximum zib rate"): an extreme named as a condition after "at" must be
// said, by the words it qualifies that the output's meaning lacks or by its own word. A question asking for an extreme
// of another quantity ("zib ratio for the best blurp"), or of an output given only at the target's extreme ("pace for
// the best blurp" where the blurp is "blurp at that pace"), asks for another output.
void check_extreme_condition(ReaderState& state, const OutputSpec& target);

// Whether a word that asks for an extreme ("maximum", "best"), said before the asked noun, tells nothing apart in this
// model: no quantity of any capability joins the word, in any form, with that noun, so the capability's quantity of
// that noun is asked; where the model does join them ("maximum zib" beside "zib"), the word says which quantity is
// meant and the capability must hold it.
bool extremum_tells_nothing(const ReaderState& state, const std::string& modifier, const std::string& noun);

// Where the value written after an input's symbol starts: past a word of an extreme ("Zq max 18") that says at which
// point the value holds, not which quantity it is; else `at` itself.
size_t past_extremum_word(const ReaderState& state, size_t at);

// aside_values.cpp
// Whether an input or output of the capability is of the value's dimension, or an input (a list input, any) may take
// it; a bare number is of no result's dimension, so only an input may use it.
bool capability_uses(const ReaderState& state, const StatedNumber& number);
// Whether the input may take the value: a list, or of the value's dimension or unit.
bool input_takes(const ReaderState& state, const StatedNumber& number, const InputSpec& input);
// The stated values no input took, counted and kept as unread; a value of a dimension the model's words leave aside ("a
// 1.5 t aircraft" of a turn) that the capability does not use describes the scene, and the reading notes it was left
// aside.
void keep_unread_values(ReaderState& state, const std::vector<StatedNumber>& numbers,
                        const std::vector<size_t>& free_rows);
// The context label of the value's dimension labelling it ("15 members"), or an English word numbering a bare one
// ("page 42"), where no other word names a quantity of the capability; a scene's noun before "at" too, where no input
// is free.
std::optional<std::string> context_label(const ReaderState& state, const StatedNumber& number);
// Values no input takes are spent, noted: an answer of the asked kind offered to check, a count or money of the story.
void set_aside_values_no_input_takes(ReaderState& state);

// assign_values.cpp
// Rows are stated values, columns inputs.
using ScoreTable = std::vector<std::vector<float>>;

struct Assignment {
    std::vector<std::pair<size_t, size_t>> pairs;  // (row, column), in the order made
    std::vector<size_t> free_rows;
    std::vector<size_t> free_columns;
};

// Greedy pairing of the best cells: a cell is paired only when it beats the best other cell of its row and of its
// column among those not yet paired by `margin`; a row or column that loses stops competing.
Assignment assign_values(const ScoreTable& scores, float margin);

// counted_inputs.cpp
// A count written of a value or of items (CountedValue) is no value of its own: its tokens are consumed, so "2 x 15 kN"
// is one value, unless an input counts those items. A count written "2 x" is held only where an input of the capability
// sums over the model's items and takes the value's dimension; elsewhere it is a product's factor ("400 x 1,000 km").
void hold_counts(ReaderState& state);
// The value of the number at `position` as `input` takes it, where a count is written of it: of an input summed over
// the items (CountedItem) of a capability that takes the whole, N times the value said of each item ("2 x 15 kN read as
// a push of 30 kN"); a value said of each item with no count there takes the question's one count of its item. False
// where no count tells how many items there are, or where the capability describes one item and the question does not
// ask for one item's result: the input is left without a value.
bool count_value(ReaderState& state, const InputSpec& input, size_t position, InputValue& value);
// Whether a held count written "2 x" of the number at `position` says it is one item's value of a quantity the input
// does not sum over the items ("2 x 15 kN" is no zorp weight), or an item's word labels it ("both zibs together 80 N")
// where another input sums the items' quantity of its dimension: the value is that quantity's, not the input's.
bool counted_for_other(const ReaderState& state, const InputSpec& input, size_t position);
// A capability whose name describes one item ("... of a zib") shares the whole a summed input holds among the N items
// the question counts, where the question asks for one item ("per zib", "each zib"); else that input is left without a
// value. A value said of each item, or labelled with the item's word ("zib push 50 N"), is kept as it is, and so is the
// whole of one counted item ("a single zib").
void share_among_items(ReaderState& state);

}  // namespace ov
