#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "ask/readers/reader_model.h"
#include "ask/search/search_index.h"
#include "ask/search/token.h"
#include "ask/types/reading.h"
#include "ask/words/count_words.h"
#include "ask/words/question_words.h"
#include "ask/words/reader_words.h"
#include "ask/words/unit_run.h"
#include "base/lib/json_value.h"
#include "engine/pack/model_pack.h"

namespace ov {

// A list stated in a question: a bracket group, or a run of numbers separated by commas,
// slashes or "and".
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
};

// A value spent between the two ends of a change (SpentBetweenEnds): it holds the final end's
// place while the numbers are placed, and gives that end once the start is placed.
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
    std::span<const Token> tokens;             // the question's
    std::vector<bool> used;                    // tokens a phase has consumed
    std::map<std::string, InputValue> placed;  // input symbol to its value
    std::vector<ListValue> lists;
    Reading reading;
    WordSet implying_words;  // words read as a value (the words of a phrase the model says implies one)
    std::vector<const ImpliedInput*> implied;  // the rules of the model's vocabulary that placed a value
    std::optional<int> item_count;             // how many items the question says its lists have
    std::set<std::string> defaulted;           // optional inputs a phrase leaves to their default
    std::optional<SpentValue> spent;           // a value spent between two ends of a change
    std::vector<StatedNumber> unread_numbers;  // the numbers no input took
    std::vector<StatedNumber> aside_numbers;   // the numbers left aside as of a dimension no quantity takes
    // The numbers placed by their kind alone, no word of their input beside them, by input symbol.
    std::map<std::string, StatedNumber> placed_by_kind;
    std::set<std::string> per_item_inputs;  // inputs holding a value said of one item (CountedValue)

    // A kind known to the model whose dimension is not all zero.
    bool dimensioned(const InputSpec& input) const;
    const Dimension* kind_dimension(const InputSpec& input) const;
    // The unit written after the number token at `number`, read once for the question.
    const std::optional<UnitRun>& unit_after(size_t number) const { return question.units_after[number]; }
    // The words around the number at `position` over `span` tokens (value_context_words), as read
    // once with the question when that is the span read there.
    std::vector<ContextWord> context_words(size_t position, size_t span) const;
    // The words of a qualified unit written at `position` (qualifier_at), read once for the
    // question; null when none.
    const std::string* qualified_unit_at(size_t position) const {
        const std::vector<std::optional<std::string>>& qualified = question.qualified_units;
        return position < qualified.size() && qualified[position] ? &*qualified[position] : nullptr;
    }
    // Given a value, or left to its default by the question's words.
    bool is_placed(const InputSpec& input) const {
        return placed.contains(input.symbol) || defaulted.contains(input.symbol);
    }
};

ReaderState start_reading(const ModelPack& model, const SearchIndex& index, const ReaderModel& reader,
                          const ProcedureSpec& procedure, const QuestionWords& question);

// The unit written after the number `value` as it reads for a dimensioned input: its own, or
// the one people mean there ("86 F" for a temperature); a bare 0 reads in the kind's unit, as
// it is 0 in any unit without an offset ("pa = 0"); none when it does not fit the input's kind.
std::optional<UnitRun> unit_for_input(const ReaderState& state, const std::optional<UnitRun>& unit,
                                      const InputSpec& input, double value);
// Whether a number with this unit may be a pure-number input's value: no unit, a dimensionless
// one, radians or per radian (the number is the same), or a unit the model's vocabulary counts
// in for an input of that meaning ("3 dz" for a count of eggs).
bool pure_for_input(const ReaderState& state, const std::optional<UnitRun>& unit, const InputSpec& input);
// A pure number as the input takes it: "0.1 per degree" for a slope per radian is 5.73; any
// other number as written.
double pure_value(const Token& number, const std::optional<UnitRun>& unit);
// "0.1 1/deg read as 5.72958 1/rad": a pure number taken in another unit than written says so.
void note_pure_value(ReaderState& state, const Token& number, const std::optional<UnitRun>& unit, double value);

