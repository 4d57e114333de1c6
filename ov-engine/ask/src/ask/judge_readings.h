#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "ask/readers/reader_model.h"
#include "ask/search/search_index.h"
#include "ask/search/token.h"
#include "ask/types/reading.h"
#include "ask/words/question_words.h"
#include "engine/pack/model_pack.h"

namespace ov {

// The judgments every reading passes against the whole question once read, before one is chosen (judge_readings in
// ask_question.cpp), each under the name of the file that holds it.

// meaning_change.cpp
// A word that turns the question's meaning: "not", "never", "instead", "clockwise".
bool changes_meaning(std::string_view word);

// The first word that turns the question's meaning, or leaves something out ("no zorp brake"),
// leaves each reading it changes in doubt.
void doubt_meaning_changes(const ModelPack& model, const SearchIndex& index, const ReaderModel& reader,
                           std::span<const Token> tokens, std::vector<Reading>& readings);

// named_otherwise.cpp
// A complete reading of a capability whose name holds a distinctive word the question never says ("Zorb from a gauge"
// read for a question without "gauge") is in doubt when the question says a distinctive word this capability does not
// use and another capability's name holds it, one whose reading gives the asked quantity: the question names that
// capability, not this one, though that one may lack a value.
void doubt_readings_named_otherwise(const ModelPack& model, const SearchIndex& index, const ReaderModel& reader,
                                    const QuestionWords& question, std::vector<Reading>& readings);

// Of two complete readings (each placing every value of the question), the one whose capability the question names by
// a keyword telling it from the other ("zorb drift", a keyword the other lacks) is the one asked: the other is in doubt
// when the question says no keyword of its own telling it from the first (telling_keyword).
void doubt_readings_keyworded_otherwise(const ModelPack& model, const QuestionWords& question,
                                        std::vector<Reading>& readings);

// A question that says one sense of a change the model words in two ("a zorping corner") is in doubt for each reading
// whose capability is known by a word of the opposite sense and by none of the sense said: that capability computes the
// other change. A word of one output's sense ("best jet range") is said of that output alone.
void doubt_readings_of_opposite_sense(const ModelPack& model, const ReaderModel& reader, const QuestionWords& question,
                                      std::vector<Reading>& readings);

// The words written right before an "=" ("β = 30°"), lower-cased, a Greek letter by its name: the symbols the question
// labels its values with.
std::vector<std::string> labelled_symbols(std::span<const Token> tokens);

// Whether the question labels a value with a symbol of two or more letters that is one of the procedure's inputs and
// none of `examined`: a symbol written so names its capability as its words do, however far the search ranked it.
bool labels_own_input(const ProcedureSpec& procedure, const std::vector<std::string>& labels,
                      const std::unordered_set<std::string>& examined);

// Whether the model's words that close the asked phrase, after words the model never uses, name the complete reading's
// asked output in full: at least two of them, every one a word of the output, and either every head word of its meaning
// among them ("theoretical maximum zorb angle") or one that only few capabilities use ("plain glorp transfer"). A word
// the model never uses before such a name only comments on it; before a common word alone ("noise temperature") or a
// part of a name ("vapour pressure ratio" of a static pressure ratio) it names a quantity of another field.
bool names_asked_output_in_full(const ModelPack& model, const SearchIndex& index, const ReaderModel& reader,
                                const std::vector<std::string>& known_words, const Reading& reading);

// outside_model.cpp
// A question that says a word outside the model (another fluid than water, another place, another field), or states a
// value of a dimension no quantity of the model has (a second moment of area in m^4, a conductivity in W/(m K)) or asks
// for one, is read by no capability that assumes the model's own: its readings are dropped, so that no capability is
// offered as what it "looks like". Only a complete reading that takes what the word changes as a stated input stays
// ("in syrup" with its density given), or one whose capability takes nothing the word changes (a property of the place
// where a thing of another field only stands). A pair of words ("wind turbine") counts only written one after the
// other. A word written beside a neighbour as a name of the model writes it is the model's own phrase, and one written
// in a value's unit is the unit: neither refuses anything; a number written with a currency sign is a sum of money, a
// value no quantity of the model has. A thing the model marks as named in passing, said outside the sentence that asks,
// leaves every complete reading. The word or value and why come back as the note of the OUT_OF_SCOPE answer.
std::optional<Doubt> drop_readings_outside_model(const ModelPack& model, const ReaderModel& reader,
                                                 const QuestionWords& question, std::vector<Reading>& readings);

// read_back.cpp
// Every reading read back against the question before it is answered, however the reader reached it: each number of the
// question is read whole, and a complete reading's asked output is one the question's words name. A reading that fails
// keeps a doubt that says what was not read, so it is refused rather than answered with another quantity or with part
// of a number. A reading that places none of the values the question states, and every reading of a question that asks
// for a unit conversion, reads nothing of it: they are dropped, so that no page is offered. The note of the
// OUT_OF_SCOPE answer, if any.
std::optional<Doubt> read_back_readings(const ModelPack& model, const ReaderModel& reader,
                                        const QuestionWords& question, std::vector<Reading>& readings);

}  // namespace ov