// The number as a value in the unit meant: scaled when it is read as another quantity.
std::string value_text(const Token& number, const UnitRun& meant);
// "1100 kg read as a weight of 10787.3 N", "21.5 read as a molar mass of 21.5 kg/kmol": a value
// read as another quantity, or a bare number given the unit the model's words mean, says so.
void note_read_as(ReaderState& state, const Token& number, const std::optional<UnitRun>& written, const UnitRun& meant,
                  const std::string& value);

// The input whose symbol the word writes; else the one input whose symbol is the word with a
// subscript ("M" for the first M1, "gamma" for gamma_e) when no other input's symbol
// starts with the word: a symbol written without its subscript where nothing else is meant.
std::vector<InputSpec>::const_iterator input_written(const ProcedureSpec& procedure, const Token& word);

// The input types the phases read: numbers (no type, "number", "integer") and lists.
bool is_number_type(const std::string& type);
bool is_list_type(const std::string& type);

// Values written against an input's symbol ("W = 100 kN"), then the lists of the question.
void read_named_values(ReaderState& state);
// Values written after a ratio that is an input's symbol: "L/D 16", "St/S = 0.2".
void read_ratio_values(ReaderState& state);
void scan_lists(ReaderState& state);

// Counts written before the noun an input counts ("two identical bins" for a number of bins)
// or the noun whose items a list input has ("3 tiers" for a value of each tier); a number that
// labels an item ("tier 2:") is no value.
void read_counts(ReaderState& state);
// The positions of a run of at least three unused numbers from `start` ("1, 2 and 3", "4/5/6 s",
// "7 kg and 8 kg"), or of as many as the question's count of items; empty when there is none.
std::vector<size_t> listed_run(const ReaderState& state, size_t start);
// The run at `start` (see listed_run) as a list; the unit written with it read into SI.
ListValue run_list(ReaderState& state, const std::vector<size_t>& run);
// The list as the input takes it: of its depth, and a list written with a unit in the unit the
// input's meaning names ("in seconds").
std::optional<JsonValue> list_on_input(const ListValue& list, const InputSpec& input);
// The number as an item of the list input, in the unit the input's meaning names; none when
// its unit is of another dimension.
std::optional<double> item_value(const ReaderState& state, const StatedNumber& number, const InputSpec& input);
// Values written once per item ("top tier load 290 kg, ...; bottom tier load 340 kg, ..."): each
// unused number whose words name one free list input better than any other input goes to it, in
// question order, when every free list input gets as many values: the question's count, if it says
// one, else at least two; one value said of "each" item stands for every item.
void place_items(ReaderState& state);
// Two values of one unit written as a product ("250 cm x 200 cm", "3 x 4 m"): where exactly two
// free inputs take values of that unit, they take the two in the order the capability declares them.
void place_pairs(ReaderState& state);

// Whether the input's meaning says one of the model's words for an end of a change: the
// words a "from" ("initial") or a "to" ("final") before a value stands for.
bool names_end(const ReaderState& state, const InputSpec& input, const char* end_word);

// Whether two values are told as a change: only the words and arrows of one stand between them
// ("170,000 to 130,000 lbf", "700 kN -> 520 kN"), or "from" the first "to" the second within
// one clause ("from a 400 m ledge to a 1,200 m ledge"), or "between" the first "and" the
// second ("between ledges at 700 m and 4200 m").
bool told_as_change(const ReaderState& state, const StatedNumber& first, const StatedNumber& second);

// A ratio of one quantity at two numbered stations ("x2/x1" in an input's meaning) from the two
// values of that quantity the question states, each placed at its station by its label ("x1 =")
// or by the model's station words around it ("uphill"), or by the order of a change told "from"
// one "to" the other, when no other input takes them.
void place_ratios_of_values(ReaderState& state);

// The numbers not yet consumed, except exponents written after "^".
std::vector<StatedNumber> stated_numbers(const ReaderState& state);

// Lists on list inputs, numbers on number inputs by the words around them, the choices
// written in the question; then the inputs in declared order, the needs and the unread count.
void place_lists(ReaderState& state);
void place_numbers(ReaderState& state, const std::vector<StatedNumber>& numbers);
void place_choices(ReaderState& state);
// Values the words imply on an input still free: a phrase of the model's words gives an input its
// value. A phrase naming a default condition ("round" of a loop) leaves the optional
// input that takes it when left out to that default, before the numbers are placed, so no
// stated value goes to it.
void place_default_inputs(ReaderState& state);
void place_implied_values(ReaderState& state);
// "no zorp brake" of an optional input: the question says it is zero.
void place_left_out_inputs(ReaderState& state);
void finish_inputs(ReaderState& state);
// "zorb time at 20 m/s" where the asked result is one the capability gives only with an optional
// input its meaning names by symbol ("(only when V is given)"): the one value left unread that
// only that input takes by its kind is that input's, the reading says so.
void place_optional_the_result_needs(ReaderState& state);
// An asked output that a phrase read as a value never gives ("direct" and the two-step
// transfer time) leaves the reading in doubt.
void check_implied_outputs(ReaderState& state);

// Whether the sum word at `k` ("total", "combined") qualifies an input the question gives a value
// ("combined zorp power 300 W"): the value written is the sum, so the word does not change the
// result. Not when a quantity of the model of that input's dimension is named with the word, in
// any form the vocabulary writes it: the word then tells two quantities apart.
bool sums_stated_input(const ReaderState& state, size_t k);
// Whether a sum word before the asked noun ("total zorp power?") asks for the whole of the target
// quantity, which it then changes nothing of: not when a quantity of the model of the target's
// dimension is named with the word, which then tells the two apart.
bool sum_word_asks_whole(const ReaderState& state, const std::string& word, const OutputSpec& target);
// Whether the word is a sum word that a quantity of the model of the target's dimension is named with.
bool sum_word_tells_quantities(const ReaderState& state, const std::string& word, const OutputSpec& target);

// Whether a word of the model before the asked noun that the target's words lack is left to the
// decision rule, as a word the capability does not mention is ("outer zib speed" of the only zib
// speed): the asked noun is the target's, the word names no other output of this capability nor,
// as a sum word, a quantity of the target's dimension, nor asks for an extreme, the target is the only output whose
// name ends in its noun, and no other capability taking the values read names an output with the word and that noun.
// Else the word may say another result is asked.
bool qualifier_left_to_rule(const ReaderState& state, const OutputSpec& target, const std::string& word);

// The asked output, the checks of the question's words against the capability, the bonus.
void check_wording(ReaderState& state);
// "how many seconds is the zib run": the clause after the asked unit says what the result is of.
// A word of it that the capability never uses and that names another capability's output of the
// asked dimension ("how many m/s are lost" beside a "zib loss" speed) says that output is asked.
void check_clause_after_asked_unit(ReaderState& state);
// "the zorb speed behind it": a word of the model's stations right after the asked words asks
// for the output at that station; of outputs alike but for their station ("upstream zorb speed",
// "downstream zorb speed"), the one at that station is asked, and an output at another station is not.
void check_asked_station(ReaderState& state);
// "blip zorp speed" asked of a target named "plain zorp speed": the question qualifies the
// target's noun with a word the model names kinds of a noun by ("blip"), which no word of the
// capability holds, and never says the target's own kind ("plain") before the values: another
// kind is asked.
void check_asked_noun_qualifier(ReaderState& state);
// "glim zorp speed" asked of a target named "plain zorp speed": a word the model uses qualifies
// the asked noun, no word of the target's label or meaning holds it, and either another capability
// taking the values gives a glim speed while the asked words never say the target's own qualifier,
// or the word is a quantity's noun the model names no quantity of the asked noun with ("depth
// speed"); the capability is not known by that qualified noun: another quantity is asked.
void check_asked_other_qualifier(ReaderState& state);
// "maximum glim angle" of a capability that gives a maximum blip and the glim angle at it: an
// extreme said right before the target's noun asks for an extreme of the target, which a target
// named with no extreme, beside results that are extremes, is not.
void check_extremum_noun(ReaderState& state);

// ln(N / 15 + 1) for N documents: a word weighing at least this much is distinctive.
float distinctive_threshold(const SearchIndex& index);

}  // namespace ov
